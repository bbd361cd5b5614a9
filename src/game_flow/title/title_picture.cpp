/*
 * Chooses the title's picture from an event's parameters, where a key names pictures and its value
 * is a JSON array with a time window and the logo's placement. ChooseTitlePicture takes the first
 * entry that ReadEntry accepts, and otherwise returns the default TitlePicture, which leaves the
 * logo alone.
 */
#include "game_flow/title/title_picture.h"

#include "foundation/config/story_constants.h"
#include "platform/json.h"
#include "platform/random.h"
#include "platform/text.h"
#include "web_service/client/reply.h"
#include "web_service/event/cloud_event.h"

namespace Nimbra::Title {
namespace {

namespace Text = Platform::Text;
using Platform::DateTime;

/// Row by row from the top; an entry may also give the position in this list.
const Constants::TextList TITLE_ANCHOR{"TOP_LEFT",     "TOP_CENTER",  "TOP_RIGHT",     "MIDDLE_LEFT",  "MIDDLE_CENTER",
                                       "MIDDLE_RIGHT", "BOTTOM_LEFT", "BOTTOM_CENTER", "BOTTOM_RIGHT", "MAX"};

// A name is looked up first, then a number: "top_right" is index 2 and gives (1, 1); "7" is column
// 1 of row 2 and gives (0.5, 0). Text that is neither means the centre, while MAX or a number
// outside 0 to 8 means (0, 0).
Platform::Vector2 AnchorPoint(const std::string& text) {
    const int named = TITLE_ANCHOR.IndexOf(Text::ToUpper(Text::Trim(text)));
    const auto anchor = named >= 0 ? named : Text::ParseInt(text);
    if (!anchor) return {0.5f, 0.5f};
    if (*anchor < 0 || *anchor >= 9) return {0, 0};
    return {static_cast<float>(*anchor % 3) / 2, 1 - static_cast<float>(*anchor / 3) / 2};
}

/// None for an entry that is malformed or out of its window.
std::optional<LogoPlacement> ReadEntry(const std::string& json, DateTime now) {
    const Platform::Json entry = WebService::Reply::Parse(json);
    if (!entry.is_array()) return std::nullopt;
    // A cell past the end reads as empty text instead of being indexed, so a short array goes
    // through the same checks below.
    const auto cell = [&](size_t index) { return index < entry.size() ? WebService::Reply::TextOf(entry[index]) : ""; };

    const auto start = DateTime::ParseExact(cell(START_TIME), Constants::EVENT::EVENT_DATE_TIME_FORMAT);
    const auto end = DateTime::ParseExact(cell(END_TIME), Constants::EVENT::EVENT_DATE_TIME_FORMAT);
    if (!start || !end || now < *start || now > *end) return std::nullopt;

    const auto x = Text::ParseFloat(cell(LOGO_X_POS)), y = Text::ParseFloat(cell(LOGO_Y_POS));
    const auto xScale = Text::ParseFloat(cell(LOGO_X_SCALE)), yScale = Text::ParseFloat(cell(LOGO_Y_SCALE));
    if (!x || !y || !xScale || !yScale) return std::nullopt;
    return LogoPlacement{AnchorPoint(cell(LOGO_ANCHOR)), {*x, *y}, {*xScale, *yScale}};
}

/// A key is "[prefix,]name[/other name...]".
std::string PickName(const std::string& key) {
    const auto pieces = Text::Split(key, ',');
    // From "ev,spring/summer" the second piece is split and spring or summer is drawn; "spring"
    // alone is a list of one. The draw relies on Range leaving out its upper bound.
    const auto names = Text::Split(pieces[pieces.size() > 1 ? 1 : 0], '/');
    return names[Platform::Random::Range(0, static_cast<int>(names.size()))];
}

}  // namespace

TitlePicture ChooseTitlePicture(const Event::CloudEvent* event, DateTime now) {
    // Only the event's end is checked here; each entry's window brings its own start.
    if (!event || now > event->EndTime) return {};
    for (const auto& [key, json] : event->Parameters) {
        if (const auto logo = ReadEntry(json, now)) return {PickName(key), logo};
    }
    return {};
}

}  // namespace Nimbra::Title
