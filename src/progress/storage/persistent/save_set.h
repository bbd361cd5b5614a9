#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Nimbra::Storage::Persistent {

/// How a file looked when its bytes were found to be those of this sum. A file that still looks so holds them still:
/// a link keeps its number, size and times, a write gives another number or time, and a damage in place another time.
/// Only a look taken once the file's times are older than a tick of the file system's clock counts, since a change in
/// the same tick would not show; a file system whose times are of whole seconds ticks every two, as a memory card's
/// does.
struct FileLook {
    std::string sum;
    std::uint64_t number = 0, size = 0;
    std::int64_t changed = 0;

    bool operator==(const FileLook&) const = default;

    /// Nothing where the file is missing, or so new that a change of the same tick would keep its look.
    static std::optional<FileLook> Of(const std::string& path, std::string sum);
};

/// What a check of a folder found: whether its six files and their manifest make a set that can be trusted, and what
/// that set is.
///
/// A manifest is the form's line, the set's generation, and a line for each file that is there with its SHA-256. Each
/// commit gives its set a generation above those of both folders, unless the other folder holds the same files, so
/// that of two sound sets the one with the higher generation is the newer. Manifests from before there were
/// generations have none, and count as generation 0. The generation stops at its largest: past it, every set is as new
/// as the last, and the save folder's is read, as of two sets from before generations.
struct SaveSet {
    enum class Condition { Missing, Unsigned, Sound, Damaged };

    /// The SHA-256 of each file of a set that is there, by name.
    using Sums = std::map<std::string, std::string>;

    Condition condition = Condition::Missing;
    Sums sums;
    std::uint64_t generation = 0;
    /// Whether a commit of this process put each of the set's files, and the swap that put the set in place, on the
    /// disk itself.
    bool flushed = false;
    /// How the files of a sound set looked before the check read them, by name: those that still look so need no read
    /// to show that they hold their bytes.
    std::map<std::string, FileLook, std::less<>> looks;

    static constexpr char kManifest[] = "manifest.txt";
    static constexpr std::uint64_t kLargestGeneration = UINT64_MAX;

    /// A set is sound when its manifest is what its files give now, and each file gives its records; one byte changed
    /// anywhere in the seven breaks that. A damaged set goes to the remote log, once, where it is found.
    static SaveSet Check(const std::string& folder);
    /// The sums of the folder's files; nothing if one that is there cannot be read. `fault` gets, for the first file
    /// whose bytes do not give its records, why, and its path.
    static std::optional<Sums> SumsIn(const std::string& folder, std::string* fault = nullptr,
                                      std::map<std::string, FileLook, std::less<>>* looks = nullptr);
    static std::string SumOf(std::string_view bytes);
    static std::string ManifestText(const Sums& sums, std::uint64_t generation);
};

/// One file's bytes and their SHA-256, shared by whoever holds them.
struct FileBytes {
    std::shared_ptr<const std::string> bytes;
    std::string sum;

    static FileBytes Of(std::string bytes) {
        std::string sum = SaveSet::SumOf(bytes);
        return {std::make_shared<const std::string>(std::move(bytes)), std::move(sum)};
    }
};

}  // namespace Nimbra::Storage::Persistent
