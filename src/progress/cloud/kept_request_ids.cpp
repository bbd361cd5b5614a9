/*
 * Keeps an id for each request that moves a balance, so that a repeated request can go out under
 * the id it had before. For hands out an id under a purpose, the purpose methods build those
 * texts, Forget drops an entry, and WaitingFor lists what is left. The entries form one JSON
 * object in the stored settings, read afresh for each lookup.
 */
#include "progress/cloud/kept_request_ids.h"

#include "platform/json.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/stored_settings.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/save/save_state.h"
#include "progress/cloud/save/script.h"
#include "progress/cloud/save/text_message.h"

namespace Nimbra::Cloud {

namespace {

using Platform::Json;
using Platform::StoredSettings;

// Separate for each user id, so another user's waiting requests are not found.
std::string StoredKey() { return "prefs.request_ids_" + Manager::GetUserId(); }

/// Tells a game started over from the one before.
int64_t GameStart() {
    // Without a save state this is 0, and purposes made then carry 0 as their game.
    const auto player = Manager::Player;
    return player && player->CurrentSaveState ? player->CurrentSaveState->GameStartTimestamp : 0;
}

/// Purposes and their ids, with what each asks, oldest first. An id kept before the request was is a bare text.
Json Parsed(std::string_view stored) {
    // Text that does not parse, or is not an object, counts as nothing kept.
    const std::optional<Json> kept = Platform::ParseJson(std::string(stored));
    return kept && kept->is_object() ? *kept : Json::object();
}

Json Kept() { return Parsed(StoredSettings::GetString(StoredKey())); }

bool Keep(const Json& kept) {
    StoredSettings::SetString(StoredKey(), Platform::JsonText(kept));
    return StoredSettings::SaveAsFarAsCan();
}

}  // namespace

std::optional<std::string> KeptRequestIds::For(const std::string& purpose, const std::string& request) {
    Json kept = Kept();
    if (const Json& id = Platform::JsonMember(kept, purpose); id.is_string()) return id.get<std::string>();
    // The same purpose with a different request text falls through and gets a new id in place of
    // the old.
    if (const Json& entry = Platform::JsonMember(kept, purpose); Platform::JsonString(entry, "request") == request) {
        if (std::string id = Platform::JsonString(entry, "id"); !id.empty()) return id;
    }
    // Erased before the count, so replacing an entry does not push out another. The loop then
    // leaves at most kMostWaiting - 1, which makes room for the new one.
    kept.erase(purpose);
    while (kept.size() >= kMostWaiting) kept.erase(kept.begin());
    const std::string id = Platform::Random::NewGuid();
    kept[purpose] = {{"id", id}, {"request", request}};
    // An id is handed out only after it is stored, so that a retry can find it.
    if (Keep(kept)) return id;
    Platform::Log::Warning("The id of a request that moves a balance cannot be stored, so the request waits");
    // A later try makes another, which is as good: this one has never been sent.
    kept.erase(purpose);
    // Undoes the write inside Keep, so that a later call does not pick up the id refused here.
    StoredSettings::SetString(StoredKey(), Platform::JsonText(kept));
    return std::nullopt;
}

std::vector<KeptRequestIds::Waiting> KeptRequestIds::Read(std::string_view stored) {
    std::vector<Waiting> waiting;
    // Held in a local because items() refers to it during the loop.
    const Json kept = Parsed(stored);
    for (const auto& [purpose, entry] : kept.items()) {
        std::string id = entry.is_string() ? entry.get<std::string>() : Platform::JsonString(entry, "id");
        if (!id.empty()) waiting.push_back({purpose, std::move(id), Platform::JsonString(entry, "request")});
    }
    return waiting;
}

std::vector<KeptRequestIds::Waiting> KeptRequestIds::WaitingFor(std::string_view start) {
    std::vector<Waiting> waiting = Read(StoredSettings::GetString(StoredKey()));
    std::erase_if(waiting, [start](const Waiting& each) { return !each.purpose.starts_with(start); });
    return waiting;
}

void KeptRequestIds::Forget(const std::string& purpose) {
    Json kept = Kept();
    if (kept.erase(purpose) > 0 && !Keep(kept)) Platform::Log::Warning("A committed request's id is kept on");
}

std::string KeptRequestIds::InThisGame(const std::string& what) {
    return Platform::Text::Format("{0} of the game of {1}", what, GameStart());
}

// This text is the key of a kept id, so a changed format no longer finds ids stored under the old
// one.
std::string KeptRequestIds::ChatPurpose(const Save::Script& script, const char* part) {
    return Platform::Text::Format("{0} of chat {1}_{2}_{3} of the game of {4}", part, std::string(script.Name),
                                  std::string(script.Section), std::string(script.StorySection), GameStart());
}

// Begins with kPaidCall, so WaitingFor can select calls by that prefix.
std::string KeptRequestIds::CallPurpose(const std::string& script, const std::string& section,
                                        const std::string& participant) {
    return Platform::Text::Format("{0}{1}_{2} to {3} of the game of {4}", kPaidCall, script, section, participant,
                                  GameStart());
}

// Uids a and b give "a,b", so the same hearts in another order make another purpose.
std::string KeptRequestIds::TextPurpose(const Save::TextMessage& thread,
                                        const std::vector<Storage::Temporary::Heart>& hearts) {
    std::vector<std::string> lines;
    for (const auto& heart : hearts) lines.push_back(heart.Uid);
    return Platform::Text::Format("hearts of texts {0}_{1} {2} of the game of {3}", std::string(thread.Npc),
                                  std::string(thread.Section), Platform::Text::Join(",", lines), GameStart());
}

}  // namespace Nimbra::Cloud
