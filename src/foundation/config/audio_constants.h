/*
 * Names the music, sound effects and greeting folders as text constants, grouped in nested
 * namespaces so that short names such as CHAT and PATH do not collide. The texts are fixed at
 * compile time, while the list of hour bands is a TextList built when the program starts. Being
 * inline, each constant is one shared object however many sources include the header.
 */
#pragma once

#include "foundation/config/constant_types.h"

namespace Nimbra::Config::Constants {

namespace AUDIO::BGM {
// These are char arrays, not std::string, so two of them cannot be joined with + unless one side
// is made a string first.
inline constexpr char DEFAULT_CHAT[] = "chat";
inline constexpr char HIJACK_CHAT[] = "chat_hijack";
inline constexpr char CAROL[] = "carol";
inline constexpr char CAROL_SPECIAL[] = "carol_fun_ver02";
inline constexpr char OP[] = "op";
inline constexpr char G[] = "g";
// The number in the constant is not the number in the text: OP_VAL1 stands for version 04 and
// OP_VAL2 for 03.
inline constexpr char OP_VAL1[] = "op_ve_jazz_04";
inline constexpr char OP_VAL2[] = "op_ve_jazz_03";

namespace APRILFOOLS {
// The inner namespace keeps this apart from DEFAULT_CHAT; choosing between them is left to the
// caller.
inline constexpr char CHAT[] = "chat_ap";
}  // namespace APRILFOOLS

}  // namespace AUDIO::BGM

namespace AUDIO::SFX {
// Bare names without a folder or file extension. The constants mostly repeat their text in
// capitals, but only the text reaches whoever uses them, so renaming a constant changes no sound,
// while editing its text does.
inline constexpr char DIGI_ALERT[] = "digi_alert";
inline constexpr char DIGI_BEEP_HI_LO[] = "digi_beep_hi_lo";
inline constexpr char DIGI_BLIP_UP[] = "digi_blip_up";
inline constexpr char DIGI_BLIP_UP_HI[] = "digi_blip_up_hi";
inline constexpr char DIGI_BLIP_NOTE[] = "digi_blip_note";
inline constexpr char DIGI_BLIP_UPDOWN[] = "digi_blip_updown";
inline constexpr char DIGI_BLIP_DROP[] = "digi_blip_drop";
inline constexpr char DIGI_CHAR[] = "digi_char";
inline constexpr char DIGI_CHIME_DROP[] = "digi_chime_drop";
inline constexpr char DIGI_CHIME_ECHO[] = "digi_chime_echo";
inline constexpr char DIGI_CHIME_HI[] = "digi_chime_hi";
inline constexpr char DIGI_CHIME_UP[] = "digi_chime_up";
inline constexpr char DIGI_CHIRP[] = "digi_chirp";
inline constexpr char DIGI_CLICK[] = "digi_click";
inline constexpr char DIGI_COWBELL[] = "digi_cowbell";
inline constexpr char DIGI_DROP[] = "digi_drop";
inline constexpr char DIGI_OFF[] = "digi_off";
inline constexpr char DIGI_SLIDE[] = "digi_slide";
inline constexpr char DIGI_TURN_ON[] = "digi_turn_on";
inline constexpr char DIGI_WELCOME[] = "digi_welcome";
inline constexpr char DIGI_DREAMY_EFFECT[] = "digi_dreamy_effect";
inline constexpr char MUSIC_BONGO_ON[] = "music_bongo_on";
inline constexpr char MUSIC_FLUTE_NO[] = "music_flute_no";
inline constexpr char MUSIC_GLASS_HI_CHIME[] = "music_glass_hi_chime";
inline constexpr char MUSIC_GLASS_HI_NOTE[] = "music_glass_hi_note";
inline constexpr char MUSIC_GLASS_LO_PROMPT[] = "music_glass_lo_prompt";
inline constexpr char MUSIC_GLASS_NEW[] = "music_glass_new";
inline constexpr char MUSIC_GLASS_OK_DOWN[] = "music_glass_ok_down";
inline constexpr char MUSIC_GLASS_OK_SHORT[] = "music_glass_ok_short";
inline constexpr char MUSIC_GLASS_SELECT[] = "music_glass_select";
inline constexpr char MUSIC_HARP_DUO_MID[] = "music_harp_duo_mid";
inline constexpr char MUSIC_HARP_QUESTION[] = "music_harp_question";
inline constexpr char MUSIC_KALIMBA_CHORD_DOWN[] = "music_kalimba_chord_down";
inline constexpr char MUSIC_KALIMBA_CONFIRM[] = "music_kalimba_confirm";
inline constexpr char MUSIC_MARIMBA_CHORD_DOWN[] = "music_marimba_chord_down";
inline constexpr char MUSIC_MARIMBA_ERROR_NOTE[] = "music_marimba_error_note";
inline constexpr char MUSIC_MARIMBA_HI_ON[] = "music_marimba_hi_on";
inline constexpr char PAD_FLUTE_DOWN[] = "pad_flute_down";
inline constexpr char PAD_GLOW_WELCOME2[] = "pad_glow_welcome1";
inline constexpr char PAD_SOFT_OFF[] = "pad_soft_off";
inline constexpr char PAD_SOFT_ON[] = "pad_soft_on";
inline constexpr char CHIME_BLIP[] = "chime_blip";
inline constexpr char CHIME_CLICKBELL_TRIO[] = "chime_clickbell_trio";
inline constexpr char CLICK_TING_METAL[] = "click_ting_metal";
}  // namespace AUDIO::SFX

namespace LOCAL_SFX {
// Ends with a slash, so a name can be appended directly: PATH and "digi_off" give
// "Sound/Sfx/digi_off".
inline constexpr char PATH[] = "Sound/Sfx/";
}  // namespace LOCAL_SFX

namespace GREETINGS {
// The two main folders have no closing slash, unlike the seasonal ones below, so code that appends
// a file name must add it here.
inline constexpr char MAIN_PATH[] = "Sound/Greetings";
// A sibling of MAIN_PATH, not a folder inside it, yet its text starts with the same characters. A
// plain prefix test for MAIN_PATH matches this one too.
inline constexpr char MAIN_IVREL_AFTER_PATH[] = "Sound/Greetings_IvrelAfter";
// The lower-case folder name matters wherever paths are case-sensitive.
inline constexpr char HALLOWEEN_PATH[] = "Sound/Greetings/halloween/";
inline constexpr char CHRISTMAS_PATH[] = "Sound/Greetings/Christmas/";
inline constexpr char NEWYEAR_PATH[] = "Sound/Greetings/NewYear/";
inline constexpr char VALENTINE_PATH[] = "Sound/Greetings/ValentinesDay/";
inline constexpr char APRILFOOLS_PATH[] = "Sound/Greetings/AprilFools/";
// A reference to the same array rather than a copy, so a change to MAIN_PATH is followed here
// without a second edit.
inline constexpr auto& DEFAULT_GREETING_AUDIO_PATH = MAIN_PATH;
inline constexpr auto& DEFAULT_IVREL_GREETING_AUDIO_PATH = MAIN_IVREL_AFTER_PATH;
inline constexpr int DEFAULT_MAXHOUR = 16;
/// First and last local hour of each band.
inline const TextList TIME_KIND{"00_06", "07_11", "12_16", "17_20", "21_24"};
}  // namespace GREETINGS

}  // namespace Nimbra::Config::Constants
