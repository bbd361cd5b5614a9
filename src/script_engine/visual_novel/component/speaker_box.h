#pragma once

#include "platform/engine.h"

namespace Nimbra::VisualNovel::Component {

/// The name and the text of the current line.
class SpeakerBox : public Platform::Component {
public:
    using Tags = std::vector<std::string>;

    SpeakerBox& SetActivate(bool set);
    /// The player's own answer has no name.
    SpeakerBox& SetNameText(const std::string& speaker, bool isPlayer);
    SpeakerBox& SetContentText(const std::string& text, const Tags& fullLineTags = {});
    SpeakerBox& ClearFontStyles();
    SpeakerBox& ApplyFullLineRichText(const Tags& fullLineTags);

    /// Takes the speaker's colour.
    Platform::Graphic backgroundImage{this, "backgroundImage"};

private:
    Platform::Label nameText{this, "nameText"};
    Platform::Label contentText{this, "contentText"};
};

}  // namespace Nimbra::VisualNovel::Component
