#pragma once

#include <initializer_list>

namespace Nimbra::Storage::Persistent {

/// The six files of the live slot, by what they hold.
enum class SaveFile : unsigned {
    TextMessages = 1,
    PhoneCalls = 2,
    Scripts = 4,
    Emails = 8,
    Heart = 16,
    SaveState = 32
};

/// The files that one action of the player changed, and that one commit writes together.
class FileSet {
public:
    constexpr FileSet(std::initializer_list<SaveFile> files) {
        for (const SaveFile file : files) bits |= static_cast<unsigned>(file);
    }
    static constexpr FileSet All() { return FileSet(kAllBits); }

    constexpr bool Has(SaveFile file) const { return (bits & static_cast<unsigned>(file)) != 0; }
    constexpr bool IsAll() const { return bits == kAllBits; }

private:
    static constexpr unsigned kAllBits = 63;
    constexpr explicit FileSet(unsigned bits) : bits(bits) {}

    unsigned bits = 0;
};

}  // namespace Nimbra::Storage::Persistent
