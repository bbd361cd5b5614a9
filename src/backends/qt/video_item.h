#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <optional>

namespace Nimbra::Backends::Quick {

/// The QML type `Video`. On the virtual clock it shows the first picture only, and ends when that clock says so. It
/// draws only while a video plays, so that the window keeps no picture of its size for it otherwise.
class VideoItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(bool playing READ IsPlaying NOTIFY playingChanged)
    Q_PROPERTY(qreal volume MEMBER volume NOTIFY volumeChanged)

public:
    explicit VideoItem(QQuickItem* parent = nullptr);
    ~VideoItem() override;

    bool IsPlaying() const { return playback != nullptr; }
    Q_INVOKABLE void play(const QString& address);
    Q_INVOKABLE void stop();
    void paint(QPainter* painter) override;

signals:
    void started();
    void ended();
    void failed(const QString& reason);
    void playingChanged();
    void volumeChanged();

private:
    struct Playback;

    void Show(const QImage& picture);
    void Finish(std::optional<QString> failure);

    std::unique_ptr<Playback> playback;
    QImage frame;
    qreal volume = 1;
};

}  // namespace Nimbra::Backends::Quick
