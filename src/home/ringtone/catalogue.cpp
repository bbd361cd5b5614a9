/*
 * Builds the lists of sound names by putting a prefix before short codes, with several lists
 * sharing one set of codes. The code sets stand above the lists because objects in one source file
 * are initialized from top to bottom. The finished names are what the choosers store as the
 * setting, so changing a prefix or a code orphans choices already stored. The order inside a list
 * matters too, since some readers pick entries by position.
 */
#include "home/ringtone/catalogue.h"

namespace Nimbra::Config::Constants::SETTING::PUSH {
namespace {

// The Valentine lists are built from this, and `ValentineSounds` pairs entry n with flag n of the
// save. Reordering the codes would hand out the wrong sounds.
const Names kFive{"h", "g", "s", "y", "j"};
const Names kEight{"h", "g", "s", "y", "j", "v", "r", "x"};
const Names kNine{"h", "g", "s", "y", "j", "v", "r", "x", "a"};
// `BonusSounds` reads the entries after the routes as the two secret stories. With five routes,
// "u" at position 5 is the first of them and "v" at position 6 the second.
const Names kCleared{"h", "g", "s", "y", "j", "u", "v"};
const Names kVip{"h", "s", "g", "y", "j"};
const Names kWinter{"h", "g", "s", "y", "j", "v", "r", "u"};
const Names kAfterStory{"h", "g", "s", "y", "j", "v", "r", "a"};
const Names kBackers{"h", "g", "s", "y", "j", "v", "r", "x", "ven"};

// Takes the codes by value, so the shared set stays unchanged. `Each("t_vd_", kFive)` gives
// "t_vd_h", "t_vd_g" and so on to "t_vd_j".
Names Each(const std::string& prefix, Names codes) {
    for (auto& code : codes) code.insert(0, prefix);
    return codes;
}

// Keeps both variants of a code side by side: `TwoEach("vip_", kVip)` starts with "vip_h_1",
// "vip_h_2", "vip_s_1" and has ten names.
Names TwoEach(const std::string& prefix, const Names& codes) {
    Names names;
    for (const auto& name : Each(prefix, codes)) names.insert(names.end(), {name + "_1", name + "_2"});
    return names;
}

}  // namespace

// "default" must stay first: the popup marks the first row when no choice is stored.
const Names SOUNDS_BASIC = Each("basic_", {"default", "h", "g", "s", "y", "j"});

const Names MESSAGE_CLEAR_SOUND_MAP = Each("t_clear_", kCleared);
// Holds the same names as the phone list; the folder of the kind tells the clips apart.
const Names MESSAGE_SOUNDS_VIP = TwoEach("vip_", kVip);
const Names MESSAGE_SOUNDS_SPECIAL_BACKER = TwoEach("t_sb_", kBackers);
const Names MESSAGEL_SOUNDS_CHRISTMAS = Each("t_xmas_", {"g", "h", "j", "r", "s", "u", "v", "y"});
const Names MESSAGE_SOUNDS_VALENTINE = Each("t_vd_", kFive);
const Names MESSAGE_SOUNDS_APRILFOOLS = Each("t_af_", kFive);
const Names MESSAGE_SOUNDS_BASIC_ANOTHER_STORY = Each("t_basic_as_", {"v", "r", "x"});
const Names MESSAGE_SOUNDS_NORMAL_ANOTHER_STORY = Each("t_vne_", kEight);
const Names MESSAGE_SOUNDS_GOOD_ANOTHER_STORY = Each("t_vge_", kEight);
const Names MESSAGE_SOUNDS_BASIC_UNKNOWN_ROUTE = Each("t_basic_ur_", kEight);
const Names MESSAGE_SOUNDS_NORMAL_UNKNOWN_ROUTE = Each("t_une_", kNine);
const Names MESSAGE_SOUNDS_GOOD_UNKNOWN_ROUTE = Each("t_uge_", kNine);
const Names MESSAGE_SOUNDS_IVREL_AFTER_ROUTE = Each("t_ivrelafter_", kAfterStory);

const Names EMAIL_DEFALT_SOUND_MAP = Each("default_", {"1", "2", "3"});
const Names EMAIL_CLEAR_SOUND_MAP = Each("e_clear_", kCleared);
const Names EMAIL_SOUNDS_CHRISTMAS = Each("e_xmas_", kWinter);
const Names EMAIL_SOUNDS_VALENTINE = Each("e_vd_", kFive);
const Names EMAIL_SOUNDS_APRILFOOLS = Each("e_af_", kFive);
const Names EMAIL_SOUNDS_SPECIAL_BACKER = TwoEach("e_sb_", kBackers);
const Names EMAIL_SOUNDS_BASIC_UNKNOWN_ROUTE = Each("e_basic_ur_", kEight);
const Names EMAIL_SOUNDS_NORMAL_UNKNOWN_ROUTE = Each("e_une_", kNine);
const Names EMAIL_SOUNDS_GOOD_UNKNOWN_ROUTE = Each("e_uge_", kNine);

// Has no entries for the secret stories, unlike the text and e-mail lists.
const Names PHONE_CLEAR_SOUND_MAP = Each("clear_", kFive);
const Names PHONE_SOUNDS_VIP = TwoEach("vip_", kVip);
const Names PHONE_SOUNDS_SPECIAL_BACKER = TwoEach("sb_", kBackers);
const Names PHONE_SOUNDS_CHRISTMAS = Each("basic_xmas_", kWinter);
const Names PHONE_SOUNDS_VALENTINE = Each("basic_vd_", kFive);
const Names PHONE_SOUNDS_APRILFOOLS = Each("basic_af_", kFive);
const Names PHONE_SOUNDS_BASIC_ANOTHER_STORY = Each("basic_as_", kEight);
const Names PHONE_SOUNDS_NORMAL_ANOTHER_STORY = Each("vne_", kEight);
const Names PHONE_SOUNDS_GOOD_ANOTHER_STORY = Each("vge_", kEight);
const Names PHONE_SOUNDS_BASIC_UNKNOWN_ROUTE = Each("basic_ur_", kEight);
const Names PHONE_SOUNDS_NORMAL_UNKNOWN_ROUTE = Each("une_", kNine);
const Names PHONE_SOUNDS_GOOD_UNKNOWN_ROUTE = Each("uge_", kNine);
const Names PHONE_SOUNDS_IVREL_AFTER_ROUTE = TwoEach("b_ivrelafter_", kAfterStory);

}  // namespace Nimbra::Config::Constants::SETTING::PUSH
