/*
 * Builds a room around two endings and an opening time in place of a script. The constructor fills
 * the inherited fields that a room needs, and the other methods work from the endings, either of
 * which may be null.
 */
#include "foundation/chatroom_list/partyroom.h"

#include "foundation/config/story_constants.h"
#include "platform/text.h"
#include "story_tables/config/ivrel_after.h"

namespace Nimbra::ChatroomList {

Partyroom::Partyroom(const std::string& section, const std::string& startTime, const std::string& openTime,
                     std::shared_ptr<Archive::Script> normalEnding, std::shared_ptr<Archive::Script> goodEnding)
    : OpenTime(ParseTime(openTime)), NormalEnding(std::move(normalEnding)), GoodEnding(std::move(goodEnding)) {
    // Inherited fields cannot appear in this constructor's initializer list, so they are assigned
    // here.
    Section = section;
    StorySection = section;
    StartTime = ParseTime(startTime);
    GroupId = sortGroupMax;
}

std::vector<std::string> Partyroom::PlayableScriptNames() const {
    std::vector<std::string> names;
    // The normal ending comes before the good one, and a null ending is skipped.
    for (const auto& ending : {NormalEnding, GoodEnding}) {
        if (ending) names.push_back(ending->Name);
    }
    return names;
}

bool Partyroom::IsIvrelPartyRoom() const {
    namespace Scripts = Config::IvrelAfter::RouteScriptFileName;
    // Only GoodEnding is examined, but either of the two script names is accepted in it.
    return GoodEnding && (GoodEnding->Name == Scripts::GOOD_ENDING || GoodEnding->Name == Scripts::NORMAL_ENDING);
}

bool Partyroom::HasOpenTimePassed(Platform::DateTime timeNow, int elapsedDays) const {
    using Constants::DAYS_LIMIT::ORIGINAL_MAX_DAY;
    // After the last day the hour no longer matters. On that day an OpenTime of 12:30 counts as
    // passed from 12:00.
    return elapsedDays > ORIGINAL_MAX_DAY || (elapsedDays == ORIGINAL_MAX_DAY && timeNow.Hour() >= OpenTime.Hours());
}

std::string Partyroom::ToString() const {
    return Platform::Text::Format("[Partyroom: OpenTime={0}, NormalEnding={1}, GoodEnding={2}]", OpenTime,
                                  NormalEnding ? NormalEnding->ToString() : "",
                                  GoodEnding ? GoodEnding->ToString() : "");
}

}  // namespace Nimbra::ChatroomList
