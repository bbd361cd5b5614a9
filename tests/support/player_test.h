#pragma once

#include "backends/local/local_services.h"
#include "platform/engine/routine.h"
#include "progress/cloud/manager.h"
#include "support/game_test.h"

namespace Nimbra::Testing {

/// A game test with a signed-in player: the real login load against the local services, on an empty scene, with the
/// sample story's tables and a new game on day 1 of the casual story. No story bundle is downloaded.
class PlayerTest : public GameTest {
protected:
    /// Starts the game and makes the account, named "Robin" and in UTC. Call it to seed documents before `SignIn`.
    void CreateAccount();
    /// Runs the login load to its end; a second call signs in afresh, as after a restart.
    void SignIn();
    /// Only starts it. `signedIn` tells when it has ended.
    void StartSignIn();

    static Cloud::Client::Player& Player() { return *Cloud::Manager::Player; }
    static Backends::Local::Stores& Stores();
    /// An attribute as the document store holds it; null when it or its document is missing.
    static Platform::Cloud::Value Stored(const std::string& table, const std::string& key,
                                         const std::string& attribute);
    /// Sets attributes of the stored "User" document.
    void SeedUser(const Platform::Cloud::Document& attributes);

    /// Hands `start` an action, and runs frames until that has been called. Throws when it never is.
    void Await(const std::function<void(const Platform::Action&)>& start);
    void Await(Platform::Routine routine);

    std::string userId;
    bool signedIn = false;
};

}  // namespace Nimbra::Testing
