/*
 * Runs one HTTP transfer to its end and keeps the answer, which is parsed only when asked for and
 * only if the request succeeded.
 */
#include "web_service/client/web_request.h"

#include "web_service/client/reply.h"

namespace Nimbra::Network {

// The coroutine works through `this`, so the request must stay alive and in place until the
// transfer has ended.
Platform::Routine WebRequest::Send() {
    const auto transfer = form ? Platform::Http::Post(Url, *form) : Platform::Http::Get(Url);
    co_await Platform::Until([transfer] { return transfer->IsDone; });
    Response = std::move(transfer->Result);
}

Platform::Json WebRequest::Json() const {
    return Failed() ? Platform::Json() : WebService::Reply::Parse(Response.Body);
}

}  // namespace Nimbra::Network
