#pragma once

#include <optional>

#include "pack/wording.h"

namespace Nimbra::Pack {

/// One line in the game's script language.
struct ScriptLine {
    /// Which variant of a chat has the line: the one the player takes part in, or the one that was missed.
    enum class Audience { Everyone, Present, Absent };
    /// `Novel` is a block inside the chat, `Story` the room's own story part.
    enum class Stage { Chat, Novel, Story };

    Place Where;
    /// Unique in the section.
    int Number = 0;
    /// One, and one more for each answer that it stands under.
    int Depth = 1;
    Audience SeenBy = Audience::Everyone;
    Stage Part = Stage::Chat;
    std::string Speaker;
    /// Of a line such as "[IMG;name]": its keyword and its first field.
    std::string Command;
    std::string Argument;
    Wording Content;
    /// The number that the line had while an answer's hearts took positions of their own: games saved then hold it.
    int FormerNumber = 0;
};

/// A room, a call or a text-message block.
struct Section {
    std::optional<Wording> Title;
    std::optional<Wording> StoryTitle;
    bool HasStory = false;
    std::vector<ScriptLine> Lines;
};

/// Translates the writers' notation (docs/content.md) into script lines.
Section ParseSection(const std::vector<Line>& body);

}  // namespace Nimbra::Pack
