/*
 * Keeps track of which controller is playing, both as `Current` and in a slot for its kind.
 * `Register` chooses the slot by the controller's type name; `ChangeCurrentController` moves
 * `Current` alone and leaves the slots as they are.
 */
#include "script_engine/chat/command/controller/arbiter.h"

#include "foundation/config/log_constants.h"
#include "foundation/config/presentation_constants.h"
#include "foundation/control/loggly.h"
#include "script_engine/chat/command/controller/messenger.h"
#include "script_engine/chat/command/controller/phone.h"
#include "script_engine/chat/command/controller/visual_novel.h"

namespace Nimbra::Chat::Command::Controller {

void Arbiter::Register(const std::shared_ptr<General>& controller) {
    namespace Kind = Constants::CONTROLLER;
    // Must come first, because `IsPlaying` asks `Current` for its type name.
    Current = controller;
    if (IsPlaying(Kind::MESSENGER) || IsPlaying(Kind::TEXT_MESSAGE)) {
        // The cast is not checked at run time. It relies on `TypeName` giving these names only for
        // controllers of this class.
        MessengerController = std::static_pointer_cast<Messenger>(controller);
    } else if (IsPlaying(Kind::VISUAL_NOVEL)) {
        VisualNovelController = std::static_pointer_cast<VisualNovel>(controller);
    } else if (IsPlaying(Kind::PHONE)) {
        PhoneController = std::static_pointer_cast<Phone>(controller);
    } else {
        // A controller of another kind gets no slot but remains `Current`.
        Control::Loggly::LogNotice(
            Constants::LOGGLY::ANOMALY::SET_CONTROLLER_EXCEPTION,
            "Get controller type error. Method = GetController() Info = Nimbra.Chat.Command.Controller.Arbiter");
    }
}

std::shared_ptr<General> Arbiter::ChangeCurrentController(std::shared_ptr<General> controller) {
    // A null argument changes nothing, which makes the call a plain query.
    if (controller) Current = std::move(controller);
    return Current;
}

// Gives up the registry's shares only. A controller lives on while something else holds it, such
// as a pending callback.
void Arbiter::RemoveAllController() {
    MessengerController.reset();
    VisualNovelController.reset();
    PhoneController.reset();
    Current.reset();
}

}  // namespace Nimbra::Chat::Command::Controller
