#include "compare/frame_difference.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace Nimbra::Compare {

namespace {

/// How many pixels a colour may wander, as edges and letters do when the same screen is drawn at another scale.
constexpr int kReach = 2;

/// The part of the window that shows the canvas: the largest rectangle of the reference's shape, centred.
QImage CanvasOf(const QImage& window, QSize canvas) {
    const double scale = std::min(double(window.width()) / canvas.width(), double(window.height()) / canvas.height());
    const QSize shown(std::lround(canvas.width() * scale), std::lround(canvas.height() * scale));
    const QRect part(QPoint((window.width() - shown.width()) / 2, (window.height() - shown.height()) / 2), shown);
    const QImage cut = window.copy(part.intersected(window.rect()));
    return cut.size() == canvas ? cut : cut.scaled(canvas, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int ChannelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

/// Whether some pixel of `other` within `kReach` of (x, y) has the colour of `image`'s pixel there.
bool MatchedNear(const QImage& image, const QImage& other, int x, int y, int tolerance) {
    const QRgb colour = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    for (int near = std::max(0, y - kReach); near <= std::min(other.height() - 1, y + kReach); ++near) {
        const auto* row = reinterpret_cast<const QRgb*>(other.constScanLine(near));
        for (int across = std::max(0, x - kReach); across <= std::min(other.width() - 1, x + kReach); ++across)
            if (ChannelDistance(colour, row[across]) <= tolerance) return true;
    }
    return false;
}

/// Whether every pixel within `kReach` of (x, y) is off. A stroke a few pixels wide, as letters and edges leave when
/// they are drawn at another scale or by another renderer, has no such inside; a shape in the wrong place has.
bool InsideArea(const QImage& off, int x, int y) {
    if (x < kReach || y < kReach || x >= off.width() - kReach || y >= off.height() - kReach) return false;
    for (int near = y - kReach; near <= y + kReach; ++near)
        for (int across = x - kReach; across <= x + kReach; ++across)
            if (!off.constScanLine(near)[across]) return false;
    return true;
}

/// The number of pixels in the largest patch of `colour` in `image`, counting pixels that touch at a side or a corner.
qint64 LargestPatch(const QImage& image, QRgb colour) {
    std::vector<bool> seen(size_t(image.width()) * image.height());
    const auto at = [&](int x, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] == colour; };
    qint64 largest = 0;
    std::vector<QPoint> pending;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[size_t(y) * image.width() + x] || !at(x, y)) continue;
            qint64 size = 0;
            pending.assign(1, {x, y});
            seen[size_t(y) * image.width() + x] = true;
            while (!pending.empty()) {
                const QPoint point = pending.back();
                pending.pop_back();
                ++size;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = point.x() + dx, ny = point.y() + dy;
                        if (nx < 0 || ny < 0 || nx >= image.width() || ny >= image.height()) continue;
                        const size_t index = size_t(ny) * image.width() + nx;
                        if (seen[index] || !at(nx, ny)) continue;
                        seen[index] = true;
                        pending.push_back({nx, ny});
                    }
                }
            }
            largest = std::max(largest, size);
        }
    }
    return largest;
}

}  // namespace

FrameDifference FrameDifference::Between(const QImage& reference, const QImage& window, int tolerance) {
    FrameDifference difference;
    const QImage expected = reference.convertToFormat(QImage::Format_RGB32);
    const QImage seen = expected.isNull() || window.isNull()
                            ? QImage()
                            : CanvasOf(window.convertToFormat(QImage::Format_RGB32), expected.size());
    if (seen.isNull() || seen.size() != expected.size()) {
        difference.share = 1;
        return difference;
    }
    QImage off(expected.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < expected.height(); ++y) {
        uchar* row = off.scanLine(y);
        for (int x = 0; x < expected.width(); ++x)
            row[x] = !MatchedNear(expected, seen, x, y, tolerance) || !MatchedNear(seen, expected, x, y, tolerance);
    }
    difference.picture = QImage(expected.size(), QImage::Format_RGB32);
    qint64 inside = 0;
    for (int y = 0; y < expected.height(); ++y) {
        const auto* want = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(difference.picture.scanLine(y));
        for (int x = 0; x < expected.width(); ++x) {
            const int grey = 32 + qGray(want[x]) / 4;
            if (InsideArea(off, x, y)) {
                ++inside;
                out[x] = qRgb(255, 0, 255);
            } else {
                out[x] = off.constScanLine(y)[x] ? qRgb(grey + 64, grey, grey + 64) : qRgb(grey, grey, grey);
            }
        }
    }
    difference.share = double(inside) / (qint64(expected.width()) * expected.height());
    difference.largest = LargestPatch(difference.picture, qRgb(255, 0, 255));
    return difference;
}

}  // namespace Nimbra::Compare
