/*
 * Looks a path up in each root folder with each allowed ending, and hands the first bytes found to
 * a decoder or back as text. Sprites are kept by path, while clips and texts are read again at
 * each call.
 */
#include "platform/engine/resources.h"

#include <map>
#include <set>

#include "platform/files.h"
#include "platform/paths.h"

namespace Nimbra::Platform {

namespace {

constexpr const char* kRoots[] = {"ui/resources", "resources"};

std::optional<std::string> Read(std::string_view path, std::initializer_list<const char*> endings) {
    if (!Files::IsPlainRelativePath(path)) return std::nullopt;
    // The root outranks the ending: x.jpg in ui/resources wins over x.svg in resources.
    for (const char* root : kRoots) {
        for (const char* ending : endings) {
            if (auto bytes = Files::Read(Paths::Share() / root / (std::string(path) + ending))) return bytes;
        }
    }
    return std::nullopt;
}

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept.
std::string LastPart(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

std::vector<std::string>& PicturesReadSoFar() {
    static std::vector<std::string> read;
    return read;
}

}  // namespace

Sprite Resources::LoadSprite(std::string_view path) {
    static std::map<std::string, Sprite, std::less<>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    auto bytes = Read(path, {".svg", ".png", ".jpg"});
    // A missing picture is not remembered, so the next call looks on the disk again.
    if (!bytes) return {};
    PicturesReadSoFar().emplace_back(path);
    return loaded[std::string(path)] = Sprite::Decode(std::move(*bytes), LastPart(path));
}

const std::vector<std::string>& Resources::PicturesRead() { return PicturesReadSoFar(); }

AudioClip Resources::LoadClip(std::string_view path) {
    const auto bytes = Read(path, {".wav"});
    return bytes ? AudioClip::Decode(*bytes, LastPart(path)) : AudioClip();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    return Read(path, {".txt", ".csv", ".tsv", ".json", ".xml", ".po"});
}

std::vector<std::string> Resources::List(std::string_view folder) {
    if (!Files::IsPlainRelativePath(folder)) return {};
    // The set sorts, and merges a name that occurs in both roots or with two endings.
    std::set<std::string> names;
    for (const char* root : kRoots) {
        for (const auto& file : Files::List(Paths::Share() / root / folder)) names.insert(file.stem());
    }
    return {names.begin(), names.end()};
}

}  // namespace Nimbra::Platform
