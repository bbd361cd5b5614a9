#include "script_engine/phone/phone_call.h"

#include <stdexcept>

#include "platform/text.h"

namespace Nimbra::Phone {

PhoneCall::PhoneCall(std::string scriptIdentifier, const std::string& section) : Script(std::move(scriptIdentifier)) {
    SetSection(section);
}

void PhoneCall::SetSection(const std::string& section) {
    const auto parts = Platform::Text::Split(section, '_');
    if (parts.size() < 2) throw std::invalid_argument("The provided Section value, " + section + ", isn't valid.");
    PlaceAfter = parts[0];
    PlaceBefore = parts[1];
    if (parts.size() > 2) Participant = parts[2];
    _section = section;
}

std::string PhoneCall::GetConciseInfo() const { return Script + "_" + _section + "_" + Participant; }

bool PhoneCall::HasMissedStartPeriod(const std::string& section) const {
    const auto start = Platform::Text::ParseInt(PlaceAfter);
    const auto reached = Platform::Text::ParseInt(section);
    return start && reached && *start < *reached;
}

}  // namespace Nimbra::Phone
