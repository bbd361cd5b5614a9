#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Nimbra::Cloud::Save {
class User;
}

/// What the four records of the Tolvek after story say. Positions 0 to 5 are the episodes, 6 is the forgive ending and
/// 7 the judge ending.
namespace Nimbra::AfterEnding::TolvekRecords {

inline constexpr int kEpisodes = 6;

/// The digits of an ending in the unlock record.
inline constexpr char kNotEarned = '0', kBought = '1', kNewlyEarned = '2', kAnnounced = '3';

/// The parts of the voice record, in their order.
enum class VoicePart { ForgiveEpisodes, JudgeEpisodes, ForgiveEnding, JudgeEnding };

struct Episode {
    bool isForSale = false;
    bool isJudge = false;
    bool isForgive = false;
    bool hasJudgeVoice = false;
    bool hasForgiveVoice = false;
};

struct NewVoice {
    VoicePart part;
    int position = 0;
    /// It is the second of the two endings' voices.
    bool completesEndings = false;
};

void FillInDefaults(Cloud::Save::User& user);

/// The episodes that the player owns, and the next one to buy.
std::vector<Episode> ListedEpisodes(const Cloud::Save::User& user, int roomCount);

bool HasVoice(const std::string& voiceRecord, VoicePart part, int position = 0);

/// The first difference between two voice records.
std::optional<NewVoice> FindNewVoice(const std::string& before, const std::string& now);

}  // namespace Nimbra::AfterEnding::TolvekRecords
