/*
 * Keeps one process-wide set of withheld kinds, so an empty set means that all are granted.
 */
#include "platform/permissions.h"

#include <set>

#include "platform/inbox.h"

namespace Nimbra::Platform {

namespace {

std::set<Permissions::Kind> withheld;

}  // namespace

bool Permissions::IsGranted(Kind kind) { return !withheld.contains(kind); }

void Permissions::SetGranted(Kind kind, bool granted) {
    if (granted) {
        withheld.erase(kind);
    } else {
        withheld.insert(kind);
    }
}

void Permissions::Request(Kind kind, Callback<bool> answered) {
    // Looked up when the posted call runs, so a SetGranted in between counts.
    Inbox::Post([kind, answered] { answered(IsGranted(kind)); });
}

void Permissions::OpenSettings() { withheld.clear(); }

}  // namespace Nimbra::Platform
