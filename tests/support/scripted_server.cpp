/*
 * Answers the game's requests from a queue for each path and records them, so that a test can
 * script the replies first and look at the traffic afterwards. Answering and looking back use the
 * same match on the end of the address. The fixture starts the game, installs the server and runs
 * routines frame by frame.
 */
#include "support/scripted_server.h"

#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "platform/files.h"
#include "platform/text.h"

namespace Nimbra::Testing {

using namespace Platform;

namespace {

// Without a '?' the find gives npos and the whole address is compared. "/api/list?page=2" is for
// "/api/list" and also for "list".
bool IsFor(const Http::Request& request, const std::string& path) {
    return request.Url.substr(0, request.Url.find('?')).ends_with(path);
}

}  // namespace

void ScriptedServer::Answer(const std::string& path, std::vector<Http::Response> responses) {
    // Replaces what was queued for the path before. The list must hold at least one answer, as
    // Start reads the front.
    answers[path] = {responses.begin(), responses.end()};
}

std::vector<std::string> ScriptedServer::Bodies(const std::string& path) const {
    std::vector<std::string> bodies;
    for (const auto& request : requests) {
        if (IsFor(request, path)) bodies.push_back(request.Body);
    }
    return bodies;
}

std::vector<std::string> ScriptedServer::Addresses(const std::string& path) const {
    std::vector<std::string> addresses;
    for (const auto& request : requests) {
        if (IsFor(request, path)) addresses.push_back(request.Url.substr(0, request.Url.find('?')));
    }
    return addresses;
}

bool ScriptedServer::Logged(const std::string& event) const {
    // The event must be the first field of the body, and the '&' keeps "open" from matching
    // "opened".
    return std::ranges::any_of(requests,
                               [&](const auto& request) { return request.Body.starts_with("notice=" + event + "&"); });
}

void ScriptedServer::Start(Http::Request request, std::shared_ptr<Http::Transfer>,
                           std::function<void(Http::Response)> finish) {
    // Recorded before an answer is looked up, so requests that end in 404 are seen too.
    requests.push_back(request);
    for (auto& [path, queue] : answers) {
        if (!IsFor(request, path)) continue;
        // A copy, since the last answer has to stay in the queue whole for the next request.
        Http::Response response = queue.front();
        // As the real client does, a body that is asked for as a file goes there and not into the answer.
        if (!request.BodyFile.empty() && response.Ok() && Files::Write(request.BodyFile, response.Body)) {
            response.Body.clear();
        }
        finish(std::move(response));
        if (queue.size() > 1) queue.pop_front();
        return;
    }
    finish({.Status = 404, .Error = "404 Not Found"});
}

void ScriptedServerTest::SetUp() {
    Game().Step();
    Localization::Translation::LoadLanguageTable();
    Http::Install(server);
}

void ScriptedServerTest::Run(const Routine& routine) {
    Threading::MainThread::EnqueueCoroutine(routine);
    EXPECT_TRUE(Game().RunUntil([&] { return routine.IsDone(); }));
    Game().Step(4);
}

bool ScriptedServerTest::Shows(const std::string& text) { return Game().Shows('"' + text + '"'); }

}  // namespace Nimbra::Testing
