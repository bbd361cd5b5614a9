/*
 * Checks rules that can be asked directly, without a running game: row reuse, price texts,
 * prompts, exchange rates, voice ids, verdicts, replayed answers, old saves and name colours.
 * Where a test walks a table of cases, it streams the inputs into the assertion, so a failure
 * names its row. The tests stand alone, except that the one for replays switches a static flag and
 * has to switch it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game_flow/control/extra.h"
#include "interface/board/reused_rows.h"
#include "interface/component/modal_popup.h"
#include "interface/component/update_view.h"
#include "interface/control/audio.h"
#include "interface/control/tolvek_judgement.h"
#include "interface/control/user_interface.h"
#include "interface/sprite_control/visual_novel.h"
#include "interface/ui/heart_change_popup.h"
#include "progress/cloud/save/life_time_chat.h"
#include "progress/cloud/save/life_time_phone.h"
#include "progress/cloud/save/user.h"
#include "script_engine/chat/command/foundation/select.h"

namespace Nimbra {
namespace {

using Control::UserInterface;

// Wherever the view stands, each row of which any part shows has an object bound to it: the one above the first in
// view is bound too, so the objects must reach one row further below than the view's height alone asks.
TEST(ReusedRows, BindEveryRowThatShowsWhereverTheViewStands) {
    using Board::ReusedRows;
    for (const float pitch : {96.0f, 100.0f, 137.5f}) {
        for (const float viewHeight : {300.0f, 640.0f, 700.0f}) {
            constexpr int kRows = 40;
            const int objects = ReusedRows::ObjectCount(viewHeight, pitch, kRows);
            // A step of 7.25 divides none of the pitches, so the view stops at many different
            // places within a row and not just at its edge.
            for (float offset = 0; offset + viewHeight <= pitch * kRows; offset += 7.25f) {
                const int first = ReusedRows::FirstBound(offset, pitch, kRows, objects);
                const int firstShown = static_cast<int>(offset / pitch);
                // A row that only touches the lower edge does not count as shown: at offset 0 with
                // a height of 300 and a pitch of 100, the quotient is 3 and the last row shown is
                // 2. The clamp keeps the end of the list from naming a row past 39.
                const int lastShown =
                    std::min(kRows - 1, static_cast<int>(std::ceil((offset + viewHeight) / pitch)) - 1);
                EXPECT_LE(first, firstShown) << pitch << " " << viewHeight << " " << offset;
                // The bound rows run without a gap from `first` to `first + objects - 1`, so
                // checking both ends covers each row between them.
                EXPECT_GE(first + objects - 1, lastShown) << pitch << " " << viewHeight << " " << offset;
            }
        }
    }
    EXPECT_EQ(ReusedRows::ObjectCount(700, 100, 5), 5) << "never more objects than rows";
}

TEST(PriceLine, ShowsSignsAndDiscounts) {
    const auto text = Component::Transitory::ModalPopup::PriceText;
    const std::string sign = "<size=200%><sprite index=0></size>";
    EXPECT_EQ(text(30, true, false, 0), "-30");
    // An earlier price equal to the present one is no discount, and nothing is struck through.
    EXPECT_EQ(text(30, true, false, 30), "-30");
    // The third argument drops the minus.
    EXPECT_EQ(text(100, true, true, 0), "100");
    // With a discount, the second argument puts the sprite before both prices; without one, as in
    // the first case, no sprite appears.
    EXPECT_EQ(text(30, true, false, 50), sign + "  <s>-50</s> -> " + sign + "-30");
    EXPECT_EQ(text(30, false, false, 50), "<s>-50</s> -> -30");
}

TEST(DownloadPrompts, TheQuestionFlipsAtTwelveItems) {
    const struct {
        size_t items;
        bool ignore, question, completion;
    } cases[]{{11, false, true, true}, {11, true, false, false}, {12, false, false, true}, {12, true, true, false}};
    // `ignore` turns the question round, so 11 items ask without it and 12 items ask with it. The
    // completion popup does not depend on the count, only on `ignore` being false.
    for (const auto& row : cases) {
        const auto prompts = Component::UpdateView::PromptsFor(row.items, row.ignore);
        EXPECT_EQ(prompts.question, row.question) << row.items << " " << row.ignore;
        EXPECT_EQ(prompts.completionPopup, row.completion) << row.items << " " << row.ignore;
    }
}

TEST(HeartExchange, TradesWholeHundredsUpToALimit) {
    // 250 hearts hold 2 whole hundreds, and the slider takes its share of those, cut down: 0.49 of
    // 2 is 0.98 and gives 0, while 0.5 gives 1. A million hearts would hold 10,000, but the limit
    // is 2999. A debt gives 0, not a negative count.
    const std::tuple<int, float, int> cases[]{{250, 0.49f, 0}, {250, 0.5f, 1}, {250, 1, 2},
                                              {99, 1, 0},      {-500, 1, 0},   {1'000'000, 1, 2999}};
    for (const auto& [hearts, position, hourglasses] : cases) {
        EXPECT_EQ(HeartChangePopup::HourglassesFor(hearts, position), hourglasses) << hearts << " " << position;
    }
}

TEST(VoiceIds, NameTheirFileOrNothing) {
    // A bare number keeps its leading zeros, while a prefix of letters goes together with the
    // zeros after it. An empty result means that the id names no file.
    const std::pair<const char*, const char*> cases[]{{"ab00123", "123"}, {"00123", "00123"}, {"", ""},
                                                      {"intro", ""},      {"ab12", ""},       {"ab012x", ""}};
    for (const auto& [id, file] : cases) EXPECT_EQ(Control::Audio::ExtractVoiceFileId(id), file) << id;
}

TEST(TolvekJudgement, TheSixthVerdictOpensTheEndingOfTheMajority) {
    const struct {
        const char *judged, *forgiven, *before;
        bool lastJudged;
        const char* after;
    } cases[]{
        {"111000", "000110", "", true, "00000002"},  {"111000", "000110", "", false, "00000002"},
        {"110000", "001110", "", false, "00000020"}, {"110000", "001110", "00000010", false, "00000010"},
        {"110000", "001100", "", true, ""},          {"", "", "", true, ""},
    };
    // The index 5 is the sixth verdict, counted from 0. Three judged and two forgiven become 4 to
    // 2 or 3 to 3, and the tie still opens the ending of the judged. An ending opened before is
    // kept even against the majority. With five verdicts in all, as in 110000 and 001100 plus this
    // one, none opens.
    for (const auto& row : cases) {
        Cloud::Save::User user;
        user.AE_V_C_J = row.judged;
        user.AE_V_C_F = row.forgiven;
        user.AE_V_E_B = *row.before ? Cloud::Save::NullableText(row.before) : Cloud::Save::NullableText();
        Control::TolvekJudgement::RecordVerdict(user, 5, row.lastJudged);
        // Empty texts have to grow to at least six characters for this to hold, as `at` throws
        // past the end.
        EXPECT_EQ((row.lastJudged ? user.AE_V_C_J : user.AE_V_C_F).at(5), '1');
        EXPECT_EQ(user.AE_V_E_B, row.after) << row.judged << " " << row.forgiven;
    }
}

TEST(Replay, OffersOnlyAnswersOnceGiven) {
    Cloud::Save::LifeTimeChat chat;
    Cloud::Save::LifeTimePhone call;
    // The stored `104` answers for the id fd_000104, so its prefix and zeros do not count, while
    // `fd_choice` and `call0007` match as they stand. Chat and call answers are both looked
    // through.
    chat.Selects = {"104", "fd_choice"};
    call.Selects = {"call0007"};
    const auto offered = [&](const char* id, bool pass = false) {
        return UserInterface::CanSeeChoiceButton(chat, call, pass, UserInterface::Select("", id));
    };
    EXPECT_TRUE(offered("fd_000105"));

    Control::Extra::ExtraMode = true;
    EXPECT_FALSE(offered("fd_000105"));
    EXPECT_TRUE(offered("fd_000105", true));
    for (const char* id : {"fd_000104", "fd_choice", "call0007"}) EXPECT_TRUE(offered(id)) << id;
    // The flag is static and would otherwise stay on for the tests that run after this one in the
    // same process.
    Control::Extra::ExtraMode = false;
}

TEST(OldSaves, RenamedSectionsAreRepaired) {
    EXPECT_EQ(UserInterface::CheckFixFile("call_h22r_p", "4_4_y"), "5_5_y");
    // Only the exact section of the exact file is renamed: a capital Y, or another file with the
    // same section, comes back unchanged.
    EXPECT_EQ(UserInterface::CheckFixFile("call_h22r_p", "4_4_Y"), "4_4_Y");
    EXPECT_EQ(UserInterface::CheckFixFile("j12c", "4_4_y"), "4_4_y");
}

TEST(NameBox, TakesTheSpeakersColour) {
    const auto color = SpriteControl::VisualNovel::BoxColor;
    EXPECT_EQ(color("Young Torvane", false), "#648EFCFF");
    EXPECT_EQ(color(" V ", false), "#7ED4C7FF");
    EXPECT_EQ(color("", true), "#fceaf8FF");
    // The flag alone does not decide the colour: with it set, an empty name and this one still get
    // different ones.
    EXPECT_EQ(color("A guest", true), "#b7b7b7FF");
}

}  // namespace

}  // namespace Nimbra
