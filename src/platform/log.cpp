/*
 * Sends messages at or above an atomic threshold to one coloured stderr logger and, apart from
 * that, keeps defects under a mutex until they are taken.
 */
#include "platform/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <mutex>

namespace Nimbra::Platform::Log {
namespace {

constexpr size_t kMostDefectsKept = 100;

std::atomic<Level> threshold = Level::Warning;
std::mutex defectsLock;
std::vector<std::string> defects;

spdlog::logger& Logger() {
    static spdlog::logger logger("nimbra", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    return logger;
}

}  // namespace

void Write(Level level, const std::string& message) {
    // Indexed by the value of Level, so both must keep the same order.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                     spdlog::level::critical};
    if (level >= threshold) Logger().log(kLevels[static_cast<int>(level)], message);
    if (level != Level::Defect) return;
    std::lock_guard lock(defectsLock);
    // With 100 defects waiting, a new one is not kept; taking them empties the list and makes room
    // again.
    if (defects.size() < kMostDefectsKept) defects.push_back(message);
}

void SetThreshold(Level lowestShown) { threshold = lowestShown; }

std::vector<std::string> TakeDefects() {
    std::lock_guard lock(defectsLock);
    return std::exchange(defects, {});
}

}  // namespace Nimbra::Platform::Log
