/*
 * Builds the call windows and answering-machine ranges from table rows, and picks the section that
 * a machine plays. Rows are checked while they are filed, so the lookup can parse the ranges
 * without checks of its own. The tables live in one static object, and the public names are
 * references to its members, which is why a load shows through them.
 */
#include "story_tables/config/archives/phone.h"

#include "foundation/csv_data_loader.h"
#include "foundation/table_error.h"
#include "platform/text.h"

namespace Nimbra::Config::Archives::PHONE {

namespace {

namespace Text = Platform::Text;

constexpr char kWindowTable[] = "CallWindowTable";
constexpr char kMachineTable[] = "AnsweringMachineTable";

PhoneTables& Loaded() {
    static PhoneTables tables;
    return tables;
}

}  // namespace

// Loaded() creates its object on the first call, so these references can bind during static
// initialization. Loading assigns into that same object, so they stay valid.
const Windows& NORMAL_SECTIONS = Loaded().Normal;
const Windows& LATE_SECTIONS = Loaded().Late;
const Patterns& UP_PATTERN = Loaded().Machines;

PhoneTables BuildPhoneTables(const std::vector<CallWindowRow>& windows,
                             const std::vector<AnsweringMachineRow>& machines) {
    PhoneTables tables;
    for (size_t index = 0; index < windows.size(); ++index) {
        const auto& [kind, day, window] = windows[index];
        // Without this test the conditional below would file any unknown kind as late.
        if (kind != "return" && kind != "late")
            throw TableError(kWindowTable, index + 1, "a window is \"return\" or \"late\", not \"" + kind + "\"");
        (kind == "return" ? tables.Normal : tables.Late)[day].push_back(window);
    }
    for (size_t index = 0; index < machines.size(); ++index) {
        const auto& [day, character, range, message] = machines[index];
        const auto ends = Text::Split(range, '_');
        // AnsweringMachineSection passes both ends to std::stoi, which throws on text that is not
        // a number, so a bad range has to be stopped here.
        if (ends.size() != 2 || !Text::ParseInt(ends[0]) || !Text::ParseInt(ends[1]))
            throw TableError(kMachineTable, index + 1, "the range \"" + range + "\" is not start_end");
        // A repeated day, character and range replaces the earlier message, whereas repeated
        // windows are all kept.
        tables.Machines[day][character][range] = message;
    }
    return tables;
}

void LoadPhoneTables() {
    // Both tables are built before the assignment, so an error in either leaves the previous data
    // in place.
    Loaded() = BuildPhoneTables(CSVDataLoader<CallWindowRow>().DeserializeFromAssetbundle(kWindowTable),
                                CSVDataLoader<AnsweringMachineRow>().DeserializeFromAssetbundle(kMachineTable));
}

std::string AnsweringMachineSection(const std::string& day, const std::string& character, int section) {
    // The exception row replaces a missing day only. A day that has a row but lacks the character
    // goes straight to the default section.
    const auto* pattern = UP_PATTERN.contains(day) ? UP_PATTERN.Find(day) : UP_PATTERN.Find(EXCEPTION);
    if (!pattern) return DEFAULT_SECTION;
    // "a" and "A" have no ranges of their own here: they use those of "x".
    if (const auto* ranges = pattern->Find(Text::EqualsIgnoreCase(character, "a") ? "x" : character)) {
        for (const auto& [range, message] : *ranges) {
            const auto ends = Text::Split(range, '_');
            // Both ends count: "3_5" holds rooms 3, 4 and 5. Where ranges overlap, the earlier one
            // wins.
            if (std::stoi(ends[0]) <= section && section <= std::stoi(ends[1])) return message;
        }
    }
    // A result without a section cannot become a call, and the player has paid for one by now: rather than silence,
    // the message of an unanswered call plays.
    return DEFAULT_SECTION;
}

}  // namespace Nimbra::Config::Archives::PHONE
