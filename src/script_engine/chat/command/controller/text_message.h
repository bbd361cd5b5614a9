#pragma once

#include "platform/date_time.h"
#include "script_engine/chat/command/controller/messenger.h"

namespace Nimbra::Cloud::Save {
class TextMessage;
}

namespace Nimbra::Chat::Command::Controller {

/// Plays a text-message thread, whose lines go by their delivery dates.
class TextMessage : public Messenger {
public:
    TextMessage(Archive::Lines previousContent, Archive::Lines mainQueue);

    std::string_view TypeName() const override;
    void ShowContent(const std::string& text, const std::string& speaker, const std::string& uniqueId, bool isSelect,
                     float delayTime, bool isFinishedPerformAdd) override;
    void DetermineSelectCourse(const Choices& commands) override;
    void LoadCacheIntoEngine() override;
    void ContentFinished() override {}
    bool CanViewUid(const std::string& uid) override;
    void ShowHeartAnimation(bool positive, const std::string& route, const std::string& uniqueId, int type) override;
    void ActivateAnswerButton() override;

    /// Dates an answer, unless it has a date already.
    void SaveNewSelects(Cloud::Save::TextMessage& textMessage, const std::string& uniqueId);
    /// Ends the list with a separator that names the date.
    static void DottedLineInstantiate(Platform::DateTime date);
    /// Lays the replayed bubbles out by date, with a separator before each day.
    static void SortingAndResizeBubbleItems();
    static bool DifferentDate(Platform::DateTime first, Platform::DateTime second) {
        return first.Date() != second.Date();
    }

    /// The lines released earlier, replayed at the start.
    Archive::Lines PreviousContent;
    /// The player answered a choice in this visit.
    bool HasNewSelect = false;
    /// The id of that answer.
    std::string NewSelect;

private:
    void Replay(std::string line);
    void ReplayPicture(const std::string& line, const std::string& uid);
};

}  // namespace Nimbra::Chat::Command::Controller
