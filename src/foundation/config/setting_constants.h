/*
 * Collects the keys, default values, file names and templates behind the app's settings and
 * storage, and declares the functions that read and write the voice switches. PREFS holds the key
 * texts, and DEFAULT repeats part of its structure with the values, so PREFS::PUSH::EMAIL has its
 * default in DEFAULT::PUSH::EMAIL. Texts with {0} or {1} are templates and have to be formatted
 * before use. Key and file texts name data that outlives a run: changing one leaves what was
 * stored under the old text unread.
 */
#pragma once

#include "foundation/config/constant_types.h"

namespace Nimbra::Config::Constants {

// Max is no store but the number of stores: PlayStore is 0, AppStore is 1, so Max is 2. A new
// store belongs before it.
enum class eStoreType { PlayStore, AppStore, Max };
enum class eServiceType { GLOBAL_DEV, GLOBAL_LIVE, TAIWAN_DEV, TAIWAN_LIVE };

namespace SETTING {
// The numbers index VOICE_NAMES, and through it they form the stored keys. Add or move a voice in
// both places at the same position; other is 8, the last of the nine entries.
enum class eVoiceName { torvane, drav, corvin, pellaro, mirelka, tolvek, nerith, sorel, other };
/// The value names of eVoiceName, in order.
inline const TextList VOICE_NAMES{"torvane", "drav",   "corvin", "pellaro", "mirelka",
                                  "tolvek",  "nerith", "sorel",  "other"};

/// Keys of the stored settings.
namespace PREFS {
inline constexpr char TRY_BUY_NEXT_DAY[] = "prefs.buy_next_day";
inline constexpr char LOCALE[] = "prefs.locale";
inline constexpr char REFERRING_LEVEL[] = "prefs.referring_level";
inline constexpr char DEFAULT_PROFILE_PHOTO[] = "prefs.default_profile_photo";
inline constexpr char SESSION_EMAIL[] = "prefs.session_email";
inline constexpr char SESSION_ID[] = "prefs.session_id";
// A template: with the argument 5 the key is "prefs.storage_location_5". Used unformatted, the
// braces would become part of the key.
inline constexpr char STORAGE_LOCATION[] = "prefs.storage_location_{0}";
// Unlike its neighbours this key has no "prefs." prefix, so picking out settings by that prefix
// misses it.
inline constexpr char KEY_LAST_CONNECT_TIME[] = "last_server_time";
// The 2 at the end is part of the key; "prefs.april_fools_theme" would be a different entry.
inline constexpr char APRILFOOLS[] = "prefs.april_fools_theme2";
inline constexpr char APRILFOOLS_FORCED_OFF[] = "prefs.april_fools_theme_forced_off";
inline constexpr char RESOURCE_BUNDLE_CACHE[] = "prefs.resource_bundle_cache";
// The text does not follow the constant's name, so look for "donation_possibility" when inspecting
// stored data.
inline constexpr char DONATION_DUPLICATE[] = "prefs.donation_possibility";
inline constexpr char SUMMER_EVENT_ANNOUNCE_POPUP_VIEW[] = "prefs.active_summer_event_announce_popup_view";
/// Follows the user id and "_".
inline constexpr char IMAGE_POPUP_DONT_SHOW[] = "prefs.image_popup_dont_show";

namespace SOUND {
inline constexpr char BGM[] = "prefs.sound.bgm";
inline constexpr char SFX[] = "prefs.sound.sfx";
// A key of its own, apart from the switches made with DEFAULT_FORMAT, which add a dot and the
// voice's name to this text. DEFAULT::SOUND::VOICE is a float, whereas the switches are ints.
inline constexpr char VOICE[] = "prefs.sound.voice";
inline constexpr char CHARACTER_VOICE[] = "prefs.sound.character_voice";
// GetSaveKey replaces {0} with an entry of VOICE_NAMES; tolvek gives "prefs.sound.voice.tolvek".
inline constexpr char DEFAULT_FORMAT[] = "prefs.sound.voice.{0}";

std::string GetSaveKey(eVoiceName voiceName);
int GetVoice(eVoiceName voiceName);
void SetVoice(eVoiceName voiceName, int isOn);
bool IsPlayVoice(eVoiceName voiceName);
bool IsPlayVoice(const std::string& speaker);
}  // namespace SOUND

namespace CHAT {
// The chat namespace does not show in this key, though it does in "prefs.chat.max_bubbles", so the
// keys cannot be derived from the namespaces.
inline constexpr char DELAY_SPEED[] = "prefs.delay_speed";
inline constexpr char MAX_BUBBLES[] = "prefs.chat.max_bubbles";
}  // namespace CHAT

namespace FX {
inline constexpr char TOUCHFX[] = "prefs.fx.touchfx";
}  // namespace FX

namespace PUSH {
inline constexpr char MESSAGE[] = "prefs.push.message";
inline constexpr char MESSAGE_SOUND[] = "prefs.push.message_sound";
inline constexpr char PHONE_SOUND[] = "prefs.push.phone_sound";
inline constexpr char EMAIL[] = "prefs.push.email";
inline constexpr char EMAIL_SOUND[] = "prefs.push.email_sound";
inline constexpr char CHATROOM[] = "prefs.push.chatroom";
inline constexpr char ADVERTISEMENT[] = "prefs.push.advertisement";
inline constexpr char ADVERTISEMENT_ASKED[] = "prefs.push.advertisement_asked";
}  // namespace PUSH

}  // namespace PREFS

namespace DEFAULT {
// Text and not a number: the leading zero would be lost in an int.
inline constexpr char PROFILE_PHOTO[] = "01";
inline constexpr int APRILFOOLS = 0;
inline constexpr int APRILFOOLS_FORCED_OFF = 0;

namespace STORAGE_LOCATION {
inline constexpr int INTERNAL = 0;
inline constexpr int EXTERNAL = 1;
}  // namespace STORAGE_LOCATION

namespace SOUND {
// Volumes are floats, and these two start below the 1.0 of VOICE. The switches in FX and PUSH are
// ints with 0 or 1, so the two groups need different accessors.
inline constexpr float BGM = 0.7f;
inline constexpr float SFX = 0.7f;
inline constexpr float VOICE = 1.0f;
}  // namespace SOUND

namespace FX {
inline constexpr int TOUCHFX = 1;
}  // namespace FX

namespace PUSH {
inline constexpr int MESSAGE = 1;
inline constexpr int EMAIL = 1;
inline constexpr int CHATROOM = 1;
// Off by default, unlike the message, e-mail and chatroom switches. ADVERTISEMENT_ASKED has a key
// of its own, so an advertisement value of 0 can be told apart from a question not yet put to the
// user.
inline constexpr int ADVERTISEMENT = 0;
inline constexpr int ADVERTISEMENT_ASKED = 0;
inline constexpr char MESSAGE_SOUND[] = "basic_default";
inline constexpr char PHONE_SOUND[] = "basic_default";
inline constexpr char EMAIL_SOUND[] = "default_1";
}  // namespace PUSH

}  // namespace DEFAULT

}  // namespace SETTING

namespace STORAGE {
inline constexpr char TIME_STORE[] = "time-store.bin";

namespace PERSISTENT {
inline constexpr char BASE_PATH[] = "persistent";
inline constexpr char TEMP_PATH[] = "temp";
// The argument comes first: 3 gives "3-save". The text has no path separator, so joining it to a
// directory is up to the caller.
inline constexpr char SAVE_PATH[] = "{0}-save";
inline constexpr char TEXT_MESSAGE[] = "text_message.bin";
inline constexpr char PHONE_CALL[] = "phone_call.bin";
inline constexpr char SCRIPT[] = "script.bin";
inline constexpr char EMAIL[] = "email.bin";
inline constexpr char HEART[] = "heart.bin";
inline constexpr char SAVE_STATE[] = "save_state.bin";

namespace PHOTO {
inline constexpr char PATH[] = "profile-photo";
}  // namespace PHOTO

}  // namespace PERSISTENT

}  // namespace STORAGE

namespace LOCALE {
inline constexpr char KOREAN[] = "ko-KR";
inline constexpr char ENGLISH[] = "en-US";
inline constexpr char SPANISH[] = "es-ES";
inline constexpr char TAIWAN[] = "zh-TW";
// Built from the constants above, so a changed locale text carries over. A new locale is accepted
// once it is added here too.
inline const TextList ACCEPTED{KOREAN, ENGLISH, SPANISH, TAIWAN};
}  // namespace LOCALE

namespace DEVICE {
// Lower case, while AWS::S3::DIRECTORY::PLATFORM is "Android". S3 object keys are case-sensitive,
// so the two cannot replace each other.
inline constexpr char OS[] = "android";
/// "@" and the domain of guest accounts.
std::string GUEST_QUALIFIER();
/// The version name of the app.
std::string VERSION();
/// The version code of the app.
int BUNDLE();
}  // namespace DEVICE

namespace AWS {
inline constexpr char CACHE[] = "aws-cache.txt";
// A single char, not a text like its neighbours; it has no terminating zero and must not be passed
// as a C string.
inline constexpr char CACHE_INFO_SORTATION = ';';

namespace S3::DIRECTORY {
inline constexpr char SAVE_DATA[] = "save-data";
inline constexpr char AB_PREFIX[] = "asset-bundles";
inline constexpr char PLATFORM[] = "Android";
}  // namespace S3::DIRECTORY

}  // namespace AWS

namespace ENVIRONMENT {
inline constexpr int CONSECUTIVE_ELAPSED_DAY_OFFSET = 1;
inline constexpr int BRANCH_OPEN_MAX_ELAPSED_DAY = 2;
inline constexpr int ENDING_MAX_COUNT = 7;
inline constexpr int UPDATE_RETRY_COUNT = 2;
inline constexpr int HEART_EXCHANGE_NEEDED = 100;
inline constexpr char DEFAULT_TEXT_EFFECT_STRING[] = ">>>>>>> Welcome to the association.";
}  // namespace ENVIRONMENT

/// Translation keys of guest e-mails: {0} is the e-mail's index, {1} the answer's number from 1.
namespace LKEY {
// Takes the index alone and ends in a fixed 0. The other templates need two arguments: index 12
// and answer 2 turn USER_GOOD_TITLE into "12.user.reply.good.title.2". An answer counted from 0
// would ask for a key outside the numbering.
inline constexpr char NPC_DEFAULT_CONTENT[] = "{0}.npc.reply.default.content.0";
inline constexpr char USER_GOOD_TITLE[] = "{0}.user.reply.good.title.{1}";
inline constexpr char USER_GOOD_CONTENT[] = "{0}.user.reply.good.content.{1}";
inline constexpr char NPC_GOOD_CONTENT[] = "{0}.npc.reply.good.content.{1}";
inline constexpr char USER_BAD_TITLE[] = "{0}.user.reply.bad.title.{1}";
inline constexpr char USER_BAD_CONTENT[] = "{0}.user.reply.bad.content.{1}";
inline constexpr char NPC_BAD_CONTENT[] = "{0}.npc.reply.bad.content.{1}";
}  // namespace LKEY

/// Templates of the choices.
namespace PATHS::IMAGE_PATH {
// Bare names without a folder, in spite of the namespace; a path has to be put in front where one
// is needed.
inline constexpr char MESSENGER_BUTTON[] = "ChoiceAnswerButton";
inline constexpr char TEXT_MESSAGE_BUTTON[] = "ChoiceTextMessageButton";
inline constexpr char NORMAL_BUTTON[] = "ChoiceButton";
inline constexpr char CHOICE_PANEL[] = "ChoicePanel";
}  // namespace PATHS::IMAGE_PATH

}  // namespace Nimbra::Config::Constants
