/*
 * A fixture that lets tests feed tables and translations to the game as packed bundles, so that
 * the real loading code runs on them. SetUp points the device at a fresh folder, Install writes a
 * bundle there and loads it, and LoadTables and LoadEnglish build on Install. The bundle manager
 * is used through static calls, so its state can outlive one install.
 */
#pragma once

#include <gtest/gtest.h>

#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "platform/device.h"
#include "platform/random.h"
#include "platform/stored_settings.h"
#include "platform/zip.h"

namespace Nimbra {

/// Gives the game bundles the way a download does, in a data folder of the test's own.
class BundleTest : public testing::Test {
protected:
    using Bundles = AssetBundleSystem::AssetBundleManager;

    void SetUp() override {
        Platform::Device::Open(folder);
        Platform::StoredSettings::Open({});
    }
    void TearDown() override { Platform::Files::DeleteFolder(folder); }

    // The old bundle is unloaded and the cache cleared first, so that a second install under the
    // same name is read from the new bytes. A failed ASSERT leaves just this function: the caller
    // goes on, and the test is marked as failed.
    static void Install(const std::string& bundle, const std::string& bytes) {
        Bundles::Unload(bundle);
        Bundles::ClearCache();
        ASSERT_TRUE(Platform::Files::Write(Bundles::GetRelativePath(bundle), bytes));
        Bundles::LoadBundle(bundle).Step();
        ASSERT_TRUE(Bundles::BundleContainCheck(bundle));
    }

    /// The tables come without their header. They hide every table that the app carries.
    static bool LoadTables(const std::map<std::string, std::string>& tables) {
        Platform::Zip::Entries entries;
        for (const std::string name :
             {"DLCInfo",          "BehindInfo",        "BehindFreeTalkInfo", "EndingMovieUrl", "DialogueScriptTable",
              "PartyroomTable",   "ChatroomTable",     "PartialDayTable",    "DayTable",       "StoryBranch",
              "LastChatroomInfo", "VoiceNpcNameTable", "ChatRoomBGTable",    "GuestListTable", "ChatRoomCGTable",
              "PhotoAlbumList",   "PhotoThumbnail",    "ImageSize",          "Profile",        "ProfileBG",
              "SeasonalTable",    "SeasonalProfile",   "DaltorvaneDlcInfo"}) {
            // A table that the test does not give is packed with its header alone and so has no
            // rows. A name that is missing from the list above is dropped without a word, so a new
            // table has to be added there.
            entries.emplace_back(name + ".txt", "header\n" + (tables.contains(name) ? tables.at(name) : ""));
        }
        Install(Constants::ASSET_BUNDLE::DATATABLE, *Platform::Zip::Pack(entries));
        return DataModel::NXDataTable::LoadData();
    }

    // Unlike the rows for LoadTables, this text brings its own header line. The language is set
    // first, then the bundle is installed and the table read from it.
    static void LoadEnglish(const std::string& csv) {
        Localization::Locality::SetLanguage("en-US");
        Install(Constants::ASSET_BUNDLE::LANGTABLE, *Platform::Zip::Pack({{"English.txt", csv}}));
        Localization::Translation::LoadLanguageTable();
    }

private:
    // GoogleTest builds a new fixture for each test, so each gets a new random name, and tests
    // that run side by side do not share files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("nimbra-" + Platform::Random::NewGuid());
};

}  // namespace Nimbra
