#pragma once

#include <optional>
#include <string>

namespace Nimbra::Control {

/// The remote event log. Nothing waits for a post and nothing is retried; an empty `action` sends nothing.
class Loggly {
public:
    /// Without a `userId`, the event is filed under the signed-in player.
    static void LogNotice(const std::string& notice, const std::string& action, const std::string& product = {},
                          const std::string& transactionId = {}, const std::optional<std::string>& userId = {});
    static void LogHourglass(int newAmount, const std::string& action, const std::string& product = {});
    /// Remembers the balance before a spend, for LogHourglass.
    static void SavePretransactionHourglasses(int amount) { pretransactionHourglassAmount = amount; }

private:
    static inline int pretransactionHourglassAmount = 0;
};

}  // namespace Nimbra::Control
