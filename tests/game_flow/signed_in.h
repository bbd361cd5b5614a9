/*
 * Puts a bare player into the global manager for the length of a test and takes it out again, so
 * nothing reaches later tests through that pointer.
 */
#pragma once

#include <gtest/gtest.h>

#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"

namespace Nimbra {

/// A player without cloud stores, on the first common route.
class SignedIn : public testing::Test {
protected:
    SignedIn() {
        Cloud::Manager::Player = player;
        player->CurrentSaveState = std::make_shared<Cloud::Save::SaveState>();
        SetRoute("c1");
    }
    ~SignedIn() override { Cloud::Manager::Player = nullptr; }

    // Needs a current save state; a test that clears it must not call this afterwards.
    void SetRoute(const std::string& route) { player->CurrentSaveState->Route = route; }

    std::shared_ptr<Cloud::Client::Player> player = std::make_shared<Cloud::Client::Player>();
};

}  // namespace Nimbra
