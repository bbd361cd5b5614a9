#pragma once

#include <httplib.h>

#include <list>
#include <mutex>
#include <optional>
#include <string>

namespace Nimbra::Backends::Local {

/// An HTTP server that idle, slow or many connections cannot starve. A connection carries one request, which must
/// have come in whole within a few seconds of its start, and a reply that stops moving for a few seconds is dropped.
/// A client, by its address, holds a bounded share of the connections. When it would hold more, or when all are
/// taken, the oldest connection that has yet to send its request makes way for the new one; a new one is refused only
/// when every connection in its way is busy with a request.
class GuardedServer : public httplib::Server {
public:
    GuardedServer();

    /// As bind_to_any_port, with a long queue of connections yet to be taken, so that a burst of them keeps none
    /// waiting to be let in. Gives the port, or -1.
    int BindToAnyPort(const std::string& host);

    /// Stops listening and ends every connection, also those that have yet to send a request.
    void Stop();

private:
    struct Connection {
        int socket = -1;
        std::string client;
        bool isWaiting = true;
        bool isMakingWay = false;
    };
    using Place = std::list<Connection>::iterator;

    /// The connection whose request this thread answers.
    static thread_local Connection* answering;

    bool process_and_close_socket(socket_t sock) override;

    /// Nothing when the connection is refused.
    std::optional<Place> Admit(int socket);
    /// Ends the oldest connection that waits for its request among those that `isInTheWay`; false when there is none.
    template <typename Predicate>
    bool MakeWay(Predicate isInTheWay);
    void StartAnswering();
    void Leave(Place place);

    std::mutex mutex;
    std::list<Connection> connections;
    bool isStopped = false;
};

}  // namespace Nimbra::Backends::Local
