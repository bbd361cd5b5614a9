#pragma once

#include "script_engine/chat/command/controller/messenger.h"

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

    /// The lines released earlier, replayed at the start.
    Archive::Lines PreviousContent;
    /// The player answered a choice in this visit.
    bool HasNewSelect = false;
};

}  // namespace Nimbra::Chat::Command::Controller
