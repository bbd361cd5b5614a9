#include "backends/http/curl_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <new>
#include <stdexcept>

#include "platform/text.h"

namespace Nimbra::Backends::Http {

using namespace Platform::Http;
namespace Text = Platform::Text;

namespace {

constexpr int kFirstErrorStatus = 400;
constexpr long kMaxRedirects = 8;
constexpr int kIdleMilliseconds = 60'000;
constexpr int kBusyMilliseconds = 200;
/// Far more than any server's headers, and little enough to hold.
constexpr size_t kLargestHeaders = 256 << 10;

/// Far beyond any bound, and within what curl takes.
constexpr double kMostMilliseconds = 1e15;

long Milliseconds(double seconds) { return std::lround(std::min(seconds * 1000, kMostMilliseconds)); }

const Bounds& Sound(const Bounds& bounds) {
    if (!bounds.IsSound()) throw std::invalid_argument("The bounds of requests make no sense");
    return bounds;
}

CURLM* NewMulti() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

}  // namespace

/// One request with its answer so far.
class CurlClient::Exchange {
public:
    /// A private request stays with the server that it was meant for, and is not led to another by a redirect.
    Exchange(Request request, const Bounds& bounds, bool isPrivate, std::shared_ptr<Transfer> transfer,
             std::function<void(Response)> finish)
        : request(std::move(request)), bounds(bounds), transfer(std::move(transfer)), finish(std::move(finish)) {
        SetUpConnection(isPrivate);
        SetUpMessage();
        if (this->request.Signing) SetUpSigning(*this->request.Signing);
    }

    ~Exchange() {
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
        if (file) std::fclose(file);
    }

    void Finish(CURLcode outcome) {
        if (outcome == CURLE_OK && !request.BodyFile.empty()) CloseFile();
        // What came of a failed answer is let go before its reason takes any memory.
        if (failure || outcome != CURLE_OK) std::string().swap(response.Body);
        if (failure) return finish({.Error = failure});
        if (outcome != CURLE_OK) return finish({.Error = curl_easy_strerror(outcome)});
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        response.Status = static_cast<int>(status);
        if (status >= kFirstErrorStatus) response.Error = statusLine;
        finish(std::move(response));
    }

    CURL* const handle = curl_easy_init();

private:
    template <typename Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(handle, option, value);
    }

    void SetUpConnection(bool isPrivate) {
        Set(CURLOPT_URL, request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.Url.starts_with("http:") ? "http,https" : "https");
        // The headers of a request go on with it to wherever a redirect leads.
        Set(CURLOPT_FOLLOWLOCATION, request.Signing || isPrivate ? 0L : 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(bounds.ConnectSeconds));
        Set(CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(bounds.SlowestBytesPerSecond));
        // Counted in whole seconds.
        Set(CURLOPT_LOW_SPEED_TIME, std::max(std::lround(std::ceil(bounds.StallSeconds)), 1L));
        // The deadline follows the answer's length once the server has announced it (OnProgress); this is the
        // longest that it can become.
        Set(CURLOPT_TIMEOUT_MS, Milliseconds(DeadlineFor(request.MaxBytes)));
        Set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t{request.MaxBytes});
        // A proxy named in the environment could not reach this machine's own services.
        if (request.Url.starts_with("http://127.0.0.1:")) Set(CURLOPT_PROXY, "");
    }

    void SetUpMessage() {
        if (request.Method != "GET") {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
            Set(CURLOPT_POSTFIELDS, request.Body.data());
            if (request.Method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.Method.c_str());
        }
        for (const auto& [name, value] : request.Headers)
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        Set(CURLOPT_HTTPHEADER, headers);
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
        Set(CURLOPT_NOPROGRESS, 0L);
        for (const CURLoption owner : {CURLOPT_WRITEDATA, CURLOPT_HEADERDATA, CURLOPT_XFERINFODATA}) Set(owner, this);
    }

    void SetUpSigning(const Signature& signature) {
        Set(CURLOPT_AWS_SIGV4, fmt::format("aws:amz:{}:{}", signature.Region, signature.Service).c_str());
        Set(CURLOPT_USERNAME, signature.AccessKeyId.c_str());
        Set(CURLOPT_PASSWORD, signature.SecretKey.c_str());
    }

    // A callback that returns less than it was given ends the transfer. Nothing may be thrown through curl.

    static size_t OnBody(char* bytes, size_t, size_t count, void* owner) {
        return static_cast<Exchange*>(owner)->TakeBody({bytes, count}) ? count : 0;
    }

    static size_t OnHeader(char* bytes, size_t, size_t count, void* owner) {
        return static_cast<Exchange*>(owner)->TakeHeader({bytes, count}) ? count : 0;
    }

    bool TakeBody(std::string_view bytes) {
        bodyBytes += bytes.size();
        if (bodyBytes > request.MaxBytes) return Fail("The answer is longer than it may be");
        if (request.BodyFile.empty()) {
            try {
                response.Body.append(bytes);
            } catch (const std::bad_alloc&) {
                return Fail("There is no room for the answer");
            }
            return true;
        }
        if (!file && !OpenFile()) return false;
        return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() || Fail("Cannot write the answer");
    }

    bool TakeHeader(std::string_view line) {
        headerBytes += line.size();
        if (headerBytes > kLargestHeaders) return Fail("The answer's headers are too long");
        try {
            if (line.starts_with("HTTP/")) {
                statusLine = Text::Trim(line.substr(line.find(' ') + 1));
                response.Headers.clear();
            } else if (const size_t colon = line.find(':'); colon != line.npos) {
                response.Headers.emplace_back(Text::ToLower(line.substr(0, colon)), Text::Trim(line.substr(colon + 1)));
            }
        } catch (const std::bad_alloc&) {
            return Fail("There is no room for the answer");
        }
        return true;
    }

    /// As the game's other files: a regular file alone. Without blocking, opening a FIFO put in its place fails at
    /// once when nobody reads it, and the check when somebody does, instead of holding every transfer up for good.
    bool OpenFile() {
        const int descriptor =
            ::open(request.BodyFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        struct stat facts {};
        if (descriptor >= 0 && ::fstat(descriptor, &facts) == 0 && S_ISREG(facts.st_mode))
            file = ::fdopen(descriptor, "wb");
        if (!file && descriptor >= 0) ::close(descriptor);
        return file || Fail("Cannot write the answer");
    }

    /// Makes sure that the whole answer is on the disk.
    void CloseFile() {
        if (!file && !OpenFile()) return;
        const bool isKept = std::fflush(file) == 0 && fsync(fileno(file)) == 0;
        if (std::fclose(std::exchange(file, nullptr)) != 0 || !isKept) Fail("Cannot write the answer");
    }

    /// Notes the first reason, and gives false.
    bool Fail(const char* reason) {
        if (!failure) failure = reason;
        return false;
    }

    static int OnProgress(void* owner, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
        Exchange& exchange = *static_cast<Exchange*>(owner);
        Transfer& transfer = *exchange.transfer;
        transfer.TotalBytes = total;
        transfer.ReceivedBytes = received;
        if (transfer.IsCancelled) return 1;
        return exchange.IsPastDeadline(std::max(total, received)) ? 1 : 0;
    }

    /// The deadline of this request, if its answer is this long.
    double DeadlineFor(int64_t answerBytes) const {
        return bounds.DeadlineFor(static_cast<int64_t>(request.Body.size()), answerBytes);
    }

    bool IsPastDeadline(int64_t answerBytes) {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        if (spent.count() <= DeadlineFor(answerBytes)) return false;
        // In the same words as curl's own bounds, so that the player reads one reason for them all.
        Fail(curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
        return true;
    }

    const Request request;
    const Bounds bounds;
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    const std::shared_ptr<Transfer> transfer;
    const std::function<void(Response)> finish;
    curl_slist* headers = nullptr;
    std::string statusLine;
    Response response;
    int64_t bodyBytes = 0;
    size_t headerBytes = 0;
    std::FILE* file = nullptr;
    /// Why the transfer was ended here; null while it goes on.
    const char* failure = nullptr;
};

CurlClient::CurlClient(PrivateHeaders privateHeaders, Bounds bounds)
    : privateHeaders(std::move(privateHeaders)), bounds(Sound(bounds)), multi(NewMulti()), thread([this] { Run(); }) {}

CurlClient::~CurlClient() {
    isStopping = true;
    curl_multi_wakeup(multi);
    thread.join();
    for (const auto& exchange : running) curl_multi_remove_handle(multi, exchange->handle);
    running.clear();
    waiting.clear();
    curl_multi_cleanup(multi);
}

void CurlClient::Start(Request request, std::shared_ptr<Transfer> transfer, std::function<void(Response)> finish) {
    const bool isPrivate = !privateHeaders.Address.empty() && request.Url.starts_with(privateHeaders.Address + "/");
    if (isPrivate)
        request.Headers.insert(request.Headers.end(), privateHeaders.Headers.begin(), privateHeaders.Headers.end());
    auto exchange =
        std::make_unique<Exchange>(std::move(request), bounds, isPrivate, std::move(transfer), std::move(finish));
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(exchange));
    curl_multi_wakeup(multi);
}

void CurlClient::Run() {
    while (!isStopping) {
        AdoptWaiting();
        int active = 0;
        curl_multi_perform(multi, &active);
        FinishCompleted();
        curl_multi_poll(multi, nullptr, 0, running.empty() ? kIdleMilliseconds : kBusyMilliseconds, nullptr);
    }
}

void CurlClient::AdoptWaiting() {
    const std::lock_guard lock(mutex);
    for (auto& exchange : waiting) {
        curl_multi_add_handle(multi, exchange->handle);
        running.push_back(std::move(exchange));
    }
    waiting.clear();
}

void CurlClient::FinishCompleted() {
    for (int left = 0; const CURLMsg* message = curl_multi_info_read(multi, &left);) {
        const auto exchange = std::ranges::find(running, message->easy_handle, &Exchange::handle);
        (*exchange)->Finish(message->data.result);
        curl_multi_remove_handle(multi, (*exchange)->handle);
        running.erase(exchange);
    }
}

}  // namespace Nimbra::Backends::Http
