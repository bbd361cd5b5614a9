#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/routine.h"
#include "progress/cloud/player.h"

namespace Nimbra::Cloud::Client {

/// One batch of queries with a shared budget of retries. A retry asks again for the keys that failed, and for no key
/// whose answer is still on its way. There is a single retry popup however many keys fail, so one press serves every
/// key that failed before it.
class LoadFacilitator : public std::enable_shared_from_this<LoadFacilitator> {
public:
    /// The query of a key: the answer goes to the receiver, and the action runs when none comes.
    using Query = Platform::Callback<const std::string&, const Player::DocumentReceiver&, const Platform::Action&>;

    LoadFacilitator(std::vector<std::string> keys, Query query, Player::DocumentReceiver each, Platform::Action fail)
        : unanswered(std::move(keys)), query(std::move(query)), each(std::move(each)), fail(std::move(fail)) {}

    /// Sends one query a frame.
    void PrepForDownload();
    /// Runs the callback once every key is answered, and ends without it when the batch gives up.
    static Platform::Routine ContinueWhenFinished(std::shared_ptr<LoadFacilitator> batch, Platform::Action callback);

private:
    static constexpr int kFailThreshold = 6;

    bool HasExceededFailTreshold() const { return failCount > kFailThreshold; }
    bool Awaits(const std::string& key) const;
    void RetryQueryAsync(const std::string& key);
    void Failed(const std::string& key);
    /// The player's press of the retry popup.
    void IncrementFailCount();

    std::vector<std::string> unanswered;
    /// The keys that wait for the retry popup.
    std::vector<std::string> failed;
    Query query;
    Player::DocumentReceiver each;
    Platform::Action fail;
    int failCount = 0;
};

}  // namespace Nimbra::Cloud::Client
