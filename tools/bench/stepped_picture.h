#pragma once

#include <QElapsedTimer>
#include <QQuickItem>
#include <QTimer>

#include <memory>
#include <vector>

class QSGTexture;

namespace Nimbra::Bench {

/// The toolkit's own measure of a picture that moves at rest: a ring drawn once in each of its steps, whose ready
/// drawings the item shows in turn, as often a second as the main menu's rings step. Nothing of the game draws it.
class SteppedPicture : public QQuickItem {
public:
    static constexpr int kSteps = 30, kStepsPerSecond = 15;

    /// Square, `side` pixels of the window wide.
    SteppedPicture(QQuickItem* parent, int side);
    ~SteppedPicture() override;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void StepOn();

    std::vector<std::unique_ptr<QSGTexture>> drawings;
    int side, step = 0;
    qint64 steps = 0;
    QElapsedTimer clock;
    QTimer ticker;
};

}  // namespace Nimbra::Bench
