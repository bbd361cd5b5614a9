#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "home/setting/with_sound.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/prompts.h"
#include "progress/storage/persistent/arbiter.h"
#include "web_service/native/manager.h"

namespace Nimbra::UI {
namespace {

using Control::UserInterface;
using Localization::Translation;
using Storage::Persistent::Arbiter;

struct Location {
    const char* nameKey;
    const char* refusalKey;
    bool (*isWritable)();
    void (*choose)(bool returnToLogin);
};
constexpr Location kInternal{"setting.storage_type_0", "setting.storage_select.internal_unavailable",
                             Native::Manager::CanAccessInternalStorage, Arbiter::SetStorageToInternal};
constexpr Location kExternal{"setting.storage_type_1", "setting.storage_select.external_unavailable",
                             Native::Manager::CanAccessExternalStorage, Arbiter::SetStorageToExternal};

Platform::Action Offer(Location location) {
    return [location] {
        if (!location.isWritable()) return Cloud::Prompts::Tell(location.refusalKey);
        UserInterface::ShowPopup(Translation::Get("setting.storage_select.confirm"),
                                 {.okEvent = [location] { location.choose(true); }});
    };
}

void ShowNotice() {
    UserInterface::ShowSelectPopup(Translation::Get("setting.storage_select"),
                                   {Translation::Get(kInternal.nameKey), Translation::Get(kExternal.nameKey)},
                                   {Offer(kInternal), Offer(kExternal)});
}

}  // namespace

/// The row that chooses where the save files are kept. A change moves no file, and signs the player out.
class StorageChangePopup : public Platform::Component {
public:
    void Start() override {
        Self().Set("locationKey", (Arbiter::IsInternalStorageLocationPreference() ? kInternal : kExternal).nameKey);
        Self().As<Platform::Button>().SetAction(WithSound(Constants::AUDIO::SFX::DIGI_CHIME_DROP, ShowNotice));
    }
};

}  // namespace Nimbra::UI

NIMBRA_COMPONENT(Nimbra::UI::StorageChangePopup)
