#pragma once

#include <QGuiApplication>
#include <QQuickWindow>

namespace Nimbra::Backends::Quick {

/// A window offscreen that draws in software, as the game's window does in the tests, with the application it needs.
class SoftwareWindow {
public:
    SoftwareWindow(QSize size, QColor ground) {
        window.setColor(ground);
        window.resize(size);
    }

    QQuickWindow& Window() { return window; }

private:
    static int& Prepared() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QSG_RENDER_LOOP", "basic");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        static int count = 1;
        return count;
    }

    static inline char name[] = "test";
    static inline char* arguments[] = {name, nullptr};
    QGuiApplication application{Prepared(), arguments};
    QQuickWindow window;
};

}  // namespace Nimbra::Backends::Quick
