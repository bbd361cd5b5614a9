#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/action.h"

namespace Nimbra::Platform {

/// What `Desktop` and `Notifications` need of the backend.
class Shell {
public:
    static inline Shell* Installed = nullptr;

    virtual ~Shell() = default;
    /// False when no program took the link.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void PickImage(const std::string& title, Callback<std::optional<std::filesystem::path>> picked) = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;
    virtual void AskForAttention() = 0;
    virtual void KeepScreenAwake(bool awake) = 0;
    virtual void Notify(const std::string& title, const std::string& text) = 0;
};

}  // namespace Nimbra::Platform
