/*
 * Checks which ringtones a player can choose, that they have clips and names, and how a choice is
 * stored. The player's progress flags are set by hand, RingtoneSections is asked again for a
 * preference key, and the names under one heading are compared. The last test builds a dropdown
 * without its settings page and follows a pick into the stored settings and the audio source.
 */
#include "foundation/config/constants.h"
#include "home/ringtone/catalogue.h"
#include "home/ringtone/dropdown.h"
#include "home/ringtone/ringtone_kind.h"
#include "home/ringtone/ringtone_sections.h"
#include "interface/control/placement.h"
#include "platform/stored_settings.h"
#include "support/player_test.h"

#include <gmock/gmock.h>

namespace Nimbra::Setting {
namespace {

namespace Keys = Constants::SETTING::PREFS::PUSH;
using Platform::StoredSettings;
using testing::ElementsAre;
using testing::IsEmpty;

class Ringtones : public Testing::PlayerTest {
protected:
    // A missing section and an empty one both come back as an empty list, so IsEmpty below accepts
    // either.
    static std::vector<std::string> Under(const char* key, const std::string& heading) {
        for (const auto& section : RingtoneSections(key)) {
            if (section.heading == heading) return section.names;
        }
        return {};
    }
};

TEST_F(Ringtones, SectionsFollowThePlayersProgress) {
    EXPECT_EQ(RingtoneSections(Keys::PHONE_SOUND).size(), 1u);
    SignIn();
    auto& user = *Player().User;
    user.S1E = user.S2E = "1111111";
    EXPECT_THAT(Under(Keys::MESSAGE_SOUND, "Bonus"), IsEmpty());
    user.NRC = "1000000";
    user.RC = "0001010";
    // Flags go by position: the second and fifth are set, which gives e_vd_g and e_vd_j below.
    user.AE_VD = "01001";
    EXPECT_THAT(Under(Keys::MESSAGE_SOUND, "Bonus"), ElementsAre("t_clear_h", "t_clear_y", "t_clear_u", "t_clear_v"));
    EXPECT_THAT(Under(Keys::PHONE_SOUND, "Bonus"), ElementsAre("clear_h", "clear_y"));
    EXPECT_THAT(Under(Keys::EMAIL_SOUND, "Valentine's Day"), ElementsAre("e_vd_g", "e_vd_j"));
    EXPECT_THAT(Under(Keys::PHONE_SOUND, "[Clear Ⅱ] Another Story : Tolvek"), IsEmpty());
    // This flag alone opens the second part with its eight sounds; the first part stays shut.
    user.AS = true;
    EXPECT_EQ(Under(Keys::PHONE_SOUND, "[Clear Ⅱ] Another Story : Tolvek").size(), 8u);
    EXPECT_THAT(Under(Keys::PHONE_SOUND, "[Clear Ⅰ] Another Story : Tolvek"), IsEmpty());
    // Routes count only as far as both records of endings reach.
    user.NRC = "1";
    // With NRC cut to one flag, y is lost although RC still has its fourth flag set; u and v do
    // not depend on that reach.
    EXPECT_THAT(Under(Keys::MESSAGE_SOUND, "Bonus"), ElementsAre("t_clear_h", "t_clear_u", "t_clear_v"));
}

TEST_F(Ringtones, EverySoundHasAClipAndAName) {
    SignIn();
    auto& user = *Player().User;
    // Everything is unlocked, so the loop below meets the sections that progress would otherwise
    // hide.
    user.S1E = user.S2E = user.NRC = user.RC = user.SPECIAL = user.AE_VD = "1111111";
    user.AS = user.AsSorel = user.IsIvrelAfterBuy = true;
    std::vector<size_t> sectionCounts;
    for (const auto& kind : RingtoneKind::All) {
        const auto sections = RingtoneSections(kind.key);
        sectionCounts.push_back(sections.size());
        for (const auto& section : sections) {
            for (const auto& name : section.names) {
                // Folder and name are joined as they are, so the folder has to end in its own
                // separator.
                EXPECT_TRUE(Platform::Resources::LoadClip(kind.folder + name)) << kind.folder << name;
                EXPECT_NE(Control::UserInterface::ConvertSoundFileName(name), "") << name;
            }
        }
    }
    // One count for each kind, in the order of RingtoneKind::All; a new kind or section has to be
    // added here.
    EXPECT_THAT(sectionCounts, ElementsAre(14, 9, 14));
}

TEST_F(Ringtones, DropdownSettlesOnTheStandardSoundAndStoresAPick) {
    using Component::Dropdown;
    SignIn();
    EXPECT_EQ(Dropdown::ConvertSoundFileName("t_clear_s"), "t Bonus Corvin");
    const auto dropdown = Control::MakeInScene<Dropdown>("Setting/Dropdown");
    const auto player = dropdown->Self().AddComponent<Platform::AudioSource>();
    // The key is set before the items, because filling the list already writes default_1 under it,
    // before any tap.
    dropdown->PrefKey = Keys::EMAIL_SOUND;
    dropdown->SetDropdownItems(Constants::SETTING::PUSH::EMAIL_DEFALT_SOUND_MAP, player);
    EXPECT_EQ(StoredSettings::GetString(Keys::EMAIL_SOUND), "default_1");
    Game().Step();
    Game().Run("tap mainButton\ntap \"Normal 3\"\nexpect no scrollRect\nexpect mainButton/\"Normal 3\"");
    // The file name is stored, not the label "Normal 3" that was tapped, and the audio source
    // holds the same clip.
    EXPECT_EQ(StoredSettings::GetString(Keys::EMAIL_SOUND), "default_3");
    EXPECT_EQ(player->Clip().Name(), "default_3");
}

}  // namespace
}  // namespace Nimbra::Setting
