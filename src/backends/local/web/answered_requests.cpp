#include "backends/local/web/answered_requests.h"

#include "backends/local/web/user_document.h"
#include "platform/regex.h"

namespace Nimbra::Backends::Local {

using namespace Platform;
using Cloud::Attribute;
using Cloud::Value;

namespace {

constexpr char kAnswers[] = "AnsweredRequest";
/// What a withdrawn id is kept as: no request reads so.
constexpr char kWithdrawn[] = "withdrawn";

bool IsRequestId(const std::string& id) {
    static const Regex pattern(R"(\A[0-9A-Za-z_-]{8,64}\z)");
    return pattern.IsMatch(id);
}

/// What the id stands for: the path and every field but the id, and but `except`.
std::string Request(const Form& form, const char* except = nullptr) {
    Http::Fields fields = form.All();
    std::erase_if(fields, [except](const auto& field) {
        return field.first == AnsweredRequests::Field || (except && field.first == except);
    });
    return form.Path() + "?" + Http::EncodeForm(fields);
}

/// Each answer has a document of its own, whose key starts with the user's, so that however long a device keeps an
/// id waiting its answer is there, and the account's deletion takes them all.
std::string KeyOf(const std::string& userId, const std::string& id) { return userId + "_" + id; }

}  // namespace

std::optional<Form> AnsweredRequests::CountedRequest(std::string_view kept) {
    const size_t mark = kept.find('?');
    if (mark == std::string_view::npos || mark == 0 || kept.front() != '/') return std::nullopt;
    return Form(std::string(kept.substr(0, mark)), Http::DecodeForm(std::string(kept.substr(mark + 1))));
}

std::optional<AnsweredRequests::Kept> AnsweredRequests::Find(const std::string& userId, const std::string& id) {
    if (const std::optional<Cloud::Document> own = documents.Get(kAnswers, KeyOf(userId, id))) {
        return Kept{Attribute(*own, "Reply").AsString().value_or(""),
                    Attribute(*own, "Request").AsString().value_or("")};
    }
    // Answers kept before each had its own document: the latest of each user, side by side, oldest first; those
    // kept before their requests were have none.
    const std::optional<Cloud::Document> stored = documents.Get(kAnswers, userId);
    if (!stored) return std::nullopt;
    const std::vector<std::string> ids = Attribute(*stored, "Ids").AsStrings();
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end()) return std::nullopt;
    const auto at = [&, index = static_cast<size_t>(found - ids.begin())](const char* name) {
        const std::vector<std::string> list = Attribute(*stored, name).AsStrings();
        return index < list.size() ? list[index] : std::string();
    };
    return Kept{at("Replies"), at("Requests")};
}

void AnsweredRequests::Keep(const std::string& userId, const std::string& id, const Kept& kept) {
    documents.Put(kAnswers, KeyOf(userId, id), {{"Reply", kept.reply}, {"Request", kept.request}});
}

Json AnsweredRequests::Refreshed(const std::string& userId, Json reply) const {
    const std::optional<Json> result = ParseJson(JsonString(reply, "result"));
    if (!result || !result->is_object()) return reply;
    const UserDocument user(documents, userId);
    reply["result"] = JsonText(user.Refreshed(*result));
    if (reply.contains(UserDocument::RevisionField)) reply[UserDocument::RevisionField] = user.Revision();
    return reply;
}

Json AnsweredRequests::Once(const std::string& userId, const Form& form, const std::function<Json()>& answer,
                            const Revision& revision) {
    if (!form.Has(Field)) return answer();
    const std::string id = form.Text(Field);
    if (!IsRequestId(id)) throw Refusal(Refusal::Malformed, "The request id is not valid");

    const std::string request = Request(form);
    std::function<Json()> answering = answer;
    if (const std::optional<Kept> kept = Find(userId, id)) {
        const std::optional<Json> reply = ParseJson(kept->reply);
        if (kept->request.empty() || kept->request == request) {
            if (reply) return Refreshed(userId, *reply);
        } else {
            const std::optional<Form> counted = CountedRequest(kept->request);
            const bool revises = revision.field && reply && counted &&
                                 Request(*counted, revision.field) == Request(form, revision.field);
            if (!revises) throw Refusal(Refusal::Conflict, "The request id was sent before with another request");
            answering = [&] { return revision.answer(*counted); };
        }
    }

    Json reply = answering();
    // A refusal changed nothing: the same request may be made again once it can be met, as after a top-up.
    if (JsonMember(reply, "code") == 0) return reply;
    Keep(userId, id, {JsonText(reply), request});
    return reply;
}

Json AnsweredRequests::Once(const std::string& userId, const Form& form, const std::function<Json()>& answer) {
    return Once(userId, form, answer, Revision{});
}

std::optional<Form> AnsweredRequests::Withdraw(const std::string& userId, const std::string& id) {
    if (!IsRequestId(id)) throw Refusal(Refusal::Malformed, "The request id is not valid");
    const std::optional<Kept> kept = Find(userId, id);
    Keep(userId, id, {"", kWithdrawn});
    return kept ? CountedRequest(kept->request) : std::nullopt;
}

}  // namespace Nimbra::Backends::Local
