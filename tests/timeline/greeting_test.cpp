#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/engine/resources.h"
#include "timeline/greeting/greeting_infomation.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::Greeting {
namespace {

TEST(Greetings, ABadListOrEntryGivesNoGreeting) {
    const auto parse = [](const std::string& xml) {
        return GreetingInfomation::ParseXMLToFileInfomation(xml, "07_11");
    };
    EXPECT_TRUE(parse("").empty());
    EXPECT_TRUE(parse("<list><_07_11><g Id='a'><name>y</name>").empty());
    EXPECT_TRUE(parse("<list><_00_06><g Id='a'><name>y</name></g></_00_06></list>").empty());

    const auto greetings = parse(R"(<list><_07_11><!-- note --><g><name>y</name></g><g Id="a"><name>nobody</name></g>
                                    <g Id="b"><name>j</name><eng>Morning!</eng></g></_07_11></list>)");
    ASSERT_EQ(greetings.size(), 1u);
    EXPECT_EQ(greetings[0].Identifier, "b");
    EXPECT_EQ(greetings[0].EngText, "Morning!");
}

TEST(Greetings, FollowTheClockAlsoPastMidnight) {
    PublisherManager::InitPublisher();
    GreetingInfomation greetings;
    for (const auto& [hour, folder] : {std::pair{6, "0006"}, {7, "0711"}, {23, "2124"}, {24, "0006"}}) {
        Platform::Clock::UseVirtual(Platform::Clock::ToUtc(Platform::DateTime(2030, 3, 1, hour, 59)));
        const auto greeting = greetings.Get();
        ASSERT_TRUE(greeting) << hour;
        EXPECT_EQ(greetings.CurrentFilePath, std::string("Sound/Greetings/") + folder);
        EXPECT_TRUE(Platform::Resources::LoadClip(greetings.CurrentFilePath + "/" + greeting->Identifier));
    }
}

}  // namespace
}  // namespace Nimbra::Greeting
