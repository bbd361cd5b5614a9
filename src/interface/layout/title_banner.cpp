#include "interface/layout/title_banner.h"

#include "foundation/config/constants.h"
#include "foundation/formatter.h"
#include "foundation/threading/main_thread.h"

namespace Nimbra::Layout {

void TitleBanner::Awake() {
    backButton.OnClick([button = backButton] {
        const bool screenHasItsOwnAction = button.ListenerCount("clicked") > 1;
        // Not by way of the back key, which ignores a press that follows closely on another.
        if (!screenHasItsOwnAction) std::exchange(Threading::MainThread::backToPreviousSceneAction, nullptr)();
    });
}

void TitleBanner::SetTitleBannerTextImage(int index) {
    const auto& names = Constants::TITLE_BANNER::NAMES;
    if (!names.contains(index)) return;
    // By its key, so that the title follows a change of language.
    Self().Set("titleKey", names.at(index));
    Self().Set("title", "");
}

void TitleBanner::SetTitleBannerDayImage(int dayNumber) {
    Self().Set("title", Formatter::MakeOrdinalNumber(dayNumber) + " day");
}

void TitleBanner::HideTitleBannerText() { titleText.Hide(); }

}  // namespace Nimbra::Layout

NIMBRA_COMPONENT(Nimbra::Layout::TitleBanner)
