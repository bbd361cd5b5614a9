#pragma once

#include <QObject>
#include <cstdint>
#include <optional>

namespace Nimbra::Backends::Quick {

/// The QML type `Cycle`: a `phase` that goes from 0 to 1 once in `seconds`, for the loops that play while a screen
/// rests. It moves with the frames but only `rate` times a second, so that a slow loop redraws only as often as the
/// eye needs; a rate that divides 60 keeps it in step with the other cycles. Every cycle stands still while the window
/// is hidden or out of focus, and goes on from there. A loop whose item lies wholly under a `Cover` drawn above it,
/// such as a popup's card, keeps its place until it shows again.
///
///     Cycle { id: bob; seconds: 3.8; rate: 12; running: cloud.visible }
class Cycle : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal seconds MEMBER seconds NOTIFY shapeChanged)
    Q_PROPERTY(qreal rate MEMBER rate NOTIFY shapeChanged)
    Q_PROPERTY(bool running MEMBER running NOTIFY runningChanged)
    Q_PROPERTY(qreal phase READ Phase NOTIFY phaseChanged)

public:
    Cycle();
    ~Cycle() override;

    qreal Phase() const { return phase; }

    /// Moves every running cycle on by that many frames, unless the window rests. When the window draws the last of
    /// them anyway, a cycle takes a step that is due soon on it.
    static void AdvanceAll(int frames, bool awake, bool drawsAnyway = false);
    /// How many frames from now the next step of a running cycle is; none while the window rests. A step that comes
    /// a frame before `worldFrame`, the next frame on which the game's world runs, waits for it, so that the window
    /// is drawn once for both.
    static std::optional<int64_t> FramesToNextStep(bool awake, std::optional<int64_t> worldFrame = std::nullopt);

signals:
    void shapeChanged();
    void runningChanged();
    void phaseChanged();

private:
    bool Runs() const;
    qreal seconds = 1, rate = 10, phase = 0;
    bool running = true;
    /// Whether a cover hid the loop when the frames last ran.
    bool covered = false;
    /// Seconds into the round; they pass only while it runs, shows and the window is awake.
    double elapsed = 0;
    /// The last step of the loops' count that it has taken.
    int64_t shown = -1;
};

}  // namespace Nimbra::Backends::Quick
