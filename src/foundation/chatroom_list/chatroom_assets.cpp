/*
 * Turns a room's script name and section into the names of its voice, picture, background and
 * music assets. The static functions take a script and a section, while the member functions start
 * from the room's own script and Section. Renames that depend on letter positions run before the
 * section and the "_v" ending are attached, so they see the script name alone. Pictures,
 * backgrounds and music are then looked up in tables by the finished text, so a change to one step
 * changes the key and can make the lookup miss.
 */
#include "foundation/chatroom_list/chatroom.h"

#include <algorithm>

#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/config/extra_bundle_name_swap.h"
#include "foundation/config/route_constants.h"
#include "foundation/data_model/nx_data_table.h"
#include "game_flow/control/special.h"
#include "interface/control/user_interface.h"
#include "platform/text.h"
#include "story_tables/config/bgm_list.h"
#include "story_tables/config/ivrel_after.h"

namespace Nimbra::ChatroomList {

namespace {

namespace Text = Platform::Text;
namespace BUNDLE = Constants::ASSET_BUNDLE;
using Constants::TextList;
using Control::Special;
using DataModel::NXDataTable;

// An empty list of parts gives false.
bool ContainsAny(const std::string& text, const TextList& parts) {
    return std::ranges::any_of(parts, [&](const auto& part) { return Text::Contains(text, part); });
}

std::string WithoutNew(const std::string& name) { return Text::Replace(name, "_new", ""); }

std::string VariantLetter(bool isParticipating) { return isParticipating ? "p" : "a"; }

std::string NovelEnding(const std::string& script, bool isVn = true) {
    // The whole script name must be in IGNORE_VN to lose the ending; a partial match is not
    // enough.
    return isVn && !std::ranges::count(BUNDLE::BUNDLE_RULES::IGNORE_VN, script) ? "_v" : "";
}

std::string WithImageEnding(const std::string& name) {
    // NEED_IMG is matched against the complete name, so callers attach the section and ending
    // first.
    return std::ranges::count(BUNDLE::NEED_IMG, name) ? name + "_img" : name;
}

/// Empty for a section that takes no part in bundle names.
std::string SectionPart(const std::string& script, const std::string& section) {
    const bool special =
        Special::IsChristmasRoute(script) || Special::IsAprilFoolsRoute(script) || Special::IsIvrelAfterRoute(script);
    // Text that is not a number counts as -1. So "3" gives "_3", while "-1" gives nothing, and a
    // section with letters counts only on a special route and only if it contains a character's
    // name.
    const bool used =
        Text::ParseInt(section).value_or(-1) >= 0 || (special && ContainsAny(section, Constants::NAMES::CHARACTERS));
    return used ? "_" + section : "";
}

std::string Subname(const std::string& script, const std::string& section) {
    // A section with a hyphen anywhere is dropped, which covers "-1": "hb2" with "3" gives
    // "h2b_3", with "-1" just "h2b".
    return Chatroom::CgNameExceptionCheck(script) + (Text::Contains(section, "-") ? "" : "_" + section);
}

/// The secret episodes keep their assets under "v" and "u".
std::string WithSecretNames(const std::string& name) {
    return Text::Replace(Text::Replace(name, "se1", "v"), "se2", "u");
}

/// Episodes have one set of assets for their chat and their visual novel.
std::string EpisodeKey(const std::string& key) {
    // Drops the visual novel ending and then renames: "se1_2_v" becomes "se1_2" and then "v_2".
    // Other keys pass unchanged.
    return ContainsAny(key, {"se1", "se2", "ae_0"}) ? WithSecretNames(Text::Replace(key, "_v", "")) : key;
}

// The first "b" must be the second character. The length test guarantees the third character that
// BadDayFile swaps.
bool IsBadDay(const std::string& name) { return name.size() > 2 && name.find('b') == 1; }

/// Moves the "b" of a bad day behind its number, and behind an "r" there: "hb2r" gives "h2rb".
std::string BadDayFile(std::string name) {
    std::swap(name[1], name[2]);
    // Without an "r" the first swap is enough: "hb2" is already "h2b".
    if (Text::Contains(name, "br")) std::swap(name[2], name[3]);
    return name;
}

// Names that carry no participation letter. The listed parts match anywhere in the name, but "v"
// and "u" only at its start.
bool KeepsItsVoiceName(const std::string& name) {
    return ContainsAny(name, {"nerithbehind", "rbh", "c3", "pas", "fdas"}) || name.starts_with('v') ||
           name.starts_with('u') || Config::IvrelAfter::RouteScriptFileName::VoiceFileList.Contains(name);
}

}  // namespace

// The first rule that matches decides, so the order matters: exact names and fixed replacements
// come before the general rules that insert the prefix.
std::string Chatroom::VoiceNameExceptionCheck(const std::string& filename, const std::string& voiceBundlePrefix) {
    static const TextList unchanged{"hdlc",   "spchge", "spcgge", "spcsge", "spcyge",
                                    "spcjge", "spcube", "spcdge", "spcdbe"};
    static constexpr std::pair<const char*, const char*> shared[] = {
        {"se1", "v"}, {"se2", "u"}, {"spfge", "spfge"}, {"spfbe", "spfbe"}};

    std::string name = filename;
    // These two get a "p" whatever prefix was passed: "c13b" gives "cp13b" for absent players too.
    if (name == "c13b" || name == "c23b") return name.insert(1, "p");
    if (unchanged.Contains(name)) return name;
    for (const auto& [part, voice] : shared) {
        // The whole name is replaced, not just the matching part, so a longer name containing
        // "se1" also becomes plain "v".
        if (Text::Contains(name, part)) return voice;
    }
    if (KeepsItsVoiceName(name)) return name;
    if (Special::IsChristmasRoute(name)) return Text::Replace(name, "spc", "spc" + voiceBundlePrefix);
    if (Special::IsAprilFoolsRoute(name)) return name + voiceBundlePrefix;
    // The letters move first and the prefix goes in afterwards: "hb2" with "a" becomes "h2b" and
    // then "ha2b". The other order would push the "b" out of the place BadDayFile expects.
    if (IsBadDay(name)) return BadDayFile(name).insert(1, voiceBundlePrefix);
    // The usual case puts the prefix after the first letter, so "h12" with "p" gives "hp12".
    if (name.size() > 2 && !ContainsAny(name, {"ae", "ne", "ge"})) return name.insert(1, voiceBundlePrefix);
    // Reached only by names of at most two characters or with "ae", "ne" or "ge" in them; "fd"
    // with "a" gives "fda".
    if (Text::Contains(name, "fd")) return name.insert(2, voiceBundlePrefix);
    return name;
}

std::string Chatroom::CgNameExceptionCheck(const std::string& filename) {
    return IsBadDay(filename) ? BadDayFile(filename) : filename;
}

std::string Chatroom::GetExtraBundleName(const std::string& bundleName, const std::string& section) {
    using namespace Config::AssetBundleConstants::EXTRA_BUNDLE_NAME_SWAP;
    static constexpr std::pair<const Names*, const Names*> swaps[] = {{&BEFORE_SWAP1, &AFTER_SWAP},
                                                                      {&BEFORE_SWAP2, &AFTER_SWAP},
                                                                      {&BEFORE_VOICE_A_SWAP, &AFTER_VOICE_A_SWAP},
                                                                      {&BEFORE_VOICE_P_SWAP, &AFTER_VOICE_P_SWAP}};
    // Only the section "-1" is swapped; a name with any other section comes back as it is.
    if (section != "-1") return bundleName;
    for (const auto& [before, after] : swaps) {
        // The tables run in parallel, so each list of new names needs an entry for every index of
        // its old names. The first match ends the search, which gives earlier pairs precedence.
        for (size_t index = 0; index < before->size(); ++index) {
            if (Text::Contains(bundleName, (*before)[index]))
                return Text::Replace(bundleName, (*before)[index], (*after)[index]);
        }
    }
    return bundleName;
}

std::string Chatroom::GetVoiceBundleName(const std::string& eScript, const std::string& eSection,
                                         bool isParticipating) {
    // The participation letter is part of the voice name. "_new" is removed only after the
    // exceptions were checked, so those rules still see it.
    const auto name = WithoutNew(VoiceNameExceptionCheck(eScript, VariantLetter(isParticipating)));
    return BUNDLE::DIRECTORY::VN_VOICE + ("/" + name) + SectionPart(eScript, eSection) + NovelEnding(eScript);
}

std::string Chatroom::GetVoiceBundleName(bool isParticipating) const {
    if (!ArchiveScript) return {};
    return GetExtraBundleName(GetVoiceBundleName(ScriptName(), Section, isParticipating), Section);
}

std::string Chatroom::GetCgBundleName(const std::string& eScript, const std::string& eSection, bool isVn) {
    // The section is judged by the original script name, before a secret episode is renamed below.
    const auto section = SectionPart(eScript, eSection);
    std::string script = eScript;
    std::string ending = NovelEnding(eScript, isVn);
    // With a section, "se1" and "2" give "v_2" without an ending. Without a section the script
    // keeps its name and its ending.
    if (!section.empty() && ContainsAny(eScript, {"se1", "se2"})) {
        script = Text::Contains(eScript, "se1") ? "v" : "u";
        ending.clear();
    }
    // Only the script's own name moves its "b"; the section and the ending stay where they are.
    return BUNDLE::DIRECTORY::BIG_TEXTURE + ("/" + WithImageEnding(CgNameExceptionCheck(script) + section + ending));
}

std::vector<std::string> Chatroom::GetCgBundleName(bool isVn) const {
    if (!ArchiveScript) return {};
    std::vector<std::string> names;
    // The table key always includes Section, even "-1", unlike the path built by the static
    // version.
    for (const auto& name :
         NXDataTable::GetCGList(WithImageEnding(WithoutNew(ScriptName()) + "_" + Section + (isVn ? "_v" : "")))) {
        names.push_back(name);
        // A localized texture is added after the original, not in its place, and only when its
        // name differs.
        if (auto localized = Control::UserInterface::LocalizeTextureCheck(name); localized != name)
            names.push_back(std::move(localized));
    }
    return names;
}

std::string Chatroom::BuildCgBundleSubname(const std::string& eScript, const std::string& eSection) {
    return Subname(eScript, eSection) + NovelEnding(eScript);
}

// Here isVn alone decides the ending; IGNORE_VN is not consulted as it is in the static version.
std::string Chatroom::BuildCgBundleSubname(bool isVn) const {
    return Subname(ScriptName(), Section) + (isVn ? "_v" : "");
}

std::vector<std::string> Chatroom::GetBgBundleName(const std::string& eScript, const std::string& eSection) {
    const bool secret = eScript == "se1" || eScript == "se2";
    return NXDataTable::GetBGList(BuildCgBundleSubname(secret ? WithSecretNames(eScript) : eScript, eSection));
}

std::vector<std::string> Chatroom::GetBgBundleName(bool isVn) const {
    if (!ArchiveScript) return {};
    // The key is built from the inside out: subname, removal of "_new", episode renaming, and last
    // the swap for section "-1".
    auto names =
        NXDataTable::GetBGList(GetExtraBundleName(EpisodeKey(WithoutNew(BuildCgBundleSubname(isVn))), Section));
    // Unlike the pictures, each background is replaced by its localized name, so the list keeps
    // its length.
    for (auto& name : names) name = Control::UserInterface::LocalizeTextureCheck(name);
    return names;
}

std::string Chatroom::GetBgmBundleName(const std::string& eScript, const std::string& eSection, bool isParticipating,
                                       bool isVn) {
    // Any script containing "se" skips the voice rules and gets no participation letter.
    const auto name = Text::Contains(eScript, "se") ? WithSecretNames(eScript)
                                                    : VoiceNameExceptionCheck(eScript, VariantLetter(isParticipating));
    return WithoutNew(name) + "_" + eSection + NovelEnding(eScript, isVn);
}

std::vector<std::string> Chatroom::BgmTracks(bool isVn, bool isParticipating) const {
    using Config::BgmList::BGMLIST::COMMAND::BGM::MAP;
    // A key that is not in the map means no tracks, not an error.
    const auto tracks = MAP.find(EpisodeKey(GetBgmBundleName(ScriptName(), Section, isParticipating, isVn)));
    return tracks == MAP.end() ? std::vector<std::string>() : tracks->second;
}

}  // namespace Nimbra::ChatroomList
