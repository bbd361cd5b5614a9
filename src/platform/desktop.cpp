/*
 * Passes the game's wishes to the installed shell, and leaves a report on disk when the process
 * crashes. Without a shell nothing is opened, copied or held awake, and an image request is
 * answered with no file. The crash half works in two steps: StartCrashReporter readies the path,
 * the heading and the handlers, and WriteCrashReport uses them once a signal arrives.
 */
#include "platform/desktop.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include "platform/files.h"
#include "platform/inbox.h"
#include "platform/log.h"
#include "platform/shell.h"
#include "platform/text.h"

namespace Nimbra::Platform::Desktop {
namespace {

constexpr int kMostFrames = 64;

// Prepared in advance, because a signal handler cannot allocate.
std::string crashFile, crashHeading;

void WriteCrashReport(int signal) {
    // Back to the default first: a second fault of this kind in here then cannot start the handler
    // again, and the raise at the end still ends the process by its signal.
    std::signal(signal, SIG_DFL);
    const int file = open(crashFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    if (file >= 0 && write(file, crashHeading.data(), crashHeading.size()) >= 0) {
        void* frames[kMostFrames];
        backtrace_symbols_fd(frames, backtrace(frames, kMostFrames), file);
    }
    std::raise(signal);
}

}  // namespace

bool OpenUrl(const std::string& url) {
    const auto hasScheme = [&](const char* scheme) { return Text::StartsWithIgnoreCase(url, scheme); };
    if (std::ranges::none_of(std::array{"http://", "https://", "mailto:"}, hasScheme)) {
        Log::Warning("A link was not opened, because it is neither a web page nor a mail address");
        return false;
    }
    return Shell::Installed && Shell::Installed->OpenUrl(url);
}

void PickImage(const std::string& title, Callback<std::optional<std::filesystem::path>> picked) {
    // Even the answer for a missing shell goes through the inbox, so `picked` takes the same path
    // in both cases.
    const auto answerLater = [picked](std::optional<std::filesystem::path> file) {
        Inbox::Post([=] { picked(file); });
    };
    Shell::Installed ? Shell::Installed->PickImage(title, answerLater) : answerLater(std::nullopt);
}

void CopyToClipboard(const std::string& text) {
    if (Shell::Installed) Shell::Installed->CopyToClipboard(text);
}

void Vibrate() {
    if (Shell::Installed) Shell::Installed->AskForAttention();
}

void KeepScreenAwake(bool awake) {
    if (Shell::Installed) Shell::Installed->KeepScreenAwake(awake);
}

void StartCrashReporter(const std::filesystem::path& folder, const std::string& projectId, const std::string& version,
                        const std::string& userId) {
    if (!Files::CreateFolder(folder)) return;
    // Both strings must be complete before the first handler is installed, since the handler reads
    // them.
    crashFile = folder / "last-crash.txt";
    crashHeading = fmt::format("project: {}\nversion: {}\nuser: {}\n\n", projectId, version, userId);
    void* frame = nullptr;
    backtrace(&frame, 1);  // Its first call loads a library.
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        // A sanitizer's own handler says more.
        if (const auto earlier = std::signal(signal, WriteCrashReport); earlier != SIG_DFL)
            std::signal(signal, earlier);
    }
}

}  // namespace Nimbra::Platform::Desktop
