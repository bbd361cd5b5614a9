/*
 * Starts requests on the installed backend and brings each answer back through the Inbox. Send
 * ties the backend's `finish` to an Inbox::Work token; the action that it posts fills the Transfer
 * and runs the callback unless the transfer was cancelled. The backend pointer has no lock, so
 * Install and Send belong on one thread.
 */
#include "platform/http.h"

#include <algorithm>

#include "platform/codec.h"
#include "platform/inbox.h"
#include "platform/text.h"

namespace Nimbra::Platform::Http {
namespace {

std::shared_ptr<Backend> installed;

}  // namespace

float Transfer::Progress() const {
    if (IsDone) return 1;
    const int64_t total = TotalBytes;
    // 50 of 200 bytes give 0.25; an unknown total gives 0, and a body longer than announced stays
    // at 1.
    return total > 0 ? std::min(static_cast<float>(ReceivedBytes) / static_cast<float>(total), 1.0f) : 0;
}

std::shared_ptr<Transfer> Send(Request request, Completion done) {
    auto transfer = std::make_shared<Transfer>();
    // The callback may hold objects of the main thread, so it is handed back whole and ends its life there.
    auto finish = [transfer, done = std::move(done), work = Inbox::Work()](Response response) mutable {
        // `done` is exchanged out, so nothing of the caller's is left in `finish` to be destroyed
        // on the backend's thread.
        Inbox::Post([transfer, done = std::exchange(done, {}), response = std::move(response)]() mutable {
            transfer->Result = std::move(response);
            transfer->IsDone = true;
            if (!transfer->IsCancelled) done(transfer->Result);
        });
    };
    if (installed) {
        installed->Start(std::move(request), transfer, std::move(finish));
    } else {
        finish({.Error = "Cannot connect to the server"});
    }
    return transfer;
}

std::shared_ptr<Transfer> Get(const std::string& url, Completion done) { return Send({.Url = url}, std::move(done)); }

std::shared_ptr<Transfer> Post(const std::string& url, const Fields& form, Completion done) {
    return Send({url, "POST", {{"Content-Type", "application/x-www-form-urlencoded"}}, EncodeForm(form)},
                std::move(done));
}

std::string EncodeForm(const Fields& form) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : form) pairs.push_back(Codec::UrlEscape(name) + "=" + Codec::UrlEscape(value));
    return Text::Join("&", pairs);
}

Fields DecodeForm(const std::string& body) {
    Fields form;
    for (const std::string& pair : Text::Split(body, '&', Text::Empties::Remove)) {
        // Only the first "=" splits: "a=b=c" gives "a" and "b=c", and "a" alone gets an empty
        // value.
        const size_t equals = pair.find('=');
        form.emplace_back(Codec::UrlUnescape(pair.substr(0, equals)),
                          equals == pair.npos ? "" : Codec::UrlUnescape(pair.substr(equals + 1)));
    }
    return form;
}

void Install(std::shared_ptr<Backend> backend) { installed = std::move(backend); }

}  // namespace Nimbra::Platform::Http
