/*
 * Sends one query for each key of a batch and lets a coroutine wait until none is left unanswered.
 * An answer goes to `each` and takes its key out of `unanswered`; a failure lists the key in
 * `failed` until the retry popup is pressed. The pending lambdas hold the batch through shared
 * pointers, which is how ContinueWhenFinished can tell from the use count that nothing is left to
 * answer.
 */
#include "progress/cloud/load_facilitator.h"

#include <algorithm>
#include <utility>

#include "foundation/threading/main_thread.h"
#include "interface/control/user_interface.h"
#include "platform/action.h"
#include "platform/cloud/value.h"
#include "progress/cloud/prompts.h"

namespace Nimbra::Cloud::Client {

using Control::UserInterface;
using Platform::Action;
using Platform::Cloud::Document;
using Threading::MainThread;

void LoadFacilitator::PrepForDownload() {
    for (const auto& key : unanswered) {
        MainThread::EnqueueAction([batch = shared_from_this(), key] { batch->RetryQueryAsync(key); });
    }
}

bool LoadFacilitator::Awaits(const std::string& key) const {
    return !HasExceededFailTreshold() && std::ranges::count(unanswered, key) > 0;
}

void LoadFacilitator::RetryQueryAsync(const std::string& key) {
    if (!Awaits(key)) return;
    const auto batch = shared_from_this();
    const auto answered = [batch, key](const std::optional<Document>& document) {
        // An answer can come after the batch gave up or after the key was answered. Without this
        // check `find` could return `end()` below, which must not be erased.
        if (!batch->Awaits(key)) return;
        batch->each(document);
        batch->unanswered.erase(std::ranges::find(batch->unanswered, key));
    };
    query(key, answered, [batch, key] { batch->Failed(key); });
}

void LoadFacilitator::Failed(const std::string& key) {
    if (!Awaits(key) || std::ranges::count(failed, key) > 0) return;
    failed.push_back(key);
    Prompts::OfferRetry("general.error_network", [batch = shared_from_this()] { batch->IncrementFailCount(); });
}

void LoadFacilitator::IncrementFailCount() {
    if (failed.empty() || HasExceededFailTreshold()) return;
    ++failCount;
    // The count has to pass 6: presses one to six ask again, the seventh gives up.
    if (HasExceededFailTreshold()) {
        UserInterface::ShowPopup("Failed to load save data, please try again.");
        return fail();
    }
    // The list is emptied first, so that a key that fails again can be listed anew.
    for (const auto& key : std::exchange(failed, {})) RetryQueryAsync(key);
}

Platform::Routine LoadFacilitator::ContinueWhenFinished(std::shared_ptr<LoadFacilitator> batch, Action callback) {
    while (!batch->unanswered.empty()) {
        // As the last holder, nothing is left that could answer: the player is gone, or so is the retry popup.
        if (batch->HasExceededFailTreshold() || batch.use_count() == 1) co_return;
        co_await Platform::Seconds(0.1f);
    }
    callback();
}

}  // namespace Nimbra::Cloud::Client
