#include "platform/bundle.h"

#include <map>

#include "platform/text.h"
#include "platform/zip.h"

namespace Nimbra::Platform {

struct Bundle::Contents {
    struct Asset {
        std::string name, bytes;
    };

    explicit Contents(Zip::Archive opened) : archive(std::move(opened)) {
        for (const auto& entry : archive.Names()) entries.emplace(Text::ToLower(entry), entry);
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
    return std::shared_ptr<Bundle>(archive ? new Bundle(std::make_unique<Contents>(std::move(*archive))) : nullptr);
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
