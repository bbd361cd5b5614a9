#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/json.h"

namespace Nimbra::Backends::Local {

/// The events file: server events, popups, prices, rewards and maintenance. See docs/services.md.
class Announcements {
public:
    /// A reward that each user gets once.
    struct Reward {
        std::string id;
        int hourglasses = 0;
    };

    /// A missing file announces nothing; a malformed one throws std::runtime_error.
    explicit Announcements(const std::filesystem::path& file);

    const Platform::Json& operator[](std::string_view name) const;
    int Number(std::string_view name) const;

    /// What the login and the runtime check say about events, popups and prices.
    Platform::Json EventData() const;
    /// The dated title picture's event; an empty object when there is none.
    Platform::Json TitleImage() const;

    bool IsEventOn(int code) const;
    /// The sale percentage of a running event, or of the seasonal sale; 0 without one.
    int EventRate(int code) const;
    int SeasonalRate() const;

    /// "login_reward" or "update_reward".
    std::optional<Reward> NamedReward(std::string_view name) const;
    std::optional<Reward> EventReward(int code) const;

    /// An object or array as JSON inside a string, as the wire wants it; empty when it holds nothing.
    static std::string Embedded(const Platform::Json& value);

private:
    /// The first event of that kind that has not ended; null when there is none.
    const Platform::Json& RunningEvent(int code) const;

    Platform::Json root = Platform::Json::object();
};

}  // namespace Nimbra::Backends::Local
