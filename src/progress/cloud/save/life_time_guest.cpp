/*
 * Creates, loads and queries the player's lifetime guest record. `Guests` and `RewardReceived` are
 * parallel lists under the same guest index, and `MakeFor` gives both one entry for each guest of
 * the data table. A loaded record keeps the lengths its document had, so lookups go by the list
 * itself and not by the table.
 */
#include "progress/cloud/save/life_time_guest.h"

#include "foundation/data_model/nx_data_table.h"
#include "platform/cloud/value.h"
#include "progress/cloud/save/field_table.h"
#include "progress/cloud/save/user.h"

namespace Nimbra::Cloud::Save {

namespace {

using DataModel::NXDataTable;
using Platform::Cloud::Document;

constexpr std::tuple kFields{
    Field{"ID", &LifeTimeGuest::ID},
    Field{"Guests", &LifeTimeGuest::Guests},
    Field{"RewardReceived", &LifeTimeGuest::RewardReceived},
};

}  // namespace

std::shared_ptr<LifeTimeGuest> LifeTimeGuest::MakeFor(const User& user) {
    const std::size_t count = NXDataTable::_GuestInfoDicIndexKey.size();
    auto guests = std::make_shared<LifeTimeGuest>();
    guests->ID = user.ID;
    guests->Guests = std::vector<int>(count, LOCKED);
    guests->RewardReceived = std::vector<bool>(count, false);
    return guests;
}

std::shared_ptr<LifeTimeGuest> LifeTimeGuest::InitFromRemoteDocument(const Document& document) {
    auto guests = std::make_shared<LifeTimeGuest>();
    ReadDocument(document, *guests, kFields);
    return guests;
}

Document LifeTimeGuest::ToDocument() const { return WriteDocument(*this, kFields); }

bool LifeTimeGuest::IsGuestUnlocked(int index) const {
    // An index outside the list counts as locked, which covers guests that a shorter stored list
    // doesn't hold yet. Both `INVITED` and `ATTENDED` count as unlocked.
    return index >= 0 && index < std::ssize(Guests) && Guests[index] > LOCKED;
}

std::vector<int> LifeTimeGuest::GetUnlockedGuestsIndexList() const {
    std::vector<int> unlocked;
    for (int index = 0; index < std::ssize(Guests); ++index) {
        if (IsGuestUnlocked(index)) unlocked.push_back(index);
    }
    return unlocked;
}

}  // namespace Nimbra::Cloud::Save
