#pragma once

#include "script_engine/archive/base_manager.h"

namespace Nimbra::Phone::Archive {

/// Reads phone-call scripts.
class Manager : public Nimbra::Archive::BaseManager {
public:
    Manager();

    /// Does nothing: calls are read by file name.
    bool ParseScriptSections(const std::shared_ptr<Nimbra::Archive::Script>&) override { return false; }
    bool ParseScriptSections(const std::string& archiveFileName);
    bool ReadScriptSections(const Nimbra::Archive::Reader& reader);
};

}  // namespace Nimbra::Phone::Archive
