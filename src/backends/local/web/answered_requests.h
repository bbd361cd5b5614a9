#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

    /// What a repeat of an id may ask otherwise: one field, such as the hearts of a room played again after a kill
    /// with other answers. `answer` is given the request counted before and moves the balance by the difference.
    struct Revision {
        const char* field = nullptr;
        std::function<Platform::Json(const Form& counted)> answer;
    };

    explicit AnsweredRequests(DocumentDatabase& documents) : documents(documents) {}

    /// Called inside the request's transaction, once the user is known: the kept answer, or else that of `answer`,
    /// which is kept with what it wrote. An answer that throws, or whose code is 0, is not kept. An id that is not
    /// one is refused, and so is an id sent again with another path or other fields, but for the field that
    /// `revision` names, whose answer then takes the first one's place. A kept answer reports the user's values of
    /// now, so that a late repeat does not take the game's balance back.
    Platform::Json Once(const std::string& userId, const Form& form, const std::function<Platform::Json()>& answer,
                        const Revision& revision);
    Platform::Json Once(const std::string& userId, const Form& form, const std::function<Platform::Json()>& answer);
    /// Called inside a transaction: the request that the id named, if it was counted and not withdrawn before. From
    /// now on the id is refused whatever it asks, so that a request withdrawn before it arrived never counts.
    std::optional<Form> Withdraw(const std::string& userId, const std::string& id);

    /// A kept request, read back as the form that it was; nothing when it is not one.
    static std::optional<Form> CountedRequest(std::string_view kept);

private:
    struct Kept {
        std::string reply, request;
    };
    std::optional<Kept> Find(const std::string& userId, const std::string& id);
    void Keep(const std::string& userId, const std::string& id, const Kept& kept);
    Platform::Json Refreshed(const std::string& userId, Platform::Json reply) const;

    DocumentDatabase& documents;
};

}  // namespace Nimbra::Backends::Local
