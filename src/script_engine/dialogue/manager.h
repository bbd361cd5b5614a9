#pragma once

#include "script_engine/archive/story_manager.h"

namespace Nimbra::Dialogue {

/// Reads chatroom scripts.
class Manager : public Nimbra::Archive::StoryManager {
public:
    Manager();

    bool ReadScriptSections(const Nimbra::Archive::Reader& reader) override;

    /// The title that the chat scene starts with.
    std::string Title;
};

}  // namespace Nimbra::Dialogue
