#include "progress/storage/persistent/save_set.h"

#include <sys/stat.h>

#include <charconv>
#include <chrono>

#include "foundation/control/loggly.h"
#include "platform/codec.h"
#include "progress/storage/persistent/slot_file.h"

namespace Nimbra::Storage::Persistent {

namespace {

namespace Files = Platform::Files;

constexpr std::string_view kForm = "save-set 1\n";
constexpr std::string_view kGeneration = "generation ";

std::string InFolder(const std::string& folder, std::string_view name) { return folder + "/" + std::string(name); }

/// The generation that a manifest gives, 0 where it gives none; nothing where its line does not read.
std::optional<std::uint64_t> GenerationIn(std::string_view manifest) {
    if (!manifest.starts_with(kForm)) return 0;
    manifest.remove_prefix(kForm.size());
    if (!manifest.starts_with(kGeneration)) return 0;
    manifest.remove_prefix(kGeneration.size());
    std::uint64_t generation = 0;
    const auto [end, error] = std::from_chars(manifest.data(), manifest.data() + manifest.size(), generation);
    if (error != std::errc() || end == manifest.data() || generation == 0) return std::nullopt;
    return generation;
}

/// Longer than a tick of the clock that gives a file the time of its last change, on a file system with finer times
/// than seconds.
constexpr std::int64_t kFineTick = 20'000'000;
/// That of a file system whose times are of whole seconds, or of two, as a memory card's are.
constexpr std::int64_t kCoarseTick = 2'000'000'000;
constexpr std::int64_t kSecond = 1'000'000'000;

std::int64_t Nanoseconds(const timespec& time) { return std::int64_t(time.tv_sec) * kSecond + time.tv_nsec; }

}  // namespace

std::optional<FileLook> FileLook::Of(const std::string& path, std::string sum) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    const std::int64_t changed = Nanoseconds(status.st_mtim);
    // A time without a fraction of a second is one of a file system that keeps none.
    const std::int64_t tick = changed % kSecond == 0 ? kCoarseTick : kFineTick;
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    if (now - changed <= tick) return std::nullopt;
    return FileLook{std::move(sum), static_cast<std::uint64_t>(status.st_ino),
                    static_cast<std::uint64_t>(status.st_size), changed};
}

std::string SaveSet::SumOf(std::string_view bytes) { return Platform::Codec::ToHex(Platform::Codec::Sha256(bytes)); }

std::string SaveSet::ManifestText(const Sums& sums, std::uint64_t generation) {
    std::string text(kForm);
    if (generation > 0) text += std::string(kGeneration) + std::to_string(generation) + "\n";
    SetFiles::ForEach([&](const auto& file) {
        if (const auto sum = sums.find(file.name); sum != sums.end())
            text += std::string(file.name) + " " + sum->second + "\n";
    });
    return text;
}

std::optional<SaveSet::Sums> SaveSet::SumsIn(const std::string& folder, std::string* fault,
                                             std::map<std::string, FileLook, std::less<>>* looks) {
    Sums sums;
    bool whole = true;
    SetFiles::ForEach([&](const auto& file) {
        if (!whole || !Files::Exists(file.In(folder))) return;
        // Taken before the read, so that a change made while it reads shows in the look.
        auto look = looks ? FileLook::Of(file.In(folder), "") : std::nullopt;
        const auto bytes = Files::Read(file.In(folder));
        if (!(whole = bytes.has_value())) return;
        sums[file.name] = SumOf(*bytes);
        if (look) {
            look->sum = sums[file.name];
            looks->emplace(file.name, std::move(*look));
        }
        if (!fault || !fault->empty()) return;
        if (const auto why = file.FaultIn(*bytes)) *fault = *why + ", path = " + file.In(folder);
    });
    return whole ? std::optional(sums) : std::nullopt;
}

SaveSet SaveSet::Check(const std::string& folder) {
    if (!Files::Exists(InFolder(folder, kManifest))) {
        const bool held = SetFiles::Any([&](const auto& file) { return Files::Exists(file.In(folder)); });
        return {held ? Condition::Unsigned : Condition::Missing};
    }
    // The line names a file that does not read where there is one, as a load of it would have.
    std::string fault;
    std::map<std::string, FileLook, std::less<>> looks;
    const auto sums = SumsIn(folder, &fault, &looks);
    const auto manifest = Files::Read(InFolder(folder, kManifest));
    const auto generation = manifest ? GenerationIn(*manifest) : std::nullopt;
    const bool matches = sums && generation && manifest == ManifestText(*sums, *generation);
    if (matches && fault.empty()) return {Condition::Sound, *sums, *generation, false, std::move(looks)};
    if (fault.empty()) {
        fault = (sums ? "The files do not match their manifest" : "A file cannot be read") + std::string(", path = ") +
                folder;
    }
    Nimbra::Control::Loggly::LogNotice(Constants::LOGGLY::ERROR::SAVE_TO_DEVICE,
                                       "Nimbra.Storage.Persistent.SaveSet.Check : " + fault);
    return {Condition::Damaged};
}

}  // namespace Nimbra::Storage::Persistent
