#pragma once

#include <memory>

#include "platform/action.h"

namespace Nimbra::ChatroomList {
class Chatroom;
}

namespace Nimbra::Cloud {

/// Reopening a missed chatroom for hourglasses. The room's record is made before the payment and stored after it, so
/// the room is noted on the device, with the id of its payment, from before the payment is sent until the record is
/// stored: a start that finds it there pays again under that id, which the server answers as it did the first time,
/// and stores the room. So a reopening cut off at any point is paid for once.
class ReopeningPurchase {
public:
    /// Pays for `room`, whose force-available record has just been made. `stored` follows the stored record;
    /// `refused` follows a payment that did not go through.
    static void Pay(const std::shared_ptr<ChatroomList::Chatroom>& room, bool nextRoomAvailable, int price,
                    const Platform::Action& stored, const Platform::Action& refused);
    /// Whether a reopening was cut off.
    static bool IsPending();
    /// Completes a reopening that was cut off. It runs when the story's days are shown, before the player can enter
    /// a room, and needs the story's tables.
    static void Recover(const Platform::Action& callback);
};

}  // namespace Nimbra::Cloud
