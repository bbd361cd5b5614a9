#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/timeline_fwd.h"
#include "platform/action.h"
#include "platform/engine/routine.h"

namespace Nimbra::Chat {
class Config;
}
namespace Nimbra::Cloud::Save {
class PhoneCall;
class Script;
class TextMessage;
}  // namespace Nimbra::Cloud::Save
namespace Nimbra::DataModel {
struct DaltorvaneDlcModel;
struct DLCInfoDataModel;
}  // namespace Nimbra::DataModel
namespace Nimbra::Phone {
class PhoneCall;
}

namespace Nimbra::Control {

/// The only way to change scenes.
class Level {
public:
    /// Forgets the back-key action and, unless the target is "FakeScene", the pending chat results.
    static void LoadScene(const std::string& level, bool saveReferrer = true);
    /// Loads the referrer scene, and forgets nothing.
    static void LoadPreviousScene();
    static std::string ActiveScene();

    // The story loaders prepare what a scene needs and then load it. They are defined in game_flow/control/level_*.cpp.
    // A loader that waits leaves the loading overlay up for the scene change to close.

    using ChatroomPtr = ChatroomList::ChatroomPtr;
    using DayPtr = DayList::DayPtr;
    using Names = std::vector<std::string>;

    // Chats, calls and text messages.

    /// `configChange` may adjust the new controller before the scene opens.
    static void LoadDialogueScene(const ChatroomPtr& chatroom,
                                  const Platform::Callback<Chat::Config&>& configChange = {});
    /// Leaves a finished room: its incoming call rings first when one is due.
    static void LoadChatroomListScene(bool placePhoneCall, bool isStoryMode);
    static void LoadPhoneCall(const std::shared_ptr<Phone::PhoneCall>& phoneCall,
                              const std::shared_ptr<Cloud::Save::PhoneCall>& cloudPhoneCall, bool isReplay);
    static void LoadTextMessageScene(const std::shared_ptr<Cloud::Save::TextMessage>& textMessage);
    static void LoadTextMessageScene(const std::string& npc);
    static void LoadCommonTextMessageScene(const std::shared_ptr<Cloud::Save::TextMessage>& textMessage);
    static void LoadTextMessageListScene();

    // Visual novels, special stories and the party.

    static void LoadVisualNovel(const std::shared_ptr<Cloud::Save::Script>& cloudScript, const ChatroomPtr& chatroom);
    static void LoadVisualNovel(const std::shared_ptr<Cloud::Save::Script>& cloudScript,
                                const std::string& presentFileName, const std::string& baseFileName,
                                const std::string& section);
    static bool IsIvrelVisualNovelSection(const std::string& scriptName);
    static void LoadSpecialDialogueScene(const ChatroomPtr& chatroom, const std::shared_ptr<Archive::Script>& script,
                                         bool isEventChatroom = false);
    static void LoadDaltorvaneDlcDialogueScene(const ChatroomPtr& chatroom,
                                               const std::shared_ptr<Archive::Script>& script,
                                               const DataModel::DaltorvaneDlcModel& dlcInfo);
    /// Empty for a script that belongs to no special story.
    static std::string GetSpecialName(const std::string& scriptName);
    static Names GetAssetBundleList(const std::string& specialName, const std::string& name);
    static ChatroomList::Chatrooms GetChatroomList(const ChatroomPtr& chatroom);
    static void LoadZkvPartyScene(const ChatroomPtr& chatroom);
    static void LoadIvrelAfter();
    static void LoadSpecialCutScene(const DataModel::DLCInfoDataModel& info);
    static void LoadFreeTalkScene(const std::string& voiceName);
    static void LoadDaltorvaneDLC();

    // The screens around the story.

    /// Enters the story: the story select on a fresh slot, else the main menu.
    static void LoadNormalGameStartScene();
    static void LoadMainOrStorySelectSceneInModeSelect(const std::string& scene);
    static void LoadModeSelect();
    static void LoadLogin(bool forceLogout = false);
    static void ForceReLoadLogin();
    /// A null `day` keeps the selected one.
    static void LoadChatroomListScene(DayPtr previousDay, DayPtr day, DayPtr nextDay);
    static void ReloadChatroomListScene();
    static void LoadExtraScene();
    /// An empty route keeps the one chosen for replay. The referrer is always recorded.
    static void LoadExtraDayListScene(std::string route = {}, bool saveReferrer = true);
    static void LoadExtraChatroomListScene(DayPtr previousDay, DayPtr day, DayPtr nextDay);
    static void LoadExtraCallListScene(DayPtr day);
    static void LoadPhotoAlbumScene(bool saveReferrer);
    /// `state` is `SAVE_STATE::SAVE` or `SAVE_STATE::LOAD`.
    static void LoadSaveStateList(const std::string& state, bool saveReferrer);
    static void LoadMemberProfile(const std::string& npc);
    static void LoadAfterEnding();

    // Bundle checks: `successAction` runs once what is missing has been downloaded.

    static void LoadMainSceneAfterLoad(const Platform::Action& successAction, const std::string& currentRoute);
    static void CheckBundlesBeforeUnlockRooms(const std::string& route, const Platform::Action& successAction);
    static void CheckAssetBundlesUpdate(const Names& bundleKeys, const std::string& bundleType,
                                        const Platform::Action& successAction, const std::string& route = {});
    static Names GetAfterEndingBundles(const std::vector<std::pair<std::string, Names>>& bundleSet);

    // Bundle routines. Each loads one bundle at a time, and goes on after one that fails.

    static Platform::Routine LoadCGAssetBundles(Names bundleNames, Platform::Action successAction = {});
    static Platform::Routine LoadBgmAssetBundles(Names trackNames, Platform::Action successAction = {});
    static Platform::Routine LoadVnAssetBundles(ChatroomPtr chatroom, Platform::Action callback = {});
    static Platform::Routine LoadMultipleVnAssetBundles(ChatroomList::Chatrooms chatrooms,
                                                        Platform::Action callback = {});
    /// For a visual novel that is named by its files.
    static Platform::Routine LoadVnAssetbundles(std::string baseFileName, std::string archiveFileName,
                                                std::string section, Platform::Action callback = {});
    static Platform::Routine LoadFreetalkAssetBundles(Platform::Action callback = {});
    static Platform::Routine LoadVoiceExceptions(std::string pBundleName);
    static std::string CheckIvrelVoice(const std::string& pVoiceBundleName);
    static Platform::Routine LoadProfileAssetBundles(std::string route, bool isPicture, Platform::Action callback = {});
    /// Queues `LoadProfileAssetBundles` on the dispatcher.
    static void LoadProfileBundles(const std::string& route, bool isPicture, const Platform::Action& callback = {});
};

}  // namespace Nimbra::Control
