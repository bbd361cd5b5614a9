#pragma once

#include <QImage>

namespace Nimbra::Compare {

/// How far a window's picture of a screen strays from the offscreen picture of the same moment.
struct FrameDifference {
    /// How many levels of 255 a channel may stray by anti-aliasing.
    static constexpr int kTolerance = 24;
    /// Beyond these the pictures differ: the share of the pixels that are off, in percent, and the largest patch of
    /// them, in pixels. Letters drawn at another scale or by OpenGL leave patches of a few dozen pixels.
    static constexpr double kPercent = 0.5;
    static constexpr qint64 kPatch = 100;

    /// Compares the canvas that `window` shows, scaled to fit and centred as the game window places it, with
    /// `reference`, pixel by pixel at the reference's size. A pixel is off when the other picture has no pixel of its
    /// colour near it, in either direction: a colour is matched when each channel is within `tolerance` levels of 255.
    static FrameDifference Between(const QImage& reference, const QImage& window, int tolerance);

    /// The share of the reference's pixels that are off together with every pixel up to two away, from 0 to 1.
    double share = 0;
    /// The number of pixels in the largest patch of them, whose pixels touch at a side or a corner.
    qint64 largest = 0;
    /// The reference, faded, with those pixels in magenta and the other pixels that are off in a paler purple.
    QImage picture;

    /// Whether the pictures differ by more than anti-aliasing.
    bool Strays(double percent = kPercent, qint64 patch = kPatch) const {
        return share * 100 > percent || largest > patch;
    }
};

}  // namespace Nimbra::Compare
