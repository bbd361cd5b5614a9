#pragma once

namespace Nimbra::CallHistory::PhoneTabs {

/// From the call history to the contacts, or back.
void SwitchTo(const char* scene);
void LeaveForMainMenu();

}  // namespace Nimbra::CallHistory::PhoneTabs
