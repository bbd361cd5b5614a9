#pragma once

#include "platform/engine.h"

namespace Nimbra::MainMenu {

namespace Component {
class DisplayNotice;
}

/// The main menu: the hub between the story screens, and the place where a return to the story settles.
class BoardManager : public Platform::Component {
public:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;

    static inline Platform::Ref<BoardManager> instance;
    /// The menu has started at least once in this process.
    static inline bool FirstLoad = false;

    // The badges. Without a live main menu these do nothing.
    static void UpdateEmailCount(int count);
    static void UpdateTextMessageCount(int count);
    static void UpdateMissedCalls(bool hasMissedCalls);
    static void UpdateAlbumNewStatus();

    // The entries.
    static void LoadDayList();
    static void LoadTextMessageList();
    static void LoadCallHistory();
    static void LoadEmailBox();
    static void LoadGuestList();
    static void LoadPhotoAlbum();
    static void LoadAfterEnding();
    static void LoadLinks();
    static void LoadTwitterNotice();
    static void LoadHelpPopup();
    static void tipButton();

    // For developers.
    static void SkipMinutes(int minutes);
    static void OnClickCheckButton();

    // The server's offers (board_manager_offers.cpp).
    /// Announces the login reward, once.
    static void RewardCheck(Platform::Action okCallback);
    void LoadLinkEvent();

private:
    void BindEntries();
    void BindDeveloperControls();
    void SetSpecialsSprite();
    static void ShowLoginReward();
    /// Shows the link while an event is held that the player has not dismissed.
    void CheckLinkState();
    Platform::Routine ShowAd();

    Platform::Button emailButton{this, "emailButton"};
    Platform::Button messageButton{this, "messageButton"};
    Platform::Button callButton{this, "callButton"};
    Platform::Button albumButton{this, "albumButton"};
    Platform::Button guestButton{this, "guestButton"};
    Platform::Image emailButtonSprite{this, "emailButtonSprite"};
    Platform::Image messageButtonSprite{this, "messageButtonSprite"};
    Platform::Image callButtonSprite{this, "callButtonSprite"};
    Platform::Image albumButtonSprite{this, "albumButtonSprite"};
    Platform::Image guestButtonSprite{this, "guestButtonSprite"};
    Platform::Image emailCircle{this, "emailCircle"};
    Platform::Image messageCircle{this, "messageCircle"};
    Platform::Image callCircle{this, "callCircle"};
    Platform::Image emailIcon{this, "emailIcon"};
    Platform::Image messageIcon{this, "messageIcon"};
    Platform::Image callIcon{this, "callIcon"};
    Platform::Image guestIcon{this, "guestIcon"};
    Platform::Image chatroomIcon{this, "chatroomIcon"};
    Platform::Object emailTextImage{this, "emailTextImage"};
    Platform::Object guestTextImage{this, "guestTextImage"};
    Platform::Link<MainMenu::Component::DisplayNotice> emailDisplayNotice{this, "emailDisplayNotice"};
    Platform::Link<MainMenu::Component::DisplayNotice> textMessageDisplayNotice{this, "textMessageDisplayNotice"};
    Platform::Object missedCallMark{this, "missedCallMark"};
    Platform::Object albumMark{this, "albumMark"};
    Platform::Button eventLinkButton{this, "eventLinkButton"};
    Platform::Object eventLinkBallun{this, "eventLinkBallun"};
    Platform::Button Tellwick_SyncButton{this, "Tellwick_SyncButton"};
};

}  // namespace Nimbra::MainMenu
