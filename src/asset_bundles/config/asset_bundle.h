#pragma once

#include <map>
#include <string>
#include <vector>

/// The names from which every bundle name is built.
namespace Nimbra::Config::Constants::ASSET_BUNDLE {

inline constexpr char GUEST[] = "Texture/guest";
inline constexpr char SFX[] = "Audio/sfx";
inline constexpr char PARTY_VOICES[] = "Audio/partyvoice";
inline constexpr char GAME_TITLE[] = "Texture/BigImage/game_title";
inline constexpr char IMAGE_POPUP_TEXTURE[] = "Texture/BigImage/image_popup";
inline constexpr char DATATABLE[] = "Data/datatable";
inline constexpr char SPLIT_DOWNLOAD_ASSET_BUNDLE[] = "Data/splitdownloadassetbundle";
inline constexpr char LANGTABLE[] = "Data/lang";
inline constexpr char TEXT_BRIDGE[] = "Text/bridgefile";

// These text bundles take a language suffix.
inline constexpr char TEXT_PARTY[] = "Text/party";
inline constexpr char TEXT_PHONE[] = "Text/phone";
inline constexpr char TEXT_PROFILE[] = "Text/profile";
inline constexpr char TEXT_SCENARIO[] = "Text/scenario";
inline constexpr char TEXT_MESSAGES[] = "Text/text";
inline constexpr char TEXT_FREETALK[] = "Text/freetalk";

inline constexpr char LANGUAGE_KO[] = "_ko";
inline constexpr char LANGUAGE_EN[] = "_en";
inline constexpr char LANGUAGE_SP[] = "_sp";
inline constexpr char LANGUAGE_ZH[] = "_zh";

inline constexpr char EXTENSION[] = ".m";

/// Locale code to language suffix.
extern const std::map<std::string, std::string> LOCALE_MAP;

/// Picture keys of visual novels whose big-image bundle name ends in "_img".
extern const std::vector<std::string> NEED_IMG;

namespace DIRECTORY {
inline constexpr char TEXT[] = "Text/";
inline constexpr char BGM[] = "Audio/Bgm";
inline constexpr char VN_VOICE[] = "Audio/Scenario";
inline constexpr char PHONE_VOICE[] = "Audio/Phone";
inline constexpr char FREE_TALK[] = "Audio/Freetalk/";
inline constexpr char BIG_TEXTURE[] = "Texture/BigImage";
inline constexpr char PROFILE_TEXTURE[] = "Texture/MemberProfile";
inline constexpr char PHOTO_THUMBNAIL_TEXTURE[] = "Texture/PhotoThumbnail";
}  // namespace DIRECTORY

/// The member profile texts inside the profile text bundle.
namespace PROFILES {
inline constexpr char CHRISTMAS[] = "profile_christmas";
inline constexpr char APRILFOOLS[] = "profile_aprilfools";
inline constexpr char ANOTHER_STORY[] = "profile_as";
inline constexpr char IVREL_AFTER[] = "profile_sa";
inline constexpr char ORIGINAL[] = "profile_orininal";
}  // namespace PROFILES

namespace BUNDLE_RULES {
/// Scripts whose visual-novel bundle names take no "_v" ending.
extern const std::vector<std::string> IGNORE_VN;
}  // namespace BUNDLE_RULES

}  // namespace Nimbra::Config::Constants::ASSET_BUNDLE
