#pragma once

#include <string>
#include <vector>

#include "progress/cloud/save/nullable.h"
#include "progress/line_ids.h"

namespace Nimbra::Cloud::Save {

/// One chatroom, with its visual-novel part, that was played or reached in the slot.
class Script {
public:
    NullableText Name;
    NullableText Section;
    NullableText StorySection;
    bool Seen = false;
    bool HeartsApplied = false;
    bool VNHeartsApplied = false;
    bool Forfeited = false;             ///< The room counts as missed.
    bool IntentionalForfeited = false;  ///< The player left it early.
    Nullable<std::vector<std::string>> Selects;
    Nullable<std::vector<std::string>> VNSelects;
    bool HasPassedCheckpoint = false;
    bool ForceAvailable = false;  ///< The missed room was reopened.
    bool IsInThePast = false;
    bool HasReceivedCall = false;
    bool IsEventScript = false;
    /// How the stored line ids are numbered; a record read without it has its ids translated (`LineIds`).
    int Numbering = LineIds::kNumbering;

    bool HasSelects() const { return !Selects.empty(); }
    bool HasVnSelects() const { return !VNSelects.empty(); }
    void UpdateForfeitedStatus();
    void SafelySetIntentionalForfeited(bool value) { IntentionalForfeited = value; }
    bool IsPrologueScript() const;
    /// True for every name that "psa" contains, the ordinary prologue "p" among them.
    bool IsIvrelAfterPrologueScript() const;
    bool IsIvrelAfterForceParticipation() const;
    std::string ToString() const;

    static constexpr char StoredName[] = "Nimbra.Cloud.Save.Script";
    void Describe(Platform::Nrbf::Fields& fields);
};

}  // namespace Nimbra::Cloud::Save
