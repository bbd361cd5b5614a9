/*
 * Picks a picture id from a list of changes and adds a language suffix when that picture has a
 * localized version. AddList() fills the list, and its order decides which entry wins.
 */
#include "foundation/data_model/tree.h"

#include "foundation/config/setting_constants.h"
#include "foundation/localization/locality.h"

namespace Nimbra::DataModel {

namespace {

std::string LocalizedId(const Node* node) { return node ? node->Id + Tree::GetLocalization(*node) : std::string(); }

}  // namespace

void Tree::AddList(int day, int section, int chatOrder, bool isEnglish, bool isSpanish, const std::string& id) {
    list.push_back({day, section, chatOrder, isEnglish, isSpanish, id});
}

// With changes at (1,0), (1,2) and (2,1), asking for day 1, section 3 gives the one at (1,2). The
// last earlier entry wins by position, not by closeness, so the table must be in story order.
// Before the first change the result is empty.
std::string Tree::CompareNode(int day, int section) const {
    const Node* earlier = nullptr;
    for (const auto& node : list) {
        if (node.Day == day && node.Section == section) return LocalizedId(&node);
        if (std::pair(node.Day, node.Section) < std::pair(day, section)) earlier = &node;
    }
    return LocalizedId(earlier);
}

// Needs an exact match and has no fallback to an earlier point. Among duplicates the last one
// wins, whereas CompareNode() returns the first.
std::string Tree::VAfterCompareNode(int section, int chatOrder) const {
    const Node* last = nullptr;
    for (const auto& node : list) {
        if (node.Section == section && node.ChatOrder == chatOrder) last = &node;
    }
    return LocalizedId(last);
}

std::string Tree::PrevNode() const { return LocalizedId(list.empty() ? nullptr : &list.back()); }

std::string Tree::GetLocalization(const Node& node) {
    const auto locale = Localization::Locality::GetLanguage();
    if (locale == Constants::LOCALE::ENGLISH && node.English) return "_eng";
    return locale == Constants::LOCALE::SPANISH && node.Spanish ? "_spn" : "";
}

}  // namespace Nimbra::DataModel
