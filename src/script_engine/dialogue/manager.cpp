/*
 * Reads chatroom scripts by collecting the lines of their sections unchanged.
 */
#include "script_engine/dialogue/manager.h"

#include <filesystem>

#include "game_flow/control/game_play.h"
#include "script_engine/config/chat_constants.h"

namespace Nimbra::Dialogue {

Manager::Manager() : StoryManager(Constants::CHAT::DIALOGUE_PATH, false) {
    std::error_code ignored;
    // This overload of current_path reports failure through the error code and returns an empty
    // path, so BasePath then stays relative.
    if (Control::GamePlay::InTestingMode) BasePath = std::filesystem::current_path(ignored) / BasePath;
}

bool Manager::ReadScriptSections(const Archive::Reader& reader) {
    WalkSections(reader, [](Archive::Lines& section, std::string_view line) { section.emplace_back(line); });
    return reader.has_value();
}

}  // namespace Nimbra::Dialogue
