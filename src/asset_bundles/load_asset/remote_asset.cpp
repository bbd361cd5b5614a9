/*
 * Turns the server's bundle-list reply into shared, read-only records and derives from them the
 * version text, the server path and the short-file limit. ReadBundleList resolves directory
 * aliases, checks each entry and drops bad ones with a warning, so one faulty entry does not cost
 * the rest of the list.
 */
#include "asset_bundles/load_asset/remote_asset.h"

#include <set>
#include <utility>

#include "asset_bundles/config/asset_bundle.h"
#include "foundation/config/constants.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"
#include "web_service/client/reply.h"

namespace Nimbra::LoadAsset {

namespace Text = Platform::Text;
namespace Reply = WebService::Reply;

namespace {

constexpr float kShortFileShare = 0.95f;

// Tests the form alone: one optional sign, then digits. Whether the number fits is left to
// ReadInto.
bool IsInteger(const std::string& text) {
    std::string digits = Text::Trim(text);
    if (digits.starts_with('-') || digits.starts_with('+')) digits.erase(0, 1);
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
}

template <class Field>
bool ReadInto(Field& field, const std::string& integer) {
    const auto value = Text::ParseLong(integer);
    // The range check comes before the cast, which would otherwise wrap: "-5" is an integer but no
    // valid Size, so it is refused.
    if (!value || !std::in_range<Field>(*value)) return false;
    field = static_cast<Field>(*value);
    return true;
}

}  // namespace

bool RemoteAsset::ReadVersion(const std::string& text) {
    const auto parts = Text::Split(text, Constants::AWS::CACHE_INFO_SORTATION);
    // Text without a usable version is no failure: the record stays valid with both numbers at 0.
    // "120;4096" passes on and gives Timestamp 120 and Size 4096.
    if (parts.size() < 2 || !IsInteger(parts[0])) return true;
    return ReadInto(Timestamp, parts[0]) && (!IsInteger(parts[1]) || ReadInto(Size, parts[1]));
}

std::string RemoteAsset::VersionText() const { return Text::Format("{0};{1}", Timestamp, Size); }

std::string RemoteAsset::CDNKey() const {
    return Text::Format("{0}/{1}/{2}{3}", Constants::AWS::S3::DIRECTORY::AB_PREFIX, Platform, Key,
                        Constants::ASSET_BUNDLE::EXTENSION);
}

uint32_t RemoteAsset::ShortFileThreshold() const {
    // Single precision matters here: for Size 1000 the product rounds to 950, whereas in double
    // precision the same constant would give just under 950 and be cut to 949.
    const float threshold = static_cast<float>(Size) * kShortFileShare;
    return static_cast<uint32_t>(threshold);
}

std::string RemoteAsset::ToString() const {
    return Text::Format("[RemoteAsset: Key={0}, Timestamp={1}, Size={2}, CDNKey={3}]", Key, Timestamp, Size, CDNKey());
}

RemoteAssets ReadBundleList(const Platform::Json& reply, const std::string& platform) {
    const auto& listed = Platform::JsonMember(reply, "assets");
    const auto& aliases = Platform::JsonMember(reply, "dummymap");
    if (!listed.is_object()) return {};

    RemoteAssets assets;
    std::set<std::string> keys;
    for (const auto& [name, version] : listed.items()) {
        const auto parts = Text::Split(name, '/');
        const std::string directory = Reply::Text(aliases, parts.front());
        RemoteAsset asset{.ShortKey = parts.back(), .Platform = platform};
        // With "d1" as an alias of "voice", "d1/hae_0" gets the Key "voice/hae_0" and the ShortKey
        // "hae_0". Without an alias Key stays empty and the entry is skipped below.
        if (!directory.empty() && !parts.front().empty()) asset.Key = Text::Replace(name, parts.front(), directory);

        // The key is claimed last, so an entry refused for its path or numbers does not block a
        // later good one with the same key. Among good ones, the first wins.
        if (Platform::Files::IsPlainRelativePath(asset.Key) && asset.ReadVersion(Reply::TextOf(version)) &&
            keys.insert(asset.Key).second) {
            assets.push_back(std::make_shared<RemoteAsset>(std::move(asset)));
        } else {
            Platform::Log::Warning("Skipped the bundle list's entry {}", name);
        }
    }
    return assets;
}

float TotalMegabytes(const RemoteAssets& assets) {
    float bytes = 0;
    // A bundle that is listed twice counts twice. Sizes of 3145728 and 1572864 bytes give 4.5.
    for (const auto& asset : assets) bytes += static_cast<float>(asset->Size);
    return bytes / (1024 * 1024);
}

}  // namespace Nimbra::LoadAsset
