/*
 * Forwards a key to Translation::Get, so a missing text comes back empty.
 */
#pragma once

#include <string>

#include "foundation/localization/translation.h"

namespace Nimbra::Localization {

class TranslationArbiter {
public:
    static std::string Get(const std::string& key) { return Translation::Get(key); }
};

}  // namespace Nimbra::Localization
