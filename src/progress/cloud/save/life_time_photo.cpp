/*
 * Keeps the status of each album picture and fits stored albums to the pictures the game has now.
 * `GetReadyCharacterMaxCount` has to fill the shared `AlbumSizes` first, since `MakeForIfMissing`
 * cuts or fills up every album to those sizes. Reading a document leaves the sizes as they were
 * stored; the fitting is a separate step. Type codes lead to albums through one table, which the
 * lookups, the fitting and the search for new pictures share.
 */
#include "progress/cloud/save/life_time_photo.h"

#include <algorithm>
#include <utility>

#include "foundation/config/constants.h"
#include "foundation/data_model/nx_data_table.h"
#include "platform/cloud/value.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/save/field_table.h"
#include "progress/cloud/save/life_time_photo_component.h"
#include "progress/cloud/save/user.h"
#include "progress/cloud/sub_manager/photo_album_system.h"

namespace Nimbra::Cloud::Save {

namespace {

using DataModel::NXDataTable;
using Platform::Cloud::Document;
using SubManager::PhotoAlbumSystem;
namespace STATUS = Constants::PHOTO_ALBUM::STATUS;
namespace TYPE = Constants::PHOTO_ALBUM::TYPE;

constexpr std::tuple kFields{
    Field{"ID", &LifeTimePhoto::ID},
    Field{"Torvane", &LifeTimePhoto::Torvane},
    Field{"Drav", &LifeTimePhoto::Drav},
    Field{"Corvin", &LifeTimePhoto::Corvin},
    Field{"Pellaro", &LifeTimePhoto::Pellaro},
    Field{"Mirelka", &LifeTimePhoto::Mirelka},
    Field{"Tolvek", &LifeTimePhoto::Tolvek},
    Field{"Common", &LifeTimePhoto::Common},
    Field{"AprilFools", &LifeTimePhoto::AprilFools},
    Field{"Unknown", &LifeTimePhoto::Unknown},
    Field{"Sorel", &LifeTimePhoto::Sorel},
    Field{"Event", &LifeTimePhoto::Event},
    Field{"NerithBehind", &LifeTimePhoto::NerithBehind},
};

// Type codes differ from the member names in places: `SPF` leads to `AprilFools`. An album missing
// here is not fitted to its size and can't be found by code.
constexpr std::pair<const char*, LifeTimePhoto::Album LifeTimePhoto::*> kAlbums[]{
    {TYPE::TORVANE, &LifeTimePhoto::Torvane}, {TYPE::DRAV, &LifeTimePhoto::Drav},
    {TYPE::CORVIN, &LifeTimePhoto::Corvin},   {TYPE::PELLARO, &LifeTimePhoto::Pellaro},
    {TYPE::MIRELKA, &LifeTimePhoto::Mirelka}, {TYPE::TOLVEK, &LifeTimePhoto::Tolvek},
    {TYPE::COMMON, &LifeTimePhoto::Common},   {TYPE::SPF, &LifeTimePhoto::AprilFools},
    {TYPE::UNKNOWN, &LifeTimePhoto::Unknown}, {TYPE::SOREL, &LifeTimePhoto::Sorel},
    {TYPE::EVENT, &LifeTimePhoto::Event},     {TYPE::NERITHBEHIND, &LifeTimePhoto::NerithBehind}};

/// Where the single picture of an older event album stands now.
constexpr std::size_t kFirstEventPicture = 2;

}  // namespace

void LifeTimePhoto::GetReadyCharacterMaxCount() {
    auto& sizes = LifeTimePhotoComponent::AlbumSizes;
    // The counts are raised one picture at a time, so a second run without this would double them.
    sizes.clear();
    for (const auto& [name, picture] : NXDataTable::_PhotoAlbumDic) ++sizes[picture._characterName];
}

std::shared_ptr<LifeTimePhoto> LifeTimePhoto::MakeFor(const User& user) { return MakeForIfMissing(user, {}); }

std::shared_ptr<LifeTimePhoto> LifeTimePhoto::MakeForIfMissing(const User& user, const LifeTimePhoto& stored) {
    auto photos = std::make_shared<LifeTimePhoto>();
    photos->ID = user.ID;
    for (const auto& [type, album] : kAlbums) {
        // A type without any picture in the data table gets the size 0, and its album comes out
        // empty.
        const int size = LifeTimePhotoComponent::AlbumSizes[type];
        (*photos).*album = (stored.*album).IsSet() ? NewContentsListSizeAdjustment(stored.*album, size)
                                                   : std::vector<int>(size, STATUS::LOCKED);
    }
    // The length is tested on the stored list, because the new one has already grown. With four
    // pictures now, a stored [x] has become [x, locked, locked, locked], and the swap makes it
    // [locked, locked, x, locked].
    if (stored.Event.size() == 1 && photos->Event.size() > kFirstEventPicture) {
        std::swap(photos->Event[0], photos->Event[kFirstEventPicture]);
    }
    return photos;
}

std::vector<int> LifeTimePhoto::NewContentsListSizeAdjustment(std::vector<int> list, int size) {
    // Only growth raises the flag; a list that is too long is cut by the `resize` below without
    // asking for a new save.
    if (std::ssize(list) < size && Manager::Player) Manager::Player->LtpArraySizeRefreshAsync = true;
    list.resize(size, STATUS::LOCKED);
    return list;
}

std::shared_ptr<LifeTimePhoto> LifeTimePhoto::InitFromRemoteDocument(const Document& document) {
    auto photos = std::make_shared<LifeTimePhoto>();
    ReadDocument(document, *photos, kFields);
    return photos;
}

Document LifeTimePhoto::ToDocument() const { return WriteDocument(*this, kFields); }

void LifeTimePhoto::SyncWithRemoteDocument(const Document& document) {
    ForEachField(kFields, [&]<class T>(const Field<LifeTimePhoto, T>& field) {
        if constexpr (std::is_same_v<T, Album>) {
            // `NerithBehind` is looked up under its type code, the other albums under their field
            // names.
            const char* name = field.member == &LifeTimePhoto::NerithBehind ? TYPE::NERITHBEHIND : field.name;
            for (const int status : Platform::Cloud::Attribute(document, name).AsInts())
                (this->*field.member).push_back(status);
        } else if (document.contains(field.name)) {
            Attributes::Read(document.at(field.name), this->*field.member);
        }
    });
}

const LifeTimePhoto::Album* LifeTimePhoto::FindAlbum(const std::string& type) const {
    for (const auto& [code, album] : kAlbums) {
        if (type == code) return &(this->*album);
    }
    return nullptr;
}

LifeTimePhoto::Album* LifeTimePhoto::FindAlbum(const std::string& type) {
    // The cast only takes back the `const` added in this line; the object itself isn't `const`
    // here.
    return const_cast<Album*>(std::as_const(*this).FindAlbum(type));
}

bool LifeTimePhoto::SaveAsSeenIfNeeded(int status, int index, const std::string& type) {
    // The result depends on the given status alone: it is true for any status but `SEEN`, even
    // when the album or the index is unknown and nothing was changed.
    if (status == STATUS::SEEN) return false;
    Album* album = FindAlbum(type);
    if (album && index >= 0 && index < std::ssize(*album)) (*album)[index] = STATUS::SEEN;
    return true;
}

bool LifeTimePhoto::HasNewPhotos(const std::string& type) const {
    const Album* album = FindAlbum(type);
    return album && PhotoAlbumSystem::HasUnlockedPhotos(*album);
}

bool LifeTimePhoto::HasAnyNewPhotos() const {
    // Stops at the first album with a new picture.
    return std::ranges::any_of(kAlbums, [this](const auto& album) { return HasNewPhotos(album.first); });
}

}  // namespace Nimbra::Cloud::Save
