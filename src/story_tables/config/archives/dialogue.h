/*
 * Declares shared script pointers that are defined once in a source file, so that the tables
 * naming a script refer to the same object.
 */
#pragma once

#include <memory>

#include "script_engine/archive/script.h"

namespace Nimbra::Config::Archives::DIALOGUE {

// The scripts of the rooms that no data table describes.
extern const std::shared_ptr<Archive::Script> TOLVEK_BIRTH_EVENT;
// The const covers the pointer and not the Script behind it: the pointer cannot be reseated, but a
// change made through it is seen by every holder.
extern const std::shared_ptr<Archive::Script> SPECIAL_CHRISTMAS1;
extern const std::shared_ptr<Archive::Script> SPECIAL_CHRISTMAS2;
extern const std::shared_ptr<Archive::Script> SPECIAL_CHRISTMAS_TORVANE_GOOD_END;
extern const std::shared_ptr<Archive::Script> SPECIAL_CHRISTMAS_DRAV_GOOD_END;
extern const std::shared_ptr<Archive::Script> SPECIAL_CHRISTMAS_CORVIN_GOOD_END;
extern const std::shared_ptr<Archive::Script> SPECIAL_CHRISTMAS_PELLARO_GOOD_END;
extern const std::shared_ptr<Archive::Script> SPECIAL_CHRISTMAS_MIRELKA_GOOD_END;
extern const std::shared_ptr<Archive::Script> SPECIAL_CHRISTMAS_UNKNOWN_BAD_END;
extern const std::shared_ptr<Archive::Script> SPECIAL_CHRISTMAS_DEFAULT_GOOD_END;
extern const std::shared_ptr<Archive::Script> SPECIAL_CHRISTMAS_DEFAULT_BAD_END;
// The April Fools day is built on this script and its three endings on the ones below, so a room's
// section is only meaningful together with its script.
extern const std::shared_ptr<Archive::Script> SPECIAL_APRILFOOLS;
extern const std::shared_ptr<Archive::Script> SPECIAL_APRILFOOLS_GOOD_END;
extern const std::shared_ptr<Archive::Script> SPECIAL_APRILFOOLS_NOMAL_END;
extern const std::shared_ptr<Archive::Script> SPECIAL_APRILFOOLS_BAD_END;

}  // namespace Nimbra::Config::Archives::DIALOGUE
