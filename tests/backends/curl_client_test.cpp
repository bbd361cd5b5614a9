#include <gmock/gmock.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "backends/await.h"
#include "backends/fake_server.h"
#include "backends/http/curl_client.h"
#include "drive/scratch_folder.h"
#include "platform/files.h"

namespace Nimbra::Backends {
namespace {

using namespace std::chrono_literals;
using Platform::Http::Request;
using Platform::Http::Response;

/// Sends bytes for as long as the client takes them, `pause` apart.
httplib::Server::Handler Endless(size_t chunk, std::chrono::milliseconds pause) {
    const auto bytes = std::make_shared<const std::string>(chunk, 'x');
    return [=](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/octet-stream", [=](size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(pause);
            return sink.write(bytes->data(), bytes->size()) && sink.is_writable();
        });
    };
}

/// The bytes of address space that the process takes now.
rlim_t AddressSpace() {
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return static_cast<rlim_t>(pages * sysconf(_SC_PAGESIZE));
}

class Curl : public testing::Test {
protected:
    Curl() { Platform::Http::Install(std::make_shared<Http::CurlClient>()); }
    ~Curl() override { Platform::Http::Install(nullptr); }

    static Response Send(Request request) {
        return Await<Response>([&](auto done) { Platform::Http::Send(std::move(request), done); });
    }
};

TEST_F(Curl, AnAnswerBeyondItsBoundOrItsDeadlineIsADroppedConnection) {
    const FakeServer flood(Endless(64 << 10, 0ms));
    const Response flooded = Send({.Url = flood.address + "/table", .MaxBytes = 1 << 20});
    EXPECT_TRUE(flooded.IsNetworkError());
    EXPECT_EQ(flooded.Body, "");

    const FakeServer promise([](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(1000, 'y'), "text/plain");
    });
    EXPECT_TRUE(Send({.Url = promise.address, .MaxBytes = 999}).IsNetworkError());
    EXPECT_EQ(Send({.Url = promise.address, .MaxBytes = 1000}).Body, std::string(1000, 'y'));

    // Two bytes a second would never trip the slowest speed alone before the time it measures over.
    const FakeServer trickle(Endless(1, 500ms));
    const auto start = std::chrono::steady_clock::now();
    const Response slow = Send({.Url = trickle.address, .TimeoutSeconds = 30, .DeadlineSeconds = 2});
    EXPECT_TRUE(slow.IsNetworkError());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST_F(Curl, RunningOutOfMemoryForAnAnswerFailsTheRequestAlone) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto flood = [] {
        const FakeServer server(Endless(1 << 20, 0ms));
        const rlimit limit{AddressSpace() + (rlim_t{1} << 30), RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &limit);
        const Response flooded = Send({.Url = server.address, .DeadlineSeconds = 60, .MaxBytes = int64_t{1} << 40});
        return flooded.IsNetworkError() && flooded.Error == "There is no room for the answer" ? 0 : 1;
    };
    EXPECT_EXIT(std::exit(flood()), testing::ExitedWithCode(0), "");
}

TEST_F(Curl, ABodyForAFileIsWrittenThereAndNotHeld) {
    const Drive::ScratchFolder scratch;
    const std::string file = (scratch.Path() / "bundle.part").string();
    const std::string bytes(3 << 20, 'b');
    const FakeServer bundles([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/missing") return void(response.status = 404);
        response.set_content(bytes, "application/octet-stream");
    });

    const Response kept = Send({.Url = bundles.address + "/one", .MaxBytes = 3 << 20, .BodyFile = file});
    EXPECT_TRUE(kept.Ok()) << kept.Error;
    EXPECT_EQ(kept.Body, "");
    EXPECT_EQ(Platform::Files::Read(file), bytes);

    EXPECT_TRUE(Send({.Url = bundles.address + "/one", .MaxBytes = 1 << 20, .BodyFile = file}).IsNetworkError());
    EXPECT_EQ(Send({.Url = bundles.address + "/missing", .BodyFile = file}).Status, 404);
    EXPECT_TRUE(Send({.Url = bundles.address + "/one", .BodyFile = file + "/below"}).IsNetworkError());
}

TEST_F(Curl, PrivateHeadersGoToTheirServerAlone) {
    std::vector<std::string> seen;
    std::mutex mutex;
    const auto note = [&](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        seen.push_back(request.get_header_value("X-Own"));
        response.set_content("ok", "text/plain");
    };
    const FakeServer own(note), other(note);
    Platform::Http::Install(
        std::make_shared<Http::CurlClient>(Http::CurlClient::PrivateHeaders{own.address, {{"X-Own", "proof"}}}));
    for (const std::string& url : {own.address + "/a", other.address + "/a"}) Send({.Url = url});
    EXPECT_THAT(seen, testing::ElementsAre("proof", ""));
}

}  // namespace
}  // namespace Nimbra::Backends
