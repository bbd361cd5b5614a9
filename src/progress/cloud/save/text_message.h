#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/date_time.h"
#include "platform/ordered_map.h"
#include "progress/cloud/save/nullable.h"
#include "progress/line_ids.h"
#include "progress/storage/temporary/heart.h"

namespace Nimbra::Cloud::Save {

/// Line uid to the stored UTC time from which the line may be shown, in insertion order.
using DatedUidMap = Platform::OrderedMap<std::string, std::string>;
using DatedUid = std::pair<std::string, std::string>;

/// A text-message thread: one character's texts of one section.
class TextMessage {
public:
    NullableText Npc;
    NullableText Section;
    bool IsPresent = false;
    bool AnticipatingMessage = false;
    bool Seen = false;
    Nullable<DatedUidMap> DatedUids;
    Nullable<std::vector<std::string>> HeartUids;  ///< Lines whose hearts were granted.
    /// How the stored line ids are numbered; a record read without it has its ids translated (`LineIds`).
    int Numbering = LineIds::kNumbering;

    bool HasValidUids() const { return DatedUids.IsSet(); }
    bool HasValidHeartUids() const { return HeartUids.IsSet(); }
    void AppendDatedUidDirectly(const std::string& uid);
    /// Returns how many were new.
    int AppendDatedUidsFromCollection(const DatedUidMap& datedUids);
    /// Records the hearts not granted yet, and returns them.
    std::vector<Storage::Temporary::Heart> AppendNeededHearts(const std::vector<Storage::Temporary::Heart>& hearts);
    bool HasHeartUid(const std::string& uid);

    std::vector<DatedUid> GetSortDatedUids() const;
    std::string GetLatestUid() const;
    /// The last of the leading lines whose time has come; an empty uid and the time now when there is none.
    DatedUid ResolveLatestViewableDatedUid();
    std::string GetLatestViewableUid();
    std::optional<Platform::DateTime> GetLastestViewableDate();
    Platform::DateTime ResolveDateTimeFromLine(const std::string& uid = {}) const;
    bool IsNewTextMessageAvailable() const;
    bool IsUnread() const;
    std::string ToString() const;

    static constexpr char StoredName[] = "Nimbra.Cloud.Save.TextMessage";
    void Describe(Platform::Nrbf::Fields& fields);
};

}  // namespace Nimbra::Cloud::Save
