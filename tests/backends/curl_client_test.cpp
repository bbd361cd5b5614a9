/*
 * Runs the curl client against real loopback servers and checks its limits, its deadlines, its
 * writing to files and where its private headers go. The fixture installs a client for
 * Platform::Http, and Send passes a request through it and waits for the response. A test that
 * needs other bounds or headers installs another client over the first, so it must do that before
 * it sends. The server handlers misbehave on purpose: they flood, trickle, stall or redirect.
 */
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <limits>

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

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kIsAddressSanitized = true;
#elif defined(__has_feature)
// Asked only where the macro is defined, since a compiler without it could not parse the call.
constexpr bool kIsAddressSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kIsAddressSanitized = false;
#endif

/// Sends bytes for as long as the client takes them, `pause` apart.
httplib::Server::Handler Endless(size_t chunk, std::chrono::milliseconds pause) {
    // The provider runs after the handler has returned, so it holds a share of the buffer by
    // value.
    const auto bytes = std::make_shared<const std::string>(chunk, 'x');
    return [=](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/octet-stream", [=](size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(pause);
            // False ends the stream once the client has hung up; nothing else here does, as the
            // provider never reports itself done.
            return sink.write(bytes->data(), bytes->size()) && sink.is_writable();
        });
    };
}

/// Answers with `size` bytes of its announced length, in 16 pieces `pause` apart.
httplib::Server::Handler Paced(size_t size, std::chrono::milliseconds pause) {
    return [=](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(size, "application/octet-stream", [=](size_t offset, size_t, auto& sink) {
            std::this_thread::sleep_for(pause);
            // A size below 16 would make every piece empty, and the body would never advance.
            const std::string piece(std::min(size / 16, size - offset), 'p');
            return sink.write(piece.data(), piece.size());
        });
    };
}

/// The bytes of address space that the process takes now.
rlim_t AddressSpace() {
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    // The first field of statm is the total program size, counted in pages.
    return static_cast<rlim_t>(pages * sysconf(_SC_PAGESIZE));
}

class Curl : public testing::Test {
protected:
    Curl() { Platform::Http::Install(std::make_shared<Http::CurlClient>()); }
    ~Curl() override { Platform::Http::Install(nullptr); }

    static void Bound(const Http::Bounds& bounds) {
        Platform::Http::Install(std::make_shared<Http::CurlClient>(Http::CurlClient::PrivateHeaders{}, bounds));
    }

    static Response Send(Request request) {
        // The request is moved out, so this callable is good for one call.
        return Await<Response>([&](auto done) { Platform::Http::Send(std::move(request), done); });
    }
};

TEST_F(Curl, AnAnswerBeyondItsBoundOrItsDeadlineIsADroppedConnection) {
    const FakeServer flood(Endless(64 << 10, 0ms));
    // Sixteen chunks of 64 KiB fill the 1 MiB bound exactly, and the next byte breaks it. What had
    // arrived by then is dropped, so the body is empty.
    const Response flooded = Send({.Url = flood.address + "/table", .MaxBytes = 1 << 20});
    EXPECT_TRUE(flooded.IsNetworkError());
    EXPECT_EQ(flooded.Body, "");

    const FakeServer promise([](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(1000, 'y'), "text/plain");
    });
    // The bound is inclusive: 1000 bytes fail under 999 and pass under 1000.
    EXPECT_TRUE(Send({.Url = promise.address, .MaxBytes = 999}).IsNetworkError());
    EXPECT_EQ(Send({.Url = promise.address, .MaxBytes = 1000}).Body, std::string(1000, 'y'));

    // Two bytes a second would never trip the slowest speed alone before the time it measures over.
    Bound({.StallSeconds = 30, .DeadlineSeconds = 2});
    const FakeServer trickle(Endless(1, 500ms));
    const auto start = std::chrono::steady_clock::now();
    const Response slow = Send({.Url = trickle.address});
    EXPECT_TRUE(slow.IsNetworkError());
    // Ten seconds is well short of the 30 that a stall needs, so only the deadline of 2 can have
    // ended this.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST_F(Curl, TheDeadlineFitsWhatARequestCarries) {
    const Http::Bounds defaults;
    EXPECT_GT(defaults.DeadlineFor(0, 0), defaults.StallSeconds) << "a stall is found before the deadline ends it";
    EXPECT_GT(defaults.DeadlineFor(0, 0), defaults.ConnectSeconds);
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    // The sum of both sizes does not fit in int64_t; wrapped or clamped to that type, it could not
    // give the longer deadline.
    EXPECT_GT(defaults.DeadlineFor(kMost, kMost), defaults.DeadlineFor(kMost, 0)) << "the sizes are added whole";

    // Each of these takes about two seconds, one beyond the deadline of a request that carries nothing.
    Bound({.DeadlineSeconds = 1, .SteadyBytesPerSecond = 128 << 10});
    const FakeServer download(Paced(1 << 20, 120ms));
    const Response downloaded = Send({.Url = download.address});
    EXPECT_TRUE(downloaded.Ok()) << downloaded.Error;
    EXPECT_EQ(downloaded.Body.size(), size_t{1} << 20);

    const FakeServer upload([](const httplib::Request& request, httplib::Response& response) {
        // The handler runs with the body already read, so the client waits here with nothing
        // moving.
        std::this_thread::sleep_for(2s);
        response.set_content(std::to_string(request.body.size()), "text/plain");
    });
    const Response uploaded = Send({.Url = upload.address,
                                    .Method = "PUT",
                                    .Headers = {{"Content-Type", "application/octet-stream"}},
                                    .Body = std::string(1 << 19, 'u')});
    EXPECT_TRUE(uploaded.Ok()) << uploaded.Error;
    EXPECT_EQ(uploaded.Body, std::to_string(1 << 19));
    // One byte earns next to no extra time, so the same two-second wait now overruns the deadline.
    EXPECT_TRUE(Send({.Url = upload.address, .Method = "PUT", .Body = "u"}).IsNetworkError());
}

TEST_F(Curl, BoundsThatMakeNoSenseAreRefused) {
    const Http::Bounds defaults;
    const Http::Bounds doubled = defaults.Scaled(2);
    EXPECT_EQ(doubled.DeadlineSeconds, 2 * defaults.DeadlineSeconds);
    EXPECT_EQ(doubled.SteadyBytesPerSecond, defaults.SteadyBytesPerSecond / 2);
    // Seconds double while the rate halves, so the share of the deadline that depends on size
    // doubles as well.
    EXPECT_EQ(doubled.DeadlineFor(0, 1 << 20), 2 * defaults.DeadlineFor(0, 1 << 20));
    // So small a factor raises the rate a billionfold, which must not wrap round to zero or below.
    EXPECT_GE(defaults.Scaled(1e-9).SteadyBytesPerSecond, 1);
    // NaN fails every ordered comparison, so a check for factors of zero or less would let it
    // through.
    for (const double factor :
         {0.0, -1.0, 1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(defaults.Scaled(factor), std::invalid_argument) << factor;
    }
    // Each entry spoils one field and keeps the defaults elsewhere, so each field is shown to be
    // checked by itself.
    for (const Http::Bounds nonsense :
         {Http::Bounds{.ConnectSeconds = 0}, Http::Bounds{.StallSeconds = -1}, Http::Bounds{.SlowestBytesPerSecond = 0},
          Http::Bounds{.DeadlineSeconds = 1e300}, Http::Bounds{.SteadyBytesPerSecond = 0}}) {
        EXPECT_FALSE(nonsense.IsSound());
        EXPECT_THROW(nonsense.Scaled(1), std::invalid_argument);
        EXPECT_THROW(Bound(nonsense), std::invalid_argument);
    }
}

TEST_F(Curl, RunningOutOfMemoryForAnAnswerFailsTheRequestAlone) {
    if (kIsAddressSanitized) GTEST_SKIP() << "the address sanitizer needs more address space than the test leaves";
    // This style runs the test binary afresh for the child instead of relying on a bare fork,
    // which would copy only the calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto flood = [] {
        const FakeServer server(Endless(1 << 20, 0ms));
        // Measured once the server is up, this leaves 1 GiB to grow in. The bound of 1 TiB below
        // is far beyond that, so memory runs out first.
        const rlimit limit{AddressSpace() + (rlim_t{1} << 30), RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &limit);
        const Response flooded = Send({.Url = server.address, .MaxBytes = int64_t{1} << 40});
        return flooded.IsNetworkError() && flooded.Error == "There is no room for the answer" ? 0 : 1;
    };
    // The limit is set in the child process alone, so later tests keep their address space.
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

    // The bound holds for a body that goes to a file too.
    EXPECT_TRUE(Send({.Url = bundles.address + "/one", .MaxBytes = 1 << 20, .BodyFile = file}).IsNetworkError());
    EXPECT_EQ(Send({.Url = bundles.address + "/missing", .BodyFile = file}).Status, 404);
    // The parent in this path is not a directory, so the file cannot be opened.
    EXPECT_TRUE(Send({.Url = bundles.address + "/one", .BodyFile = file + "/below"}).IsNetworkError());

    // Put in the file's place, a FIFO that nobody reads would hold every transfer up for good, and one that somebody
    // reads would take the bundle.
    const std::string fifo = (scratch.Path() / "fifo.part").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_TRUE(Send({.Url = bundles.address + "/one", .BodyFile = fifo}).IsNetworkError());
    // Without O_NONBLOCK, opening the read end would itself wait for a writer.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_TRUE(Send({.Url = bundles.address + "/one", .BodyFile = fifo}).IsNetworkError());
    char byte = 0;
    // Zero means no writer and -1 an empty pipe; either way no byte of the bundle came through.
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
    EXPECT_TRUE(Send({.Url = bundles.address + "/one", .BodyFile = file}).Ok());
}

TEST_F(Curl, PrivateHeadersGoToTheirServerAlone) {
    std::vector<std::string> seen;
    // The handlers run on the threads of two servers and share the list.
    std::mutex mutex;
    std::string elsewhere;
    // "/moved" sends the request on to the other server.
    const auto note = [&](const char* server) {
        return [&, server](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            if (request.path == "/moved") return response.set_redirect(elsewhere + "/a");
            seen.push_back(fmt::format("{}{} {}", server, request.path, request.get_header_value("X-Own")));
            response.set_content("ok", "text/plain");
        };
    };
    const FakeServer own(note("own")), other(note("other"));
    // The handlers hold this by reference, as the address is known only once the servers exist; it
    // must be set before the first request.
    elsewhere = other.address;
    Platform::Http::Install(
        std::make_shared<Http::CurlClient>(Http::CurlClient::PrivateHeaders{own.address, {{"X-Own", "proof"}}}));
    for (const std::string& url : {own.address + "/a", other.address + "/a", other.address + "/moved"})
        EXPECT_EQ(Send({.Url = url}).Body, "ok") << url;
    EXPECT_EQ(Send({.Url = own.address + "/moved"}).Status, 302) << "a private request is not led elsewhere";
    // A redirect returns before it is noted, so "/moved" shows up only as the "/a" it led to. The
    // trailing space is an absent header.
    EXPECT_THAT(seen, testing::ElementsAre("own/a proof", "other/a ", "other/a "));
}

}  // namespace
}  // namespace Nimbra::Backends
