/*
 * Converts the player's account record to and from a cloud document and answers questions about
 * what the player owns or has cleared. One field table drives the conversion and also supplies the
 * defaults that Flags() hands out. Much of the state is kept as texts with one character per item,
 * so most queries turn a name into a position and test the character there. SPECIAL gets extra
 * care: it is padded on reading, writing, printing and cloning.
 */
#include "progress/cloud/save/user.h"

#include <algorithm>
#include <string_view>

#include "foundation/config/constants.h"
#include "foundation/data_model/nx_data_table.h"
#include "platform/cloud/value.h"
#include "platform/date_time.h"
#include "platform/text.h"
#include "progress/cloud/save/field_table.h"
#include "progress/cloud/save/flags.h"
#include "progress/time_zone/tracker.h"
#include "story_tables/config/ivrel_after.h"

namespace Nimbra::Cloud::Save {

namespace {

namespace Text = Platform::Text;
using DataModel::NXDataTable;
using Platform::TimeSpan;
using Platform::Cloud::Document;
using TimeZone::Tracker;
namespace DEFAULT = Constants::USER::SAVE::DEFAULT;
namespace SPECIAL_ENDINGS = Constants::ENDINGS::SPECIAL;

constexpr char kTolvekEndings[] = "00000000";
constexpr char kTolvekSections[] = "000000";

// The fallback given here is used twice, by the document conversion and by Flags(), so a changed
// default reaches both.
constexpr FieldOptions Or(const char* fallback) { return {.fallback = fallback}; }
constexpr FieldOptions Always(const char* fallback) { return {.fallback = fallback, .lateDefault = true}; }

constexpr std::tuple kFields{
    Field{"ID", &User::ID},
    Field{"Email", &User::Email},
    Field{"Name", &User::Name},
    Field{"CS", &User::CS, {.inCloud = InCloud::WriteOnly}},
    Field{"TZ", &User::TZ},
    Field{"TZ2", &User::TZ2},
    Field{"LTH", &User::LTH},
    Field{"Hourglass", &User::Hourglass},
    Field{"SPECIAL", &User::SPECIAL, Always(DEFAULT::DLC_CONTENT)},
    Field{"SP_CC", &User::SP_CC, Always(SPECIAL_ENDINGS::CHRISTMAS::DEFAULT)},
    Field{"SP_FC", &User::SP_FC, Always(SPECIAL_ENDINGS::APRILFOOLS::DEFAULT)},
    Field{"IVREL_AFTER_ENDING", &User::IVREL_AFTER_ENDING, Always(Config::IvrelAfter::Ending::DEFAULT)},
    Field{"IsIvrelAfterBuy", &User::IsIvrelAfterBuy},
    Field{"IsDaltorvaneDlcBuy", &User::IsDaltorvaneDlcBuy},
    Field{"DALTORVANE_DLC_ENDING", &User::DALTORVANE_DLC_ENDING, Always(DEFAULT::DALTORVANE_DLC)},
    Field{"DaltorvaneDlc_Heart", &User::DaltorvaneDlc_Heart},
    Field{"DaltorvaneDlc_Heart_Bad", &User::DaltorvaneDlc_Heart_Bad},
    Field{"HdlcResultStatus", &User::HdlcResultStatus},
    Field{"IsDaltorvaneDlcCleared", &User::IsDaltorvaneDlcCleared},
    Field{"RC", &User::RC},
    Field{"NRC", &User::NRC},
    Field{"BRC", &User::BRC},
    Field{"AE", &User::AE, Or(DEFAULT::NPC_CONTENT)},
    Field{"AE_VD", &User::AE_VD, Always(DEFAULT::NPC_CONTENT)},
    Field{"S1E", &User::S1E},
    Field{"S2E", &User::S2E},
    Field{"IsVIP", &User::IsVIP},
    Field{"CT", &User::CT, Or(DEFAULT::NPC_CONTENT)},
    Field{"CT_COUNT", &User::CT_COUNT, Always("0/0/0/0/0/0")},
    Field{"LastConnection", &User::LastConnection},
    Field{"SSPurchased", &User::SSPurchased},
    Field{"DS", &User::DS},
    Field{"MX", &User::MX},
    Field{"NOTICE", &User::NOTICE},
    Field{"SaveS3KeyName", &User::SaveS3KeyName},
    Field{"PreviousSaveS3KeyName", &User::PreviousSaveS3KeyName},
    Field{"UBANC", &User::UBANC},
    Field{"TZ_Edited", &User::TZ_Edited},
    Field{"SST", &User::SST},
    Field{"SAS", &User::SAS},
    Field{"ASS", &User::ASS},
    Field{"ABS", &User::ABS},
    Field{"SAL", &User::SAL},
    Field{"FBT", &User::FBT},
    Field{"ADT", &User::ADT},
    Field{"GPID", &User::GPID},
    Field{"WereBackupsCleaned", &User::WereBackupsCleaned},
    Field{"AS", &User::AS},
    Field{"AsSorel", &User::AsSorel},
    Field{"IsGreyveil", &User::IsGreyveil},
    Field{"ASCT", &User::ASCT},
    Field{"BEHINDSTORY", &User::BEHINDSTORY, Or(DEFAULT::BEHIND_STORY)},
    Field{"AE_V_E_B", &User::AE_V_E_B, Or(kTolvekEndings)},
    Field{"AE_V_C_J", &User::AE_V_C_J, Or(kTolvekSections)},
    Field{"AE_V_C_F", &User::AE_V_C_F, Or(kTolvekSections)},
    Field{"AE_V_S_G", &User::AE_V_S_G, Or("000000/000000/0/0")},
    Field{"SEASONAL_BUY", &User::SEASONAL_BUY, Always("000000000000000")},
};

}  // namespace

Document User::ToDocument() const {
    auto document = WriteDocument(*this, kFields);
    // Replaces the value the table has just written, so this must follow WriteDocument.
    document["SPECIAL"] = GetSpecial();
    return document;
}

void User::InitNewUserFromRemoteDocument(const Document& document) {
    ReadDocument(document, *this, kFields);
    // Padded in memory as well, after the read, so code that uses the member directly sees the
    // same text as GetSpecial returns.
    SPECIAL = GetSpecial();
}

// Holds document keys, not member values. The set is built at the first call and lives as long as
// the program, so the reference may be kept.
const std::set<std::string>& User::Counts() {
    static const std::set<std::string> counts{
        "LTH", "Hourglass", "DaltorvaneDlc_Heart", "DaltorvaneDlc_Heart_Bad", "SSPurchased", "UBANC"};
    return counts;
}

const std::map<std::string, std::string>& User::Flags() {
    static const std::map<std::string, std::string> flags = [] {
        static constexpr std::string_view kFlags[] = {
            "SPECIAL",
            "SP_CC",
            "SP_FC",
            "IVREL_AFTER_ENDING",
            "DALTORVANE_DLC_ENDING",
            "RC",
            "NRC",
            "BRC",
            "AE",
            "AE_VD",
            "S1E",
            "S2E",
            "CT",
            "ADT",
            "BEHINDSTORY",
            "AE_V_E_B",
            "AE_V_C_J",
            "AE_V_C_F",
            "AE_V_S_G",
            "SEASONAL_BUY",
        };
        std::map<std::string, std::string> named;
        ForEachField(kFields, [&](const auto& field) {
            // The list above only selects; the entries come from the field table. A name listed
            // there without a matching field would be left out silently.
            if (std::ranges::find(kFlags, field.name) == std::end(kFlags)) return;
            // Fields declared without a fallback, such as RC or S1E, get an empty text.
            named[field.name] = field.options.fallback ? field.options.fallback : "";
        });
        return named;
    }();
    return flags;
}

// Gives three answers: nothing when the document has no "ABS" at all, false when the entry is
// there but yields no bool, and otherwise its value. Callers can thus tell a missing entry from a
// chip state of false.
std::optional<bool> User::GetRewardChipState(const Document& document) {
    if (!document.contains("ABS")) return std::nullopt;
    return document.at("ABS").AsBool().value_or(false);
}

std::string User::ToString() const {
    return Text::Format("[User: ID={0}, Email={1}, Name={2}, CS={3}, TZ={4},", ID, Email, Name, CS, TZ) +
           Text::Format("LTH={0}, Hourglass={1}, RC={2}, NRC={3}, BRC={4}, AE={5}, S1E={6},", LTH, Hourglass, RC, NRC,
                        BRC, AE, S1E) +
           Text::Format("S2E={0}, IsVIP={1}, CT={2}, CT_COUNT={3}, LastConnection={4}, SSPurchased={5},", S2E, IsVIP,
                        CT, CT_COUNT, LastConnection, SSPurchased) +
           Text::Format(
               "DS={0}, MX={1}, NOTICE={2}, SaveS3KeyName={3}, PreviousSaveS3KeyName={4}, UBANC={5}, TZ_Edited={6}", DS,
               MX, NOTICE, SaveS3KeyName, PreviousSaveS3KeyName, UBANC, TZ_Edited) +
           Text::Format("SST={0}, SAS={1}, ASS={2}, ABS={3}, FBT={4}, GPID={5}, TZ2={6}, ", SST, SAS, ASS, ABS, FBT,
                        GPID, TZ2) +
           Text::Format("SPECIAL={0}, SP_CC={1}, AE_VD ={2}, SP_FC = {3}, ADT={4} , BEHINDSTORY = {5}]", GetSpecial(),
                        SP_CC, AE_VD, SP_FC, ADT, BEHINDSTORY);
}

// Copies progress and ownership texts and a single bool, not the whole record: identity, time
// zone, counters and save keys stay at their defaults in the clone. CT and DALTORVANE_DLC_ENDING,
// though listed in Flags(), are not carried over either. A new flag member has to be added to this
// list by hand.
std::shared_ptr<User> User::GetClone() const {
    auto clone = std::make_shared<User>();
    for (const auto flags :
         {&User::AE, &User::AE_VD, &User::ADT, &User::BRC, &User::NRC, &User::RC, &User::S1E, &User::S2E, &User::SP_CC,
          &User::SP_FC, &User::BEHINDSTORY, &User::AE_V_E_B, &User::AE_V_C_J, &User::AE_V_C_F, &User::AE_V_S_G,
          &User::SEASONAL_BUY, &User::IVREL_AFTER_ENDING}) {
        (*clone).*flags = this->*flags;
    }
    // Kept out of the loop because the clone receives the padded text, not the raw member.
    clone->SPECIAL = GetSpecial();
    clone->IsIvrelAfterBuy = IsIvrelAfterBuy;
    return clone;
}

// A zone that cannot be parsed counts as an offset of zero, that is, UTC.
TimeSpan User::GetTimeZone() const { return Tracker::ParseZone(TZ).value_or(TimeSpan::Zero()); }

// Fills a stored text shorter than the default up to the default's length.
std::string User::GetSpecial() const { return Flags::Padded(SPECIAL, std::string_view(DEFAULT::DLC_CONTENT).size()); }

// Only an unset text is replaced here; one that is set but empty is returned as it is, unlike in
// GetBehindUserData.
std::string User::GetAE_V_E_B() const { return AE_V_E_B.IsSet() ? AE_V_E_B.c_str() : kTolvekEndings; }

// A negative index is raised to 0, so an unknown name gives the same result as the first
// character, and the caller cannot tell the two apart.
int User::GetCharactesIndex(const std::string& type) { return std::max(Constants::NAMES::CHARACTERS.IndexOf(type), 0); }

bool User::IsAlreadyOwnedAfterEnding(const std::string& type, const std::string& theme) const {
    // Every theme other than VALENTINE is looked up in AE.
    return Flags::IsSet(theme == Constants::AFTER_ENDING::THEME::VALENTINE ? AE_VD : AE,
                        Constants::NAMES::CHARACTERS.IndexOf(type));
}

std::string User::GetBehindUserData() const {
    return BEHINDSTORY.empty() ? DEFAULT::BEHIND_STORY : BEHINDSTORY.c_str();
}

bool User::IsOpenedFromBehindStory(int index) const { return Flags::IsSet(GetBehindUserData(), index); }

bool User::IsAllOpenedFromBehindStory(const std::string& npcName) const {
    const auto episodes = std::ranges::count_if(
        NXDataTable::_BehindEpList, [&](const auto& episode) { return episode._EpisodeOwnerName == npcName; });
    // Compares the whole text, so its length must match too. For an owner with three episodes
    // "111" passes, while "110" and "1111" do not.
    return GetBehindUserData() == std::string(episodes, '1');
}

bool User::IsClearedDaltorvaneDlc(int index) const {
    const char flag = Flags::At(DALTORVANE_DLC_ENDING, index);
    // Both '1' and '2' count as cleared; GetClearedDaltorvaneDlc is the way to tell them apart.
    return flag == '1' || flag == '2';
}

// The braces build a text of exactly one character from the flag.
std::string User::GetClearedDaltorvaneDlc(int index) const { return {Flags::At(DALTORVANE_DLC_ENDING, index)}; }

bool User::IsClearedSpecialRout(const std::string& route) const {
    // The order of ENDING_LIST fixes which character of SP_CC belongs to which route, so
    // reordering the list would change the meaning of stored data.
    return Flags::IsSet(SP_CC, SPECIAL_ENDINGS::CHRISTMAS::ENDING_LIST.IndexOf(route));
}

bool User::WasAlreadyOwnSecretEpisode(const std::string& type, int index) const {
    if (type == Constants::NAMES::SECRETENDING1) return Flags::IsSet(S1E, index);
    // A type that is neither of the two secret endings gives false, whatever the index.
    return type == Constants::NAMES::SECRETENDING2 && Flags::IsSet(S2E, index);
}

bool User::IsClearFirstSecret() const { return !Text::Contains(S1E, "0"); }

bool User::IsClearGoodOrBadEnding(const std::string& name) const {
    const int position = Constants::NAMES::CONTACT_ANOTHER_CHARACTERS.IndexOf(name);
    // Both texts must reach the position, or the answer is false before either is tested. With
    // position 2, an NRC of "001" and an RC of "00" give false. The signed sizes keep a negative
    // position from being converted to a huge unsigned number.
    if (position >= std::ssize(NRC) || position >= std::ssize(RC)) return false;
    return Flags::IsSet(NRC, position) || Flags::IsSet(RC, position);
}

}  // namespace Nimbra::Cloud::Save
