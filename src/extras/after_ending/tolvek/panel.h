#pragma once

#include "platform/engine.h"

namespace Nimbra::AfterEnding {

/// The list of the Tolvek after story: six episodes, the endings that their marks have earned, and the voices won.
class tolvekAfterEndingPanel : public Platform::Component {
public:
    /// For each showing.
    void EnablePanel();
    /// Builds the list anew and shows its top. `success` runs also when the panel is gone by then.
    static Platform::Routine Reset(Platform::Ref<tolvekAfterEndingPanel> panel, Platform::Action success);

private:
    void Init();
    void CreateEpisodeItems();
    void CreateEndingItems();
    void CreateHorizontalLine();

    Platform::ScrollView scrollRect{this, "scrollRect"};
    Platform::Object scrollContent{this, "scrollContent"};
};

}  // namespace Nimbra::AfterEnding
