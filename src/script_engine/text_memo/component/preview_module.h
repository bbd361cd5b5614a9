#pragma once

#include "platform/date_time.h"
#include "platform/engine.h"

namespace Nimbra::Cloud::Save {
class TextMessage;
}

namespace Nimbra::TextMemo::Component {

/// A thread's row in the list: its latest line, who wrote it and when.
class PreviewModule : public Platform::Component {
public:
    static constexpr char kTemplate[] = "TextMessage/PreviewModule";
    using Thread = std::shared_ptr<Cloud::Save::TextMessage>;

    /// Fills the row with the thread, whose latest visible date the list has read already.
    void SetDataFromCloudScript(const Thread& thread, Platform::DateTime latest);
    /// A script line as rich text, cut by the characters that show.
    static std::string Preview(const std::string& text);

private:
    void SetProfileImage(const std::string& speaker);
    void SePreviewSpeakerText(const std::string& speaker);
    void SetPreviewText(const std::string& text);
    void SetPreviewTextModifity();
    void SetStatusImages(const Thread& thread);
    void SetTimeText(Platform::DateTime date);
    void SetButtonAction(const Thread& thread);

    Platform::Button mainButton{this, "mainButton"};
    Platform::Image profileImage{this, "profileImage"};
    Platform::Label previewSpeakerText{this, "previewSpeakerText"};
    Platform::Label previewText{this, "previewText"};
    Platform::Label timeText{this, "timeText"};
    Platform::Object newImage{this, "newImage"};
    Platform::Object readImage{this, "readImage"};
    Platform::Object unReadImage{this, "unReadImage"};
    Platform::Object awaitingImage{this, "awaitingImage"};
};

}  // namespace Nimbra::TextMemo::Component
