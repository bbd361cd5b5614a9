/*
 * Answers from the kept identity or a fresh one, and posts both outcomes to the inbox, so callers
 * see the same timing.
 */
#include "platform/cloud/identity_pool.h"

#include "platform/inbox.h"

namespace Nimbra::Platform::Cloud {

void IdentityPool::GetIdentityId(Callback<const Result<std::string>&> done) {
    WithIdentity([done](const Result<IdentityState>& found) { done({{found.Error}, found.Value.IdentityId}); });
}

void IdentityPool::WithIdentity(Callback<const Result<IdentityState>&> done) {
    // Holding the pool keeps it alive until the refresh answers.
    const auto accept = [self = shared_from_this(), done](const IdentityState& state) {
        self->identity = state;
        const Result<IdentityState> result{{state.IsComplete() ? "" : "The game's server gave no identity"}, state};
        Inbox::Post([done, result] { done(result); });
    };
    // Without a refresh, even an incomplete identity goes through, and comes out as the error.
    if (identity.IsComplete() || !refresh) {
        accept(identity);
    } else {
        refresh(accept);
    }
}

}  // namespace Nimbra::Platform::Cloud
