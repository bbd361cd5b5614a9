#include "backends/qt/software_window.h"

namespace Nimbra::Backends::Quick {

namespace {

/// The application's arguments, once the platform and the renderer are chosen.
int& Arguments() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    static int count = 1;
    return count;
}

char* kArguments[] = {const_cast<char*>("test"), nullptr};

}  // namespace

SoftwareWindow::SoftwareWindow(QSize size) : application(Arguments(), kArguments) {
    window.setColor(Qt::black);
    window.resize(size);
}

}  // namespace Nimbra::Backends::Quick
