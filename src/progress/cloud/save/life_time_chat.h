#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "progress/cloud/save/cloud_document.h"
#include "progress/cloud/save/nullable.h"
#include "progress/line_ids.h"

namespace Nimbra::Cloud::Save {

class User;

/// What the player ever did in the rooms of one script, over all slots.
class LifeTimeChat : public CloudDocument {
public:
    static constexpr Table TABLE{"LifeTimeChat", "SID"};

    NullableText SID;
    NullableText CreatedBy;
    TextSet Selects;
    NullableText Participation;  ///< One flag for each room of the script.
    NullableText Absent;
    TextSet VN;  ///< Sections whose visual-novel part was played.
    /// How the ids in `Selects` are numbered. A document without it was written while each heart sign of an answer
    /// took a position of its section, and its ids are translated as it is read.
    int Numbering = LineIds::kNumbering;

    static std::shared_ptr<LifeTimeChat> MakeFor(const User& user, const std::string& scriptName,
                                                 const std::vector<std::string>& selects, int chatroomCount);
    /// The attributes that hold a string of flags, a room a place.
    static const std::map<std::string, std::string>& Flags();
    static std::shared_ptr<LifeTimeChat> InitFromRemoteDocument(const Platform::Cloud::Document& document);

    Table GetTable() const override { return TABLE; }
    Platform::Cloud::Document ToDocument() const override;
    void SyncWithRemoteDocument(const Platform::Cloud::Document& document);

    void SetId(const std::string& userId, const std::string& scriptName);
    void InitializeParticipation(int count);
    std::string GetScriptName() const;
};

}  // namespace Nimbra::Cloud::Save
