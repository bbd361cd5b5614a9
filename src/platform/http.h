#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/action.h"

/// HTTP requests that never block a frame. Several may be in flight at once. How long each may take is the backend's
/// to bound, by what it carries.
namespace Nimbra::Platform::Http {

/// Names and values, sent in this order.
using Fields = std::vector<std::pair<std::string, std::string>>;

struct Signature {
    std::string Region;
    std::string Service;
    std::string AccessKeyId;
    std::string SecretKey;
};

struct Request {
    std::string Url;
    std::string Method = "GET";
    Fields Headers;
    std::string Body;
    /// The longest body that is taken. A longer one fails the request as a dropped connection does.
    int64_t MaxBytes = 8 << 20;
    /// When set, the body is written into this file, which it replaces, and `Response::Body` stays empty. A failed
    /// request may leave part of it there.
    std::string BodyFile;
    /// When set, the request is signed with AWS Signature Version 4.
    std::optional<Signature> Signing;
};

struct Response {
    /// 0 when no whole answer arrived.
    int Status = 0;
    std::string Body;
    /// Names are in lower case.
    Fields Headers;
    /// Empty on success; otherwise the network's failure, or a status from 400 up such as "404 Not Found".
    std::string Error;

    bool Ok() const { return Error.empty(); }
    /// No server answered.
    bool IsNetworkError() const { return Status == 0; }
};

/// A request in flight. Dropping the pointer does not cancel it.
struct Transfer {
    std::atomic<int64_t> ReceivedBytes = 0;
    /// 0 until the server has said.
    std::atomic<int64_t> TotalBytes = 0;
    /// Set, with Result, on the main thread just before the callback runs. A routine may poll it.
    bool IsDone = false;
    Response Result;
    std::atomic<bool> IsCancelled = false;

    /// The download's progress from 0 to 1.
    float Progress() const;
    /// Ends the request; its callback will not run.
    void Cancel() { IsCancelled = true; }
};

using Completion = Callback<const Response&>;

/// `done` runs on the main thread, on a later frame.
std::shared_ptr<Transfer> Send(Request request, Completion done = {});
std::shared_ptr<Transfer> Get(const std::string& url, Completion done = {});
/// Sends the fields as application/x-www-form-urlencoded.
std::shared_ptr<Transfer> Post(const std::string& url, const Fields& form, Completion done = {});

std::string EncodeForm(const Fields& form);
Fields DecodeForm(const std::string& body);

/// What carries the requests.
class Backend {
public:
    virtual ~Backend() = default;
    /// Calls `finish` once, from any thread.
    virtual void Start(Request request, std::shared_ptr<Transfer> transfer, std::function<void(Response)> finish) = 0;
};

/// Without a backend every request ends in a network error.
void Install(std::shared_ptr<Backend> backend);

}  // namespace Nimbra::Platform::Http
