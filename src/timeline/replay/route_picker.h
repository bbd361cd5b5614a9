#pragma once

#include <string>

#include "foundation/config/constants.h"
#include "platform/engine.h"

namespace Nimbra::Replay {

/// What the chat history and the call history share: a button for each part of the story, usable once that part has
/// been finished. The buttons are numbered in their names, and each has its route code in the property `route`.
class RoutePicker : public Platform::Component {
public:
    static bool CheckBasicRouteButton(const Constants::TextList& basic, const Constants::TextList& route);
    static bool CheckRouteButton(const std::string& name);
    /// Opens the replay of a route whose bundles are present.
    static void DoLoadDayList(const std::string& route);
    /// The back action of the lists that a picker leads to.
    static void ReturnToPicker();

protected:
    enum class Download { Unasked, Asked };

    void SetButtons(Download download);

private:
    static void LoadDayList(const std::string& route, Download download);
};

}  // namespace Nimbra::Replay
