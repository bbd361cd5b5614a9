/*
 * Marks what the player has unlocked for good (chats, guests, pictures) and opens the e-mail
 * exchanges with guests. The chat, guest and photo marks are made on documents held in memory,
 * LTChat, LTGuest and LTPhoto, and the whole document is then handed to a save. Guest marks go
 * through a dirty flag: SaveLifeTimeGuest only marks, and SaveIfGuestDirty must follow to store
 * the result. E-mail changes stay in Emails and are not saved here.
 */
#include "progress/cloud/player.h"

#include <algorithm>
#include <utility>

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/day_list/day.h"
#include "foundation/probability.h"
#include "game_flow/control/special.h"
#include "interface/control/user_interface.h"
#include "platform/action.h"
#include "platform/date_time.h"
#include "platform/log.h"
#include "platform/text.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/save/flags.h"
#include "progress/cloud/sub_manager/email_system.h"
#include "progress/day_list/list_resolver.h"
#include "progress/line_ids.h"
#include "progress/time_zone/tracker.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "story_tables/config/arbiter.h"
#include "web_service/native/push/control.h"
#include "web_service/native/push_notification_manager.h"

namespace Nimbra::Cloud::Client {

namespace {

namespace Flags = Save::Flags;
namespace Log = Platform::Log;
namespace Text = Platform::Text;
using ChatroomList::Chatroom;
using ChatroomList::ChatroomPtr;
using Control::Special;
using DataModel::NXDataTable;
using Platform::Action;
using Platform::DateTime;
using TimeZone::Tracker;
using Controllers = Chat::Command::Controller::Arbiter;
using DayResolver = DayList::ListResolver;
using Notifications = Native::PushNotificationManager;
using RoomResolver = ChatroomList::ListResolver;

// The selected day can be absent, and then the count is 0. UnlockLifeTimeChatsAsync reads that 0
// as a reason not to touch the participation flags of a chat it already knows.
int RoomCountOfSelectedDay() {
    const auto day = DayResolver::SelectedDay();
    if (!day) return 0;
    return static_cast<int>(Special::CheckSpecialRoute() ? Special::GetSpecialChatrooms({day}, true, true, false).size()
                                                         : day->Chatrooms.size());
}

/// True when the document changed.
bool MarkGuest(Save::LifeTimeGuest& document, int index, bool participation, bool reward) {
    // The size is taken as a signed number, so a negative index is caught by this test and does
    // not turn into a huge unsigned one.
    if (index < 0 || index >= std::ssize(document.Guests)) {
        Log::Warning("There is no guest number {}", index);
        return false;
    }
    int& state = document.Guests[index];
    const int before = state;
    // The two steps build on each other: a LOCKED guest marked with participation becomes INVITED
    // here and ATTENDED on the next line, within one call. A guest already ATTENDED matches
    // neither test and is never set back.
    if (state == Save::LifeTimeGuest::LOCKED) state = Save::LifeTimeGuest::INVITED;
    if (participation && state == Save::LifeTimeGuest::INVITED) state = Save::LifeTimeGuest::ATTENDED;
    if (reward) {
        // RewardReceived may be shorter than Guests. It grows to the full guest count, which the
        // index is known to be below, and the entries already there are kept.
        if (index >= std::ssize(document.RewardReceived)) document.RewardReceived.resize(document.Guests.size());
        document.RewardReceived[index] = true;
    }
    // A reward counts as a change even if it was noted before, so it leads to a save each time.
    return reward || state != before;
}

/// True when the picture was locked.
bool UnlockPicture(Save::LifeTimePhoto& photos, const std::string& name) {
    // The table row gives both the album, by character name, and the place in it. An unknown name,
    // a missing album or a place outside the album changes nothing.
    const auto* row = NXDataTable::GetImageInfo(name);
    auto* album = row ? photos.FindAlbum(row->_characterName) : nullptr;
    if (!album || row->_index < 0 || row->_index >= std::ssize(*album)) return false;
    int& status = (*album)[row->_index];
    // Only a LOCKED picture moves on. Without this test a picture with a later status would fall
    // back to UNLOCKED.
    if (status != Constants::PHOTO_ALBUM::STATUS::LOCKED) return false;
    status = Constants::PHOTO_ALBUM::STATUS::UNLOCKED;
    return true;
}

/// False when no reply lies ahead.
bool AskForNextReplyNotice(const Save::Email& email, DateTime now) {
    // Counts the replies from 1, in step with the list below. With the first reply past and the
    // second ahead, the notice is asked for reply 2 and the third is not looked at. A time equal
    // to `now` counts as past.
    int reply = 0;
    for (const auto& time : {email.FirstResponse, email.SecondResponse, email.ThirdResponse}) {
        ++reply;
        if (!time || *time <= now) continue;
        Notifications::ScheduleEmailNotice(Config::Arbiter::GetGuestNameByIndex(email.Index), *time, email.Index,
                                           reply);
        return true;
    }
    return false;
}

}  // namespace

void Player::UnlockLifeTimeChatsAsync(const std::string& scriptName, std::vector<std::string> selects,
                                      bool participation, const Action& success) {
    // The day and room selection is read before the load starts and captured by value, because the
    // player may have moved on by the time the answer arrives.
    const int roomCount = RoomCountOfSelectedDay();
    const ChatroomPtr room = RoomResolver::SelectedRoom;
    std::ranges::transform(selects, selects.begin(), LineIds::Short);

    LoadRemoteLifeTimeChatAsync(User->ID, scriptName, [=, this](const std::shared_ptr<Save::LifeTimeChat>& stored) {
        const bool isKnown = !stored->SID.empty() && Text::Contains(scriptName, stored->GetScriptName());
        if (isKnown) {
            for (const auto& select : selects) LTChat->Selects.insert(Text::ToLower(select));
        } else {
            LTChat = Save::LifeTimeChat::MakeFor(*User, scriptName, selects, roomCount);
        }

        if (Controllers::IsPlaying(Constants::CONTROLLER::VISUAL_NOVEL)) {
            SaveVNStatus(*LTChat);
        } else if (room && (!isKnown || roomCount != 0)) {
            // A chat seen for the first time is marked whatever the room count; a known one only
            // if the selected day has rooms.
            SaveParticipationStatus(GetClearedSection(room), participation, *LTChat);
        }
        MultiAttemptSaveAsync(LTChat, success);
    });
}

// Without an active chatroom the record stays as it is, and the caller saves it all the same.
Save::LifeTimeChat& Player::SaveVNStatus(Save::LifeTimeChat& record) {
    if (Chatroom::ActiveChatroom) record.VN.insert(Chatroom::ActiveChatroom->Section);
    return record;
}

Save::LifeTimeChat& Player::SaveParticipationStatus(int position, bool participation, Save::LifeTimeChat& record) {
    auto& flags = participation ? record.Participation : record.Absent;
    // The length of Absent rules both strings. When participation is recorded, a shorter
    // Participation is filled up with '0' before its position is set; for an absence the resize
    // changes nothing.
    flags.resize(record.Absent.size(), '0');
    Flags::Set(flags, position);
    return record;
}

std::string Player::GetClearedID(const std::string& selectionId) {
    // Cuts from the first '0' on, so "ab007" leaves "007", which as a number becomes "7". If there
    // is no zero, `find` returns npos, and the `min` turns that into an empty part where `substr`
    // would otherwise throw.
    const std::string part = selectionId.substr(std::min(selectionId.find('0'), selectionId.size()));
    const auto number = Text::ParseInt(part);
    return number ? std::to_string(*number) : part;
}

void Player::UnlockLifeTimeGuestsByIds(const std::vector<int>& guests) {
    // The callbacks share one countdown, hence the shared pointer: a plain captured number would
    // be copied into each of them. For three guests the first two callbacks only count down and
    // the third asks for the single save.
    const auto unmarked = std::make_shared<std::size_t>(guests.size());
    for (const int guest : guests) {
        SaveLifeTimeGuest(guest, false, false, [this, unmarked] {
            if (--*unmarked == 0) SaveIfGuestDirty();
        });
    }
}

void Player::SaveLifeTimeGuest(int guestIndex, bool participation, bool reward, const Action& success) {
    // Without the document of the login load the mark starts a fresh one, and the caller still hears back.
    if (!LTGuest) LTGuest = Save::LifeTimeGuest::MakeFor(*User);
    // The player waits for a reward behind the loading overlay; other marks are made in the background.
    const Action stopWaiting = reward ? Action(Control::UserInterface::SoftLoadingViewOblirerate) : Action();
    // The read only proves that the store can be reached; the document in memory is the one that counts.
    LoadAsync<Save::LifeTimeGuest>(
        User->ID,
        [=, this](const auto&) {
            // The flag is only raised here, never lowered, so a mark that changes nothing cannot
            // cancel the save owed to an earlier one.
            if (MarkGuest(*LTGuest, guestIndex, participation, reward)) guestIsDirty = true;
            // Runs even if the mark changed nothing or the index was refused. The countdown in
            // UnlockLifeTimeGuestsByIds depends on that to reach zero.
            success();
        },
        stopWaiting);
}

void Player::SaveLifeTimeGuest(const std::string& guestName, bool participation, bool reward, const Action& success) {
    SaveLifeTimeGuest(Config::Arbiter::GetGuestIndexByName(guestName), participation, reward, success);
}

void Player::SaveIfGuestDirty(const Action& callback) {
    // The flag is lowered before the save begins. A mark made while the save is under way raises
    // it again and is picked up by the next call.
    if (!std::exchange(guestIsDirty, false)) return;
    // Whoever waits for the save is offered a retry; a background save is made up for by the next one.
    if (callback) return MultiAttemptSaveAsync(LTGuest, callback);
    SaveAsync(LTGuest, {}, [this] { guestIsDirty = true; });
}

bool Player::GetLifeTimeGuestRewardState(const std::string& guestName) const {
    const int index = Config::Arbiter::GetGuestIndexByName(guestName);
    // MarkGuest lengthens RewardReceived only when a reward is given, so an index past its end
    // means that no reward was received.
    return LTGuest && index >= 0 && index < std::ssize(LTGuest->RewardReceived) && LTGuest->RewardReceived[index];
}

int Player::UnlockEmailsByGuestIds(const std::vector<int>& guests) {
    const auto before = Emails.size();
    for (const int guest : guests) {
        // HasEmailAt also sees the e-mails added in this loop, so a guest listed twice gets one:
        // {3, 3, 5} on an empty list adds two and returns 2.
        if (!HasEmailAt(guest)) Emails.push_back(Save::Email::MakeFor(guest));
    }
    return static_cast<int>(Emails.size() - before);
}

bool Player::HasEmailAt(int guestIndex) const {
    return std::ranges::any_of(Emails, [&](const auto& email) { return email->Index == guestIndex; });
}

std::vector<std::shared_ptr<Save::Email>> Player::BuildGoodRatedEmails() {
    std::vector<std::shared_ptr<Save::Email>> coming;
    for (const auto& email : Emails) {
        // The chance is drawn once and kept in the e-mail, so later calls return the same guests.
        // The draw runs from 1 to 100: a rating of 0 never passes, 100 always does, and 70 passes
        // on draws up to 70.
        if (!email->CanGoToParty.has_value()) email->CanGoToParty = email->Rating >= Probability::Next(1, 101);
        if (*email->CanGoToParty) coming.push_back(email);
    }
    return coming;
}

void Player::ModifyResponseTimesAndRescheduleEmails(int days) {
    const DateTime now = Tracker::GetUtcGameTime();
    bool noticeAsked = false;
    for (const auto& email : Emails) {
        // The shift needs all three times, since each is dereferenced below. An e-mail that lacks
        // even one gets a fresh set.
        if (email->HasScheduledResponses()) {
            for (auto* time : {&email->FirstResponse, &email->SecondResponse, &email->ThirdResponse})
                *time = (*time)->AddDays(days);
        } else {
            SubManager::EmailSystem::DrawResponseTimes(*email);
        }
        if (AskForNextReplyNotice(*email, now)) noticeAsked = true;
    }
    // Saved once after the loop, and only if at least one notice was asked for.
    if (noticeAsked) Native::Push::Control::Save();
}

void Player::UnlockPhotosAsync(const std::vector<std::string>& names, const Action& callback) {
    bool changed = false;
    for (const auto& name : names) {
        // The loop goes on after the first change, as every name has to be tried; one save then
        // covers them all.
        if (LTPhoto && UnlockPicture(*LTPhoto, name)) changed = true;
    }
    if (!changed) return callback();
    MultiAttemptSaveAsync(LTPhoto, callback);
}

void Player::UpdatePhotoStatus(int status, int index, const std::string& albumType) {
    if (LTPhoto && LTPhoto->SaveAsSeenIfNeeded(status, index, albumType)) SaveAsync(LTPhoto);
}

void Player::LoadLifeTimePhoto() {
    LoadAsync<Save::LifeTimePhoto>(
        User->ID,
        [this](const std::shared_ptr<Save::LifeTimePhoto>& stored) {
            // If nothing is stored, LTPhoto stays as it was. While it is null, UnlockPhotosAsync
            // unlocks nothing and goes straight to its callback.
            if (stored) LTPhoto = Save::LifeTimePhoto::MakeForIfMissing(*User, *stored);
        },
        {}, true, true);
}

}  // namespace Nimbra::Cloud::Client
