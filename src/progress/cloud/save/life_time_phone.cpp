/*
 * Loads and writes the lifetime record of a call script. `InitFromRemoteDocument` reads through
 * `SyncWithRemoteDocument` and then corrects the section names, while a direct sync leaves them as
 * stored.
 */
#include "progress/cloud/save/life_time_phone.h"

#include "interface/control/user_interface.h"
#include "platform/cloud/value.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/save/field_table.h"

namespace Nimbra::Cloud::Save {

namespace {

using Control::UserInterface;
using Platform::Cloud::Document;

constexpr std::tuple kFields{
    Field{"SID", &LifeTimePhone::SID},
    Field{"CreatedBy", &LifeTimePhone::CreatedBy},
    Field{"Sections", &LifeTimePhone::Sections},
    Field{"Selects", &LifeTimePhone::Selects},
};

}  // namespace

std::shared_ptr<LifeTimePhone> LifeTimePhone::InitFromRemoteDocument(const Document& document) {
    auto phone = std::make_shared<LifeTimePhone>();
    phone->SyncWithRemoteDocument(document);

    TextSet corrected;
    // Collected in a second set because the elements of a set can't be changed in place. Two names
    // corrected to the same one merge.
    for (const auto& section : phone->Sections) corrected.insert(UserInterface::CheckFixFile(phone->SID, section));
    if (corrected != phone->Sections) {
        phone->Sections = corrected;
        // Without a player the corrected names stay in memory only, and the next load corrects
        // them again.
        if (Manager::Player) Manager::Player->MultiAttemptSaveAsync(phone);
    }
    return phone;
}

Document LifeTimePhone::ToDocument() const { return WriteDocument(*this, kFields); }

void LifeTimePhone::SyncWithRemoteDocument(const Document& document) { ReadDocument(document, *this, kFields); }

}  // namespace Nimbra::Cloud::Save
