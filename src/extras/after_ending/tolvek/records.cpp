/*
 * Reads the save's digit strings for the after story: what is unlocked, how each episode was
 * marked and which voices are won. The voice record is one string of four parts split by '/',
 * indexed by VoicePart. FillInDefaults brings the records to their full length, and the other
 * functions only read.
 */
#include "extras/after_ending/tolvek/records.h"

#include <algorithm>

#include "platform/text.h"
#include "progress/cloud/save/flags.h"
#include "progress/cloud/save/user.h"

namespace Nimbra::AfterEnding::TolvekRecords {

namespace Flags = Cloud::Save::Flags;
namespace Text = Platform::Text;

// Gives the unlock record 8 positions, the two mark records 6 each, and the voice parts 6, 6, 1
// and 1. Voice parts past the fourth are joined back unchanged.
void FillInDefaults(Cloud::Save::User& user) {
    user.AE_V_E_B = Flags::Padded(user.AE_V_E_B, kEpisodes + 2);
    user.AE_V_C_J = Flags::Padded(user.AE_V_C_J, kEpisodes);
    user.AE_V_C_F = Flags::Padded(user.AE_V_C_F, kEpisodes);
    auto parts = Text::Split(user.AE_V_S_G, '/');
    if (parts.size() < 4) parts.resize(4);
    for (size_t part = 0; part < 4; ++part) parts[part] = Flags::Padded(parts[part], part < 2 ? kEpisodes : 1);
    user.AE_V_S_G = Text::Join("/", parts);
}

std::vector<Episode> ListedEpisodes(const Cloud::Save::User& user, int roomCount) {
    std::vector<Episode> episodes;
    for (int index = 0; index < roomCount; ++index) {
        const bool isForSale = Flags::At(user.AE_V_E_B, index) == '0';
        // Stops at the second unowned episode in a row. With "11000000", episodes 0 and 1 are
        // owned, 2 is listed for sale because 1 is set, and 3 ends the list.
        if (isForSale && index > 0 && !Flags::IsSet(user.AE_V_E_B, index - 1)) break;
        episodes.push_back({.isForSale = isForSale,
                            .isJudge = Flags::IsSet(user.AE_V_C_J, index),
                            .isForgive = Flags::IsSet(user.AE_V_C_F, index),
                            .hasJudgeVoice = HasVoice(user.AE_V_S_G, VoicePart::JudgeEpisodes, index),
                            .hasForgiveVoice = HasVoice(user.AE_V_S_G, VoicePart::ForgiveEpisodes, index)});
    }
    return episodes;
}

bool HasVoice(const std::string& voiceRecord, VoicePart part, int position) {
    const auto parts = Text::Split(voiceRecord, '/');
    const auto index = static_cast<size_t>(part);
    // A part that the record lacks counts as a voice not won.
    return index < parts.size() && Flags::IsSet(parts[index], position);
}

std::optional<NewVoice> FindNewVoice(const std::string& before, const std::string& now) {
    const auto oldParts = Text::Split(before, '/');
    const auto newParts = Text::Split(now, '/');
    // Finds the part that differs, then the flag within it. From "000000/010000/0/0" to
    // "000000/010100/0/0" that is part 1, JudgeEpisodes, at position 3.
    const auto [oldPart, newPart] = std::ranges::mismatch(oldParts, newParts);
    if (oldPart == oldParts.end() || newPart == newParts.end()) return std::nullopt;
    const auto [oldFlag, newFlag] = std::ranges::mismatch(*oldPart, *newPart);
    // Also gives no result when one part is merely the beginning of the other.
    if (oldFlag == oldPart->end() || newFlag == newPart->end()) return std::nullopt;

    const auto hasBothEndings = [](const std::string& record) {
        return HasVoice(record, VoicePart::ForgiveEnding) && HasVoice(record, VoicePart::JudgeEnding);
    };
    return NewVoice{static_cast<VoicePart>(newPart - newParts.begin()), static_cast<int>(newFlag - newPart->begin()),
                    hasBothEndings(now) && !hasBothEndings(before)};
}

}  // namespace Nimbra::AfterEnding::TolvekRecords
