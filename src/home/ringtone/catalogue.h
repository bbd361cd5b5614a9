/*
 * Declares the names and folders from which the sound choosers are filled. The folders go into the
 * table of alert kinds, and the lists are grouped into sections according to what the player has
 * earned. The vectors are built at run time in one source file, so a global initializer in another
 * source file cannot count on finding them filled.
 */
#pragma once

#include <string>
#include <vector>

/// The names of the alert sounds, by how they are earned. A clip is the resource at its kind's folder and its name.
namespace Nimbra::Config::Constants::SETTING::PUSH {

using Names = std::vector<std::string>;

// The slash at the end lets a name follow directly, as in "Sound/Ringtone/Email/default_1".
inline constexpr char EMAIL_PATH[] = "Sound/Ringtone/Email/";
inline constexpr char PHONE_PATH[] = "Sound/Ringtone/Phone/";
inline constexpr char TEXT_PATH[] = "Sound/Ringtone/Text/";
// Also the first entry of `SOUNDS_BASIC`. The dropdown stores it for a key that belongs to none of
// the three alerts.
inline constexpr char DEFAULT_SOUND[] = "basic_default";

// Serves texts and calls alike; e-mail has `EMAIL_DEFALT_SOUND_MAP` in its place.
extern const Names SOUNDS_BASIC;

// Read by position: entries follow the order of the characters' routes, then come the two for the
// secret stories.
extern const Names MESSAGE_CLEAR_SOUND_MAP;
extern const Names MESSAGE_SOUNDS_VIP;
extern const Names MESSAGE_SOUNDS_SPECIAL_BACKER;
extern const Names MESSAGEL_SOUNDS_CHRISTMAS;
extern const Names MESSAGE_SOUNDS_VALENTINE;
extern const Names MESSAGE_SOUNDS_APRILFOOLS;
// The three lists of this story have no e-mail counterpart, so its sections do not appear for that
// alert.
extern const Names MESSAGE_SOUNDS_BASIC_ANOTHER_STORY;
extern const Names MESSAGE_SOUNDS_NORMAL_ANOTHER_STORY;
extern const Names MESSAGE_SOUNDS_GOOD_ANOTHER_STORY;
extern const Names MESSAGE_SOUNDS_BASIC_UNKNOWN_ROUTE;
extern const Names MESSAGE_SOUNDS_NORMAL_UNKNOWN_ROUTE;
extern const Names MESSAGE_SOUNDS_GOOD_UNKNOWN_ROUTE;
extern const Names MESSAGE_SOUNDS_IVREL_AFTER_ROUTE;

extern const Names EMAIL_DEFALT_SOUND_MAP;
extern const Names EMAIL_CLEAR_SOUND_MAP;
extern const Names EMAIL_SOUNDS_CHRISTMAS;
extern const Names EMAIL_SOUNDS_VALENTINE;
extern const Names EMAIL_SOUNDS_APRILFOOLS;
extern const Names EMAIL_SOUNDS_SPECIAL_BACKER;
extern const Names EMAIL_SOUNDS_BASIC_UNKNOWN_ROUTE;
extern const Names EMAIL_SOUNDS_NORMAL_UNKNOWN_ROUTE;
extern const Names EMAIL_SOUNDS_GOOD_UNKNOWN_ROUTE;

extern const Names PHONE_CLEAR_SOUND_MAP;
extern const Names PHONE_SOUNDS_VIP;
extern const Names PHONE_SOUNDS_SPECIAL_BACKER;
extern const Names PHONE_SOUNDS_CHRISTMAS;
extern const Names PHONE_SOUNDS_VALENTINE;
extern const Names PHONE_SOUNDS_APRILFOOLS;
extern const Names PHONE_SOUNDS_BASIC_ANOTHER_STORY;
extern const Names PHONE_SOUNDS_NORMAL_ANOTHER_STORY;
extern const Names PHONE_SOUNDS_GOOD_ANOTHER_STORY;
extern const Names PHONE_SOUNDS_BASIC_UNKNOWN_ROUTE;
extern const Names PHONE_SOUNDS_NORMAL_UNKNOWN_ROUTE;
extern const Names PHONE_SOUNDS_GOOD_UNKNOWN_ROUTE;
extern const Names PHONE_SOUNDS_IVREL_AFTER_ROUTE;

}  // namespace Nimbra::Config::Constants::SETTING::PUSH
