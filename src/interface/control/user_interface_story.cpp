/*
 * Settles the verdict of an after-ending episode and turns stored codes, file names and dates into
 * what the player sees or hears. CheckJudgePoint is the one method with a fixed sequence: it reads
 * the pending count, writes the verdict and the sound record to the user, clears the temporary
 * state, saves, and moves to the next scene when the save calls back. The sound record is a text
 * of groups split by slashes, with one character for each episode. The remaining methods are
 * lookups that fall back to a plain result when nothing matches.
 */
#include "interface/control/user_interface.h"

#include <algorithm>

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/control/loggly.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/game_play.h"
#include "interface/control/change_section.h"
#include "interface/control/tolvek_judgement.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/storage/temporary/arbiter.h"

namespace Nimbra::Control {
namespace {

namespace Text = Platform::Text;
using Cloud::Manager;
using DataModel::NXDataTable;
using Localization::Locality;
using Localization::Translation;

// Each row holds a part of a file name, the section to replace and the section to use instead.
// CheckFixFile needs both of the first two to match.
constexpr ChangeSection kChangedSections[] = {
    {"h22r", "4_4_y", "5_5_y"}, {"j12c", "2_6_g", "2_3_g"}, {"y12c", "2_4_y", "3_4_y"}};

/// The first row that matches wins.
constexpr std::pair<const char*, const char*> kRingtoneKinds[] = {
    {"default", "general.normal"},
    {"clear", "general.bonus"},
    {"vd", "general.valentine"},
    {"af", "general.april_fool"},
    {"xmas", "general.x_mas"},
    {"vip", "general.vip"},
    {"as", "setting.ringtone.as.basic_notice"},
    {"vne", "setting.ringtone.as.clear_notice"},
    {"vge", "setting.ringtone.as.clear_notice"},
    {"ur", "setting.ringtone.as.u_basic_notice"},
    {"sb", "setting.ringtone.sb_notice"},
    {"une", "setting.ringtone.as.u_clear_notice"},
    {"uge", "setting.ringtone.as.u_clear_notice"},
    {"ivrelafter", "setting.ringtone.sa.clear_notice"},
};
// Entries are compared with whole parts of the file name, so "v" does not match a part "ven" and
// the order of these two does not matter.
constexpr const char* kRingtoneVoices[] = {"h", "g", "s", "y", "j", "u", "v", "r", "x", "a", "ven"};
constexpr const char* kRingtoneNumbers[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

void LogJudgement(const std::string& detail) {
    Loggly::LogNotice("Tolvek After Ending", "Tolvek AfterEnding - Judgement " + detail);
}

// Reads through the player without a check, so call it only while a player is loaded.
std::string VerdictsSoFar() {
    const auto& user = *Manager::Player->User;
    return Text::Format("Forgive : {0} / Judge : {1}", user.AE_V_C_F, user.AE_V_C_J);
}

// The range check covers an index that fits no episode, so logging a stray index gives a
// placeholder title instead of reading past the list.
std::string TolvekEpisodeTitle(int episode) {
    const auto rooms = NXDataTable::GetChatroom(NXDataTable::eChatRoom::TOLVEK_AFTER_ENDING_EPISODE);
    return episode >= 0 && episode < std::ssize(rooms) ? rooms[episode]->OriginalStoryTitle : "Not Found!";
}

}  // namespace

void UserInterface::CheckJudgePoint() {
    using Pending = Storage::Temporary::Arbiter;
    const auto player = Manager::Player;
    // With no player there is nothing to record on, so the scene is loaded and the pending count
    // and episode index stay as they were.
    if (!player) return Level::LoadScene(Constants::LEVELS::AFTER_ENDING, true);
    const int episode = GamePlay::InTolvekAfterSectionIndex;
    const int count = Pending::GetJudgeCount();
    const int max = TolvekJudgement::MaxJudgeCount(episode);
    LogJudgement("Prev Value / " + VerdictsSoFar());
    LogJudgement(Text::Format("Judge Point / Chatroom : {0} / Judge Point : {1} / Judge Max Count : {2}",
                              TolvekEpisodeTitle(episode), count, max));

    // Reaching the maximum is still forgiven: with a maximum of 3, a count of 3 gives false and 4
    // gives true.
    const bool judged = count > max;
    TolvekJudgement::RecordVerdict(*player->User, episode, judged);
    // Group 1 marks a judged episode and group 0 a forgiven one. This must come before the index
    // is reset below, because the setter reads the episode from that same index.
    SetSoundTolvekAfterEnding(judged ? 1 : 0, "1");
    GamePlay::InTolvekAfterSectionIndex = 0;
    Pending::ClearJudge();
    // The scene changes inside the save's callback, so the next scene is not entered before the
    // save has reported back.
    player->MultiAttemptSaveAsync(player->User, [] {
        LogJudgement("Next Value / " + VerdictsSoFar());
        Level::LoadScene(Constants::LEVELS::AFTER_ENDING, true);
    });
}

void UserInterface::SetSoundTolvekAfterEnding(int groupIndex, const std::string& value) {
    // An empty result covers a missing player, a group index out of range and an empty group, so
    // the accesses below need no checks of their own.
    if (GetSoundTolvekAfterEnding(groupIndex).empty()) return;
    auto& record = Manager::Player->User->AE_V_S_G;
    auto groups = Text::Split(record, '/');
    std::string& group = groups[groupIndex];
    const int episode = GamePlay::InTolvekAfterSectionIndex;
    // Replaces one character: in group "000", episode 1 and value "1" give "010". An index outside
    // the group falls back to the first character. The value should be one character long, or
    // later episodes would shift.
    group.replace(episode >= 0 && episode < std::ssize(group) ? episode : 0, 1, value);
    record = Text::Join("/", groups);
}

std::string UserInterface::GetSoundTolvekAfterEnding(int groupIndex) {
    if (!Manager::Player) return {};
    const auto groups = Text::Split(Manager::Player->User->AE_V_S_G, '/');
    return groupIndex >= 0 && groupIndex < std::ssize(groups) ? groups[groupIndex] : "";
}

// Builds a label from up to three parts found anywhere in the name. For "clear_h_3" that is the
// bonus label, the name for "h" and "03". Parts must match exactly, so "10" yields no number.
std::string UserInterface::ConvertSoundFileName(const std::string& fileName) {
    const auto parts = Text::Split(fileName, '_');
    const auto isPart = [&](const char* text) { return std::find(parts.begin(), parts.end(), text) != parts.end(); };
    const auto kind = std::ranges::find_if(kRingtoneKinds, [&](const auto& row) { return isPart(row.first); });
    const auto voice = std::ranges::find_if(kRingtoneVoices, isPart);
    const auto number = std::ranges::find_if(kRingtoneNumbers, isPart);

    std::string name;
    if (kind != std::end(kRingtoneKinds)) name += Translation::Get(kind->second);
    if (voice != std::end(kRingtoneVoices)) name += " " + Translation::Get(std::string("name.") + *voice);
    if (number != std::end(kRingtoneNumbers)) name += " " + Text::PadLeft(*number, 2, '0');
    return name;
}

std::string UserInterface::GetTransDisplay(std::string text, Platform::DateTime start, Platform::DateTime end,
                                           Platform::DateTime now) {
    // Only the month depends on this: a March date becomes "March" for English and "3" otherwise.
    const bool namedMonths = Text::Contains(Locality::GetLanguage(), Constants::LOCALE::ENGLISH);
    const std::pair<std::string, Platform::DateTime> dates[] = {{"|START_", start}, {"|END_", end}, {"|CUR_", now}};
    for (const auto& [prefix, date] : dates) {
        text = Text::Replace(text, prefix + "YEAR|", std::to_string(date.Year()));
        text = Text::Replace(text, prefix + "MONTH|", namedMonths ? date.Format("MMMM") : std::to_string(date.Month()));
        text = Text::Replace(text, prefix + "DAY|", std::to_string(date.Day()));
    }
    return text;
}

std::string UserInterface::CheckFixFile(const std::string& fileName, const std::string& section) {
    for (const auto& change : kChangedSections) {
        // The section must match as well as the name: a file containing "h22r" turns "4_4_y" into
        // "5_5_y", while its other sections pass through unchanged.
        if (Text::Contains(fileName, change.fileName) && section == change.beforeSection) return change.afterSection;
    }
    return section;
}

std::string UserInterface::LocalizeTextureCheck(const std::string& name) {
    const std::string locale = Locality::GetLanguage();
    if (locale != Constants::LOCALE::ENGLISH && locale != Constants::LOCALE::SPANISH) return name;
    const std::string variant = name + (locale == Constants::LOCALE::ENGLISH ? "_eng" : "_spn");
    // The variant is used only if the image size table knows it. In English, "title" becomes
    // "title_eng" when that entry exists and stays "title" when it does not.
    return NXDataTable::HasImageSize(variant) ? variant : name;
}

}  // namespace Nimbra::Control
