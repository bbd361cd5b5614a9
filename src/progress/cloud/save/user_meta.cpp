/*
 * Converts the document to and from its remote form and looks up event stamps in it. One field
 * table drives both directions, so writing and reading cover the same attributes.
 */
#include "progress/cloud/save/user_meta.h"

#include "platform/cloud/value.h"
#include "platform/log.h"
#include "platform/text.h"
#include "progress/cloud/save/field_table.h"

namespace Nimbra::Cloud::Save {

namespace {

namespace Log = Platform::Log;
namespace Text = Platform::Text;
using Platform::Cloud::Document;

constexpr FieldOptions kOrUnset{.fallback = nullptr};

constexpr std::tuple kFields{
    Field{"ID", &UserMeta::ID, kOrUnset}, Field{"MXE", &UserMeta::MXE},         Field{"PEL", &UserMeta::PEL},
    Field{"APC", &UserMeta::APC},         Field{"HR", &UserMeta::HR, kOrUnset}, Field{"SE", &UserMeta::SE, kOrUnset},
    Field{"DLC", &UserMeta::DLC},
};

}  // namespace

Document UserMeta::ToDocument() const { return WriteDocument(*this, kFields); }

void UserMeta::InitUserMetaDataFromRemoteDocument(const Document& document) {
    // An object that is read into twice must not keep values from the earlier document.
    ID = HR = SE = "";
    PEL = DLC = TextSet();
    MXE = 0;
    APC = false;
    ReadDocument(document, *this, kFields);
}

std::optional<double> UserMeta::FindLastActiveEventTimeStamp(int eventCode) const {
    // Searches from the end of the set, so the last good entry of the code wins. For code 12,
    // "12_80.5" gives 80.5, while "12_x" and a bare "12" are logged and the search goes on.
    for (auto entry = PEL.rbegin(); entry != PEL.rend(); ++entry) {
        const auto parts = Text::Split(*entry, '_');
        if (parts[0] != std::to_string(eventCode)) continue;
        if (const auto stamp = parts.size() > 1 ? Text::ParseDouble(parts[1]) : std::nullopt) return stamp;
        Log::Warning("Skipping the malformed event stamp \"{}\"", *entry);
    }
    return std::nullopt;
}

std::string UserMeta::ToString() const {
    return Text::Format("[UserMeta: ID={0}, MXE={1}, PEL={2}, APC={3}, HR={4}, DLC={5}]", ID, MXE, ListText(PEL), APC,
                        HR, ListText(DLC));
}

}  // namespace Nimbra::Cloud::Save
