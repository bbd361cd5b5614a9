/*
 * Gives the intros their two ways out, into the scene of a story under way or into a fresh start,
 * and the stepwise fade they share.
 */
#include "extras/special_cut_scene/special_intro.h"

#include "foundation/control/level.h"
#include "foundation/data_model/nx_data_table.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/special.h"

namespace Nimbra::SpecialCutScene::Component {
namespace {

/// The board shows an intro only when this row exists.
const DataModel::DLCInfoDataModel& Info() {
    return *DataModel::NXDataTable::GetDLCInfo(Control::Special::SpecialItemIndex);
}

}  // namespace

void SpecialIntro::PassOn() {
    Control::LoadingSteps::ShowLoading();
    Control::Level::LoadScene(Info()._ResetScene);
}

void SpecialIntro::StartSpecial() {
    skipButton.Hide();
    Control::Special::NewSpecialSaveState(Info());
}

// The first value set is one step past alpha, and equal bounds end at once without touching the
// target. Steps of 0.05 add up inexactly in floats, so the last may pass the limit; the clamp
// keeps it within 0 and 1.
Platform::Routine SpecialIntro::Fade(Platform::Object target, float alpha, float limit, float pause) {
    constexpr float kStep = 0.05f;
    const bool rises = alpha < limit;
    while (rises ? alpha < limit : alpha > limit) {
        alpha += rises ? kStep : -kStep;
        target.SetAlpha(std::clamp(alpha, 0.f, 1.f));
        co_await Platform::Seconds(pause);
    }
}

}  // namespace Nimbra::SpecialCutScene::Component
