#include "progress/storage/persistent/save_set.h"

#include <charconv>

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

}  // namespace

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

std::optional<SaveSet::Sums> SaveSet::SumsIn(const std::string& folder, std::string* fault) {
    Sums sums;
    bool whole = true;
    SetFiles::ForEach([&](const auto& file) {
        if (!whole || !Files::Exists(file.In(folder))) return;
        const auto bytes = Files::Read(file.In(folder));
        if (!(whole = bytes.has_value())) return;
        sums[file.name] = SumOf(*bytes);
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
    const auto sums = SumsIn(folder, &fault);
    const auto manifest = Files::Read(InFolder(folder, kManifest));
    const auto generation = manifest ? GenerationIn(*manifest) : std::nullopt;
    const bool matches = sums && generation && manifest == ManifestText(*sums, *generation);
    if (matches && fault.empty()) return {Condition::Sound, *sums, *generation};
    if (fault.empty()) {
        fault = (sums ? "The files do not match their manifest" : "A file cannot be read") + std::string(", path = ") +
                folder;
    }
    Nimbra::Control::Loggly::LogNotice(Constants::LOGGLY::ERROR::SAVE_TO_DEVICE,
                                       "Nimbra.Storage.Persistent.SaveSet.Check : " + fault);
    return {Condition::Damaged};
}

}  // namespace Nimbra::Storage::Persistent
