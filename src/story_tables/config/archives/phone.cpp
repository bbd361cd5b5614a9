#include "story_tables/config/archives/phone.h"

#include <array>

#include "platform/text.h"

namespace Nimbra::Config::Archives::PHONE {

namespace {

namespace Text = Platform::Text;
using DayPattern = Patterns::mapped_type;

/// What the answering machines of these characters say, in this order.
constexpr char kCharacters[] = "hgsyjvx";
using Messages = std::array<const char*, 7>;
constexpr Messages kAbsent{"call_absent", "call_absent", "call_absent", "call_absent",
                           "call_absent", "call_absent", "call_absent"};
constexpr Messages kWorkday{"torvane_work", "drav_work",     "corvin_work", "pellaro_school",
                            "mirelka_work", "tolvek_absent", "sorel_work"};
constexpr Messages kPartyDay{"torvane_party", "drav_party",    "corvin_party", "pellaro_party",
                             "mirelka_party", "tolvek_absent", "ivrel_party"};
constexpr Messages kAprilFools{"torvane_work_spf", "drav_rest_spf", "corvin_work_spf", "pellaro_sleep_spf",
                               "mirelka_work_spf"};
constexpr Messages kAfterStory{"torvane_a_absent", "drav_a_absent",   "s_a_absent",    "pellaro_a_absent",
                               "mirelka_a_reject", "tolvek_a_absent", "ivrel_a_absent"};

/// A day on which each of the first `characters` has one message.
DayPattern Uniform(const char* range, const Messages& messages, size_t characters) {
    DayPattern day;
    for (size_t index = 0; index < characters; ++index) day[{kCharacters[index]}][range] = messages[index];
    return day;
}

/// For each character its code and its "range=message" entries.
DayPattern Detailed(std::string_view characters) {
    DayPattern day;
    for (const auto& character : Text::Split(characters, "; ")) {
        const auto words = Text::SplitAny(character, " =");
        for (size_t index = 1; index + 1 < words.size(); index += 2) day[words[0]][words[index]] = words[index + 1];
    }
    return day;
}

Windows BuildWindows(std::initializer_list<std::pair<const char*, const char*>> days) {
    Windows table;
    for (const auto& [day, windows] : days) table[day] = Text::Split(windows, ' ');
    return table;
}

}  // namespace

// Each window is a section of the day's incoming-call script.
const Windows NORMAL_SECTIONS = BuildWindows({
    {"c11", "5_6_j 7_9_g 10_11_y"},
    {"c12", "1_11_g"},
    {"c13", "1_12_j"},
    {"c21", "1_11_s"},
    {"c22", "1_11_h"},
    {"c23", "1_11_s"},
    {"fd", "1_5_s 7_11_j 10_11_y 12_14_h 15_16_g"},
    {"g11", "1_11_g"},
    {"g12", "1_11_g"},
    {"g13", "1_11_g"},
    {"g21", "1_11_g"},
    {"g22", "1_11_g"},
    {"g23", "1_11_g"},
    {"g24", "1_1_g"},
    {"h11", "1_11_h"},
    {"h12", "1_11_h"},
    {"h13", "1_11_h"},
    {"h21", "1_11_h"},
    {"h22", "1_11_h"},
    {"h23", "1_11_h"},
    {"h24", "1_1_h"},
    {"j11", "1_11_j"},
    {"j12", "1_11_j"},
    {"j13", "1_11_j"},
    {"j21", "1_11_j"},
    {"j22", "1_11_j"},
    {"j23", "1_11_j"},
    {"j24", "1_1_j"},
    {"s11", "1_11_s"},
    {"s12", "1_11_s"},
    {"s13", "1_11_s"},
    {"s21", "1_11_s"},
    {"s22", "1_11_s"},
    {"s23", "1_11_s"},
    {"s24", "1_1_s"},
    {"y11", "1_11_y"},
    {"y12", "1_11_y"},
    {"y13", "1_11_y"},
    {"y21", "1_11_y"},
    {"y22", "1_11_y"},
    {"y23", "1_11_y"},
    {"y24", "1_1_y"},
    {"spc1", "1_3_s 2_5_y 5_7_j 7_9_g 10_11_h"},
    {"spc2", "1_3_s 2_5_j 3_5_h 4_6_g 5_7_y 8g_10_g 9h_10_h 8s_8_u 9s_10_s 8y_10_y 8j_10_j"},
    {"c31", "1_11_v"},
    {"c32", "1_11_v"},
    {"c33", "1_11_v"},
    {"fdas", "1_11_v"},
    {"v11", "1_11_v"},
    {"v12", "1_11_v"},
    {"v13", "1_11_v"},
    {"v21", "1_12_v"},
    {"v22", "1_12_v"},
    {"v23", "1_11_v"},
    {"v24", "1_1_v"},
    {"u11", "1_11_x"},
    {"u12", "1_11_x"},
    {"u13", "1_11_x"},
    {"u21", "1_2_z 3_4_h 2_4_a 5_7_y 6_7_j 7_8_v 8_8_g 9_11_s 10_11_a 11_11_r"},
    {"u22", "1_11_x"},
    {"u23", "1_11_x"},
    {"u24", "1_1_x"},
    {"spf", "1_1_s 2_2_y 3_3_g 3_3_g_a 5_5_g 6_6_j 8_8_h 9_9_g"},
    {"sa11", "1_9_a"},
    {"sa12", "1_11_a"},
    {"sa13", "1_11_a"},
    {"sa14", "1_4_a"},
});

// Each window is a section of the day's late-call script.
const Windows LATE_SECTIONS = BuildWindows({
    {"c11", "1_1_y 1_2_g 1_3_h 1_3_j 3_7_y 4_7_h 4_8_g 5_7_j 8_11_h 8_11_y 9_10_g 9_11_j"},
    {"c12", "1_11_g"},
    {"c13", "1_12_j"},
    {"c21", "1_11_s"},
    {"c22", "1_11_h"},
    {"c23", "1_11_s"},
    {"fd", "1_2_g 1_17_y"},
    {"g11", "1_11_g"},
    {"g12", "1_11_g"},
    {"g13", "1_11_g"},
    {"g21", "1_11_g"},
    {"g22", "1_11_g"},
    {"g23", "1_11_g"},
    {"gb2", "6_6_g"},
    {"h11", "1_11_h"},
    {"h12", "1_11_h"},
    {"h13", "1_11_h"},
    {"h21", "1_11_h"},
    {"h22", "1_11_h"},
    {"h23", "1_11_h"},
    {"j11", "1_11_j"},
    {"j12", "1_11_j"},
    {"j13", "1_11_j"},
    {"j21", "1_11_j"},
    {"j22", "1_11_j"},
    {"j23", "1_11_j"},
    {"s11", "1_11_s"},
    {"s12", "1_11_s"},
    {"s13", "1_11_s"},
    {"s21", "1_11_s"},
    {"s22", "1_11_s"},
    {"s23", "1_11_s"},
    {"s24", "1_1_h 1_1_g 1_1_s 1_1_y 1_1_j"},
    {"y11", "1_11_y"},
    {"y12", "1_11_y"},
    {"y13", "1_11_y"},
    {"y21", "1_11_y"},
    {"y22", "1_11_y"},
    {"y23", "1_11_y"},
    {"yb1", "7_11_y"},
    {"spc1", "1_11_y"},
    {"spc2", "1_11_g"},
    {"c31", "1_11_v"},
    {"c32", "1_11_v"},
    {"c33", "1_11_v"},
    {"fdas", "1_11_v"},
    {"v11", "1_11_v"},
    {"v12", "1_11_v"},
    {"v13", "1_11_v"},
    {"v21", "1_12_v"},
    {"v22", "1_12_v"},
    {"v23", "1_11_v"},
    {"v24", "1_1_v"},
    {"u11", "1_11_x"},
    {"u12", "1_11_x"},
    {"u13", "1_11_x"},
    {"u21", "1_11_x"},
    {"u22", "1_11_x"},
    {"u23", "1_11_x"},
    {"u24", "1_1_x"},
    {"spf", "1_11_g"},
    {"sa11", "2_9_a"},
    {"sa12", "1_11_a"},
    {"sa13", "1_11_a"},
    {"sa14", "1_4_a"},
});

const Patterns UP_PATTERN{
    {"fd", Detailed("h 1_4=torvane_rest 5_12=torvane_work 13_17=torvane_work_off; "
                    "g 1_2=drav_exercise 2_4=drav_sleep 5_14=drav_work 15_17=drav_exercise; "
                    "s 1_17=corvin_work; "
                    "y 1_3=pellaro_game 4_4=call_absent 5_9=pellaro_school 10_11=call_absent 12_15=pellaro_game "
                    "16_17=pellaro_sleep; "
                    "j 1_4=mirelka_work_off 5_11=mirelka_work 12_17=mirelka_work_off")},
    {"c11", Uniform("1_11", kWorkday, 5)},
    {"c12", Uniform("1_11", kWorkday, 5)},
    {"c13", Uniform("1_12", kWorkday, 5)},
    {"y11", Uniform("1_11", kWorkday, 5)},
    {"y12", Uniform("1_11", kWorkday, 5)},
    {"y13", Uniform("1_11", kWorkday, 5)},
    {"yb1", Detailed("h 7_7=torvane_work 8_11=torvane_rest; "
                     "g 7_7=drav_work 8_11=drav_sleep; "
                     "s 7_11=corvin_work; "
                     "y 7_11=call_absent; "
                     "j 7_8=mirelka_work 9_11=mirelka_work_off")},
    {"y21", Uniform("1_11", kWorkday, 5)},
    {"yb2", Uniform("5_11", kWorkday, 5)},
    {"y22", Uniform("1_11", kWorkday, 5)},
    {"y23", Uniform("1_11", kWorkday, 5)},
    {"yb3", Uniform("5_11", kWorkday, 5)},
    {"y24", Uniform("1_1", kPartyDay, 5)},
    {"j11", Uniform("1_11", kWorkday, 5)},
    {"j12", Uniform("1_11", kWorkday, 5)},
    {"jb1", Uniform("9_11", kWorkday, 5)},
    {"j13", Uniform("1_11", kWorkday, 5)},
    {"j21", Uniform("1_11", kWorkday, 5)},
    {"jb2", Uniform("5_11", kWorkday, 5)},
    {"j22", Uniform("1_11", kWorkday, 5)},
    {"j23", Uniform("1_11", kWorkday, 5)},
    {"jb3", Uniform("5_11", kWorkday, 5)},
    {"j24", Uniform("1_1", kPartyDay, 5)},
    {"g11", Uniform("1_11", kWorkday, 5)},
    {"g12", Uniform("1_11", kWorkday, 5)},
    {"g13", Uniform("1_11", kWorkday, 5)},
    {"gb1", Uniform("5_11", kWorkday, 5)},
    {"g21", Uniform("1_11", kWorkday, 5)},
    {"g22", Uniform("1_11", kWorkday, 5)},
    {"gb2", Uniform("5_11", kWorkday, 5)},
    {"g23", Uniform("1_11", kWorkday, 5)},
    {"gb3", Uniform("5_11", kWorkday, 5)},
    {"g24", Uniform("1_1", kPartyDay, 5)},
    {"c21", Uniform("1_11", kWorkday, 5)},
    {"c22", Uniform("1_11", kWorkday, 5)},
    {"c23", Uniform("1_11", kWorkday, 5)},
    {"h11", Uniform("1_11", kWorkday, 5)},
    {"h12", Uniform("1_11", kWorkday, 5)},
    {"h13", Uniform("1_11", kWorkday, 5)},
    {"hb1", Uniform("3_11", kWorkday, 5)},
    {"h21", Uniform("1_11", kWorkday, 5)},
    {"hb2", Uniform("5_11", kWorkday, 5)},
    {"h22", Uniform("1_11", kWorkday, 5)},
    {"h23", Uniform("1_11", kWorkday, 5)},
    {"h24", Uniform("1_1", kPartyDay, 5)},
    {"s11", Uniform("1_11", kWorkday, 5)},
    {"s12", Uniform("1_11", kWorkday, 5)},
    {"s13", Uniform("1_11", kWorkday, 5)},
    {"sb1", Uniform("5_11", kWorkday, 5)},
    {"s21", Uniform("1_11", kWorkday, 5)},
    {"s22", Uniform("1_11", kWorkday, 5)},
    {"sb2", Uniform("5_11", kWorkday, 5)},
    {"s23", Uniform("1_11", kWorkday, 5)},
    {"sb3", Uniform("5_11", kWorkday, 5)},
    {"s24", Uniform("1_1", kPartyDay, 5)},
    {"spc1", Uniform("1_11", kWorkday, 5)},
    {"spc2", Uniform("1_11", kWorkday, 5)},
    {"fdas", Uniform("1_11", kWorkday, 7)},
    {"c31", Uniform("1_11", kWorkday, 7)},
    {"c32", Uniform("1_11", kWorkday, 7)},
    {"c33", Uniform("1_11", kWorkday, 7)},
    {"c33u", Uniform("1_11", kAbsent, 7)},
    {"c33b", Uniform("5_11", kWorkday, 7)},
    {"v11", Uniform("1_11", kWorkday, 7)},
    {"v12", Uniform("1_11", kWorkday, 7)},
    {"v13", Uniform("1_11", kWorkday, 7)},
    {"vb1", Uniform("5_11", kWorkday, 7)},
    {"v21", Uniform("1_12", kWorkday, 7)},
    {"v22", Uniform("1_12", kWorkday, 7)},
    {"vb2", Uniform("5_11", kWorkday, 7)},
    {"v23", Uniform("1_11", kWorkday, 7)},
    {"vb3", Uniform("5_11", kWorkday, 7)},
    {"v24", Uniform("1_1", kPartyDay, 7)},
    {"u11", Uniform("1_11", kWorkday, 7)},
    {"u12", Uniform("1_11", kWorkday, 7)},
    {"ub1", Uniform("5_11", kWorkday, 7)},
    {"ub1r", Uniform("1_11", kAbsent, 7)},
    {"u13", Uniform("1_11", kWorkday, 7)},
    {"u21", Uniform("1_11", kWorkday, 7)},
    {"u22", Uniform("1_11", kWorkday, 7)},
    {"ub2", Uniform("5_11", kWorkday, 7)},
    {"u23", Uniform("1_11", kWorkday, 7)},
    {"ub2r", Uniform("5_11", kWorkday, 7)},
    {"ub3", Uniform("5_11", kWorkday, 7)},
    {"u24", Uniform("1_1", kPartyDay, 7)},
    {"spf", Uniform("1_11", kAprilFools, 5)},
    {"spfge", Uniform("10_11", kAprilFools, 5)},
    {"spfne", Uniform("10_11", kAprilFools, 5)},
    {"spfbe", Uniform("10_11", kAprilFools, 5)},
    {"sa11", Detailed("h 1_9=torvane_a_absent; "
                      "g 1_9=drav_a_absent; "
                      "s 1_2=call_absent 3_9=s_a_absent; "
                      "y 1_9=pellaro_a_absent; "
                      "j 1_9=mirelka_a_reject; "
                      "v 1_2=call_absent 3_5=tolvek_a_absent 6_9=tolvek_a_absent2; "
                      "x 1_6=ivrel_a_work 7_9=ivrel_a_absent")},
    {"sa12", Uniform("1_11", kAfterStory, 7)},
    {"sa13", Uniform("1_11", kAfterStory, 7)},
    {"sa14", Uniform("1_4", kAfterStory, 7)},
    {"PHONE_EXCEPTION", Uniform("1_11", kAbsent, 7)},
};

std::string AnsweringMachineSection(const std::string& day, const std::string& character, int section) {
    const auto& pattern = UP_PATTERN.at(UP_PATTERN.contains(day) ? day : EXCEPTION);
    if (const auto* ranges = pattern.Find(Text::EqualsIgnoreCase(character, "a") ? "x" : character)) {
        for (const auto& [range, message] : *ranges) {
            const auto ends = Text::Split(range, '_');
            if (std::stoi(ends[0]) <= section && section <= std::stoi(ends[1])) return message;
        }
    }
    // A result without a section cannot become a call, and the player has paid for one by now: rather than silence,
    // the message of an unanswered call plays.
    return DEFAULT_SECTION;
}

}  // namespace Nimbra::Config::Archives::PHONE
