#include "backends/qt/notice.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

namespace Nimbra::Backends::Quick {

namespace {

constexpr char kWindow[] = R"(
import QtQuick
import QtQuick.Window

Window {
    visible: true
    title: "Nimbra"
    width: 500
    height: 220
    minimumWidth: width
    minimumHeight: height
    color: "#f5f2ed"

    Text {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: close.top; margins: 24 }
        text: noticeText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 16
        lineHeight: 1.2
        color: "#2c2833"
    }

    Rectangle {
        id: close
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
        width: 148
        height: 42
        radius: height / 2
        color: area.pressed ? "#6a58c9" : "#8069dc"
        focus: true
        Keys.onReturnPressed: Qt.quit()
        Keys.onEscapePressed: Qt.quit()

        Text {
            anchors.centerIn: parent
            text: noticeClose
            color: "white"
            font.pixelSize: 16
            font.bold: true
        }

        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: Qt.quit()
        }
    }
}
)";

}  // namespace

void ShowNotice(const std::string& text, const std::string& closeText) {
    // Without a screen to show it on, what the caller printed is all that can be told.
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    static char name[] = "nimbra";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    QGuiApplication application(count, arguments);
    QGuiApplication::setApplicationDisplayName("Nimbra");
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty("noticeText", QString::fromStdString(text));
    engine.rootContext()->setContextProperty("noticeClose", QString::fromStdString(closeText));
    engine.loadData(kWindow);
    if (engine.rootObjects().isEmpty()) return;
    QGuiApplication::exec();
}

}  // namespace Nimbra::Backends::Quick
