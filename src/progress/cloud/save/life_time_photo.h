#pragma once

#include <memory>
#include <string>
#include <vector>

#include "progress/cloud/save/cloud_document.h"
#include "progress/cloud/save/nullable.h"

namespace Nimbra::Cloud::Save {

class User;

/// The status (`PHOTO_ALBUM::STATUS`) of every picture of every album.
class LifeTimePhoto : public CloudDocument {
public:
    static constexpr Table TABLE{"LifeTimePhoto", "ID"};
    using Album = Nullable<std::vector<int>>;

    NullableText ID;
    Album Torvane;
    Album Drav;
    Album Corvin;
    Album Pellaro;
    Album Mirelka;
    Album Tolvek;
    Album Common;
    Album AprilFools;
    Album Unknown;
    Album Sorel;
    Album Event;
    Album NerithBehind;

    static void GetReadyCharacterMaxCount();
    static std::shared_ptr<LifeTimePhoto> MakeFor(const User& user);
    /// The stored document, brought to the current album sizes.
    static std::shared_ptr<LifeTimePhoto> MakeForIfMissing(const User& user, const LifeTimePhoto& stored);
    /// Growing a list asks the player to store the document again.
    static std::vector<int> NewContentsListSizeAdjustment(std::vector<int> list, int size);
    static std::shared_ptr<LifeTimePhoto> InitFromRemoteDocument(const Platform::Cloud::Document& document);

    Table GetTable() const override { return TABLE; }
    Platform::Cloud::Document ToDocument() const override;
    /// Appends the albums of a document in the older form, which holds them as number sets.
    void SyncWithRemoteDocument(const Platform::Cloud::Document& document);

    /// The album of a type code; null for an unknown one.
    Album* FindAlbum(const std::string& type);
    const Album* FindAlbum(const std::string& type) const;
    bool SaveAsSeenIfNeeded(int status, int index, const std::string& type);
    bool HasNewPhotos(const std::string& type) const;
    bool HasAnyNewPhotos() const;
};

}  // namespace Nimbra::Cloud::Save
