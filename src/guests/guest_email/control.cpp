/*
 * Builds the visible conversation from an e-mail record and looks up the next possible answers.
 * BuildContentHistory chooses the letter keys, BuildTranslatedContent fetches the texts and
 * collects a rating, and FormatContent adds size tags. Guest content, the rating and
 * FoundNewRating are shared state, so a later build replaces what an earlier one left.
 * GetPossibleUserAnswers relies on the guest content selected by such a build.
 */
#include "guests/guest_email/control.h"

#include "foundation/config/constants.h"
#include "guests/guest_email/rating_helper.h"
#include "guests/localization/arbiter.h"
#include "platform/text.h"
#include "progress/cloud/save/email.h"
#include "script_engine/chat/command/fiddler/basic.h"

namespace Nimbra::GuestEmail {
namespace {

namespace Text = Platform::Text;
using namespace Constants::LKEY;
using Cloud::Save::Email;
using Localization::Email::Arbiter;

constexpr int kAnswers = 3;
constexpr char kLarger[] = "<size=110%>";
constexpr char kEndLarger[] = "</size>";

}  // namespace

std::string Control::BuildContentHistory(Email& email) {
    std::vector<std::string> keys{Text::Format(NPC_DEFAULT_CONTENT, email.Index)};
    int number = 0;
    for (const bool good : email.ValidAnswers) {
        // The increment happens here, so the guest's reply in the next statement gets the same
        // number as the player's letter.
        keys.push_back(Text::Format(good ? USER_GOOD_CONTENT : USER_BAD_CONTENT, email.Index, ++number));
        keys.push_back(Text::Format(good ? NPC_GOOD_CONTENT : NPC_BAD_CONTENT, email.Index, number));
    }
    // Withholds the reply that is not due yet: with two answers the keys end at the player's
    // second letter. This also keeps a rating in that reply from being read early. Without answers
    // the opening letter stays.
    if (number > 0 && !email.IsResponseDateReached()) keys.pop_back();
    return BuildTranslatedContent(email, keys);
}

std::string Control::BuildTranslatedContent(Email& email, const std::vector<std::string>& contentIds) {
    FoundNewRating = false;
    // Has to precede the Arbiter::Get calls below, which name only a key and not the guest's
    // content.
    Arbiter::SetGuestContent(email.Index);
    RatingHelper::ResetRating();

    std::vector<std::string> letters;
    // Keys arrive oldest first and are walked backwards, which puts the newest letter on top.
    for (auto key = contentIds.rbegin(); key != contentIds.rend(); ++key) {
        // The helper gets a reference to the stored letter, so any change it makes to the text
        // ends up in the conversation.
        RatingHelper::ConsumeRating(letters.emplace_back(Arbiter::Get(*key)));
        if (email.NeedsRating() && RatingHelper::HasValidRating) {
            email.SaveRating(*RatingHelper::Rating);
            FoundNewRating = true;
        }
    }
    return FormatContent(
        Chat::Command::Fiddler::Basic::InsertUsernameIntoRichText(Text::Join(CreateLineBreak(), letters)));
}

UserAnswer Control::GetPossibleUserAnswers(const Email& email) {
    const int number = email.GetAnswerCount() + 1;
    // After three answers the next number would be 4, so both texts are left unset.
    if (number > kAnswers) return {};
    return {Arbiter::Get(Text::Format(USER_GOOD_TITLE, email.Index, number)),
            Arbiter::Get(Text::Format(USER_BAD_TITLE, email.Index, number))};
}

std::string Control::GetLine() { return std::string(30, '_'); }

// FormatContent recognises the separator by comparing whole lines, so the line must stand alone
// between breaks.
std::string Control::CreateLineBreak() { return "\n" + GetLine() + "\n\n"; }

// Works line by line. The first line, the first non-empty line after a separator, the line two
// above a separator and the second to last line are enlarged. In "Hi\nText\nBye\n" these are "Hi"
// and "Bye", since the final break yields an empty last line.
std::string Control::FormatContent(const std::string& content) {
    if (content.empty()) return content;
    const auto lines = Text::Split(content, '\n');
    const std::string separator = GetLine();
    std::string formatted = kLarger;
    bool open = false;
    for (size_t index = 0; index < lines.size(); ++index) {
        if (index + 2 < lines.size() && lines[index + 2] == separator) {
            formatted += kLarger;
            open = true;
        }
        if (index + 2 == lines.size()) formatted += kLarger;
        formatted += lines[index] + "\n";
        if (index == 0) formatted += kEndLarger;
        // An empty line keeps the tag open, so the blank line after a separator does not use up
        // the enlargement meant for the greeting.
        if (open && !lines[index].empty()) {
            formatted += kEndLarger;
            open = false;
        }
        if (lines[index] == separator) {
            formatted += kLarger;
            open = true;
        }
    }
    // Closes the tag opened at the second to last line.
    return formatted + kEndLarger;
}

}  // namespace Nimbra::GuestEmail
