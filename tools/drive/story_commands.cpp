#include <set>

#include "drive/answers.h"
#include "drive/command.h"
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/day_list/day.h"
#include "game_flow/control/special.h"
#include "platform/clock.h"
#include "platform/engine/scenes.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/day_list/list_resolver.h"
#include "progress/time_zone/tracker.h"

namespace Nimbra::Drive {

namespace {

using ChatroomList::ChatroomPtr;
using ChatroomList::ListResolver;
using Platform::Object;
using Platform::Scenes;

/// Past the minute in which the game announces a new room.
constexpr int kMinutesLate = 2;
/// Long enough for the replies that leaving a thread sends.
constexpr double kReplySeconds = 90;
/// More openings than the threads of all eleven days need.
constexpr int kMostThreadOpenings = 400;

/// Lives through the story by taps and clock jumps. It reads the timetable, and changes nothing in the game.
class Life {
public:
    explicit Life(Driver& driver) : driver(driver) {}

    /// Stops before the party, or at the picture of an ending. The rooms of `missed` open and pass unplayed, and are
    /// read, as missed, when the next has opened.
    void PlayDay(int day, const std::string& answer, const std::set<std::string>& missed) {
        if (!driver.RunUntil([] { return !Timetable().empty(); })) throw Failure("no story is in progress");
        std::vector<ChatroomPtr> unread;
        while (const auto room = NextRoom(day)) {
            AwaitOpening(*room);
            if (missed.contains(room->Section)) {
                unread.push_back(room);
                continue;
            }
            OpenDay(day);
            for (const auto& late : std::exchange(unread, {})) Play(ButtonOf(*late), answer);
            if (room->HasNormalMode()) Play(ButtonOf(*room), answer);
            if (room->HasStoryMode()) Play(fmt::format("story_{}/button", room->Section), answer);
            if (HasEnded()) return;
            if (room->HasRouteCheckpoint()) PassCheckpoint();
        }
        if (played.empty()) throw Failure("day {} has no room to play", day);
        ReadAfterNextDayOpens(day, unread, answer);
    }

    /// On the list of a day's rooms: reads, in order, each room that has opened, as a player who missed them would.
    void ReadOpenRooms() {
        const auto day = DayList::ListResolver::SelectedDay();
        if (Scenes::ActiveName() != "ChatroomList" || !day) throw Failure("no day's rooms show");
        const auto open = ListResolver::FilterOutParty(ListResolver::GetChatrooms(day));
        if (open.empty()) throw Failure("no room of day {} has opened", day->Number);
        for (const auto& room : open) Play(ButtonOf(*room), "1");
    }

    /// Reads every new letter, and gives the good answer wherever one is due.
    void AnswerLetters() {
        ReturnToMenu();
        Tap("emailButton");
        Reach("EmailBox");
        // Unread letters stand first.
        while (driver.Shows("listContent/mintOverlay")) {
            Tap("listContent/mintOverlay");
            driver.Run("wait conversationWindow");
            if (driver.Shows("replyButton")) driver.Run("tap replyButton\ntap replyChoice1");
            Tap("conversationWindow/closeButton");
        }
        ReturnToMenu();
    }

    /// Opens every thread with news, and gives the first answer wherever one is asked, until none has news even after
    /// the replies that leaving a thread sends.
    void ReadTexts() {
        ReturnToMenu();
        Tap("messageButton");
        Reach("TextMessageList");
        for (int opened = 0; opened < kMostThreadOpenings; ++opened) {
            if (!driver.Shows("scrollContent/newImage")) driver.Advance(kReplySeconds);
            const auto news = driver.Find("scrollContent/newImage");
            if (news.empty()) return ReturnToMenu();
            driver.Tap(news.front());
            Reach("TextMessage");
            while (driver.CanTap("inputButton")) {
                Tap("inputButton");
                Tap("choicePanel/choiceButton[0]");
            }
            Tap("backButton");
            Reach("TextMessageList");
        }
        throw Failure("the threads still have news after {} openings", kMostThreadOpenings);
    }

    /// Lets all the guests in, and stops at the party's result.
    void OpenParty() {
        const auto day = Timetable().back();
        AwaitOpening(*day->Chatrooms.back());
        OpenDay(day->Number);
        Tap("PartyItem/button");
        Reach("ZkvParty");
        driver.Run("welcome guests");
    }

private:
    static DayList::Days Timetable() { return DayList::ListResolver::GetDays(false); }
    static bool HasEnded() { return static_cast<bool>(Object::Find("gameOver")); }

    static Platform::DateTime OpeningOf(const ChatroomList::Chatroom& room) {
        return room.ConvertStartTimeToLocalDateTime(Cloud::Manager::GetGameLocalStartTime());
    }

    /// The route, and with it the day's rooms, may change at a checkpoint. A newcomer is not shown the earliest ones.
    ChatroomPtr NextRoom(int day) {
        auto days = Timetable();
        if (day < 1 || day > std::ssize(days)) throw Failure("this route has no day {}", day);
        if (Control::Special::CheckSpecialSpcSpfRoute())
            days[day - 1] = Control::Special::PastAddChatroomFilter(days[day - 1]);
        const auto open = ListResolver::GetChatrooms(days[day - 1]);
        for (const auto& room : ListResolver::FilterOutParty(ListResolver::GetChatrooms(days[day - 1], false, false))) {
            const bool isOffered = ListResolver::ChatroomAlreadyExists(open, room) ||
                                   OpeningOf(*room) > TimeZone::Tracker::GetLocalGameTime(true);
            if (isOffered && !room->Section.starts_with('-') && played.insert(room).second) return room;
        }
        return nullptr;
    }

    static void AwaitOpening(const ChatroomList::Chatroom& room) {
        const auto wait = OpeningOf(room).AddMinutes(kMinutesLate) - TimeZone::Tracker::GetLocalGameTime(true);
        if (wait.TotalSeconds() > 0) Platform::Clock::Advance(wait);
    }

    /// The last rooms of a day, when they were missed, wait for the first room of the next day.
    void ReadAfterNextDayOpens(int day, std::vector<ChatroomPtr>& unread, const std::string& answer) {
        const auto days = Timetable();
        if (unread.empty() || day >= std::ssize(days)) return;
        const auto next = ListResolver::FilterOutParty(ListResolver::GetChatrooms(days[day], false, false));
        if (next.empty()) return;
        AwaitOpening(*next.front());
        OpenDay(day);
        for (const auto& late : std::exchange(unread, {})) Play(ButtonOf(*late), answer);
    }

    void ReturnToMenu() {
        for (const char* scene : {"TextMessage", "TextMessageList", "ChatroomList", "DayList", "EmailBox"}) {
            if (Scenes::ActiveName() != scene) continue;
            Tap("backButton");
            driver.RunUntil([scene] { return Scenes::ActiveName() != scene; });
        }
        Reach("MainMenu");
    }

    /// By way of the main menu, since the lists do not change while they show.
    void OpenDay(int day) {
        ReturnToMenu();
        Tap("chatroomButton");
        Reach("DayList");
        Tap(fmt::format("day_{}/startButton", day));
        Reach("ChatroomList");
    }

    /// A holiday story lists the rooms from before its start as missed.
    std::string ButtonOf(const ChatroomList::Chatroom& room) {
        const std::string missed = fmt::format("room_{}/sBubbleButton", room.Section);
        driver.Run("wait room_" + room.Section);
        return driver.Shows(missed) ? missed : fmt::format("room_{}/bubbleButton", room.Section);
    }

    void Play(const std::string& button, const std::string& answer) {
        Tap(button);
        driver.Run(fmt::format("play out {}*", answer));
        Reach("ChatroomList");
    }

    void PassCheckpoint() {
        Tap("CautionItem/button");
        Tap("selectPopup/selButton[0]");
        Reach("DayList");
    }

    void Tap(const std::string& target) {
        driver.RunUntil([&] { return !HandleInterruption() && driver.CanTap(target); });
        driver.Tap(target);
    }

    void Reach(const std::string& scene) {
        const bool arrived = driver.RunUntil([&] {
            return HasEnded() ||
                   (!HandleInterruption() && Scenes::ActiveName() == scene && !Object::Find("loadingOverlay"));
        });
        if (!arrived) throw Failure("the way does not lead to {}", scene);
    }

    /// Takes a call, or agrees to what a popup asks. False when there is neither.
    bool HandleInterruption() {
        const bool isRinging = Scenes::ActiveName() == "PhoneCall";
        if (isRinging) driver.Run("play out");
        if (!Object::Find("popup")) return isRinging;
        if (driver.CanTap("popup/okButton")) driver.Tap("popup/okButton");
        return true;
    }

    Driver& driver;
    std::set<ChatroomPtr> played;
};

const Command kCommands[] = {
    {"play day",
     [](Driver& driver, const Arguments& words) {
         size_t next = 1;
         // With its quotes, so that a text stays a text for "play".
         const std::string answer = words.Count() > next && words.Text(next) != "miss" ? words.Raw(next++) : "1";
         RefuseUnmatchableAnswer(answer);
         std::set<std::string> missed;
         if (words.Count() > next && words.Text(next++) == "miss") {
             while (next < words.Count()) missed.insert(words.Text(next++));
             if (missed.empty()) throw Failure("name the rooms to miss after \"miss\"");
         } else if (next < words.Count()) {
             throw Failure("\"play day\" takes a day, an answer and \"miss\" with rooms");
         }
         Life(driver).PlayDay(static_cast<int>(words.Number(0)), answer, missed);
     }},
    {"read rooms", [](Driver& driver, const Arguments&) { Life(driver).ReadOpenRooms(); }},
    {"answer letters", [](Driver& driver, const Arguments&) { Life(driver).AnswerLetters(); }},
    {"read texts", [](Driver& driver, const Arguments&) { Life(driver).ReadTexts(); }},
    // Every picture of the album as its chat unlocks it.
    {"fill album",
     [](Driver& driver, const Arguments&) {
         std::vector<std::string> names;
         for (const auto& [name, picture] : DataModel::NXDataTable::GetAllDic()) names.push_back(name);
         const auto stored = std::make_shared<bool>(false);
         Cloud::Manager::Player->UnlockPhotosAsync(names, [stored] { *stored = true; });
         if (!driver.RunUntil([stored] { return *stored; })) throw Failure("the album was never stored");
     }},
    {"open party", [](Driver& driver, const Arguments&) { Life(driver).OpenParty(); }},
};

}  // namespace

}  // namespace Nimbra::Drive
