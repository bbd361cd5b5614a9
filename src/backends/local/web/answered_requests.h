#pragma once

#include <functional>
#include <string>

#include "backends/local/document_database.h"
#include "backends/local/web/form.h"
#include "platform/json.h"

namespace Nimbra::Backends::Local {

/// The first answers to the requests that move a balance, so that a repeat, after a reply lost on the way or a game
/// killed before it noted the change, changes nothing and is answered as the first was. Such a request names itself
/// in the field "request_id", an id of the game's making; without it a request is answered afresh each time.
class AnsweredRequests {
public:
    static constexpr char Field[] = "request_id";
    /// Each user's latest answers are kept, in the table "AnsweredRequest", as many as a game could have waiting.
    static constexpr size_t Kept = 64;

    explicit AnsweredRequests(DocumentDatabase& documents) : documents(documents) {}

    /// Called inside the request's transaction, once the user is known: the kept answer, or else that of `answer`,
    /// which is kept with what it wrote. An answer that throws, or whose code is 0, is not kept. An id that is not
    /// one is refused, and so is an id sent again with another path or other fields. A kept answer reports the
    /// user's values of now, so that a late repeat does not take the game's balance back.
    Platform::Json Once(const std::string& userId, const Form& form, const std::function<Platform::Json()>& answer);

private:
    Platform::Json Refreshed(const std::string& userId, Platform::Json reply) const;

    DocumentDatabase& documents;
};

}  // namespace Nimbra::Backends::Local
