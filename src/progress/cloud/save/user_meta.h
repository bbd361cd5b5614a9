#pragma once

#include <optional>
#include <string>

#include "progress/cloud/save/cloud_document.h"
#include "progress/cloud/save/nullable.h"

namespace Nimbra::Cloud::Save {

/// The second account-wide document: one-time marks and receipts.
class UserMeta : public CloudDocument {
public:
    static constexpr Table TABLE{"UserMeta", "ID"};

    NullableText ID;
    int MXE = 0;
    Nullable<TextSet> PEL;  ///< Entries of an event code, '_' and a time stamp.
    bool APC = false;       ///< Every scheduled notification was cancelled once.
    NullableText HR;
    NullableText SE;
    Nullable<TextSet> DLC;  ///< One receipt for each special item bought.

    Table GetTable() const override { return TABLE; }
    Platform::Cloud::Document ToDocument() const override;

    /// Resets every field first. Throws on a malformed number.
    void InitUserMetaDataFromRemoteDocument(const Platform::Cloud::Document& document);
    std::optional<double> FindLastActiveEventTimeStamp(int eventCode) const;
    std::string ToString() const;
};

}  // namespace Nimbra::Cloud::Save
