/*
 * Moves the record of one played chatroom to and from storage, and answers a few questions from
 * its name. A single table pairs stored names with members and serves both directions. Reading has
 * a second stage: a record that carries no current numbering gets the line ids in its two lists
 * translated, so the rest of the program meets current ids alone.
 */
#include "progress/cloud/save/script.h"

#include "foundation/config/constants.h"
#include "platform/text.h"
#include "progress/cloud/save/field_table.h"
#include "story_tables/config/ivrel_after.h"

namespace Nimbra::Cloud::Save {

namespace {

namespace Text = Platform::Text;

constexpr std::tuple kFields{
    Field{"Name", &Script::Name},
    Field{"Section", &Script::Section},
    Field{"StorySection", &Script::StorySection},
    Field{"Seen", &Script::Seen},
    Field{"HeartsApplied", &Script::HeartsApplied},
    Field{"VNHeartsApplied", &Script::VNHeartsApplied},
    Field{"Forfeited", &Script::Forfeited},
    Field{"IntentionalForfeited", &Script::IntentionalForfeited},
    Field{"Selects", &Script::Selects},
    Field{"VNSelects", &Script::VNSelects},
    Field{"HasPassedCheckpoint", &Script::HasPassedCheckpoint},
    Field{"ForceAvailable", &Script::ForceAvailable},
    Field{"IsInThePast", &Script::IsInThePast},
    Field{"HasReceivedCall", &Script::HasReceivedCall},
    Field{"IsEventScript", &Script::IsEventScript},
    Field{"Numbering", &Script::Numbering},
};

}  // namespace

void Script::Describe(Platform::Nrbf::Fields& fields) {
    // Games of the former numbering stored none, and each file is written whole from the records in memory, which are
    // all of today's numbering: a record read without one holds former ids alone, and one with it none.
    if (fields.IsReading()) Numbering = 0;
    DescribeMembers(fields, *this, kFields);
    // Writing stops here, and so does a record already in the current numbering, because its ids
    // must not go through the translation a second time.
    if (!fields.IsReading() || Numbering >= LineIds::kNumbering) return;
    for (auto& id : Selects) id = LineIds::Current(id);
    for (auto& id : VNSelects) id = LineIds::Current(id);
    // Marks the ids as translated, so that the next write stores the current number beside them.
    Numbering = LineIds::kNumbering;
}

// Works one way: it can set Forfeited but never clears it. SafelySetIntentionalForfeited leaves
// Forfeited alone, so an early exit counts as missed only after this call.
void Script::UpdateForfeitedStatus() {
    if (IntentionalForfeited) Forfeited = true;
}

bool Script::IsPrologueScript() const { return Constants::SCRIPT::PROLOGUE_LIST.Contains(Name); }

bool Script::IsIvrelAfterPrologueScript() const {
    return Text::Contains(Constants::SCRIPT::PROLOGUE_IVREL_AFTER, Name);
}

bool Script::IsIvrelAfterForceParticipation() const {
    return Section == "1" && Name == Config::IvrelAfter::RouteScriptFileName::PoweredMakeParticipation;
}

// IsEventScript and Numbering are stored but do not appear in this text.
std::string Script::ToString() const {
    return Text::Format(
        "[Script: Name={0}, Section={1}, StorySection={2}, Seen={3}, HeartsApplied={4}, VNHeartsApplied={5}, "
        "Forfeited={6}, IntentionalForfeited={7}, Selects={8}, VNSelects={9}, HasPassedCheckpoint={10}, "
        "ForceAvailable={11}, IsInThePast={12}, HasReceivedCall={13}]",
        Name, Section, StorySection, Seen, HeartsApplied, VNHeartsApplied, Forfeited, IntentionalForfeited,
        ListText(Selects), ListText(VNSelects), HasPassedCheckpoint, ForceAvailable, IsInThePast, HasReceivedCall);
}

}  // namespace Nimbra::Cloud::Save
