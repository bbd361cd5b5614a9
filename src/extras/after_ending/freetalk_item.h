#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra::AfterEnding::Component {

/// A row that plays a free talk, or says what opens it.
class FreetalkItem : public Platform::Component {
public:
    static constexpr char kTemplate[] = "AfterEnding/FreetalkItem";

    void Initialize(const std::string& npcType, bool canEnter);
    void SetTitle(const std::string& title) const { Self().Set("title", title); }
    virtual std::string GetFreeTalkName(const std::string& ftType) const;

    std::string TalkType;

private:
    void OnClick(bool canEnter) const;

    Platform::Button button{this, "button"};
};

}  // namespace Nimbra::AfterEnding::Component
