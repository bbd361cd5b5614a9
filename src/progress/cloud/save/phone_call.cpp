/*
 * Builds call history records and manages the answers given in each call. The answers sit in a
 * shared list that is created when first needed, and code that changes them goes through
 * `Selects`, which makes sure the list exists. Copies of a record share that list until one of
 * them calls `SetSelects`.
 */
#include "progress/cloud/save/phone_call.h"

#include <algorithm>

#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/save/field_table.h"
#include "progress/time_zone/real_time.h"

namespace Nimbra::Cloud::Save {

namespace {

namespace Text = Platform::Text;
using TimeZone::RealTime;

constexpr std::tuple kFields{
    Field{"_missed", &PhoneCall::_missed},         Field{"_selects", &PhoneCall::_selects},
    Field{"Script", &PhoneCall::Script},           Field{"Section", &PhoneCall::Section},
    Field{"DateTime", &PhoneCall::DateTime},       Field{"Direction", &PhoneCall::Direction},
    Field{"Participant", &PhoneCall::Participant},
};

}  // namespace

void PhoneCall::Describe(Platform::Nrbf::Fields& fields) { DescribeMembers(fields, *this, kFields); }

std::shared_ptr<PhoneCall> PhoneCall::MakeMissedFor(const std::string& script, const std::string& section,
                                                    const std::string& participant, Platform::DateTime callTime) {
    auto call = std::make_shared<PhoneCall>();
    call->Script = script;
    call->Section = section;
    call->Participant = participant;
    call->DateTime = RealTime::ParseDateToString(callTime);
    // Needed for the call to count as missed: `_missed` is true from the start, but `Missed`
    // ignores it for outgoing calls, the default direction.
    call->Direction = CallDirection::Incoming;
    call->SetSelects({});
    return call;
}

std::vector<std::string>& PhoneCall::Selects() {
    if (!_selects) SetSelects({});
    return *_selects;
}

void PhoneCall::SetSelects(std::vector<std::string> selects) {
    // Makes a new list instead of refilling the old one, so a copy that shared it keeps its former
    // answers.
    _selects = std::make_shared<std::vector<std::string>>(std::move(selects));
}

void PhoneCall::AddSelectOption(const std::string& option) {
    // An option given twice is kept once. The change reaches the copies that share the list.
    if (!std::ranges::count(Selects(), option)) Selects().push_back(option);
}

std::string PhoneCall::GetLifeTimeId() const { return Manager::GetUserId() + "_" + Script; }

std::string PhoneCall::ToString() const {
    // Reads `_selects` directly, because `Selects` would create a missing list and can't be called
    // on a `const` record.
    return Text::Format(
        "[PhoneCall: Script={0}, Section={1}, DateTime={2},Missed={3}, Selects={4}, Direction={5}, Participant={6}]",
        Script, Section, DateTime, Missed(), _selects ? ListText(*_selects) : "",
        Direction == CallDirection::Incoming ? "Incoming" : "Outgoing", Participant);
}

}  // namespace Nimbra::Cloud::Save
