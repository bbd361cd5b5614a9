#pragma once

#include <QGuiApplication>
#include <QQuickWindow>

namespace Nimbra::Backends::Quick {

/// An offscreen window on black that the software renderer draws, with the application that it needs.
class SoftwareWindow {
public:
    explicit SoftwareWindow(QSize size);

    QQuickWindow& Window() { return window; }

private:
    QGuiApplication application;
    QQuickWindow window;
};

}  // namespace Nimbra::Backends::Quick
