/*
 * Checks which log calls reach the network and what they send. A recording backend takes the place
 * of HTTP, and the calls run in order from signed out to signed in, since the player set halfway
 * changes the address of later posts. The final list is exact, so a call that should stay silent
 * would show up in it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/control/loggly.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "progress/cloud/manager.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra {
namespace {

namespace Http = Platform::Http;
using Control::Loggly;

struct Recorder : Http::Backend {
    void Start(Http::Request request, std::shared_ptr<Http::Transfer>,
               std::function<void(Http::Response)> finish) override {
        // Address and body go into one string, so a single comparison covers both.
        posts.push_back(request.Url + " " + request.Body);
        // Answers before Start returns, so no waiting is needed before the posts are read.
        finish({.Status = 200});
    }
    std::vector<std::string> posts;
};

TEST(Loggly, PostsUnderTheSignedInPlayer) {
    const auto recorder = std::make_shared<Recorder>();
    Http::Install(recorder);
    Platform::Settings::Current().LogUrl = "tag/";
    PublisherManager::InitPublisher();

    Loggly::LogNotice("silent", "");
    // Without a signed-in player, an hourglass entry is not sent, while the notice below goes out
    // with no id after the tag.
    Loggly::LogHourglass(1, "nobody");
    Loggly::LogNotice("early", "x", "", "t1");
    Cloud::Manager::Player = std::make_shared<Cloud::Client::Player>();
    Cloud::Manager::Player->User->ID = "42";
    // This count becomes hg_before in the next hourglass entry.
    Loggly::SavePretransactionHourglasses(100);
    Loggly::LogHourglass(95, "skip", "day");
    EXPECT_THAT(recorder->posts, testing::ElementsAre("tag/ notice=early&action=x&transactionId=t1",
                                                      "tag/42 hg_before=100&hg_after=95&action=skip&product=day"));
}

}  // namespace
}  // namespace Nimbra
