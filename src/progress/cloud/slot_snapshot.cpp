/*
 * Copies the slot's records by value beside their pointers and later writes the values back into
 * the same objects, so code that still holds a record sees its old state.
 */
#include "progress/cloud/slot_snapshot.h"

namespace Nimbra::Cloud::Client {

namespace {

template <class Kept, class T>
void Keep(const std::vector<std::shared_ptr<T>>& records, std::vector<Kept>& kept) {
    for (const auto& record : records) kept.push_back({record, *record});
}

template <class Kept, class T>
void PutBack(const std::vector<Kept>& kept, std::vector<std::shared_ptr<T>>& records) {
    // Records added since the snapshot drop out, and removed ones return, in the old order.
    records.clear();
    for (const auto& [record, value] : kept) {
        *record = value;
        records.push_back(record);
    }
}

}  // namespace

SlotSnapshot::SlotSnapshot(const Player& player) : heart(*player.Heart), currentScript(player.CurrentScript) {
    if (const auto& state = player.CurrentSaveState) saveState = {state, *state};
    Keep(player.Scripts, scripts);
    Keep(player.TextMessages, textMessages);
    Keep(player.Emails, emails);
    Keep(player.CallHistory, calls);
}

void SlotSnapshot::Restore(Player& player) const {
    player.CurrentSaveState = saveState.record;
    if (saveState.record) *saveState.record = saveState.value;
    *player.Heart = heart;
    PutBack(scripts, player.Scripts);
    PutBack(textMessages, player.TextMessages);
    PutBack(emails, player.Emails);
    PutBack(calls, player.CallHistory);
    // Only the pointer was kept here; the script's values come back through `scripts`, if it was
    // listed there.
    player.CurrentScript = currentScript;
}

}  // namespace Nimbra::Cloud::Client
