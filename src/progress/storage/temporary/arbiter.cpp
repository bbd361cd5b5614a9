/*
 * Gathers what a running scene earns in lists at file scope, so one set of pending rewards serves
 * the whole process. The Add methods filter as they store: some skip duplicates, hearts are summed
 * per character, and photos and text messages must first pass an unlock test. Pop methods hand the
 * lists over, while Clear drops what was not taken. Judgement points stay outside both and go only
 * through ClearJudge.
 */
#include "progress/storage/temporary/arbiter.h"

#include <algorithm>
#include <utility>

#include "foundation/config/constants.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/locality.h"
#include "game_flow/control/valentine_special.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "story_tables/config/christmas_class_constants.h"

namespace Nimbra::Storage::Temporary {

namespace {

namespace Text = Platform::Text;
using Cloud::Manager;
using DataModel::NXDataTable;

std::vector<std::string> lines;
std::vector<int> potentialGuests;
std::vector<std::string> potentialSelects;
std::vector<std::string> potentialPhotos;
std::vector<Heart> potentialHearts;
std::vector<TextMessage> potentialTextMessages;
std::vector<Judge> potentialJudges;

// Takes the list by reference because the pointer leads into it: AddHeart changes the stored entry
// through it. A later push_back may move the entries and leave the pointer dangling.
template <class T, class Test>
T* Find(std::vector<T>& entries, Test matches) {
    const auto found = std::ranges::find_if(entries, matches);
    return found == entries.end() ? nullptr : &*found;
}

// Only the current language's mark goes: in English "a_eng" becomes "a", while in Spanish it stays
// "a_eng".
std::string WithoutLanguageMark(const std::string& picture) {
    const std::string language = Localization::Locality::GetLanguage();
    if (language == Constants::LOCALE::ENGLISH) return Text::Replace(picture, "_eng", "");
    if (language == Constants::LOCALE::SPANISH) return Text::Replace(picture, "_spn", "");
    return picture;
}

bool UnlocksHere(const std::string& picture) {
    const auto row = NXDataTable::GetImageInfo(picture);
    if (!row || row->_route.empty()) return false;
    // Text message pictures belong to no room, so they pass before the script is looked at.
    if (row->_route == "message") return true;

    const auto script = Manager::GetCurrentScript();
    if (row->_section.empty() || !script || row->_section != script->Section) return false;
    // Outside Valentine the route must equal the script's name; during it, a route that merely
    // contains the name is enough.
    return Nimbra::Control::ValentineSpecial::IsValentine ? Text::Contains(row->_route, script->Name)
                                                          : row->_route == script->Name;
}

}  // namespace

void Arbiter::AddLine(const std::string& lineId) { lines.push_back(lineId); }

void Arbiter::AddSelect(const std::string& uniqueId) { potentialSelects.push_back(uniqueId); }

void Arbiter::AddGuest(int guestIndex) {
    if (!std::ranges::count(potentialGuests, guestIndex)) potentialGuests.push_back(guestIndex);
}

void Arbiter::AddPhoto(const std::string& name) {
    // The mark goes first, so that the duplicate test, the album lookup and the stored name all
    // use the same form.
    const std::string picture = WithoutLanguageMark(name);
    if (!std::ranges::count(potentialPhotos, picture) && UnlocksHere(picture)) potentialPhotos.push_back(picture);
}

void Arbiter::AddHeart(const std::string& uid, const std::string& npc, int amount) {
    if (Heart* heart = FindHeart(npc)) {
        // Grants of 1 and then 2 leave one entry of 3, which keeps the first grant's Uid.
        heart->Quantity += amount;
    } else {
        potentialHearts.push_back({uid, npc, amount});
    }
}

void Arbiter::AddTextMessage(const std::string& npc, const std::string& section, bool isPresent) {
    // Sections are compared without case and whatever the sender, so the first entry for a section
    // keeps its Npc and IsPresent.
    if (HasSendUnknwonMessege(npc, section) && !FindTextMessage(section)) {
        potentialTextMessages.push_back({npc, section, isPresent});
    }
}

bool Arbiter::HasSendUnknwonMessege(const std::string& npc, const std::string& section) {
    const auto& heartsNeeded = Config::ChristmasClassConstants::SPC_UNKNOWN_CHECK::UNKNOWN_TEXTMESSAGE_INFO;
    if (npc != Constants::NAMES::UNKNOWN || !heartsNeeded.contains(section)) return true;
    // A section that asks for 3 hearts is held back at 2 and released at 3; without a player the
    // count is 0.
    return (Manager::Player ? Manager::Player->Heart->Unknown : 0) >= heartsNeeded.at(section);
}

void Arbiter::AddJudge(const std::string& uid) {
    if (!FindJudge(uid)) potentialJudges.push_back({uid});
}

Heart* Arbiter::FindHeart(const std::string& npc) {
    return Find(potentialHearts, [&](const Heart& heart) { return Text::EqualsIgnoreCase(heart.Npc, npc); });
}

TextMessage* Arbiter::FindTextMessage(const std::string& section) {
    return Find(potentialTextMessages,
                [&](const TextMessage& text) { return Text::EqualsIgnoreCase(text.Section, section); });
}

// Uids must match exactly, unlike the names and sections above, which ignore case.
Judge* Arbiter::FindJudge(const std::string& uid) {
    return Find(potentialJudges, [&](const Judge& judge) { return judge.Uid == uid; });
}

int Arbiter::GetJudgeCount() { return static_cast<int>(potentialJudges.size()); }
void Arbiter::ClearJudge() { potentialJudges.clear(); }

// A second Pop with nothing added in between returns an empty list, so no reward is handed over
// twice.
std::vector<std::string> Arbiter::PopLines() { return std::exchange(lines, {}); }
std::vector<int> Arbiter::PopGuests() { return std::exchange(potentialGuests, {}); }
std::vector<std::string> Arbiter::PopSelects() { return std::exchange(potentialSelects, {}); }
std::vector<std::string> Arbiter::PopPhotos() { return std::exchange(potentialPhotos, {}); }
std::vector<Heart> Arbiter::PopHearts() { return std::exchange(potentialHearts, {}); }
std::vector<TextMessage> Arbiter::PopTextMessages() { return std::exchange(potentialTextMessages, {}); }

void Arbiter::Clear() {
    lines.clear();
    potentialGuests.clear();
    potentialSelects.clear();
    potentialPhotos.clear();
    potentialHearts.clear();
    potentialTextMessages.clear();
    HourGlassCount = 0;
}

}  // namespace Nimbra::Storage::Temporary
