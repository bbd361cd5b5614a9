#include "backends/qt/opengl_question.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <mutex>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

extern char** environ;

namespace Nimbra::Backends::Quick {

namespace {

/// The first argument of a start that only answers; the answer goes to this file descriptor, ended by a newline.
char kAskFlag[] = "--nimbra-answer-opengl-renderer";
constexpr int kAnswerFd = 3;

std::string OpenGlRendererHere() {
    QOpenGLContext context;
    if (!context.create()) return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface)) return {};
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    std::string renderer = name ? name : "";
    context.doneCurrent();
    return renderer;
}

/// Writes the answer to `kAnswerFd` and ends the process, running none of its exit handlers.
[[noreturn]] void Answer() {
    static char name[] = "nimbra";
    static char* own[] = {name, nullptr};
    static int ownCount = 1;
    const QGuiApplication application(ownCount, own);
    const std::string answer = OpenGlRendererHere() + "\n";
    const bool written = write(kAnswerFd, answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
    _exit(written ? 0 : 1);
}

/// Runs before the program's own start, in every program that holds the window, so that its start never begins in an
/// answering process. The C library hands the arguments to the functions of this list.
void AnswerIfAsked(int count, char** arguments, char**) {
    if (count == 2 && std::strcmp(arguments[1], kAskFlag) == 0) Answer();
}

[[gnu::used, gnu::section(".init_array")]] void (*const answerIfAsked)(int, char**, char**) = AnswerIfAsked;

/// Whether the calling thread is the process's only one: then no other can hold a lock that a copy of the process
/// would wait on for ever.
bool RunsAlone() {
    std::error_code failed;
    std::filesystem::directory_iterator threads("/proc/self/task", failed);
    return !failed && std::distance(threads, std::filesystem::directory_iterator()) == 1;
}

/// A copy of this process that answers into `answer`, its other output nowhere; 0 when it fails. It skips the load
/// and the start of the program that a fresh start costs, which is most of the wait before the first window.
pid_t CopyAsker(int answer) {
    const pid_t asker = fork();
    if (asker != 0) return std::max(asker, 0);
    dup2(answer, kAnswerFd);
    const int nowhere = open("/dev/null", O_RDWR);
    dup2(nowhere, STDIN_FILENO);
    dup2(nowhere, STDOUT_FILENO);
    close_range(kAnswerFd + 1, ~0U, 0);
    Answer();
}

/// Starts this program again with the flag, its answer into `answer`, its other output nowhere; 0 when it fails.
pid_t StartAsker(int answer) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return 0;
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, answer, kAnswerFd);
    posix_spawn_file_actions_addclosefrom_np(&actions, kAnswerFd + 1);
    static char program[] = "/proc/self/exe";
    char* arguments[] = {program, kAskFlag, nullptr};
    pid_t asker = 0;
    if (posix_spawn(&asker, program, &actions, nullptr, arguments, environ) != 0) asker = 0;
    posix_spawn_file_actions_destroy(&actions);
    return asker;
}

/// The question of this process, from its start to its answer.
struct Question {
    std::once_flag started, answered;
    pid_t asker = 0;
    int channel = -1;
    std::chrono::steady_clock::time_point since;
    std::optional<std::string> answer;
};

Question& TheQuestion() {
    static Question question;
    return question;
}

void Start(Question& question) {
    std::call_once(question.started, [&] {
        question.since = std::chrono::steady_clock::now();
        int channel[2];
        if (pipe2(channel, O_CLOEXEC) != 0) return;
        question.asker = RunsAlone() ? CopyAsker(channel[1]) : StartAsker(channel[1]);
        close(channel[1]);
        question.channel = channel[0];
    });
}

std::optional<std::string> Hear(Question& question, std::chrono::milliseconds patience) {
    if (question.asker <= 0) {
        if (question.channel >= 0) close(question.channel);
        return std::nullopt;
    }
    const auto deadline = question.since + patience;
    std::string heard;
    pollfd waiting{.fd = question.channel, .events = POLLIN};
    char part[256];
    for (ssize_t got = 0; heard.find('\n') == std::string::npos;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) break;
        if ((got = read(question.channel, part, sizeof part)) <= 0) break;
        heard.append(part, static_cast<size_t>(got));
    }
    kill(question.asker, SIGKILL);
    waitpid(question.asker, nullptr, 0);
    close(question.channel);
    const size_t end = heard.find('\n');
    if (end == std::string::npos) return std::nullopt;
    return heard.substr(0, end);
}

}  // namespace

void StartAskingOpenGlRenderer() { Start(TheQuestion()); }

std::optional<std::string> AskOpenGlRenderer(std::chrono::milliseconds patience) {
    Question& question = TheQuestion();
    Start(question);
    std::call_once(question.answered, [&] { question.answer = Hear(question, patience); });
    return question.answer;
}

}  // namespace Nimbra::Backends::Quick
