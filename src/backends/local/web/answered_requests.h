#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/local/document_database.h"
#include "backends/local/web/form.h"
#include "platform/json.h"

namespace Nimbra::Backends::Local {

class UserDocument;

/// The first answers to the requests that move a balance, so that a repeat, after a reply lost on the way or a game
/// killed before it noted the change, changes nothing and is answered as the first was. Such a request names itself
/// in the field "request_id", an id of the game's making; without it a request is answered afresh each time.
///
/// An answer is kept in this store with the path and the fields that it rests on, those that the route asked for.
/// Where the user's document is kept elsewhere, as in the cloud, its write is not part of this store's transaction:
/// the write carries the answer in the document, so that a request whose write was made but whose transaction failed
/// (the write's own answer lost on the way) is found to have been answered when it comes again.
class AnsweredRequests {
public:
    static constexpr char Field[] = "request_id";
    /// How many answers each user keeps, the latest ones: far more than the ids that a game holds waiting.
    static constexpr size_t KeptForEachUser = 1000;
    /// The longest field that an answer may rest on.
    static constexpr size_t LongestField = 256;
    /// The attribute of a user's document kept elsewhere that holds the answers to the requests that wrote it which
    /// this store may lack, oldest first; an answer goes from it at the first write that finds it kept here.
    static constexpr char CarriedAttribute[] = "ServiceAnswers";
    static constexpr size_t MostCarried = 16;

    /// What a repeat of an id may ask otherwise: one field, such as the hearts of a room played again after a kill
    /// with other answers. `answer` is given the request counted before and moves the balance by the difference; it
    /// may set `counts` to the value of the field that counts from now on, where that is not the one asked for.
    struct Revision {
        const char* field = nullptr;
        std::function<Platform::Json(const Form& counted, std::string& counts)> answer;
    };

    explicit AnsweredRequests(DocumentDatabase& documents) : documents(documents) {}

    /// Called inside the request's transaction, with the document of the user whom it is for: the kept answer, or
    /// else that of `answer`, which is kept with what it wrote. The user's document is held (see UserDocument::Hold)
    /// while `answer` runs, and written once the answer is known. An answer that throws, or whose code is 0, is not
    /// kept, nor written. An id that is not one is refused, and so is an id sent again with another path or other
    /// fields, but for the field that `revision` names, whose answer then takes the first one's place. A kept answer
    /// reports the user's values of now, so that a late repeat does not take the game's balance back.
    Platform::Json Once(UserDocument& user, const Form& form, const std::function<Platform::Json()>& answer,
                        const Revision& revision);
    Platform::Json Once(UserDocument& user, const Form& form, const std::function<Platform::Json()>& answer);
    /// Called inside a transaction: the request that the id named, if it was counted and not withdrawn before. From
    /// now on the id is refused whatever it asks, so that a request withdrawn before it arrived never counts.
    std::optional<Form> Withdraw(UserDocument& user, const std::string& id);

    /// A kept request, read back as the form that it was; nothing when it is not one.
    static std::optional<Form> CountedRequest(std::string_view kept);

private:
    struct Kept {
        std::string reply, request;
    };
    std::optional<Kept> Find(const std::string& userId, const std::string& id);
    void Keep(const std::string& userId, const std::string& id, const Kept& kept);
    /// Keeps here the answers that the user's document carries and this store lacks, which are all it carries on.
    void TakeCarried(UserDocument& user);
    /// Has the user's document carry the answer, where it is kept elsewhere, in the place of any before of the id.
    void Carry(UserDocument& user, const std::string& id, const Kept& kept);
    Platform::Json Refreshed(const std::string& userId, Platform::Json reply) const;

    DocumentDatabase& documents;
};

}  // namespace Nimbra::Backends::Local
