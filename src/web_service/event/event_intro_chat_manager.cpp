/*
 * Finds the intro chat scheduled for the current moment and opens one of its sections. The
 * schedule comes from a parameter of the RANDOM_INTRO_CHAT event and is turned into a list of
 * rooms, one for each section. An empty list, whether from a fault or because nothing is due,
 * leads to the caller's fail action; otherwise a room is picked once the story texts are reloaded.
 */
#include "web_service/event/event_intro_chat_manager.h"

#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/probability.h"
#include "foundation/threading/main_thread.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/text.h"
#include "script_engine/archive/script.h"
#include "web_service/client/reply.h"

namespace Nimbra::Event {

using ChatroomList::Chatrooms;
using WebService::Reply::TextOf;

namespace {

// Returns an empty list so that a caller can report and give up in one statement.
Chatrooms ReportFault(const std::string& message) {
    Control::Loggly::LogNotice(Constants::LOGGLY::ERROR::EVENT_INTRO_CHAT_EXCEPTION, message);
    Platform::Log::Warning("No intro chat: {}", message);
    return {};
}

/// The schedule maps a script's file name to its start, its end and its number of sections.
Chatrooms RoomsScheduledAt(const Platform::Json& schedule, Platform::DateTime now) {
    if (!schedule.is_object()) return ReportFault("ChatroomArray is not a JSON object.");
    for (const auto& [file, entry] : schedule.items()) {
        // Entries are checked in order until one is current, so a faulty entry ends the search
        // even when a later one would be due.
        if (!entry.is_array() || entry.size() < 3) return ReportFault(file + " lacks its three values.");
        const auto start = CloudEvent::ReadTime(TextOf(entry[0]));
        const auto end = CloudEvent::ReadTime(TextOf(entry[1]));
        if (!start || !end) return ReportFault(file + " has an unreadable date.");
        // Both ends are inclusive, and the first entry whose span holds `now` wins.
        if (now < *start || *end < now) continue;

        // Read only for the current entry. A count of 0 or less makes no rooms, which ends in the
        // fail action.
        const auto sections = Platform::Text::ParseInt(TextOf(entry[2]));
        if (!sections) return ReportFault(file + " has an unreadable number of sections.");
        if (file.empty()) return {};
        return EventManager::MakeIntroDummyChatrooms(std::make_shared<Archive::Script>(file, file, "", "", true),
                                                     *sections);
    }
    return {};
}

}  // namespace

void EventIntroChatManager::LoadEventIntroChat(Platform::Action failAction) {
    Chatrooms rooms;
    if (const auto event = GetCloudEventByEventCode(CODE::RANDOM_INTRO_CHAT)) {
        rooms =
            RoomsScheduledAt(WebService::Reply::Parse(event->Parameter("ChatroomArray")), Platform::Clock::LocalNow());
    }
    if (rooms.empty()) {
        failAction();
    } else {
        LoadEventDialougue(rooms);
    }
}

void EventIntroChatManager::LoadEventDialougue(const Chatrooms& rooms) {
    // The list is captured by copy because the callback can run after this method has returned.
    Threading::MainThread::EnqueueCoroutine(AssetBundleSystem::AssetBundleManager::ReloadTextAssetBundle([rooms] {
        // `rooms` must not be empty, as there would be nothing to draw; LoadEventIntroChat checks
        // this before calling.
        const auto& room = rooms.at(Probability::Next(0, static_cast<int>(rooms.size())));
        Control::Level::LoadSpecialDialogueScene(room, room->ArchiveScript, true);
    }));
}

}  // namespace Nimbra::Event
