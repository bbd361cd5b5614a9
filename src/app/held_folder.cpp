/*
 * Keeps a start from sharing its data folder with another game, and clears up after a game that
 * was cut off. HoldDataFolder turns a failed lock into a FolderRefused, whose text comes from a
 * table compiled in here and so needs nothing from the folder. RemoveUnfinishedWrites has to wait
 * until that lock is held and the device's storage is open.
 */
#include "app/held_folder.h"

#include <string_view>

#include "platform/device.h"
#include "platform/files.h"

namespace Nimbra::App {

namespace {

struct Notice {
    std::string_view language, running, unusable, close;
};

// The first is for any other language. What cannot be opened, and why, follows the text of an unusable folder.
constexpr Notice kNotices[]{
    {"en", "Nimbra is already running with this data.\nGo back to its open window to play on.",
     "Nimbra cannot start: the folder that holds its data cannot be opened.\n", "Close"},
    {"ko", "Nimbra가 이미 이 데이터로 실행 중이에요.\n열려 있는 창으로 돌아가 계속 플레이해 주세요.",
     "데이터가 있는 폴더를 열 수 없어 Nimbra를 시작할 수 없어요.\n", "닫기"},
    {"es", "Nimbra ya se está ejecutando con estos datos.\nVuelve a la ventana abierta para seguir jugando.",
     "Nimbra no puede iniciarse: no se puede abrir la carpeta que guarda sus datos.\n", "Cerrar"},
    {"zh", "Nimbra 已經在使用這份資料執行中。\n請回到已開啟的視窗繼續遊玩。",
     "無法開啟存放資料的資料夾，Nimbra 無法啟動。\n", "關閉"},
};

// Compares the part before the hyphen: zh-TW finds zh, a bare ko is compared whole, and fr-FR
// falls through to the first row, English.
const Notice& NoticeIn(std::string_view language) {
    for (const auto& notice : kNotices) {
        if (language.substr(0, language.find('-')) == notice.language) return notice;
    }
    return kNotices[0];
}

}  // namespace

FolderRefused::FolderRefused(const std::string& language, const std::string& why)
    : std::runtime_error(why.empty() ? std::string(NoticeIn(language).running)
                                     : std::string(NoticeIn(language).unusable) + why),
      closeText(NoticeIn(language).close) {}

Platform::FolderLock HoldDataFolder(const std::filesystem::path& dataDir, const std::string& language) {
    std::string why;
    auto held = Platform::FolderLock::Take(dataDir, &why);
    if (!held) throw FolderRefused(language, why);
    return std::move(*held);
}

void RemoveUnfinishedWrites() {
    namespace fs = std::filesystem;
    using Platform::Device;
    for (const auto& root : {Device::PersistentDataPath(), Device::InternalDataPath(), Device::TemporaryCachePath()}) {
        // The walk below lists only what is inside the root, not the root itself.
        Platform::Files::DeleteUnfinished(root);
        std::error_code code;
        // An error while walking ends the walk of this root without throwing, and the next root
        // still gets its turn.
        for (fs::recursive_directory_iterator entry(root, code), end; !code && entry != end; entry.increment(code)) {
            // A link to a folder also counts as a directory, so links are left out to stay below
            // the root.
            if (entry->is_directory(code) && !entry->is_symlink(code)) Platform::Files::DeleteUnfinished(entry->path());
        }
    }
}

}  // namespace Nimbra::App
