/*
 * Creates one shared text-message script per story from a short name and two file constants,
 * during static initialization, so other static initializers must not rely on them.
 */
#include "story_tables/config/archives/text_message.h"

#include "foundation/config/story_constants.h"

namespace Nimbra::Config::Archives::TEXT_MESSAGE {

namespace FILES = Constants::TEXT_MESSAGE;

using Archive::Script;

// Only three arguments are given, so the rest of the Script keeps its defaults.
const std::shared_ptr<Script> ALL = std::make_shared<Script>("tm", FILES::NAME, FILES::ANSWERED);
const std::shared_ptr<Script> SPC_ALL = std::make_shared<Script>("spc_tm", FILES::SPC_NAME, FILES::SPC_ANSWERED);
const std::shared_ptr<Script> SPF_ALL = std::make_shared<Script>("spf_tm", FILES::SPF_NAME, FILES::SPF_ANSWERED);
const std::shared_ptr<Script> AS_ALL = std::make_shared<Script>("as_tm", FILES::AS_NAME, FILES::AS_ANSWERED);
const std::shared_ptr<Script> IVREL_ALL =
    std::make_shared<Script>("ivrel_tm", FILES::IVREL_NAME, FILES::IVREL_ANSWERED);

}  // namespace Nimbra::Config::Archives::TEXT_MESSAGE
