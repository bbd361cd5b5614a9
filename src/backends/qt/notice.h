#pragma once

#include <QQmlApplicationEngine>
#include <QQmlPropertyMap>
#include <QQuickWindow>
#include <string>

namespace Nimbra::Backends::Quick {

/// The notice's window, shown as it is made, in a running application.
class Notice {
public:
    Notice(const std::string& text, const std::string& closeText, const std::string& language);

    /// None where it could not be made.
    QQuickWindow* Window() const;

private:
    QQmlPropertyMap host;
    QQmlApplicationEngine engine;
};

/// Shows `text` in a small window of its own, with a button that closes it, and returns once the player has closed
/// it: for what must be told before the game's own window can open. Nothing where there is no screen. The language
/// picks the font, as it does in the game.
void ShowNotice(const std::string& text, const std::string& closeText, const std::string& language);

}  // namespace Nimbra::Backends::Quick
