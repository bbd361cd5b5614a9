/*
 * Keeps the server rows and picks from them the addresses, region and storage names for the
 * running version. Rows come either from the settings of the edition, appended as one built-in
 * row, or from a downloaded table, which replaces them all. The getters look at the running
 * version's row first and differ in what they fall back to: the first row, the built-in row or
 * nothing. A successful load also copies four of the chosen values into the game's shared server
 * information.
 */
#include "foundation/data_model/nx_data_table.h"

#include <algorithm>

#include "foundation/csv_data_loader.h"
#include "foundation/table_error.h"
#include "game_flow/control/game_play.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "web_service/client/server_information.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::DataModel {

namespace {

// Both platforms get the same two addresses. The region written here must stay in the list that
// GetRegion holds for the same edition, or GetEnableRegion would drop it.
ServerInfoModel BuiltInRow() {
    const bool regional = PublisherManager::IsRegionalService();
    const auto& edition = regional ? Platform::Settings::Current().Regional : Platform::Settings::Current().Global;
    return {.Version = Constants::DEVICE::VERSION(),
            .ServerType = regional ? "Taiwan_Live" : "Global_Live",
            .AndroidBaseURL = edition.GameServerUrl,
            .AndroidInfoBaseURL = edition.InfoServerUrl,
            .iOSBaseURL = edition.GameServerUrl,
            .iOSInfoBaseURL = edition.InfoServerUrl,
            .CognitoPoolId = edition.IdentityPoolId,
            .Region = regional ? "ap-northeast-1" : "us-east-1",
            .CdnPath = edition.ContentUrl,
            .S3BucketName = edition.Bucket};
}

/// The last row for the running version, or an empty one.
ServerInfoModel RunningRow() {
    const auto& rows = NXDataTable::_ServerInfo;
    // Searching from the back lets a later row override an earlier one: of rows for 1.0, 1.1 and
    // 1.1, version 1.1 gets the third.
    const auto found =
        std::ranges::find(rows.rbegin(), rows.rend(), Constants::DEVICE::VERSION(), &ServerInfoModel::Version);
    return found == rows.rend() ? ServerInfoModel() : *found;
}

ServerInfoModel FirstRow() {
    // `front()` on an empty vector is undefined, so the empty list is handled first.
    return NXDataTable::_ServerInfo.empty() ? ServerInfoModel() : NXDataTable::_ServerInfo.front();
}

/// The running version's value, else the first row's, which serves every version without a row of its own.
std::string Choose(std::string ServerInfoModel::*column) {
    // The fallback works by column, not by row: a running row with an address but no pool id keeps
    // its address and takes only the pool id from the first row.
    const auto value = RunningRow().*column;
    return value.empty() ? FirstRow().*column : value;
}

/// The running version's value, else the edition's own from the settings: never another version's row, whose content
/// and saves may belong to another release.
std::string ChooseOrBuiltIn(std::string ServerInfoModel::*column) {
    const auto value = RunningRow().*column;
    return value.empty() ? BuiltInRow().*column : value;
}

}  // namespace

// The row goes to the end, so it wins over earlier rows for the running version. In an empty list
// it also becomes the first row, and thus the general fallback.
void NXDataTable::DefaultServerInfoSetting() { _ServerInfo.push_back(BuiltInRow()); }

bool NXDataTable::LoadServerInfoData(const std::string& data) {
    // Parsed into a local list, so that a failure halfway leaves `_ServerInfo` untouched.
    std::vector<ServerInfoModel> rows;
    try {
        rows = CSVDataLoader<ServerInfoModel>().Deserialize(data, "server_info/ServerInfo");
    } catch (const TableError& error) {
        Platform::Log::Error("{}", error.what());
        return false;
    }
    // `all_of` is true for an empty list too, so this also rejects a table without rows. One row
    // with a version is enough to pass, even if it is not the running version.
    if (std::ranges::all_of(rows, [](const auto& row) { return row.Version.empty(); })) {
        Platform::Log::Error("The server information has no row for any version.");
        return false;
    }

    // The rows must be in place before the next statement, because its getters read `_ServerInfo`.
    _ServerInfo = std::move(rows);
    *Control::GamePlay::ServerInformation = {.CdnPath = GetCDNPath(),
                                             .CognitoPoolId = GetEnableCognitoPoolId(),
                                             .Region = GetEnableRegion(),
                                             .S3BucketName = GetS3BucketName()};
    return true;
}

std::string NXDataTable::GetEnableServerBaseURL() { return Choose(&ServerInfoModel::AndroidBaseURL); }

std::string NXDataTable::GetEnableServerBaseInfoURL() { return Choose(&ServerInfoModel::AndroidInfoBaseURL); }

std::string NXDataTable::GetEnableCognitoPoolId() { return Choose(&ServerInfoModel::CognitoPoolId); }

std::string NXDataTable::GetCDNPath() { return ChooseOrBuiltIn(&ServerInfoModel::CdnPath); }

std::string NXDataTable::GetS3BucketName() { return ChooseOrBuiltIn(&ServerInfoModel::S3BucketName); }

// Each candidate is checked against the edition before it counts. In the global edition, a running
// row with "ap-northeast-1" is treated as empty, and a first row with "us-east-1" then gives
// "us-east-1". If neither fits, the result is empty.
std::string NXDataTable::GetEnableRegion() {
    const auto region = GetRegion(RunningRow().Region);
    return region.empty() ? GetRegion(FirstRow().Region) : region;
}

std::string NXDataTable::GetRegion(const std::string& region) {
    static const Constants::TextList global{"us-east-1", "ap-northeast-2"};
    static const Constants::TextList regional{"ap-southeast-1", "ap-northeast-1"};
    return (PublisherManager::IsRegionalService() ? regional : global).Contains(region) ? region : std::string();
}

// Has no fallback to another row: without a row for the running version, this is the value of a
// default ServerInfoModel.
bool NXDataTable::GetServerCheck() { return RunningRow().ServerCheck; }

}  // namespace Nimbra::DataModel
