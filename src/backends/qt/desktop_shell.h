#pragma once

#include "backends/qt/qml_stage.h"
#include "platform/shell.h"

namespace Nimbra::Backends::Quick {

/// The real desktop: its opener, clipboard, file dialog and notification service.
class DesktopShell : public Platform::Shell {
public:
    explicit DesktopShell(QmlStage& stage) : stage(stage) {}

    bool OpenUrl(const std::string& url) override;
    void PickImage(const std::string& title, Platform::Callback<std::optional<std::filesystem::path>> picked) override;
    void CopyToClipboard(const std::string& text) override;
    void AskForAttention() override { stage.Window().alert(0); }
    void KeepScreenAwake(bool awake) override;
    void Notify(const std::string& title, const std::string& text) override;

private:
    QmlStage& stage;
    /// What the screen saver gave for being held off.
    std::optional<uint> screenSaverCookie;
};

}  // namespace Nimbra::Backends::Quick
