/*
 * Turns the short headings of a story file into full script and room paragraphs. Expand passes
 * other paragraphs through, keeps a "route" in `routes` and gives nothing for it, and builds each
 * "day" or "ending" from the route opened last, so a route has to come before its days and
 * endings. An ending also reads its opening time from the room table and adds its replay rows
 * there, so the day that holds its fork must be in the tables first. Finish adds the remaining
 * rows of each route at the very end.
 */
#include "pack/outline.h"

#include <fmt/format.h>

#include <algorithm>

#include "pack/section.h"

namespace Nimbra::Pack {
namespace {

constexpr char kShortRoomOpens[] = "08:00";
const std::map<std::string, std::string> kEndingMusic{{"bad", "crisis"}, {"normal", "light_sad"}, {"good", "op"}};

/// Those who speak, in order of appearance.
std::string Speakers(const std::vector<Line>& body) {
    Strings speakers;
    for (const auto& line : ParseSection(body).Lines) {
        if (!line.Speaker.empty() && !std::ranges::count(speakers, line.Speaker)) speakers.push_back(line.Speaker);
    }
    // A room where nobody speaks gives "null", the tables' mark for an empty cell.
    return speakers.empty() ? "null" : Text::Join(",", speakers);
}

/// The outline's lines as a room. The first is its title, which `opening` follows.
Paragraph Room(const Paragraph& source, const std::string& section, const std::string& titleWord,
               const Strings& opening) {
    Paragraph room{source.Where, "room", {section}, {}, source.Body};
    // An empty body has to stop here, because the next line changes its first element.
    if (room.Body.empty()) source.Where.Fail("a title and some lines follow this heading");
    room.Body.front().Content.insert(0, titleWord + " ");
    auto position = room.Body.begin();
    // insert gives the place of the new line, so the openings keep their order and `position`
    // stays valid when the vector grows.
    for (const auto& line : opening) position = room.Body.insert(position + 1, {source.Where, line});
    return room;
}

}  // namespace

std::vector<Paragraph> Outline::Expand(const Paragraph& paragraph) {
    if (paragraph.Keyword == "day") return ExpandDay(paragraph);
    if (paragraph.Keyword == "ending") return ExpandEnding(paragraph);
    if (paragraph.Keyword != "route") return {paragraph};
    routes.emplace_back(paragraph);
    return {};
}

void Outline::Finish() const {
    for (const auto& route : routes) route.AddRows(tables);
}

// The reference points into `routes`, so it holds only until the next "route" heading makes the
// vector grow.
const RoutePlan& Outline::Route(const Paragraph& paragraph) const {
    if (routes.empty())
        paragraph.Where.Fail(fmt::format("\"{}\" belongs under a \"route\" heading", paragraph.Keyword));
    return routes.back();
}

Paragraph Outline::Script(const Paragraph& source, const std::string& name, const std::string& key) const {
    const std::string& code = Route(source).Code;
    Paragraph script{source.Where, "script", {name}, {{"key", key}, {"route", code}, {"download", code}}, {}};
    // The game names the voices of the other story's routes after the script, and not after its file.
    if (code == "v" || code == "u") script.Options["voices"] = name + "_*_v";
    return script;
}

std::vector<Paragraph> Outline::ExpandDay(const Paragraph& day) {
    day.Expect(1, {"at=", "absent="});
    const RoutePlan& route = Route(day);
    const int number = day.Where.Number(day.Words[0]);
    if (number < RoutePlan::kFirstDay || number > RoutePlan::kPartyDay) day.Where.Fail("a route has the days 5 to 11");
    const bool isPartyDay = number == RoutePlan::kPartyDay;
    const std::string digits = RoutePlan::DayDigits(number);
    const std::string key = route.DayKey(number);

    Paragraph script = Script(day, route.Code + digits, key);
    // For code "y" and day 8 the script is "y21", with "ya21" as the absent file unless the
    // heading names another, and "yp21" as the present one.
    script.Options["absent"] = day.Option("absent", route.Code + "a" + digits);
    script.Options["present"] = route.Code + "p" + digits;
    // The replay row that AddRows writes for the party day lists the key with "_EXTRA", so that
    // day's script names both groups.
    script.Options["group"] = isPartyDay ? fmt::format("{0},{0}_EXTRA", key) : key;
    // This comes before Room, which refuses an empty body: a day without lines is valid and gives
    // its script alone.
    if (day.Body.empty()) return {script};

    Paragraph room = Room(day, "1", "title", {fmt::format("[Bgm;{}]", route.Code), "in you"});
    for (const auto& guest : route.GuestsOf(number)) room.Body.push_back({day.Where, fmt::format("[Add;{}]", guest)});
    room.Options["at"] = day.Option("at", kShortRoomOpens);
    room.Options["with"] = Speakers(room.Body);
    // ForkTime searches the room table for this checkpoint when the endings of the fork are
    // expanded.
    if (const auto checkpoint = route.Checkpoint(number); !checkpoint.empty()) room.Options["checkpoint"] = checkpoint;
    if (isPartyDay) room.Words.push_back("party");
    return {script, room};
}

std::vector<Paragraph> Outline::ExpandEnding(const Paragraph& ending) {
    ending.Expect(1, {"file=", "continued"});
    const RoutePlan& route = Route(ending);
    const std::string& kind = ending.Words[0];
    const auto bad = route.FindBadEnding(kind);
    if (!bad && kind != "normal" && kind != "good")
        ending.Where.Fail("an ending is b1, b1r, b2, b3, b2r, normal or good");
    // After the check above, `type` is "bad", "normal" or "good", exactly the keys of
    // kEndingMusic, so `at` finds one below.
    const std::string type = bad ? "bad" : kind;

    Paragraph script;
    Paragraph room = Room(ending, bad ? "1" : "0", "story", {fmt::format("[Bgm;{}]", kEndingMusic.at(type))});
    if (!ending.HasFlag("continued")) room.Body.push_back({ending.Where, fmt::format("[GameOver;{}]", type)});
    if (bad) {
        const Strings groups = route.Groups(*bad);
        // For "b1" of a route with code "y" and name "PELLARO", the script is "yb1" under the key
        // PELLARO_BAD1, the absent file is "yp1b", and the room goes to PELLARO_BAD1 and
        // PELLARO_BAD1_EXTRA.
        script = Script(ending, route.Code + kind, groups.front());
        script.Options["absent"] = route.Code + "p" + bad->FileEnd;
        room.Options = {{"at", route.ForkTime(tables, bad->Fork)},
                        {"group", Text::Join(",", groups)},
                        {"story-with", Speakers(room.Body)}};
        for (const auto& group : groups) AddReplayHeading(ending.Where, group, type);
    } else {
        // "good" gives "_GOOD_END" and the script "yge" for code "y". AddParty builds the same
        // keys for its ending columns, so both must change together.
        const std::string keyEnd = fmt::format("_{}_END", Text::ToUpper(kind));
        script = Script(ending, fmt::format("{}{}e", route.Code, kind.front()), route.Name + keyEnd);
        if (const auto file = ending.Option("file"); !file.empty()) script.Options["absent"] = file;
        AddReplayHeading(ending.Where, route.DayKey(RoutePlan::kPartyDay) + "_EXTRA" + keyEnd, type);
    }
    return {script, room};
}

/// The script is named for the heading's text. The party that follows a heading is what replays the ending.
void Outline::AddReplayHeading(const Place& place, const std::string& group, const std::string& type) {
    const std::string text = "ending." + type;
    const std::string key = group + "_TITLE";
    const char* hasParty = type == "bad" ? "0" : "1";
    tables.Add("DialogueScriptTable", {place, {key, text, text, "null", "null", "false", "none"}});
    // The section "-1" makes CheckDays and CheckReturnWindows pass over this row. Otherwise its
    // 23:59 would be compared with the time of the ending's own room in the same group.
    tables.Add("ChatroomTable", {place,
                                 {group, key, "-1", "23:59", "null", "null", text, "null", "null", "null", "0", "null",
                                  "0", "null", "0", "0", hasParty, "0", "0"}});
}

}  // namespace Nimbra::Pack
