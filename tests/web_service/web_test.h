#pragma once

#include <gmock/gmock.h>

#include "foundation/localization/translation.h"
#include "progress/cloud/manager.h"
#include "support/scripted_server.h"
#include "web_service/client/web_manager.h"

namespace Nimbra::WebService {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The user "u1" (in Base64 "dTE=") is signed in, without cloud stores, and has 100 hourglasses.
class WebTest : public Testing::ScriptedServerTest {
protected:
    using Server = Testing::ScriptedServer;

    void SetUp() override {
        ScriptedServerTest::SetUp();
        Cloud::Manager::Player = std::make_shared<Cloud::Client::Player>();
        User().ID = "u1";
        User().Email = "ada@example.org";
        User().Hourglass = 100;
    }

    static WebBase& Web() { return WebManager::Web(); }
    static Cloud::Save::User& User() { return *Cloud::Manager::Player->User; }

    /// Whether the first line of that translated text shows. A key without a text fails the test, as an empty text
    /// would be found on any screen.
    bool ShowsText(const std::string& key) {
        const std::string text = Localization::Translation::Get(key);
        const std::string firstLine = text.substr(0, text.find_first_of(".\n"));
        if (firstLine.empty()) {
            ADD_FAILURE() << key << " has no text to look for";
            return false;
        }
        return Shows(firstLine);
    }

    /// These note in `calls` that they ran.
    Platform::Action Note(const std::string& what) {
        return [this, what] { calls.push_back(what); };
    }
    WebBase::Outcome NoteOutcome() {
        return [this](bool outcome) { calls.push_back(outcome ? "true" : "false"); };
    }
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

private:
    std::vector<std::string> calls;
};

}  // namespace Nimbra::WebService
