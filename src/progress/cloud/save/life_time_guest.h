/*
 * Declares the cloud record of a player's guests, with one record for a user id.
 */
#pragma once

#include <memory>
#include <vector>

#include "progress/cloud/save/cloud_document.h"
#include "progress/cloud/save/nullable.h"

namespace Nimbra::Cloud::Save {

class User;

/// The guests the player ever invited, by guest index.
class LifeTimeGuest : public CloudDocument {
public:
    static constexpr Table TABLE{"LifeTimeGuest", "ID"};
    // The order of the three values matters: a guest is unlocked when its status is greater than
    // `LOCKED`.
    static constexpr int LOCKED = 0;
    static constexpr int INVITED = 1;
    static constexpr int ATTENDED = 2;

    NullableText ID;
    Nullable<std::vector<int>> Guests;
    // Runs parallel to `Guests`: a new record gives both lists the same length, and one index
    // means the same guest in each.
    Nullable<std::vector<bool>> RewardReceived;

    static std::shared_ptr<LifeTimeGuest> MakeFor(const User& user);
    static std::shared_ptr<LifeTimeGuest> InitFromRemoteDocument(const Platform::Cloud::Document& document);

    Table GetTable() const override { return TABLE; }
    Platform::Cloud::Document ToDocument() const override;

    bool IsGuestUnlocked(int index) const;
    std::vector<int> GetUnlockedGuestsIndexList() const;
};

}  // namespace Nimbra::Cloud::Save
