#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra::Login {

class BoardManager;

/// One edition's way of signing in on the login screen.
class LoginBase : public Platform::Component {
public:
    static constexpr char LOGIN_MSG[] = ">>>>>>> Please login to the ZKV messenger";

    virtual void SetUpUIsAndButtonEvents() = 0;
    virtual void SetUpAutoLogin() = 0;
    virtual void ShowTwitter() = 0;

    void SetUIModel(Platform::Ref<BoardManager> board) { UIModel = board; }

    static void ShowGuestWarning(Platform::Action ok, Platform::Action cancel = {});
    /// The warning to a guest, each sentence on a line of its own.
    static std::string GuestWarningText();
    /// Plays from the app's own resources: the sound bundle is loaded only after the login.
    static void PlayEffect(const char* effect);

    void OnApplicationFocus(bool focused) override { inFocus = focused; }

protected:
    /// The music, the typewriter line, and the texts and buttons that every edition has.
    void SetUpCommonParts(Platform::Action submit);
    /// Closes the overlay and asks for the missing input.
    static void RefuseEmptyForm();
    Platform::Routine TextEffector(Platform::Label component, std::string defaultText, bool loop);

    Platform::Ref<BoardManager> UIModel;

private:
    void LoginAsGuest();

    /// The typewriter line types only while the player works in the window, and goes on from where it stood.
    bool inFocus = true;
};

}  // namespace Nimbra::Login
