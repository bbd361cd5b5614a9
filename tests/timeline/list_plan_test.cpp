/*
 * Writes the plan of a day's list as one line of words and compares it with the expected line, so
 * a case covers the entries, their order and their marks at once. Days are built from room facts,
 * and a fact that a case does not name keeps its default. The look of a single room is checked
 * apart, at the end.
 */
#include "timeline/chatroom_list/list_plan.h"

#include <gtest/gtest.h>

namespace Nimbra::ChatroomList {
namespace {

/// A word an item. "-" marks one that the rooms before it hold back, "!" a room that a later one has overtaken.
std::string Plan(const DayFacts& day) {
    // The kind of an entry is the index here, so the words must stay in the order of
    // ListEntry::Kind.
    constexpr std::array kWords{"hour", "room", "story", "party", "caution", "next-day"};
    std::string text;
    for (const auto& entry : PlanChatroomList(day)) {
        using enum ListEntry::Kind;
        text += std::string(text.empty() ? "" : " ") + kWords[static_cast<size_t>(entry.kind)];
        if ((entry.kind == Room || entry.kind == Story || entry.kind == Party) && !entry.previousRoomSeen) text += "-";
        if (entry.nextRoomAvailable) text += "!";
    }
    return text;
}

TEST(ListPlan, LaterRoomsOvertakeAndWaitForEarlierOnes) {
    // The second room is free because the first is seen, but is itself unseen and so holds back
    // the third. The new start hour puts a second "hour" before that one.
    EXPECT_EQ(Plan({{{.seen = true}, {}, {.startHour = 9}}}), "hour room! room! hour room-");
    EXPECT_EQ(Plan({.rooms = {{}}, .nextDayIsOpen = true}), "hour room!");
    // A seen chat is not enough when the room has a story: the next room waits until the story is
    // saved too, as the following case shows.
    EXPECT_EQ(Plan({{{.hasStory = true, .seen = true}, {}}}), "hour room! story room-");
    EXPECT_EQ(Plan({{{.hasStory = true, .seen = true, .storySaved = true}, {}}}), "hour room! story room");
    // The first room is reopened and not seen. The seen room after it does not lift the hold, so
    // the third waits as well.
    EXPECT_EQ(Plan({{{.reopened = true}, {.seen = true}, {}}}), "hour room! room-! room-");
}

TEST(ListPlan, ARoomWithoutAScriptPassesOnWhatTheRoomBeforeItWas) {
    const RoomFacts scriptless{.hasStory = true, .hasScript = false};
    // The middle room is not seen, yet the last one is free, because the state of the first is
    // passed on. In the next case the first is unseen, and a scriptless room that counts as seen
    // passes on the hold.
    EXPECT_EQ(Plan({{{.seen = true}, scriptless, {}}}), "hour room! room! story room");
    EXPECT_EQ(Plan({{{}, {.isParty = true, .partyHasOpened = true}, {.hasScript = false, .seen = true}, {}}}),
              "hour room! party- room-! room-");
}

TEST(ListPlan, WhatIsNoChatDoesNotMakeARoomMissed) {
    using enum RoomFacts::Successor;
    const RoomFacts storyOnly{.hasChat = false, .hasStory = true};
    // A party overtakes the room before it only once it has opened, which this one has not.
    EXPECT_EQ(Plan({{{}, {.startHour = 12, .isParty = true}}}), "hour room hour party-");
    EXPECT_EQ(Plan({{{.seen = true}, {.isParty = true, .partyHasOpened = true}}}), "hour room! party");
    EXPECT_EQ(Plan({{{}, {.leadsToCheckpoint = true}}}), "hour room room-");
    EXPECT_EQ(Plan({.rooms = {{.successor = BareCheckpoint}}, .nextDayIsOpen = true}), "hour room");
    // The two cases differ only in isLastOpen: a story-only successor overtakes the room unless
    // that room is the last open one.
    EXPECT_EQ(Plan({{{.successor = StoryOnly, .isLastOpen = true}, storyOnly}}), "hour room story-");
    EXPECT_EQ(Plan({{{.successor = StoryOnly}, storyOnly}}), "hour room! story-");
}

TEST(ListPlan, EveryUnpassedCheckpointEndsTheList) {
    const RoomFacts placeholder{
        .hasChat = false, .hasStory = true, .isStoryPlaceholder = true, .checkpoint = "spc_checkpoint"};
    // The second room is not listed, and no next day is offered although allSeen is set.
    EXPECT_EQ(Plan({.rooms = {{.hasStory = true, .checkpoint = "common1"}, {}}, .allSeen = true}),
              "hour room story caution");
    EXPECT_EQ(Plan({{{.checkpoint = "yb"}, {}}}), "hour room caution");
    // The placeholder itself is hidden, but its checkpoint still ends the list before the third
    // room.
    EXPECT_EQ(Plan({.rooms = {{}, placeholder, {}}, .showsLockedPlaceholders = false}), "hour room! caution");
    EXPECT_EQ(Plan({{{.checkpoint = "yb", .seen = true, .checkpointPassed = true}, {}}}), "hour room! room");
}

TEST(ListPlan, TheNextDayIsOfferedOnlyAtTheEndOfAllThatIsOpen) {
    EXPECT_EQ(Plan({.rooms = {{.seen = true}}, .allSeen = true}), "hour room next-day");
    // With the next day already open there is nothing to offer, and the room counts as overtaken
    // even though it is seen.
    EXPECT_EQ(Plan({.rooms = {{.seen = true}}, .nextDayIsOpen = true, .allSeen = true}), "hour room!");
    EXPECT_EQ(Plan({.rooms = {{.isRouteEnd = true, .seen = true}}, .allSeen = true}), "hour room");
    EXPECT_EQ(Plan({{{.hasStory = true, .isEndingBranch = true}}}), "hour story");
}

TEST(RoomLook, AnUnfinishedDayLocksAllButSeenRooms) {
    // With the last argument false, the first one decides between Seen and Locked. With it true,
    // the third decides in these cases: true gives Open and false gives Locked.
    EXPECT_EQ(ResolveRoomLook(false, true, true, false), RoomLook::Locked);
    EXPECT_EQ(ResolveRoomLook(true, false, false, false), RoomLook::Seen);
    EXPECT_EQ(ResolveRoomLook(true, true, true, true), RoomLook::Open);
    EXPECT_EQ(ResolveRoomLook(false, false, true, true), RoomLook::Open);
    EXPECT_EQ(ResolveRoomLook(false, true, false, true), RoomLook::Locked);
}

}  // namespace
}  // namespace Nimbra::ChatroomList
