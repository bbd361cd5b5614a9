#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

/// The local diagnostic log. Any thread may write to it.
namespace Nimbra::Platform::Log {

/// A defect is a mistake in the program or its content: an error for a player, and the end of a journey.
enum class Level { Info, Warning, Error, Defect };

void Write(Level level, const std::string& message);
void SetThreshold(Level lowestShown);
/// The defects written since the last call.
std::vector<std::string> TakeDefects();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Defect(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Defect, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Nimbra::Platform::Log
