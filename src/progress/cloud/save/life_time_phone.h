#pragma once

#include <memory>

#include "progress/cloud/save/cloud_document.h"
#include "progress/cloud/save/nullable.h"

namespace Nimbra::Cloud::Save {

/// The sections and answers of one call script that the player ever heard and gave.
class LifeTimePhone : public CloudDocument {
public:
    static constexpr Table TABLE{"LifeTimePhone", "SID"};

    NullableText SID;
    NullableText CreatedBy;
    TextSet Sections;
    TextSet Selects;

    /// Also corrects renamed sections, and stores the document again when there was one.
    static std::shared_ptr<LifeTimePhone> InitFromRemoteDocument(const Platform::Cloud::Document& document);

    Table GetTable() const override { return TABLE; }
    Platform::Cloud::Document ToDocument() const override;
    void SyncWithRemoteDocument(const Platform::Cloud::Document& document);

    std::shared_ptr<LifeTimePhone> DeepCopy() const { return std::make_shared<LifeTimePhone>(*this); }
};

}  // namespace Nimbra::Cloud::Save
