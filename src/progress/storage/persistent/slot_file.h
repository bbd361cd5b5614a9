#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "foundation/config/constants.h"
#include "platform/files.h"
#include "platform/nrbf/nrbf.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/storage/control.h"
#include "progress/storage/persistent/file_set.h"

namespace Nimbra::Storage::Persistent {

/// One of the six files of a save set, and the part of the player that it holds.
template <class T>
struct SlotFile {
    const char* name;
    T Cloud::Client::Player::*records;
    SaveFile kind;

    std::string In(const std::string& folder) const { return folder + "/" + name; }
    T& InMemory() const { return (*Cloud::Manager::Player).*records; }
    std::optional<T> Read(const std::string& folder) const { return Control::Load<T>(In(folder)); }
    bool IsHeld() const { return Cloud::Manager::Player && Exists(InMemory()); }
    std::string Serialized() const { return Platform::Nrbf::Serialize(InMemory()); }

    /// Why these bytes do not give the file's records, as a load takes them; nothing when they do.
    static std::optional<std::string> FaultIn(const std::string& bytes) {
        if (bytes.empty()) return "The file is empty";
        const auto loaded = Platform::Nrbf::Deserialize<T>(bytes);
        if (loaded.Value) return std::nullopt;
        return loaded.Error.empty() ? "The file holds other records" : loaded.Error;
    }

    /// Whether the file is there in one of these folders, but reads in none.
    bool IsUnreadableIn(const std::vector<std::string>& folders) const {
        bool present = false;
        for (const auto& folder : folders) {
            if (Read(folder)) return false;
            present |= Platform::Files::Exists(In(folder));
        }
        return present;
    }

    static bool Exists(const T& graph) {
        if constexpr (requires { graph.get(); }) return graph != nullptr;
        return true;
    }

    static T WithoutGaps(T graph) {
        if constexpr (requires { graph.size(); }) std::erase(graph, nullptr);
        return graph;
    }
};

template <class T>
using List = std::vector<std::shared_ptr<T>>;

namespace SetFiles {

namespace NAME = Constants::STORAGE::PERSISTENT;
namespace Save = Cloud::Save;
using Cloud::Client::Player;

inline constexpr SlotFile<List<Save::TextMessage>> kTextMessages{NAME::TEXT_MESSAGE, &Player::TextMessages,
                                                                 SaveFile::TextMessages};
inline constexpr SlotFile<List<Save::PhoneCall>> kPhoneCalls{NAME::PHONE_CALL, &Player::CallHistory,
                                                             SaveFile::PhoneCalls};
inline constexpr SlotFile<List<Save::Script>> kScripts{NAME::SCRIPT, &Player::Scripts, SaveFile::Scripts};
inline constexpr SlotFile<List<Save::Email>> kEmails{NAME::EMAIL, &Player::Emails, SaveFile::Emails};
inline constexpr SlotFile<std::shared_ptr<Save::Heart>> kHeart{NAME::HEART, &Player::Heart, SaveFile::Heart};
inline constexpr SlotFile<std::shared_ptr<Save::SaveState>> kSaveState{NAME::SAVE_STATE, &Player::CurrentSaveState,
                                                                       SaveFile::SaveState};

/// The six files of a set, in the order of their lines in a manifest. Whatever goes over the set goes over this list.
inline constexpr std::tuple kAll{kTextMessages, kPhoneCalls, kScripts, kEmails, kHeart, kSaveState};

template <class Visit>
void ForEach(Visit&& visit) {
    std::apply([&](const auto&... file) { (visit(file), ...); }, kAll);
}

template <class Test>
bool Any(Test&& test) {
    return std::apply([&](const auto&... file) { return (test(file) || ...); }, kAll);
}

}  // namespace SetFiles

}  // namespace Nimbra::Storage::Persistent
