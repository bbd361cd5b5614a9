/*
 * Turns pictures and a piece of music into AVI films with a slow zoom, cross-fades, JPEG frames
 * and uncompressed sound. EmitVideos reads the recipes and hands the output a maker for each; the
 * maker calls MakeVideo, which rasterises the slides once, then encodes frame by frame and puts
 * the matching slice of sound after each picture. Frame count, sample rate and stream order in
 * Headers must agree with the chunks that MakeVideo writes.
 */
#include "pack/video.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "pack/riff.h"

namespace Nimbra::Pack {
namespace {

using Riff::Chunk;
using Riff::Pair;
using Riff::Words;

constexpr size_t kFrameRate = 15;
constexpr size_t kFramesPerSlide = 36;
constexpr double kFadeFrames = 9;
constexpr double kZoom = 0.08;
constexpr int kJpegQuality = 72;

QImage Rasterise(const Picture& picture, QSize size) {
    // Drawn once with room for the zoom, 691 x 389 for a film of 640 x 360, so the slide is not
    // enlarged beyond its own pixels during its 36 frames.
    QImage image(size * (1 + kZoom), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QSvgRenderer(QByteArray::fromStdString(picture.Covering(size.width(), size.height()).Svg())).render(&painter);
    return image;
}

/// `age` is the number of frames since the slide began to show.
void PaintSlide(QPainter& painter, const QImage& slide, QSize size, size_t age, double opacity) {
    QRectF area(QPointF(), QSizeF(size) * (1 + kZoom * age / kFramesPerSlide));
    area.moveCenter(QRectF(QPointF(), size).center());
    painter.setOpacity(opacity);
    painter.drawImage(area, slide);
}

std::string EncodeFrame(const std::vector<QImage>& slides, QSize size, size_t frame) {
    const size_t slide = frame / kFramesPerSlide;
    const size_t age = frame % kFramesPerSlide;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The outgoing slide's age runs on past 36, so its zoom continues without a jump under the new
    // one. In frame 39, slide 0 is painted at age 39 and slide 1 at age 3 with opacity 1/3.
    if (slide > 0 && age < kFadeFrames) PaintSlide(painter, slides[slide - 1], size, age + kFramesPerSlide, 1);
    // The number of frames still to come; it fades the last slide out until the final frame, with
    // 0 left, is black.
    const size_t left = slides.size() * kFramesPerSlide - 1 - frame;
    PaintSlide(painter, slides[slide], size, age, std::min({1.0, age / kFadeFrames, left / kFadeFrames}));
    painter.end();

    QBuffer jpeg;
    if (!image.save(&jpeg, "JPEG", kJpegQuality)) throw ContentError("this Qt cannot write JPEG");
    return jpeg.data().toStdString();
}

std::string Headers(QSize size, size_t frames, const Wave& sound) {
    constexpr size_t kHasIndex = 0x10;
    const size_t width = size.width();
    const size_t height = size.height();
    const std::string file = Words({1000000 / kFrameRate, 0, 0, kHasIndex, frames, 0, 2, 0, width, height, 0, 0, 0, 0});
    const std::string pictures =
        Chunk("strh", "vidsMJPG" + Words({0, 0, 0, 1, kFrameRate, 0, frames, 0, 0, 0, 0, Pair(width, height)})) +
        Chunk("strf", Words({40, width, height, Pair(1, 24)}) + "MJPG" + Words({width * height * 3, 0, 0, 0, 0}));
    const std::string samples =
        Chunk("strh", "auds" + Words({0, 0, 0, 0, 1, size_t(sound.Rate), 0, sound.Samples.size(), 0, 0, 2, 0, 0})) +
        Chunk("strf", sound.PcmFormat());
    return Chunk("LIST",
                 "hdrl" + Chunk("avih", file) + Chunk("LIST", "strl" + pictures) + Chunk("LIST", "strl" + samples));
}

// Repeats the music up to `length` samples and fades out over the last second. The music needs at
// least one sample, or the remainder would divide by zero.
Wave FadingLoop(const Wave& music, size_t length) {
    Wave sound{music.Rate, std::vector<float>(length)};
    for (size_t index = 0; index < length; ++index) {
        const float fade = std::min(1.0f, float(length - index) / music.Rate);
        sound.Samples[index] = music.Samples[index % music.Samples.size()] * fade;
    }
    return sound;
}

std::string MakeVideo(const std::vector<Picture>& pictures, QSize size, const Wave& music) {
    std::vector<QImage> slides;
    for (const auto& picture : pictures) slides.push_back(Rasterise(picture, size));
    const size_t frames = slides.size() * kFramesPerSlide;
    // At 11025 samples a second this is exactly 735. Sound and picture keep step only if the
    // division leaves no remainder.
    const size_t samplesPerFrame = music.Rate / kFrameRate;
    const Wave sound = FadingLoop(music, frames * samplesPerFrame);
    const std::string pcm = sound.Pcm();

    std::string movie = "movi";
    std::string index;
    const auto append = [&](const std::string& tag, const std::string& bytes) {
        constexpr size_t kKeyFrame = 0x10;
        // Must come before the chunk is appended: movie.size() is then the chunk's offset counted
        // from "movi", 4 for the first one.
        index += tag + Words({kKeyFrame, movie.size(), bytes.size()});
        movie += Chunk(tag, bytes);
    };
    for (size_t frame = 0; frame < frames; ++frame) {
        append("00dc", EncodeFrame(slides, size, frame));
        append("01wb", pcm.substr(frame * samplesPerFrame * 2, samplesPerFrame * 2));
    }
    return Chunk("RIFF", "AVI " + Headers(size, frames, sound) + Chunk("LIST", movie) + Chunk("idx1", index));
}

}  // namespace

void EmitVideos(const Path& folder, Gallery& gallery, const SoundLibrary& sounds, Output& output) {
    // Several names often share one film.
    const auto made = std::make_shared<std::map<std::string, std::string>>();
    for (const auto& file : SourcesIn(folder, ".list")) {
        for (const auto& [place, words] : ReadRecipes(file)) {
            if (words.size() < 4 || (words[1] != "landscape" && words[1] != "portrait")) {
                place.Fail("a video is a name, landscape or portrait, its music and its pictures");
            }
            const QSize size = words[1] == "landscape" ? QSize(640, 360) : QSize(384, 640);
            const auto music = sounds.Music(place, words[2]);
            // Takes in the format, music and pictures but not the name, so that equal films get
            // the same key in `made`.
            std::string recipe = words[1] + music.Recipe;
            std::vector<Picture> pictures;
            for (size_t word = 3; word < words.size(); ++word) {
                recipe += pictures.emplace_back(gallery.Get(place, words[word])).Svg();
            }
            // Captures copies, so the maker does not depend on the loop's variables; its shared
            // pointer keeps the map of finished films alive.
            const auto make = [=] {
                std::string& bytes = (*made)[recipe];
                // Empty means not made yet. If MakeVideo throws, the entry stays empty and another
                // call tries again.
                if (bytes.empty()) bytes = MakeVideo(pictures, size, music.Make());
                return bytes;
            };
            output.Add(place, "videos/" + words[0], {recipe, make});
        }
    }
}

}  // namespace Nimbra::Pack
