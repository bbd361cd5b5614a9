#pragma once

namespace Nimbra::Cloud::Save {
class User;
}

namespace Nimbra::Control::TolvekJudgement {

/// The most judgement points with which an episode still ends in forgiveness.
int MaxJudgeCount(int episode);

/// Marks the episode as judged or forgiven. The sixth verdict opens the ending of the majority.
void RecordVerdict(Cloud::Save::User& user, int episode, bool judged);

/// Once all six episodes have a verdict, opens the ending of the majority, unless it is open already.
void OpenEarnedEnding(Cloud::Save::User& user);

}  // namespace Nimbra::Control::TolvekJudgement
