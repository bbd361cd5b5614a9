/*
 * Gathers the fixed values of the story: ending flags, day limits, album contents, event periods,
 * save slots and e-mail timing, plus access to three lists built from the data tables. Several
 * parts depend on position: flag texts line up with ending lists, and the lists of DIVIDE_SCENARIO
 * line up with one another, so entries must not be reordered on one side alone. The same idea can
 * have different numbers in different namespaces, and the short texts are reused with other
 * meanings, so qualify the names and do not mix the groups.
 */
#pragma once

#include <utility>

#include "foundation/config/constant_types.h"
#include "foundation/timeline_fwd.h"

namespace Nimbra::Config::Constants {

/// Ending flags: position k of a flag text belongs to entry k of its list.
namespace ENDINGS {

namespace GENERAL {
// Each state is one character, which lets one text hold a flag for every ending. In the Christmas
// text "00020000" the fourth position is "2", so "hge" is active and seen.
inline constexpr char ACTIVE_SEEN[] = "2";
inline constexpr char ACTIVE[] = "1";
inline constexpr char INACTIVE[] = "0";
}  // namespace GENERAL

namespace ORIGINAL::TYPE {
inline constexpr char GOOD[] = "good";
inline constexpr char NORMAL[] = "normal";
inline constexpr char BAD[] = "bad";
}  // namespace ORIGINAL::TYPE

namespace SPECIAL::CHRISTMAS {
// Has as many characters as ENDING_LIST has entries, eight. A new ending needs one more character
// here, or its position lies beyond the end of the text.
inline constexpr char DEFAULT[] = "00000000";
// Append new entries at the end. One inserted at the front would shift the rest, and a flag
// already set for "ube" would then count for the new entry.
inline const TextList ENDING_LIST{"ube", "dge", "dbe", "hge", "gge", "sge", "yge", "jge"};
}  // namespace SPECIAL::CHRISTMAS

namespace SPECIAL::APRILFOOLS {
inline constexpr char DEFAULT[] = "000";
// Three entries for three flags: "010" marks "ne". These short texts are also the middle part of
// the April script ids, as in "spfnep".
inline const TextList ENDING_LIST{"ge", "ne", "be"};
}  // namespace SPECIAL::APRILFOOLS

}  // namespace ENDINGS

namespace AFTER_ENDING {

namespace THEME {
inline constexpr char ORIGINAL[] = "original";
inline constexpr char VALENTINE[] = "valentine";
}  // namespace THEME

namespace TYPE {
inline constexpr char TORVANE[] = "h";
inline constexpr char DRAV[] = "g";
inline constexpr char CORVIN[] = "s";
inline constexpr char PELLARO[] = "y";
inline constexpr char MIRELKA[] = "j";
inline constexpr char TOLVEK[] = "v";
inline constexpr char SOREL[] = "x";
// The secret types begin with "s", the whole type text of CORVIN, so compare complete texts and
// not first letters.
inline constexpr char SECRET1[] = "sc1";
inline constexpr char SECRET2[] = "sc2";
}  // namespace TYPE

}  // namespace AFTER_ENDING

namespace HEART {
inline constexpr int PLUS = 1;
// Already negative: add it to a total. Subtracting it would raise the count.
inline constexpr int MINUS = -1;
}  // namespace HEART

namespace DAYS_LIMIT {
inline constexpr int COMMON_MAX_DAY = 4;
inline constexpr int ORIGINAL_MAX_DAY = 11;
inline constexpr int CHRISTMAS_MAX_DAY = 2;
inline constexpr int IVREL_AFTER_MAX_DAY = 4;
inline constexpr int APRILFOOLS_MAX_DAY = 1;
}  // namespace DAYS_LIMIT

namespace CHATROOM {
/// Route group and its prologue room. Built at the first call, which must follow the load of the data tables.
const std::vector<std::pair<TextList, ChatroomList::ChatroomPtr>>& PROLOGUE_CHATROOM_GROUP();

namespace ROOMITEM_BACKGROUND {
// The numbers run opposite to PHOTO_ALBUM::STATUS, where 0 is locked and 2 is seen. Passing a
// photo status here would show a locked item as seen; 1 is the one number that means open in both.
inline constexpr int SEEN = 0;
inline constexpr int AVAILABLE = 1;
inline constexpr int LOCKED = 2;
}  // namespace ROOMITEM_BACKGROUND

}  // namespace CHATROOM

namespace PHONE {
inline constexpr char PATH[] = "PhoneConversation/";
}  // namespace PHONE

namespace TEXT_MESSAGE {
// Ends in a slash, so a name can be appended directly: with NAME it gives
// "TextMessage/text_message".
inline constexpr char PATH[] = "TextMessage/";
inline constexpr char ANSWERED[] = "text_message_mc_answered";
inline constexpr char NAME[] = "text_message";
// The special stories put a prefix before both texts of the pair: "spc_", "spf_", "as_" or
// "ivrel_". Answered state and messages must use the same prefix, or answers of one story would be
// looked up in another.
inline constexpr char SPC_ANSWERED[] = "spc_text_message_mc_answered";
inline constexpr char SPC_NAME[] = "spc_text_message";
inline constexpr char SPF_ANSWERED[] = "spf_text_message_mc_answered";
inline constexpr char SPF_NAME[] = "spf_text_message";
inline constexpr char AS_ANSWERED[] = "as_text_message_mc_answered";
inline constexpr char AS_NAME[] = "as_text_message";
inline constexpr char IVREL_ANSWERED[] = "ivrel_text_message_mc_answered";
inline constexpr char IVREL_NAME[] = "ivrel_text_message";
}  // namespace TEXT_MESSAGE

namespace PARTY {
inline constexpr char FULL_PATH_KO[] = "Party/comment_ko";
inline constexpr char FULL_PATH_EN[] = "Party/comment_en";
// The suffix is "sp", although the Spanish locale is "es-ES", so cutting a locale to its first two
// letters finds the other three paths but not this one.
inline constexpr char FULL_PATH_SP[] = "Party/comment_sp";
inline constexpr char FULL_PATH_ZH[] = "Party/comment_zh";
}  // namespace PARTY

namespace PHOTO_ALBUM {

namespace TYPE {
inline constexpr char TORVANE[] = "h";
inline constexpr char DRAV[] = "g";
inline constexpr char CORVIN[] = "s";
inline constexpr char PELLARO[] = "y";
inline constexpr char MIRELKA[] = "j";
inline constexpr char TOLVEK[] = "v";
// Letters such as "h" and "y" match AFTER_ENDING::TYPE, but "c", "f", "u", "event" and "rbh" exist
// here alone, so a photo type is not always a valid after-ending type.
inline constexpr char COMMON[] = "c";
inline constexpr char SPF[] = "f";
inline constexpr char UNKNOWN[] = "u";
inline constexpr char SOREL[] = "x";
inline constexpr char EVENT[] = "event";
inline constexpr char NERITHBEHIND[] = "rbh";
}  // namespace TYPE

namespace STATUS {
// Grows with progress, from locked to seen, in the same order as the ending flags "0", "1" and
// "2". Those are texts, however, and these are ints.
inline constexpr int LOCKED = 0;
inline constexpr int UNLOCKED = 1;
inline constexpr int SEEN = 2;
}  // namespace STATUS

namespace SPECIAL_ALBUM {

namespace TYPE {
inline constexpr char CHRISTMAS[] = "christmas";
inline constexpr char VALENTINE[] = "valentine";
inline constexpr char APRILFOOLS[] = "aprilfools";
}  // namespace TYPE

// Repeats the three texts of TYPE as literals; a change there has to be made here too.
inline const TextList SPECIAL_LIST{"christmas", "valentine", "aprilfools"};
// The order is neither alphabetical nor numeric: "xmas4" stands before "xmas3", and "xmas1" comes
// near the end. Sorting would change the sequence. Many ids start with "x", which is also the type
// text of SOREL, so the first letter does not tell the type.
inline const TextList CHRISTMAS{"xmas_firework",
                                "xmas_unknown_end",
                                "xh01",
                                "xmas_torvane_end",
                                "xmas_torvane_end2",
                                "xg01",
                                "xmas4",
                                "xmas_drav_end",
                                "xmas_drav_end2",
                                "xs01",
                                "xs02",
                                "xs03",
                                "xs04",
                                "xmas_corvin_end",
                                "xmas_corvin_end2",
                                "xmas3",
                                "xmas_pellaro_end",
                                "xmas_pellaro_end2",
                                "xj01",
                                "xc02",
                                "xmas_mirelka_end",
                                "xmas_mirelka_end2",
                                "xmas1",
                                "xmas2"};
// The numbers have gaps, "svd02" being followed by "svd05", so the ids must be listed and cannot
// be produced by counting.
inline const TextList VALENTINE{"hvd01", "hvd02", "hvd03", "gvd01", "gvd02", "gvd03", "svd01", "svd02", "svd05",
                                "svd06", "svd07", "yvd01", "yvd02", "yvd03", "jvd01", "jvd02", "jvd03"};
}  // namespace SPECIAL_ALBUM

}  // namespace PHOTO_ALBUM

/// Scripts that are played in parts. The four lists run in parallel.
namespace DIVIDE_SCENARIO {
// Index 0 ties "p_new" to an empty mapping, the second PROLOGUE_NEW room and the PROLOGUE script.
// Index 1 ties "yge" to "v", the room made for that ending and its script. A new divided script
// needs an entry at the same index in all four lists.
inline const TextList DIVIDE_SCENARIO_LIST{"p_new", "yge"};
/// "v": the next part is a visual novel.
inline const TextList VISUALNOVEL_MAPPING{"", "v"};
/// These two are built at the first call, which must follow the load of the data tables.
const ChatroomList::Chatrooms& DIVIDE_CHATROOM_LIST();
// Returns a reference to a list that lives until the program ends, so callers may keep it without
// copying.
const std::vector<std::shared_ptr<Archive::Script>>& DIVIDE_SCRIPT_LIST();
}  // namespace DIVIDE_SCENARIO

namespace EXTRA {
// These two equal the texts of LEVELS::CHAT_HISTORY and LEVELS::CALL_HISTORY but are separate
// literals, so a rename there does not reach them.
inline constexpr char CHAT_HISTORY[] = "ChatHistory";
inline constexpr char CALL_HISTORY[] = "CallHistory";
}  // namespace EXTRA

namespace EVENT {
inline constexpr char CHRISTMAS[] = "Christmas";
inline constexpr char VALENTINE[] = "Valentine";
inline constexpr char EVENT_DATE_TIME_FORMAT[] = "yyyy-MM-dd HH:mm:ss";
// {0} takes the four-digit year, after which the text fits EVENT_DATE_TIME_FORMAT. The end texts
// name the last second of a day, so an inclusive comparison covers two full days for Christmas and
// three for Valentine.
inline constexpr char CHRISTMAS_START_DATE_TIME[] = "{0}-12-24 00:00:00";
inline constexpr char CHRISTMAS_END_DATE_TIME[] = "{0}-12-25 23:59:59";
inline constexpr char VALENTINE_START_DATE_TIME[] = "{0}-02-14 00:00:00";
inline constexpr char VALENTINE_END_DATE_TIME[] = "{0}-02-16 23:59:59";

// The numbers are written out and start at 1, so a zero-initialised CODE matches no event. Keep
// the existing numbers when adding one.
enum class CODE {
    HOURGLASS_REWARD_DAY = 1,
    MAX_CHAT_SPEED_FREE_DAY = 2,
    RANDOM_INTRO_CHAT = 3,
    BIRTH_EVENT = 4,
    SKIP_DAY_DISCOUNT = 5,
    CHRISTMAS_DISCOUNT = 6,
    TITLE_IMAGE = 7,
    Login_Reward = 8,
    DEEP_STORY_DISCOUNT = 9,
    HOURGRASS_TABLE = 10,
    VALENTINE_DISCOUNT = 11,
};
// Numbered separately from CODE: Christmas is 1 here, while CHRISTMAS_DISCOUNT is 6 there, so
// casting between the two gives a wrong event.
enum class BGMEVENTCODE { NONE, CHRISTMAS, VALENTINE };

namespace EXPIRATION_DAY {
inline constexpr int MAX_CHAT_SPEED_EVENT = 1;
}  // namespace EXPIRATION_DAY

}  // namespace EVENT

namespace DLC_ITEM {
/// The number is the `_Idx` of a "DLCInfo" row.
enum class eDLCType {
    // Counting starts at 0 and follows the order of the lines, so Christmas is 0 and DaltorvaneDLC
    // is 6. Inserting or moving an entry renumbers those after it and breaks the match with the
    // table rows.
    Christmas,
    Aprilfools,
    Valentine,
    AfterEnding,
    NerithBehind,
    IvrelAfter,
    DaltorvaneDLC,
    // Has the number 7 and not 0, so a zero-initialised value means Christmas. It also counts
    // towards Max, which is 8 although there are seven items.
    None,
    Max
};
}  // namespace DLC_ITEM

namespace SAVE_STATE {
inline constexpr char SAVE[] = "save";
inline constexpr char LOAD[] = "load";
inline constexpr int SLOT_COUNT = 12;
// Lies outside the twelve normal slots whether they are counted from 0 or from 1, so a loop over
// SLOT_COUNT does not touch it.
inline constexpr int BACKUP_SLOT = 21;
inline constexpr int FREE_SLOT = 4;
}  // namespace SAVE_STATE

namespace EMAIL_BOX {
// In hours, while TIMEOUT_DELAY and RESCHEDULE are in minutes: 36 here equals 2160 minutes.
// Convert before comparing or adding them.
inline constexpr int LATE_BUFFER = 36;    ///< Hours.
inline constexpr int TIMEOUT_DELAY = 30;  ///< Minutes.
// The year of the Unix epoch: a timestamp of 0 falls in it when read as UTC. In a time zone west
// of Greenwich the same timestamp still belongs to 1969.
inline constexpr int INVALID_YEAR = 1970;

/// Minutes by which a reply is delayed.
namespace RESCHEDULE {
inline constexpr int MIN = 5;
inline constexpr int MAX = 30;
}  // namespace RESCHEDULE

namespace RATING {
inline constexpr int FAIL = 0;
// The levels rise from 0 to 100 in uneven steps, so a test for the highest level reached has to
// start at the top: 75 is above 20, 50 and 70 alike.
inline constexpr int LOW_COMPLETION = 20;
inline constexpr int MIDDLE_COMPLETION = 50;
inline constexpr int HIGH_COMPLETION = 70;
inline constexpr int PERFECT_COMPLETION = 100;
inline constexpr char DELIMITER = ':';
}  // namespace RATING

}  // namespace EMAIL_BOX

namespace REWARD {
inline constexpr int JOIN = 30;
inline constexpr int EVENT_ANDROID = 50;
inline constexpr int EVENT_IOS = 50;
inline constexpr char DATE_EVENT_ANDROID[] = "16/07/11";
// Has the same shape as the Android text but names no calendar day, since there is no month 0; a
// strict date parser rejects it.
inline constexpr char DATE_EVENT_IOS[] = "00/00/00";
}  // namespace REWARD

}  // namespace Nimbra::Config::Constants
