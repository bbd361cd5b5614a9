#include "drive/cloud_stand_ins.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/files.h"
#include "platform/json.h"

namespace Nimbra::Drive {

namespace {

/// The first line of what the stand-ins print.
std::string ReadLine(int from) {
    std::string line;
    // Reading single bytes takes nothing beyond the line's end. End of stream or an error returns
    // what has come so far, which the caller's sscanf then rejects.
    for (char character = 0; read(from, &character, 1) == 1 && character != '\n';) line += character;
    return line;
}

}  // namespace

CloudStandIns::CloudStandIns(const std::filesystem::path& script, const std::filesystem::path& folder) {
    Platform::Files::CreateFolder(folder);
    // The driver's end stays open across a restart, so it is not closed on exec; the stand-ins get only their own.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::runtime_error("The cloud's stand-ins need a socket");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child runs these actions in order, so its end is duplicated before both originals are
    // closed. If the child kept the driver's end, it would not see the stream close.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    for (const int end : ends) posix_spawn_file_actions_addclose(&actions, end);
    const std::string scriptPath = script.string(), folderPath = folder.string();
    const char* arguments[] = {"node", "--no-deprecation", scriptPath.c_str(), folderPath.c_str(), "game", nullptr};
    const int failure = posix_spawnp(&process, "node", &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy open, ReadLine would wait forever for a child that exits without printing.
    close(ends[1]);
    link = ends[0];
    // posix_spawnp returns its error, and when it fails no line is awaited. A line such as "4001
    // 4002 4003" fills the ports in order.
    if (failure != 0 || std::sscanf(ReadLine(link).c_str(), "%d %d %d", &ports[0], &ports[1], &ports[2]) != 3) {
        close(link);
        // A constructor that throws gets no destructor call, so the socket and the child are dealt
        // with here.
        if (failure == 0) waitpid(process, nullptr, 0);
        throw std::runtime_error("The cloud's stand-ins did not start; run scripts/install-test-servers");
    }
}

CloudStandIns::CloudStandIns(const std::string& handedOn) {
    // The order of the fields must stay that of HandOn.
    if (std::sscanf(handedOn.c_str(), "%d %d %d %d %d", &process, &link, &ports[0], &ports[1], &ports[2]) != 5) {
        throw std::runtime_error("The cloud's stand-ins were not handed on");
    }
}

CloudStandIns::~CloudStandIns() {
    // The socket closes before the wait; the other way round, the wait would be for a process that
    // is still being kept running.
    if (link >= 0) close(link);
    if (process > 0) waitpid(process, nullptr, 0);
}

std::string CloudStandIns::HandOn() const {
    return fmt::format("{} {} {} {} {}", process, link, ports[0], ports[1], ports[2]);
}

void CloudStandIns::Serve(const std::filesystem::path& dataDir) const {
    const auto address = [](int port) { return fmt::format("http://127.0.0.1:{}", port); };
    const Platform::Json settings{{"cloud_backend", "aws"},
                                  {"aws.documents_endpoint", address(ports[0])},
                                  {"aws.objects_endpoint", address(ports[1])},
                                  {"aws.identity_endpoint", address(ports[2])}};
    if (!Platform::Files::Write(dataDir / "settings.json", Platform::JsonText(settings),
                                Platform::Files::Access::OwnerOnly)) {
        throw std::runtime_error("Cannot write the settings of the cloud's stand-ins");
    }
}

}  // namespace Nimbra::Drive
