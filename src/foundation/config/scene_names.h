/*
 * Ties compile-time identifiers to the texts of the level names, so a misspelt identifier stops
 * the build, while a misspelt literal would go unnoticed until run time. The inline constexpr
 * arrays can be included in many translation units and still have one definition. They are plain
 * char arrays: == between two of them, or with a char pointer, compares addresses, so one side
 * must be a std::string or std::string_view for the text to be compared.
 */
#pragma once

#include "foundation/config/constant_types.h"

namespace Nimbra::Config::Constants {

namespace LEVELS {
inline constexpr char AD_ACCEPT[] = "AdAccept";
inline constexpr char AFTER_ENDING[] = "AfterEnding";
// The capital H inside the word is part of the value, so a case-sensitive comparison with
// "BehindStory" fails.
inline constexpr char BEHIND_STORY[] = "BeHindStory";
inline constexpr char CALL_HISTORY[] = "CallHistory";
inline constexpr char CHAT_HISTORY[] = "ChatHistory";
inline constexpr char CHATROOM_LIST[] = "ChatroomList";
inline constexpr char CONTACT_LIST[] = "ContactList";
inline constexpr char DALTORVANE_DLC[] = "DaltorvaneDlc";
inline constexpr char DAY_LIST[] = "DayList";
inline constexpr char DIALOGUE[] = "Dialogue";
inline constexpr char EMAIL_BOX[] = "EmailBox";
inline constexpr char EXTRA[] = "Extra";
inline constexpr char EXTRA_CALL_HISTORY[] = "ExtraCallHistory";
// Starts with the whole text of EXTRA_CALL_HISTORY, so a prefix or substring test for that name
// matches this one too. TEXT_MESSAGE and PROFILE have longer relatives of the same kind; compare
// whole names.
inline constexpr char EXTRA_CALL_HISTORY_LIST[] = "ExtraCallHistoryList";
inline constexpr char EXTRA_CHATROOM_LIST[] = "ExtraChatroomList";
inline constexpr char EXTRA_DAY_LIST[] = "ExtraDayList";
inline constexpr char EXTRA_SPECIAL_LIST[] = "ExtraSpecialList";
inline constexpr char FAKE_SCENE[] = "FakeScene";
inline constexpr char FREE_TALK[] = "FreeTalk";
inline constexpr char GUEST_LIST[] = "GuestList";
inline constexpr char LINKS[] = "Links";
inline constexpr char LOAD_ASSET[] = "LoadAsset";
inline constexpr char LOGIN[] = "Login";
inline constexpr char MAIN_MENU[] = "MainMenu";
inline constexpr char MEMBER_PROFILE[] = "MemberProfile";
inline constexpr char MODE_SELECT[] = "ModeSelect";
inline constexpr char NAME[] = "Name";
inline constexpr char PHONE_CALL[] = "PhoneCall";
inline constexpr char PHOTO_ALBUM[] = "PhotoAlbum";
inline constexpr char PHOTO_TYPE[] = "PhotoType";
inline constexpr char PROFILE[] = "Profile";
inline constexpr char PROFILE_PHOTO[] = "ProfilePhoto";
inline constexpr char ROUTE_SELECT[] = "RouteSelect";
inline constexpr char SAVE_STATE_LIST[] = "SaveStateList";
inline constexpr char SCRIPT_SELECT[] = "ScriptSelect";
inline constexpr char SEASONAL[] = "Seasonal";
inline constexpr char SETTING[] = "Setting";
inline constexpr char SPECIAL[] = "Special";
inline constexpr char SPECIAL_CUT_SCENE[] = "SpecialCutScene";
inline constexpr char SPLASH[] = "Splash";
inline constexpr char STORY_SELECT[] = "StorySelect";
inline constexpr char TEXT_MESSAGE[] = "TextMessage";
inline constexpr char TEXT_MESSAGE_LIST[] = "TextMessageList";
inline constexpr char TIME_ZONE[] = "TimeZone";
inline constexpr char TITLE[] = "Title";
inline constexpr char VISUAL_NOVEL[] = "VisualNovel";
inline constexpr char ZKV_DONATION[] = "ZkvDonation";
inline constexpr char ZKV_PARTY[] = "ZkvParty";
}  // namespace LEVELS

}  // namespace Nimbra::Config::Constants
