#pragma once

#include <optional>
#include <vector>

#include "foundation/timeline_fwd.h"
#include "interface/board/base_vertical_scroll.h"
#include "timeline/chatroom_list/list_plan.h"

namespace Nimbra::ChatroomList {

/// The rooms of the selected day. The list is built once a visit; whatever changes it loads the scene again.
class BoardManager : public Board::BaseVerticalScroll {
public:
    static inline Platform::Ref<BoardManager> Instance;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    bool HackerCameraEffectOn = false;

private:
    /// An item, as the walk to the mint room sees it.
    struct Placed {
        Platform::Object item;
        ListEntry::Kind kind;
        bool isNextToPlay;
    };

    static void RefreshSelectDayList();
    static void BackToDayList();

    void InstantiateChatRoomList();
    void AddHourItemChild(int hour);
    void AddRoomItemChild(const ChatroomPtr& chatroom, const ListEntry& entry, bool previousDayFinished);
    void AddStoryItemChild(const ChatroomPtr& chatroom, bool previousRoomSeen);
    void AddPartyroomChild(const std::shared_ptr<Partyroom>& chatroom, bool previousRoomSeen, bool hasOpened);
    void AddCautionChild(const ChatroomPtr& chatroom, bool hasSeenTodaysRooms);
    void AddUnlockNextDayItem();
    void Place(const Platform::Object& item, ListEntry::Kind kind, bool isNextToPlay = false);

    std::optional<float> CalculateMintChatroomOffset();
    bool ScrollToMintChatroom();
    Platform::Routine Co_StartHackerCameraEffect(float speed);

    Platform::Button backButton{this, "backButton"};
    Platform::Object HackingShader{this, "HackingShader"};
    std::vector<Placed> placed;
    /// Whether the list's end has been given room for its last screenful to begin at a block.
    bool roomAdded = false;
};

}  // namespace Nimbra::ChatroomList
