#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "backends/http/bounds.h"
#include "platform/http.h"

namespace Nimbra::Backends::Http {

/// Carries every request on one thread of its own. Requests still in flight when it is destroyed are dropped.
class CurlClient : public Platform::Http::Backend {
public:
    /// Headers for the requests to one server alone, such as the proof that the game's own web service asks for.
    struct PrivateHeaders {
        /// Scheme, host and port.
        std::string Address;
        Platform::Http::Fields Headers;
    };

    explicit CurlClient(PrivateHeaders privateHeaders = {}, Bounds bounds = {});
    ~CurlClient() override;

    void Start(Platform::Http::Request request, std::shared_ptr<Platform::Http::Transfer> transfer,
               std::function<void(Platform::Http::Response)> finish) override;

private:
    class Exchange;

    void Run();
    void AdoptWaiting();
    void FinishCompleted();

    const PrivateHeaders privateHeaders;
    const Bounds bounds;
    void* multi;
    std::mutex mutex;
    std::vector<std::unique_ptr<Exchange>> waiting;
    std::vector<std::unique_ptr<Exchange>> running;
    std::atomic<bool> isStopping = false;
    std::thread thread;
};

}  // namespace Nimbra::Backends::Http
