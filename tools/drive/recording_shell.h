/*
 * Stands in for the desktop by writing down what the game asks of it and by answering from fields
 * that are set beforehand.
 */
#pragma once

#include <vector>

#include "platform/shell.h"

namespace Nimbra::Drive {

/// A desktop that only takes notes.
class RecordingShell : public Platform::Shell {
public:
    // One instance at a time: a second would take over Installed, and the first to go clears it
    // for both.
    RecordingShell() { Installed = this; }
    ~RecordingShell() override { Installed = nullptr; }

    bool OpenUrl(const std::string& url) override {
        if (!opensUrls) return false;
        openedUrls.push_back(url);
        return true;
    }
    void PickImage(const std::string&, Platform::Callback<std::optional<std::filesystem::path>> picked) override {
        // The answer comes within the call, and taking it empties nextPick, so the next dialog
        // gets no file unless a new one is set.
        picked(std::exchange(nextPick, std::nullopt));
    }
    void CopyToClipboard(const std::string& text) override { clipboard = text; }
    void AskForAttention() override {}
    void KeepScreenAwake(bool awake) override { keepsScreenAwake = awake; }
    void Notify(const std::string& title, const std::string& text) override {
        notifications.push_back(title + "\n" + text);
    }

    std::vector<std::string> openedUrls, notifications;
    std::string clipboard;
    bool keepsScreenAwake = false;
    /// False while the desktop has no browser.
    bool opensUrls = true;
    /// What the next file dialog answers.
    std::optional<std::filesystem::path> nextPick;
};

}  // namespace Nimbra::Drive
