/*
 * Shows one message with a close button in a window of its own and blocks until it is closed.
 * `ShowNotice` creates the application and then a `Notice`, which loads the QML text above its
 * constructor with both strings handed in as context properties. The button, Return and Escape
 * call `Qt.quit()`, which ends the event loop. If the QML does not load, there is no root object,
 * `Window` gives null and the loop is never entered.
 */
#include "backends/qt/notice.h"

#include <QGuiApplication>
#include <QQmlContext>

#include "platform/paths.h"

namespace Nimbra::Backends::Quick {

namespace {

// In the game's own looks: its theme's ground, card, accent and type, with the widgets' shapes drawn plainly, since
// nothing of the game's engine runs behind this window.
constexpr char kWindow[] = R"(
import QtQuick
import QtQuick.Window
import Nimbra

Window {
    visible: true
    title: "Nimbra"
    width: 500
    height: 240
    minimumWidth: width
    minimumHeight: height
    color: Theme.ground

    Rectangle {
        anchors { fill: parent; margins: Theme.gap }
        radius: Theme.radius
        color: Theme.surface
        border { width: 1; color: Theme.line }

        Text {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: close.top; margins: Theme.margin }
            text: noticeText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: Theme.font
            font.pixelSize: Theme.body
            lineHeight: 1.1
            color: Theme.text
        }

        Rectangle {
            id: close
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
            width: Math.max(148, caption.implicitWidth + 2 * Theme.margin)
            height: Theme.target
            radius: height / 2
            color: area.pressed ? Qt.darker(Theme.accent, 1.15) : area.containsMouse ? Qt.tint(Theme.accent, "#1AFFFFFF") : Theme.accent
            focus: true
            Keys.onReturnPressed: Qt.quit()
            Keys.onEscapePressed: Qt.quit()

            Text {
                id: caption
                anchors.centerIn: parent
                text: noticeClose
                color: Theme.accentText
                font.family: Theme.font
                font.pixelSize: Theme.body
                font.bold: true
            }

            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                onClicked: Qt.quit()
            }
        }
    }
}
)";

}  // namespace

Notice::Notice(const std::string& text, const std::string& closeText, const std::string& language) {
    // The theme asks the engine's `Host` for the language alone, which picks the letters' font.
    host.insert("locale", QString::fromStdString(language));
    // The registration, the import path and both context properties must come before `loadData`,
    // which resolves the imports and evaluates the bindings at once.
    qmlRegisterSingletonInstance("Nimbra.Native", 1, 0, "Host", &host);
    engine.addImportPath(QString::fromStdString((Platform::Paths::Share() / "ui").string()));
    engine.rootContext()->setContextProperty("noticeText", QString::fromStdString(text));
    engine.rootContext()->setContextProperty("noticeClose", QString::fromStdString(closeText));
    engine.loadData(kWindow);
}

QQuickWindow* Notice::Window() const {
    return engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().front());
}

// Qt allows one application object at a time, so no other may be alive during this call. Any one
// of the three variables is enough to go on; without a usable platform, creating the application
// would end the process.
void ShowNotice(const std::string& text, const std::string& closeText, const std::string& language) {
    // Without a screen to show it on, what the caller printed is all that can be told.
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    // Qt keeps referring to the count and the arguments for as long as the application lives, so
    // they are static, and writable as its constructor demands.
    static char name[] = "nimbra";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    QGuiApplication application(count, arguments);
    QGuiApplication::setApplicationDisplayName("Nimbra");
    // Declared after the application so that it is destroyed first, since a window must not
    // outlive it.
    const Notice notice(text, closeText, language);
    if (notice.Window()) QGuiApplication::exec();
}

}  // namespace Nimbra::Backends::Quick
