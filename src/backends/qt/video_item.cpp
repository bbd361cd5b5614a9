/*
 * Plays a video through Qt's media player and paints its latest picture into the item. `play`
 * builds a fresh `Playback`, whose sink hands pictures to `Show`; a run that ends by itself goes
 * through `Finish`. On the virtual clock the player is paused at the first picture, and a pause
 * animation of the video's length ends the run instead.
 */
#include "backends/qt/video_item.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPainter>
#include <QPauseAnimation>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/clock.h"
#include "platform/inbox.h"

namespace Nimbra::Backends::Quick {

// The player points at the sink and the audio output, so it is declared after them and destroyed
// before them. As the context of the connections, this object also ends them when it goes.
struct VideoItem::Playback : QObject {
    QVideoSink sink;
    std::optional<QAudioOutput> audio;
    QMediaPlayer player;
    QPauseAnimation virtualRun;
    /// Held until the first picture shows.
    std::optional<Platform::Inbox::Work> loading{std::in_place};
};

VideoItem::VideoItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setFlag(ItemHasContents, false);
    connect(this, &VideoItem::volumeChanged, [this] {
        if (playback && playback->audio) playback->audio->setVolume(static_cast<float>(volume));
    });
}

VideoItem::~VideoItem() = default;

void VideoItem::play(const QString& address) {
    playback = std::make_unique<Playback>();
    Playback* run = playback.get();
    run->player.setVideoSink(&run->sink);
    if (!Platform::Clock::IsVirtual() && !QMediaDevices::defaultAudioOutput().isNull()) {
        run->player.setAudioOutput(&run->audio.emplace());
        // Hands the current volume to the new output, through the handler set in the constructor.
        emit volumeChanged();
    }
    // Queued, so that a listener may stop the player; what is still queued then is dropped with `run`.
    const auto on = [run](auto* sender, auto signal, auto handler) {
        connect(sender, signal, run, handler, Qt::QueuedConnection);
    };
    on(&run->sink, &QVideoSink::videoFrameChanged, [this](const QVideoFrame& next) { Show(next.toImage()); });
    on(&run->player, &QMediaPlayer::errorOccurred,
       [this](QMediaPlayer::Error, const QString& reason) { Finish(reason); });
    on(&run->player, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) Finish(std::nullopt);
    });
    on(&run->virtualRun, &QAbstractAnimation::finished, [this] { Finish(std::nullopt); });
    run->player.setSource(address.startsWith('/') ? QUrl::fromLocalFile(address) : QUrl(address));
    run->player.play();
    setFlag(ItemHasContents);
    emit playingChanged();
}

void VideoItem::stop() {
    playback.reset();
    frame = {};
    // Marked first, as an item without contents is not, so that the window lets go of its picture.
    update();
    setFlag(ItemHasContents, false);
    emit playingChanged();
}

void VideoItem::Show(const QImage& picture) {
    if (picture.isNull()) return;
    frame = picture;
    update();
    // Later pictures of the same run only repaint; what follows is for the first.
    if (!playback->loading) return;
    playback->loading.reset();
    if (Platform::Clock::IsVirtual()) {
        playback->player.pause();
        // A stream's first picture can arrive before its length is known.
        constexpr int kAssumedMilliseconds = 5000;
        const int length = static_cast<int>(playback->player.duration());
        playback->virtualRun.setDuration(length > 0 ? length : kAssumedMilliseconds);
        playback->virtualRun.start();
    }
    emit started();
}

void VideoItem::Finish(std::optional<QString> failure) {
    // Stopped first: a listener that calls `play` at once would otherwise lose its new run to this
    // `stop`.
    stop();
    failure ? emit failed(*failure) : emit ended();
}

void VideoItem::paint(QPainter* painter) {
    // A 1920 by 1080 picture in an 800 by 800 item is drawn 800 by 450, 175 down from the top.
    QRectF target(QPointF(), QSizeF(frame.size()).scaled(size(), Qt::KeepAspectRatio));
    target.moveCenter(boundingRect().center());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (!frame.isNull()) painter->drawImage(target, frame);
}

}  // namespace Nimbra::Backends::Quick
