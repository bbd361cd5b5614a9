#pragma once

#include "platform/engine.h"

namespace Nimbra::Cloud::Save {
class PhoneCall;
}

namespace Nimbra::CallHistory::Component {

/// What the rows of the call history and of the replay list share. Their templates are `CallRow`s.
class CallItem : public Platform::Component {
public:
    using Record = std::shared_ptr<Cloud::Save::PhoneCall>;

protected:
    /// A tap plays the call again, and then loads `returnScene`.
    void OfferReplay(const Record& record, const char* returnScene);

    Platform::Image characterImage{this, "characterImage"};
    Platform::Label characterNameText{this, "characterNameText"};
    Platform::Object incomingStatusImage{this, "incomingStatusImage"};
    Platform::Object outgoingStatusImage{this, "outgoingStatusImage"};
    Platform::Label callTime{this, "callTime"};
    Platform::Button replayButton{this, "replayButton"};
};

}  // namespace Nimbra::CallHistory::Component
