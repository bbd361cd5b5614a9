/*
 * Takes over a list of script lines and hands them out front to back, reading their nesting depth
 * from tabs on request.
 */
#include "script_engine/chat/command/depth_queue.h"

#include <algorithm>
#include <iterator>

namespace Nimbra::Chat::Command {

DepthQueue::DepthQueue(std::vector<std::string> lines, bool calculateDepth)
    : queue(std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end())) {
    if (calculateDepth) Depth = FindDepth();
}

// Needs a non-empty queue: front() on an empty deque is undefined, so check Size() first.
std::string DepthQueue::Dequeue() {
    auto line = std::move(queue.front());
    queue.pop_front();
    return line;
}

int DepthQueue::FindDepth() const {
    for (const auto& line : queue) {
        if (const auto tabs = std::ranges::count(line, '\t'); tabs > 0) return static_cast<int>(tabs);
    }
    return 1;
}

}  // namespace Nimbra::Chat::Command
