/*
 * Keeps the characters on the stage, one image for each identifier, and moves them in, across and
 * out. One map holds the active images and another remembers where each was put, so that a swap
 * can reuse the place. Departures can be staged and executed later; a slide-out files its image
 * under another name, and a timer destroys it afterwards. An image's anchor has to be set before
 * its offset is worked out, because OffsetOf reads it.
 */
#include "script_engine/visual_novel/component/standing_container.h"

#include "platform/files.h"
#include "platform/text.h"
#include "script_engine/config/chat_constants.h"
#include "script_engine/visual_novel/component/standing_image.h"

namespace Nimbra::VisualNovel::Component {
namespace {

namespace Position = Constants::CHAT::COMMAND::STANDING;
namespace Text = Platform::Text;

constexpr char kTemplates[] = "VisualNovel/Standing/";
/// Marks the identifier of an image that is sliding away.
constexpr char kLeaving[] = "_delete";
constexpr float kSlideSeconds = 2;
// Longer than the slide of 2 seconds, so the image has been at rest for about 3 seconds when it is
// destroyed.
constexpr float kLeftoverSeconds = 5;
constexpr float kOutOfView = 500;

float AnchorOf(const std::string& position) {
    return position == Position::LEFT ? 0 : position == Position::RIGHT ? 1 : 0.5f;
}

}  // namespace

StandingContainer& StandingContainer::ShowImageAtPosition(Word identifier, Word body_index, Word face_index,
                                                          Word position, Word head_index) {
    const auto id = Text::Trim(identifier);
    if (!Platform::Files::IsPlainPathPart(id) || !Platform::Object::TemplateExists(kTemplates + id)) return *this;

    // Showing an identifier again replaces its image; otherwise the map entry would be overwritten
    // and the old picture would stay on stage.
    DismissImage(id);
    const auto image = Platform::Instantiate<StandingImage>(kTemplates + id, Self());
    // The name has to be set before the sprites, because ChangeBodySprite looks for "v02" in it.
    image->Self().SetName(id);
    activeChildren[id] = image;
    Place(*image, id, Text::ToLower(position));
    return UpdateStandingExpression(id, body_index, face_index, head_index);
}

void StandingContainer::Place(StandingImage& image, Word identifier, Word position) {
    const auto coordinates = image.GetCoordinates(position);
    image.Anchor = AnchorOf(position);
    image.Self().SetOffset({OffsetOf(image, coordinates.x), coordinates.y});
    if (position == Position::MIDDLE2) image.Self().SetScale(image.Middle2Scale());
    childrenPositions[identifier] = position;
}

StandingContainer& StandingContainer::UpdateStandingExpression(Word identifier, Word body_index, Word face_index,
                                                               Word head_index) {
    // The body goes first, since the head step asks which body is showing.
    if (const auto image = Find(identifier))
        image->ChangeBodySprite(body_index).ChangeFaceSprite(face_index).ChangeHeadSprite(head_index);
    return *this;
}

StandingContainer& StandingContainer::SwapImage(Word identifier1, Word identifier2, Word body_index, Word face_index,
                                                Word head_index) {
    const auto recorded = childrenPositions.find(Text::Trim(identifier1));
    if (recorded == childrenPositions.end()) return *this;
    // A copy, because DismissImage erases the record that the iterator points to.
    const std::string position = recorded->second;
    return DismissImage(identifier1).ShowImageAtPosition(identifier2, body_index, face_index, position, head_index);
}

StandingContainer& StandingContainer::DismissImage(Word identifier) {
    const auto id = Text::Trim(identifier);
    if (const auto image = Find(id)) {
        activeChildren.erase(id);
        childrenPositions.erase(id);
        image->Destroy();
    }
    return *this;
}

StandingContainer& StandingContainer::StageDismissal(Word identifier) {
    if (!identifier.empty() && std::ranges::count(stagedDismissIds, identifier) == 0)
        stagedDismissIds.push_back(identifier);
    return *this;
}

StandingContainer& StandingContainer::StageSlideOut(Word identifier, Word position) {
    if (!identifier.empty()) stagedSlideOutIds.emplace(identifier, position);
    return *this;
}

StandingContainer& StandingContainer::ExecuteDismissals() {
    for (const auto& identifier : std::exchange(stagedDismissIds, {})) DismissImage(identifier);
    return *this;
}

StandingContainer& StandingContainer::ExecuteSlideOuts() {
    for (const auto& [identifier, position] : std::exchange(stagedSlideOutIds, {})) {
        const auto image = Find(identifier);
        if (!image) continue;
        // The slide has to start while the image can still be found under its own identifier.
        SlideOut(identifier, position);

        // The identifier is free at once, so the character may come back while this image is still on its way out.
        const auto leftover = identifier + kLeaving;
        DismissImage(leftover);
        activeChildren.erase(identifier);
        activeChildren[leftover] = image;
        image->Self().SetName(leftover);
        DelayedDismissal(leftover);
    }
    return *this;
}

// Needs an image under the identifier, as it calls Invoke on what Find returns. The callback holds
// its own copy of the string, since the caller's is gone by the time it runs.
void StandingContainer::DelayedDismissal(Word identifier) {
    // The wait belongs to the image, and ends when a newer leftover takes its place.
    Find(identifier)->Invoke(kLeftoverSeconds, Guard([this, identifier] { DismissImage(identifier); }));
}

void StandingContainer::StartSlide(Word end, Word identifier, bool slideOut) {
    const auto image = Find(identifier);
    if (!image) return;
    if (end != Position::MIDDLE2) image->Anchor = AnchorOf(end);
    // A slide-out to the left aims at -500 from the anchor, and one to any other position at 500;
    // a slide within the stage takes the template's coordinates.
    const float x = !slideOut ? image->GetCoordinates(end).x : end == Position::LEFT ? -kOutOfView : kOutOfView;
    Platform::Tween::KillAll(image->Self());
    Platform::Tween::MoveX(image->Self(), OffsetOf(*image, x), kSlideSeconds).SetEase(Platform::Ease::InOutSine);
}

StandingContainer::Image StandingContainer::Find(Word identifier) const {
    const auto found = activeChildren.find(Text::Trim(identifier));
    return found == activeChildren.end() ? nullptr : found->second;
}

float StandingContainer::OffsetOf(const StandingImage& image, float x) const {
    // On a stage 1000 wide, x = 100 gives -400 with anchor 0, 100 with anchor 0.5 and 600 with
    // anchor 1.
    return (image.Anchor - 0.5f) * Self().Width() + x;
}

}  // namespace Nimbra::VisualNovel::Component

NIMBRA_COMPONENT(Nimbra::VisualNovel::Component::StandingContainer)
