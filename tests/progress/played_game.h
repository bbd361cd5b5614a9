#pragma once

#include <stdexcept>

#include <gmock/gmock.h>

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/game_play.h"
#include "interface/control/user_interface.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"
#include "progress/storage/persistent/arbiter.h"
#include "progress/storage/persistent/slot_file.h"
#include "progress/storage/temporary/arbiter.h"
#include "script_engine/archive/stem.h"
#include "support/player_test.h"
#include "web_service/client/server_information.h"

namespace Nimbra::Testing {

/// A signed-in player who can finish rooms without their scenes.
class PlayedGame : public PlayerTest {
protected:
    using Chats = Cloud::SubManager::DialogueScriptSystem;
    using Manager = Cloud::Manager;
    using Rooms = ChatroomList::ListResolver;
    using SaveFiles = Storage::Persistent::Arbiter;

    static std::shared_ptr<Cloud::Save::Script> EnterNextRoom() {
        const auto room = Rooms::SelectedRoom = ChatroomList::Chatroom::ActiveChatroom = Rooms::GetMintChatroom();
        Chats::CreateDialogueScriptIfNeeded(room->ScriptName(), false, false, room);
        return Player().CurrentScript;
    }

    void PlayNextRoom(int hearts) {
        Await([](const auto& done) { Chats::TimeMiddlewareCheck(EnterNextRoom(), done); });
        Await([&](const auto& done) { Chats::SaveToCloud({{"", "y", hearts}}, {}, {}, false, done); });
    }

    /// Plays the next room with one heart; it releases Pellaro's thread of one question, which this returns.
    std::shared_ptr<Cloud::Save::TextMessage> PlayARoomThatReleasesAThread() {
        Archive::Stem::TextMessageManager().ReadScriptSections(
            "[f3_y]\ntm_00001:y;Awake?\ntm_00002:[Select01] Yes\ntm_00003:y;Good.\ntm_00004:[SelectEnd]\n[/f3_y]\n",
            true);
        Storage::Temporary::Arbiter::AddTextMessage("y", "f3_y", true);
        PlayNextRoom(1);
        return Player().TextMessages.at(0);
    }

    /// Slot 1 holds a game of one room and 3 hearts; two days later the live game goes on to a second room and 4 more.
    void SaveASlotAndPlayOn() {
        PlayNextRoom(3);
        Await([](const auto& done) { Player().StoreNewSaveStateData(1, 1, done); });
        Jump(49);
        PlayNextRoom(4);
    }

    static void Jump(double hours) { Platform::Clock::Advance(Platform::TimeSpan::FromHours(hours)); }
    static bool OverlayShows() { return Control::UserInterface::softLoadingViewing; }
    static const std::string& Bucket() { return Control::GamePlay::ServerInformation->S3BucketName; }

    /// Waits for the popup with this text. An empty text would be found on any screen.
    void WaitFor(const char* key) {
        const std::string text = Localization::Translation::Get(key);
        const std::string firstLine = text.substr(0, text.find('\n'));
        if (firstLine.empty()) throw std::invalid_argument(std::string(key) + " has no text to wait for");
        Game().Run("wait \"" + firstLine + "\"");
    }

    /// Waits for the popup with this text, and answers it.
    void Answer(const char* key, const char* button = "okButton") {
        WaitFor(key);
        Game().Tap(button);
    }

    /// What a start at this moment would read of the file.
    template <class T>
    static T OnDisk(const Storage::Persistent::SlotFile<T>& file) {
        return SaveFiles::Read(file).value_or(T());
    }

    /// What a start at this moment would find on the device.
    static std::string GameOnDisk() {
        const auto state = OnDisk(Storage::Persistent::SetFiles::kSaveState);
        const auto heart = OnDisk(Storage::Persistent::SetFiles::kHeart);
        return state && heart ? Summary(*state, *heart, OnDisk(Storage::Persistent::SetFiles::kScripts).size())
                              : "no game";
    }

    /// The remote log so far.
    std::string RemoteLog() {
        Game().Advance(1);
        return Platform::Files::Read(scratch.Path() / "services" / "events.log").value_or("");
    }

    /// The lines of the remote log so far that tell of a fault of the device's files.
    int DeviceFaultsLogged() {
        const std::string log = RemoteLog();
        int lines = 0;
        for (size_t at = 0; (at = log.find("error.save_to_device", at)) != std::string::npos; ++at) ++lines;
        return lines;
    }

    static std::string GameInMemory() {
        return Summary(*Player().CurrentSaveState, *Player().Heart, Player().Scripts.size());
    }

private:
    static std::string Summary(const Cloud::Save::SaveState& state, const Cloud::Save::Heart& heart,
                               std::size_t rooms) {
        return fmt::format("start {}, {} bought, {} hearts, {} rooms", state.GameStartTimestamp, state.PurchasedDays,
                           heart.Pellaro, rooms);
    }
};

}  // namespace Nimbra::Testing
