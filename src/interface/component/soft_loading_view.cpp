/*
 * Shows the loading overlay with a status, rotating tips and a button to cancel a login. Whether
 * it is shown, and for how many users, is kept in UserInterface, outside the view. Open starts a
 * show and its tips, CloseDown gives up one use, and Oblirerate hides the overlay whatever the
 * count. Cancel ends the show and makes later statuses ignored.
 */
#include "interface/component/soft_loading_view.h"

#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "foundation/probability.h"
#include "interface/control/user_interface.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "script_engine/archive/command_control.h"

namespace Nimbra::Component {
namespace {

namespace Text = Platform::Text;
using Control::UserInterface;

constexpr float kTipSeconds = 5;

// Any locale not listed gets the TIPS_KO_PATH file.
const char* TipsPath(const std::string& locale) {
    if (locale == Constants::LOCALE::ENGLISH) return Constants::LOCAL_TEXT::TIPS_EN_PATH;
    if (locale == Constants::LOCALE::SPANISH) return Constants::LOCAL_TEXT::TIPS_SP_PATH;
    if (locale == Constants::LOCALE::TAIWAN) return Constants::LOCAL_TEXT::TIPS_ZH_PATH;
    return Constants::LOCAL_TEXT::TIPS_KO_PATH;
}

void ForgetShows() {
    UserInterface::softLoadingViewing = false;
    UserInterface::_RefCount = 0;
}

}  // namespace

void SoftLoadingView::Awake() {
    xButton.SetActive(Cloud::Manager::runLoginProcess);
    xButton.SetAction(Guard([this] { Cancel(); }));
}

void SoftLoadingView::Update() {
    const bool offered = offersXbutton && Cloud::Manager::runLoginProcess;
    // Touches the button only when its state differs from what is wanted.
    if (xButton.IsActiveSelf() != offered) xButton.SetActive(offered);
    // A window at rest still looks in a few times a second, so the button follows a login that starts without an
    // event within a quarter of a second.
    Rest();
}

// The shared flag outlives this object. Left set, it would make the next view's Open skip Show.
void SoftLoadingView::OnDestroy() { ForgetShows(); }

SoftLoadingView& SoftLoadingView::SetStatusText(const std::string& status) {
    // Work that was cancelled may still report progress; its statuses are dropped.
    if (IsCancelled) return *this;
    statusText.SetText(status);
    // A status for a show that has ended must not bring back an overlay that no close would hide.
    Self().SetActive(UserInterface::softLoadingViewing);
    return *this;
}

SoftLoadingView& SoftLoadingView::HideXbutton() {
    offersXbutton = false;
    xButton.Hide();
    return *this;
}

SoftLoadingView& SoftLoadingView::OfferXbutton() {
    offersXbutton = true;
    xButton.SetActive(Cloud::Manager::runLoginProcess);
    return *this;
}

// A call during a show keeps the count and only renews the tips. Open does not raise the count
// itself.
void SoftLoadingView::Open() {
    if (!UserInterface::softLoadingViewing) {
        UserInterface::softLoadingViewing = true;
        UserInterface::_RefCount = 0;
        Self().Show();
    }
    cautionText.SetText(Localization::Translation::Get("loading.warning"));
    LoadTips();
    // Ends the rotation of an earlier Open, so two do not change the text in turn.
    StopAllRoutines();
    StartRoutine(RotateTips());
}

void SoftLoadingView::CloseDown() {
    // The old count is compared: at 2 the first close only lowers it, and the second finds 1 and
    // hides the overlay.
    if (UserInterface::_RefCount-- == 1) Oblirerate();
}

void SoftLoadingView::Oblirerate() {
    if (!UserInterface::softLoadingViewing) return;
    ForgetShows();
    Self().Hide();
}

void SoftLoadingView::Cancel() {
    // The exchange clears the login flag and tells whether a login was running, so the return to
    // the login scene happens at most once per login.
    if (std::exchange(Cloud::Manager::runLoginProcess, false)) {
        Cloud::Manager::secondAutoLogin = true;
        HideXbutton();
        Control::Level::LoadScene(Constants::LEVELS::LOGIN, true);
    }
    IsCancelled = true;
    // Goes past CloseDown, because a cancel ends the show for everyone still counted.
    Oblirerate();
}

/// The file alternates numbered headers ("//1") and tips.
void SoftLoadingView::LoadTips() {
    Comments.clear();
    const auto file = Platform::Resources::LoadText(TipsPath(Localization::Locality::GetLanguage()));
    bool followsHeader = false;
    // "//1", "Tip A", "more", "//2", "Tip B" gives the tips "Tip A" and "Tip B": "more" is skipped
    // because no header precedes it. A missing file gives no tips.
    for (const auto& line : Text::SplitAny(file.value_or(""), "\r\n", Text::Empties::Remove)) {
        if (followsHeader) Comments.push_back(line);
        if (!Archive::CommandControl::IsComment(line)) {
            followsHeader = false;
        } else if (const auto number = Text::ParseInt(Archive::CommandControl::ParsingCommentSection(line))) {
            followsHeader = true;
            // Holds the number in the last header read, which need not equal the number of tips.
            maxTipCount = *number;
        }
    }
}

Platform::Routine SoftLoadingView::RotateTips() {
    while (true) {
        // Waiting first leaves the warning set by Open on screen for the first five seconds.
        co_await Platform::Seconds(kTipSeconds);
        const int index = Probability::Next(1, maxTipCount);
        // Header numbers may run past the tips actually read. Such an index ends the rotation and
        // leaves the current text; with no tips, that is the warning.
        if (index >= std::ssize(Comments)) co_return;
        cautionText.SetText(Comments[index]);
    }
}

}  // namespace Nimbra::Component

NIMBRA_COMPONENT(Nimbra::Component::SoftLoadingView)
