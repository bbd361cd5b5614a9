/*
 * Keeps two strings of episode flags, one for judged and one for forgiven, and sets an ending's
 * flag once both together hold six '1's.
 */
#include "interface/control/tolvek_judgement.h"

#include <algorithm>
#include <array>

#include "progress/cloud/save/flags.h"
#include "progress/cloud/save/user.h"

namespace Nimbra::Control::TolvekJudgement {
namespace {

namespace Flags = Cloud::Save::Flags;

constexpr std::array tolvekAfterMaxJudgeCount{6, 4, 2, 6, 5, 2};
constexpr int kEpisodes = tolvekAfterMaxJudgeCount.size();
constexpr int kForgivenEnding = 6;
constexpr int kJudgedEnding = 7;

}  // namespace

// An episode outside 0 to 5 gives 0; episode 3 gives 6.
int MaxJudgeCount(int episode) { return episode >= 0 && episode < kEpisodes ? tolvekAfterMaxJudgeCount[episode] : 0; }

void RecordVerdict(Cloud::Save::User& user, int episode, bool judged) {
    auto& verdicts = judged ? user.AE_V_C_J : user.AE_V_C_F;
    verdicts = Flags::Padded(verdicts, kEpisodes);
    Flags::Set(verdicts, episode);
    OpenEarnedEnding(user);
}

void OpenEarnedEnding(Cloud::Save::User& user) {
    const auto judgedCount = std::count(user.AE_V_C_J.begin(), user.AE_V_C_J.end(), '1');
    const auto forgivenCount = std::count(user.AE_V_C_F.begin(), user.AE_V_C_F.end(), '1');
    if (judgedCount + forgivenCount < kEpisodes) return;
    std::string endings = user.GetAE_V_E_B();
    // A tie goes to judgement: 3 against 3 opens flag 7, 2 against 4 opens flag 6.
    const int ending = judgedCount >= forgivenCount ? kJudgedEnding : kForgivenEnding;
    // Only a flag still at '0' becomes '2', so an ending that has moved on to another value keeps
    // it.
    if (Flags::At(endings, ending) == '0') Flags::Set(endings, ending, '2');
    user.AE_V_E_B = endings;
}

}  // namespace Nimbra::Control::TolvekJudgement
