/*
 * Answers lookups of pictures, guests, extra content, voices and ending movies from tables already
 * in memory. Lists, texts and numbers come back as copies, while image and extra content rows come
 * back as pointers into the tables. Such a pointer is null when no row fits, and it must not be
 * kept across a new load. Nothing here changes a table, so the calls need no order beyond the load
 * itself.
 */
#include "foundation/data_model/nx_data_table.h"

#include "foundation/data_model/row_lookup.h"
#include "foundation/localization/locality.h"
#include "platform/text.h"

namespace Nimbra::DataModel {

// An image without a size row reports 1280 by 1920, which a caller can't tell from a stored size;
// HasImageSize tells the two apart.
constexpr int kUnknownImageWidth = 1280;
constexpr int kUnknownImageHeight = 1920;

NXDataTable::Texts NXDataTable::GetBGList(const std::string& chatRoomName) {
    return ValueOrEmpty(_charRoomBGDic, chatRoomName);
}

bool NXDataTable::HasBGList(const std::string& chatRoomName) { return _charRoomBGDic.contains(chatRoomName); }

// Joins the lists of the rooms whose name contains `name`, in the map's order. A background listed
// for two such rooms appears twice.
NXDataTable::Texts NXDataTable::GetBGListContains(const std::string& name) {
    Texts all;
    for (const auto& [room, backgrounds] : _charRoomBGDic) {
        if (Platform::Text::Contains(room, name)) all.insert(all.end(), backgrounds.begin(), backgrounds.end());
    }
    return all;
}

NXDataTable::Texts NXDataTable::GetCGList(const std::string& chatRoomName) {
    return ValueOrEmpty(_charRoomCGDic, chatRoomName);
}

bool NXDataTable::HasCGList(const std::string& chatRoomName) { return _charRoomCGDic.contains(chatRoomName); }

const PhotoAlbumListModel* NXDataTable::GetImageInfo(const std::string& imageName) {
    return _PhotoAlbumDic.Find(imageName);
}

std::string NXDataTable::GetPhotoThumbnailFileName(const std::string& characterName) {
    return ValueOrEmpty(_PhotoThumbnail, characterName)._fileName;
}

int NXDataTable::GetImageWidth(const std::string& imageName) {
    const auto* size = _imageSizeDic.Find(imageName);
    return size ? size->Width : kUnknownImageWidth;
}

int NXDataTable::GetImageHeight(const std::string& imageName) {
    const auto* size = _imageSizeDic.Find(imageName);
    return size ? size->Height : kUnknownImageHeight;
}

bool NXDataTable::HasImageSize(const std::string& imageName) { return _imageSizeDic.contains(imageName); }

std::string NXDataTable::GetGuestName(int index) { return ValueOrEmpty(_GuestInfoDicIndexKey, index); }

std::string NXDataTable::GetGuestNameToLowerInvariant(int index) {
    return Platform::Text::ToLower(GetGuestName(index));
}

int NXDataTable::GetGuestIndex(const std::string& name) {
    // The pointer decides, not the number, so a guest stored under index 0 is not taken for an
    // unknown one.
    const auto* index = _GuestInfoDicNameKey.Find(name);
    return index ? *index : -1;
}

NXDataTable::Texts NXDataTable::GetGuestListByType(eGuestType type) {
    // `operator[]` would add an empty list for an unlisted type; this way a lookup leaves the map
    // as it is.
    return _GuestInfoDic.contains(type) ? _GuestInfoDic.at(type) : Texts();
}

const DLCInfoDataModel* NXDataTable::GetDLCInfo(Constants::DLC_ITEM::eDLCType idx) {
    return GetDLCInfo(static_cast<int>(idx));
}

// Matches the `_Idx` column, not the position of the row in the list.
const DLCInfoDataModel* NXDataTable::GetDLCInfo(int idx) { return FindRow(_DLCInfoList, &DLCInfoDataModel::_Idx, idx); }

const DLCInfoDataModel* NXDataTable::GetDLCInfo(const std::string& route) {
    return FindRow(_DLCInfoList, &DLCInfoDataModel::_Route, route);
}

NXDataTable::Texts NXDataTable::GetDLCRouteList() {
    Texts routes;
    for (const auto& row : _DLCInfoList) routes.push_back(row._Route);
    return routes;
}

Constants::SETTING::eVoiceName NXDataTable::GetVoiceNameKey(const std::string& npcName) {
    const auto* row = FindRow(_voiceNpcNameList, &VoiceNpcNameModel::NpcName, npcName);
    return row ? row->VoiceKey : Constants::SETTING::eVoiceName::other;
}

std::string NXDataTable::GetEndingMovieUrl(const std::string& endingType) {
    const auto locale = Localization::Locality::GetLanguage();
    // The type must be the outer loop: with rows "default" then "good" in the current language,
    // asking for "good" still finds the second row. "default" is tried only after all rows failed,
    // and rows of other languages are never used.
    for (const auto& type : {endingType, std::string("default")}) {
        for (const auto& row : _EndingMovieUrlList) {
            if (row._Lang == locale && row._EndType == type) return row._Url;
        }
    }
    return {};
}

}  // namespace Nimbra::DataModel
