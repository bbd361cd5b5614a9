/*
 * Compiles the .story sources into the game's localised text files, table rows, voice clips and
 * greeting lists. Read hands each expanded paragraph to the handler of its keyword; a heading that
 * opens a file sets the current file, which the handlers of the sections below it rely on. Table
 * rows and sounds go to the job at once, while text gathers in members until Emit writes it.
 * Checks that compare sections with tables or with each other wait until the last source is read,
 * because a reference may precede its target.
 */
#include "pack/story.h"

#include <fmt/format.h>

#include "asset_bundles/config/asset_bundle_constants.h"
#include "foundation/config/route_constants.h"
#include "foundation/config/story_constants.h"
#include "pack/gallery.h"
#include "pack/outline.h"
#include "pack/schedule_checks.h"
#include "pack/spelling.h"
#include "pack/writing_checks.h"
#include "platform/regex.h"
#include "story_tables/config/archives/phone.h"

namespace Nimbra::Pack {
namespace {

using Audience = ScriptLine::Audience;
using Stage = ScriptLine::Stage;

/// Sections numbered below this keep their number in their line ids; others count on from it in file order.
constexpr int kFirstNamedBlock = 20;
// With kFirstNamedBlock this leaves 980 block numbers for the named sections of one file.
constexpr int kLastBlock = 999;

/// The game finds a line's voice clip by the digits from the id's first "0".
std::string IdPrefix(const std::string& name) { return Text::Replace(name, "0", "o") + "_"; }
int IdNumber(int block, int line) { return block * 1000 + line; }
std::string LineId(const std::string& name, int block, int line) {
    return fmt::format("{}0{:05}", IdPrefix(name), IdNumber(block, line));
}

// The id and the indentation are the same in each language; only the content differs.
void AppendLine(Wording& text, const std::string& id, const ScriptLine& line) {
    // A heart marker is only recognised directly after the colon.
    const std::string start = id + ":" + std::string(line.Command == "Heart" ? 0 : line.Depth, '\t');
    for (size_t language = 0; language < text.size(); ++language) {
        text[language] += start + line.Content[language] + '\n';
    }
}

void AppendPlain(Wording& text, const std::string& line) {
    for (auto& translation : text) translation += line + '\n';
}

// Nothing is filtered by audience or stage here, unlike in RenderRoom: this serves calls and text
// blocks, whose lines are written in the order of the section.
Wording RenderLines(const std::string& heading, const std::string& idName, int block, const Section& section) {
    Wording text = Untranslated(heading + '\n');
    for (const auto& line : section.Lines) AppendLine(text, LineId(idName, block, line.Number), line);
    return text;
}

// A room as the game reads it. The bridge is a single string because it holds only marks and line
// ids, which need no translation.
struct RoomText {
    Wording Script;
    std::string Bridge;
};

/// The marks around the story part stay out of the bridge, as the game's reader drops them from the lines.
RoomText RenderRoom(const std::string& script, const std::string& name, int block, const Section& section,
                    Audience leftOut) {
    RoomText room{Untranslated("//" + name + '\n'), "//" + name + '\n'};
    // The section is walked once for the chat and once for the story, so story lines end up
    // together behind the chat lines wherever they stand in the source. Lines for the left-out
    // audience are skipped in both walks, but keep their numbers, so ids agree between the two
    // versions of a room.
    const auto render = [&](bool story) {
        for (const auto& line : section.Lines) {
            if ((line.Part == Stage::Story) != story || line.SeenBy == leftOut) continue;
            const std::string id = LineId(script, block, line.Number);
            AppendLine(room.Script, id, line);
            room.Bridge += id + ":\n";
        }
    };
    render(false);
    if (section.HasStory) {
        room.Bridge += "//V\n";
        AppendPlain(room.Script, "//V\n" + LineId(script + "v", block, 0) + ":\t[VN_START]");
        render(true);
        AppendPlain(room.Script, LineId(script + "v", block, 1) + ":\t[VN_END]");
    }
    return room;
}

/// The stem of a script's picture lists: "yb2" is filed under "y2b", "yb1r" under "y1rb".
std::string PictureListStem(std::string script) {
    if (script == "se1" || script == "se2") return script == "se1" ? "v" : "u";
    // Traced for "yb1r": the first swap gives "y1br", and as "br" now stands at position 2, the
    // second swap gives "y1rb". "yb2" needs only the first swap. Names whose second letter is not
    // "b" pass unchanged.
    if (script.size() > 2 && script.find('b') == 1) {
        std::swap(script[1], script[2]);
        if (script.find("br") == 2) std::swap(script[2], script[3]);
    }
    return script;
}

std::string WithoutPartMark(const std::string& name) { return Text::Replace(name, "_new", ""); }

// The ampersand has to be replaced first; otherwise the "&" of a fresh "&lt;" would be escaped
// again and show up as "&amp;lt;".
std::string XmlElement(const char* name, const std::string& text) {
    return fmt::format("<{0}>{1}</{0}>", name, Text::Replace(Text::Replace(text, "&", "&amp;"), "<", "&lt;"));
}

/// What the replay list calls a call: its "title" line, else the first thing that the caller says.
Wording CallTitle(const Section& call) {
    // Matches a leading speaker code such as "y;", bracketed commands, backslash words with one
    // space after them, and stray semicolons. The semicolons matter because AddCall separates the
    // fields of its title lists with them.
    static const Platform::Regex kMarkup(R"(^\w+;|\[[^\]]*\]|\\\S+ ?|;)");
    const auto spoken = std::ranges::find_if(
        call.Lines, [](const ScriptLine& line) { return !line.Speaker.empty() && line.Command.empty(); });
    // A call with neither a title line nor speech gets empty titles rather than an error.
    Wording title = call.Title.value_or(spoken == call.Lines.end() ? Wording() : spoken->Content);
    for (std::string& text : title) text = kMarkup.Replace(text, "");
    return title;
}

// AddFormerIds fills the table of renumbered lines; the other three are only read here, by the
// checks.
constexpr char kMissedTexts[] = "MissedTextTable";
constexpr char kRenumberedLines[] = "RenumberedLineTable";
constexpr char kCallWindows[] = "CallWindowTable";
constexpr char kAnsweringMachines[] = "AnsweringMachineTable";
constexpr char kChristmasRoute[] = "christmas-";

/// The text files that the missed rooms of each story of the missed-texts table send from.
const std::map<std::string, std::vector<std::string>>& MissedTextFiles() {
    namespace Files = Config::Constants::TEXT_MESSAGE;
    // The keys double as the list of valid story names for CheckMissedTextRows. A row of "main"
    // releases its text from both of its files.
    static const std::map<std::string, std::vector<std::string>> files{{"main", {Files::NAME, Files::AS_NAME}},
                                                                       {"ivrel", {Files::IVREL_NAME}},
                                                                       {"christmas", {Files::SPC_NAME}},
                                                                       {"april", {Files::SPF_NAME}}};
    return files;
}

bool IsSender(std::string_view code) { return Config::Constants::NAMES::SHORT_TO_NAME_MAP.contains(std::string(code)); }

/// "christmas-g" is the Christmas story on Drav's route.
std::string StoryOf(const Row& row) {
    // A name without the route prefix is returned as it is, even if no such story exists;
    // CheckMissedTextRows refuses those.
    const std::string& story = row.Cells[0];
    if (!story.starts_with(kChristmasRoute)) return story;
    const std::string route = story.substr(std::string_view(kChristmasRoute).size());
    if (!IsSender(route)) row.Where.Fail(fmt::format("there is no character \"{}\" for {}", route, story));
    return "christmas";
}

/// The ids that a missed room releases from each file of missed-room texts, as the missed-texts table lists them. The
/// texts of a played-room file arrive only through a room's [MSG;...].
std::map<std::string, std::set<std::string>> ReleasedByMissedRooms(const DataTables& tables) {
    std::map<std::string, std::set<std::string>> released;
    // A file gets an entry even when no row releases anything from it. That lets
    // CheckTextBlocksAreSent tell a file that is not read at all from one that merely lacks a row
    // for a text.
    for (const auto& [story, files] : MissedTextFiles()) {
        for (const auto& file : files) released[file];
    }
    for (const auto& row : tables.Rows(kMissedTexts)) {
        // An unknown story would make at() throw an exception without a place, so
        // CheckMissedTextRows must have passed before this runs.
        for (const auto& file : MissedTextFiles().at(StoryOf(row))) released[file].insert(row.Cells[3]);
    }
    return released;
}

/// The game takes a text's sender from the end of its name.
bool EndsInSenderCode(const std::string& text) {
    // The code has to be exactly one character long and something must precede the underscore. In
    // "morning_y" the underscore is at 7 and the size is 9, which fits; "_y" and "morning_yy" are
    // refused.
    const auto underscore = text.rfind('_');
    return underscore != std::string::npos && underscore != 0 && IsSender(text.substr(underscore + 1)) &&
           text.size() == underscore + 2;
}

bool IsPlayedRoomFile(const std::string& file) { return file.ends_with("_mc_answered"); }

/// "text text_message" for "texts text_message" would otherwise open an empty block and leave the file's blocks in the
/// file before it.
void RefuseEmptyBlock(const Paragraph& block, const char* kind, const std::string& fileHeading) {
    // Names the block's first word in the message, so callers must have run Expect for one word
    // beforehand.
    if (!block.Body.empty()) return;
    block.Where.Fail(fmt::format("this opens an empty {} {}: to open the file {} write \"{} {}\"", kind, block.Words[0],
                                 block.Words[0], fileHeading, block.Words[0]));
}

}  // namespace

// The order is fixed: read the sources, finish the outline, check, then emit. A failure anywhere
// throws, so Emit is reached only when the checks have passed.
void Story::Read(const Path& folder) {
    using Handler = void (Story::*)(const Paragraph&);
    static const std::map<std::string, Handler> kHeadings{
        {"script", &Story::BeginScript},  {"room", &Story::AddRoom},           {"calls", &Story::BeginFile},
        {"call", &Story::AddCall},        {"texts", &Story::BeginFile},        {"text", &Story::AddTextBlock},
        {"lines", &Story::AddKeyedLines}, {"greetings", &Story::AddGreetings}, {"talk", &Story::AddFreeTalk}};
    const auto add = [this](const Paragraph& paragraph) {
        const auto handler = kHeadings.find(paragraph.Keyword);
        if (handler == kHeadings.end()) {
            paragraph.Where.Fail("this is no heading: is there a blank line inside a section?");
        }
        (this->*handler->second)(paragraph);
    };
    // One outline serves the whole folder, so what it keeps carries over from source to source
    // until Finish.
    Outline outline(job.Tables);
    for (const auto& source : OnlySourcesIn(folder, ".story")) {
        // Forgets the last heading, so that Parse does not attach a section at the top of this
        // source to a file opened in the one before.
        file = {};
        for (const auto& paragraph : ReadParagraphs(source)) std::ranges::for_each(outline.Expand(paragraph), add);
    }
    outline.Finish();
    // This check comes before CheckTextBlocksAreSent, which looks up the story of each
    // missed-texts row and counts on it being known.
    CheckMissedTextRows();
    CheckCallRows();
    CheckTextBlocksAreSent();
    Emit();
}

// Checks both directions: what a room sends must exist in a played-room file, and a text that is
// written must be sent by something. Fail does not return, so the lines after a failed lookup may
// use its iterator.
void Story::CheckTextBlocksAreSent() const {
    std::set<std::string> sent;
    // CheckNames collected these from the MSG commands while the sources were being read, when the
    // block might not have been seen yet.
    for (const auto& [place, name] : sentTextBlocks) {
        const auto block = textBlocks.find(name);
        if (block == textBlocks.end()) place.Fail("there is no text block " + name);
        if (!IsPlayedRoomFile(block->second.File)) {
            place.Fail(fmt::format("a room sends only the texts of a played-room file, and {} is in {}", name,
                                   block->second.File));
        }
        sent.insert(name);
    }
    const auto released = ReleasedByMissedRooms(job.Tables);
    for (const auto& [name, block] : textBlocks) {
        if (IsPlayedRoomFile(block.File)) {
            if (!EndsInSenderCode(name)) {
                block.Where.Fail(fmt::format(
                    "the game would send {} from nobody: a text's name ends in _ and its sender's code, such as {}_y",
                    name, name));
            }
            if (!sent.contains(name))
                block.Where.Fail(fmt::format("this text is never sent: no room has [MSG;{}]", name));
            // Texts of played-room files are done here: the missed-texts table has no say over
            // them.
            continue;
        }
        // No entry means that none of the stories reads this file; an entry without the name means
        // that only the row is missing. The two cases get different messages.
        const auto file = released.find(block.File);
        if (file == released.end()) {
            block.Where.Fail(fmt::format("this text is never sent: the game reads no text file {}", block.File));
        }
        if (!file->second.contains(name)) {
            block.Where.Fail(
                fmt::format("this text is never sent: the missed-texts table has no row that releases {} from {}", name,
                            block.File));
        }
    }
}

// The cells of a row are the story, the missed-room file, the section in it and the text that it
// releases. The file is checked before the section, so the message names the first thing that is
// wrong.
void Story::CheckMissedTextRows() const {
    for (const auto& row : job.Tables.Rows(kMissedTexts)) {
        const auto& [place, cells] = row;
        const std::string& story = StoryOf(row);
        if (!MissedTextFiles().contains(story)) {
            place.Fail(
                fmt::format("there is no story \"{}\": write main, ivrel, christmas, christmas- and a character's "
                            "code, or april",
                            story));
        }
        const std::string& text = cells[3];
        if (!EndsInSenderCode(text)) {
            place.Fail(fmt::format("the text {} does not end in _ and its sender's code, such as _y", text));
        }
        // Several scripts can share one missed-room file, so it is enough that one of them has the
        // section. An empty range means that no script is missed under this name.
        const auto [first, last] = scriptsMissedAs.equal_range(cells[1]);
        if (first == last) place.Fail(fmt::format("{} is the missed-room file of no script", cells[1]));
        if (std::none_of(first, last, [&](const auto& script) { return HasSection(script.second, cells[2]); })) {
            place.Fail(fmt::format("{} has no section {}", cells[1], cells[2]));
        }
    }
}

/// Whatever the player can phone for must be written: each window's call and each answering machine's message. A
/// window that the game would never find is refused too.
void Story::CheckCallRows() const {
    // In "5a_6_j_late" the rooms are 5 to 6 and the caller is j. The letter after the first number
    // and the last part only make the name different; neither is captured for the checks.
    static const Platform::Regex kWindow(R"(^([0-9]+)[a-z]?_([0-9]+)_([a-z]+)(_[a-z0-9]+)?$)");
    static const Platform::Regex kRange(R"(^([0-9]+)_([0-9]+)$)");
    const auto requireCall = [&](const Place& place, const std::string& file, const std::string& section) {
        if (HasCall(file, section)) return;
        place.Fail(
            fmt::format("{} has no call {}: write it as \"call {}\" under \"calls {}\"", file, section, section, file));
    };
    // Equal ends are accepted and mean a single room. For "9_3" the message proposes the two
    // numbers swapped, "3_9".
    const auto requireOrder = [](const Place& place, const std::string& fault, int start, int end) {
        if (end >= start) return;
        place.Fail(fmt::format("{}: write the first room and then the last, such as {}_{}", fault, end, start));
    };
    // The place and name are kept so that a later clash can point to the window that came first.
    struct Window {
        Place Where;
        std::string Name, Caller;
        int Start, End;
    };
    /// By kind and day, in the order in which the game tries them.
    std::map<std::pair<std::string, std::string>, std::vector<Window>> windows;
    std::set<Strings> rows;
    for (const auto& [place, cells] : job.Tables.Rows(kCallWindows)) {
        const auto& [kind, day, window] = std::tie(cells[0], cells[1], cells[2]);
        if (kind != "return" && kind != "late") place.Fail(fmt::format("a window is return or late, not {}", kind));
        const auto match = kWindow.Match(window);
        if (!match) place.Fail(fmt::format("the window {} is not START_END_CHARACTER, such as 5_6_j", window));
        // The groups hold digits only, and Number reports a value that it cannot take at this row.
        const Window current{place, window, (*match)[3], place.Number((*match)[1]), place.Number((*match)[2])};
        // The restriction code is no character, yet it is accepted here as a caller; it still has
        // to pass the phone contact check below.
        if (!IsSender(current.Caller) && current.Caller != Config::Constants::NAMES::CALL_RESTRICTION) {
            place.Fail(fmt::format("there is no character \"{}\"", current.Caller));
        }
        if (!IsPhoneContact(current.Caller)) place.Fail(NoPhoneContact(current.Caller));
        requireOrder(place, fmt::format("the window {} ends before it starts", window), current.Start, current.End);
        // Identical rows are caught before the overlap test, which would refuse them too, but with
        // a longer message about rooms.
        if (!rows.insert(cells).second) place.Fail(fmt::format("{} already has the {} window {}", day, kind, window));
        auto& earlier = windows[{kind, day}];
        for (const auto& other : earlier) {
            namespace Names = Config::Constants::NAMES;
            // A call to x also finds the windows of u.
            const bool sameCaller =
                other.Caller == current.Caller || (other.Caller == Names::UNKNOWN && current.Caller == Names::SOREL);
            // The shared rooms run from the later start to the earlier end. Windows 5_8 and 7_10
            // share 7 to 8; 5_6 and 7_8 give 7 to 6, which is empty. Only earlier windows are
            // compared, so the order of the rows decides which one is reported as unreachable.
            const int first = std::max(other.Start, current.Start), last = std::min(other.End, current.End);
            if (!sameCaller || first > last) continue;
            place.Fail(fmt::format(
                "the {} window {} of {}, at {}:{}, holds {} already, and the game takes the first window that holds "
                "the room, so {} would never play there: give each of a character's {} windows on a day rooms of its "
                "own",
                kind, other.Name, day, other.Where.File, other.Where.Line,
                first == last ? fmt::format("room {}", first) : fmt::format("rooms {} to {}", first, last), window,
                kind));
        }
        // Added after the loop, so a window is never compared with itself.
        earlier.push_back(current);
    }
    // Only a window that is well formed and has rooms of its own is worth writing a call for.
    for (const auto& [place, cells] : job.Tables.Rows(kCallWindows)) {
        // The file of calls is the day plus a letter for the kind: for day 3, a late window 5_6_j
        // needs the call 5_6_j in "3c", and a return window needs it in "3r".
        requireCall(place, cells[1] + (cells[0] == "late" ? "c" : "r"), cells[2]);
    }
    std::set<Strings> ranges;
    for (const auto& [place, cells] : job.Tables.Rows(kAnsweringMachines)) {
        const auto& [day, character, range, message] = std::tie(cells[0], cells[1], cells[2], cells[3]);
        if (!IsSender(character)) place.Fail(fmt::format("there is no character \"{}\"", character));
        const auto ends = kRange.Match(range);
        if (!ends) place.Fail(fmt::format("the rooms {} are not START_END, such as 1_11", range));
        requireOrder(place, fmt::format("the rooms {} end before they start", range), place.Number((*ends)[1]),
                     place.Number((*ends)[2]));
        // The message is left out of the key, so a second row for the same day, character and
        // range is refused even if it plays something else.
        if (!ranges.insert({day, character, range}).second) {
            place.Fail(fmt::format("{} already has a message for {} over {}", day, character, range));
        }
        requireCall(place, Config::Archives::PHONE::ANSWERING_MACHINE, message);
    }
}

// Looks at the keys that Parse records, so it gives a final answer only after the last source has
// been read. The word "script" keeps rooms apart from calls and texts of the same name.
bool Story::HasSection(const std::string& script, const std::string& section) const {
    return sections.contains({"script", script, section});
}

bool Story::HasCall(const std::string& file, const std::string& section) const {
    return sections.contains({"calls", file, section});
}

void Story::BeginFile(const Paragraph& heading) {
    // BeginScript has already checked its heading against its own longer list of options; checking
    // it again here would refuse them.
    if (heading.Keyword != "script") heading.Expect(1, {"download="});
    if (!heading.Body.empty()) heading.Body[0].Where.Fail("leave a blank line after the heading of a file");
    // From here on the sections that follow belong to this file, until another heading or the next
    // source replaces it. Handlers read its options through this copy.
    file = heading;
    fileName = heading.Words[0];
}

void Story::BeginScript(const Paragraph& heading) {
    heading.Expect(
        1, {"key=", "absent=", "present=", "route=", "type=", "group=", "download=", "voices=", "titles=", "event"});
    BeginFile(heading);
    // Without "absent=" a script is missed under its own name, so each script has an entry.
    // CheckMissedTextRows uses it to get from a missed-room file back to the scripts.
    scriptsMissedAs.emplace(heading.Option("absent", fileName), fileName);
    // A script without a key gets no table row. Its rooms are still written, but AddRoomRows
    // refuses to give them a time.
    if (heading.Option("key").empty()) return;
    const std::string route = heading.Option("route", "null");
    // Unset values are written as the word "null". The type follows the route unless it is given:
    // "none" without a route, "route" with one.
    job.Tables.Add(
        "DialogueScriptTable",
        {heading.Where,
         {heading.Option("key"), fileName, heading.Option("absent", fileName), heading.Option("present", "null"), route,
          heading.HasFlag("event") ? "true" : "false", heading.Option("type", route == "null" ? "none" : "route")}});
}

void Story::AddRoom(const Paragraph& room) {
    room.Expect(1, {"at=", "group=", "with=", "late=", "story-with=", "call=", "missed-call=", "checkpoint=", "button=",
                    "order=", "static", "branches", "party", "story-call", "hide-late"});
    // Parse comes first because it makes sure that a script heading is open; the names and options
    // used below mean nothing without one.
    const Section section = Parse(room, "script");
    const std::string& name = room.Words[0];
    // Taken once and passed on: BlockNumber uses up a number on each call for a named section, so
    // asking again would give the clips other numbers than the lines.
    const int block = BlockNumber(room);
    AddFormerIds(fileName, block, section);
    const std::string absent = file.Option("absent", fileName);
    // With neither option, both names are the script's own and a single version is written.
    const std::string present = file.Option("present", absent);
    const auto addVariant = [&](const std::string& variant, Audience leftOut) {
        // Several scripts may write into the same file, so a room's name must also be unique
        // there, beyond the check that Parse makes within one script. The key starts with "file",
        // which none of the section kinds uses.
        if (const auto [first, isNew] = sections.try_emplace({"file", variant, name}, room.Where); !isNew) {
            room.Where.Fail(fmt::format("another script has put a section {} into the file {}, at {}:{}", name, variant,
                                        first->second.File, first->second.Line));
        }
        const RoomText text = RenderRoom(fileName, name, block, section, leftOut);
        Append("Text/scenario", variant, text.Script);
        bridges[variant] += text.Bridge;
    };
    addVariant(present, Audience::Absent);
    // When both versions share one file, only the first is written, without the lines for the
    // absent.
    if (absent != present) addVariant(absent, Audience::Present);

    AddRoomRows(room, section);
    AddRoomPictures(name, section);
    // For the played file "y2_new" and room 5 the default pattern is "y2_*_v", so the clips go to
    // "Audio/Scenario/y2_5_v".
    const std::string voices = file.Option("voices", WithoutPartMark(present) + "_*_v");
    AddVoices(room, section, block, "Audio/Scenario/" + Text::Replace(voices, "*", name));
}

void Story::AddRoomRows(const Paragraph& room, const Section& section) {
    const std::string& name = room.Words[0];
    // Files the title under a key and returns the key for the table, or "null" if there is no
    // title. For room 3 of "y2" the room title is "room_title.y2_3"; with "titles=t." it is "t.3"
    // and the story title "storyroom.t.3", so the mark keeps the two apart.
    const auto titleKey = [&](const char* kind, const char* mark, const std::optional<Wording>& title) -> std::string {
        if (!title) return "null";
        const std::string prefix = file.Option("titles");
        const std::string key = prefix.empty() ? fmt::format("{}.{}_{}", kind, fileName, name) : mark + prefix + name;
        job.Texts.Add(room.Where, key, *title);
        return key;
    };
    const std::string title = titleKey("room_title", "", section.Title);
    const std::string storyTitle = titleKey("story_title", "storyroom.", section.StoryTitle);
    // A room without a time gets no row, but its titles have been added by now and stay available
    // under their keys.
    if (room.Option("at").empty()) return;

    const std::string groups = room.Option("group", file.Option("group"));
    if (groups.empty() || file.Option("key").empty()) room.Where.Fail("a timed room needs a group= and a script key=");
    // Lists are written with commas in the source and with bars in the table.
    const auto cell = [&](const char* option) { return Text::Replace(room.Option(option, "null"), ",", "|"); };
    const auto flag = [&](const char* word) { return room.HasFlag(word) ? "1" : "0"; };
    // A room in several groups gets one row in each, equal but for the first cell. The order of
    // the cells must match the columns of the table.
    for (const auto& group : Text::Split(groups, ',')) {
        job.Tables.Add("ChatroomTable",
                       {room.Where,
                        {group, file.Option("key"), name, room.Option("at"), cell("with"), cell("late"), title,
                         cell("call"), storyTitle, cell("story-with"), flag("static"), cell("checkpoint"),
                         flag("branches"), cell("missed-call"), flag("hide-late"), flag("story-call"), flag("party"),
                         room.Option("button", "0"), room.Option("order", "0")}});
    }
}

/// The game adds or drops "_img" and "_v" in some list names, so each list is filed under both forms.
void Story::AddRoomPictures(const std::string& name, const Section& section) {
    const std::string stills = WithoutPartMark(fileName) + "_" + name;
    // Stills go by the script's own name, backgrounds by the rearranged one: for room 3 of "yb2"
    // the lists are "yb2_3" and "yb2_3_img", and "y2b_3" and "y2b_3_v".
    const std::string backgrounds = PictureListStem(WithoutPartMark(fileName)) + "_" + name;
    std::set<std::pair<bool, std::string>> listed;
    for (const auto& line : section.Lines) {
        const bool inChat = line.Part == Stage::Chat;
        // A picture is listed once per stage, however often it is shown. The command is tested
        // first, so that the argument of some other command never enters the set. The stage, not
        // the command, then decides the table.
        if ((line.Command != "IMG" && line.Command != "Bg") || !listed.emplace(inChat, line.Argument).second) continue;
        for (const auto& key : inChat ? Strings{stills, stills + "_img"} : Strings{backgrounds, backgrounds + "_v"}) {
            job.Tables.Add(inChat ? "ChatRoomCGTable" : "ChatRoomBGTable", {line.Where, {key, line.Argument}});
        }
    }
}

void Story::AddCall(const Paragraph& call) {
    call.Expect(1, {});
    RefuseEmptyBlock(call, "call", "calls");
    const Section section = Parse(call, "calls");
    for (const auto& line : section.Lines) {
        if (line.Command != "PLUS" && line.Command != "MINUS") continue;
        line.Where.Fail(
            "a call moves no hearts: the game counts those of rooms and text messages only, so leave the "
            "hearts off a call's answers");
    }
    const int block = BlockNumber(call);
    Append("Text/phone", fileName, RenderLines("//" + call.Words[0], fileName, block, section));
    // The messages of the answering machine share one bundle, while any other call has a bundle of
    // its own. They also get no voice row and no title, hence the early return below.
    const bool answeringMachine = fileName == Config::Archives::PHONE::ANSWERING_MACHINE;
    AddVoices(call, section, block, "Audio/Phone/" + fileName + (answeringMachine ? "" : "_" + call.Words[0]));
    if (answeringMachine) return;
    AddPhoneVoiceRow(call, section);

    const auto [english, korean, spanish, chinese] = CallTitle(section);
    // Both lists have five fields: file, call and three titles. They differ in the first title,
    // Korean here and Chinese below; English and Spanish follow in both.
    callTitlesKo += fmt::format("{};{};{};{};{}\n", fileName, call.Words[0], korean, english, spanish);
    callTitlesTw += fmt::format("{};{};{};{};{}\n", fileName, call.Words[0], chinese, english, spanish);
}

/// A route checks the voices of its calls for newer versions when it starts: those of its own download list, and the
/// common route those of the common lists and of the first download. The seasonal and after stories check none.
void Story::AddPhoneVoiceRow(const Paragraph& call, const Section& section) {
    namespace Keys = Config::AssetBundleConstants::NEED_DOWNLOAD_ASSET_BUNDLES::KEYS;
    static const std::map<std::string, const char*> kKeysByList{
        {"", Keys::COMMON_ROUTE},   {"c1", Keys::COMMON_ROUTE}, {"c2", Keys::COMMON_ROUTE}, {"c3", Keys::COMMON_ROUTE},
        {"h", Keys::TORVANE_ROUTE}, {"g", Keys::DRAV_ROUTE},    {"s", Keys::CORVIN_ROUTE},  {"y", Keys::PELLARO_ROUTE},
        {"j", Keys::MIRELKA_ROUTE}, {"v", Keys::TOLVEK_ROUTE},  {"u", Keys::UNKNOWN_ROUTE}};
    // The same test for speech as in AddVoices, so a row is written only for a call that has
    // clips.
    const bool voiced = std::ranges::any_of(
        section.Lines, [](const ScriptLine& line) { return !line.Speaker.empty() && line.Command.empty(); });
    // A file without "download=" looks up the empty key and counts as common. A list that is not
    // in the map, as for the seasonal stories, gets no row.
    const auto key = kKeysByList.find(file.Option("download"));
    if (!voiced || key == kKeysByList.end()) return;
    job.Tables.Add("PhoneVoiceTable", {call.Where, {key->second, fileName + "_" + call.Words[0]}});
}

void Story::AddTextBlock(const Paragraph& block) {
    block.Expect(1, {});
    RefuseEmptyBlock(block, "text block", "texts");
    const std::string& name = block.Words[0];
    const Section section = Parse(block, "texts");
    AddFormerIds(name, 0, section);
    Wording text = RenderLines("[" + name + "]", name, 0, section);
    AppendPlain(text, "[/" + name + "]");
    Append("Text/text", fileName, text);
    // Since the ids do not contain the file, a name may occur only once across the text files;
    // Parse has checked just the current one. On a clash try_emplace leaves the first entry alone,
    // so the message can give its place.
    if (const auto [first, isNew] = textBlocks.try_emplace(name, TextBlock{block.Where, fileName}); !isNew) {
        block.Where.Fail(
            fmt::format("repeated line ids: the block {} is at {}:{} already: give this one a name of its own", name,
                        first->second.Where.File, first->second.Where.Line));
    }
}

/// Games saved while each of an answer's hearts took a position hold the former ids of the lines after it: the game
/// translates them by this table.
void Story::AddFormerIds(const std::string& idName, int block, const Section& section) {
    for (const auto& line : section.Lines) {
        // Lines whose number never moved need no translation. For a line of block 20 in "y" that
        // went from 7 to 5, the row maps "y_020007" to "y_020005".
        if (line.FormerNumber == line.Number) continue;
        job.Tables.Add(
            kRenumberedLines,
            {line.Where, {fileName, LineId(idName, block, line.FormerNumber), LineId(idName, block, line.Number)}});
    }
}

void Story::AddFreeTalk(const Paragraph& talk) {
    talk.Expect(1, {});
    const std::string& name = talk.Words[0];
    std::vector<std::pair<std::string, std::string>> spoken;
    // A free talk belongs to no file, so it bypasses Parse and has to call CheckNames itself.
    for (const auto& line : ParseSection(talk.Body).Lines) {
        if (line.Speaker.empty() || !line.Command.empty()) line.Where.Fail("a free talk holds speech only");
        CheckNames(line);
        Wording text = line.Content;
        // Cuts the speaker's code and the separator after it from each translation: for speaker y
        // that is two characters.
        for (auto& translation : text) translation.erase(0, line.Speaker.size() + 1);
        // Lines after the first are preceded by a blank line, which separates them within the one
        // text of the talk.
        Append("Text/freetalk", name + "f", spoken.empty() ? text : Prefixed("\n\n", text));
        spoken.emplace_back(line.Speaker, text[0]);
    }
    // The clip is made after the loop, because one recording holds the whole talk. It uses the
    // English text, with the speaker of each line.
    job.Products.Add(talk.Where, fmt::format("Audio/Freetalk/freetalk_{0}/freetalk_{0}.wav", name),
                     job.Sounds.Monologue(spoken));
}

void Story::AddKeyedLines(const Paragraph& list) {
    list.Expect(2, {});
    for (const auto& [place, content] : list.Body) {
        // The first colon followed by a space ends the key, so "greet: Hi: you" has the key
        // "greet" and the text "Hi: you", written as "greet;Hi: you".
        const size_t colon = content.find(": ");
        if (colon == std::string::npos) place.Fail("write \"key: text\"");
        Wording text = Prefixed(content.substr(0, colon) + ";", ParseWording(place, content.substr(colon + 2)));
        // An empty line appends just the line break to each translation.
        AppendPlain(text, "");
        // The heading's two words are the bundle and the file, so this text joins whatever else
        // was appended under the same pair.
        Append(list.Words[0], list.Words[1], text);
    }
}

void Story::AddGreetings(const Paragraph& list) {
    list.Expect(1, {"hours="});
    for (const auto& line : ParseSection(list.Body).Lines) {
        CheckNames(line);
        Wording text = line.Content;
        for (auto& translation : text) translation.erase(0, line.Speaker.size() + 1);
        const auto& [english, korean, spanish, chinese] = text;
        // The counter runs on through the lists and sources, so an id is never given twice and can
        // name the clip.
        const std::string id = fmt::format("greeting{}", ++greetingCount);
        // The first parameter fills the "kor" element, whichever language it holds: the regional
        // list passes Chinese there. Emit picks the two versions by the same indexes, 0 and 1.
        const auto element = [&](const std::string& kor, const std::string& eng) {
            return fmt::format("<greeting Id=\"{}\">{}{}{}{}</greeting>\n", id, XmlElement("name", line.Speaker),
                               XmlElement("kor", kor), XmlElement("eng", eng), XmlElement("spn", text[2]));
        };
        for (const auto& name : Text::Split(list.Words[0], ',')) {
            for (const auto& band : Text::Split(list.Option("hours", "00_06,07_11,12_16,17_20,21_24"), ',')) {
                greetings[name][band][0] += element(korean, english);
                greetings[name][band][1] += element(chinese, english);
                const std::string clip =
                    fmt::format("resources/Sound/Greetings{}/{}/{}.wav", name == "IvrelAfter" ? "_IvrelAfter" : "",
                                Text::Replace(band, "_", ""), id);
                // Apart from "IvrelAfter", the lists share one folder, so a line for two lists
                // asks for the same clip twice; the second request is skipped. The band "07_11"
                // becomes the folder "0711".
                if (!job.Products.Has(clip))
                    job.Products.Add(line.Where, clip, job.Sounds.Speech(line.Speaker, english));
            }
        }
    }
}

/// Everything said in a call has a voice; in a room, only what is said on the novel's stage.
void Story::AddVoices(const Paragraph& paragraph, const Section& section, int block, const std::string& bundle) {
    for (const auto& line : section.Lines) {
        const bool voiced = paragraph.Keyword == "call" || line.Part != Stage::Chat;
        if (!voiced || line.Speaker.empty() || !line.Command.empty()) continue;
        job.Products.Add(line.Where, fmt::format("{}/{}.wav", bundle, IdNumber(block, line.Number)),
                         job.Sounds.Speech(line.Speaker, line.Content[0]));
        // Assigned beside a clip, so a bundle without any voice never enters a download list. The
        // values are the same for each voiced line of the section.
        if (const auto list = file.Option("download"); !list.empty()) job.Downloads.Assign(file.Where, list, bundle);
    }
}

// The common entry for rooms, calls and text blocks. It makes sure that the right kind of file is
// open, claims the name and checks the lines; recording the name is also what HasSection and
// HasCall depend on.
Section Story::Parse(const Paragraph& paragraph, const std::string& fileKind) {
    if (file.Keyword != fileKind) {
        paragraph.Where.Fail(fmt::format("\"{}\" belongs under a \"{}\" heading", paragraph.Keyword, fileKind));
    }
    if (const auto [first, isNew] = sections.try_emplace({fileKind, fileName, paragraph.Words[0]}, paragraph.Where);
        !isNew) {
        paragraph.Where.Fail(
            fmt::format("repeated line ids: {} already has a {} {}, at {}:{}: give this one a name of its own",
                        fileName, paragraph.Keyword, paragraph.Words[0], first->second.File, first->second.Line));
    }
    Section section = ParseSection(paragraph.Body);
    for (const auto& line : section.Lines) CheckNames(line);
    // Runs after the names of the whole section have been checked, so an unknown speaker or
    // picture is reported before any fault of style.
    for (const auto& line : section.Lines) CheckWriting(line, job.Texts);
    return section;
}

// Stops at the first name in a line that leads nowhere. Targets are looked up in the job at this
// moment, so pictures and sounds must have been added before the stories are read.
void Story::CheckNames(const ScriptLine& line) {
    const std::string& name = line.Argument;
    const auto require = [&](const char* kind, const std::string& target) {
        if (!job.Products.Has(target)) line.Where.Fail(fmt::format("there is no {} {}", kind, name));
    };
    if (!line.Speaker.empty() && !job.Texts.Has("name." + line.Speaker)) {
        // A code can look right and still be unknown. For a Cyrillic у the message spells it
        // "<U+0443>" and proposes "y", but only if that speaker exists; otherwise it lists the
        // speakers.
        if (const std::string odd = OddCharacters(line.Speaker); !odd.empty()) {
            const std::string meant = PlainCode(line.Speaker);
            line.Where.Fail(fmt::format("the speaker \"{}\" holds {}: write {}", Spelled(line.Speaker), odd,
                                        job.Texts.Has("name." + meant)
                                            ? meant
                                            : "the code in plain Latin letters: the speakers are " +
                                                  Text::Join(" ", job.Texts.KeysAfter("name."))));
        }
        line.Where.Fail(fmt::format("there is no speaker {}: the speakers are {} (a new one needs a text name.{})",
                                    line.Speaker, Text::Join(" ", job.Texts.KeysAfter("name.")), line.Speaker));
    }
    if (line.Command == "IMG" || line.Command == "Bg") require("picture", Gallery::BigImage(name) + ".svg");
    if (line.Command == "SFX") require("sound", SoundLibrary::EffectTarget(name));
    if (line.Command == "EMOTICON") CheckSticker(line);
    // The word "off" is no piece of music, so nothing is requested for it.
    if (line.Command == "Bgm" && name != "off") job.Sounds.Music(line.Where, name);
    const auto isThisGuest = [&](const Row& guest) { return guest.Cells[0] == name; };
    if (line.Command == "Add" && std::ranges::none_of(job.Tables.Rows("GuestListTable"), isThisGuest)) {
        line.Where.Fail("there is no guest " + name);
    }
    // Only noted here, because the text block may come in a later source; CheckTextBlocksAreSent
    // resolves it at the end.
    if (line.Command == "MSG") sentTextBlocks.push_back({line.Where, name});
}

/// A sticker is a picture of the speaker in a mood, so both must be drawn.
void Story::CheckSticker(const ScriptLine& line) const {
    static constexpr char kStickers[] = "resources/Animation/AnimatorControllers/Emoticon";
    // The moods are gathered from the products themselves, with the folder as the speaker and the
    // file's stem as the mood, so a newly drawn sticker needs no entry here.
    std::map<std::string, Strings> moodsBySpeaker;
    for (const auto& target : job.Products.FilesUnder(kStickers)) {
        const Path sticker = Path(target).lexically_relative(kStickers);
        moodsBySpeaker[sticker.parent_path().string()].push_back(sticker.stem().string());
    }
    if (line.Speaker.empty()) line.Where.Fail("a sticker is sent by someone: write it as y: [EMOTICON;happy]");
    // The folder is not taken to be the speaker's code; StickersOf gives its name.
    const auto moods = moodsBySpeaker.find(Gallery::StickersOf(line.Speaker));
    if (moods == moodsBySpeaker.end()) {
        Strings speakers;
        for (const auto& [speaker, itsMoods] : moodsBySpeaker) speakers.push_back(speaker);
        line.Where.Fail(fmt::format("{} has no stickers: the speakers with stickers are {}", line.Speaker,
                                    Text::Join(" ", speakers)));
    }
    if (std::ranges::count(moods->second, line.Argument) == 0) {
        line.Where.Fail(fmt::format("{} has no sticker {}: the moods are {}", line.Speaker, line.Argument,
                                    Text::Join(" ", moods->second)));
    }
}

int Story::BlockNumber(const Paragraph& paragraph) {
    const auto number = Text::ParseInt(paragraph.Words[0]);
    // Only numbers from 0 to 19 are kept. A section called "25" is treated like a named one and
    // gets the next free number, so it cannot collide with a counted block.
    if (number && *number >= 0 && *number < kFirstNamedBlock) return *number;
    // The count is kept per kind and file and starts at zero, so the first named section gets 20.
    // Inserting a named section before others shifts their blocks, and with them their line ids
    // and clip names.
    const int block = kFirstNamedBlock + namedSectionCounts[file.Keyword + fileName]++;
    if (block > kLastBlock) paragraph.Where.Fail(fileName + " has too many sections");
    return block;
}

void Story::Append(const std::string& bundle, const std::string& name, const Wording& text) {
    // The first use of a pair creates an empty text; later ones add to its end, so the order of
    // reading is the order in the file.
    Wording& whole = localisedFiles[{bundle, name}];
    for (size_t language = 0; language < whole.size(); ++language) whole[language] += text[language];
}

// Writes what the handlers have gathered. It must run once and last: a section handled afterwards
// would be missing from the files.
void Story::Emit() {
    for (const auto& [name, text] : localisedFiles) {
        for (size_t language = 0; language < text.size(); ++language) {
            job.Products.Add({}, fmt::format("{}{}/{}.txt", name.first, kLanguages[language].BundleSuffix, name.second),
                             {text[language]});
        }
    }
    // One bridge serves the translations alike, since it holds ids and marks but no wording.
    for (const auto& [name, text] : bridges) job.Products.Add({}, "Text/bridgefile/" + name + ".txt", {text});
    job.Products.Add({}, "resources/PhoneConversation/phoneCallTitle_ko.txt", {callTitlesKo});
    job.Products.Add({}, "resources/PhoneConversation/phoneCallTitle_tw.txt", {callTitlesTw});
    for (const auto& [list, bands] : greetings) {
        // The flag doubles as the index into the two versions that AddGreetings filled: false is
        // 0, true is 1.
        for (const bool regional : {false, true}) {
            std::string xml;
            for (const auto& [band, elements] : bands)
                xml += fmt::format("<_{0}>\n{1}</_{0}>\n", band, elements[regional]);
            job.Products.Add({}, fmt::format("resources/xml/Greetings/{}Greeting{}.xml", list, regional ? "_zh" : ""),
                             {"<greetings>\n" + xml + "</greetings>\n"});
        }
    }
}

}  // namespace Nimbra::Pack
