/*
 * Lists the script files of the current language, then the sections of a chosen file, and plays a
 * section as a chat or a visual novel. Start wires the buttons and switches to testing mode;
 * choosing a file parses it into the shared Stem readers, from which the section rows and both
 * play paths read. Playing installs a controller, records the file and section in static fields,
 * and queues the bundle load together with the scene change. Those statics outlive the scene, so
 * coming back can reopen the last file's sections.
 */
#include "script_engine/script_select/board_manager.h"

#include <filesystem>

#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/text_manager.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/loading_steps.h"
#include "interface/control/audio.h"
#include "platform/files.h"
#include "progress/cloud/manager.h"
#include "script_engine/archive/stem.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/controller/messenger.h"
#include "script_engine/chat/command/controller/visual_novel.h"
#include "script_engine/config/chat_constants.h"
#include "script_engine/script_select/action_element.h"

NIMBRA_COMPONENT(Nimbra::ScriptSelect::BoardManager)
NIMBRA_COMPONENT(Nimbra::ScriptSelect::Component::ActionElement)

namespace Nimbra::ScriptSelect {

using Archive::Stem;
using AssetBundleSystem::AssetBundleManager;
using AssetBundleSystem::BundleType;
using ChatroomList::Chatroom;
using Control::GamePlay;
using Control::Level;
using Control::LoadingSteps::GoTo;
using Localization::Locality;
using Localization::TextManager;
using Platform::Color;
using Threading::MainThread;
namespace Controller = Chat::Command::Controller;
namespace LEVELS = Constants::LEVELS;
namespace LOCALE = Constants::LOCALE;

namespace {

// Start uses this table to wire the clicks and ShowLanguage to tint the active button, so an entry
// needs a child object of exactly this name.
constexpr std::pair<const char*, const char*> kLanguageButtons[] = {
    {"koreanButton", LOCALE::KOREAN},
    {"englishButton", LOCALE::ENGLISH},
    {"spanishButton", LOCALE::SPANISH},
    {"twainButton", LOCALE::TAIWAN},
};

// Worked out on each call, so it follows a language change. The error_code overload does not
// throw; on failure it yields an empty path and the result becomes a relative one.
std::filesystem::path ScriptFolder() {
    std::error_code ignored;
    return std::filesystem::current_path(ignored) / Constants::CHAT::DIALOGUE_PATH / Locality::GetLanguage();
}

/// A bridge lists every line that plays, so a draft that has none yet is played as it stands.
std::optional<Archive::BridgeCommands> UnlessEmpty(const Archive::BridgeCommands& bridge) {
    return bridge.empty() ? std::nullopt : std::optional(bridge);
}

void ReturnToChooser() { Platform::Scenes::Load(LEVELS::SCRIPT_SELECT); }

// Testing mode is global state, so it is switched off before the title scene loads.
void LeaveForTitle() {
    GamePlay::InTestingMode = false;
    Level::LoadScene(LEVELS::TITLE, true);
}

}  // namespace

// Testing mode is only switched on in Start, after this has run. Moving the Stem call there, below
// the flags, would break the rule noted beside it.
void BoardManager::Awake() {
    // A script under trial must not reach anybody's progress.
    if (Cloud::Manager::Player) Cloud::Manager::Logout();
    Chatroom::ActiveChatroom = nullptr;
    // Readers that are made in testing mode could not read from the bundles afterwards.
    Stem::GetInstance();

    Localization::Translation::LoadLanguageTable();
    DataModel::NXDataTable::LoadData();
    Control::Audio::StopBgm(true);
}

void BoardManager::Start() {
    MainThread::backToPreviousSceneAction = LeaveForTitle;
    showFilesButton.OnClick(Guard([this] { ShowFiles(); }));
    for (const auto& [button, code] : kLanguageButtons) {
        // The init-capture copies the code into the handler, which runs long after the loop
        // variable is gone.
        Self().Child(button).As<Platform::Button>().OnClick(Guard([this, code = code] { SetLanguage(code); }));
    }
    Self().Call("resizeWindow", {540, 820});
    GamePlay::InTestingMode = true;
    GamePlay::UseAssetBundle = true;
    GamePlay::UseTextAssetBundle = false;

    ShowFiles();
    initialOffset = scrollContent.Height();
    ShowLanguage();
    // The name is static and still set after a played scene returns here. On the first visit it is
    // empty and the file list stays.
    if (!activeArchiveFile.empty()) ShowSections(activeArchiveFile);
    // PlayChat loads a BIG_IMAGE bundle for the section it plays; returning to the chooser
    // releases that type again.
    AssetBundleManager::Unload(BundleType::BIG_IMAGE);
    AssetBundleManager::Unload(BundleType::BGM);
}

BoardManager::Row& BoardManager::AddRow() {
    const auto row = Platform::Instantiate<Row>(Row::kTemplate, scrollContent);
    // Rows must be registered here: ShowFiles derives its "empty" flag from this list.
    children.push_back(row->Self());
    return *row;
}

void BoardManager::ShowFiles() {
    ClearChildren();
    showFilesButton.Hide();
    placeText.SetText(ScriptFolder().string());
    for (const auto& file : Platform::Files::List(ScriptFolder())) {
        // The comparison is case-sensitive, so "a.TXT" is skipped. For "a.b.txt" the extension is
        // ".txt" and the name shown is "a.b".
        if (file.extension() != ".txt") continue;
        const std::string name = file.stem().string();
        AddRow().SetButton1Text(name).SetButtonAction1(Guard([this, name] { ChooseFile(name); }));
    }
    Self().Set("empty", children.empty());
    ResizeScrollRect();
}

void BoardManager::ChooseFile(const std::string& fileName) {
    // The visual novel file is parsed only if the dialogue file was parsed successfully.
    if (Stem::DialogueManager().ParseScriptSections(fileName)) Stem::VisualNovelManager().ParseScriptSections(fileName);
    ShowSections(fileName);
    activeArchiveFile = fileName;
}

void BoardManager::ShowSections(const std::string& fileName) {
    const auto& sections = Stem::DialogueManager().Sections;
    // Leaving before ClearChildren keeps the file list on screen when there is nothing to show in
    // its place.
    if (sections.empty()) return;
    ClearChildren();
    showFilesButton.Show();
    placeText.SetText(fileName + ".txt");
    Self().Set("empty", false);
    for (const auto& section : sections.Keys()) {
        // The handlers copy both names and call static functions, so they hold no pointer to this
        // board.
        auto& row =
            AddRow().SetButton1Text(section).SetButtonAction1([fileName, section] { PlayChat(fileName, section); });
        // The story button needs a section of the same name with content in the novel reader. A
        // section found only in the dialogue file gets a single button.
        if (const auto* novel = Stem::VisualNovelManager().Sections.Find(section); novel && !novel->empty()) {
            row.SetButton2Text("Story").SetButtonAction2([fileName, section] { PlayNovel(fileName, section); });
        }
    }
    ResizeScrollRect();
}

// The order matters. A section without a readable bridge returns before any shared state changes;
// then the controller is installed, because BeginPlay writes to the current one; and BeginPlay
// comes before the bundle request, because it sets the base file name that the bundle name is
// built from.
void BoardManager::PlayChat(const std::string& fileName, const std::string& section) {
    auto& reader = Stem::DialogueManager();
    const auto bridge = reader.ReadBridgeCommandsAtSection(nullptr, section, fileName);
    if (!bridge) return;
    Controller::Arbiter::SetAndGetCurrentController(
        std::make_shared<Controller::Messenger>(reader.ReadScriptAtSection(section), false, UnlessEmpty(*bridge)));

    BeginPlay(fileName, section);
    MainThread::EnqueueCoroutine(AssetBundleManager::LoadBundle(Chatroom::GetCgBundleName(ActiveBaseFileName, section),
                                                                BundleType::BIG_IMAGE, GoTo(LEVELS::DIALOGUE, true)));
}

// Takes the same steps in the same order as PlayChat, but with the novel reader, controller and
// bundles.
void BoardManager::PlayNovel(const std::string& fileName, const std::string& section) {
    auto& reader = Stem::VisualNovelManager();
    const auto bridge = reader.ReadBridgeCommandsAtSection(nullptr, section, fileName);
    if (!bridge) return;
    Controller::Arbiter::SetAndGetCurrentController(
        std::make_shared<Controller::VisualNovel>(reader.ReadScriptAtSection(section), true, UnlessEmpty(*bridge)));
    // Drops any messenger controller left by an earlier chat, so that code reading this pointer
    // does not find it during a novel.
    Controller::Arbiter::MessengerController = nullptr;

    BeginPlay(fileName, section);
    MainThread::EnqueueCoroutine(
        Level::LoadVnAssetbundles(ActiveBaseFileName, ActiveBaseFileName, section, GoTo(LEVELS::VISUAL_NOVEL, true)));
}

void BoardManager::BeginPlay(const std::string& fileName, const std::string& section) {
    // Current is dereferenced without a check, so callers must have set a controller first. Going
    // back from the played scene then leads to the chooser.
    Controller::Arbiter::Current->Config.GoBackAction = ReturnToChooser;
    ActiveBaseFileName = Archive::BaseManager::TranslateToBaseFile(fileName);
    ActiveArchiveFileName = fileName;
    ActiveSection = section;
    Control::LoadingSteps::ShowLoading();
}

void BoardManager::SetLanguage(const std::string& code) {
    // A refused code leaves the caption, the tint and the list as they are.
    if (!Locality::SetLanguage(code)) return;
    ShowLanguage();
    ShowFiles();  // Each language has a folder of its own.
}

void BoardManager::ShowLanguage() {
    // The language table has to be loaded before GetText, or the caption would come from the
    // previous language.
    TextManager::LoadLanguage(Locality::GetLanguage());
    showFilesButton.SetText(TextManager::GetText("Show files"));
    for (const auto& [button, code] : kLanguageButtons) {
        Self().Child(button).Set("color", code == Locality::GetLanguage() ? Color{0, 1, 0, 1} : Color::White());
    }
}

}  // namespace Nimbra::ScriptSelect
