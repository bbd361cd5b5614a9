/*
 * Carries the game's requests to the desktop, through Qt's own services and, for the screen saver
 * and notifications, over the D-Bus session bus. Picking an image answers through a callback, and
 * holding off the screen saver keeps a cookie from one call to the next.
 */
#include "backends/qt/desktop_shell.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDesktopServices>
#include <QGuiApplication>

#include "backends/qt/convert.h"
#include "backends/qt/item_node.h"
#include "platform/engine/object.h"

namespace Nimbra::Backends::Quick {

bool DesktopShell::OpenUrl(const std::string& url) { return QDesktopServices::openUrl(QUrl(ToQt(url))); }

void DesktopShell::PickImage(const std::string& title,
                             Platform::Callback<std::optional<std::filesystem::path>> picked) {
    const Platform::Object picker(stage.Make("engine/ImagePicker", *stage.Root()));
    if (!picker) return picked(std::nullopt);
    // Connected before the picker is asked, so that no answer is missed. The handler holds its own
    // copies, for it may run after this function has returned.
    picker.OnValues("answered", [picker, picked](const std::vector<Platform::Value>& answer) {
        // Empty for an empty answer or a URL that is not a local file; both count as nothing
        // picked.
        const QString file = QUrl(ToQt(answer.at(0).AsText())).toLocalFile();
        picked(file.isEmpty() ? std::nullopt : std::optional<std::filesystem::path>(file.toStdString()));
        picker.Destroy();
    });
    picker.Call("ask", {title});
}

void DesktopShell::CopyToClipboard(const std::string& text) { QGuiApplication::clipboard()->setText(ToQt(text)); }

void DesktopShell::KeepScreenAwake(bool awake) {
    constexpr const char* kService = "org.freedesktop.ScreenSaver";
    constexpr int kPatienceMilliseconds = 200;
    // The cookie is held exactly while the screen saver is held off, so a repeated request sends
    // nothing.
    if (awake == screenSaverCookie.has_value()) return;
    auto message = QDBusMessage::createMethodCall(kService, "/org/freedesktop/ScreenSaver", kService,
                                                  awake ? "Inhibit" : "UnInhibit");
    if (!awake) {
        QDBusConnection::sessionBus().send(message << *std::exchange(screenSaverCookie, std::nullopt));
        return;
    }
    message << QGuiApplication::applicationDisplayName() << QString("Downloading");
    // This call waits for its reply, as releasing needs the cookie, but blocks for 200 ms at most.
    // On failure nothing is stored, so the next request tries again.
    const QDBusReply<uint> cookie = QDBusConnection::sessionBus().call(message, QDBus::Block, kPatienceMilliseconds);
    if (cookie.isValid()) screenSaverCookie = cookie.value();
}

void DesktopShell::Notify(const std::string& title, const std::string& text) {
    constexpr const char* kService = "org.freedesktop.Notifications";
    constexpr int kDefaultTimeout = -1;
    auto message = QDBusMessage::createMethodCall(kService, "/org/freedesktop/Notifications", kService, "Notify");
    // The body may be read as markup, so it is escaped; the title goes as it is. The 0 means that
    // no earlier notification is replaced.
    message << QGuiApplication::applicationDisplayName() << 0u << QString() << ToQt(title) << ToQt(text).toHtmlEscaped()
            << QStringList() << QVariantMap() << kDefaultTimeout;
    QDBusConnection::sessionBus().send(message);
}

}  // namespace Nimbra::Backends::Quick
