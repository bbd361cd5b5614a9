/*
 * Declares a record of the call history and the direction of a call. Whether a call was missed
 * follows from two fields together, the direction and the `_missed` flag, so callers ask `Missed`
 * and don't read the flag alone.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "progress/cloud/save/nullable.h"

namespace Nimbra::Cloud::Save {

enum class CallDirection : int { Outgoing = 0, Incoming = 1 };

constexpr const char* StoredName(CallDirection) { return "Nimbra.Cloud.Save.CallDirection"; }

/// One call of the call history: answered, made or missed.
class PhoneCall {
public:
    // Starts as true, so an incoming call counts as missed until `SetMissed(false)`.
    bool _missed = true;
    // Null until the answers are first set or asked for through `Selects`.
    std::shared_ptr<std::vector<std::string>> _selects;
    NullableText Script;
    NullableText Section;
    NullableText DateTime;
    CallDirection Direction = CallDirection::Outgoing;
    NullableText Participant;

    static std::shared_ptr<PhoneCall> MakeMissedFor(const std::string& script, const std::string& section,
                                                    const std::string& participant, Platform::DateTime callTime);

    /// An outgoing call is never missed.
    bool Missed() const { return Direction == CallDirection::Incoming && _missed; }
    // On an outgoing call the flag is stored but has no effect on `Missed`.
    void SetMissed(bool missed) { _missed = missed; }
    std::vector<std::string>& Selects();
    void SetSelects(std::vector<std::string> selects);
    void AddSelectOption(const std::string& option);

    /// The copy shares this record's selections.
    std::shared_ptr<PhoneCall> DeepCopy() const { return std::make_shared<PhoneCall>(*this); }
    std::string GetLifeTimeId() const;
    std::string ToString() const;

    static constexpr char StoredName[] = "Nimbra.Cloud.Save.PhoneCall";
    void Describe(Platform::Nrbf::Fields& fields);
};

}  // namespace Nimbra::Cloud::Save
