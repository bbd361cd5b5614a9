/*
 * Gives the chat code its compile-time vocabulary: the words and marks of the script language, the
 * sizes and waits of chat elements, and the tables from speaker names to sprite numbers. Command
 * texts come in a plain form, a short form that starts with a backslash, and regex forms with the
 * special characters escaped. The same constant name recurs in several nested namespaces with a
 * different value, so the qualifier decides which text is meant. A changed text has to be changed
 * in its regex form too, where it has one.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/config/constant_types.h"

/// The script language, and the numbers that the chat screens work with.
namespace Nimbra::Config::Constants::CHAT {

// The closing slash lets a name be appended directly. Dialogue::Manager hands DIALOGUE_PATH to its
// base class and, in testing mode, puts the working directory in front of it.
inline constexpr char DIALOGUE_PATH[] = "Dialogue/";
inline constexpr char TEXTURE_PATH[] = "Texture/";

namespace SELECT_COURSE {
inline constexpr int AUTO = 0;
inline constexpr int MANUAL = 1;
}  // namespace SELECT_COURSE

namespace BUBBLE {
inline constexpr int SMALL = 0;
inline constexpr int MEDIUM = 1;
inline constexpr int LARGE = 2;
inline constexpr int SUPERLARGE = 3;

namespace QUANTITY {
inline constexpr int LOW = 30;
inline constexpr int MEDIUM = 50;
inline constexpr int HIGH = 70;
}  // namespace QUANTITY
}  // namespace BUBBLE

namespace DELAY {
inline constexpr float DEFAULT_TIME = 1.0f;
inline constexpr int DEFAULT_COUNT = 10;
}  // namespace DELAY

namespace PROBABILITY {
// Chances are fractions of 1, so ONE_IN_200 is 1 / 200 = 0.005.
inline constexpr double ONE_IN_10000 = 0.0001;
inline constexpr double ONE_IN_200 = 0.005;
inline constexpr double ONE_IN_10 = 0.1;
inline constexpr double THREE_IN_10 = 0.3;
inline constexpr int MAX_CHAT_FREE_HOURGLASS = 2;
}  // namespace PROBABILITY

namespace COMMAND_SYNTAX {
inline constexpr char DELIMITER = ';';
inline constexpr char ID_END = ':';
inline constexpr char START = '[';
inline constexpr char END = ']';

inline constexpr char TIME[] = "Time";
// TimeOff and TimeOn both begin with TIME, so a test for the prefix "Time" would accept them too;
// compare the whole word.
inline constexpr char TIME_OFF[] = "TimeOff";
inline constexpr char TIME_ON[] = "TimeOn";
inline constexpr char BGM[] = "Bgm";
inline constexpr char PHONE_BG[] = "PhoneBg";
inline constexpr char BACKGROUND[] = "Bg";
// The DELIMITER is part of these three texts: a command already split at ';' yields "Notification"
// and "In", and neither piece equals this constant.
inline constexpr char NOTIFICATION_IN[] = "Notification;In";
inline constexpr char NOTIFICATION_OUT[] = "Notification;Out";
inline constexpr char NOTIFICATION_PARTICIPANTS[] = "Notification;Participants";
inline constexpr char EVENT_NOTIFICATION[] = "Event_Notification";
inline constexpr char LINK_BUTTON[] = "Link_Button";
// The 0 belongs to the text, so "Select1" does not equal it.
inline constexpr char SELECT[] = "Select0";
inline constexpr char SELECT_END[] = "SelectEnd";
inline constexpr char DELAY[] = "DELAY";
inline constexpr char GAME_OVER[] = "GameOver";
inline constexpr char PLUS[] = "PLUS";
inline constexpr char MINUS[] = "MINUS";
inline constexpr char IMG[] = "IMG";
inline constexpr char ICON[] = "ICON";
inline constexpr char EMOTICON[] = "EMOTICON";
inline constexpr char ADD[] = "Add";
inline constexpr char MSG[] = "MSG";
inline constexpr char VN_START[] = "VN_START";
inline constexpr char VN_END[] = "VN_END";
inline constexpr char SFX[] = "SFX";
inline constexpr char ANI[] = "Ani";
inline constexpr char BRANCH[] = "BRANCH";
inline constexpr char TRIGGER[] = "TRIGGER";
inline constexpr char SHOW_STANDING[] = "std";
inline constexpr char EXPRESS_STANDING[] = "exp";
inline constexpr char DISMISS_STANDING[] = "dis";
inline constexpr char PARTIAL_VOICE[] = "voicep";
inline constexpr char SPEAKER_BOX[] = "sb";
inline constexpr char SWAP[] = "swap";
inline constexpr char MOVE[] = "move";
inline constexpr char SLIDE_OUT[] = "slideout";
inline constexpr char FADE_OUT[] = "FadeOut";
inline constexpr char FADE_IN[] = "FadeIn";
// This is also the start of VISUAL_NOVEL_COMMENT, so code that tells the two apart by prefix has
// to try "//V" first.
inline constexpr char COMMENT[] = "//";
inline constexpr char VISUAL_NOVEL_COMMENT[] = "//V";
inline constexpr char PLAY_GOODENDING_MOVIE[] = "PlayGoodEndingMovie";
inline constexpr char HEART[] = "Heart";
inline constexpr char HEART_ELSE[] = "else";
inline constexpr char HEART_END[] = "end";
inline constexpr char CLOSE[] = "[/";
inline constexpr char BOLD_OPEN[] = "[B]";
inline constexpr char BOLD_CLOSE[] = "[/B]";
inline constexpr char LARGE_OPEN[] = "[LARGE]";
inline constexpr char LARGE_CLOSE[] = "[/LARGE]";
// With the opening bracket included, "[LD]" does not occur inside "[LLD]", so the order in which
// the two are looked for does not matter.
inline constexpr char LONG_LONG_DELAY[] = "[LLD]";
inline constexpr char LONG_DELAY[] = "[LD]";
inline constexpr char SHORT_DELAY[] = "[SD]";

// The array size has to follow the list: one entry too many does not compile, while one too few
// leaves an empty string_view at the end. Entries compare as whole words, so "Time" being listed
// does not bring in "TimeOn".
inline constexpr std::array<std::string_view, 13> SELF_CLOSING_COMMANDS = {
    TIME, PHONE_BG, BACKGROUND, DELAY, PLUS, MINUS, IMG, MSG, EMOTICON, ADD, VN_START, VN_END, GAME_OVER};

namespace REGEX {
// In the source "\\[B\\]" is the regex \[B\], which matches the three characters [B]. Without the
// backslashes [B] would be a character class and match a lone B.
inline constexpr char BOLD_OPEN[] = "\\[B\\]";
inline constexpr char BOLD_CLOSE[] = "\\[/B\\]";
inline constexpr char LARGE_OPEN[] = "\\[LARGE\\]";
inline constexpr char LARGE_CLOSE[] = "\\[/LARGE\\]";
inline constexpr char LONG_LONG_DELAY[] = "\\[LLD\\]";
inline constexpr char LONG_DELAY[] = "\\[LD\\]";
inline constexpr char SHORT_DELAY[] = "\\[SD\\]";
}  // namespace REGEX

namespace SHORT {
// One backslash, escaped for the compiler; "\\std" is therefore four characters long.
inline constexpr char PREFIX = '\\';
inline constexpr char SHOW_STANDING[] = "\\std";
inline constexpr char EXPRESS_STANDING[] = "\\exp";
inline constexpr char DISMISS_STANDING[] = "\\dis";
inline constexpr char PARTIAL_VOICE[] = "\\voicep";
// BOLD is a prefix of the bubble codes and LARGE of \ld and \lld, so a search has to try the
// longer codes first; otherwise \bd would be read as \b followed by a d.
inline constexpr char BOLD[] = "\\b";
inline constexpr char LARGE[] = "\\l";
inline constexpr char UNDERLINE[] = "\\u";
inline constexpr char LONG_LONG_DELAY[] = "\\lld";
inline constexpr char LONG_DELAY[] = "\\ld";
inline constexpr char SHORT_DELAY[] = "\\sd";
inline constexpr char FONT_NANUM_MYEONGJO[] = "\\fm";
inline constexpr char FONT_NANUM_PEN[] = "\\fp";
inline constexpr char FONT_HANNA[] = "\\fh";
inline constexpr char FONT_SEOUL_NAMSAN[] = "\\fs";
inline constexpr char SHAKE[] = "\\s";
inline constexpr char BUBBLE_DREAM[] = "\\bd";
inline constexpr char BUBBLE_SPIKY[] = "\\bs";
inline constexpr char BUBBLE_MOO[] = "\\bm";
inline constexpr char BUBBLE_LOVE[] = "\\bl";
inline constexpr char BUBBLE_BUBBLY[] = "\\bb";
inline constexpr char BUBBLE_FANCY[] = "\\bf";
// The big forms add a 2 to the normal code, so \bs2 has to be tried before \bs, or the 2 is left
// behind as text.
inline constexpr char BUBBLE_BIG_SPIKY[] = "\\bs2";
inline constexpr char BUBBLE_BIG_LOVE[] = "\\bl2";
inline constexpr char BUBBLE_BIG_BUBBLY[] = "\\bb2";
inline constexpr char BUBBLE_BIG_FANCY[] = "\\bf2";
inline constexpr char ANIMATION_SPEECHLESS[] = "\\ad";
inline constexpr char ANIMATION_LIGHTNING[] = "\\al";
inline constexpr char ANIMATION_HEART[] = "\\ah";
inline constexpr char ANIMATION_ANNOYED[] = "\\aa";

namespace REGEX {
// Four backslashes in the source make the regex \\b, which matches a real backslash and a b. With
// two, the regex would be \b, a word boundary; likewise \s would match white space. The patterns
// have no end anchor, so \\b also matches the start of \bd.
inline constexpr char BOLD[] = "\\\\b";
inline constexpr char LARGE[] = "\\\\l";
inline constexpr char UNDERLINE[] = "\\\\u";
inline constexpr char LONG_LONG_DELAY[] = "\\\\lld";
inline constexpr char LONG_DELAY[] = "\\\\ld";
inline constexpr char SHORT_DELAY[] = "\\\\sd";
inline constexpr char FONT_NANUM_MYEONGJO[] = "\\\\fm";
inline constexpr char FONT_NANUM_PEN[] = "\\\\fp";
inline constexpr char FONT_HANNA[] = "\\\\fh";
inline constexpr char FONT_SEOUL_NAMSAN[] = "\\\\fs";
inline constexpr char SHAKE[] = "\\\\s";
inline constexpr char BUBBLE_DREAM[] = "\\\\bd";
inline constexpr char BUBBLE_SPIKY[] = "\\\\bs";
inline constexpr char BUBBLE_MOO[] = "\\\\bm";
inline constexpr char BUBBLE_LOVE[] = "\\\\bl";
inline constexpr char BUBBLE_BUBBLY[] = "\\\\bb";
inline constexpr char BUBBLE_FANCY[] = "\\\\bf";
inline constexpr char BUBBLE_BIG_SPIKE[] = "\\\\bs2";
inline constexpr char BUBBLE_BIG_LOVE[] = "\\\\bl2";
inline constexpr char BUBBLE_BIG_BUBBLY[] = "\\\\bb2";
inline constexpr char BUBBLE_BIG_FANCY[] = "\\\\bf2";
inline constexpr char ANIMATION_SPEECHLESS[] = "\\\\ad";
inline constexpr char ANIMATION_LIGHTNING[] = "\\\\al";
inline constexpr char ANIMATION_HEART[] = "\\\\ah";
inline constexpr char ANIMATION_ANNOYED[] = "\\\\aa";
}  // namespace REGEX
}  // namespace SHORT
}  // namespace COMMAND_SYNTAX

namespace COMMAND {
namespace IMG {
inline constexpr int WIDTH = 160;
inline constexpr int HEIGHT = 240;
}  // namespace IMG

namespace ICON {
inline constexpr char ADDRESS[] = "address";
inline constexpr char NUMBERS[] = "numbers";
inline constexpr int WIDTH = 213;
inline constexpr int HEIGHT = 79;
}  // namespace ICON

namespace STANDING {
inline constexpr char LEFT[] = "l";
// MIDDLE is a prefix of MIDDLE2, so positions have to be compared as whole words.
inline constexpr char MIDDLE[] = "m";
inline constexpr char MIDDLE2[] = "m2";
inline constexpr char RIGHT[] = "r";
}  // namespace STANDING

namespace SPEAKER_BOX {
inline constexpr char HIDE[] = "hide";
inline constexpr char SHOW[] = "show";
}  // namespace SPEAKER_BOX

namespace AUDIO {
inline constexpr char START[] = "s";
inline constexpr char END[] = "e";
}  // namespace AUDIO

namespace ANI {
inline constexpr char FLASH[] = "flash";
inline constexpr char SNOW_ON[] = "snow_on";
inline constexpr char SNOW_OFF[] = "snow_off";
inline constexpr char SHAKE[] = "shake";
}  // namespace ANI

namespace EMOTICON {
inline constexpr int WIDTH = 187;
inline constexpr int HEIGHT = 187;
}  // namespace EMOTICON

namespace FONT {
inline constexpr float LARGE_SIZE = 30;
inline constexpr float NORMAL_SIZE = 21;
inline constexpr float BOLD = 0.17f;
inline constexpr float NO_BOLD = 0;
inline constexpr float CHARACTER_SPACING = 0;
inline constexpr float LINE_SPACING = 10;
}  // namespace FONT
}  // namespace COMMAND

namespace SPEECH {
inline constexpr char TIME_FORMAT[] = "HH:mm";
// Five characters, as many as a formatted time such as 09:05.
inline constexpr char NO_TIME[] = "--:--";
inline constexpr int RIGHT_PADDING = 20;
inline constexpr int BOTTOM_PADDING = 10;
inline constexpr float MIN_WIDTH = 140;

using SpriteIndex = std::pair<std::string_view, int>;
// The number is stored with the name and not taken from the position, so entries may change places
// as long as each keeps its number. std::array needs the doubled outer braces for a list of pairs.
inline constexpr std::array<SpriteIndex, 8> NAME_SPRITE_INDEX_MAP = {{{"Torvane", 0},
                                                                      {"DRAV", 1},
                                                                      {"Ossric", 2},
                                                                      {"Pellaro★", 3},
                                                                      {"Mirelka", 4},
                                                                      {"Tolvek", 5},
                                                                      {"Ivrel", 6},
                                                                      {"", 7}}};
// Keys have to be matched whole, since "s" is also the start of "sa". The numbers run apart from
// those of the table above, from 0 to 11.
inline constexpr std::array<SpriteIndex, 12> SHORT_NAME_SPRITE_INDEX_MAP = {{{"h", 0},
                                                                             {"g", 1},
                                                                             {"s", 2},
                                                                             {"y", 3},
                                                                             {"j", 4},
                                                                             {"v", 5},
                                                                             {"r", 6},
                                                                             {"x", 7},
                                                                             {"u", 8},
                                                                             {"a", 9},
                                                                             {"sa", 10},
                                                                             {"d", 11}}};

namespace MULTIPLIER {
// Factors above 1 lengthen a wait and those below 1 shorten it: a wait of 2 becomes 3.4, 2.6 or 1.
inline constexpr float LONG_LONG_DELAY = 1.7f;
inline constexpr float LONG_DELAY = 1.3f;
inline constexpr float SHORT_DELAY = 0.5f;
}  // namespace MULTIPLIER
}  // namespace SPEECH

}  // namespace Nimbra::Config::Constants::CHAT
