#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Nimbra::Backends::Local {

/// Failures that a test has asked for. Thread-safe.
class Faults {
public:
    /// Targets besides the paths of the web service.
    static constexpr char Documents[] = "documents";
    static constexpr char Objects[] = "objects";
    static constexpr char Disk[] = "disk";

    /// What a Garbage fault answers.
    static constexpr char Garbage[] = "%<b>garbage{[";

    struct Fault {
        /// Trickle sends a byte every half second for good; Huge sends bytes without end. Both are for paths alone.
        enum class Kind { Status, Drop, Garbage, Trickle, Huge } How = Kind::Drop;
        int Status = 0;
    };

    /// Makes `target`, and every path below it, fail that many times, or until Heal.
    void Add(const std::string& target, Fault fault, std::optional<int> times = std::nullopt);
    void Heal();
    /// Asks `spy` first at every use of a target, on the thread that uses it.
    void Watch(std::function<std::optional<Fault>(const std::string& target)> spy);
    /// The fault that this use of `target` meets, if any.
    std::optional<Fault> Take(const std::string& target);

private:
    struct Rule {
        std::string target;
        Fault fault;
        std::optional<int> timesLeft;
    };

    std::mutex mutex;
    std::vector<Rule> rules;
    std::function<std::optional<Fault>(const std::string&)> watcher;
};

/// Whether `path` is `base` or lies below it.
bool IsAtOrBelow(const std::string& path, const std::string& base);

}  // namespace Nimbra::Backends::Local
