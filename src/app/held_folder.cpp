#include "app/held_folder.h"

#include <string_view>

#include "platform/device.h"
#include "platform/files.h"

namespace Nimbra::App {

namespace {

struct Notice {
    std::string_view language, text, close;
};

// The first is for any other language.
constexpr Notice kNotices[]{
    {"en", "Nimbra is already running with this data.\nGo back to its open window to play on.", "Close"},
    {"ko", "Nimbra가 이미 이 데이터로 실행 중이에요.\n열려 있는 창으로 돌아가 계속 플레이해 주세요.", "닫기"},
    {"es", "Nimbra ya se está ejecutando con estos datos.\nVuelve a la ventana abierta para seguir jugando.", "Cerrar"},
    {"zh", "Nimbra 已經在使用這份資料執行中。\n請回到已開啟的視窗繼續遊玩。", "關閉"},
};

const Notice& NoticeIn(std::string_view language) {
    for (const auto& notice : kNotices) {
        if (language.substr(0, language.find('-')) == notice.language) return notice;
    }
    return kNotices[0];
}

}  // namespace

AlreadyRunning::AlreadyRunning(const std::string& language)
    : std::runtime_error(std::string(NoticeIn(language).text)), closeText(NoticeIn(language).close) {}

Platform::FolderLock HoldDataFolder(const std::filesystem::path& dataDir, const std::string& language) {
    auto held = Platform::FolderLock::Take(dataDir);
    if (!held) throw AlreadyRunning(language);
    return std::move(*held);
}

void RemoveUnfinishedWrites() {
    namespace fs = std::filesystem;
    using Platform::Device;
    for (const auto& root : {Device::PersistentDataPath(), Device::InternalDataPath(), Device::TemporaryCachePath()}) {
        Platform::Files::DeleteUnfinished(root);
        std::error_code code;
        for (fs::recursive_directory_iterator entry(root, code), end; !code && entry != end; entry.increment(code)) {
            if (entry->is_directory(code) && !entry->is_symlink(code)) Platform::Files::DeleteUnfinished(entry->path());
        }
    }
}

}  // namespace Nimbra::App
