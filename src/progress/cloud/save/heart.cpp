/*
 * Stores, compares and looks up the good and bad heart counters of a save slot. Two tables drive
 * the work: one pairs names with members and serves both `Describe` and `Equals`, the other leads
 * from a character code to a good counter. A counter missing from the first table is neither
 * described nor compared. `ToString` doesn't use the tables and has its own list.
 */
#include "progress/cloud/save/heart.h"

#include "platform/text.h"
#include "progress/cloud/save/field_table.h"

namespace Nimbra::Cloud::Save {

namespace {

namespace Text = Platform::Text;

constexpr std::tuple kFields{
    Field{"Torvane", &Heart::Torvane}, Field{"TorvaneBad", &Heart::TorvaneBad},
    Field{"Drav", &Heart::Drav},       Field{"DravBad", &Heart::DravBad},
    Field{"Corvin", &Heart::Corvin},   Field{"CorvinBad", &Heart::CorvinBad},
    Field{"Pellaro", &Heart::Pellaro}, Field{"PellaroBad", &Heart::PellaroBad},
    Field{"Mirelka", &Heart::Mirelka}, Field{"MirelkaBad", &Heart::MirelkaBad},
    Field{"Unknown", &Heart::Unknown}, Field{"UnknownBad", &Heart::UnknownBad},
    Field{"Tolvek", &Heart::Tolvek},   Field{"TolvekBad", &Heart::TolvekBad},
    Field{"Ivrel", &Heart::Ivrel},     Field{"IvrelBad", &Heart::IvrelBad},
    Field{"Trigger", &Heart::Trigger},
};

// Three codes, "sa", "a" and "x", lead to the same counter, `Ivrel`. `Tolvek` has no code here, so
// its hearts can't be found by code.
constexpr std::pair<const char*, int Heart::*> kGoodHearts[]{
    {"h", &Heart::Torvane}, {"g", &Heart::Drav},    {"s", &Heart::Corvin},
    {"y", &Heart::Pellaro}, {"j", &Heart::Mirelka}, {"u", &Heart::Unknown},
    {"sa", &Heart::Ivrel},  {"a", &Heart::Ivrel},   {"x", &Heart::Ivrel}};

}  // namespace

void Heart::Describe(Platform::Nrbf::Fields& fields) { DescribeMembers(fields, *this, kFields); }

std::shared_ptr<Heart> Heart::MakeFor() { return std::make_shared<Heart>(Heart().Reset()); }

// Replaces the whole object, so the counters return to 0. `Trigger` becomes a set but empty text,
// which `IsSet` tells apart from the unset one of a new `Heart`.
Heart& Heart::Reset() { return *this = Heart{.Trigger = ""}; }

std::optional<int> Heart::FindNpcNameHeart(const std::string& code) const {
    for (const auto& [name, counter] : kGoodHearts) {
        if (code == name) return this->*counter;
    }
    return std::nullopt;
}

bool Heart::Equals(const Heart& other) const {
    bool equal = true;
    ForEachField(kFields, [&]<class T>(const Field<Heart, T>& field) {
        // The type test leaves out `Trigger`, the one entry of the table that is no `int`.
        if constexpr (std::is_same_v<T, int>) equal = equal && this->*field.member == other.*field.member;
    });
    return equal;
}

std::string Heart::ToString() const {
    return Text::Format("[Heart: Torvane={0}, TorvaneBad={1}, Drav={2}, DravBad={3}, ", Torvane, TorvaneBad, Drav,
                        DravBad) +
           Text::Format("Corvin={0}, CorvinBad={1}, Pellaro={2}, PellaroBad={3},", Corvin, CorvinBad, Pellaro,
                        PellaroBad) +
           Text::Format(" Mirelka={0}, MirelkaBad={1}, Unknown={2}, UnknownBad={3},", Mirelka, MirelkaBad, Unknown,
                        UnknownBad) +
           Text::Format(" Tolvek={0}, TolvekBad={1} , Ivrel={2}, IvrelBad={3}]", Tolvek, TolvekBad, Ivrel, IvrelBad);
}

}  // namespace Nimbra::Cloud::Save
