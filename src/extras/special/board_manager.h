/*
 * Declares the board that owns the list of special-content cards and the two views it swaps. The
 * cards receive a reference to it, and ShowValentineView is public so that the Valentine card's
 * action can switch the view from outside.
 */
#pragma once

#include "foundation/config/story_constants.h"
#include "platform/engine.h"

namespace Nimbra::DataModel {
struct DLCInfoDataModel;
}

namespace Nimbra::Special {

namespace Component {
class SpecialItem;
}

/// The row of special-content cards, and the Valentine view that takes its place.
class BoardManager : public Platform::Component {
public:
    void Awake() override;
    void Start() override;
    void ShowValentineView();

private:
    void AddChild(const DataModel::DLCInfoDataModel& info);
    void CenterOnItem(Constants::DLC_ITEM::eDLCType type);
    void ShowView(bool valentine);
    void BackToPreviousScene();

    Platform::Button backButton{this, "backButton"};
    Platform::Object specialListPanel{this, "specialListPanel"};
    Platform::ScrollView scrollContent{this, "scrollContent"};
    Platform::Object _valentineViewer{this, "valentineViewer"};
    Platform::Object _DLCListViewer{this, "listViewer"};
    // The Special prefix is needed: inside this class, plain Component names the base class and
    // not the namespace.
    std::vector<Platform::Ref<Special::Component::SpecialItem>> _childList;
};

}  // namespace Nimbra::Special
