/*
 * Creates text threads, dates their lines and stores what the player has read or answered. A new
 * text becomes a thread with dated lines and a notice. When the player leaves a thread,
 * SaveTextScriptData takes the pending hearts and selections, dates the sender's reply to the last
 * selection, and hands over to SaveTextMessage if there is something to keep. That step runs as a
 * chain: reload the user, credit lifetime hearts, then commit thread and slot hearts together.
 * AnticipatingMessage marks a thread that still waits for lines from the sender.
 */
#include "progress/cloud/sub_manager/text_message_script_system.h"

#include <algorithm>
#include <array>

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "foundation/probability.h"
#include "interface/layout/tray.h"
#include "platform/action.h"
#include "platform/date_time.h"
#include "platform/text.h"
#include "progress/cloud/kept_request_ids.h"
#include "progress/cloud/manager.h"
#include "progress/storage/temporary/arbiter.h"
#include "progress/time_zone/tracker.h"
#include "script_engine/archive/command_control.h"
#include "script_engine/archive/stem.h"
#include "script_engine/chat/command/fiddler/basic.h"
#include "script_engine/config/chat_constants.h"
#include "story_tables/config/arbiter.h"
#include "web_service/native/push/control.h"
#include "web_service/native/push_notification_manager.h"

namespace Nimbra::Cloud::SubManager {

namespace {

namespace Text = Platform::Text;
using ChatroomList::ChatroomPtr;
using Control::Loggly;
using Platform::Action;
using Platform::DateTime;
using TimeZone::Tracker;
using Notifications = Native::PushNotificationManager;
using Pending = Storage::Temporary::Arbiter;
using ThreadPtr = TextMessageScriptSystem::ThreadPtr;

constexpr std::size_t kUidLength = 8;

DateTime DrawDeliveryTime() { return Probability::NextUtcRealDateTime(10, 30); }

/// Dates the sender's reply to an answer. Returns whether the thread has to be stored.
bool ScheduleReply(Save::TextMessage& thread, const std::string& answer) {
    const auto& archive = Archive::Stem::TextMessageManager();
    const auto lines = archive.CollectCommandsAfterSelect(thread.Section, answer, thread.IsPresent);
    const auto preview = TextMessageScriptSystem::ResolveAnticipatedMessage({lines.begin(), lines.end()});
    // No preview means that no line follows this answer, so the thread stops waiting, and that
    // change has to be stored.
    if (!preview) {
        thread.AnticipatingMessage = false;
        return true;
    }

    // Drawn once, so that the dated lines and the notice share the same time.
    const DateTime time = DrawDeliveryTime();
    // When no line is added, the waiting flag stays as it was and no notice is scheduled.
    if (thread.AppendDatedUidsFromCollection(archive.BuildNextDatedUids(lines, thread.Npc, time)) == 0) return false;
    thread.AnticipatingMessage = true;
    Notifications::ScheduleTextNotice(Text::Split(thread.Section, '_').back(), time, *preview, thread.Section);
    return true;
}

}  // namespace

bool TextMessageScriptSystem::IsFrom(const Save::TextMessage& thread, const std::string& npc) {
    // Works one way: a search for Ivrel also finds Sorel's threads, but a search for Sorel does
    // not find Ivrel's.
    return Text::EqualsIgnoreCase(thread.Npc, npc) ||
           (npc == Constants::NAMES::IVREL && Text::EqualsIgnoreCase(thread.Npc, Constants::NAMES::SOREL));
}

ThreadPtr TextMessageScriptSystem::FindTextByNpc(const std::shared_ptr<Client::Player>& player,
                                                 const std::string& npc) {
    if (!player) return nullptr;
    ThreadPtr latest;
    for (const auto& thread : player->TextMessages) {
        // The strict comparison keeps the thread that stands first in the list when two have the
        // same time.
        if (IsFrom(*thread, npc) && (!latest || thread->ResolveDateTimeFromLine() > latest->ResolveDateTimeFromLine()))
            latest = thread;
    }
    return latest;
}

ThreadPtr TextMessageScriptSystem::FindText(const std::shared_ptr<Client::Player>& player, const std::string& npc,
                                            const std::string& section) {
    if (!player) return nullptr;
    const auto found = std::ranges::find_if(player->TextMessages, [&](const auto& thread) {
        return IsFrom(*thread, npc) && Text::EqualsIgnoreCase(thread->Section, section);
    });
    return found == player->TextMessages.end() ? nullptr : *found;
}

// Returns the number of dated lines added, which is 0 when the thread exists or the section is
// unknown. It does not call the push save itself; callers add up the results and do that once.
int TextMessageScriptSystem::CreateTextScriptIfNeeded(const std::string& npc, const std::string& section,
                                                      bool isPresent, std::optional<DateTime> deliveryTime) {
    if (!Manager::Player) return 0;
    const DateTime time = deliveryTime ? *deliveryTime : DrawDeliveryTime();
    if (FindText(Manager::Player, npc, section)) return 0;

    // A missed room's row may name a text that nobody has written: it sends nothing.
    const auto& archive = Archive::Stem::TextMessageManager();
    if (!archive.HasSection(section, isPresent)) return 0;
    // Each section is a thread of its own, so that a later text leaves an earlier one's question open. It goes under
    // the name of the sender's earlier threads, which for Ivrel may be Sorel's.
    const auto earlier = FindTextByNpc(Manager::Player, npc);
    const auto thread = std::make_shared<Save::TextMessage>(Save::TextMessage{
        .Npc = earlier ? earlier->Npc : npc, .Section = section, .IsPresent = isPresent, .AnticipatingMessage = true});
    const int added = thread->AppendDatedUidsFromCollection(archive.BuildNextDatedUids(section, npc, isPresent, time));
    Manager::Player->AppendTextMessage(thread);
    Notifications::ScheduleTextNotice(npc, time, archive.DetermineFirstPreviewText(section, isPresent), section);
    return added;
}

void TextMessageScriptSystem::UnlockTextMessages(const std::vector<Storage::Temporary::TextMessage>& pending) {
    int added = 0;
    for (const auto& text : pending) added += CreateTextScriptIfNeeded(text.Npc, text.Section, text.IsPresent);
    if (added > 0) Native::Push::Control::Save();
}

int TextMessageScriptSystem::UnlockTextMessagesForChatroom(const ChatroomPtr& room, const ChatroomPtr& nextRoom,
                                                           bool useRoomTime) {
    // While the next room belongs to the same section nothing is sent, so the missed texts wait
    // until the section changes.
    if (!room || room->IsSameSection(nextRoom)) return 0;
    // Left empty, it makes each text draw a delivery time of its own; otherwise all of them share
    // the next room's start, converted to UTC.
    std::optional<DateTime> time;
    if (useRoomTime && nextRoom)
        time =
            Tracker::ConvertLocalToUtcTime(nextRoom->ConvertStartTimeToLocalDateTime(Manager::GetGameLocalStartTime()));

    int added = 0;
    for (const auto& section : Config::Arbiter::GetMissedTextMessageIdsByChatroom(room)) {
        // The last character of the section names the sender: a section that ends in "j" goes to
        // npc "j". The test for empty must stay, because back() on an empty string is undefined.
        if (!section.empty()) added += CreateTextScriptIfNeeded({section.back()}, section, false, time);
    }
    if (added > 0) Native::Push::Control::Save();
    return added;
}

void TextMessageScriptSystem::SaveTextScriptData(const ThreadPtr& thread, bool hasNewSelect, const Action& callback) {
    // Both lists are popped before the null check, so leftovers of this chat cannot be counted for
    // the next thread.
    const auto hearts = Pending::PopHearts();
    const auto selects = Pending::PopSelects();
    if (!thread) return callback();

    // Has to be worked out before Seen is set below, or a first reading would no longer count as a
    // change.
    bool needsSave = !thread->Seen || IsNewHeartsAvailable(hearts, thread->HeartUids);
    if (!selects.empty() && hasNewSelect) {
        // Only the last selection decides the reply. A false result leaves needsSave as it is, so
        // a first reading or new hearts are still stored.
        if (ScheduleReply(*thread, selects.back())) needsSave = true;
    } else if (thread->AnticipatingMessage && thread->IsNewTextMessageAvailable()) {
        // Without a new selection, an awaited message that is now available ends the waiting.
        thread->AnticipatingMessage = false;
        needsSave = true;
    }
    thread->Seen = true;
    SaveTextMessage(thread, hearts, needsSave, callback);
}

bool TextMessageScriptSystem::IsNewHeartsAvailable(const Hearts& hearts, const std::vector<std::string>& heartUids) {
    // Compares by uid, so hearts the thread has already counted do not cause another save. An
    // empty list gives false.
    return std::ranges::any_of(hearts, [&](const auto& heart) { return !std::ranges::count(heartUids, heart.Uid); });
}

// Picks the text shown in the notice: the last spoken line, without its speaker and with the
// username filled in.
std::optional<std::string> TextMessageScriptSystem::ResolveAnticipatedMessage(const std::vector<std::string>& lines) {
    using Chat::Command::Fiddler::Basic;
    if (lines.empty()) return std::nullopt;
    const auto spoken = [](const std::string& line) { return !line.empty() && !HasCommand(line); };
    const auto text = [](const std::string& line) {
        return Basic::InsertUsername(Basic::ParseSpeakerAndText(line).second);
    };
    // A single line is used even if it is a command, and then goes out unparsed.
    if (lines.size() == 1) return spoken(lines.front()) ? text(lines.front()) : lines.front();
    // The first line is never the preview. A reply without a spoken line after it still comes, under its second line.
    const auto speech = std::find_if(lines.rbegin(), std::prev(lines.rend()), spoken);
    // With three lines of which the first two are spoken, the backward search stops at the second
    // and returns its text. If only the first is spoken, the search runs to its end and lines[1]
    // is returned unparsed.
    return speech == std::prev(lines.rend()) ? lines[1] : text(*speech);
}

bool TextMessageScriptSystem::HasCommand(const std::string& line) {
    namespace SYNTAX = Constants::CHAT::COMMAND_SYNTAX;
    // Only these three commands disqualify a line; a line with a different command still counts as
    // spoken.
    return std::ranges::any_of(std::array{SYNTAX::PLUS, SYNTAX::HEART, SYNTAX::SELECT_END},
                               [&](const char* command) { return Archive::CommandControl::IsCommand(line, command); });
}

void TextMessageScriptSystem::SaveTextMessage(const ThreadPtr& thread, const Hearts& hearts, bool needsSave,
                                              const Action& callback) {
    namespace NOTICE = Constants::LOGGLY::NOTICE;
    if (!Manager::Player || (!needsSave && callback)) return callback();

    Client::Player& player = *Manager::Player;
    // The callbacks run later: thread, hearts and callback are copied into them, but player is
    // held by reference, so that Player object must outlive the whole chain.
    player.ReloadRemoteUserAsync([=, &player](const auto&) {
        // From here on, only the hearts that the thread returns as needed are used, so the
        // purpose, the lifetime credit and the slot all work with the same list.
        const Hearts needed = thread->AppendNeededHearts(hearts);
        const std::string purpose = KeptRequestIds::TextPurpose(*thread, needed);
        player.CreditLifetimeHearts(purpose, needed, [=, &player] {
            if (player.IncrementHearts(needed, false) != 0) {
                Loggly::LogNotice(NOTICE::HEART_SAVE, Text::Format("TextMessageScript = {0} Heart = {1}",
                                                                   thread->Section, player.Heart->ToString()));
            }
            player.MultiAttemptSaveAsync(player.User, Layout::Tray::RefreshHeartHourglassDisplayValues);
            Native::Push::Control::Save();
            // The thread counts the hearts as given: it and the hearts are one commit.
            player.Store({Storage::Persistent::SaveFile::TextMessages, Storage::Persistent::SaveFile::Heart},
                         [purpose, callback] {
                             // The purpose is forgotten only once the store calls back. Dropping
                             // it earlier would lose the tie between the credited hearts and a
                             // thread that is not yet stored.
                             KeptRequestIds::Forget(purpose);
                             if (callback) callback();
                         });
            Loggly::LogNotice(NOTICE::TEXTMESSAGE_SAVE,
                              Text::Format("TextMessageScript = {0} Npc = {1} IsPresent = {2}", thread->Section,
                                           thread->Npc, thread->IsPresent));
        });
    });
}

bool TextMessageScriptSystem::NeedsCorrection(const Save::DatedUidMap& datedUids) {
    // True as soon as one uid is shorter than eight characters and contains a '0'; an empty map
    // gives false.
    return std::ranges::any_of(datedUids, [](const auto& line) {
        return line.first.size() < kUidLength && line.first.find('0') != std::string::npos;
    });
}

Save::DatedUidMap TextMessageScriptSystem::CorrectionUid(const Save::DatedUidMap& datedUids) {
    // A map with nothing to correct is returned as an unchanged copy.
    if (!NeedsCorrection(datedUids)) return datedUids;
    Save::DatedUidMap corrected;
    // Each pair is copied, because a key inside the map cannot be edited in place.
    for (auto [uid, time] : datedUids) {
        const auto zero = uid.find('0');
        // Doubles the first zero: the seven characters "ab01cde" become "ab001cde". That result
        // has eight characters, so another call leaves it alone, whereas a uid of six or fewer
        // would grow again.
        if (uid.size() < kUidLength && zero != std::string::npos) uid.insert(zero, "0");
        corrected.emplace(uid, time);
    }
    return corrected;
}

}  // namespace Nimbra::Cloud::SubManager
