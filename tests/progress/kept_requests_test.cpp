/*
 * Checks what the device keeps of requests that may not have reached the service: ids held by
 * purpose until they are forgotten, and call records held in the stored settings until they are
 * sent. The id tests ask KeptRequestIds directly, with a sign-in between two lookups to show that
 * an id outlasts it. The call record test puts back the text kept during a send, makes the next
 * send fail, and lets the one after it through.
 */
#include "platform/json.h"
#include "platform/stored_settings.h"
#include "played_game.h"
#include "progress/cloud/kept_request_ids.h"
#include "progress/cloud/save/life_time_phone.h"
#include "progress/cloud/save/phone_call.h"

namespace Nimbra::Cloud {
namespace {

using Backends::Local::Faults;
using Platform::StoredSettings;
using Platform::Cloud::Value;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr char kKeptCallRecords[] = "prefs.unsent_call_records";

class KeptRequests : public Testing::PlayedGame {
protected:
    void SetUp() override { SignIn(); }

    // Puts each entry on one line as "purpose=id/request", so that a single matcher checks all
    // three; an entry without a request ends at the slash.
    static std::vector<std::string> Purposes(const std::vector<KeptRequestIds::Waiting>& waiting) {
        std::vector<std::string> purposes;
        for (const auto& each : waiting) purposes.push_back(each.purpose + "=" + each.id + "/" + each.request);
        return purposes;
    }
};

TEST_F(KeptRequests, AnIdIsKeptForItsPurposeAndWhatItAsksUntilForgotten) {
    const std::string first = KeptRequestIds::For("the thing", "5").value();
    EXPECT_EQ(KeptRequestIds::For("the thing", "5"), first);
    // What asks otherwise is another request, which the service would refuse under the first id.
    const std::string other = KeptRequestIds::For("the thing", "6").value();
    EXPECT_NE(other, first);
    SignIn();
    EXPECT_EQ(KeptRequestIds::For("the thing", "6"), other);
    KeptRequestIds::Forget("the thing");
    EXPECT_NE(KeptRequestIds::For("the thing", "6"), other);

    // The oldest gives way.
    for (size_t each = 0; each < KeptRequestIds::kMostWaiting; ++each)
        ASSERT_TRUE(KeptRequestIds::For("another " + std::to_string(each)));
    // "the thing" was given a new id after Forget, so it waited before the loop's kMostWaiting
    // purposes and is the one pushed out.
    EXPECT_THAT(KeptRequestIds::WaitingFor("the thing"), IsEmpty());
    // The lookup goes by the start of the purpose: "another " finds "another 0" and those after
    // it.
    EXPECT_EQ(KeptRequestIds::WaitingFor("another ").size(), KeptRequestIds::kMostWaiting);
}

TEST_F(KeptRequests, OnlyWaitingIdsAreReadFromTheStoredText) {
    EXPECT_THAT(
        Purposes(KeptRequestIds::Read(
            R"({"bare":"id-1","whole":{"id":"id-2","request":"5"},"number":3,"no id":{"request":"5"},"null":null})")),
        ElementsAre("bare=id-1/", "whole=id-2/5"));
    // Text that is empty, cut short or not an object gives no ids, and neither does an id that is
    // a number.
    for (const char* text : {"", "[1, 2]", "{\"a\":", "\"text\"", "{\"a\":{\"id\":7}}"})
        EXPECT_THAT(KeptRequestIds::Read(text), IsEmpty()) << text;
}

TEST_F(KeptRequests, AKeptCallRecordIsAddedToTheServicesOneAndKeptUntilItIsSent) {
    auto call = std::make_shared<Save::PhoneCall>();
    call->Script = "fdr";
    call->Section = "7_11_j";
    call->Participant = "j";
    call->DateTime = "2030-03-01 23:05:00";
    call->Direction = Save::CallDirection::Incoming;
    call->SetMissed(false);
    auto record = std::make_shared<Save::LifeTimePhone>();
    record->SID = userId + "_fdr";
    record->CreatedBy = userId;
    record->Sections.insert("7_11_j");
    Player().CallHistory.push_back(call);
    // What the device keeps while the record is on its way, as a kill would leave it.
    std::string kept;
    Await([&](const auto& done) {
        Player().StoreCall(*call, record, done);
        // Read as soon as StoreCall returns, since the key is gone once the call is stored.
        kept = StoredSettings::GetString(kKeptCallRecords);
    });
    ASSERT_FALSE(kept.empty());
    EXPECT_FALSE(StoredSettings::HasKey(kKeptCallRecords));

    // Another device has heard another section since.
    auto elsewhere = record->DeepCopy();
    elsewhere->Sections.insert("8_2_j");
    Stores().documents.Put("LifeTimePhone", std::string(record->SID), elsewhere->ToDocument());
    StoredSettings::SetString(kKeptCallRecords, kept);

    // The record read, its save lost: it waits for the next start.
    int uses = 0;
    // Only the second use gets a fault; an empty optional lets a use through.
    Stores().faults.Watch([&uses](const std::string&) -> std::optional<Faults::Fault> {
        return ++uses == 2 ? std::optional(Faults::Fault{}) : std::nullopt;
    });
    Player().SendKeptCallRecords();
    Game().Advance(5);
    Stores().faults.Watch({});
    // Without a second use no fault was given, and the check of the kept text would prove nothing.
    ASSERT_GE(uses, 2);
    EXPECT_EQ(StoredSettings::GetString(kKeptCallRecords), kept);

    Player().SendKeptCallRecords();
    Game().Advance(5);
    EXPECT_FALSE(StoredSettings::HasKey(kKeptCallRecords));
    // The kept record has only 7_11_j and the service's has 8_2_j as well: both remain, so the
    // send did not overwrite the newer section.
    EXPECT_THAT(Stored("LifeTimePhone", std::string(record->SID), "Sections").AsStrings(),
                UnorderedElementsAre("7_11_j", "8_2_j"));
}

}  // namespace
}  // namespace Nimbra::Cloud
