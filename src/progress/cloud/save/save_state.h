#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/action.h"
#include "platform/date_time.h"
#include "progress/cloud/save/cloud_document.h"
#include "progress/cloud/save/nullable.h"

namespace Nimbra::Cloud::Save {

class User;

/// One save slot: 0 is the live game, 1 to 12 the save list, 21 the automatic backup.
class SaveState : public CloudDocument {
public:
    static constexpr Table TABLE{"SaveState", "S_ID"};

    NullableText S_ID;
    NullableText CreatedBy;
    int Day = 0;
    int Index = 0;
    NullableText Route;
    NullableText SlotName;
    NullableText UTCStartTime;
    NullableText GameStartTime;           ///< The older form of the start.
    std::int64_t GameStartTimestamp = 0;  ///< Seconds from 1970 to the start, in the player's local time.
    NullableText UTCSaveTime;
    int MinutesSkipped = 0;
    bool HasUnopenedChatrooms = false;  ///< A bought day is held up at a checkpoint.
    int PurchasedDays = 0;
    NullableText UnopenedCheckpointTime;
    NullableText S3KeyName;
    NullableText PreviousS3KeyName;
    bool IsRouteSkipped = false;
    int LoadDay = 0;
    /// The older form of `CTS`. Both lists may be null, and a slot shares them with the record it was made from.
    std::shared_ptr<std::vector<int>> ChatroomTimestamps;
    /// The last three rooms finished, oldest first: server time, ':' and room id.
    std::shared_ptr<std::vector<std::string>> CTS;
    bool DCS = false;  ///< The player made the donation-board choice.
    bool IsLoadingNextDay = false;
    std::optional<int> ElapsedDays;

    static std::shared_ptr<SaveState> MakeFor(const User& user, int index, int day, const std::string& route,
                                              const NullableText& startTime, std::int64_t startTimestamp,
                                              const std::string& chatroomName);
    /// A copy of `old` under a new slot number, saved now.
    static std::shared_ptr<SaveState> MakeFor(const User& user, int index, int day, const NullableText& slotName,
                                              const SaveState& old);
    /// The live slot of a game on day 1 whose clock starts now.
    static std::shared_ptr<SaveState> MakeNewGame(const User& user, const std::string& route = "c1");
    /// The copy keeps the loaded slot's number.
    static std::shared_ptr<SaveState> ConvertLoadedStateToZero(const User& user, const SaveState& loaded);
    /// Throws on a malformed number.
    static std::shared_ptr<SaveState> InitFromRemoteDocument(const Platform::Cloud::Document& document);

    Table GetTable() const override { return TABLE; }
    Platform::Cloud::Document ToDocument() const override;

    static std::string BuildId(const std::string& userId, int index);
    void SetId(const std::string& userId, int index);
    std::string ToString() const;

    void InitNewStartTime(Platform::TimeSpan zoneOffset);
    /// Moves the start in memory; a negative count opens later days sooner.
    void MoveGameStartTime(int days);
    /// Moves the start and writes the live record to the device at once.
    void UpdateGameStartTime(int days);
    /// Moves the start forward to `normalizedDay` days before today. Returns the days between the two, within 0..11.
    int RealignGameStartTimeToDay(int normalizedDay, const Platform::Action& callback = {});
    int PrepareLoadTime();
    static int CalculateLoadDayDifference(const std::string& utcSaveTime);
    int GetNormalizedLoadDay() const;

    void TryAppendServerTimeAndChatroomId(std::optional<double> serverTime, const std::string& roomId);
    void TryAppendServerTime(std::optional<double> serverTime);
    std::vector<int> GetCtsTimestamps() const;
    std::vector<std::string> GetCtsChatroomIds() const;
    std::vector<int> GetCtsChatroomId_Sections() const;
    /// True when the pair is NOT in the history yet and may be appended.
    bool IsContatinsCts(int timestamp, const std::string& roomId) const;
    std::vector<int> GetChatroomTimestamps();
    int GetLastChatroomTimestamp();
    std::vector<std::string> GetChatTimestamps() const;
    void TryClearChatTimestamps();

    std::string BuildS3Path(std::optional<int> slot = std::nullopt) const;
    std::string GetLegacyS3Key(const std::string& userId) const;
    std::string GetSafeS3Key(const std::string& userId) const;
    bool HasValidS3Key() const { return !S3KeyName.empty(); }
    bool HasValidPreviousS3Key() const { return !PreviousS3KeyName.empty(); }

    std::string GetName() const { return SlotName; }
    std::string GetPrettyDay(std::optional<int> day = std::nullopt) const;
    std::string GetPrettySaveTime() const;
    std::string GetPrettyLoadSaveTime() const;
    std::string GetPrettyLoadLoadTime(int day) const;

    static constexpr char StoredName[] = "Nimbra.Cloud.Save.SaveState";
    void Describe(Platform::Nrbf::Fields& fields);
};

}  // namespace Nimbra::Cloud::Save
