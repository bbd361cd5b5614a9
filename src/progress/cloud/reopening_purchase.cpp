/*
 * Pays for a reopened chatroom and finishes a payment that was cut off. Pay writes a marker to the
 * device settings and passes on to Spend, which takes the hourglasses, stores the scripts and only
 * then clears the marker through Finish. Recover reads a leftover marker, makes the room's record
 * again and goes through the same Spend.
 */
#include "progress/cloud/reopening_purchase.h"

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "platform/json.h"
#include "platform/stored_settings.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/kept_request_ids.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/slot_snapshot.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"

namespace Nimbra::Cloud {

namespace {

using ChatroomList::ChatroomPtr;
using Platform::Action;
using Platform::StoredSettings;
constexpr auto& kAction = Constants::LOGGLY::ACTION::HOURGLASS::OPEN_CHATROOM;

// The user id in the key keeps accounts on one device apart. Each user has a single marker, so a
// new Pay replaces the one before.
std::string MarkerKey() { return "prefs.paid_reopening_" + Manager::GetUserId(); }

// Pay and Recover must arrive at the same text for the same room, or the repeated payment would
// not find its kept id.
std::string Purpose(const std::string& script, const std::string& section) {
    return KeptRequestIds::InThisGame("the reopening of chatroom " + script + "_" + section);
}

void Finish(const std::string& purpose) {
    KeptRequestIds::Forget(purpose);
    StoredSettings::DeleteKey(MarkerKey());
    StoredSettings::Save();
}

void Spend(const std::string& purpose, int price, const Action& stored, const Action& refused) {
    // Finish waits for the store to succeed. If the payment goes through and the store does not,
    // the marker remains and Recover has something to work from.
    const Action store = [=] {
        Manager::Player->Store({Storage::Persistent::SaveFile::Scripts}, [=] {
            Finish(purpose);
            stored();
        });
    };
    const Action unpaid = [=] {
        StoredSettings::DeleteKey(MarkerKey());
        StoredSettings::Save();
        refused();
    };
    // The id is kept, with the marker beside it, before the payment leaves.
    Manager::ConsumeHourglasses(price, kAction, store, unpaid, {.purpose = purpose});
}

}  // namespace

void ReopeningPurchase::Pay(const ChatroomPtr& room, bool nextRoomAvailable, int price, const Action& stored,
                            const Action& refused) {
    StoredSettings::SetString(MarkerKey(), Platform::JsonText({{"script", room->ScriptName()},
                                                               {"section", room->Section},
                                                               {"next", nextRoomAvailable},
                                                               {"price", price}}));
    Spend(Purpose(room->ScriptName(), room->Section), price, stored, refused);
}

bool ReopeningPurchase::IsPending() { return Manager::Player && StoredSettings::HasKey(MarkerKey()); }

void ReopeningPurchase::Recover(const Action& callback) {
    const std::string kept = Manager::Player ? StoredSettings::GetString(MarkerKey()) : "";
    const std::optional<Platform::Json> marker = Platform::ParseJson(kept);
    if (!marker || !marker->is_object() || !Manager::Player->CurrentSaveState) return callback();
    const std::string script = Platform::JsonString(*marker, "script");
    const std::string section = Platform::JsonString(*marker, "section");
    const std::string purpose = Purpose(script, section);
    const auto rooms = ChatroomList::ListResolver::GetAllChatrooms();
    const auto room = std::ranges::find_if(
        rooms, [&](const ChatroomPtr& each) { return each->ScriptName() == script && each->Section == section; });
    // The record is looked up only for a room that was found, as the end iterator must not be
    // dereferenced.
    const auto record = room == rooms.end() ? nullptr : Manager::Player->GetCloudScriptByChatroom(*room);
    // Another game, or the room is stored reopened already.
    if (room == rooms.end() || (record && record->ForceAvailable)) {
        Finish(purpose);
        return callback();
    }
    const Platform::Json& price = Platform::JsonMember(*marker, "price");
    const Platform::Json& next = Platform::JsonMember(*marker, "next");
    // The snapshot has to come before the record is made below, so that a refused payment can
    // restore the slot without it. It is shared because the actions that hold it are copied.
    const auto before = std::make_shared<Client::SlotSnapshot>(*Manager::Player);
    const Action putBack = [before, callback] {
        before->Restore(*Manager::Player);
        callback();
    };
    // Spend runs in the callback, once the record has been made, so that the store after the
    // payment includes it. The capture copies `price`, since the local marker it refers to may be
    // gone by then.
    SubManager::DialogueScriptSystem::CreateDialogueScriptIfNeeded(
        script, true, next.is_boolean() && next.get<bool>(), *room,
        [=](const auto&) { Spend(purpose, price.is_number_integer() ? price.get<int>() : 0, callback, putBack); },
        false, true);
}

}  // namespace Nimbra::Cloud
