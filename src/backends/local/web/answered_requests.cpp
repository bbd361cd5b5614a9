#include "backends/local/web/answered_requests.h"

#include "backends/local/web/user_document.h"
#include "platform/regex.h"

namespace Nimbra::Backends::Local {

using namespace Platform;
using Cloud::Attribute;
using Cloud::Value;

namespace {

constexpr char kAnswers[] = "AnsweredRequest";

bool IsRequestId(const std::string& id) {
    static const Regex pattern(R"(\A[0-9A-Za-z_-]{8,64}\z)");
    return pattern.IsMatch(id);
}

/// What the id stands for: the path and every field but the id.
std::string Request(const Form& form) {
    Http::Fields fields = form.All();
    std::erase_if(fields, [](const auto& field) { return field.first == AnsweredRequests::Field; });
    return form.Path() + "?" + Http::EncodeForm(fields);
}

}  // namespace

Json AnsweredRequests::Refreshed(const std::string& userId, Json reply) const {
    const std::optional<Json> result = ParseJson(JsonString(reply, "result"));
    if (result && result->is_object()) reply["result"] = JsonText(UserDocument(documents, userId).Refreshed(*result));
    return reply;
}

Json AnsweredRequests::Once(const std::string& userId, const Form& form, const std::function<Json()>& answer) {
    if (!form.Has(Field)) return answer();
    const std::string id = form.Text(Field);
    if (!IsRequestId(id)) throw Refusal(Refusal::Malformed, "The request id is not valid");

    // Oldest first, side by side. Answers kept before their requests were have none.
    const std::optional<Cloud::Document> stored = documents.Get(kAnswers, userId);
    const auto list = [&](const char* name) {
        return stored ? Attribute(*stored, name).AsStrings() : std::vector<std::string>{};
    };
    std::vector<std::string> ids = list("Ids"), replies = list("Replies"), requests = list("Requests");
    replies.resize(ids.size());
    requests.resize(ids.size());
    const std::string request = Request(form);
    if (const auto kept = std::ranges::find(ids, id); kept != ids.end()) {
        const auto index = kept - ids.begin();
        if (!requests[index].empty() && requests[index] != request)
            throw Refusal(Refusal::Conflict, "The request id was sent before with another request");
        if (auto reply = ParseJson(replies[index])) return Refreshed(userId, *reply);
        ids.erase(kept);
        replies.erase(replies.begin() + index);
        requests.erase(requests.begin() + index);
    }

    Json reply = answer();
    // A refusal changed nothing: the same request may be made again once it can be met, as after a top-up.
    if (JsonMember(reply, "code") == 0) return reply;
    ids.push_back(id);
    replies.push_back(JsonText(reply));
    requests.push_back(request);
    if (ids.size() > Kept) {
        const auto extra = static_cast<std::ptrdiff_t>(ids.size() - Kept);
        for (auto* kept : {&ids, &replies, &requests}) kept->erase(kept->begin(), kept->begin() + extra);
    }
    documents.Put(
        kAnswers, userId,
        {{"Ids", Value::ListOf(ids)}, {"Replies", Value::ListOf(replies)}, {"Requests", Value::ListOf(requests)}});
    return reply;
}

}  // namespace Nimbra::Backends::Local
