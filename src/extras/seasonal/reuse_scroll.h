#pragma once

#include "foundation/timeline_fwd.h"
#include "platform/engine.h"

namespace Nimbra::Seasonal::Component {

class SeasonalChatItem;

/// The rooms of one seasonal story, shown by a fixed number of rows that move on as the player scrolls.
class ReuseScroll : public Platform::Component {
public:
    /// Two more than fill the view.
    static int RowObjectCount(float viewHeight);
    /// The room of the first row object when `firstVisible` is at the top. Once the list is laid out, the row above it
    /// stays bound too; and no row is ever bound beyond either end.
    static int TopIndex(int firstVisible, int rooms, int rowObjects, bool isFreshLayout);
    /// The list's height: the rows' heights, rounded to whole units with halves to the even, and a gap between each
    /// two, none above the first or below the last.
    static float ContentHeight(float rowHeight, int rooms);

    /// Makes the row objects.
    void First();
    /// Binds the list to a story, at the remembered position or at its top.
    void Init(const std::string& key);
    /// Binds every row again with the next frame.
    void Refresh() { _prevTopIndex = -1; }
    void Update() override;

private:
    float Offset() const { return _scrollRect.Get("contentY").AsFloat(); }
    void Bind(SeasonalChatItem& row, int index);
    void EnterRoom(int number);

    Platform::Object _scrollContent{this, "roomRows"};
    Platform::ScrollView _scrollRect{this, "roomScroll"};
    std::vector<Platform::Ref<SeasonalChatItem>> _reuseItemList;
    /// A row's height with the gap below it.
    float _pitch = 1;
    std::string _chatKey, _chatTitle, _chatArchive;
    int _prevTopIndex = -1;
    ChatroomList::Chatrooms _chatrooms;
};

}  // namespace Nimbra::Seasonal::Component
