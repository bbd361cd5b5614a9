/*
 * Keeps the failures asked for and picks the one that a use of a target meets: the watcher's
 * answer first, then the earliest added rule that fits and is not used up.
 */
#include "backends/local/faults.h"

namespace Nimbra::Backends::Local {

void Faults::Add(const std::string& target, Fault fault, std::optional<int> times) {
    const std::lock_guard lock(mutex);
    rules.push_back({target, fault, times});
}

void Faults::Heal() {
    const std::lock_guard lock(mutex);
    rules.clear();
}

void Faults::Watch(std::function<std::optional<Fault>(const std::string& target)> spy) {
    const std::lock_guard lock(mutex);
    watcher = std::move(spy);
}

std::optional<Faults::Fault> Faults::Take(const std::string& target) {
    const std::lock_guard lock(mutex);
    // The watcher runs with the mutex held, so it must not call back into this object.
    if (const auto fault = watcher ? watcher(target) : std::nullopt) return fault;
    for (Rule& rule : rules) {
        if (rule.timesLeft == 0 || !IsAtOrBelow(target, rule.target)) continue;
        // Without a count timesLeft is empty: it never equals 0, and the rule lasts until Heal.
        if (rule.timesLeft) --*rule.timesLeft;
        return rule.fault;
    }
    return std::nullopt;
}

bool IsAtOrBelow(const std::string& path, const std::string& base) {
    // The slash keeps "/ab" from counting as below "/a".
    return path == base || path.starts_with(base.ends_with('/') ? base : base + "/");
}

}  // namespace Nimbra::Backends::Local
