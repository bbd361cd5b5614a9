#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace Nimbra::Chat::Command {

/// The lines still to be played at one nesting depth.
class DepthQueue {
public:
    DepthQueue() = default;
    DepthQueue(std::vector<std::string> lines, bool calculateDepth);

    std::string Dequeue();
    const std::string& Peek() const { return queue.front(); }
    std::size_t Size() const { return queue.size(); }
    void Clear() { queue.clear(); }
    /// The TAB count of the first line that has any; 1 when none has.
    int FindDepth() const;

    int Depth = 1;

private:
    std::deque<std::string> queue;
};

}  // namespace Nimbra::Chat::Command
