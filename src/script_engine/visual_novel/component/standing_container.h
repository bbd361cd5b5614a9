#pragma once

#include "platform/engine.h"
#include "platform/ordered_map.h"

namespace Nimbra::VisualNovel::Component {

class StandingImage;

/// The stage. An identifier names a template in "VisualNovel/Standing/"; a position is "l", "m", "m2" or "r".
/// An identifier without a template, or one that is not on stage, changes nothing.
class StandingContainer : public Platform::Component {
public:
    using Word = const std::string&;

    StandingContainer& ShowImageAtPosition(Word identifier, Word body_index, Word face_index, Word position,
                                           Word head_index);
    StandingContainer& UpdateStandingExpression(Word identifier, Word body_index, Word face_index, Word head_index);
    /// The second takes the place where the first was put.
    StandingContainer& SwapImage(Word identifier1, Word identifier2, Word body_index, Word face_index, Word head_index);
    StandingContainer& DismissImage(Word identifier);

    // A character leaves only after the line that sends it away has been read.
    StandingContainer& StageDismissal(Word identifier);
    StandingContainer& StageSlideOut(Word identifier, Word position);
    StandingContainer& ExecuteDismissals();
    StandingContainer& ExecuteSlideOuts();

    void Slide(Word identifier, Word endingPosition) { StartSlide(endingPosition, identifier, false); }
    void SlideOut(Word identifier, Word endingPosition) { StartSlide(endingPosition, identifier, true); }

private:
    using Image = Platform::Ref<StandingImage>;

    Image Find(Word identifier) const;
    void Place(StandingImage& image, Word identifier, Word position);
    void StartSlide(Word end, Word identifier, bool slideOut);
    void DelayedDismissal(Word identifier);
    /// How far from the middle of the stage the image stands at the coordinate `x`.
    float OffsetOf(const StandingImage& image, float x) const;

    std::vector<std::string> stagedDismissIds;
    Platform::OrderedMap<std::string, std::string> stagedSlideOutIds;
    std::map<std::string, Image> activeChildren;
    std::map<std::string, std::string> childrenPositions;
};

}  // namespace Nimbra::VisualNovel::Component
