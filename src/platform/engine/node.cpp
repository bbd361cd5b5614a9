/*
 * Keeps the listeners of each signal and connects a signal to the backend once, when its first
 * listener comes.
 */
#include "platform/engine/node.h"

#include "platform/contain.h"

namespace Nimbra::Platform {

bool Node::Listen(const char* signal, Listener listener) {
    // A refused signal gets no entry, so the next `Listen` tries to connect again.
    if (!listeners.contains(signal) && !Connect(signal)) return false;
    listeners[signal].push_back(std::move(listener));
    return true;
}

void Node::Forget(const char* signal) {
    // The emptied entry stays as the mark that the signal is connected; erasing it would make the
    // next `Listen` connect twice.
    if (const auto found = listeners.find(signal); found != listeners.end()) found->second.clear();
}

int Node::ListenerCount(const char* signal) const {
    const auto found = listeners.find(signal);
    return found == listeners.end() ? 0 : static_cast<int>(found->second.size());
}

void Node::Fire(const std::string& signal, const std::vector<Value>& arguments) {
    // A copy is run, so listeners may add or forget others meanwhile; those forgotten still run
    // this time.
    const auto firing = listeners[signal];
    Contain(signal.c_str(), [&] {
        for (const auto& listener : firing) listener(arguments);
    });
}

}  // namespace Nimbra::Platform
