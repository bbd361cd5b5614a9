#pragma once

#include <string>

#include "extras/after_ending/after_ending_information.h"
#include "platform/engine.h"

namespace Nimbra::AfterEnding {

/// The row of a character's panel that sells and plays their story.
class AfterEndingItem : public Platform::Component {
public:
    static constexpr char kTemplate[] = "AfterEnding/AfterEndingItem";

    void Initialize(const std::string& npc, const AfterEndingInformation& endingInformation);
    /// Makes the row a free way in to something else.
    void InitializeAsMenu(const std::string& npc, const Platform::Action& clickAction);
    void RefreshButtonState();
    void LoadSpecialDialogue() const;

private:
    bool IsIvrelAfter() const;
    bool IsOwned() const;
    int Price() const;
    void OnClick();

    Platform::Button button{this, "button"};
    std::string npc;
    AfterEndingInformation storyInformation;
};

}  // namespace Nimbra::AfterEnding
