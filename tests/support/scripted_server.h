#pragma once

#include <deque>
#include <map>

#include "platform/engine/routine.h"
#include "platform/http.h"
#include "support/game_test.h"

namespace Nimbra::Testing {

/// Stands in for every server: keeps the requests, and answers a path with what the test has queued for it.
class ScriptedServer : public Platform::Http::Backend {
public:
    /// The last answer of a path is repeated; a path without one is not found.
    void Answer(const std::string& path, std::vector<Platform::Http::Response> responses);
    void Answer(const std::string& path, const std::string& body) { Answer(path, {Ok(body)}); }
    static Platform::Http::Response Ok(const std::string& body) { return {.Status = 200, .Body = body}; }
    static Platform::Http::Response Down() { return {.Status = 500, .Error = "500 Internal Server Error"}; }

    /// The bodies of the requests whose address, without its query, ends in `path`.
    std::vector<std::string> Bodies(const std::string& path) const;
    /// The addresses, without their queries, of the requests that end in `path`, in the order they were sent.
    std::vector<std::string> Addresses(const std::string& path) const;
    /// Whether that event has reached the remote log.
    bool Logged(const std::string& event) const;

    void Start(Platform::Http::Request request, std::shared_ptr<Platform::Http::Transfer>,
               std::function<void(Platform::Http::Response)> finish) override;

private:
    std::map<std::string, std::deque<Platform::Http::Response>> answers;
    std::vector<Platform::Http::Request> requests;
};

/// The game in English, with a scripted server in place of the local one.
class ScriptedServerTest : public GameTest {
protected:
    void SetUp() override;
    /// Runs the routine on the dispatcher until it ends, and lets what it has queued run too.
    void Run(const Platform::Routine& routine);
    /// Whether the text shows anywhere.
    bool Shows(const std::string& text);

    std::shared_ptr<ScriptedServer> server = std::make_shared<ScriptedServer>();
};

}  // namespace Nimbra::Testing
