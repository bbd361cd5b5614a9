#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/data_model/chatroom_groups.h"
#include "foundation/data_model/dialogue_keys.h"
#include "foundation/data_model/rows.h"
#include "foundation/timeline_fwd.h"
#include "platform/ordered_map.h"

namespace Nimbra::DataModel {

/// Day lists of "DayTable"; "_EXTRA" marks the replay variant. The name of a value is its key in the table.
enum class eDays {
    COMMON3,
    TOLVEK,
    FIRST_DAY_AS_EXTRA,
    TOLVEK_EXTRA,
    UNKNOWN_EXTRA,
    UNKNOWN,
    FIRST_DAY_EXTRA,
    COMMON1,
    COMMON1_BAD,
    COMMON2,
    COMMON2_BAD,
    PELLARO,
    PELLARO_EXTRA,
    MIRELKA,
    MIRELKA_EXTRA,
    DRAV,
    DRAV_EXTRA,
    TORVANE,
    TORVANE_EXTRA,
    CORVIN,
    CORVIN_EXTRA,
    IVREL_AFTER
};

const char* ToString(eDays value);

/// The registry of the data tables. A lookup that finds nothing gives null, an empty list or the empty text.
class NXDataTable {
public:
    using eChatRoom = DataModel::eChatRoom;
    using eDays = DataModel::eDays;
    using eScritpDialogue = DataModel::eScritpDialogue;
    enum class eType { none, route, christmas };
    enum class eGuestType { None, Casual, Deep, AsCommon, Max };

    using Texts = std::vector<std::string>;
    template <typename Value>
    using ByName = Platform::OrderedMap<std::string, Value>;

    /// Reads every table, then unloads their bundle. A bad cell or a repeated key is logged with its table and row,
    /// ends the load there and gives false.
    static bool LoadData();
    static void UnLoadAssetbundle();

    // Cells.
    static std::string GetNullOrText(const std::string& data);
    static Texts GetSplitData(const std::string& data);
    static bool GetBool(int data) { return data == 1; }

    // Rooms. Each call builds new ones, with day 0.
    static ChatroomList::ChatroomPtr CreateRoom(const ChatroomModel& o);
    static std::vector<std::shared_ptr<ChatroomList::StoryBranch>> GetStoryBranch(const std::string& chatroom);
    static std::shared_ptr<ChatroomList::Partyroom> GetPartyRoom(const std::string& parentName);
    static ChatroomList::Chatrooms GetChatroom(const std::string& roomName);
    static ChatroomList::Chatrooms GetChatroom(eChatRoom roomName);
    static ChatroomList::Chatrooms GetChatroomList(eChatRoom roomName) { return GetChatroom(roomName); }
    /// By the script's `Name`.
    static ChatroomList::ChatroomPtr GetChatroom(eChatRoom roomName, const std::string& scriptName);
    /// The first room of the first group that plays the script of this key.
    static ChatroomList::ChatroomPtr GetChatroomForScriptName(const std::string& scriptName);
    /// Every room that plays the script of this key.
    static ChatroomList::Chatrooms GetChatroomArray(const std::string& scriptName);
    static ChatroomList::ChatroomPtr GetLastChatRoom(const std::string& roomName);
    static bool IsLastChatroom(const std::string& route, const ChatroomList::ChatroomPtr& chatroom);

    // Days. Every reader gets the same days and rooms, until the tables are loaded again.
    static const DayList::Days& GetDay(eDays dayName);
    static DayList::Days GetDayList(eDays dayName) { return GetDay(dayName); }
    static DayList::PartialDays GetPartialDays(const std::string& parentChatroom, int dayNum);
    /// 0 for a room whose group is no day.
    static int GetDay(const ChatroomList::ChatroomPtr& chatroom);

    // Scripts.
    static std::shared_ptr<Archive::Script> GetDialogueScript(const std::string& script);
    static std::shared_ptr<Archive::Script> GetDialogueScript(eScritpDialogue script);
    /// The route cell of the script of that `Name`.
    static std::string GetDialogueScriptByType(eType type, const std::string& scriptName);
    static bool HasChristmasEnding(const std::string& scriptName);
    /// The key of the route's first script.
    static std::string GetDialogueScriptByRoute(const std::string& route);

    // Pictures.
    static Texts GetBGList(const std::string& chatRoomName);
    static bool HasBGList(const std::string& chatRoomName);
    static Texts GetBGListContains(const std::string& name);
    static Texts GetCGList(const std::string& chatRoomName);
    static bool HasCGList(const std::string& chatRoomName);
    static const PhotoAlbumListModel* GetImageInfo(const std::string& imageName);
    static const ByName<PhotoAlbumListModel>& GetAllDic() { return _PhotoAlbumDic; }
    static std::string GetPhotoThumbnailFileName(const std::string& characterName);
    static const ByName<PhotoThumbnailModel>& GetAllPhotoThumbnailList() { return _PhotoThumbnail; }
    static int GetImageWidth(const std::string& imageName);
    static int GetImageHeight(const std::string& imageName);
    static bool HasImageSize(const std::string& imageName);
    static const std::vector<ProfileDataModel>& GetProfilePic() { return _ProfilePicList; }
    static const std::vector<ProfileDataModel>& GetProfileBg() { return _ProfileBgList; }

    // Guests, extra content, voices and movies.
    static std::string GetGuestName(int index);
    static std::string GetGuestNameToLowerInvariant(int index);
    /// -1 for an unknown name.
    static int GetGuestIndex(const std::string& name);
    static Texts GetGuestListByType(eGuestType type);
    static const DLCInfoDataModel* GetDLCInfo(Constants::DLC_ITEM::eDLCType idx);
    static const DLCInfoDataModel* GetDLCInfo(int idx);
    static const DLCInfoDataModel* GetDLCInfo(const std::string& route);
    static Texts GetDLCRouteList();
    static Constants::SETTING::eVoiceName GetVoiceNameKey(const std::string& npcName);
    static std::string GetEndingMovieUrl(const std::string& endingType);

    // Servers. The last row for the running version counts.
    static void DefaultServerInfoSetting();
    /// False, with the earlier rows kept, for a text that is not the table or has no row: a failed download.
    static bool LoadServerInfoData(const std::string& data);
    static std::string GetEnableServerBaseURL();
    static std::string GetEnableServerBaseInfoURL();
    static std::string GetEnableCognitoPoolId();
    static std::string GetEnableRegion();
    static std::string GetCDNPath();
    static std::string GetS3BucketName();
    /// The name again when the running edition uses that region.
    static std::string GetRegion(const std::string& region);
    static bool GetServerCheck();

    // Read, and never changed, by the screens.
    static std::vector<DLCInfoDataModel> _DLCInfoList;
    static std::vector<BehindDataModel> _BehindEpList;
    static std::vector<BehindFreeTalkDataModel> _BehindFreeTalk;
    static std::vector<DaltorvaneDlcModel> _DaltorvaneDlcEpList;
    static Platform::OrderedMap<int, std::string> _GuestInfoDicIndexKey;
    static ByName<int> _GuestInfoDicNameKey;
    static ByName<PhotoAlbumListModel> _PhotoAlbumDic;
    static ByName<PhotoThumbnailModel> _PhotoThumbnail;
    static ByName<SeasonalModel> _seasonalDic;
    static ByName<std::vector<SeasonalProfileDataModel>> _SeasonalProfileDic;
    static std::vector<ProfileDataModel> _ProfilePicList;
    static std::vector<ProfileDataModel> _ProfileBgList;
    static std::vector<ServerInfoModel> _ServerInfo;

private:
    static void LoadDLCInfo();
    static void LoadEndingMovieUrlList();
    static void LoadDialogueScript();
    static void LoadChatRoomTable();
    static void LoadDay();
    static void LoadVoiceNpcName();
    static void LoadGuestInfo();
    static void LoadImageSize();

    static std::vector<EndingTypeMovieUrlModel> _EndingMovieUrlList;
    static ByName<std::vector<DialogueScriptModel>> _DialogueScriptDicByType;
    static ByName<std::shared_ptr<Archive::Script>> _DialogueScriptDicByTypeDic;
    static std::vector<PartyroomModel> _PartyroomList;
    static ByName<std::vector<ChatroomModel>> _ChatroomDic;
    static ByName<std::vector<ChatroomModel>> _ChatroomScriptDic;
    static std::vector<PartialDayModel> _PartialDayList;
    static std::vector<DayModel> _DayList;
    static std::map<eDays, DayList::Days> _DayDic;
    static std::vector<StoryBranchModel> _StoryBranchList;
    static std::vector<LastChatroomInfo> _LastChatroomInfos;
    /// The last room of each route's closing chatroom, built once to be compared with, until the tables load again.
    static std::map<std::string, ChatroomList::ChatroomPtr, std::less<>> _LastChatroomDic;
    static std::vector<VoiceNpcNameModel> _voiceNpcNameList;
    static ByName<Texts> _charRoomBGDic;
    static ByName<Texts> _charRoomCGDic;
    static std::map<eGuestType, Texts> _GuestInfoDic;
    static ByName<ImageSizeInfo> _imageSizeDic;
};

}  // namespace Nimbra::DataModel
