/*
 * Makes an account in the local stores and runs the login load on it. SignIn calls StartSignIn,
 * which calls CreateAccount, so a test may begin with whichever it needs. Waiting means running
 * frames until a condition holds, and a wait that fails throws, so the test does not go on half
 * prepared.
 */
#include "support/player_test.h"

#include "app/services.h"
#include "backends/local/web/service.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "interface/control/user_interface.h"
#include "web_service/client/server_information_helper.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::Testing {

using Cloud::Manager;
using Platform::Cloud::Document;

void PlayerTest::CreateAccount() {
    // A filled userId means the account exists. This also ends the recursion with SeedUser, which
    // calls back here from the last step below, when userId is already set.
    if (!userId.empty()) return;
    Game().Step();
    Threading::MainThread::Construct();
    PublisherManager::InitPublisher();
    DataModel::NXDataTable::DefaultServerInfoSetting();
    Localization::Translation::LoadLanguageTable();
    Await(ServerInformationHelper::RequestServerInfo({}));
    if (!DataModel::NXDataTable::LoadData()) throw std::runtime_error("The data tables do not load");

    auto& accounts = App::Services::Local()->WebService()->accounts;
    userId = accounts.Create({.email = "robin@nimbra.example"}).id;
    accounts.MarkSignedIn(userId, "session");
    SeedUser({{"Name", "Robin"}, {"TZ", "00:00:00"}});
}

void PlayerTest::StartSignIn() {
    CreateAccount();
    // Cleared before the load starts, or a second SignIn would take the end of the first for its
    // own.
    signedIn = false;
    Manager::SetIsLoggedIn(false);
    Manager::runLoginProcess = true;
    Manager::CreateNewPlayer(userId, {}, [this] {
        Control::UserInterface::SoftLoadingViewOblirerate();
        Manager::SetIsLoggedIn(true);
        signedIn = true;
    });
}

void PlayerTest::SignIn() {
    StartSignIn();
    if (!Game().RunUntil([this] { return signedIn; })) throw std::runtime_error("The login load does not end");
}

Backends::Local::Stores& PlayerTest::Stores() { return App::Services::Local()->Data(); }

Platform::Cloud::Value PlayerTest::Stored(const std::string& table, const std::string& key,
                                          const std::string& attribute) {
    return Platform::Cloud::Attribute(Stores().documents.Get(table, key).value_or(Document()), attribute);
}

void PlayerTest::SeedUser(const Document& attributes) {
    CreateAccount();
    // The whole document is read, changed and put back, so attributes that are not named keep
    // their values. value() throws if the account has no "User" document.
    Document user = Stores().documents.Get("User", userId).value();
    for (const auto& [name, value] : attributes) user[name] = value;
    Stores().documents.Put("User", userId, user);
}

void PlayerTest::Await(const std::function<void(const Platform::Action&)>& start) {
    // The flag is shared with the action, which can be kept and called after this function has
    // left by its exception. It starts out false.
    const auto done = std::make_shared<bool>();
    start([done] { *done = true; });
    if (!Game().RunUntil([&] { return *done; })) throw std::runtime_error("The action was never called");
}

void PlayerTest::Await(Platform::Routine routine) {
    Threading::MainThread::EnqueueCoroutine(routine);
    if (!Game().RunUntil([&] { return routine.IsDone(); })) throw std::runtime_error("The routine does not end");
}

}  // namespace Nimbra::Testing
