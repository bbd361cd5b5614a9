/*
 * Builds the lookup from a scene's key to the names of its music tracks. Two sources feed one map:
 * hand-written lists for particular scenes go in first, then a compact table is unrolled into one
 * key per section, and a key that is already there stays as it was. The order of these two steps
 * therefore decides which source wins. The result is computed once, during static initialisation,
 * and is constant afterwards.
 */
#include "story_tables/config/bgm_list.h"

#include "platform/text.h"

namespace Nimbra::Config::BgmList::BGMLIST::COMMAND::BGM {

namespace {

namespace Text = Platform::Text;
using Map = std::unordered_map<std::string, std::vector<std::string>>;

/// The sections of a script, as numbers and ranges, and the track that they usually play.
struct ScriptMusic {
    // The text before the underscore in each key that the row makes.
    const char* Script;
    // Numbers and inclusive ranges, parted by spaces: "1-13 15-17" leaves out 14. An empty text
    // adds no keys.
    const char* ChatSections;
    // One name, not a list. It becomes the sole entry for each section that the row adds.
    const char* ChatTrack;
    // Same notation as `ChatSections`, but the keys end in "_v". The two may overlap: "ca13b" has
    // section 3 in both, which gives "ca13b_3" and "ca13b_3_v".
    const char* NovelSections;
    // May be empty although `NovelSections` is not: "hge" gives "hge_0_v" a list with one empty
    // name, which is not the same as having no key.
    const char* NovelTrack;
};

// The order of the rows has no effect as long as no two of them make the same key; if they did,
// the earlier row would win.
constexpr ScriptMusic kScripts[] = {
    {"ca11", "1-11", "chat", "", ""},
    {"ca12", "1-11", "chat", "", ""},
    {"ca13", "1-12", "chat", "12", "chat2"},
    {"ca13b", "1-4", "crisis", "3", "crisis"},
    {"ca21", "1-11", "chat", "", ""},
    {"ca22", "1-11", "chat", "", ""},
    {"ca23", "1-11", "chat", "", ""},
    {"ca23b", "1", "crisis", "", ""},
    {"cp11", "1-11", "chat", "", ""},
    {"cp12", "1-11", "chat", "", ""},
    {"cp13", "1-12", "chat", "12", "chat2"},
    {"cp13b", "1-4", "crisis", "3", "crisis"},
    {"cp21", "1-11", "chat", "2", "chat2"},
    {"cp22", "1-11", "chat", "", ""},
    {"cp23", "1-11", "chat", "1 11", "chat2"},
    {"cp23b", "1", "crisis", "0", "crisis"},
    {"fda", "1-13 15-17", "chat", "", ""},
    {"fdp", "1-17", "chat", "", ""},
    {"ga11", "1-11", "g", "", ""},
    {"ga12", "1-11", "g", "", ""},
    {"ga13", "1-11", "g", "", ""},
    {"ga1b", "10", "g_sad", "9-10", "crisis"},
    {"ga1rb", "10", "g_sad", "", ""},
    {"ga21", "1-11", "g", "", ""},
    {"ga22", "1-11", "g", "", ""},
    {"ga23", "1-11", "g", "", ""},
    {"ga24", "1", "g", "", ""},
    {"ga2b", "6-7", "g_sad", "", ""},
    {"ga2rb", "", "", "7", "crisis"},
    {"ga3b", "", "", "7", "crisis"},
    {"gae", "0", "g", "", ""},
    {"gge", "", "", "0", ""},
    {"gne", "", "", "0", "light_sad"},
    {"gp11", "1-11", "g", "", ""},
    {"gp12", "1-11", "g", "6", "g_sad"},
    {"gp13", "1-11", "g", "1-3 5-10", "g_sad"},
    {"gp1b", "10", "g_sad", "9-10", "crisis"},
    {"gp1rb", "10", "g_sad", "9-10", "crisis"},
    {"gp21", "1-11", "g", "1-4 6 8", "g_sad"},
    {"gp22", "1-11", "g", "2-3 5 10-11", "g_sad"},
    {"gp23", "1-11", "g", "1 5-11", "g_sad"},
    {"gp24", "1", "g", "", ""},
    {"gp2b", "6-7", "g_sad", "5-7", "crisis"},
    {"ha11", "1-11", "h", "", ""},
    {"ha12", "1-11", "h", "", ""},
    {"ha13", "1-11", "h", "", ""},
    {"ha1b", "3", "h_sad", "", ""},
    {"ha1rb", "3", "h_sad", "", ""},
    {"ha21", "1-11", "h", "", ""},
    {"ha22", "1-11", "h", "", ""},
    {"ha23", "1-11", "h", "", ""},
    {"ha24", "1", "h", "", ""},
    {"ha2b", "", "", "8", "crisis"},
    {"ha2rb", "", "", "9", "crisis"},
    {"ha3b", "", "", "9", "crisis"},
    {"hae", "0", "h", "", ""},
    {"hge", "", "", "0", ""},
    {"hne", "", "", "0", "light_sad"},
    {"hp11", "1-11", "h", "3-4 7 9", "h_sad"},
    {"hp12", "1-11", "h", "3 5-6 9", "h_sad"},
    {"hp13", "1-11", "h", "1 3-4 6 8 10-11", "h_sad"},
    {"hp1b", "3", "h_sad", "3", "crisis"},
    {"hp1rb", "3", "h_sad", "3", "crisis"},
    {"hp21", "1-11", "h", "2-3 5 8 10-11", "h_sad"},
    {"hp22", "1-11", "h", "2-3 5-6 10", "h_sad"},
    {"hp23", "1-11", "h", "1 3 5-7 9-11", "h_sad"},
    {"hp24", "1", "h", "", ""},
    {"ja11", "1-11", "j", "", ""},
    {"ja12", "1-11", "j", "", ""},
    {"ja13", "1-11", "j", "", ""},
    {"ja1b", "10-11", "j_sad", "", ""},
    {"ja1rb", "", "", "0", "crisis"},
    {"ja21", "1-11", "j", "", ""},
    {"ja22", "1-11", "j", "", ""},
    {"ja23", "1-11", "j", "", ""},
    {"ja24", "1", "j", "", ""},
    {"ja2b", "9-10", "j_sad", "", ""},
    {"ja2rb", "8", "j_sad", "", ""},
    {"ja3b", "8", "j_sad", "", ""},
    {"jae", "0", "j", "", ""},
    {"jge", "", "", "0", ""},
    {"jne", "", "", "0", "light_sad"},
    {"jp11", "1-11", "j", "4", "j_sad"},
    {"jp12", "1-11", "j", "5 7 9-10", "j_sad"},
    {"jp13", "1-11", "j", "2-3 6-7 10-11", "j_sad"},
    {"jp1b", "10-11", "j_sad", "9-11", "crisis"},
    {"jp21", "1-11", "j", "2 4 7-8", "j_sad"},
    {"jp22", "1-11", "j", "5-6", "j_sad"},
    {"jp23", "1-11", "j", "3 10-11", "j_sad"},
    {"jp24", "1", "j", "", ""},
    {"jp2b", "9-10", "j_sad", "8-10", "crisis"},
    {"jp2rb", "8", "j_sad", "8", "crisis"},
    {"jp3b", "8", "j_sad", "8", "crisis"},
    {"p", "0-1", "chat", "", ""},
    {"sa11", "1-11", "s", "", ""},
    {"sa12", "1-11", "s", "", ""},
    {"sa13", "1-11", "s", "", ""},
    {"sa1b", "10", "s_sad", "0 9-10", "crisis"},
    {"sa1rb", "", "", "0 9", "crisis"},
    {"sa21", "1-11", "s", "", ""},
    {"sa22", "1-11", "s", "", ""},
    {"sa23", "1-11", "s", "", ""},
    {"sa24", "1", "s", "", ""},
    {"sa2b", "5", "s_sad", "0", "crisis"},
    {"sa2rb", "", "", "5", "crisis"},
    {"sa3b", "", "", "0 5", "crisis"},
    {"sae", "0", "s", "", ""},
    {"sge", "", "", "0", ""},
    {"sne", "", "", "0", "light_sad"},
    {"sp11", "1-11", "s", "1 11", "s_sad"},
    {"sp12", "1-11", "s", "3 7 10-11", "s_sad"},
    {"sp13", "1-11", "s", "4-5 7-10", "s_sad"},
    {"sp21", "1-11", "s", "3-6 8 10-11", "s_sad"},
    {"sp22", "1-11", "s", "1-2 4 7 9 11", "s_sad"},
    {"sp23", "1-11", "s", "2 4-9 11", "s_sad"},
    {"sp24", "1", "s", "", ""},
    {"sp2b", "5", "s_sad", "4-5", "crisis"},
    {"u", "1-7", "u", "", ""},
    {"v", "1-7", "v", "", ""},
    {"ya11", "1-11", "y", "", ""},
    {"ya12", "1-11", "y", "", ""},
    {"ya13", "1-11", "y", "", ""},
    {"ya1b", "7-11", "y_sad", "", ""},
    {"ya1rb", "7", "y_sad", "", ""},
    {"ya21", "1-11", "y", "", ""},
    {"ya22", "1-9", "y", "", ""},
    {"ya23", "1-10", "y", "", ""},
    {"ya24", "1", "y", "", ""},
    {"ya2b", "9-10", "y_sad", "", ""},
    {"ya2rb", "", "", "5", "crisis"},
    {"ya3b", "6", "y_sad", "", ""},
    {"yae", "0", "y", "", ""},
    {"yge", "", "", "0-1", ""},
    {"yne", "", "", "0", "light_sad"},
    {"yp11", "1-11", "y", "", ""},
    {"yp12", "1-11", "y", "", ""},
    {"yp13", "1-11", "y", "", ""},
    {"yp1b", "7-11", "y_sad", "10-11", "crisis"},
    {"yp1rb", "7", "y_sad", "7", "crisis"},
    {"yp21", "1-11", "y", "6 8-9", "y_sad"},
    {"yp22", "1-9", "y", "1-5 8", "y_sad"},
    {"yp23", "1-10", "y", "1 4-7 9-10", "y_sad"},
    {"yp24", "1", "y", "", ""},
    {"yp2b", "9-10", "y_sad", "10", "crisis"},
    {"yp3b", "6", "y_sad", "5-6", "crisis"},
    {"psa", "0", "light", "", ""},
    {"saa11", "1-9", "light", "1", "light_sad"},
    {"saa12", "1-11", "light", "", ""},
    {"saa13", "1-11", "light", "", ""},
    {"saa14", "1-4", "light", "", ""},
    {"sage", "", "", "0", "light_sad"},
    {"sane", "", "", "0", "light_sad"},
    {"sap11", "1-9", "light", "1 3 6-7 9", "light_sad"},
    {"sap12", "1-11", "light", "1 3-7 9-11", "light_sad"},
    {"sap13", "1-11", "light", "1-11", "light_sad"},
    {"sap14", "1-4", "light", "1-4", "light_sad"},
    {"sa1sb", "", "", "0", "crisis"},
    {"sa2sb", "", "", "0", "crisis"},
    {"sa3sb", "", "", "0", "crisis"},
    {"sa4sb", "", "", "0", "crisis"},
    {"hdlc", "", "", "1-6", "h_sad"},
};

/// Sections with a list of their own. An empty name stands for no track.
Map OwnLists() {
    // Each key here is also covered by a row of `kScripts`, so an entry replaces the row's track
    // for that one scene, and deleting it brings the row's track back. The "p" row, for example,
    // gives "chat" to sections 0 and 1, but "p_0" stays "strange" and just "p_1" gets "chat".
    return {
        {"cp11_1", {"j"}},
        {"ca12_2", {"y_fun", "j"}},
        {"cp13_12", {"y", "g"}},
        {"cp13_12_v", {"y_sad"}},
        {"gae_0", {"chat2", "g", "g_sad"}},
        {"gne_0_v", {"g", "chat2", "y", "j", "g_sad"}},
        {"v_4", {"y_sad", "s_sad"}},
        {"u_2", {"y_sad", "u", "s_sad", "j"}},
        {"hp21_5_v", {"u", "chat2", "h", "h_love"}},
        {"psa_0", {"chat", "off", "y_sad", "h", "strange", "crisis", "x"}},
        {"sane_0_v", {"light_sad", "crisis", "r", "nar_sad", "chat", "four_sad", "light"}},
        {"hdlc_2_v", {"g", "chat", "h_love", "black", "strange", "chat2"}},
        {"ja11_8", {""}},
        {"ja12_8", {""}},
        {"ja12_10", {""}},
        {"ja13_7", {""}},
        {"p_0", {"strange"}},
    };
}

// Turns one column of a row into map entries. With "gp13", "1-3 5-10", "_v" and "g_sad" it adds
// nine keys, "gp13_1_v" to "gp13_3_v" and "gp13_5_v" to "gp13_10_v", each with the list {"g_sad"}.
void AddSections(Map& map, const char* script, const char* sections, const char* ending, const char* track) {
    // Empty pieces are dropped so that an empty column runs the loop zero times. An empty piece
    // that got through would make `std::stoi` throw.
    for (const auto& range : Text::Split(sections, ' ', Text::Empties::Remove)) {
        // A lone number such as "12" has no dash and gives one piece, so front and back are the
        // same and one section is added. A range that ends below its start adds nothing.
        const auto ends = Text::Split(range, '-');
        for (int section = std::stoi(ends.front()); section <= std::stoi(ends.back()); ++section) {
            // `emplace` does nothing when the key exists, which is what protects the lists from
            // `OwnLists`. Assigning through the index operator would overwrite them.
            map.emplace(Text::Format("{0}_{1}{2}", script, section, ending), std::vector<std::string>{track});
        }
    }
}

Map Build() {
    // The own lists have to be in the map before the first row is unrolled; added afterwards with
    // `emplace`, they would lose to the table.
    Map map = OwnLists();
    for (const auto& row : kScripts) {
        // The two passes cannot collide, since just the second one ends its keys in "_v".
        AddSections(map, row.Script, row.ChatSections, "", row.ChatTrack);
        AddSections(map, row.Script, row.NovelSections, "_v", row.NovelTrack);
    }
    return map;
}

}  // namespace

// Initialised at run time, not compile time, so the initialiser of a static in another source file
// must not read it: the order between source files is not fixed. An exception from `std::stoi`
// here would end the program.
const Map MAP = Build();

}  // namespace Nimbra::Config::BgmList::BGMLIST::COMMAND::BGM
