#pragma once

#include <memory>

#include "script_engine/chat/command/controller/general.h"

namespace Nimbra::Chat::Command::Controller {

class Messenger;
class Phone;
class VisualNovel;

/// The registry of the playing controllers. It outlives scenes.
class Arbiter {
public:
    /// Makes a new controller the current one, and the registered one of its kind.
    template <class Kind>
    static std::shared_ptr<Kind> SetAndGetCurrentController(std::shared_ptr<Kind> controller) {
        Register(controller);
        return controller;
    }
    static std::shared_ptr<General> ChangeCurrentController(std::shared_ptr<General> controller);
    static void RemoveAllController();
    /// True when the current controller is exactly of that kind, a `Constants::CONTROLLER` name.
    static bool IsPlaying(std::string_view typeName) { return Current && Current->TypeName() == typeName; }

    /// A visual novel is showing, over a chat or on its own.
    static inline bool InStoryMode = false;
    static inline std::shared_ptr<General> Current;
    /// The last chatroom or text-message controller.
    static inline std::shared_ptr<Messenger> MessengerController;
    static inline std::shared_ptr<VisualNovel> VisualNovelController;
    static inline std::shared_ptr<Phone> PhoneController;

private:
    static void Register(const std::shared_ptr<General>& controller);
};

}  // namespace Nimbra::Chat::Command::Controller
