#pragma once

#include <httplib.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>

#include "backends/fake_server.h"

namespace Nimbra::Backends {

/// dynalite and s3rver, which end when this does. They hold a table "Things" and a bucket "saves", or with `isGame`
/// the game's own tables and buckets.
class StandIns {
public:
    explicit StandIns(const std::string& folder, bool isGame = false) {
        int ends[2];
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO})
            posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
        const char* arguments[] = {"node",         "--no-deprecation",        "tests/backends/servers/start.js",
                                   folder.c_str(), isGame ? "game" : nullptr, nullptr};
        const int failure = posix_spawnp(&process, "node", &actions, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        link = fdopen(ends[0], "r");
        if (failure != 0 || fscanf(link, "%d %d", &documentsPort, &objectsPort) != 2) {
            throw std::runtime_error("The test servers did not start; run scripts/install-test-servers");
        }
    }

    ~StandIns() {
        fclose(link);
        waitpid(process, nullptr, 0);
    }

    std::string DocumentsAddress() const { return "http://127.0.0.1:" + std::to_string(documentsPort); }

    int documentsPort = 0;
    int objectsPort = 0;

private:
    pid_t process = 0;
    FILE* link = nullptr;
};

/// Passes every request on to another server and brings its answer back, but loses the answers that it is told to: a
/// request is made, and its connection then closes without a reply.
class Relay {
public:
    /// Tells a request whose answer may be lost by a word of it, such as the operation that a header names.
    using Word = std::function<std::string(const httplib::Request&)>;

    Relay(const std::string& target, Word word)
        : target(target),
          word(std::move(word)),
          server([this](const auto& request, auto& response) { Pass(request, response); }) {}

    /// The answers of the next requests of these words, one each, in this order, are lost.
    void Lose(std::deque<std::string> words) {
        const std::lock_guard lock(mutex);
        losing = std::move(words);
    }

    const std::string& Address() const { return server.address; }

    bool IsLosing() {
        const std::lock_guard lock(mutex);
        return !losing.empty();
    }

private:
    void Pass(const httplib::Request& request, httplib::Response& response) {
        httplib::Client client(target);
        httplib::Headers headers;
        for (const auto& [name, value] : request.headers) {
            if (name != "Host" && name != "Content-Length" && !name.starts_with("REMOTE_") &&
                !name.starts_with("LOCAL_"))
                headers.emplace(name, value);
        }
        const httplib::Result passed =
            client.Post(request.path, headers, request.body, request.get_header_value("Content-Type"));
        if (!passed) {
            response.status = 502;
            return;
        }
        bool isLost = false;
        {
            const std::lock_guard lock(mutex);
            if (!losing.empty() && losing.front() == word(request)) {
                losing.pop_front();
                isLost = true;
            }
        }
        if (isLost) {
            response.set_content_provider(1, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        response.status = passed->status;
        response.set_content(passed->body, passed->get_header_value("Content-Type"));
    }

    const std::string target;
    const Word word;
    std::mutex mutex;
    std::deque<std::string> losing;
    FakeServer server;
};

}  // namespace Nimbra::Backends
