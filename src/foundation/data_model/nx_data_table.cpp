/*
 * Fills the static tables that hold the game's data. LoadData reads them one after another from
 * the data-table bundle, and the helpers turn row lists into maps: Grouped allows many rows under
 * a key, while Keyed insists on one. A bad cell or a repeated key travels up as a TableError to
 * LoadData, which logs it and returns false. Tables filled before that point keep their new
 * content, so the data counts as loaded only when the result is true.
 */
#include "foundation/data_model/nx_data_table.h"

#include <algorithm>

#include "asset_bundles/config/asset_bundle_constants.h"
#include "asset_bundles/load_asset/arbiter.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/csv_data_loader.h"
#include "foundation/table_error.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "script_engine/archive/script.h"
#include "story_tables/config/archives/missed_texts.h"
#include "story_tables/config/archives/phone.h"

namespace Nimbra::DataModel {

namespace {

namespace Text = Platform::Text;

/// The short ids that "EndingMovieUrl" may give in place of an address, and the files they stand for.
const Constants::TextMap kMovieFiles{
    {"secret-1-en", "NX-secret-ending.mp4"},         {"secret-1-es", "NX-secret-ending-ES.mp4"},
    {"normal-1-en", "NX-normal-ending.mp4"},         {"normal-1-es", "NX-normal-endingES.mp4"},
    {"good-end-en", "NX-good-ending.mp4"},           {"good-end-es", "NX-good-ending-ES.mp4"},
    {"tolvek-a-en", "Tolvek-route-afterending.mp4"}, {"tolvek-e-en", "Tolvek-route-Ending.mp4"},
    {"tolvek-e-es", "Tolvek-route-ending-ES.mp4"},   {"unknown1-es", "U-route-ending-ES.mp4"},
    {"sorel-e1-en", "Sorel-route-ending.mp4"},       {"after-st-en", "after-story-ending-en.mp4"},
    {"after-st-es", "after-story-ending-es.mp4"},    {"after-st-ko", "after-story-ending-ko.mp4"},
};

// Uses a new loader for each table because a loader appends to the rows it already has. The result
// is returned by value: the loader hands out a reference to its own list, which is gone once this
// call ends.
template <typename Row>
std::vector<Row> Read(const std::string& table) {
    return CSVDataLoader<Row>().DeserializeFromAssetbundle(table);
}

/// The rows, or one `value` of each, listed under their key.
template <typename Row, typename Projection = std::identity>
auto Grouped(const std::vector<Row>& rows, std::string Row::*key, Projection value = {}) {
    // The value type follows from the projection. Without one it is the whole row, copied; with a
    // member pointer such as `&ChatRoomBGModel::BGName` it is just that member.
    NXDataTable::ByName<std::vector<std::decay_t<std::invoke_result_t<Projection, const Row&>>>> groups;
    // Rows under one key stay in table order.
    for (const auto& row : rows) groups[row.*key].push_back(std::invoke(value, row));
    return groups;
}

/// The rows, or one `value` of each, under a key that must be unique.
template <typename Row, typename Key, typename Projection = std::identity>
auto Keyed(const std::string& table, const std::vector<Row>& rows, Key Row::*key, Projection value = {}) {
    Platform::OrderedMap<Key, std::decay_t<std::invoke_result_t<Projection, const Row&>>> keyed;
    for (const auto& row : rows) {
        if (!keyed.emplace(row.*key, std::invoke(value, row)).second) {
            // The map grows by one for each row accepted, so its size plus one is the number of
            // the row that failed: after two good rows, a repeat is reported as row 3. This
            // matches the loader, which also counts data rows from 1.
            throw TableError(table, keyed.size() + 1, Text::Format("the key \"{0}\" is there already", row.*key));
        }
    }
    return keyed;
}

// For tables whose rows are needed whole under a text key. A repeated key ends the load.
template <typename Row>
NXDataTable::ByName<Row> ReadKeyed(const std::string& table, std::string Row::*key) {
    return Keyed(table, Read<Row>(table), key);
}

// The table writes "null" for a missing present file or route, which becomes empty here. The name
// and the absent file are passed on as they stand. The event flag is a text column, so it is
// compared in lower case, and anything but "true" counts as false.
std::shared_ptr<Archive::Script> MakeScript(const DialogueScriptModel& row) {
    return std::make_shared<Archive::Script>(row._Name, row._AbsentFile, NXDataTable::GetNullOrText(row._PresentFile),
                                             NXDataTable::GetNullOrText(row._Route),
                                             Text::ToLower(row._IsEvents) == "true", row._Script);
}

}  // namespace

// Static members need a definition outside the class. Taking each type from the declaration with
// decltype means that a changed type is edited only in the header.
decltype(NXDataTable::_DLCInfoList) NXDataTable::_DLCInfoList;
decltype(NXDataTable::_BehindEpList) NXDataTable::_BehindEpList;
decltype(NXDataTable::_BehindFreeTalk) NXDataTable::_BehindFreeTalk;
decltype(NXDataTable::_DaltorvaneDlcEpList) NXDataTable::_DaltorvaneDlcEpList;
decltype(NXDataTable::_GuestInfoDicIndexKey) NXDataTable::_GuestInfoDicIndexKey;
decltype(NXDataTable::_GuestInfoDicNameKey) NXDataTable::_GuestInfoDicNameKey;
decltype(NXDataTable::_PhotoAlbumDic) NXDataTable::_PhotoAlbumDic;
decltype(NXDataTable::_PhotoThumbnail) NXDataTable::_PhotoThumbnail;
decltype(NXDataTable::_seasonalDic) NXDataTable::_seasonalDic;
decltype(NXDataTable::_SeasonalProfileDic) NXDataTable::_SeasonalProfileDic;
decltype(NXDataTable::_ProfilePicList) NXDataTable::_ProfilePicList;
decltype(NXDataTable::_ProfileBgList) NXDataTable::_ProfileBgList;
decltype(NXDataTable::_ServerInfo) NXDataTable::_ServerInfo;
decltype(NXDataTable::_EndingMovieUrlList) NXDataTable::_EndingMovieUrlList;
decltype(NXDataTable::_DialogueScriptDicByType) NXDataTable::_DialogueScriptDicByType;
decltype(NXDataTable::_DialogueScriptDicByTypeDic) NXDataTable::_DialogueScriptDicByTypeDic;
decltype(NXDataTable::_PartyroomList) NXDataTable::_PartyroomList;
decltype(NXDataTable::_ChatroomDic) NXDataTable::_ChatroomDic;
decltype(NXDataTable::_ChatroomScriptDic) NXDataTable::_ChatroomScriptDic;
decltype(NXDataTable::_PartialDayList) NXDataTable::_PartialDayList;
decltype(NXDataTable::_DayList) NXDataTable::_DayList;
decltype(NXDataTable::_DayDic) NXDataTable::_DayDic;
decltype(NXDataTable::_StoryBranchList) NXDataTable::_StoryBranchList;
decltype(NXDataTable::_LastChatroomInfos) NXDataTable::_LastChatroomInfos;
decltype(NXDataTable::_LastChatroomDic) NXDataTable::_LastChatroomDic;
decltype(NXDataTable::_voiceNpcNameList) NXDataTable::_voiceNpcNameList;
decltype(NXDataTable::_charRoomBGDic) NXDataTable::_charRoomBGDic;
decltype(NXDataTable::_charRoomCGDic) NXDataTable::_charRoomCGDic;
decltype(NXDataTable::_GuestInfoDic) NXDataTable::_GuestInfoDic;
decltype(NXDataTable::_imageSizeDic) NXDataTable::_imageSizeDic;

// Only a TableError is turned into false; other exceptions pass through to the caller.
bool NXDataTable::LoadData() {
    try {
        LoadAsset::Arbiter::LoadSplitDownloadAssetBundleInfo();
        LoadDLCInfo();
        _BehindEpList = Read<BehindDataModel>("BehindInfo");
        _BehindFreeTalk = Read<BehindFreeTalkDataModel>("BehindFreeTalkInfo");
        LoadEndingMovieUrlList();
        LoadDialogueScript();
        _PartyroomList = Read<PartyroomModel>("PartyroomTable");
        LoadChatRoomTable();
        _PartialDayList = Read<PartialDayModel>("PartialDayTable");
        LoadDay();
        _StoryBranchList = Read<StoryBranchModel>("StoryBranch");
        _LastChatroomInfos = Read<LastChatroomInfo>("LastChatroomInfo");
        LoadVoiceNpcName();
        // Keeps only the background names for each room, not the rows, so a room may list several.
        _charRoomBGDic =
            Grouped(Read<ChatRoomBGModel>("ChatRoomBGTable"), &ChatRoomBGModel::CharRoomName, &ChatRoomBGModel::BGName);
        LoadGuestInfo();
        _charRoomCGDic =
            Grouped(Read<ChatRoomCGModel>("ChatRoomCGTable"), &ChatRoomCGModel::CharRoomName, &ChatRoomCGModel::CGName);
        // An image name may stand in this table once, as may a character name in the next; a
        // second one fails the whole load.
        _PhotoAlbumDic = ReadKeyed("PhotoAlbumList", &PhotoAlbumListModel::_imageName);
        _PhotoThumbnail = ReadKeyed("PhotoThumbnail", &PhotoThumbnailModel::_characterName);
        LoadImageSize();
        _ProfilePicList = Read<ProfileDataModel>("Profile");
        _ProfileBgList = Read<ProfileDataModel>("ProfileBG");
        _seasonalDic = ReadKeyed("SeasonalTable", &SeasonalModel::Key);
        _SeasonalProfileDic =
            Grouped(Read<SeasonalProfileDataModel>("SeasonalProfile"), &SeasonalProfileDataModel::Key);
        _DaltorvaneDlcEpList = Read<DaltorvaneDlcModel>("DaltorvaneDlcInfo");
        // These loaders belong to other classes but run inside the same try, so a TableError from
        // them ends the load in the same way.
        Config::Archives::TEXT_MESSAGE::LoadMissedTexts();
        Config::Archives::PHONE::LoadPhoneTables();
        Config::AssetBundleConstants::NEED_DOWNLOAD_ASSET_BUNDLES::LoadPhoneVoices();
    } catch (const TableError& error) {
        Platform::Log::Error("{}", error.what());
        return false;
    }
    // Has to come after the last read, since LoadText looks for each table in this bundle first.
    UnLoadAssetbundle();
    return true;
}

void NXDataTable::UnLoadAssetbundle() {
    AssetBundleSystem::AssetBundleManager::Unload(Constants::ASSET_BUNDLE::DATATABLE);
}

std::string NXDataTable::GetNullOrText(const std::string& data) { return data == "null" ? std::string() : data; }

// Splits a list cell at its bars: "a|b" gives two texts, and "null" gives an empty list.
NXDataTable::Texts NXDataTable::GetSplitData(const std::string& data) {
    return data == "null" ? Texts() : Text::Split(data, '|');
}

void NXDataTable::LoadDLCInfo() {
    _DLCInfoList = Read<DLCInfoDataModel>("DLCInfo");
    // The sort is stable, so entries with equal order keep their table order: orders 2, 1, 1 come
    // out as the two 1 rows in table order and then the 2.
    std::ranges::stable_sort(_DLCInfoList, {}, &DLCInfoDataModel::_SortOrder);
}

void NXDataTable::LoadEndingMovieUrlList() {
    _EndingMovieUrlList = Read<EndingTypeMovieUrlModel>("EndingMovieUrl");
    for (auto& row : _EndingMovieUrlList) {
        // Only a known short id is rewritten, so a full address in the table stays as it is.
        // "good-end-en" becomes the content address followed by "/stream/NX-good-ending.mp4". The
        // address is joined at load time, so the settings must hold it before LoadData runs.
        if (const auto file = kMovieFiles.find(row._Url); file != kMovieFiles.end()) {
            row._Url = Platform::Settings::Current().Global.ContentUrl + "/stream/" + file->second;
        }
    }
}

void NXDataTable::LoadDialogueScript() {
    constexpr char table[] = "DialogueScriptTable";
    // Read once and indexed twice: the map by type holds plain rows, the other one a shared script
    // object for each script key. That key must be unique across the whole table, not just within
    // its type.
    const auto rows = Read<DialogueScriptModel>(table);
    _DialogueScriptDicByType = Grouped(rows, &DialogueScriptModel::_Type);
    _DialogueScriptDicByTypeDic = Keyed(table, rows, &DialogueScriptModel::_Script, MakeScript);
}

void NXDataTable::LoadChatRoomTable() {
    // The same rows are copied into two maps, so that they can be found by room or by dialogue
    // script.
    const auto rows = Read<ChatroomModel>("ChatroomTable");
    _ChatroomDic = Grouped(rows, &ChatroomModel::_Chatroom);
    _ChatroomScriptDic = Grouped(rows, &ChatroomModel::_DialogueScript);
    // Emptied so that entries from an earlier load do not outlive the rows just replaced.
    _LastChatroomDic.clear();
}

void NXDataTable::LoadDay() {
    _DayList = Read<DayModel>("DayTable");
    // Cleared together with the list, so that no day from an earlier load stays behind.
    _DayDic.clear();
}

void NXDataTable::LoadVoiceNpcName() {
    constexpr char table[] = "VoiceNpcNameTable";
    // Works on a local list that is moved into place at the end, so an unknown voice leaves the
    // previous list whole.
    auto rows = Read<VoiceNpcNameModel>(table);
    for (size_t index = 0; index < rows.size(); ++index) {
        // The position in VOICE_NAMES is cast straight to the enum, so the two must keep the same
        // order: the name at index 2 becomes the enum value 2.
        const int voice = Constants::SETTING::VOICE_NAMES.IndexOf(rows[index].voice);
        if (voice < 0) throw TableError(table, index + 1, "there is no voice \"" + rows[index].voice + "\"");
        rows[index].VoiceKey = static_cast<Constants::SETTING::eVoiceName>(voice);
    }
    _voiceNpcNameList = std::move(rows);
}

void NXDataTable::LoadGuestInfo() {
    constexpr char table[] = "GuestListTable";
    const auto rows = Read<GuestInfoModel>(table);
    // The table is indexed both ways, number to name and name to number, so both columns must be
    // free of repeats.
    _GuestInfoDicIndexKey = Keyed(table, rows, &GuestInfoModel::Index, &GuestInfoModel::Name);
    _GuestInfoDicNameKey = Keyed(table, rows, &GuestInfoModel::Name, &GuestInfoModel::Index);
    // The loop below appends, so without this a second load would list each guest twice.
    _GuestInfoDic.clear();
    for (const auto& row : rows) _GuestInfoDic[static_cast<eGuestType>(row.Type)].push_back(row.Name);
}

void NXDataTable::LoadImageSize() {
    const auto rows = Read<ImageSizeInfo>("ImageSize");
    _imageSizeDic.clear();
    // A repeated image name keeps its first row and raises no error, unlike the tables that go
    // through Keyed. The clear above matters for the same reason: emplace would otherwise hold on
    // to sizes from an earlier load.
    for (const auto& row : rows) _imageSizeDic.emplace(row.ImageName, row);
}

}  // namespace Nimbra::DataModel
