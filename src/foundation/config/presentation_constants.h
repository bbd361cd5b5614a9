/*
 * Gathers the constants that the views use: text tags, resource paths, title banners, colors,
 * animator triggers, phone backgrounds and seasonal sprites. Several groups pair a set of
 * constants with a map, so a number or a name found in data can be turned into its counterpart;
 * both sides must be changed together. The automatic resource switches take their route group from
 * the route constants, which is why that header is included here.
 */
#pragma once

#include <array>
#include <utility>

#include "foundation/config/constant_types.h"
#include "foundation/config/route_constants.h"
#include "foundation/config/structure/auto_change_resource_information.h"
#include "platform/engine/color.h"

namespace Nimbra::Config::Constants {

namespace RICH_TEXT_TAG {
inline constexpr char BOLD_OPEN[] = "<b>";
inline constexpr char BOLD_CLOSE[] = "</b>";
// Carries the marker "@t@" in place of a number, so it is not a usable tag until the marker is
// replaced by text: with 24 it becomes "<size=24>".
inline constexpr char SIZE_TEMP_OPEN[] = "<size=@t@>";
// The same tag with a positional placeholder for a formatting call; formatting it with 24 also
// gives "<size=24>". The two templates are not interchangeable, since each needs its own kind of
// replacement.
inline constexpr char SIZE_OPEN[] = "<size={0}>";
inline constexpr char SIZE_CLOSE[] = "</size>";
inline constexpr char UNDERLINE_OPEN[] = "<u>";
inline constexpr char UNDERLINE_CLOSE[] = "</u>";
}  // namespace RICH_TEXT_TAG

namespace TMP_FONT {
// Ends in a slash so that a font name can follow directly.
inline constexpr char PATH[] = "Fonts/";
}  // namespace TMP_FONT

namespace LOCAL_TEXT {
// The language endings differ from group to group: the tips have "ko", "en", "sp" and "zh", the
// phone titles "ko" and "tw", the terms "ko", "en" and "sp". A path therefore can't be built from
// one language code for all three groups.
inline constexpr char TIPS_KO_PATH[] = "TipText/tipText_ko";
inline constexpr char TIPS_EN_PATH[] = "TipText/tipText_en";
inline constexpr char TIPS_SP_PATH[] = "TipText/tipText_sp";
inline constexpr char TIPS_ZH_PATH[] = "TipText/tipText_zh";
inline constexpr char PHONE_CALL_PATH_KO[] = "PhoneConversation/phoneCallTitle_ko";
inline constexpr char PHONE_CALL_PATH_TW[] = "PhoneConversation/phoneCallTitle_tw";
inline constexpr char TEMRS_KO_PATH[] = "Terms/Term_ko";
inline constexpr char TEMRS_EN_PATH[] = "Terms/Term_en";
inline constexpr char TEMRS_SP_PATH[] = "Terms/Term_sp";
}  // namespace LOCAL_TEXT

namespace TITLE_BANNER {
// The ids are written out one by one because NAMES is keyed by them; a new banner needs a new
// number here and an entry there.
inline constexpr int EMAIL_BOX = 0;
inline constexpr int DAY_LIST = 1;
inline constexpr int CHATROOM_LIST = 2;
inline constexpr int PHOTO_ALBUM = 3;
inline constexpr int SOUND_ALBUM = 4;
inline constexpr int MEMBERS = 5;
inline constexpr int TEXT_MESSAGE = 6;
inline constexpr int GUEST_LIST = 7;
inline constexpr int SETTING = 8;
// The numbering goes from 8 to 10. No banner has id 9, so a loop over the range must expect a
// lookup in NAMES to find nothing for it.
inline constexpr int LINKS = 10;
inline constexpr int CALL = 11;
inline constexpr int PROFILE = 12;
inline constexpr int SAVE = 13;
inline constexpr int LOAD = 14;
inline constexpr int MODE_SELECT = 15;
// Its translation key is "titlebanner.history", so a key can't be derived from the name of the
// constant; go through NAMES.
inline constexpr int EXTRA = 16;
inline constexpr int CHAT_HISTORY = 17;
inline constexpr int CALL_HISTORY = 18;
inline constexpr int AFTER_ENDING = 19;
inline constexpr int SECRET_ENDING = 20;
inline constexpr int FREE_TALK = 21;
inline constexpr int SAVE_LOAD = 22;
inline constexpr int BEHIND_STORY = 23;
inline constexpr int VALENTINE = 24;
inline constexpr int DLC = 25;
inline constexpr int STORY_SELECT = 26;
inline constexpr int SEASONAL = 27;
inline constexpr int DALTORVANE_DLC = 28;

/// Banner id to translation key.
inline const std::map<int, const char*> NAMES{
    {EMAIL_BOX, "titlebanner.email"},
    {DAY_LIST, "titlebanner.day_list"},
    {CHATROOM_LIST, "titlebanner.chatroom_list"},
    {PHOTO_ALBUM, "titlebanner.photo_album"},
    {SOUND_ALBUM, "titlebanner.sound_album"},
    {MEMBERS, "titlebanner.members"},
    {TEXT_MESSAGE, "titlebanner.text_message"},
    {GUEST_LIST, "titlebanner.guest"},
    {SETTING, "titlebanner.setting"},
    {LINKS, "titlebanner.links"},
    {CALL, "titlebanner.phone_call"},
    {PROFILE, "titlebanner.profile"},
    {SAVE, "titlebanner.save"},
    {LOAD, "titlebanner.load"},
    {MODE_SELECT, "titlebanner.mode_select"},
    {EXTRA, "titlebanner.history"},
    {CHAT_HISTORY, "titlebanner.chat_history"},
    {CALL_HISTORY, "titlebanner.call_history"},
    {AFTER_ENDING, "titlebanner.after_ending"},
    {SECRET_ENDING, "titlebanner.secret_ending"},
    {FREE_TALK, "titlebanner.free_talk"},
    {SAVE_LOAD, "titlebanner.save_load"},
    {BEHIND_STORY, "tlebanner.nerithbehindstory"},
    {VALENTINE, "titlebanner.valentine"},
    {DLC, "titlebanner.dlc"},
    {STORY_SELECT, "titlebanner.story_select"},
    {SEASONAL, "titlebanner.seasonal"},
    {DALTORVANE_DLC, "titlebanner.daltorvane_dlc"},
};
}  // namespace TITLE_BANNER

namespace COLOR {
// Red, green and blue as bytes from 0 to 255. The values are compile-time constants, so Bytes has
// to remain constexpr.
inline constexpr auto YELLOW = Platform::Color::Bytes(229, 202, 31);
inline constexpr auto LIGHT_YELLOW = Platform::Color::Bytes(238, 228, 166);
inline constexpr auto YELLOW_NUMBER = Platform::Color::Bytes(228, 200, 91);
inline constexpr auto GRAY_NUMBER = Platform::Color::Bytes(146, 146, 146);
// From here on the colors belong to members and use the same names as the speaker codes in NAMES.
// Only eight members have one; a speaker such as "u" or "a" needs a color chosen elsewhere.
inline constexpr auto TORVANE = Platform::Color::Bytes(179, 166, 255);
inline constexpr auto DRAV = Platform::Color::Bytes(201, 201, 201);
inline constexpr auto CORVIN = Platform::Color::Bytes(255, 38, 38);
inline constexpr auto PELLARO = Platform::Color::Bytes(49, 255, 38);
inline constexpr auto MIRELKA = Platform::Color::Bytes(217, 195, 98);
inline constexpr auto TOLVEK = Platform::Color::Bytes(96, 188, 186);
inline constexpr auto NERITH = Platform::Color::Bytes(255, 238, 101);
inline constexpr auto SOREL = Platform::Color::Bytes(201, 63, 159);
}  // namespace COLOR

namespace CANVAS {
inline constexpr char VERSION_LAYER[] = "VersionLayer";
}  // namespace CANVAS

namespace SCREEN_SIZE {
/// Width and height.
inline constexpr std::array<std::pair<int, int>, 6> SIZE_9_16{
    {{640, 1136}, {720, 1280}, {750, 1334}, {1080, 1920}, {1242, 2208}, {1440, 2560}}};
}  // namespace SCREEN_SIZE

/// Animator triggers; the engine knows a trigger by its name.
namespace ANIM::STATE_HASH {
// The text must match the trigger in the animator letter for letter, as a misspelled name still
// compiles.
inline constexpr char ACTIVE[] = "active";
inline constexpr char INACTIVE[] = "inactive";
inline constexpr char FINISHED[] = "finished";
}  // namespace ANIM::STATE_HASH

namespace PHONE_BG {
// The numbers are not grouped by kind: "common2" takes 2, so "hacker2" is 3 and "hacker4" is 5.
// Don't compute an id from the digit in the name.
inline constexpr int COMMON = 0;
inline constexpr int HACKER = 1;
inline constexpr int COMMON2 = 2;
inline constexpr int HACKER2 = 3;
inline constexpr int HACKER3 = 4;
inline constexpr int HACKER4 = 5;
inline constexpr int SECURE = 6;
inline constexpr int NORMAL = 7;
// Turns a background's name into its id. It is const, so operator[] is not available on a standard
// map; use find or at, and decide what an unknown name means.
inline const NumberMap MAP{{"common", COMMON},   {"hacker", HACKER},   {"common2", COMMON2}, {"hacker2", HACKER2},
                           {"hacker3", HACKER3}, {"hacker4", HACKER4}, {"secure", SECURE},   {"normal", NORMAL}};
}  // namespace PHONE_BG

namespace SPECIAL_SPRITES {

namespace CHRISTMAS {
// The names are repeated as plain literals in CHRISTMAS_SPRITE_MAPPING, so a renamed sprite has to
// be changed in both places, including the spelling "gaust".
inline constexpr char ICON_SNOW[] = "ch_icon_snow";
inline constexpr char CIRCLE_MINT[] = "ch_circle_mint";
inline constexpr char CIRCLE_RED_DOT_BIG[] = "ch_circle_red_dot_big";
inline constexpr char CIRCLE_RED_DOT_SMALL[] = "ch_circle_red_dot_small";
// This sprite, the second content sprite and the title have no index in CHRISTMAS_SPRITE_MAPPING;
// they can be reached by name only.
inline constexpr char CONTENT01[] = "ch_content01";
inline constexpr char CONTENT02[] = "ch_content02";
inline constexpr char TITLE[] = "ch_title";
inline constexpr char ICON_GAUST[] = "ch_icon_gaust";
}  // namespace CHRISTMAS

namespace APRILFOOLS {
inline constexpr char ICON_STATUE[] = "af_icon_statue";
inline constexpr char CIRCLE_MINT[] = "af_circle_mint";
inline constexpr char CIRCLE_YELLOW_DOT_BIG[] = "af_circle_yellow_dot_big";
inline constexpr char CIRCLE_YELLOW_DOT_SMALL[] = "af_circle_yellow_dot_small";
inline constexpr char CONTENT01[] = "af_content01";
inline constexpr char CONTENT02[] = "af_content02";
inline constexpr char TITLE[] = "af_title";
inline constexpr char ICON_GAUST[] = "af_icon_gaust";
// The message, call and chatroom icons exist for April fools only and take the indexes 5 to 7,
// after the five that both seasons have.
inline constexpr char ICON_MSG[] = "af_icon_message";
inline constexpr char ICON_CALL[] = "af_icon_call";
inline constexpr char ICON_CHAT[] = "af_icon_chatroom";
}  // namespace APRILFOOLS

// Sprite name to index. The indexes run from 0 without a gap, and the order must stay as it is for
// whatever is stored in that order.
inline const NumberMap CHRISTMAS_SPRITE_MAPPING{{"ch_icon_snow", 0},
                                                {"ch_circle_mint", 1},
                                                {"ch_circle_red_dot_big", 2},
                                                {"ch_circle_red_dot_small", 3},
                                                {"ch_icon_gaust", 4}};
// Indexes 0 to 4 play the same parts as in the Christmas map, with a main icon at 0, circles at 1
// to 3 and the "gaust" icon at 4, so code that handles both seasons can share those numbers.
inline const NumberMap APRILFOOLS_SPRITE_MAPPING{{"af_icon_statue", 0},
                                                 {"af_circle_mint", 1},
                                                 {"af_circle_yellow_dot_big", 2},
                                                 {"af_circle_yellow_dot_small", 3},
                                                 {"af_icon_gaust", 4},
                                                 {"af_icon_message", 5},
                                                 {"af_icon_call", 6},
                                                 {"af_icon_chatroom", 7}};
}  // namespace SPECIAL_SPRITES

namespace AUTO_CHANGE_RESOURCE {
/// Route group and its switches; the first one still in force counts.
inline const std::vector<std::pair<TextList, std::vector<Structure::AutoChangeResourceInformation>>> Information{
    {ROUTES::UNKNOWN_GROUP, {{"x", "x", 7, 11, -1}, {"x", "a", 10, 5, 0}, {"x", "a", 11, 11, 1}}}};
}  // namespace AUTO_CHANGE_RESOURCE

namespace CONTROLLER {
// Full dotted names kept as text. The compiler does not check them against any type, so a rename
// elsewhere leaves them unchanged.
inline constexpr char MESSENGER[] = "Nimbra.Chat.Command.Controller.Messenger";
inline constexpr char TEXT_MESSAGE[] = "Nimbra.Chat.Command.Controller.TextMessage";
inline constexpr char PHONE[] = "Nimbra.Chat.Command.Controller.Phone";
inline constexpr char VISUAL_NOVEL[] = "Nimbra.Chat.Command.Controller.VisualNovel";
}  // namespace CONTROLLER

}  // namespace Nimbra::Config::Constants
