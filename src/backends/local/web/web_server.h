#pragma once

#include <memory>
#include <string>
#include <thread>

#include "backends/local/request_log.h"
#include "backends/local/web/event_journal.h"
#include "backends/local/web/service.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace Nimbra::Backends::Local {

class GuardedServer;

/// The web service, the content server and the log sink, on a free port of the loopback address.
class WebServer {
public:
    static constexpr char ServerInfoPath[] = "/server-info";
    static constexpr char LogPath[] = "/inputs/local/tag/";
    /// Carries the proof that a request comes from the game that started this server.
    static constexpr char ProofHeader[] = "X-Nimbra-Game";

    /// Takes the port. Throws std::runtime_error when there is none to be had.
    WebServer(Service& service, RequestLog& requests);
    ~WebServer();

    std::string Address() const;
    /// Made afresh at each start, and known only to this process.
    const std::string& Proof() const { return proof; }
    void Start();

private:
    /// Whether anyone may ask this without the proof.
    static bool IsOpen(const httplib::Request& request);
    /// Whether the request carries the proof.
    bool IsOwn(const httplib::Request& request) const;
    void Handle(const httplib::Request& request, httplib::Response& response);
    void Answer(const httplib::Request& request, const Platform::Http::Fields& fields, httplib::Response& response);

    Service& service;
    RequestLog& requests;
    EventJournal journal;
    const std::string proof;
    Routes routes;
    std::unique_ptr<GuardedServer> server;
    int port = 0;
    std::atomic<bool> isStopping = false;
    std::atomic<bool> hasEnded = false;
    std::thread thread;
};

}  // namespace Nimbra::Backends::Local
