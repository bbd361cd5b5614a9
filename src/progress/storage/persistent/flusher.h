#pragma once

#include <string>
#include <vector>

namespace Nimbra::Storage::Persistent {

/// The flushes that wait off the frame: one thread does them, in the order queued, and the program does not end before
/// they are done. Only the save folder's set waits so, when the copy folder already holds it on the disk; until its
/// flushes are done a power cut may take it back or damage it, and then a start reads the copy.
class Flusher {
public:
    /// Flushes these paths, which put the set now in `folder` on the disk.
    static void Queue(const std::string& folder, std::vector<std::string> paths);
    /// Returns once every flush queued so far is done.
    static void Wait();
    /// The folders whose queued flushes failed since the last call, and why, for the log; the failures are in the local
    /// log already.
    static std::vector<std::pair<std::string, std::string>> TakeFailures();
};

}  // namespace Nimbra::Storage::Persistent
