/*
 * Supplies a random spoken greeting that fits the hour and the story being played. Get works out
 * the lists and the hour band on each call, and reloads through UpdateList when either has changed
 * or nothing is held. UpdateList parses the XML lists into one pool and sets the voice folder with
 * it, so the texts and CurrentFilePath belong to the same band.
 */
#include "timeline/greeting/greeting_infomation.h"

#include <pugixml.hpp>

#include "foundation/config/audio_constants.h"
#include "foundation/config/route_constants.h"
#include "game_flow/control/special.h"
#include "platform/clock.h"
#include "platform/engine/resources.h"
#include "platform/engine/rich_text.h"
#include "platform/random.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "web_service/edition/publisher_base.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::Greeting {
namespace {

namespace Text = Platform::Text;
namespace GREETINGS = Constants::GREETINGS;

std::vector<std::string> ListsOfCurrentStory() {
    const auto& edition = PublisherManager::Current();
    if (Constants::ROUTES::ANOTHER_STORY_GROUP.Contains(Cloud::Manager::GetCurrentRoute())) {
        // Both lists go into one pool, so the default greetings can still be drawn here.
        return {edition.GetDefaultGreetingPath(), edition.GetAnotherStoryGreetingPath()};
    }
    return {Control::Special::IsIvrelAfterRoute() ? edition.GetIvrelAfterGreetingPath()
                                                  : edition.GetDefaultGreetingPath()};
}

std::string GetGreetingAudioPath() {
    return Control::Special::IsIvrelAfterRoute() ? GREETINGS::DEFAULT_IVREL_GREETING_AUDIO_PATH
                                                 : GREETINGS::DEFAULT_GREETING_AUDIO_PATH;
}

}  // namespace

void GreetingInfomation::Awake() {
    // A later copy removes itself, so the first one stays in use with the lists it has loaded.
    if (Instance) return Destroy();
    Instance = this;
    Self().KeepAcrossScenes();
}

std::optional<GreetingFileInfomation> GreetingInfomation::Get() {
    const auto lists = ListsOfCurrentStory();
    const std::string band = GetGreetingKind(Platform::Clock::LocalNow().Hour());
    if (_greetings.empty() || lists != loadedLists || band != loadedBand) UpdateList(lists, band);
    if (_greetings.empty()) return std::nullopt;

    // A copy, so that the pool keeps its {0} marks for the next call, when the name may differ.
    auto greeting = _greetings[Platform::Random::Range(0, static_cast<int>(_greetings.size()))];
    if (PublisherManager::Current().IsTaiwan()) greeting.SpnText.clear();
    // Escaped before it goes in, so that tag characters in a name show as text and are not read as
    // tags.
    const std::string name = Platform::RichText::Escape(Cloud::Manager::GetPlayerName());
    for (auto* text : {&greeting.KorText, &greeting.EngText, &greeting.SpnText})
        *text = Text::Replace(*text, "{0}", name);
    return greeting;
}

std::string GreetingInfomation::GetGreetingKind(int hour) {
    for (const auto& band : GREETINGS::TIME_KIND) {
        const auto hours = Text::Split(band, '_');
        // Both ends count: "7_11" would hold the hours 7 to 11. An entry that runs past midnight,
        // such as "21_4", could not match, as no hour is both at least 21 and at most 4.
        if (Text::ParseInt(hours[0]) <= hour && hour <= Text::ParseInt(hours[1])) return band;
    }
    // Hours that no entry holds fall to the third one, so the table needs at least three.
    return GREETINGS::TIME_KIND[2];
}

std::vector<GreetingFileInfomation> GreetingInfomation::ParseXMLToFileInfomation(const std::string& xml,
                                                                                 const std::string& band) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return {};
    std::vector<GreetingFileInfomation> greetings;
    // An XML name cannot begin with a digit, hence the underscore: the band "7_11" is the element
    // "_7_11". A missing element gives an empty loop.
    for (const auto& node : document.document_element().child(("_" + band).c_str())) {
        // A greeting with no speaker, or with one of no picture, is kept: the screen then shows its texts alone.
        if (!node.attribute("Id")) continue;
        greetings.push_back({node.attribute("Id").value(), node.child_value("name"), node.child_value("kor"),
                             node.child_value("eng"), node.child_value("spn")});
    }
    return greetings;
}

void GreetingInfomation::UpdateList(const std::vector<std::string>& lists, const std::string& band) {
    loadedLists = lists;
    loadedBand = band;
    CurrentFilePath = GetGreetingAudioPath() + "/" + Text::Replace(band, "_", "");
    _greetings.clear();
    for (const auto& list : lists) {
        // A list that cannot be loaded becomes an empty text, which fails to parse and adds
        // nothing; the other lists still count.
        std::ranges::move(ParseXMLToFileInfomation(Platform::Resources::LoadText(list).value_or(""), band),
                          std::back_inserter(_greetings));
    }
}

}  // namespace Nimbra::Greeting

NIMBRA_COMPONENT(Nimbra::Greeting::GreetingInfomation)
