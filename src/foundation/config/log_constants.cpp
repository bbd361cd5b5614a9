/*
 * Reads the remote log's address from the current settings when called.
 */
#include "foundation/config/log_constants.h"

#include "platform/settings.h"

namespace Nimbra::Config::Constants {

std::string LOGGLY::BASE_URL() { return Platform::Settings::Current().LogUrl; }

}  // namespace Nimbra::Config::Constants
