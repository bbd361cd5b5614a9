/*
 * Runs popups, the loading overlay, sound, video, lists and picture lookups inside a running game
 * that starts in the scene TestPopups. The tests call the static entry points of the interface,
 * let frames or seconds pass, and then look for objects by name. Reload opens the same scene
 * again, which shows what ends with a scene and what outlives it. Where a test sets a static flag
 * such as runLoginProcess or InTestingMode, it puts it back itself.
 */
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/game_play.h"
#include "interface/board/base_vertical_scroll.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "interface/sprite_control/base_layout.h"
#include "interface/sprite_control/chat.h"
#include "interface/sprite_control/chatroom_list.h"
#include "interface/sprite_control/email_box.h"
#include "interface/sprite_control/general.h"
#include "interface/sprite_control/photo_album.h"
#include "interface/sprite_control/save_state_list.h"
#include "interface/sprite_control/visual_novel.h"
#include "interface/ui/event_notice_popup.h"
#include "interface/video/youtube_mng.h"
#include "platform/clock.h"
#include "platform/engine/canvas.h"
#include "platform/engine/image.h"
#include "platform/engine/sprite.h"
#include "platform/engine/world.h"
#include "platform/files.h"
#include "platform/stored_settings.h"
#include "progress/cloud/manager.h"
#include "support/game_test.h"

namespace Nimbra {
namespace {

using Control::Audio;
using Platform::Object;
using UI = Control::UserInterface;

class Interface : public Testing::GameTest {
protected:
    void SetUp() override {
        options.firstScene = "TestPopups";
        Game().Step(2);
    }

    // Loading the scene that is already open throws its objects away, so whatever is found
    // afterwards was either made anew or does not belong to a scene. The steps give the load time
    // to happen.
    void Reload() {
        Platform::Scenes::Load("TestPopups");
        Game().Step(3);
    }
};

// A long wait shows the overlay for as long as it lasts, and a window that never rested meanwhile would take a share
// of a core for nothing; its X button follows a login on the frames that run anyway.
TEST_F(Interface, TheOverlayLetsTheWorldRestAndItsButtonFollowsALogin) {
    const Platform::World& world = *Platform::World::Current();
    // A distance of 1 means that the very next frame is asked for; anything greater lets the world
    // rest in between.
    const auto framesToDue = [&] { return world.NextDueFrame() - Platform::Frame::Count(); };
    UI::ShowAndGetSoftLoadingView("waiting");
    Game().Step(2);
    EXPECT_GT(framesToDue(), 1) << "the overlay asks for every frame";
    EXPECT_FALSE(Game().Shows("loadingOverlay/xButton"));

    Cloud::Manager::runLoginProcess = true;
    Game().Step();
    EXPECT_TRUE(Game().Shows("loadingOverlay/xButton"));
    Cloud::Manager::runLoginProcess = false;
    Game().Step();
    EXPECT_FALSE(Game().Shows("loadingOverlay/xButton"));
}

TEST_F(Interface, TheOverlayCountsItsShowsAndEndsWithTheScene) {
    const auto overlay = UI::ShowAndGetSoftLoadingView("one");
    // Two shows and one close leave a count of 1, so the overlay stays up with the latest text.
    // Only the close by the first caller brings it to 0 and hides it.
    UI::ShowAndGetSoftLoadingView("two")->CloseDown();
    EXPECT_TRUE(Game().Shows("loadingOverlay/\"two\""));
    overlay->CloseDown();
    EXPECT_FALSE(Game().Shows("loadingOverlay"));
    // Hidden does not mean gone: the same overlay object is still handed out after its last close.
    EXPECT_EQ(UI::GetShownSoftLoadingView(), overlay);

    UI::ShowAndGetSoftLoadingView("three");
    Reload();
    // The scene took the show with it, so this late close has nothing left to end. Were it still
    // counted, the next show would not start from a count of 1.
    overlay->SetStatusText("late").CloseDown();
    EXPECT_FALSE(Game().Shows("loadingOverlay"));
    UI::ShowAndGetSoftLoadingView("four");
    EXPECT_EQ(UI::_RefCount, 1);

    // The overlay keeps the back key to itself. Without it, a back press in this scene writes
    // "back" into the status.
    Game().Run("back\nexpect no status/\"back\"\nadvance 6s");
    EXPECT_EQ(overlay->Comments.size(), 7u);
    EXPECT_FALSE(Game().Shows("\"Please keep the game open.\""));
}

TEST_F(Interface, CancellingALoginBelongsToThatShowOnly) {
    Cloud::Manager::runLoginProcess = true;
    const auto overlay = UI::ShowAndGetSoftLoadingView("signing in");
    Cloud::Manager::runLoginProcess = false;
    Game().Tap("xButton");
    // Whoever was waiting for the login may still report progress after the cancel, and that must
    // not bring the overlay back.
    overlay->SetStatusText("abandoned");
    EXPECT_TRUE(overlay->IsCancelled);
    EXPECT_FALSE(Game().Shows("loadingOverlay"));

    UI::ShowAndGetSoftLoadingView("again");
    // A new show clears the flag on the same object, so a caller that was cancelled has to read it
    // before anyone shows the overlay again.
    EXPECT_FALSE(overlay->IsCancelled);
    EXPECT_TRUE(Game().Shows("loadingOverlay/\"again\""));
}

TEST_F(Interface, QuestionsCanBeAnsweredAboveTheOverlay) {
    std::string answers;
    // The inner function holds its letter by value, because the parameter is gone by the time a
    // popup calls it. The string is held by reference and outlives the popups' use of it here.
    const auto note = [&](char answer) { return [&answers, answer] { answers += answer; }; };
    // The next popup takes this one's place without answering it, so no x may turn up in the
    // result.
    UI::ShowPopupOK("replaced", note('x'));
    UI::ShowPopupOK("first", [&] { UI::ShowPopupOK("second", note('p')); });
    UI::ShowSelectPopup("pick", {"item"}, {note('s')}, note('c'));
    UI::ShowRetryPopup("again", note('r'));
    UI::ShowAndGetSoftLoadingView("busy");
    Game().Run("tap retryPopup/okButton\ntap popup/okButton\ntap popup/okButton\ntap selButton");
    // The retry popup is answered first (r), although it was not the last thing shown. The first
    // OK opens a second popup, whose OK gives p. The selection then runs the function of its item
    // (s) before the common one (c).
    EXPECT_EQ(answers, "rpsc");

    UI::ShowSelectPopup("pick", {"item"}, {note('s')});
    // A popup left unanswered goes with its scene.
    Reload();
    EXPECT_FALSE(Game().Shows("selectPopup"));
}

TEST_F(Interface, TheViewerGivesTheBackKeyBackAndKeepsItsPictureInView) {
    Game().Run("tap viewer\ndrag imgButton 100 0");
    const Object picture = Object::Find("img");
    // At its normal size the picture cannot be dragged at all.
    EXPECT_EQ(picture.Offset().x, 0);
    // Twenty notches of the wheel enlarge it to twice its size and no further. Two drags of 200
    // would come to 400, but the picture stops at 240, and the vertical part of the drags moves
    // nothing.
    Game().Run("wheel imgButton 20\ndrag imgButton 200 100\ndrag imgButton 200 100");
    EXPECT_FLOAT_EQ(picture.Scale().x, 2);
    EXPECT_EQ(picture.Offset(), (Platform::Vector2{240, 0}));
    // The first back belongs to the viewer, and only the second reaches the scene, whose status
    // then says so.
    Game().Run("back\nexpect status/\"ok\"\nadvance 2s\nback\nexpect status/\"back\"");
}

TEST_F(Interface, ASecondMessageGivesItsBannerTheFullTimeAgain) {
    UI::ShowTextMessagePopup("y", "one");
    Game().Advance(2);
    UI::ShowTextMessagePopup("y", std::string(60, 'a'));
    Game().Advance(2);
    // Four seconds after the first message and two after the second, the banner is still there. It
    // is gone 3.5 seconds after the second, so the first message's time alone would have ended it
    // by now. Of the 60 letters, 49 stay before the dots.
    EXPECT_EQ(Object::Find("previewText").As<Platform::Label>().Text(), std::string(49, 'a') + "...");
    Game().Advance(1.5);
    EXPECT_FALSE(Game().Shows("messageBanner"));
}

// A notice's text wraps at 400 and its card is 40 wider, up to 440; a short text still leaves room for the toggle.
TEST_F(Interface, ANoticeFitsItsTextUpTo400Wide) {
    struct Case {
        std::string text;
        bool wraps;
    };
    std::string longText;
    for (int word = 0; word < 30; ++word) longText += "weather ";
    for (const auto& [text, wraps] : {Case{longText, true}, Case{"A notice of a middling length.", false}}) {
        UI::CreateGeneralNoticePopup(text, "notice", {});
        // The width follows from the text, so the layout gets its frames before anything is
        // measured.
        Game().Step(2);
        const Object popup = Object::Find("noticePopup");
        const float box = Object::Find("noticeText").Width();
        EXPECT_EQ(popup.Get("cardWidth").AsFloat(), box + 40) << text;
        EXPECT_EQ(box == 400, wraps) << text;
        // A height above 60 is taken as the sign of more than one line.
        EXPECT_EQ(Object::Find("noticeText").Height() > 60, wraps) << text;
        // Each notice is closed before the next, as both carry the same object names and Find has
        // to meet the new one.
        Game().Tap("noticePopup/confirmButton");
    }
    UI::CreateGeneralNoticePopup("Hi", "notice", {});
    Game().Step(2);
    // "Hi" is narrower than the toggle, so here the toggle's own width decides the card's.
    const float toggle = Object::Find("checkToggle").Get("implicitWidth").AsFloat();
    EXPECT_EQ(Object::Find("noticePopup").Get("cardWidth").AsFloat(), toggle + 40);
}

// A text that arrives while a popup of the screen is open stays beneath it, and cannot be tapped past it.
TEST_F(Interface, ATextsBannerStaysBeneathAPopup) {
    UI::ShowHourGlassesNeedPop({});
    UI::ShowTextMessagePopup("y", "hello");
    Game().Step(20);
    EXPECT_TRUE(Game().Shows("messageBanner"));
    // Being shown and being within reach are separate questions: the banner is there, but the
    // popup lies over its button.
    EXPECT_FALSE(Game().CanTap("messageBanner/goToMessageButton"));
    Game().Tap("needHourglassPopup/okButton");
    EXPECT_TRUE(Game().CanTap("messageBanner/goToMessageButton"));
}

TEST_F(Interface, ANoticeHiddenForTodayReturnsOnAnyOtherDate) {
    using Nimbra::UI::Popup::EventNoticePopup;
    const Nimbra::UI::Popup::NoticeData notice{{"version", {{"en-US", "1"}}}};
    Game().Run("tap event\nexpect \"Hello <b>Robin }\"\ntap todayToggle\ntap eventNotice/confirmButton");
    EXPECT_FALSE(EventNoticePopup::CanSeeNoticePop(notice));
    const auto now = Platform::Clock::UtcNow();
    // A month on, the date usually has the same day of the month, so a comparison of that number
    // alone would still hide the notice.
    Platform::Clock::Advance(now.AddMonths(1) - now);
    EXPECT_TRUE(EventNoticePopup::CanSeeNoticePop(notice));
    // Without a user there is no record of what was hidden, and even an empty notice may be shown.
    Cloud::Manager::Player->User = nullptr;
    EXPECT_TRUE(EventNoticePopup::CanSeeNoticePop({}));
}

TEST_F(Interface, ALoopingEffectPlaysOnceAndAgainAfterItsScene) {
    const Control::SfxOptions looping{.loop = true, .path = "Sound/Sfx/", .local = true};
    Audio::StartSfx("digi_alert.wav", looping);
    // The name with and without its ending means the same effect, so the second start adds nothing
    // to the first.
    Audio::StartSfx("digi_alert", looping);
    EXPECT_EQ(Playing("digi_alert"), 1);
    Reload();
    EXPECT_EQ(Playing("digi_alert"), 0);
    // The record of what is looping has to end with the scene as well as the sound. Otherwise this
    // start would be taken for a repeat and stay silent.
    Audio::StartSfx("digi_alert", looping);
    EXPECT_EQ(Playing("digi_alert"), 1);
    Audio::EndSfx("digi_alert");
    EXPECT_EQ(Playing("digi_alert"), 0);
    // This id is one of those for which ExtractVoiceFileId gives an empty name.
    EXPECT_FALSE(Audio::PlayVoice("intro"));
}

TEST_F(Interface, MusicOutlivesScenesAndCanStartAgainAfterAFade) {
    Audio::PlayBgm("op", true);
    Reload();
    EXPECT_EQ(Playing("op"), 1);
    Audio::StopBgm(true);
    Game().Advance(0.5);
    // This second stop falls into the fade of the first. If it took the volume of that moment for
    // the one to restore, the music would come back quieter than the 0.7 expected below.
    Audio::StopBgm(true);
    Game().Advance(2);
    EXPECT_EQ(Playing("op"), 0);
    EXPECT_FLOAT_EQ(Audio::GetBgmVolume(), 0.7f);
    Audio::PlayBgm("op", true);
    EXPECT_EQ(Playing("op"), 1);
}

TEST_F(Interface, AVideoThatFailsOrIsLateFinishesOnceAndStaysAway) {
    const auto player = Object::FindComponent<YoutubeMng>();
    int started = 0, finished = 0;
    player->PlayVideo(
        "/no/such/film.mp4", 720, false, [&] { ++started; }, [&] { ++finished; });
    EXPECT_TRUE(Game().RunUntil([&] { return finished > 0; }, 14));
    // A start reported after the end must neither call `started` nor bring the picture back. The
    // 16 seconds that follow outlast the 14 allowed above, so a second finish would have time to
    // show.
    player->OnVideoStarted();
    Game().Advance(16);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Game().Shows("videoRoot"));
}

TEST_F(Interface, AListAndItsScrollbarFollowEachOther) {
    const auto list = Object::FindComponent<Board::BaseVerticalScroll>();
    const auto bar = Object::Find("pseudoScrollbar").As<Platform::Slider>();
    // The position runs from 1 at the top to 0 at the end, and a child far past the last one
    // scrolls no further than the end.
    list->ScrollToActiveChild(10'000);
    EXPECT_EQ(list->scrollRect.VerticalPosition(), 0);
    Game().Wheel("scrollRect", 20);
    EXPECT_EQ(bar.GetValue(), 1);
    // Now the other way round: moving the bar has to take the list along.
    bar.SetValue(0.5f);
    EXPECT_NEAR(list->scrollRect.VerticalPosition(), 0.5f, 0.01f);
}

TEST_F(Interface, NamesAndDatesAreWrittenInThePlayersLanguage) {
    const Platform::DateTime march(2030, 3, 5);
    EXPECT_EQ(UI::ConvertSoundFileName("t_clear_h_2"), "Bonus Torvane 02");
    EXPECT_EQ(UI::ConvertSoundFileName("as_vd_10"), "Valentine");
    EXPECT_EQ(UI::GetTransDisplay("|START_MONTH| |END_DAY|, |CUR_YEAR|", march, march, march), "March 5, 2030");
    // The same placeholder gives a month's name in English and its number in Korean.
    Localization::Locality::SetLanguage("ko-KR");
    EXPECT_EQ(UI::GetTransDisplay("|START_MONTH|", march, march, march), "3");
    // A text's banner names its sender in the player's language too.
    Localization::Locality::SetLanguage("es-ES");
    // The month above needed only the language, while the banner's words come from the table,
    // which is loaded again for the new one.
    Localization::Translation::LoadLanguageTable();
    UI::ShowTextMessagePopup("s", "hola");
    Game().Run("expect messageBanner/fromText/\"De Corvin\"");
}

TEST_F(Interface, EveryCataloguePictureExists) {
    using namespace SpriteControl;
    using Bubbles = SpriteControl::Chat;
    std::vector<Platform::Sprite> pictures = General::GetNpcSprites();
    // Takes the pictures 0 to count - 1 and also checks that the one after them is empty, so the
    // counts below have to grow with the catalogue.
    const auto add = [&](int count, const auto& lookup) {
        for (int index = 0; index < count; ++index) pictures.push_back(lookup(index));
        EXPECT_FALSE(lookup(count));
    };
    add(10, General::GetDigitSprite);
    add(5, General::GetIvrelAfterSprite);
    add(13, BaseLayout::GetLabelSprite);
    add(10, BaseLayout::GetDayLabelSprite);
    add(8, SpriteControl::ChatroomList::GetRouteLoadingSprite);
    add(3, SpriteControl::ChatroomList::GetRoomBackgroundSprite);
    add(2, SpriteControl::VisualNovel::GetSkipSprite);
    for (const auto style :
         {Bubbles::GetBubblyBubbleSprite, Bubbles::GetFancyBubbleSprite, Bubbles::GetLoveBubbleSprite,
          Bubbles::GetMooBubbleSprite, Bubbles::GetSpikyBubbleSprite}) {
        add(4, [style](int size) { return style("y", size); });
    }
    for (const auto& set :
         {EmailBox::EmailStatusSprites(), EmailBox::EmailResponseSprites(), EmailBox::EmailResultSprites()}) {
        pictures.insert(pictures.end(), set.begin(), set.end());
    }
    for (const char* code : {"h", "g", "s", "y", "j", "v", "u", "x", "c", "f", "event", "rbh", "sc1", "sc2"}) {
        pictures.push_back(PhotoAlbum::GetNpcTypeSprite(code));
        pictures.push_back(General::GetContactProfile(code));
        pictures.push_back(General::ResolveNpcThumbnail(code, 1, 1));
        pictures.push_back(General::ResolveStoryButtonImage({code}, "c1", true));
    }
    for (const char* route : {"c1", "c2", "c3", "spcd", "spf", "hb", "sa", ""})
        pictures.push_back(SaveStateList::GetProfileSlotSprite(route));
    // The number in a failure is the picture's place in the order gathered above, beginning with
    // the NPC sprites and then the ten digits.
    for (size_t index = 0; index < pictures.size(); ++index) EXPECT_TRUE(pictures[index]) << index;

    EXPECT_EQ(Bubbles::GetSpeechBubbleSprite("o"), Bubbles::GetSpeechBubbleSprite("s"));
    // One fallback picture for every code would satisfy the checks above, so two members' bubbles
    // are compared by their bytes.
    EXPECT_NE(Bubbles::GetSpeechBubbleSprite("y").Bytes(), Bubbles::GetSpeechBubbleSprite("s").Bytes());
}

// Before the story switches their pictures, the two who hide behind the unknown member show only that member's face.
TEST_F(Interface, TheUnknownMembersContactsGiveNothingAway) {
    using SpriteControl::General;
    const auto unknown = General::GetContactProfile("u").Bytes();
    EXPECT_EQ(General::GetContactProfile("x").Bytes(), unknown);
    EXPECT_EQ(General::GetContactProfile("a").Bytes(), unknown);
    EXPECT_NE(General::GetContactProfile("v").Bytes(), unknown);
}

// A one-off popup goes to the scene's highest canvas. The first canvas is where the search starts, whatever its layer;
// the version's own layer only never takes the place of another.
TEST_F(Interface, TheHighestCanvasStartsAtAnyAndIsNeverTheVersionsLayerAfterThat) {
    std::vector<Platform::Canvas> canvases;
    for (const auto& canvas : Platform::Canvas::All())
        if (canvas.Tag() != "TopCanvas") canvases.push_back(canvas);
    ASSERT_GE(canvases.size(), 2u);
    // With all of them at -5 in one layer, no third canvas can win, and each case below changes
    // only the first two.
    for (const auto& canvas : canvases) {
        canvas.SetSortingOrder(-5);
        canvas.Set("sortingLayer", "Default");
    }
    const Platform::Canvas first = canvases[0], second = canvases[1];
    // An equal order does not replace the first canvas, and -1 does, being above -5. An order of
    // 10 wins from Default even over a first canvas in VersionLayer, but not from VersionLayer
    // itself.
    const struct {
        const char *firstLayer, *secondLayer;
        int secondOrder;
        bool isFirst;
    } cases[] = {{"VersionLayer", "Default", -5, true},
                 {"VersionLayer", "Default", 10, false},
                 {"Default", "VersionLayer", 10, true},
                 {"Default", "Default", -1, false}};
    for (const auto& [firstLayer, secondLayer, secondOrder, isFirst] : cases) {
        first.Set("sortingLayer", firstLayer);
        second.Set("sortingLayer", secondLayer);
        second.SetSortingOrder(secondOrder);
        EXPECT_TRUE(UI::GetHighestOrderCanvas() == (isFirst ? first : second))
            << firstLayer << ", then " << secondLayer << " of order " << secondOrder;
    }
}

TEST_F(Interface, TheStarsLightOneByOneFromTheFirstRound) {
    UI::ShowSpecialPopup("", Nimbra::UI::Popup::NotViewCode::TodayIsNotView, {});
    Game().Step();
    const auto lit = [&] { return Game().Find("specialPopup/star").size(); };
    // Looked at between the steps of 0.2 s, and through the rest of 1 s after the third.
    Game().Advance(0.1);
    // The looks fall at about 0.1, 0.3 and 0.5 s for one, two and three stars. From 0.6 to 1.6 s
    // all are dark, which is five looks, and the one at 1.7 s finds the first star of the next
    // round.
    for (const size_t stars : {1, 2, 3, 0, 0, 0, 0, 0, 1}) {
        EXPECT_EQ(lit(), stars);
        Game().Advance(0.2);
    }
}

TEST_F(Interface, ALinkThatNothingOpensIsCopiedAndThePlayerIsTold) {
    UI::OpenLinkOrCopy("https://nimbra.example/help");
    EXPECT_FALSE(Game().Shows("popup"));
    Game().Desktop().opensUrls = false;
    UI::OpenLinkOrCopy("mailto:help@nimbra.example");
    Game().Run("wait popup/\"its address is copied\"");
    // The address is copied whole, with its scheme.
    EXPECT_EQ(Game().Desktop().clipboard, "mailto:help@nimbra.example");
    EXPECT_EQ(Game().Desktop().openedUrls, std::vector<std::string>{"https://nimbra.example/help"});
}

// While scripts are tried from a folder, a background that no bundle has is read beside them, in the working folder.
TEST_F(Interface, ATriedScriptsBackgroundIsReadFromTheWorkingFolder) {
    namespace fs = std::filesystem;
    // The working folder belongs to the whole process, so it is kept here and set back at the end,
    // or relative paths in later tests would start from the scratch folder.
    const fs::path home = fs::current_path(), folder = fs::path(testing::TempDir()) / "tried-scripts";
    const auto picture = [](const char* colour) {
        return Platform::Sprite::Decode(fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 8 8'>"
                                                    "<rect width='8' height='8' fill='{}'/></svg>",
                                                    colour))
            .EncodeJpeg();
    };
    fs::create_directories(folder / "Texture/BigImage/inside");
    ASSERT_TRUE(Platform::Files::Write(folder / "Texture/BigImage/harbour.jpg", picture("grey")));
    // The two red pictures are there to be passed over: one lies in a folder below BigImage, the
    // other beside that folder.
    ASSERT_TRUE(Platform::Files::Write(folder / "Texture/BigImage/inside/inside.jpg", picture("red")));
    ASSERT_TRUE(Platform::Files::Write(folder / "Texture/harbour.jpg", picture("red")));
    fs::current_path(folder);
    Control::GamePlay::InTestingMode = true;
    const auto shown = [&] { return Game().Find("backgroundPicture").at(0).As<Platform::Image>().GetSprite().Name(); };
    // Only `harbour` lies directly in BigImage. A name must not be searched for in the folders
    // below, and one that climbs out with `..` must not be followed, even though a file lies at
    // that place.
    for (const auto& [name, found] : {std::pair{"inside", false}, {"harbour", true}, {"../harbour", false}}) {
        UI::ChangeBackground(name);
        Game().Advance(0.5);
        EXPECT_EQ(shown() == name, found) << name;
    }
    Control::GamePlay::InTestingMode = false;
    fs::current_path(home);
}

}  // namespace

}  // namespace Nimbra
