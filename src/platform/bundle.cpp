#include "platform/bundle.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "platform/text.h"
#include "platform/zip.h"

namespace Nimbra::Platform {
namespace {

/// The most that an entry of each kind may unpack to. A text or a table is a few hundred kilobytes at most; a picture
/// is bounded by the largest that the game draws (2048 by 2048, four bytes a pixel, with room for a file that packs
/// worse than its pixels); a sound by some minutes of stereo. Anything larger is no bundle of this game.
const std::map<std::string, uint64_t> kBounds{
    {".txt", uint64_t{8} << 20},  {".svg", uint64_t{4} << 20},  {".png", uint64_t{32} << 20},
    {".jpg", uint64_t{32} << 20}, {".wav", uint64_t{64} << 20},
};

}  // namespace

struct Bundle::Contents {
    struct Asset {
        std::string name, bytes;
    };

    explicit Contents(Zip::Archive opened) : archive(std::move(opened)) {
        for (const auto& entry : archive.Names()) entries.emplace(Text::ToLower(entry), entry);
    }

    /// Whether every entry that the game reads stays within what its kind can need.
    bool IsWithinBounds() const {
        return std::ranges::all_of(entries, [&](const auto& entry) {
            const auto bound = kBounds.find(Ending(entry.first));
            return bound == kBounds.end() || archive.Size(entry.second).value_or(0) <= bound->second;
        });
    }

    std::optional<Asset> Read(std::string_view name, std::initializer_list<const char*> endings) const {
        for (const char* ending : endings) {
            const auto found = entries.find(Text::ToLower(name) + ending);
            if (found == entries.end()) continue;
            if (auto bytes = archive.Read(found->second)) return Asset{WithoutEnding(found->second), std::move(*bytes)};
        }
        return std::nullopt;
    }

    static std::string WithoutEnding(const std::string& entry) { return entry.substr(0, entry.rfind('.')); }
    static std::string Ending(const std::string& entry) {
        const size_t dot = entry.rfind('.');
        return dot == std::string::npos ? std::string() : entry.substr(dot);
    }

    Zip::Archive archive;
    /// From an entry's name in lower case to its name.
    std::map<std::string, std::string> entries;
};

Bundle::Bundle(std::unique_ptr<Contents> contents) : contents(std::move(contents)) {}

Bundle::~Bundle() = default;

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file) {
    auto bytes = Files::Read(file);
    return bytes ? FromBytes(std::move(*bytes)) : nullptr;
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string bytes) {
    auto archive = Zip::Archive::FromBytes(std::move(bytes));
    if (!archive) return nullptr;
    auto contents = std::make_unique<Contents>(std::move(*archive));
    return contents->IsWithinBounds() ? std::shared_ptr<Bundle>(new Bundle(std::move(contents))) : nullptr;
}

std::vector<std::string> Bundle::Names() const {
    auto names = contents->archive.Names();
    for (auto& name : names) name = Contents::WithoutEnding(name);
    return names;
}

bool Bundle::Contains(std::string_view name) const {
    const std::string stem = Text::ToLower(name);
    return std::ranges::any_of(std::array{".png", ".jpg", ".svg", ".wav", ".txt"},
                               [&](const char* ending) { return contents->entries.contains(stem + ending); });
}

Sprite Bundle::LoadSprite(std::string_view name) const {
    auto asset = contents->Read(name, {".png", ".jpg", ".svg"});
    return asset ? Sprite::Decode(std::move(asset->bytes), asset->name) : Sprite();
}

AudioClip Bundle::LoadClip(std::string_view name) const {
    const auto asset = contents->Read(name, {".wav"});
    return asset ? AudioClip::Decode(asset->bytes, asset->name) : AudioClip();
}

std::optional<std::string> Bundle::LoadText(std::string_view name) const {
    auto asset = contents->Read(name, {".txt"});
    return asset ? std::optional(std::move(asset->bytes)) : std::nullopt;
}

}  // namespace Nimbra::Platform
