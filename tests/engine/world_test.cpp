/*
 * Steps or advances the game by hand and compares what happened with what should have, mostly
 * through one shared list of notes that components, routines, tweens and buttons append to. 60
 * frames make a second, so waits can be checked to the exact frame. Objects made through
 * NewObject() hang from the active scene's root, and work started on their components ends with
 * them.
 */
#include <gmock/gmock.h>

#include "platform/desktop.h"
#include "platform/engine.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/completion.h"
#include "platform/inbox.h"
#include "platform/log.h"
#include "support/game_test.h"

namespace Nimbra::Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by the tests, so a note left behind would show up in the next one; WaitForANote and
// WaitForANoteByEvent also end as soon as it holds something.
std::vector<std::string> notes;

std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

class Probe : public Component {
public:
    void Awake() override { notes.push_back("awake"); }
    void OnEnable() override { notes.push_back("enable"); }
    void Start() override { notes.push_back("start"); }
    void OnDisable() override { notes.push_back("disable"); }
    void OnDestroy() override { notes.push_back("destroy"); }
};

// `title` has no match on the bare object it is added to and counts as a defect; `extra` is
// optional and does not.
class Needy : public Component {
    Label title{this, "title"};
    Label extra{this, "extra", Optional};
};

// The note "throw" makes the routine fail after its wait instead of leaving a note.
Routine NoteAfter(float seconds, std::string note) {
    co_await Seconds(seconds);
    if (note == "throw") throw std::runtime_error("inner");
    notes.push_back(note);
}

Routine Nested(Completion<int> answer) {
    co_await NoteAfter(0.1f, "first");
    try {
        co_await NoteAfter(0, "throw");
    } catch (const std::runtime_error& failure) {
        notes.push_back(failure.what());
    }
    notes.push_back(std::to_string(co_await answer));
}

Routine NoteAfterAWait(float seconds) { co_await NoteAfter(seconds, "inner"); }

// Asks its condition only when an event brings a frame, so it is due on no frame of the clock,
// while WaitForANote below asks on each frame.
Routine WaitForANoteByEvent() {
    co_await UntilEvent([] { return !notes.empty(); });
}

Routine WaitForANote() {
    co_await Until([] { return !notes.empty(); });
}

/// Has work on every frame, as far as the world can tell.
class Busy : public Component {
    void Update() override {}
};

class Sleepy : public Component {
    void Update() override { RestFor(2); }
};

Routine NoteAfterBoth(float first, float second) {
    co_await Together({NoteAfter(second, "second"), NoteAfter(first, "first")});
    notes.push_back("both");
}

Routine CatchFromBoth(Completion<std::string> caught) {
    try {
        co_await Together({NoteAfter(0.1f, "throw"), NoteAfter(1, "never")});
    } catch (const std::runtime_error& failure) {
        caught(failure.what());
    }
}

// Stops the very routine that is running, so "went on" must never be noted. `owner` is a parameter
// by value and so lives in the coroutine's own frame.
Routine StopItself(Ref<Component> owner) {
    co_await NextFrame();
    owner->StopAllRoutines();
    co_await NoteAfter(0, "went on");
}

class WorldTest : public Testing::GameTest {
protected:
    Object NewObject() {
        Game();
        return Object::Create("thing", Scenes::ActiveRoot());
    }
};

TEST_F(WorldTest, HooksWaitForTheFirstShowingAndDestructionForTheEndOfTheFrame) {
    const Object object = NewObject();
    object.Hide();
    const auto probe = object.AddComponent<Probe>();
    Game().Step();
    EXPECT_THAT(TakeNotes(), IsEmpty());

    object.Show();
    EXPECT_THAT(TakeNotes(), ElementsAre("awake", "enable"));
    // Destroy() only marks the object: it is still there until the frame ends, so the start that
    // was due comes first, then disable and destroy.
    object.Destroy();
    EXPECT_TRUE(probe);
    Game().Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("start", "disable", "destroy"));
    EXPECT_FALSE(probe);
    EXPECT_FALSE(object);
    EXPECT_EQ(object.Name(), "");
}

TEST_F(WorldTest, ASceneLoadEndsWhatBelongsToTheSceneAndSparesSurvivors) {
    const auto mortal = NewObject().AddComponent<Component>(), survivor = NewObject().AddComponent<Component>();
    survivor->Self().KeepAcrossScenes();
    mortal->StartRoutine(NoteAfter(0.5f, "mortal routine"));
    mortal->Invoke(0.5f, [] { notes.push_back("mortal call"); });
    Tween::Fade(mortal->Self(), 0, 0.5f).OnComplete([] { notes.push_back("mortal tween"); });
    // The wrapped action may outlive its component; once the component is gone, calling it does
    // nothing.
    const Action lateReply = mortal->Guard([] { notes.push_back("mortal reply"); });
    survivor->StartRoutine(NoteAfter(0.5f, "survivor"));

    Scenes::Load("TestWidgets");
    // The load waits for a later frame, so the old scene is still active here.
    EXPECT_EQ(Scenes::ActiveName(), "TestEmpty");
    Game().Advance(1);
    lateReply();
    EXPECT_THAT(TakeNotes(), ElementsAre("survivor"));
}

TEST_F(WorldTest, RoutinesNestPassExceptionsUpAndMayStopThemselves) {
    const auto owner = NewObject().AddComponent<Component>(), other = NewObject().AddComponent<Component>();
    const Completion<int> answer;
    const Routine routine = owner->StartRoutine(Nested(answer));
    other->StartRoutine(StopItself(other));
    // 0.1 seconds are 6 frames, so nothing is noted after 5. By frame 10 the first note and the
    // caught failure are in, and only the completion is open.
    Game().Step(5);
    EXPECT_THAT(notes, IsEmpty());
    Game().Step(5);
    answer(7);
    Game().Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("first", "inner", "7"));
    EXPECT_TRUE(routine.IsDone());
}

TEST_F(WorldTest, RoutinesTogetherStartAtOnceAndTheirAwaiterGoesOnInTheFrameInWhichTheLastEnds) {
    const auto owner = NewObject().AddComponent<Component>();
    const Routine routine = owner->StartRoutine(NoteAfterBoth(0.1f, 0.5f));
    World& world = *World::Current();
    // The waits end on frames 6 and 30, which leaves 24 after the first.
    Game().Step(6);
    EXPECT_THAT(TakeNotes(), ElementsAre("first"));
    // Then nothing is due before the second ends.
    EXPECT_EQ(world.NextDueFrame() - Frame::Count(), 24);
    Game().Step(23);
    EXPECT_THAT(notes, IsEmpty());
    Game().Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("second", "both"));
    EXPECT_TRUE(routine.IsDone());

    // A failure ends the others and travels up.
    const Completion<std::string> caught;
    owner->StartRoutine(CatchFromBoth(caught));
    // Long enough for the wait of one second, so "never" would be noted if the failure on frame 6
    // had not ended it.
    Game().Step(60);
    EXPECT_TRUE(caught.IsDone());
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(WorldTest, AWorldAtRestIsDueOnlyWhereSomethingWaits) {
    Game().Step(2);
    World& world = *World::Current();
    const auto framesToDue = [&] { return world.NextDueFrame() - Frame::Count(); };
    EXPECT_GT(framesToDue(), 60) << "on the empty scene";
    // Due on no frame of the clock: only an event brings the next one.
    constexpr int64_t kNever = -1;

    // `frames` is what is left after the one step below: a wait of half a second is 30 frames and
    // has used one, so 29; a call after a second gives 59. RestFor(2) is called during that step
    // and counts from it, so all 120 are left. Work that needs every frame gives 1.
    const struct {
        const char* what;
        std::function<void(Component&)> start;
        int64_t frames;
    } cases[] = {
        {"a routine on the frame clock", [](Component& owner) { owner.StartRoutine(NoteAfter(0.5f, "late")); }, 29},
        {"a routine that waits for one on the frame clock",
         [](Component& owner) { owner.StartRoutine(NoteAfterAWait(0.5f)); }, 29},
        {"a routine that waits for an event", [](Component& owner) { owner.StartRoutine(WaitForANoteByEvent()); },
         kNever},
        {"a call after a second", [](Component& owner) { owner.Invoke(1, [] {}); }, 59},
        {"an update that rests", [](Component& owner) { owner.Self().AddComponent<Sleepy>(); }, 120},
        {"a routine that asks every frame", [](Component& owner) { owner.StartRoutine(WaitForANote()); }, 1},
        {"an update that never rests", [](Component& owner) { owner.Self().AddComponent<Busy>(); }, 1},
        {"a tween", [](Component& owner) { Tween::Fade(owner.Self(), 0, 1); }, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const Object object = NewObject();
        test.start(*object.AddComponent<Component>());
        Game().Step();
        if (test.frames == kNever) {
            // The marker -1 is no real distance; more than 600 frames, ten seconds, stands for no
            // due frame.
            EXPECT_GT(framesToDue(), 600);
        } else {
            EXPECT_EQ(framesToDue(), test.frames);
        }
        // Ends the case's work, which would otherwise be due in the next case as well; a note left
        // over would also end the waits for one.
        object.Destroy();
        Game().Step();
        TakeNotes();
    }

    Inbox::Post([] {});
    EXPECT_EQ(framesToDue(), 1) << "with posted work";
    Game().Step();

    // Frames passed over at rest keep the frame clock's waits on time.
    NewObject().AddComponent<Component>()->StartRoutine(NoteAfter(0.5f, "on time"));
    Game().Step();
    // Passes 28 of the 29 frames without running them; the step that follows is the one on which
    // the wait ends.
    world.PassFrames(framesToDue() - 1);
    EXPECT_THAT(notes, IsEmpty());
    Game().Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("on time"));
}

TEST_F(WorldTest, AButtonsActionsMayBeReplacedWhileTheyRun) {
    const auto button = Object::Instantiate("Test/Row", NewObject()).As<Button>();
    // SetAction replaces both actions while the first still runs, yet the first tap goes through
    // the pair it began with; only the second tap runs the new one.
    button.OnClick([button] {
        button.SetAction([] { notes.push_back("new"); });
        notes.push_back("first");
    });
    button.OnClick([] { notes.push_back("second"); });
    Game().Run("tap Row\ntap Row");
    EXPECT_THAT(TakeNotes(), ElementsAre("first", "second", "new"));
}

TEST_F(WorldTest, APopupCoversWhatLiesBelowIt) {
    options.firstScene = "TestWidgets";
    Game().Tap("popupButton");
    EXPECT_FALSE(Game().CanTap("button"));
    Game().Tap(Game().Find("button").front());
    EXPECT_TRUE(Game().Shows("status/\"Widgets\""));
}

// A counted field shows the whole of a text within its limit, at a smaller size where its characters are wide.
TEST_F(WorldTest, ACountedFieldShowsAWideTextWhole) {
    options.firstScene = "TestWidgets";
    Object field = Game().Find("field0").front();
    field.Set("counted", true);
    field.Set("characterLimit", 16);
    field.Set("size", 30);
    Game().Run("type field0 \"歐陽明月清風細雨春花秋月夏荷冬雪\"");
    const Object editor = Game().Find("field0/editor").front();
    EXPECT_EQ(editor.Get("length").AsInt(), 16);
    EXPECT_LE(editor.Get("contentWidth").AsFloat(), editor.Width());
    EXPECT_LT(editor.Get("font.pixelSize").AsInt(), 30);
}

TEST_F(WorldTest, MissingBindingsAndTemplatesAreDefects) {
    NewObject().AddComponent<Needy>();
    EXPECT_FALSE(Object::Instantiate("../scenes/TestEmpty"));
    EXPECT_THAT(Log::TakeDefects(), ElementsAre(HasSubstr("\"title\""), HasSubstr("no template")));
}

TEST_F(WorldTest, LayoutIsMeasuredAtOnceAndOffsetsPointUp) {
    options.firstScene = "TestWidgets";
    const auto list = Game().Find("list").front().As<ScrollView>();
    const float before = list.Content().Height();
    const Object row = Object::Instantiate("Test/Row", list.Content());
    EXPECT_EQ(list.Content().Height(), before + row.Height() + list.Content().As<Layout>().Spacing());

    const float y = row.Bounds().y;
    EXPECT_FALSE(row.IsOnScreen());
    row.SetOffset({0, 30});
    EXPECT_EQ(row.Bounds().y, y + 30);
    // 0 is the lower end of the list, where the new row was added.
    list.SetVerticalPosition(0);
    EXPECT_TRUE(row.IsOnScreen());
}

TEST_F(WorldTest, ASequenceRunsItsMembersInOrderInEveryLoop) {
    const Object object = NewObject();
    // One loop lasts 2 seconds: a move of 1 with the fade beside it, the callback at 1, then a
    // pause of 1. After 0.5 + 1.75 = 2.25 seconds the second loop is 0.25 in, so the move has
    // started again and stands at 25 of 100. The laps fall at 1 and 3 seconds and the end at 4,
    // before the last check at 4.25.
    const Tween sequence = Tween::Sequence(object)
                               .Append(Tween::MoveX(object, 100, 1).SetEase(Ease::Linear))
                               .Join(Tween::Fade(object, 0, 0.5f))
                               .AppendCallback([] { notes.push_back("lap"); })
                               .AppendInterval(1)
                               .SetLoops(2)
                               .OnComplete([] { notes.push_back("done"); });
    Game().Advance(0.5);
    EXPECT_NEAR(object.Offset().x, 50, 0.1);
    EXPECT_EQ(object.Alpha(), 0);
    Game().Advance(1.75);
    EXPECT_NEAR(object.Offset().x, 25, 0.1);
    Game().Advance(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("lap", "lap", "done"));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(WorldTest, SoundKeepsItsPaceWithoutADevice) {
    using namespace std::string_literals;
    // The `s` suffix keeps the zero bytes; made from a plain literal, the string would end at the
    // first one.
    const std::string oneSecond =
        "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x64\0\0\0\xC8\0\0\0\2\0\x10\0data\xC8\0\0\0"s + std::string(200, 0);
    EXPECT_FALSE(AudioClip::Decode(oneSecond.substr(0, 30)));
    const auto source = NewObject().AddComponent<AudioSource>();
    source->SetClip(AudioClip::Decode(oneSecond));
    source->Play();
    // Played time is 0.5 before the pause and 0.4 after it, 0.9 of 1 second; the 2 seconds of the
    // pause do not count. Another 0.2 passes the end.
    Game().Advance(0.5);
    source->Pause();
    Game().Advance(2);
    source->Resume();
    Game().Advance(0.4);
    EXPECT_TRUE(source->IsPlaying());
    Game().Advance(0.2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(WorldTest, PicturesAreCutFromTheLowerLeftAndGarbageIsNoPicture) {
    Game();
    const auto svg = [](const char* body) {
        return Sprite::Decode(fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 8 8'>{}</svg>", body));
    };
    // SVG counts y from the top, so the red part is the lower half. A crop at (0, 0) gives pure
    // red only if it counts from the bottom.
    const Sprite lowerHalfRed = svg("<rect y='4' width='8' height='4' fill='red'/>");
    EXPECT_EQ(lowerHalfRed.Cropped({0, 0, 4, 4}).Bytes(),
              svg("<rect width='8' height='8' fill='red'/>").Scaled(4, 4).Bytes());
    EXPECT_EQ(Sprite::Decode(lowerHalfRed.EncodeJpeg()).Width(), 8);
    EXPECT_FALSE(Sprite::Decode("<html>404</html>"));
}

TEST_F(WorldTest, OnlyWebAndMailLinksOpen) {
    Game();
    // The scheme is matched as a whole and whatever its letter case: "httpx" is refused, while
    // "HTTPS" is taken and passed on unchanged.
    for (const char* url : {"HTTPS://a.example", "file:///etc/passwd", "/bin/sh", "mailto:a@a.example", "httpx://a"})
        Desktop::OpenUrl(url);
    EXPECT_THAT(Game().Desktop().openedUrls, ElementsAre("HTTPS://a.example", "mailto:a@a.example"));
}

}  // namespace
}  // namespace Nimbra::Platform
