/*
 * Fills one row of the thread list from a saved thread. The archive manager supplies speaker and
 * text of the latest visible line; the speaker decides portrait and name, the text is formatted
 * and shortened, and the thread's state picks the status marks. Tapping the row opens the thread.
 */
#include "script_engine/text_memo/component/preview_module.h"

#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "interface/sprite_control/general.h"
#include "platform/engine/rich_text.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/time_zone/real_time.h"
#include "progress/time_zone/tracker.h"
#include "script_engine/archive/command_control.h"
#include "script_engine/archive/stem.h"
#include "script_engine/chat/command/controller/general.h"
#include "script_engine/chat/command/fiddler/basic.h"
#include "script_engine/chat/command/fiddler/rich_text.h"
#include "script_engine/config/chat_constants.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::TextMemo::Component {
namespace {

namespace Fiddler = Chat::Command::Fiddler;
namespace RichText = Platform::RichText;
using Chat::Command::Controller::General;

// A text of 17 visible characters stays whole; one of 18 is cut to 16 and gets three dots.
constexpr int kLongestPreview = 17;
constexpr int kCutPreview = 16;

/// The line is the player's answer.
bool IsPlayer(const std::string& speaker) {
    return speaker.empty() ||
           Nimbra::Archive::CommandControl::IsCommand(speaker, Constants::CHAT::COMMAND_SYNTAX::SELECT, false);
}

}  // namespace

void PreviewModule::SetDataFromCloudScript(const Thread& thread, Platform::DateTime latest) {
    const auto [speaker, text] =
        Nimbra::Archive::Stem::TextMessageManager().DeterminePreviewSpeakerAndText(thread, thread->Section);
    Self().SetName("thread_" + thread->Npc);
    SetProfileImage(speaker);
    // The marks and the time first: the name and the preview fit the room that those leave them, and are laid out
    // once, not once before and again after.
    SetStatusImages(thread);
    SetTimeText(latest);
    SePreviewSpeakerText(speaker);
    SetPreviewText(text);
    SetButtonAction(thread);
}

// The username goes in before the length is measured, so a long name counts towards the limit.
// Length and cut go through the rich-text helpers because the line already contains tags by then.
std::string PreviewModule::Preview(const std::string& text) {
    auto line = General::InsertRichTextTags(text);
    General::ExtractFullLineTags(line);
    line = Fiddler::RichText::FormatWithSize(line, Constants::CHAT::COMMAND::FONT::NORMAL_SIZE);
    line = Fiddler::Basic::InsertUsernameIntoRichText(line);
    return RichText::VisibleLength(line) > kLongestPreview ? RichText::Truncate(line, kCutPreview) + "..." : line;
}

void PreviewModule::SetProfileImage(const std::string& speaker) {
    profileImage.SetSprite(IsPlayer(speaker) ? Cloud::Manager::GetProfilePhoto()
                                             : SpriteControl::General::ResolveNpcSprite(speaker));
}

void PreviewModule::SePreviewSpeakerText(const std::string& speaker) {
    // Name keys are looked up in lower case: the speaker "Y" reads "name.y".
    previewSpeakerText.SetText(IsPlayer(speaker)
                                   ? Cloud::Manager::GetPlayerName()
                                   : Localization::Translation::Get("name." + Platform::Text::ToLower(speaker)));
}

void PreviewModule::SetPreviewText(const std::string& text) {
    previewText.SetText(Preview(text));
    SetPreviewTextModifity();
}

void PreviewModule::SetPreviewTextModifity() {
    // Only one publisher's edition gets these fixed sizes; elsewhere the label keeps its own
    // layout.
    if (!PublisherManager::IsTellwickTaiwan()) return;
    previewText.SetPreferredWidth(270);
    previewText.SetPreferredHeight(40);
    previewText.SetAutoSize(16, 20);
}

void PreviewModule::SetStatusImages(const Thread& thread) {
    const bool isNew = thread->IsNewTextMessageAvailable() && thread->AnticipatingMessage;
    // A question stays open whatever came after it, and its row says so until it is answered.
    const bool awaitsAnswer = Nimbra::Archive::Stem::TextMessageManager().AwaitsAnswer(*thread);
    // New and awaiting shows the new and awaiting marks; new alone shows new and unread; awaiting
    // alone shows its own mark; neither shows read. Each mark is set either way, so no earlier
    // state lingers.
    newImage.SetActive(isNew);
    unReadImage.SetActive(isNew && !awaitsAnswer);
    awaitingImage.SetActive(awaitsAnswer);
    readImage.SetActive(!isNew && !awaitsAnswer);
    Self().Set("read", !isNew && !awaitsAnswer);
}

void PreviewModule::SetTimeText(Platform::DateTime date) {
    // The UTC date is turned into text first because the conversion to local time is given text.
    timeText.SetText(TimeZone::Tracker::ConvertUtcToLocalTime(TimeZone::RealTime::ParseDateToString(date))
                         .Format("yy/MM/dd tt hh:mm"));
}

void PreviewModule::SetButtonAction(const Thread& thread) {
    // The handler holds its own reference to the thread, which keeps it alive as long as the
    // button can be pressed.
    mainButton.SetAction([thread] { Control::Level::LoadTextMessageScene(thread); });
}

}  // namespace Nimbra::TextMemo::Component

NIMBRA_COMPONENT(Nimbra::TextMemo::Component::PreviewModule)
