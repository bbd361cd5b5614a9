#pragma once

#include <span>
#include <string_view>

/// The readers of outside bytes, each as one function of a whole input. nimbra-fuzz drives them, and the corpus test
/// replays what it found.
namespace Nimbra::Fuzz {

struct Target {
    const char* name;
    /// Must neither crash nor throw, whatever the input.
    void (*run)(std::string_view input);
};

std::span<const Target> Targets();
/// Null for an unknown name.
const Target* Find(std::string_view name);

}  // namespace Nimbra::Fuzz
