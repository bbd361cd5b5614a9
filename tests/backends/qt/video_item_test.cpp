#include "backends/qt/video_item.h"

#include <gtest/gtest.h>
#include <private/qquickitem_p.h>

#include <QElapsedTimer>

#include "backends/qt/software_window.h"
#include "platform/paths.h"

namespace Nimbra::Backends::Quick {
namespace {

bool HoldsAPicture(QQuickItem& item) { return QQuickItemPrivate::get(&item)->paintNode != nullptr; }

bool IsLit(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) > 64) return true;
        }
    }
    return false;
}

// The software renderer keeps a picture of the item's size for what it paints. A video screen keeps one only while a
// video plays, and not for the rest of the scene once it has ended.
TEST(VideoItemTest, HoldsAPictureOnlyWhileAVideoPlays) {
    SoftwareWindow software({320, 240});
    QQuickWindow& window = software.Window();
    VideoItem video(window.contentItem());
    video.setSize(window.size());
    window.show();

    window.grabWindow();
    EXPECT_FALSE(HoldsAPicture(video)) << "before a video";
    video.play(QString::fromStdString((Platform::Paths::Share() / "server/videos/opening.mp4").string()));
    // Its first pictures are dark; a later one shows.
    QImage playing;
    QElapsedTimer waited;
    waited.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        playing = window.grabWindow();
    } while (!IsLit(playing) && waited.elapsed() < 10'000);
    EXPECT_TRUE(HoldsAPicture(video)) << "while it plays";
    EXPECT_TRUE(IsLit(playing)) << "its picture shows";
    video.stop();
    const QImage stopped = window.grabWindow();
    EXPECT_FALSE(HoldsAPicture(video)) << "once it has ended";
    EXPECT_EQ(stopped.pixel(160, 120), QColor(Qt::black).rgb());
}

}  // namespace
}  // namespace Nimbra::Backends::Quick
