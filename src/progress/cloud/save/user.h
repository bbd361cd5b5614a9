#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/date_time.h"
#include "progress/cloud/save/cloud_document.h"
#include "progress/cloud/save/nullable.h"

namespace Nimbra::Cloud::Save {

/// The account-wide record of a player. Flag strings hold one digit a position: '0' locked or unseen, '1' owned or
/// cleared. A position outside its string reads as '0'.
class User : public CloudDocument {
public:
    static constexpr Table TABLE{"User", "ID"};

    NullableText ID;
    NullableText Email;
    NullableText Name;
    bool CS = false;
    NullableText TZ;   ///< The zone offset the story runs in.
    NullableText TZ2;  ///< The zone used before the last change.
    int LTH = 0;       ///< Lifetime hearts, exchangeable for hourglasses.
    int Hourglass = 0;
    NullableText SPECIAL;  ///< Special items. A parsed document holds it padded to its full length.
    NullableText SP_CC;    ///< Christmas endings.
    NullableText SP_FC;    ///< April-fools endings.
    NullableText IVREL_AFTER_ENDING;
    bool IsIvrelAfterBuy = false;
    bool IsDaltorvaneDlcBuy = false;
    NullableText DALTORVANE_DLC_ENDING;  ///< Also '2': cleared and seen.
    int DaltorvaneDlc_Heart = 0;
    int DaltorvaneDlc_Heart_Bad = 0;
    int HdlcResultStatus = 0;
    bool IsDaltorvaneDlcCleared = false;
    NullableText RC;     ///< Good endings.
    NullableText NRC;    ///< Normal endings.
    NullableText BRC;    ///< Bad endings, in groups separated by "/".
    NullableText AE;     ///< After endings, original theme.
    NullableText AE_VD;  ///< After endings, Valentine theme.
    NullableText S1E;    ///< Parts of the first secret episode.
    NullableText S2E;
    bool IsVIP = false;
    NullableText CT;
    NullableText CT_COUNT;
    NullableText LastConnection;
    int SSPurchased = 0;  ///< Save slots bought.
    bool DS = false;      ///< The deep story is unlocked.
    bool MX = false;
    bool NOTICE = false;
    NullableText SaveS3KeyName;
    NullableText PreviousSaveS3KeyName;
    int UBANC = 0;           ///< How often the improper-ban check was done.
    NullableText TZ_Edited;  ///< Server time of the last zone change.
    NullableText SST;        ///< Start of the space ship's flight.
    float SAS = 0;           ///< Its length in minutes.
    bool ASS = false;        ///< The ship is flying.
    bool ABS = false;        ///< The ship has arrived.
    int SAL = 0;             ///< Its acceleration level.
    NullableText FBT;
    NullableText ADT;
    NullableText GPID;
    bool WereBackupsCleaned = false;
    bool AS = false;  ///< The another story is unlocked.
    bool AsSorel = false;
    bool IsGreyveil = false;
    bool ASCT = false;
    NullableText BEHINDSTORY;
    NullableText AE_V_E_B;  ///< Tolvek after-story: endings.
    NullableText AE_V_C_J;  ///< Sections that ended in judgement.
    NullableText AE_V_C_F;  ///< Sections that ended in forgiveness.
    NullableText AE_V_S_G;  ///< Rewards, in four groups separated by "/".
    NullableText SEASONAL_BUY;

    Table GetTable() const override { return TABLE; }
    Platform::Cloud::Document ToDocument() const override;

    /// Attributes that the document lacks keep their values. Throws on a malformed number.
    void InitNewUserFromRemoteDocument(const Platform::Cloud::Document& document);
    static std::optional<bool> GetRewardChipState(const Platform::Cloud::Document& document);
    /// The attributes that hold a count, which each writer adds to or takes from: the balances and tallies.
    static const std::set<std::string>& Counts();
    /// The attributes that hold a string of flags, which each writer changes at its own places, and the flags that
    /// the game starts each from.
    static const std::map<std::string, std::string>& Flags();

    std::string ToString() const;
    /// A new document that holds the flag strings only.
    std::shared_ptr<User> GetClone() const;
    Platform::TimeSpan GetTimeZone() const;

    bool IsNameSet() const { return !Name.empty(); }
    bool IsTimeZoneSet() const { return !TZ.empty(); }
    bool HasValidS3Key() const { return !SaveS3KeyName.empty(); }
    bool HasValidPreviousS3Key() const { return !PreviousSaveS3KeyName.empty(); }

    /// `SPECIAL` at its full length, whatever is held.
    std::string GetSpecial() const;
    std::string GetAE_V_E_B() const;
    static int GetCharactesIndex(const std::string& type);
    bool IsAlreadyOwnedAfterEnding(const std::string& type, const std::string& theme) const;
    std::string GetBehindUserData() const;
    bool IsOpenedFromBehindStory(int index) const;
    bool IsAllOpenedFromBehindStory(const std::string& npcName) const;
    bool IsClearedDaltorvaneDlc(int index) const;
    std::string GetClearedDaltorvaneDlc(int index) const;
    bool IsClearedSpecialRout(const std::string& route) const;
    bool WasAlreadyOwnSecretEpisode(const std::string& type, int index) const;
    bool IsClearFirstSecret() const;
    bool IsClearDaltorvaneBadEndingSecond() const { return IsClearFirstSecret(); }
    bool IsClearGoodOrBadEnding(const std::string& name) const;
};

}  // namespace Nimbra::Cloud::Save
