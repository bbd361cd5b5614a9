/*
 * Checks the requests that spend or add to a player's balances and the questions asked about
 * rewards and events. A request that moves a balance ends in a request_id, which stays the same
 * while its outcome is unknown and changes once it has been answered. The reply's result is copied
 * into the shared User(), so the tests compare both the body sent and the user afterwards.
 * NoteOutcome records the callback's answer as "true" or "false" for TakeCalls.
 */
#include "web_service/web_test.h"

namespace Nimbra::WebService {
namespace {

using Currency = WebTest;

// The inner JSON goes in as a string, not as an object, so dump escapes it and the client has to
// parse twice.
std::string Result(const std::string& inner) { return Platform::Json{{"result", inner}}.dump(); }

/// A body's id of the request that moves a balance, which comes last; empty when there is none.
std::string RequestId(const std::string& body) {
    // The id runs to the end of the body, which is why the field must come last. std::size counts
    // the literal's closing zero, hence the minus one: in "a=1&request_id=xy" the field is at 3,
    // 12 characters are skipped, and "xy" is left from 15.
    const size_t field = body.rfind("&request_id=");
    return field == std::string::npos ? "" : body.substr(field + std::size("&request_id=") - 1);
}

// Takes off the id, which differs from run to run, so that the rest can be compared literally. A
// missing id fails the length check, and the body then comes back whole.
std::string WithoutRequestId(const std::string& body) {
    EXPECT_EQ(RequestId(body).size(), 36u) << body;
    return body.substr(0, body.rfind("&request_id="));
}

TEST_F(Currency, EveryUnlockSendsItsFieldsAndTakesItsOwnKeys) {
    // Every unlock gets this same reply with all the keys, so a key taken by the wrong unlock
    // shows up in owned. A null hourglass_enought does not count as a refusal, while false does in
    // the next test.
    const auto all =
        Result(R"({"Hourglass":12,"hourglass_enought":null,"AE":"a","AE_VD":"b","S1E":"c","S2E":"d","SPECIAL":"e",
        "BEHINDSTORY":"f","AE_V_E_B":"g","AE_V_S_G":"h","AE_V_C_J":"i","AE_V_C_F":"j","SEASONAL_BUY":"k",
        "DS":true,"AS":true,"AsSorel":true,"SSPurchased":3})");
    // Joins everything the user owns into one string: the text fields in a fixed order, then a
    // letter for each flag set and a plus for each slot. ResetTolvekAfter, for example, must give
    // "ij", from AE_V_C_J and AE_V_C_F, and nothing more.
    const auto owned = [] {
        const auto& user = User();
        return user.AE + user.AE_VD + user.S1E + user.S2E + user.SPECIAL + user.BEHINDSTORY + user.AE_V_E_B +
               user.AE_V_S_G + user.AE_V_C_J + user.AE_V_C_F + user.SEASONAL_BUY + (user.DS ? "D" : "") +
               (user.AS ? "A" : "") + (user.AsSorel ? "S" : "") + std::string(user.SSPurchased, '+');
    };
    const auto done = NoteOutcome();
    // OpenAnotherStory takes two flags, AS and AsSorel, which owned writes as "AS". The episode
    // type is matched by case: SE1 is sent as it stands and succeeds, but neither S1E nor S2E is
    // filled. The slash in "0/1" must be escaped as %2F.
    const struct {
        Platform::Routine call;
        std::string path, fields, owned;
    } cases[] = {
        {Web().OpenAfterEnding(done, 20, 1), "open_after_ending", "hourglass_cost=20&item_index=1", "a"},
        {Web().OpenAnotherStory(done, 0), "open_another_story", "hourglass_cost=0", "AS"},
        {Web().OpenDeepStory(done, 80), "open_deep_story", "hourglass_cost=80", "D"},
        {Web().OpenNerithBehindStory(done, 2, 20), "open_nerithbehind_story", "ep_index=2&hourglass_cost=20", "f"},
        {Web().OpenSeasonal(done, 20, 1, 7), "open_seasonal", "hourglass_cost=20&item_index=1&photo_index=7", "k"},
        {Web().OpenSecretEpisode(done, "se1", 2, 10), "open_secret_episode", "ep_type=se1&ep_index=2&hourglass_cost=10",
         "c"},
        {Web().OpenSecretEpisode(done, "se2", 2, 10), "open_secret_episode", "ep_type=se2&ep_index=2&hourglass_cost=10",
         "d"},
        {Web().OpenSecretEpisode(done, "SE1", 2, 10), "open_secret_episode", "ep_type=SE1&ep_index=2&hourglass_cost=10",
         ""},
        {Web().OpenSpecialItem(done, 1, 20), "open_special_item", "special_index=1&hourglass_cost=20", "e"},
        {Web().OpenTolvekAfter(done, 20, 3, "0/1"), "open_v_after", "hourglass_cost=20&chatroom_index=3&AE_V_S_G=0%2F1",
         "gh"},
        {Web().OpenValentineDay(done, 1, 20), "open_valentine_day", "item_index=1&hourglass_cost=20", "b"},
        {Web().ResetTolvekAfter(done, 20), "reset_v_after", "hourglass_cost=20", "ij"},
        {Web().UnLockSaveSlot(done, 50), "unlock_save_slot", "hourglass_cost=50", "+++"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.path);
        // Clears what the previous unlock left, or owned would add it to this one's result.
        User() = {};
        User().ID = "u1";
        server->Answer("/user/" + one.path, all);
        Run(one.call);
        // The user id travels as Base64 and is then escaped: u1 becomes dTE=, and its equals sign
        // %3D.
        EXPECT_EQ(WithoutRequestId(server->Bodies("/user/" + one.path).back()), "user_id=dTE%3D&" + one.fields);
        EXPECT_THAT(TakeCalls(), ElementsAre("true"));
        EXPECT_EQ(User().Hourglass, 12);
        EXPECT_EQ(owned(), one.owned);
    }
}

TEST_F(Currency, AFailedUnlockChangesNothing) {
    const std::string path = "/user/open_after_ending";
    User().AE = "10000";
    // A negative cost is turned down and logged before anything is sent, but the callback is still
    // told.
    Run(Web().OpenAfterEnding(NoteOutcome(), -1, 0));
    EXPECT_THAT(server->Bodies(path), IsEmpty());
    EXPECT_THAT(TakeCalls(), ElementsAre("false"));
    EXPECT_TRUE(server->Logged("OpenAfterEnding"));

    // In turn: no connection, no JSON, a code of 1, a refusal for lack of hourglasses, and a
    // result without Hourglass. Each must leave the balance at the 100 it began with.
    for (const auto& response :
         {Server::Down(), Server::Ok("<html>"), Server::Ok(R"({"code":1,"result":{"Hourglass":1}})"),
          Server::Ok(Result(R"({"hourglass_enought":false,"Hourglass":1})")),
          Server::Ok(Result(R"({"AE":"11111"})"))}) {
        server->Answer(path, {response});
        Run(Web().OpenAfterEnding(NoteOutcome(), 20, 0));
        EXPECT_THAT(TakeCalls(), ElementsAre("false")) << response.Body;
        EXPECT_EQ(User().Hourglass, 100);
    }
    EXPECT_TRUE(server->Logged("error.OpenAfterEnding"));

    server->Answer(path, Result(R"({"Hourglass":80})"));
    Run(Web().OpenAfterEnding(NoteOutcome(), 20, 0));
    EXPECT_EQ(User().Hourglass, 80);
    // AE is missing from the good reply and so keeps its value. This also shows that "11111" from
    // the incomplete reply above was not taken.
    EXPECT_EQ(User().AE, "10000");
}

TEST_F(Currency, TheSpaceShipRewardRetriesAndKeepsTheFlagsItSent) {
    const std::string path = "/user/space_chip_update_reward";
    Run(Web().SpaceChipRewardUpdate(NoteOutcome(), 3, 10, "x", true, false, 3));
    // With no reply set for the path, the first request and its 3 retries all fail, which makes
    // four bodies.
    EXPECT_THAT(server->Bodies(path), SizeIs(4));
    // The amounts are Base64, so 3 is Mw== and 10 is MTA=, while SST and the two flags go as they
    // are.
    EXPECT_EQ(WithoutRequestId(server->Bodies(path)[3]),
              "user_id=dTE%3D&hourglass=Mw%3D%3D&lift_time_heart=MTA%3D&SST=x&ABS=0&ASS=1");
    // The retries are one claim.
    EXPECT_EQ(RequestId(server->Bodies(path)[0]), RequestId(server->Bodies(path)[3]));
    // A claim that was never answered must not set the flag.
    EXPECT_FALSE(User().ASS);

    server->Answer(
        path, {Server::Down(), Server::Ok(Result(R"({"Hourglass":30,"LTH":200,"SST":"y","ASS":false,"ABS":true})"))});
    // With -1 the client goes on after the lost reply and reports no failure for it.
    Run(Web().SpaceChipRewardUpdate(NoteOutcome(), 3, 10, "x", true, false, -1));
    // The "false" comes from the first claim, which gave up; the second adds a single "true".
    EXPECT_THAT(TakeCalls(), ElementsAre("false", "true"));
    // The balances and SST come from the reply, but the flags stay as they were sent, although the
    // reply says the opposite of both.
    EXPECT_EQ(std::tuple(User().Hourglass, User().LTH, std::string(User().SST), User().ASS, User().ABS),
              std::tuple(30, 200, std::string("y"), true, false));
}

TEST_F(Currency, RewardAndEventQuestionsTakeZeroForTrue) {
    // A numeric 0 means yes in a code and in a status, but the boolean false does not, so the
    // second answer is "false".
    server->Answer("/update_reward", R"({"code":0})");
    server->Answer("/info/event/provide-item", R"({"code":false})");
    server->Answer("/info/event/status", R"({"status":0})");
    Run(Web().UpdateRewardProvide(NoteOutcome()));
    Run(Web().ProvideEventItem(4, NoteOutcome()));
    Run(Web().GetServerEventStatusByCode(Constants::EVENT::CODE::VALENTINE_DISCOUNT, NoteOutcome()));
    EXPECT_THAT(TakeCalls(), ElementsAre("true", "false", "true"));
    // These questions send the user id in plain form and carry no request_id, since they end right
    // after their own fields.
    EXPECT_THAT(server->Bodies("/update_reward"), ElementsAre("user_id=u1&device_os=android&version=1.0.0"));
    EXPECT_THAT(server->Bodies("/info/event/provide-item"), ElementsAre("user_id=u1&event_code=4"));
    EXPECT_THAT(server->Bodies("/info/event/status"), ElementsAre("user_id=u1&event_code=11"));

    // An unreachable server answers both with a "no", once each.
    server->Answer("/info/event/status", {Server::Down()});
    server->Answer("/info/event/provide-item", {Server::Down()});
    Run(Web().GetServerEventStatusByCode(Constants::EVENT::CODE::VALENTINE_DISCOUNT, NoteOutcome()));
    Run(Web().ProvideEventItem(4, NoteOutcome()));
    EXPECT_THAT(TakeCalls(), ElementsAre("false", "false"));

    // An event is handed over just for the last body, the one with an end_datetime; an event_code
    // alone is not enough.
    for (const char* body : {"{}", "<html>", R"({"event_code":7})", R"({"end_datetime":"2031-01-01 00:00:00"})"}) {
        server->Answer("/info/check/title/image", body);
        Run(Web().GetTitleImageEventInfo([note = NoteOutcome()](auto event) { note(event != nullptr); }));
    }
    EXPECT_THAT(TakeCalls(), ElementsAre("false", "false", "false", "true"));
}

TEST_F(Currency, AnUpdateIsSkippedOnlyWhenNothingChangesAndGivesUpAfterThreeRequests) {
    Run(Web().UpdateUserCurrency(0, 0, "gift", Note("done"), Note("failed"), 0));
    EXPECT_THAT(server->Bodies("/token/update"), IsEmpty());

    server->Answer("/token/update", R"({"code":0})");
    // The amounts add up to zero, but each is a change of its own, so the update must be sent.
    Run(Web().UpdateUserCurrency(5, -5, "gift", Note("done"), Note("failed"), 0));
    // Leaves time for the repeats, which are spread out and do not all happen within Run.
    Game().Advance(5);
    ASSERT_THAT(server->Bodies("/token/update"), SizeIs(3));
    // 5, -5 and gift in Base64 are NQ==, LTU= and Z2lmdA==.
    EXPECT_EQ(WithoutRequestId(server->Bodies("/token/update")[2]),
              "user_id=dTE%3D&hourglass=NQ%3D%3D&lift_time_heart=LTU%3D&action_name=Z2lmdA%3D%3D");
    // The "done" belongs to the skipped update at the top, which counts as a success; the "failed"
    // comes once, after the third request.
    EXPECT_THAT(TakeCalls(), ElementsAre("done", "failed"));
    EXPECT_TRUE(server->Logged("currency_update_error"));

    // Starting with 2 in place of 0 brings up the notice without a further Advance.
    Run(Web().UpdateUserCurrency(5, 0, "gift", {}, {}, 2));
    EXPECT_TRUE(Shows("Network update error(DB)"));
}

TEST_F(Currency, ARequestWhoseReplyIsLostIsSentAgainUnderItsIdAndAnAnsweredOneGivesItsIdUp) {
    // The update tries again by itself; the player tries an unlock again.
    server->Answer("/token/update", {Server::Down(), Server::Ok(R"({"code":1})")});
    Run(Web().UpdateUserCurrency(-5, 0, "gift", Note("done"), Note("failed"), 0));
    // Gives the update time to repeat itself after the lost reply.
    Game().Advance(3);
    Run(Web().UpdateUserCurrency(-5, 0, "gift", {}, {}, 0, "kept-by-the-caller"));
    const std::string slot = "/user/unlock_save_slot";
    server->Answer(slot, {Server::Down(), Server::Ok(Result(R"({"Hourglass":50,"SSPurchased":1})")),
                          Server::Ok(Result(R"({"Hourglass":0,"SSPurchased":2})"))});
    // The first run gets no reply and its id is kept. The second sends that id again and is
    // answered, so the third must come with a new one; otherwise a second purchase would pass for
    // a repeat of the first.
    for (int time = 0; time < 3; ++time) Run(Web().UnLockSaveSlot(NoteOutcome(), 50));

    const auto ids = [this](const std::string& path) {
        std::vector<std::string> ids;
        for (const auto& body : server->Bodies(path)) ids.push_back(RequestId(body));
        return ids;
    };
    const auto updates = ids("/token/update"), unlocks = ids(slot);
    ASSERT_THAT(updates, SizeIs(3));
    EXPECT_EQ(updates[0], updates[1]);
    // An id passed in by the caller is sent unchanged.
    EXPECT_EQ(updates[2], "kept-by-the-caller");
    ASSERT_THAT(unlocks, SizeIs(3));
    EXPECT_EQ(unlocks[0], unlocks[1]);
    EXPECT_NE(unlocks[1], unlocks[2]);
    EXPECT_THAT(TakeCalls(), ElementsAre("false", "true", "true"));
}

}  // namespace
}  // namespace Nimbra::WebService
