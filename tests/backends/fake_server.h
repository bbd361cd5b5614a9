/*
 * Serves a loopback port from a background thread: the constructor returns once the server is
 * running, and the destructor stops it and joins the thread.
 */
#pragma once

#include <httplib.h>

#include <thread>

namespace Nimbra::Backends {

/// Answers every request on a free loopback port with one handler.
class FakeServer {
public:
    explicit FakeServer(const httplib::Server::Handler& handler) {
        server.Get(".*", handler).Put(".*", handler).Post(".*", handler);
        // One request per connection leaves no idle connection for the shutdown to wait on.
        server.set_keep_alive_max_count(1).set_socket_options([](auto) {});
        // Binding comes before the thread starts, so the chosen port is already known.
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~FakeServer() {
        server.stop();
        thread.join();
    }

    std::string address;

private:
    httplib::Server server;
    std::thread thread;
};

}  // namespace Nimbra::Backends
