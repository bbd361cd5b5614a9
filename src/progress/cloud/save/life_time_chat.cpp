/*
 * Builds, reads and writes the lifetime record of one script's rooms for one player. A record
 * starts either in `MakeFor`, with flag strings full of '0', or from a cloud document through
 * `SyncWithRemoteDocument`. That second path also brings the answer ids to the current numbering,
 * so the rest of the program meets only one form of them.
 */
#include "progress/cloud/save/life_time_chat.h"

#include <algorithm>

#include "foundation/config/constants.h"
#include "platform/cloud/value.h"
#include "platform/text.h"
#include "progress/cloud/save/field_table.h"
#include "progress/cloud/save/user.h"

namespace Nimbra::Cloud::Save {

namespace {

namespace Text = Platform::Text;
using Platform::Cloud::Document;

constexpr std::tuple kFields{
    Field{"SID", &LifeTimeChat::SID},
    Field{"CreatedBy", &LifeTimeChat::CreatedBy},
    Field{"Selects", &LifeTimeChat::Selects},
    Field{"Participation", &LifeTimeChat::Participation},
    Field{"Absent", &LifeTimeChat::Absent},
    Field{"VN", &LifeTimeChat::VN},
    Field{"Numbering", &LifeTimeChat::Numbering},
};

}  // namespace

std::shared_ptr<LifeTimeChat> LifeTimeChat::MakeFor(const User& user, const std::string& scriptName,
                                                    const std::vector<std::string>& selects, int chatroomCount) {
    auto chat = std::make_shared<LifeTimeChat>();
    chat->Selects.insert(selects.begin(), selects.end());
    chat->SetId(user.ID, scriptName);
    chat->InitializeParticipation(chatroomCount);
    return chat;
}

const std::map<std::string, std::string>& LifeTimeChat::Flags() {
    static const std::map<std::string, std::string> flags{{"Participation", ""}, {"Absent", ""}};
    return flags;
}

std::shared_ptr<LifeTimeChat> LifeTimeChat::InitFromRemoteDocument(const Document& document) {
    auto chat = std::make_shared<LifeTimeChat>();
    chat->SyncWithRemoteDocument(document);
    return chat;
}

Document LifeTimeChat::ToDocument() const { return WriteDocument(*this, kFields); }

void LifeTimeChat::SyncWithRemoteDocument(const Document& document) {
    // A new record has the current numbering as its default. Without this reset, a document that
    // has no numbering would look current and its ids would stay untranslated.
    Numbering = 0;
    ReadDocument(document, *this, kFields);
    // Every write holds all the selects, read from the document first, and the games of the former numbering wrote no
    // numbering: a document without one holds former ids alone, and one with it none, whatever ids the two share.
    if (Numbering < LineIds::kNumbering && document.contains("Selects")) {
        const std::string prefix = CreatedBy + "_";
        // Cutting off the known owner keeps the rest whole: "u1_day_2" created by "u1" gives
        // "day_2". `GetScriptName`, the fallback, stops at the next underscore.
        const std::string script = SID.starts_with(prefix) ? SID.substr(prefix.size()) : GetScriptName();
        TextSet current;
        for (const auto& select : Selects) current.insert(LineIds::CurrentShort(script, select));
        Selects = std::move(current);
    }
    // Marks the ids as translated, so that the next write stores the mark and a later read doesn't
    // translate them twice.
    Numbering = LineIds::kNumbering;
}

void LifeTimeChat::SetId(const std::string& userId, const std::string& scriptName) {
    SID = userId + "_" + scriptName;
    CreatedBy = userId;
}

void LifeTimeChat::InitializeParticipation(int count) {
    // A script with few rooms still gets `ORIGINAL_MAX_DAY` places. The flags are appended, so
    // this belongs on a record whose two strings are still empty.
    const int positions = std::max(count, Constants::DAYS_LIMIT::ORIGINAL_MAX_DAY);
    Participation.append(positions, '0');
    Absent.append(positions, '0');
}

std::string LifeTimeChat::GetScriptName() const {
    const auto parts = Text::Split(SID, '_');
    return parts.size() > 1 ? parts[1] : "";
}

}  // namespace Nimbra::Cloud::Save
