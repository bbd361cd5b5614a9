#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/http.h"

namespace Nimbra::Backends::Local {

/// The latest requests to the web server, in memory and without their secrets. Thread-safe.
class RequestLog {
public:
    struct Entry {
        std::string Path;
        Platform::Http::Fields Fields;
    };

    void Add(Entry entry);
    std::vector<Entry> Entries();
    void Clear();

private:
    std::mutex mutex;
    std::deque<Entry> entries;
};

}  // namespace Nimbra::Backends::Local
