/*
 * Decides from the saved script, the room and the mode whether an incoming call may ring; a null
 * argument or a call already received rules it out.
 */
#include "script_engine/phone/arbiter.h"

#include "foundation/chatroom_list/chatroom.h"
#include "progress/cloud/save/script.h"

namespace Nimbra::Phone {

bool Arbiter::CanMakePhoneCall(const std::shared_ptr<Cloud::Save::Script>& cloudScript,
                               const ChatroomList::ChatroomPtr& chatroom,
                               const std::shared_ptr<IncomingCall>& incomingCall, bool isStoryMode) {
    if (!cloudScript || !chatroom || !incomingCall || cloudScript->HasReceivedCall) return false;
    if (chatroom->HasStoryMode() && !isStoryMode) return false;
    // Comes before the checks below, so it holds even for a forfeited or past script.
    if (chatroom->HasAbsentPhoneCall()) return true;
    return !cloudScript->Forfeited && (!cloudScript->IsInThePast || chatroom->SingleVNIncommingCall);
}

}  // namespace Nimbra::Phone
