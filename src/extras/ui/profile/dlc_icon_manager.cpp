/*
 * Lights the profile page's content icons once, when the page starts. Each icon's kind is checked
 * against the user document by HasOpened, while a set of kinds already met keeps repeated icons
 * dark unless LightsEveryIcon exempts them.
 */
#include "extras/ui/profile/dlc_icon.h"
#include "foundation/data_model/nx_data_table.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/save/flags.h"

namespace Nimbra::UI::Profile {
namespace {

namespace Flags = Cloud::Save::Flags;
using Kind = DlcIcon::Kind;

bool HasOpened(const Cloud::Save::User& user, Kind kind) {
    const int index = static_cast<int>(kind);
    switch (kind) {
        case Kind::christmas:
        case Kind::aprilfools:
            // The kind's number serves both as catalogue index and as flag position, so reordering
            // the enum would change which content is looked up.
            return DataModel::NXDataTable::GetDLCInfo(index) && Flags::IsSet(user.GetSpecial(), index);
        case Kind::valentine:
            return Flags::Any(user.AE_VD);
        case Kind::v_route:
            return user.AS || user.AsSorel;
        case Kind::v_after:
            return Flags::Any(user.GetAE_V_E_B());
        case Kind::nerithbehind:
            // The first episode is free.
            return user.GetBehindUserData().find('1', 1) != std::string::npos;
        case Kind::dal_bad_dlc:
            return user.IsDaltorvaneDlcBuy;
        case Kind::ivrel_after:
            return user.IsIvrelAfterBuy;
    }
    // Reached when an icon's `dlcKind` number matches no case; such an icon stays dark.
    return false;
}

/// Of any other kind, only the first icon lights up.
bool LightsEveryIcon(Kind kind) { return kind == Kind::christmas || kind == Kind::aprilfools || kind == Kind::v_route; }

}  // namespace

/// The profile page's row of content icons. In QML: `ContentIcons`.
class DlcIconManager : public Platform::Component {
public:
    void Start() override;

private:
    Platform::ScrollView scrollView{this, "iconScroll"};
};

void DlcIconManager::Start() {
    scrollView.SetHorizontalPosition(0);
    const auto player = Cloud::Manager::Player;
    std::set<Kind> met;
    for (const auto& icon : Self().GetComponentsInChildren<DlcIcon>()) {
        const Kind kind = icon->DlcKind();
        // The insertion stands first so that it runs for every icon. Of two valentine icons, the
        // first inserts and counts; the second fails both tests.
        const bool counts = met.insert(kind).second || LightsEveryIcon(kind);
        // Without a player the test stops before the dereference, and the icon is set dark.
        icon->ActiveState(counts && player && HasOpened(*player->User, kind));
    }
}

}  // namespace Nimbra::UI::Profile

NIMBRA_COMPONENT(Nimbra::UI::Profile::DlcIconManager)
