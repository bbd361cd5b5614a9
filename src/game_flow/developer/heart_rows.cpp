/*
 * Carries heart counts between a save's Heart and the rows of a debug table, matching row to
 * character by position alone. Show and ReadInto walk the same table of member pointers, so a
 * row's label and its two inputs refer to the same pair of counters.
 */
#include "game_flow/developer/heart_rows.h"

#include "platform/engine.h"
#include "platform/text.h"
#include "progress/cloud/save/heart.h"

namespace Nimbra::Cheat::HeartRows {

using Cloud::Save::Heart;
using Platform::Object;

namespace {

// The order here is the order of the rows; moving an entry without its row would read one
// character's numbers into another.
constexpr std::pair<int Heart::*, int Heart::*> kCounters[] = {
    {&Heart::Torvane, &Heart::TorvaneBad}, {&Heart::Drav, &Heart::DravBad},       {&Heart::Corvin, &Heart::CorvinBad},
    {&Heart::Pellaro, &Heart::PellaroBad}, {&Heart::Mirelka, &Heart::MirelkaBad}, {&Heart::Tolvek, &Heart::TolvekBad},
    {&Heart::Unknown, &Heart::UnknownBad}, {&Heart::Ivrel, &Heart::IvrelBad},
};

int NumberIn(const Object& input) {
    return Platform::Text::ParseInt(input.As<Platform::InputField>().Text()).value_or(0);
}

}  // namespace

void Show(const std::vector<Object>& rows, const Heart& heart) {
    for (size_t index = 0; index < std::min(rows.size(), std::size(kCounters)); ++index) {
        const auto [good, bad] = kCounters[index];
        rows[index].Child("current").As<Platform::Label>().SetText(
            Platform::Text::Format("<color=#FF0000>{0}</color> / <color=#000000>{1}</color>", heart.*good, heart.*bad));
    }
}

void ReadInto(const std::vector<Object>& rows, Heart& heart) {
    // Stops at the shorter of the two lists: surplus rows are ignored, and counters without a row
    // keep their values.
    for (size_t index = 0; index < std::min(rows.size(), std::size(kCounters)); ++index) {
        const auto [good, bad] = kCounters[index];
        heart.*good = NumberIn(rows[index].Child("input_h"));
        heart.*bad = NumberIn(rows[index].Child("input_b"));
    }
}

}  // namespace Nimbra::Cheat::HeartRows
