/*
 * Sweeps a sheet of code over the chat once per enabling: after 2 seconds the standing code image
 * is shown and the sweep hides itself. ChangeSprite puts one sheet on the moving bands and on that
 * image alike, so the two match.
 */
#include "script_engine/dialogue/hacking_ainm.h"

#include "foundation/config/presentation_constants.h"

namespace Nimbra::Dialogue {
namespace {

namespace Type = Constants::PHONE_BG;

constexpr float kSweepSeconds = 2;
constexpr std::pair<int, const char*> kCodeSheets[] = {
    {Type::HACKER, "Chat/Hacker/code1"}, {Type::HACKER2, "Chat/Hacker/code2"}, {Type::HACKER3, "Chat/Hacker/code3"}};

}  // namespace

void HackingAinm::OnEnable() { StartRoutine(StartAnim()); }

Platform::Routine HackingAinm::StartAnim() {
    co_await Platform::Seconds(kSweepSeconds);
    hakingCode.Show();
    Self().Hide();
}

void HackingAinm::ChangeSprite(int type) {
    for (const auto& [sheetType, path] : kCodeSheets) {
        if (sheetType == type) SetImageComponents(Platform::Resources::LoadSprite(path));
    }
    // The other types leave the background as it is.
    if (type == Type::HACKER3) HackingBackground.SetSprite(Platform::Resources::LoadSprite("Chat/Hacker/mast"));
}

void HackingAinm::SetImageComponents(const Platform::Sprite& sheet) {
    for (const auto& band : BindAll<Platform::Image>("codeComponent")) band.SetSprite(sheet);
    hakingCode.SetSprite(sheet);
}

}  // namespace Nimbra::Dialogue

NIMBRA_COMPONENT(Nimbra::Dialogue::HackingAinm)
