/*
 * Supplies the remote log's address and the event names sent to it, grouped by subject. Within
 * most groups the text begins with a common prefix, such as "hourglass." or "notice.", but some
 * entries depart from it, so filter by the quoted text and not by the namespace. The constant can
 * be renamed freely as far as the log is concerned, since only its text is sent.
 */
#pragma once

#include "foundation/config/constant_types.h"

namespace Nimbra::Config::Constants {

/// Event names of the remote log. The service files events by them, so their spelling stays.
namespace LOGGLY {
/// The address of the remote log; the user id follows it.
std::string BASE_URL();

namespace ACTION::HOURGLASS {
inline constexpr char SKIP_DAY[] = "hourglass.skip_day";
// The constants say BUY, but the events are recorded as "open"; a search of the log for "buy"
// finds neither this one nor the next.
inline constexpr char BUY_SOREL_AFTER_DLC[] = "hourglass.open_sorel_after_dlc";
inline constexpr char BUY_DAL_TORVANE_DLC[] = "hourglass.open_daltorvane_dlc";
inline constexpr char OPEN_CHATROOM[] = "hourglass.open_chatroom";
inline constexpr char CHAT_BUBBLE_RANDOM[] = "hourglass.chat_bubble_random";
inline constexpr char MAKE_PHONECALL[] = "hourglass.make_phonecall";
inline constexpr char UNLOCK_AFTER_ENDING[] = "hourglass.unlock_after_ending";
inline constexpr char UNLOCK_SECRET_EPISODE[] = "hourglass.unlock_secret_episode";
inline constexpr char LOAD_SAVE_STATE[] = "hourglass.load_save_state";
inline constexpr char UNLOCK_SAVE_SLOT[] = "hourglass.unlock_save_slot";
inline constexpr char VIEW_GUEST[] = "hourglass.view_guest";
inline constexpr char SKIP_ROUTE[] = "hourglass.skip_route";
inline constexpr char INGAME_RANDOM_REWARD[] = "hourglass.ingame_random_reward";
inline constexpr char LINK_AD_REWARD[] = "hourglass.link_ad_reward";
}  // namespace ACTION::HOURGLASS

namespace NOTICE {
// The texts in this group are not always the constant's name in lower case, so copy the quoted
// text when searching the log.
inline constexpr char LOGIN_SUCCESS[] = "notice.login_sucess";
inline constexpr char BUY_SUCCESS[] = "notice.buy_success";
inline constexpr char TRY_UPDATE_HG[] = "notice.try_update_hourglass";
// Marks the end of using a heart; HEART_USE_START, further down, has the matching "start" text.
inline constexpr char HEART_USE[] = "notice.heart_use_complete";
inline constexpr char HEART_SAVE[] = "notice.heart_save";
inline constexpr char GUEST_VIEW[] = "notice.guest_view";
inline constexpr char LOAD_FAIL[] = "notice.load_fail";
// The scene events put the noun first, so all three share the prefix "notice.scene_".
inline constexpr char SAVE_SCENE[] = "notice.scene_save";
inline constexpr char LOAD_SCENE[] = "notice.scene_load";
// The parentheses are literal characters of the event name; nothing is filled in for them.
inline constexpr char OVERWRITE_SCENE[] = "notice.scene_overwrite(prevData)";
inline constexpr char SAVE_BACKUP[] = "notice.save_backup";
// The text is narrower than the constant: it names a logout on entering a chatroom.
inline constexpr char LOGOUT_ACCOUNT[] = "notice.enter_chatroom_logout_account";
inline constexpr char TIME_ZONE[] = "notice.timezone";
inline constexpr char PARTY_VIEW[] = "notice.party";
inline constexpr char GAME_OVER_SUCCESS[] = "notice.gameover_success";
// This text is also the beginning of SPACESHIP_INDEMNIFICATION_DUPLICATION. A prefix search
// therefore returns both events, and only an exact match separates them.
inline constexpr char SPACESHIP_INDEMNIFICATION[] = "notice.spaceship_indemnification";
inline constexpr char SPACESHIP_TIME_MODIFICATION[] = "notice.spaceship_time_modification";
inline constexpr char SPACESHIP_INDEMNIFICATION_DUPLICATION[] = "notice.spaceship_indemnification_duplication";
inline constexpr char MAX_SPEED_EVENT_UNLOCK[] = "notice.max_speed_event_unlock";
inline constexpr char START_OVER[] = "notice.start_over";
inline constexpr char START_LOAD_LOCALDATA[] = "notice.fatching_savedata_loadstart";
inline constexpr char HEART_USE_START[] = "notice.heart_use_start";
inline constexpr char INTERNAL_WRITE[] = "notice.internal_write";
inline constexpr char UNBAN_ACCOUNT[] = "notice.unban_account";
inline constexpr char BACK_PREVIOUS_SCENE[] = "notice.back_to_previous_scene";
inline constexpr char SELECT_EMAIL[] = "notice.select_email";
inline constexpr char NETWORK_ERROR[] = "notice.network_error";
// The received and missed calls share "notice.phone_call_", so one prefix finds both outcomes.
inline constexpr char RECEIVE_PHONE_CALL[] = "notice.phone_call_receive";
inline constexpr char MISSED_PHONE_CALL[] = "notice.phone_call_missed";
inline constexpr char TEXTMESSAGE_SAVE[] = "notice.text_message_saved";
inline constexpr char INIT_NEW_LOCAL_SAVE_DATA[] = "notice.intialize_new_local_save_data";
}  // namespace NOTICE

namespace ERROR {
// The Windows header wingdi.h defines ERROR as a macro, which would replace the name of this
// namespace if it were included first.
inline constexpr char POST_LOGIN_ERROR[] = "error.login_exception";
inline constexpr char SPACESHIP_INITALIZE_ERROR[] = "error.spaceship_initialize_exception";
inline constexpr char SPACESHIP_TOUCH_MSG_LOAD_ERROR[] = "error.spaceship_touch_msg_load_exception";
inline constexpr char SAVE_TO_DEVICE[] = "error.save_to_device";
inline constexpr char QUERY_ASYNC[] = "error.query_async";
// Notification errors have a second level, "error.notification.", which the removal error below
// shares.
inline constexpr char NEW_CHATROOM_NOTIFICATION_MISSED_CREATE[] =
    "error.notification.new_chatroom_notification_create_failed";
inline constexpr char NOTIFICATION_REMOVE_ERROR[] = "error.notification.remove_error";
// Begins with "client_error." and not "error.", so a filter on the start of the text must list it
// separately.
inline constexpr char DISK_FREE_SPACE_LACK[] = "client_error.disk_free_space_lack";
inline constexpr char MESSENGER_ERROR[] = "error.messenger.null_error";
inline constexpr char MESSENGER_QUEUE_ERROR[] = "error.messenger.queue_error";
inline constexpr char DEVIDE_SCRIPT_NOT_FOUND[] = "error.divided_script_not_found";
inline constexpr char EXTRA_CHAT_ROOM_LOAD_ERROR[] = "error.extra_chat_room_load_error";
inline constexpr char U_ROUTE_CORVIN_PHOTO_INIT_FAIL[] = "error.u_route_corvin_photo_init_fail";
inline constexpr char EVENT_INTRO_CHAT_EXCEPTION[] = "error.event_intro_chat_load_error";
inline constexpr char TITLE_RESOURCE_LOAD_EXCEPTION[] = "error.title_resource_load_error";
inline constexpr char ASSET_BUNDLE_LOAD_EXCEPTION[] = "error.bundle_load_exception";
// This and the next event share "error.update_reward_", but only the next names the space chip.
inline constexpr char UPDATE_REWARD_EXCEPTION[] = "error.update_reward_provide_exception";
inline constexpr char SPACE_CHIP_REWARD_UPDATE[] = "error.update_reward_spacechip_exception";
}  // namespace ERROR

namespace ANOMALY {
// This group shares "client.anomaly.". The endings are abbreviated, with "ctor" for a constructor,
// "fperf" for finish perform and "dtor" for a destructor.
inline constexpr char MESSAGE_COMMAND_CONSTRUCT[] = "client.anomaly.message_ctor";
inline constexpr char MESSAGE_COMMAND_FINISH_PERFORM[] = "client.anomaly.message_fperf";
inline constexpr char DELAY_COMMAND_CONSTRUCT[] = "client.anomaly.delay_ctor";
inline constexpr char TEXT_MESSAGE_CONTROLLER_SORT[] = "client.anomaly.tm_controller_sort";
inline constexpr char MESSENGER_CONTROLLER_DESTRUCT[] = "client.anomaly.messenger_controller_dtor";
inline constexpr char SET_CONTROLLER_EXCEPTION[] = "client.anomaly.set_controller_exception";
inline constexpr char SET_SCROLL_BAR_EXCEPTION[] = "client.anomaly.set_pseudoscrollbar_exception";
}  // namespace ANOMALY

namespace EVENT_NOTICE {
// The two anniversary events have no dotted prefix at all, while the rest of this group start with
// "client.".
inline constexpr char ANNIVERSARY_DAY_EVENT_START[] = "anniversary_day_event_start";
inline constexpr char ANNIVERSARY_DAY_REWARD_GET[] = "anniversary_day_reward_get";
// A filter on "client." collects this and the following events together with the whole ANOMALY
// group.
inline constexpr char MAX_CHAT_SPEED_EXPIRATION[] = "client.max_chat_speed_free_expriation";
inline constexpr char HOURGLASS_REWARD[] = "client.hourglass_reward";
inline constexpr char POPUP_CONFIRM_CLICK[] = "client.popup_confirm_click";
// An error by its text, but filed under "client.", so a filter on "error." at the start passes
// over it.
inline constexpr char GET_EVENT_RATE_EXCEPTION[] = "client.get_event_rate_error";
inline constexpr char DISCOUNT_SKIP_DAY_EVENT[] = "client.discount_skip_day_price";
}  // namespace EVENT_NOTICE

}  // namespace LOGGLY

}  // namespace Nimbra::Config::Constants
