/*
 * Checks how greetings are read from XML and how one is chosen by the hour. The first test passes
 * text straight to the parser; the second moves a virtual clock and asks the same object again, so
 * that object has to notice each change of hour.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/engine/resources.h"
#include "timeline/greeting/greeting_infomation.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::Greeting {
namespace {

TEST(Greetings, ABadListGivesNoGreetingAndAMissingFieldIsLeftEmpty) {
    const auto parse = [](const std::string& xml) {
        return GreetingInfomation::ParseXMLToFileInfomation(xml, "07_11");
    };
    EXPECT_TRUE(parse("").empty());
    // The name is complete but the elements around it are never closed, and then nothing of the
    // list is used.
    EXPECT_TRUE(parse("<list><_07_11><g Id='a'><name>y</name>").empty());
    // Well formed, but its only section is for other hours than the one asked for.
    EXPECT_TRUE(parse("<list><_00_06><g Id='a'><name>y</name></g></_00_06></list>").empty());

    // Only a greeting without its clip's name is left out.
    const auto greetings = parse(R"(<list><_07_11><!-- note --><g><name>y</name></g><g Id="a"><name>nobody</name></g>
                                    <g Id="b"><eng>Morning!</eng></g><g Id="c"><name>j</name><kor>안녕</kor></g>
                                    </_07_11></list>)");
    const struct {
        const char *id, *speaker, *korean, *english;
    } expected[] = {{"a", "nobody", "", ""}, {"b", "", "", "Morning!"}, {"c", "j", "안녕", ""}};
    // Stops the test on a mismatch, because the loop below indexes expected by the size of
    // greetings.
    ASSERT_EQ(greetings.size(), std::size(expected));
    for (size_t index = 0; index < greetings.size(); ++index) {
        const auto& [id, speaker, korean, english] = expected[index];
        EXPECT_EQ(greetings[index].Identifier, id);
        EXPECT_EQ(greetings[index].NpcName, speaker) << id;
        EXPECT_EQ(greetings[index].KorText, korean) << id;
        EXPECT_EQ(greetings[index].EngText, english) << id;
        EXPECT_EQ(greetings[index].SpnText, "") << id;
    }
}

TEST(Greetings, FollowTheClockAlsoPastMidnight) {
    PublisherManager::InitPublisher();
    GreetingInfomation greetings;
    // A folder's hours include the whole of its last one: 6:59 still belongs to "0006", and 7:59
    // to "0711". Hour 24 means 0:59 on the next day, which leads back to the first folder.
    for (const auto& [hour, folder] : {std::pair{6, "0006"}, {7, "0711"}, {23, "2124"}, {24, "0006"}}) {
        Platform::Clock::UseVirtual(Platform::Clock::ToUtc(Platform::DateTime(2030, 3, 1, hour, 59)));
        const auto greeting = greetings.Get();
        ASSERT_TRUE(greeting) << hour;
        EXPECT_EQ(greetings.CurrentFilePath, std::string("Sound/Greetings/") + folder);
        // Which greeting is chosen is left open; it only has to name a clip that loads from the
        // current folder.
        EXPECT_TRUE(Platform::Resources::LoadClip(greetings.CurrentFilePath + "/" + greeting->Identifier));
    }
}

}  // namespace
}  // namespace Nimbra::Greeting
