#pragma once

#include "interface/board/base_vertical_scroll.h"

namespace Nimbra::VisualNovel {

/// Every line that the scene has shown.
class LogWindow : public Board::BaseVerticalScroll {
public:
    void Start() override;
    void Show();
    void Hide();
    /// `content` is the speaker, ": " and the line.
    void AddChild(const std::string& content);

private:
    Platform::Routine DelayedResize();

    Platform::Button closeButton{this, "closeLogButton"};
    /// What the back key does while the log is closed.
    Platform::Action sceneBackAction;
};

}  // namespace Nimbra::VisualNovel
