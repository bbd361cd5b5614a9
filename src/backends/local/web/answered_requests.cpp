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

/// The path and the fields that the answer rests on, but the id.
std::string Request(const Form& form, Http::Fields fields) {
    std::erase_if(fields, [](const auto& field) { return field.first == AnsweredRequests::Field; });
    return form.Path() + "?" + Http::EncodeForm(fields);
}

/// Whether the form asks what the counted request asked, whatever else it holds, but for the field `except`.
bool Asks(const Form& form, const Form& counted, const char* except = nullptr) {
    return form.Path() == counted.Path() && std::ranges::all_of(counted.All(), [&](const auto& field) {
               return field.first == AnsweredRequests::Field || (except && field.first == except) ||
                      (form.Has(field.first) && form.Text(field.first) == field.second);
           });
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
    documents.KeepNewest(kAnswers, KeyOf(userId, ""), KeptForEachUser);
}

void AnsweredRequests::TakeCarried(UserDocument& user) {
    std::vector<std::string> lacking;
    for (const std::string& text : user.Stored(CarriedAttribute).AsStrings()) {
        const std::optional<Json> carried = ParseJson(text);
        const std::string id = carried ? JsonString(*carried, "id") : "";
        if (!IsRequestId(id)) continue;
        const Kept answer{JsonString(*carried, "reply"), JsonString(*carried, "request")};
        // An answer kept here is as new as the one carried, unless the write that carries it failed to be kept: the
        // hearts of a room asked again, whose request takes the place of the first one's, or a withdrawal.
        const std::optional<Kept> kept = Find(user.Id(), id);
        if (kept && (kept->request == answer.request || kept->request == kWithdrawn)) continue;
        Keep(user.Id(), id, answer);
        lacking.push_back(text);
    }
    if (user.IsKeptElsewhere()) user.Set(CarriedAttribute, Value::ListOf(lacking));
}

void AnsweredRequests::Carry(UserDocument& user, const std::string& id, const Kept& kept) {
    if (!user.IsKeptElsewhere()) return;
    std::vector<std::string> carried = user.Stored(CarriedAttribute).AsStrings();
    std::erase_if(carried, [&](const std::string& text) {
        const std::optional<Json> other = ParseJson(text);
        return !other || JsonString(*other, "id") == id;
    });
    carried.push_back(JsonText({{"id", id}, {"request", kept.request}, {"reply", kept.reply}}));
    if (carried.size() > MostCarried) carried.erase(carried.begin(), carried.end() - MostCarried);
    user.Set(CarriedAttribute, Value::ListOf(carried));
}

Json AnsweredRequests::Refreshed(const std::string& userId, Json reply) const {
    const std::optional<Json> result = ParseJson(JsonString(reply, "result"));
    if (!result || !result->is_object()) return reply;
    const UserDocument user(documents, userId);
    reply["result"] = JsonText(user.Refreshed(*result));
    if (reply.contains(UserDocument::RevisionField)) reply[UserDocument::RevisionField] = user.Revision();
    return reply;
}

Json AnsweredRequests::Once(UserDocument& user, const Form& form, const std::function<Json()>& answer,
                            const Revision& revision) {
    if (!form.Has(Field)) return answer();
    const std::string id = form.Text(Field);
    if (!IsRequestId(id)) throw Refusal(Refusal::Malformed, "The request id is not valid");

    const std::string& userId = user.Id();
    TakeCarried(user);
    std::function<Json()> answering = answer;
    std::string counts;
    if (const std::optional<Kept> kept = Find(userId, id)) {
        const std::optional<Json> reply = ParseJson(kept->reply);
        const std::optional<Form> counted = CountedRequest(kept->request);
        if (kept->request.empty() || (counted && Asks(form, *counted))) {
            if (reply) return Refreshed(userId, *reply);
        } else {
            const bool revises = revision.field && reply && counted && Asks(form, *counted, revision.field);
            if (!revises) throw Refusal(Refusal::Conflict, "The request id was sent before with another request");
            answering = [&] { return revision.answer(*counted, counts); };
        }
    }

    user.Hold();
    Json reply = answering();
    // A refusal changed nothing: the same request may be made again once it can be met, as after a top-up.
    if (JsonMember(reply, "code") == 0) return reply;
    Http::Fields read = form.Read();
    for (auto& [name, value] : read) {
        if (revision.field && name == revision.field && !counts.empty()) value = counts;
        if (value.size() > LongestField) throw Refusal(Refusal::Malformed, "A field of the request is too long");
    }
    const std::string request = Request(form, read);
    Carry(user, id, {JsonText(reply), request});
    if (user.Release() && reply.contains(UserDocument::RevisionField))
        reply[UserDocument::RevisionField] = user.Revision();
    Keep(userId, id, {JsonText(reply), request});
    return reply;
}

Json AnsweredRequests::Once(UserDocument& user, const Form& form, const std::function<Json()>& answer) {
    return Once(user, form, answer, Revision{});
}

std::optional<Form> AnsweredRequests::Withdraw(UserDocument& user, const std::string& id) {
    if (!IsRequestId(id)) throw Refusal(Refusal::Malformed, "The request id is not valid");
    const std::optional<Kept> kept = Find(user.Id(), id);
    Keep(user.Id(), id, {"", kWithdrawn});
    Carry(user, id, {"", kWithdrawn});
    return kept ? CountedRequest(kept->request) : std::nullopt;
}

}  // namespace Nimbra::Backends::Local
