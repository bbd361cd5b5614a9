#include "game_flow/control/extra.h"
#include "interface/control/user_interface.h"
#include "platform/nrbf/nrbf.h"
#include "progress/cloud/manager.h"
#include "script_engine/chat/command/foundation/select.h"
#include "support/player_test.h"

namespace Nimbra::Cloud {
namespace {

using Control::UserInterface;
using Platform::Cloud::Value;
using testing::ElementsAre;

// In the first room of the sample's c11, the hearts of the first answer once took positions: "I'll hold the torch"
// was line 13 and is line 11 now, line 13 is "how do you count fog" now, and line 11 was the heart now at 498.
constexpr char kScript[] = "c11";
constexpr char kTorch[] = "c11_001011";
constexpr char kFog[] = "c11_001013";
constexpr char kHeart[] = "c11_001498";

/// Games saved while each heart sign took a position of its section, and games saved since.
class SavedAnswers : public Testing::PlayerTest {
protected:
    static bool Offered(const char* id) {
        Control::Extra::ExtraMode = true;
        const bool offered =
            UserInterface::CanSeeChoiceButton(*Player().LTChat, {}, false, UserInterface::Select("", id));
        Control::Extra::ExtraMode = false;
        return offered;
    }

    void LoadLifetimeRecord() {
        Await([&](const auto& done) {
            Player().LoadRemoteLifeTimeChatAsync(userId, kScript, [done](const auto&) { done(); });
        });
    }
};

TEST_F(SavedAnswers, AFormerLifetimeRecordKeepsItsAnswersForTheReplayAndIsStoredInTodaysIds) {
    CreateAccount();
    const std::string key = userId + "_" + kScript;
    Stores().documents.Put("LifeTimeChat", key,
                           {{"SID", key}, {"CreatedBy", userId}, {"Selects", Value::StringSet({"1013", "1"})}});
    SignIn();
    LoadLifetimeRecord();
    EXPECT_TRUE(Offered(kTorch));
    EXPECT_FALSE(Offered(kFog));

    // The next write stores today's ids, which every later read leaves as they are, though 1011 was once a heart's.
    Await([](const auto& done) { Player().UnlockLifeTimeChatsAsync(kScript, {}, false, done); });
    EXPECT_EQ(Stored("LifeTimeChat", key, "Selects"), Value::StringSet({"1", "1011"}));
    EXPECT_EQ(Stored("LifeTimeChat", key, "Numbering"), Value(1));
    SignIn();
    LoadLifetimeRecord();
    EXPECT_TRUE(Offered(kTorch));
    for (const char* id : {kFog, kHeart}) EXPECT_FALSE(Offered(id)) << id;
}

/// A script record and a text thread as the save files of the former numbering hold them, without a numbering.
struct FormerScript {
    static constexpr char StoredName[] = "Nimbra.Cloud.Save.Script";
    std::string Name = kScript;
    std::vector<std::string> Selects{"c11_001001", kFog};
    std::vector<std::string> VNSelects{kFog};
    void Describe(Platform::Nrbf::Fields& fields) { fields("Name", Name)("Selects", Selects)("VNSelects", VNSelects); }
};

struct FormerThread {
    static constexpr char StoredName[] = "Nimbra.Cloud.Save.TextMessage";
    Save::DatedUidMap DatedUids{{"p2_y_000001", "1"}, {"p2_y_000002", "2"}, {"p2_y_000004", "3"}};
    std::vector<std::string> HeartUids{"p2_y_000003"};
    void Describe(Platform::Nrbf::Fields& fields) { fields("DatedUids", DatedUids)("HeartUids", HeartUids); }
};

template <class T, class From>
T Read(const From& stored) {
    return Platform::Nrbf::Deserialize<T>(Platform::Nrbf::Serialize(stored)).Value.value();
}

TEST_F(SavedAnswers, FormerSaveFilesAreReadInTodaysIdsAndTodaysAreLeftAlone) {
    CreateAccount();
    const auto script = Read<Save::Script>(FormerScript());
    EXPECT_THAT(script.Selects, ElementsAre("c11_001001", kTorch));
    EXPECT_THAT(script.VNSelects, ElementsAre(kTorch));
    EXPECT_THAT(Read<Save::Script>(script).Selects, ElementsAre("c11_001001", kTorch));

    const auto thread = Read<Save::TextMessage>(FormerThread());
    EXPECT_THAT(thread.DatedUids.Keys(), ElementsAre("p2_y_000001", "p2_y_000002", "p2_y_000003"));
    EXPECT_EQ(thread.DatedUids.at("p2_y_000003"), "3");
    EXPECT_THAT(thread.HeartUids, ElementsAre("p2_y_000499"));
    EXPECT_THAT(Read<Save::TextMessage>(thread).DatedUids.Keys(),
                ElementsAre("p2_y_000001", "p2_y_000002", "p2_y_000003"));
}

}  // namespace
}  // namespace Nimbra::Cloud
