#include <gmock/gmock.h>

#include "asset_bundles/cache/asset_download_count_arbiter.h"
#include "asset_bundles/cache/asset_version_arbiter.h"
#include "asset_bundles/config/asset_bundle_constants.h"
#include "asset_bundles/load_asset/arbiter.h"
#include "asset_bundles/load_asset/original_bundle_arbiter.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "asset_bundles/manager/install_board.h"
#include "foundation/table_error.h"
#include "interface/component/reload_asset_view.h"
#include "interface/control/user_interface.h"
#include "platform/engine/frame.h"
#include "platform/engine/world.h"
#include "platform/files.h"
#include "platform/zip.h"
#include "progress/storage/control.h"
#include "support/scripted_server.h"

namespace Nimbra::AssetBundleSystem {
namespace {

using namespace Config::AssetBundleConstants::NEED_DOWNLOAD_ASSET_BUNDLES;
using LoadAsset::Arbiter;
using Platform::Json;
using Storage::Cache::AssetVersionArbiter;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using Manager = AssetBundleManager;
using Testing::ScriptedServer;

std::vector<std::string> KeysOf(const LoadAsset::RemoteAssets& assets) {
    std::vector<std::string> keys;
    for (const auto& asset : assets) keys.push_back(asset->Key);
    return keys;
}

class Bundles : public Testing::ScriptedServerTest {
protected:
    static void Put(const std::string& key, const std::string& bytes) {
        Platform::Files::Write(Manager::GetRelativePath(key), bytes);
    }
    static void PutBundle(const std::string& key, const Platform::Zip::Entries& entries) {
        Put(key, *Platform::Zip::Pack(entries));
    }

    /// The server lists these keys at version 12, with 1000 bytes each.
    static void List(const std::vector<std::string>& keys) {
        Json reply{{"dummymap", {{"Audio", "Audio"}, {"Data", "Data"}}}};
        for (const auto& key : keys) reply["assets"][key] = "12;1000";
        Arbiter::AllAssetBundleInformation.DoUpdateDownloadAssetBundleDictionary(reply);
    }
    std::vector<std::string> Wanted() const { return KeysOf(groups.downloadAssetBundleList); }

    LoadAsset::SplitDownloadAssetBundleManager& groups = Arbiter::SplitDownloadAssetBundleManager;
};

TEST(BundleList, ResolvesAliasesAndSkipsWhatItCannotUse) {
    const auto assets =
        LoadAsset::ReadBundleList(Json::parse(R"({"dummymap": {"d7": "Audio", "d8": "Audio", "up": ".."}, "assets": {
        "d7/x/d7a": "5;4294967295", "d7/one": "17", "d7/two": "17;x", "d8/one": "1;1", "zz/none": "1;1",
        "d7/big": "2147483648;1", "d7/huge": "1;4294967296", "up/out": "1;1", "d7/../out": "1;1"}})"),
                                  "Android");
    ASSERT_THAT(KeysOf(assets), ElementsAre("Audio/x/Audioa", "Audio/one", "Audio/two"));
    EXPECT_EQ(assets[0]->VersionText() + " " + assets[1]->VersionText() + " " + assets[2]->VersionText(),
              "5;4294967295 0;0 17;0");
    EXPECT_EQ(assets[1]->CDNKey(), "asset-bundles/Android/Audio/one.m");
    EXPECT_EQ(Manager::ExtractRawBundleName("asset-bundles/Android/Audio/a.m/b.mix.m"), "Audio/a.m/b.mix");
}

TEST(BundleList, AFileOfAtMostNinetyFivePercentOfItsSizeIsCutShort) {
    // The share is taken in single precision: in double, 1000 would give 949.
    const struct {
        uint32_t size, threshold;
    } cases[] = {{1000, 950}, {19, 18}, {1, 0}, {0, 0}, {4294967295, 4080218880}};
    for (const auto& [size, threshold] : cases) {
        EXPECT_EQ(LoadAsset::RemoteAsset{.Size = size}.ShortFileThreshold(), threshold) << size;
    }
    EXPECT_TRUE(LoadAsset::RemoteAsset{.Size = 1000}.IsCutShort(950));
    EXPECT_FALSE(LoadAsset::RemoteAsset{.Size = 1000}.IsCutShort(951));
    // An empty answer is whole when the server promised nothing more.
    EXPECT_FALSE(LoadAsset::RemoteAsset{}.IsCutShort(0));
}

TEST(InstallBoard, CountsOneAheadAndDividesIntoThreeOrFourChains) {
    EXPECT_FLOAT_EQ(InstallBoard::Percentage(1, 5), 20);
    EXPECT_FLOAT_EQ(InstallBoard::Percentage(2, 2), 99.9f);
    EXPECT_FLOAT_EQ(InstallBoard::Percentage(3, 2), 100);
    EXPECT_FLOAT_EQ(InstallBoard::Percentage(201, 200), 100.5f);
    EXPECT_THAT(InstallBoard::DivideDownloadLists(LoadAsset::RemoteAssets(12)),
                ElementsAre(SizeIs(4), SizeIs(4), SizeIs(4)));
    EXPECT_THAT(InstallBoard::DivideDownloadLists(LoadAsset::RemoteAssets(14)),
                ElementsAre(SizeIs(4), SizeIs(4), SizeIs(4), SizeIs(2)));
}

TEST(VoiceTables, AreFilteredByTheRouteLetter) {
    using Control::OriginalBundleArbiter;
    EXPECT_THAT(*OriginalBundleArbiter::GetOriginalUpdates({KEYS::PARTY_DAY_ENDINGS}, TYPE::SCENARIO_VOICE, "hp"),
                ElementsAre("hge_0_v", "hne_0_v"));
    EXPECT_FALSE(OriginalBundleArbiter::GetOriginalUpdates(KEYS::NPC_ROUTE, TYPE::CG, "h"));
    EXPECT_FALSE(OriginalBundleArbiter::GetOriginalUpdates(KEYS::NPC_ROUTE, TYPE::ALL, "spc"));
}

TEST(VoiceTables, FileTheCallsVoicesUnderTheirRoutes) {
    const auto table = BuildPhoneVoices(
        {{KEYS::DRAV_ROUTE, "g11c_1_11_g"}, {KEYS::COMMON_ROUTE, "c11c_1_1_y"}, {KEYS::DRAV_ROUTE, "gb2c_6_6_g"}});
    EXPECT_THAT(table,
                ElementsAre(Pair(KEYS::COMMON_ROUTE, ElementsAre("c11c_1_1_y")), Pair(KEYS::TORVANE_ROUTE, IsEmpty()),
                            Pair(KEYS::DRAV_ROUTE, ElementsAre("g11c_1_11_g", "gb2c_6_6_g")),
                            Pair(KEYS::CORVIN_ROUTE, IsEmpty()), Pair(KEYS::PELLARO_ROUTE, IsEmpty()),
                            Pair(KEYS::MIRELKA_ROUTE, IsEmpty()), Pair(KEYS::TOLVEK_ROUTE, IsEmpty()),
                            Pair(KEYS::UNKNOWN_ROUTE, IsEmpty()), Pair(KEYS::IVREL_AFTER_ROUTE, IsEmpty())));
    EXPECT_THROW(BuildPhoneVoices({{KEYS::CHRISTMAS_ROUTE, "spc1c_1_11_y"}}), TableError);

    // The content's calls, as the game loads them.
    LoadPhoneVoices();
    EXPECT_THAT(*Control::OriginalBundleArbiter::GetOriginalUpdates(KEYS::NPC_ROUTE, TYPE::PHONE_VOICE, "g"),
                testing::AllOf(testing::Contains("g11c_1_11_g"), testing::Contains("gb2c_6_6_g"),
                               testing::Each(testing::HasSubstr("g"))));
}

TEST_F(Bundles, StaleOnesAreWantedFirstThenThoseCutShort) {
    List({"Audio/short", "Audio/whole", "Audio/old", "Audio/gone", "Audio/new", "Audio/odd"});
    AssetVersionArbiter::Save({{"Audio/short", "12;1"},
                               {"Audio/whole", "13;1"},
                               {"Audio/old", "11;1"},
                               {"Audio/gone", "12;1"},
                               {"Audio/odd", "x;1"}});
    Put("Audio/short", std::string(950, '.'));
    for (const char* key : {"Audio/whole", "Audio/old", "Audio/odd"}) Put(key, std::string(951, '.'));
    groups.SetFirstDownloadAssetBundleList();
    EXPECT_THAT(Wanted(), ElementsAre("Audio/old", "Audio/new", "Audio/odd", "Audio/short", "Audio/gone"));
}

TEST_F(Bundles, GroupsClaimTheirKeysAndMayBeMissingOrLoadedTwice) {
    List({"Data/lang", "Audio/free", "Audio/route", "Audio/story", "Audio/common", "Audio/episode"});
    groups.Load();
    groups.SetDownloadStoryCommonAssetBundleList("c1");
    EXPECT_THAT(Wanted(), IsEmpty());

    PutBundle("Data/splitdownloadassetbundle", {{"SplitDownloadAssetBundleInfo.txt", R"({"SoundAssetBundle": {
        "Sound_Common": {"All": ["Sound_Common"]}, "Sound_Casual": {"All": ["c1", "y"], "Common": ["c1"]},
        "Sound_DLC": {"All": ["none", "extra"]}, "Sound_Route": {"y": ["c1", "y"]}}})"},
                                                {"Sound_Common.txt", "Audio/common\r\nData/lang\r\n"},
                                                {"c1.txt", "Audio/story"},
                                                {"y.txt", "Audio/route"},
                                                {"extra.txt", "Audio/episode"}});
    Run(Manager::LoadBundle("Data/splitdownloadassetbundle"));
    groups.Load();
    groups.Load();
    groups.SetFirstDownloadAssetBundleList();
    EXPECT_THAT(Wanted(), ElementsAre("Audio/free", "Audio/common"));
    groups.SetDownloadStoryCommonAssetBundleList("c1");
    EXPECT_THAT(Wanted(), ElementsAre("Audio/story"));
    groups.SetRouteDownloadAssetBundleList("y");
    EXPECT_THAT(Wanted(), ElementsAre("Audio/route", "Audio/story"));
    groups.SetDownloadDLCAssetBundleList(1);
    EXPECT_THAT(Wanted(), ElementsAre("Audio/episode"));
    groups.SetDownloadDLCAssetBundleList(2);
    EXPECT_THAT(Wanted(), IsEmpty());
}

TEST_F(Bundles, ARefusedListIsEmptyAndAnAcceptedOneIsKept) {
    server->Answer("/info/assets",
                   {server->Ok(R"({"code":0})"),
                    server->Ok(R"({"code":1,"dummymap":{"d":"Data"},"assets":{"d/lang":"1;9","d/other":"1;9"}})")});
    std::vector<size_t> wanted;
    for (int attempt = 0; attempt < 3; ++attempt) {
        Arbiter::AllAssetBundleInformation.Init([&] { wanted.push_back(Wanted().size()); });
        Game().Advance(0.5);
    }
    Arbiter::ReLoadMissingBundleAsync("Android", {"a", "b"},
                                      [&](const auto& assets) { wanted.push_back(assets.size()); });
    Game().Advance(0.5);
    EXPECT_THAT(wanted, ElementsAre(0, 1, 1, 2));
    EXPECT_THAT(server->Bodies("/info/assets"),
                ElementsAre("category=Android&filter_list=", "category=Android&filter_list=",
                            "category=Android&filter_list=a%2Cb"));
}

TEST_F(Bundles, TheVersionFileOfAnEarlierAppIsConvertedAndDownloadsAreCounted) {
    Put("Audio/kept", "12345");
    Storage::Control::Save(Platform::OrderedMap<std::string, int>{{"Audio/gone", 3}, {"Audio/kept", 4}},
                           AssetVersionArbiter::Path());
    EXPECT_THAT(AssetVersionArbiter::Load(), ElementsAre(Pair("Audio/kept", "4;5")));
    EXPECT_TRUE(Storage::Control::Load<AssetVersionArbiter::Versions>(AssetVersionArbiter::Path()));

    for (const char* key : {"Audio/a", "Text/b", "Audio/a", "Text/b"}) Manager::SaveBundleDownloadCount(key);
    EXPECT_THAT(Storage::Cache::AssetDownloadCountArbiter::Load(), ElementsAre(Pair("Audio/a", 1), Pair("Text/b", 0)));
}

TEST_F(Bundles, ACachedFileThatIsNoBundleIsFetchedAgainAtOnce) {
    // The size is right and the bytes are not, so no check of the list sees it.
    const std::string bundle = *Platform::Zip::Pack({{"word.txt", "fresh"}});
    Put("Audio/broken", std::string(bundle.size(), 'x'));
    Manager::SaveBundleVersion("Audio/broken", "12;" + std::to_string(bundle.size()));
    server->Answer("/info/assets", Json{{"code", 1},
                                        {"dummymap", {{"Audio", "Audio"}}},
                                        {"assets", {{"Audio/broken", "12;" + std::to_string(bundle.size())}}}}
                                       .dump());
    server->Answer("/Audio/broken.m", bundle);
    int reports = 0;
    Run(Manager::LoadBundle("Audio/broken", BundleType::Voice, [&] { ++reports; }));
    EXPECT_TRUE(Shows("Story data"));
    EXPECT_TRUE(Game().RunUntil([&] { return reports > 0; }));
    Game().Step(4);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Manager::LoadText("Audio/broken", "word"), "fresh");
    EXPECT_THAT(server->Bodies("/info/assets"), ElementsAre("category=Android&filter_list=Audio%2Fbroken"));
}

TEST_F(Bundles, EveryLoadThatWaitsOnTheDownloadViewEnds) {
    // Two broken bundles share one download view, and each load that waits on it reports, whether the view fetches
    // them or is closed first.
    const std::string bundle = *Platform::Zip::Pack({{"word.txt", "fresh"}});
    const std::string version = "12;" + std::to_string(bundle.size());
    for (const char* key : {"Audio/one", "Audio/two"}) {
        Put(key, std::string(bundle.size(), 'x'));
        Manager::SaveBundleVersion(key, version);
    }
    server->Answer("/info/assets", Json{{"code", 1},
                                        {"dummymap", {{"Audio", "Audio"}}},
                                        {"assets", {{"Audio/one", version}, {"Audio/two", version}}}}
                                       .dump());
    server->Answer("/Audio/one.m", bundle);
    server->Answer("/Audio/two.m", bundle);
    int reports = 0;
    Run(Manager::LoadBundle("Audio/one", BundleType::Voice, [&] { ++reports; }));
    Run(Manager::LoadBundle("Audio/two", BundleType::Voice, [&] { ++reports; }));
    EXPECT_TRUE(Game().RunUntil([&] { return reports == 2; }));
    EXPECT_EQ(Manager::LoadText("Audio/one", "word"), "fresh");
    EXPECT_EQ(Manager::LoadText("Audio/two", "word"), "fresh");

    // A view that closes before its download has ended.
    Manager::Unload("Audio/one");
    Manager::ClearCache();
    Put("Audio/one", std::string(bundle.size(), 'x'));
    server->Answer("/Audio/one.m", {ScriptedServer::Down()});
    Run(Manager::LoadBundle("Audio/one", BundleType::Voice, [&] { ++reports; }));
    ASSERT_TRUE(Game().RunUntil([] { return Platform::Object::FindComponent<Component::ReloadAssetView>(); }));
    Platform::Object::FindComponent<Component::ReloadAssetView>()->CloseDown();
    EXPECT_TRUE(Game().RunUntil([&] { return reports == 3; }));
    Game().Step(4);
    EXPECT_EQ(reports, 3);
}

TEST_F(Bundles, ADownloadViewGoesOnAsSoonAsItsLastBundleIsIn) {
    const std::string bundle = *Platform::Zip::Pack({{"word.txt", "fresh"}});
    const std::string version = "12;" + std::to_string(bundle.size());
    server->Answer("/info/assets",
                   Json{{"code", 1}, {"dummymap", {{"Audio", "Audio"}}}, {"assets", {{"Audio/one", version}}}}.dump());
    server->Answer("/Audio/one.m", bundle);
    bool fetched = false;
    Control::UserInterface::ShowAndGetAssetBundleReloadView({"Audio/one"}, [&] { fetched = true; });
    ASSERT_TRUE(Game().RunUntil([&] { return fetched || Game().Shows("\"100%\""); }));
    int frames = 0;
    for (; !fetched && frames < 150; ++frames) Game().Step();
    EXPECT_LE(frames, 2) << "frames at 100 % before the view went on";
}

TEST_F(Bundles, AReloadOfManyBundlesFetchesThemInOneChain) {
    const std::string bundle = *Platform::Zip::Pack({{"word.txt", "fresh"}});
    const std::string version = "12;" + std::to_string(bundle.size());
    Json reply{{"code", 1}, {"dummymap", {{"Audio", "Audio"}}}};
    std::vector<std::string> keys;
    for (int n = 1; n <= 13; ++n) {
        keys.push_back(fmt::format("Audio/b{:02}", n));
        reply["assets"][keys.back()] = version;
        server->Answer("/" + keys.back() + ".m", bundle);
    }
    server->Answer("/info/assets", reply.dump());
    bool fetched = false;
    Control::UserInterface::ShowAndGetAssetBundleReloadView(keys, [&] { fetched = true; });
    ASSERT_TRUE(Game().RunUntil([&] { return fetched; }));
    std::vector<std::string> fetchedKeys;
    for (const auto& address : server->Addresses(".m")) {
        fetchedKeys.push_back(address.substr(address.rfind("Audio/"), 9));
    }
    EXPECT_EQ(fetchedKeys, keys);
}

TEST_F(Bundles, ALoadAlwaysReportsOnceAndTagsReuseFreedPlaces) {
    int reports = 0;
    for (const char* key : {"Text/absent_en", "../outside"})
        Run(Manager::LoadBundle(key, BundleType::Voice, [&] { ++reports; }));
    EXPECT_EQ(reports, 2);
    MissingAssets.clear();
    EXPECT_FALSE(Manager::LoadText("Text/absent_en", "a") || Manager::LoadText("Text/absent_en", "b"));
    EXPECT_THAT(MissingAssets, ElementsAre("absent_en"));

    for (const char* key : {"a", "b", "c"}) PutBundle(key, {{"word.txt", key}});
    Run(Manager::LoadBundle("a", BundleType::Voice));
    Run(Manager::LoadBundle("b", BundleType::Voice));
    Manager::Unload("a");
    Run(Manager::LoadBundle("c", BundleType::Voice));
    EXPECT_THAT(Manager::GetBundlesByType(BundleType::Voice), ElementsAre("c", "b"));

    PutBundle("b", {{"word.txt", "newer"}});
    Manager::SaveBundleVersion("b", "2;1");
    Run(Manager::LoadBundle("b"));
    EXPECT_EQ(Manager::LoadText("b", "word"), "b");
    Run(Manager::ReLoadBundle("b"));
    EXPECT_EQ(Manager::LoadText("b", "word"), "newer");
}

/// The real game from its splash, with the embedded services.
class FirstDownload : public Testing::GameTest {
protected:
    FirstDownload() { options.firstScene = "Splash"; }
};

// Once the player puts the first download off, the screen waits for a tap and asks for no frames meanwhile.
TEST_F(FirstDownload, PutOffTheScreenRests) {
    Game().Run(R"(tap startButton
        tap guestButton
        tap popup/okButton
        wait popup/gift
        tap popup/okButton
        wait scene LoadAsset
        tap popup/cancelButton
        expect "The download is put off."
        advance 2s)");
    const Platform::World& world = *Platform::World::Current();
    int busy = 0;
    for (int frame = 0; frame < Platform::Frame::kPerSecond; ++frame) {
        busy += world.NextDueFrame() <= Platform::Frame::Count() + 1;
        Game().Step();
    }
    EXPECT_LE(busy, 2) << "frames asked for in a second";
    Game().Run("tap loadingView_updateCheckButton\ntap popup/okButton\nwait \"100%\"\nwait \"All done!\"");
}

}  // namespace
}  // namespace Nimbra::AssetBundleSystem
