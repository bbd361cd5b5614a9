#include "backends/local/web/answered_requests.h"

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

}  // namespace

Json AnsweredRequests::Once(const std::string& userId, const Form& form, const std::function<Json()>& answer) {
    if (!form.Has(Field)) return answer();
    const std::string id = form.Text(Field);
    if (!IsRequestId(id)) throw Refusal(Refusal::Malformed, "The request id is not valid");

    // Oldest first, side by side.
    const std::optional<Cloud::Document> stored = documents.Get(kAnswers, userId);
    std::vector<std::string> ids = stored ? Attribute(*stored, "Ids").AsStrings() : std::vector<std::string>{};
    std::vector<std::string> replies = stored ? Attribute(*stored, "Replies").AsStrings() : std::vector<std::string>{};
    replies.resize(ids.size());
    if (const auto kept = std::ranges::find(ids, id); kept != ids.end()) {
        const auto index = kept - ids.begin();
        if (auto reply = ParseJson(replies[index])) return *reply;
        ids.erase(kept);
        replies.erase(replies.begin() + index);
    }

    Json reply = answer();
    ids.push_back(id);
    replies.push_back(JsonText(reply));
    if (ids.size() > Kept) {
        const auto extra = static_cast<std::ptrdiff_t>(ids.size() - Kept);
        ids.erase(ids.begin(), ids.begin() + extra);
        replies.erase(replies.begin(), replies.begin() + extra);
    }
    documents.Put(kAnswers, userId, {{"Ids", Value::ListOf(ids)}, {"Replies", Value::ListOf(replies)}});
    return reply;
}

}  // namespace Nimbra::Backends::Local
