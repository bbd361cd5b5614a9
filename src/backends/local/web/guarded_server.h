#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>

namespace Nimbra::Backends::Local {

/// An HTTP server that idle, slow or many connections cannot keep from the game's own requests. A connection carries
/// one request, which must have come in whole within a few seconds of its start, and a reply that stops moving for a
/// few seconds is dropped. When all connections are taken, the oldest that has yet to send its request makes way for
/// the new one; a new one is refused only when every connection is busy with a request. Every client on the machine
/// shares one address, so strangers are told apart by their requests instead: their replies hold at most a share of
/// the connections, the rest being kept for the game's, and each must be sent within a bounded time.
/// A request may ask for one range of bytes at most; the library applies none, so a route that serves them applies it.
class GuardedServer : public httplib::Server {
public:
    using Judge = std::function<bool(const httplib::Request&)>;
    /// `isOwn` tells whether a request comes from the game.
    explicit GuardedServer(Judge isOwn);

    /// As bind_to_any_port, with a long queue of connections yet to be taken, so that a burst of them keeps none
    /// waiting to be let in. Gives the port, or -1.
    int BindToAnyPort(const std::string& host);

    /// Stops listening and ends every connection, also those that have yet to send a request.
    void Stop();

private:
    struct Connection {
        int socket = -1;
        bool isWaiting = true;
        bool isMakingWay = false;
        bool isStrangers = false;
        /// When the reply must have been sent.
        std::chrono::steady_clock::time_point replyEnds = std::chrono::steady_clock::time_point::max();
    };
    using Place = std::list<Connection>::iterator;

    /// The connection whose request this thread answers.
    static thread_local Connection* answering;

    bool process_and_close_socket(socket_t sock) override;

    /// Nothing when the connection is refused.
    std::optional<Place> Admit(int socket);
    /// Ends the oldest connection that waits for its request; false when there is none.
    bool MakeWay();
    /// Whether the request may go on to its route; otherwise `response` refuses it.
    bool StartAnswering(const httplib::Request& request, httplib::Response& response);
    void Leave(Place place);

    const Judge isOwn;
    std::mutex mutex;
    std::list<Connection> connections;
    bool isStopped = false;
};

}  // namespace Nimbra::Backends::Local
