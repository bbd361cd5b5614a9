#pragma once

#include <optional>
#include <string>
#include <string_view>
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

    /// A purpose and its id, with what the request asks.
    struct Waiting {
        std::string purpose, id, request;
    };

    /// The id kept for `purpose`, or a new one, stored before it is given; nothing when it cannot be stored, and the
    /// change should wait. `request` is what the request asks, such as a price: the server refuses an id sent again
    /// with another request, so a change of that purpose that asks otherwise is given a new id. A chat's hearts name
    /// no amount: a room played again after a kill with other answers is the same play, whose hearts the server
    /// counts anew in the place of the first.
    static std::optional<std::string> For(const std::string& purpose, const std::string& request = {});
    /// The change is committed: a change of that purpose made later is another one.
    static void Forget(const std::string& purpose);

    /// The ids waiting whose purposes start with `start`, oldest first.
    static std::vector<Waiting> WaitingFor(std::string_view start);
    /// What the stored settings' text of the waiting ids holds; what is not a waiting id is left out.
    static std::vector<Waiting> Read(std::string_view stored);

    /// What a chat's commit asks of the server.
    static constexpr char kHourglasses[] = "hourglasses";
    static constexpr char kHearts[] = "hearts";
    /// What names `what` in the live game: a game started over is another.
    static std::string InThisGame(const std::string& what);
    /// What names that part of the first play of a chatroom in the live game.
    static std::string ChatPurpose(const Save::Script& script, const char* part);
    /// The start of what names the payment for a call made in the live game.
    static constexpr char kPaidCall[] = "the paid call ";
    /// What names the payment for that call in the live game.
    static std::string CallPurpose(const std::string& script, const std::string& section,
                                   const std::string& participant);
    /// What names the hearts of these lines of a text thread in the live game.
    static std::string TextPurpose(const Save::TextMessage& thread,
                                   const std::vector<Storage::Temporary::Heart>& hearts);
};

}  // namespace Nimbra::Cloud
