#pragma once

#include <optional>
#include <string>
#include <vector>

#include "progress/storage/temporary/heart.h"

namespace Nimbra::Cloud {

namespace Save {
class Script;
class TextMessage;
}  // namespace Save

/// The ids of the requests that move a balance for a change that the device has still to commit, such as a chat's
/// hearts before the game that earned them is stored. The server answers a repeat of an id as it did the first and
/// moves nothing again, so an id is kept on the device from before its request is sent until the commit: a game
/// killed in between, or closed at a popup, sends the same id when the change is made again.
class KeptRequestIds {
public:
    /// How many changes of the signed-in user may wait at once; the oldest gives way.
    static constexpr size_t kMostWaiting = 16;

    /// The id kept for `purpose`, or a new one, stored before it is given; nothing when it cannot be stored, and the
    /// change should wait. `request` is what the request asks, such as its amount: the server refuses an id sent again
    /// with another request, so a change of that purpose that asks otherwise, as a chat played again with other
    /// answers, is given a new id.
    static std::optional<std::string> For(const std::string& purpose, const std::string& request = {});
    /// The change is committed: a change of that purpose made later is another one.
    static void Forget(const std::string& purpose);

    /// What a chat's commit asks of the server.
    static constexpr char kHourglasses[] = "hourglasses";
    static constexpr char kHearts[] = "hearts";
    /// What names `what` in the live game: a game started over is another.
    static std::string InThisGame(const std::string& what);
    /// What names that part of the first play of a chatroom in the live game.
    static std::string ChatPurpose(const Save::Script& script, const char* part);
    /// What names the hearts of these lines of a text thread in the live game.
    static std::string TextPurpose(const Save::TextMessage& thread,
                                   const std::vector<Storage::Temporary::Heart>& hearts);
};

}  // namespace Nimbra::Cloud
