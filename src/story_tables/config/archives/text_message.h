/*
 * Gives access to the text-message scripts, and through its include to the missed-text tables, so
 * users of either can include this header alone.
 */
#pragma once

#include <memory>

#include "script_engine/archive/script.h"
#include "story_tables/config/archives/missed_texts.h"

namespace Nimbra::Config::Archives::TEXT_MESSAGE {

// The text-message scripts of each story.
extern const std::shared_ptr<Archive::Script> ALL;
extern const std::shared_ptr<Archive::Script> SPC_ALL;
extern const std::shared_ptr<Archive::Script> SPF_ALL;
extern const std::shared_ptr<Archive::Script> AS_ALL;
extern const std::shared_ptr<Archive::Script> IVREL_ALL;

}  // namespace Nimbra::Config::Archives::TEXT_MESSAGE
