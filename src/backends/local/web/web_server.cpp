#include "backends/local/web/web_server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>

#include "backends/local/web/byte_range.h"
#include "backends/local/web/guarded_server.h"
#include "platform/codec.h"
#include "platform/log.h"
#include "platform/random.h"

namespace Nimbra::Backends::Local {

using namespace Platform;

namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr char kJson[] = "application/json";
constexpr size_t kLargestRequest = 1 << 20;
constexpr char kBytes[] = "application/octet-stream";
constexpr size_t kHugeChunk = 64 << 10;
constexpr size_t kFileChunk = 64 << 10;
constexpr int kPartial = 206;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kConflictAttempts = 16;
constexpr int kServerError = 500;

/// What anyone may fetch without the proof: what a content server hands to anyone, which the video player, sending
/// no proof, streams from here. Every other path, a new route or one that nothing answers, needs the proof.
constexpr struct {
    std::string_view path;
    bool isFolder;
} kOpenToAnyone[] = {
    {"/server-info/ServerInfo.csv", false},
    {"/server-info/ServerInfo_tw.csv", false},
    {"/asset-bundles/", true},
    {"/stream/", true},
};

void Refuse(httplib::Response& response, int status, const std::string& reason) {
    response.status = status;
    response.set_content(JsonText({{"code", 0}, {"error", reason}}), kJson);
}

/// Sends `chunk` every `pause` for as long as the client listens and the server runs.
void SendForGood(httplib::Response& response, std::string chunk, std::chrono::milliseconds pause,
                 const std::atomic<bool>& isStopping) {
    response.set_chunked_content_provider(kJson, [=, &isStopping](size_t, httplib::DataSink& sink) {
        std::this_thread::sleep_for(pause);
        return !isStopping && sink.write(chunk.data(), chunk.size()) && sink.is_writable();
    });
}

void Misbehave(httplib::Response& response, Faults::Fault fault, const std::atomic<bool>& isStopping) {
    using namespace std::chrono_literals;
    switch (fault.How) {
        case Faults::Fault::Kind::Status:
            return Refuse(response, fault.Status, "This path was made to fail");
        case Faults::Fault::Kind::Garbage:
            return response.set_content(Faults::Garbage, kJson);
        case Faults::Fault::Kind::Drop:
            // Promises a body and closes the connection without it.
            return response.set_content_provider(1, kJson, [](size_t, size_t, httplib::DataSink&) { return false; });
        case Faults::Fault::Kind::Trickle:
            return SendForGood(response, " ", 500ms, isStopping);
        case Faults::Fault::Kind::Huge:
            return SendForGood(response, std::string(kHugeChunk, ' '), 0ms, isStopping);
    }
}

/// Sends the file, or the one range of it that the request asks for, as it reads it.
void SendFile(std::shared_ptr<const ServedFile> file, const httplib::Request& request, httplib::Response& response) {
    response.set_header("Accept-Ranges", "bytes");
    const int64_t size = file->Size();
    ByteRange::Span span{0, size};
    if (request.has_header("Range")) {
        const std::optional<ByteRange> asked = ByteRange::Parse(request.get_header_value("Range"));
        const std::optional<ByteRange::Span> within = asked ? asked->Within(size) : std::nullopt;
        if (!within) {
            response.status = ByteRange::NotSatisfiable;
            return response.set_header("Content-Range", fmt::format("bytes */{}", size));
        }
        span = *within;
        response.status = kPartial;
        response.set_header("Content-Range",
                            fmt::format("bytes {}-{}/{}", span.offset, span.offset + span.length - 1, size));
    }
    // A provider of nothing would be asked for bytes that never come.
    if (span.length == 0) return response.set_content("", kBytes);
    response.set_content_provider(
        span.length, kBytes, [file, span](size_t offset, size_t length, httplib::DataSink& sink) {
            const std::string bytes = file->Read(span.offset + static_cast<int64_t>(offset),
                                                 static_cast<int64_t>(std::min(length, kFileChunk)));
            return !bytes.empty() && sink.write(bytes.data(), bytes.size());
        });
}

}  // namespace

WebServer::WebServer(Service& service, RequestLog& requests)
    : service(service),
      requests(requests),
      journal(service.folder / "events.log"),
      proof(Codec::ToHex(Random::SecureBytes(20))),
      server(std::make_unique<GuardedServer>([this](const httplib::Request& request) { return IsOwn(request); })) {
    for (Routes group : {SignInRoutes(), AccountRoutes(), PurchaseRoutes(), RewardRoutes(), InfoRoutes()})
        routes.merge(group);

    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    };
    server->Get(".*", handle).Post(".*", handle);
    server->set_tcp_nodelay(true).set_payload_max_length(kLargestRequest);
    // The library's default options would let two running games share one port.
    server->set_socket_options([](auto) {});
    port = server->BindToAnyPort(kHost);
    if (port < 0) throw std::runtime_error("The local web service cannot open a port");
}

WebServer::~WebServer() {
    if (!thread.joinable()) return;
    // Stopping does nothing to a server that has yet to begin listening.
    while (!server->is_running() && !hasEnded) std::this_thread::yield();
    isStopping = true;
    server->Stop();
    thread.join();
}

std::string WebServer::Address() const { return fmt::format("http://{}:{}", kHost, port); }

void WebServer::Start() {
    thread = std::thread([this] {
        server->listen_after_bind();
        hasEnded = true;
    });
}

void WebServer::Handle(const httplib::Request& request, httplib::Response& response) {
    const Http::Fields fields = Http::DecodeForm(request.body);
    requests.Add({request.path, fields});
    if (!IsOpen(request) && !IsOwn(request))
        return Refuse(response, kForbidden, "This request does not come from the game");
    if (const auto fault = service.stores.faults.Take(request.path)) return Misbehave(response, *fault, isStopping);
    try {
        Answer(request, fields, response);
    } catch (const Refusal& refusal) {
        Refuse(response, refusal.status, refusal.what());
    } catch (const std::exception& failure) {
        Log::Error("The local web service failed at {}: {}", request.path, failure.what());
        Refuse(response, kServerError, "The service failed");
    }
}

bool WebServer::IsOwn(const httplib::Request& request) const {
    return Codec::SecretsEqual(request.get_header_value(ProofHeader), proof);
}

bool WebServer::IsOpen(const httplib::Request& request) {
    if (request.method != "GET" && request.method != "HEAD") return false;
    return std::ranges::any_of(kOpenToAnyone, [&](const auto& open) {
        return open.isFolder ? request.path.starts_with(open.path) : request.path == open.path;
    });
}

void WebServer::Answer(const httplib::Request& request, const Http::Fields& fields, httplib::Response& response) {
    const std::string& path = request.path;
    const std::string tables = std::string(ServerInfoPath) + "/ServerInfo";
    if (const auto route = routes.find(path); route != routes.end()) {
        Json reply;
        // A document that the game on another device wrote meanwhile (where the documents are shared with it) ends
        // the transaction with nothing kept; the request is then answered afresh from what the store holds now.
        for (int attempt = 1;; ++attempt) {
            try {
                service.stores.documents.Transaction([&] { reply = route->second(service, Form(path, fields)); });
                break;
            } catch (const DocumentDatabase::Conflict&) {
                if (attempt == kConflictAttempts) throw;
            }
        }
        response.set_content(JsonText(reply), kJson);
    } else if (path.starts_with(LogPath)) {
        journal.Add(path.substr(std::size(LogPath) - 1), fields);
        response.set_content(JsonText(Code(1)), kJson);
    } else if (path == tables + ".csv" || path == tables + "_tw.csv") {
        response.set_content(ServerInfoTable(service, path.ends_with("_tw.csv")), "text/csv");
    } else if (std::shared_ptr<const ServedFile> file = service.content.Open(path)) {
        SendFile(std::move(file), request, response);
    } else {
        throw Refusal(kNotFound, "There is nothing at this path");
    }
}

}  // namespace Nimbra::Backends::Local
