#include "backends/local/web/guarded_server.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "backends/local/web/byte_range.h"
#include "platform/worker.h"

namespace Nimbra::Backends::Local {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// The game sends a request at once, and reads its reply as it comes.
constexpr milliseconds kRequestTime{3000};
constexpr milliseconds kWriteTime{5000};
/// Far longer than the video player takes for a film, which is the only stranger that the game knows.
constexpr milliseconds kStrangersReplyTime{60'000};
constexpr size_t kMostInAll = 64;
/// The rest are kept for the game's own requests, of which far fewer are in flight at once.
constexpr size_t kMostForStrangers = kMostInAll / 2;
constexpr int kUnavailable = 503;

/// Whether the socket can be read or written before `until`; a closed or failed one counts, so that the next call
/// tells.
bool WaitFor(int socket, short events, Clock::time_point until) {
    for (;;) {
        const auto left = std::chrono::duration_cast<milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        pollfd watched{.fd = socket, .events = events, .revents = 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(std::min<int64_t>(left, 1000)));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

void AddressOf(int socket, bool isPeer, std::string& address, int& port) {
    sockaddr_storage place{};
    socklen_t length = sizeof place;
    auto* raw = reinterpret_cast<sockaddr*>(&place);
    if ((isPeer ? ::getpeername(socket, raw, &length) : ::getsockname(socket, raw, &length)) != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (place.ss_family == AF_INET) {
        const auto* inet = reinterpret_cast<const sockaddr_in*>(&place);
        ::inet_ntop(AF_INET, &inet->sin_addr, text, sizeof text);
        port = ntohs(inet->sin_port);
    } else if (place.ss_family == AF_INET6) {
        const auto* inet = reinterpret_cast<const sockaddr_in6*>(&place);
        ::inet_ntop(AF_INET6, &inet->sin6_addr, text, sizeof text);
        port = ntohs(inet->sin6_port);
    }
    address = text;
}

/// A connection whose reads end at one moment, however slowly the bytes come, and each of whose writes may wait a
/// while for the peer, until the moment that `writesEnd` names.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(int socket, Clock::time_point readsEnd, milliseconds eachWrite, const Clock::time_point& writesEnd)
        : number(socket), readsEnd(readsEnd), eachWrite(eachWrite), writesEnd(writesEnd) {}

    bool is_readable() const override { return start < end || WaitFor(number, POLLIN, readsEnd); }
    bool is_writable() const override {
        return WaitFor(number, POLLOUT, std::min(Clock::now() + eachWrite, writesEnd));
    }

    ssize_t read(char* target, size_t size) override {
        if (start == end) {
            if (!WaitFor(number, POLLIN, readsEnd)) return -1;
            const ssize_t count = Retried([&] { return ::recv(number, buffer, sizeof buffer, 0); });
            if (count <= 0) return count;
            start = 0;
            end = static_cast<size_t>(count);
        }
        const size_t taken = std::min(size, end - start);
        std::copy_n(buffer + start, taken, target);
        start += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* source, size_t size) override {
        if (!is_writable()) return -1;
        return Retried([&] { return ::send(number, source, size, MSG_NOSIGNAL); });
    }

    void get_remote_ip_and_port(std::string& address, int& port) const override {
        AddressOf(number, true, address, port);
    }
    void get_local_ip_and_port(std::string& address, int& port) const override {
        AddressOf(number, false, address, port);
    }
    socket_t socket() const override { return number; }

private:
    template <typename Call>
    static ssize_t Retried(Call call) {
        ssize_t result = 0;
        do result = call();
        while (result < 0 && errno == EINTR);
        return result;
    }

    const int number;
    const Clock::time_point readsEnd;
    const milliseconds eachWrite;
    const Clock::time_point& writesEnd;
    char buffer[4096];
    size_t start = 0;
    size_t end = 0;
};

/// The library's queue of connections, on the platform's worker: threads that are started as connections need them,
/// up to a bound, and kept for the next.
class WorkerQueue : public httplib::TaskQueue {
public:
    explicit WorkerQueue(size_t most) : worker(most) {}

    void enqueue(std::function<void()> task) override { worker.Add(std::move(task)); }
    void shutdown() override { worker.Stop(); }

private:
    Platform::Worker worker;
};

}  // namespace

thread_local GuardedServer::Connection* GuardedServer::answering = nullptr;

GuardedServer::GuardedServer(Judge isOwn) : isOwn(std::move(isOwn)) {
    // Room beyond the bound for the connections that are being refused or are making way.
    new_task_queue = [] { return new WorkerQueue(kMostInAll * 2); };
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        return StartAnswering(request, response) ? HandlerResponse::Unhandled : HandlerResponse::Handled;
    });
}

int GuardedServer::BindToAnyPort(const std::string& host) {
    const int port = bind_to_any_port(host);
    // Listening again changes only the length of the queue.
    if (port >= 0 && ::listen(svr_sock_, SOMAXCONN) != 0) return -1;
    return port;
}

void GuardedServer::Stop() {
    stop();
    const std::lock_guard lock(mutex);
    isStopped = true;
    for (const Connection& connection : connections) ::shutdown(connection.socket, SHUT_RDWR);
}

bool GuardedServer::process_and_close_socket(socket_t sock) {
    bool isAnswered = false;
    if (const std::optional<Place> place = Admit(sock)) {
        DeadlineStream stream(sock, Clock::now() + kRequestTime, kWriteTime, (*place)->replyEnds);
        answering = &**place;
        bool isClosed = false;
        // The library would build a reply of many ranges whole in memory, on every route.
        isAnswered = process_request(stream, true, isClosed, [](httplib::Request& request) { request.ranges.clear(); });
        answering = nullptr;
        Leave(*place);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return isAnswered;
}

std::optional<GuardedServer::Place> GuardedServer::Admit(int socket) {
    const std::lock_guard lock(mutex);
    if (isStopped) return std::nullopt;
    const auto isHeld = [](const Connection& connection) { return !connection.isMakingWay; };
    if (static_cast<size_t>(std::ranges::count_if(connections, isHeld)) >= kMostInAll && !MakeWay())
        return std::nullopt;
    return connections.insert(connections.end(), {.socket = socket});
}

bool GuardedServer::MakeWay() {
    const auto oldest = std::ranges::find_if(
        connections, [](const Connection& connection) { return connection.isWaiting && !connection.isMakingWay; });
    if (oldest == connections.end()) return false;
    oldest->isMakingWay = true;
    // Its thread wakes up, finds the connection closed, and ends it.
    ::shutdown(oldest->socket, SHUT_RDWR);
    return true;
}

bool GuardedServer::StartAnswering(const httplib::Request& request, httplib::Response& response) {
    if (request.has_header("Range") && !ByteRange::Parse(request.get_header_value("Range"))) {
        response.status = ByteRange::NotSatisfiable;
        return false;
    }
    if (isOwn(request)) {
        const std::lock_guard lock(mutex);
        answering->isWaiting = false;
        return true;
    }
    const std::lock_guard lock(mutex);
    const auto isStrangers = [](const Connection& connection) { return connection.isStrangers; };
    if (static_cast<size_t>(std::ranges::count_if(connections, isStrangers)) >= kMostForStrangers) {
        response.status = kUnavailable;
        return false;
    }
    answering->isWaiting = false;
    answering->isStrangers = true;
    answering->replyEnds = Clock::now() + kStrangersReplyTime;
    return true;
}

void GuardedServer::Leave(Place place) {
    const std::lock_guard lock(mutex);
    connections.erase(place);
}

}  // namespace Nimbra::Backends::Local
