/*
 * Finds out what answers a call the player makes, charges for it and places it. MakeCall resolves
 * the script section, checks that its text exists and asks the player; agreeing runs
 * PayAndConnect, which keeps a request id and spends, and only then does Connect place the call.
 * Resolving falls through three stages: a missed call that can still be returned, then a late
 * script, then the answering machine. The request id stays until the callback in SaveCall or the
 * one given to PlaceCall forgets it.
 */
#include "script_engine/phone/outgoing_call.h"

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/special.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/json.h"
#include "platform/text.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/kept_request_ids.h"
#include "progress/cloud/manager.h"
#include "progress/storage/persistent/arbiter.h"
#include "script_engine/archive/stem.h"
#include "script_engine/phone/archive/interval.h"
#include "story_tables/config/archives/dialogue.h"
#include "story_tables/config/archives/phone.h"

namespace Nimbra::Phone {
namespace {

namespace Names = Constants::NAMES;
namespace Tables = Config::Archives::PHONE;
using Cloud::Manager;
using Constants::LOGGLY::ACTION::HOURGLASS::MAKE_PHONECALL;
using Control::UserInterface;
using Localization::Translation;

constexpr int kFirstSection = 1;
constexpr int kLastSection = 17;

/// The day's first window that holds the room for that character; empty when there is none.
std::string FindWindow(const Tables::Windows& table, const std::string& day, int section, std::string& npc) {
    if (const auto* windows = table.Find(day)) {
        for (const auto& window : *windows) {
            // The first match in table order wins, and npc changes only with it, so windows passed
            // over leave it as it was.
            if (Archive::Interval(window).IsWithin(section, npc)) return window;
        }
    }
    return {};
}

/// Tells the player when the call's text is missing, so that nobody pays for silence.
bool CanBePlayed(const Archive::Info& info) {
    auto& reader = Nimbra::Archive::Stem::PhoneManager();
    // A script that can't be read ends the call with no popup from this function; the popup below
    // is for a script that lacks the section.
    if (!reader.ParseScriptSections(info.Name)) return false;
    if (reader.Sections.contains(info.Section)) return true;
    UserInterface::ShowPopupOK(Translation::Get("chat.script_missing"));
    return false;
}

void Connect(const std::shared_ptr<OutgoingCall>& call) {
    Control::Loggly::LogNotice(MAKE_PHONECALL, call->GetConciseInfo());
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_CHIME_HI);
    // A call hung up is paid for and not kept: its id is done with, as that of a call stored is.
    call->PlaceCall(nullptr, [call, back = Control::LoadingSteps::GoTo(Constants::LEVELS::CALL_HISTORY, true)] {
        Cloud::KeptRequestIds::Forget(call->PaymentPurpose());
        back();
    });
}

/// What the payment asks, kept with its id: the call, and how often it was heard before, so that a start can tell
/// whether it was heard since.
std::string PaidCall(const OutgoingCall& call, int cost) {
    // Once the call is heard, the count goes from 0 to 1 and the text differs from that of the
    // earlier payment.
    const int heard = Manager::Player ? Manager::Player->TimesHeard(call.Script, call.Section(), call.Participant) : 0;
    return Platform::JsonText({{"script", call.Script},
                               {"section", call.Section()},
                               {"participant", call.Participant},
                               {"heard", heard},
                               {"price", cost}});
}

void PayAndConnect(const std::shared_ptr<OutgoingCall>& call, int cost) {
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.load_data"), true);
    const auto spend = [=] {
        // The payment's id is kept with the call before the payment leaves: a start that finds the call unheard gives
        // the price back. A call of another room, or one heard since, is paid for under an id of its own.
        std::string requestId;
        // A free call keeps no id and passes an empty one on.
        if (cost > 0) {
            const std::optional<std::string> kept =
                Cloud::KeptRequestIds::For(call->PaymentPurpose(), PaidCall(*call, cost));
            // Without a kept id nothing is spent: the loading view goes, the player sees the
            // failure and the call isn't placed.
            if (!kept) {
                UserInterface::SoftLoadingViewOblirerate();
                UserInterface::ShowPopupOK(Storage::Persistent::Arbiter::BuildSettingsFailureMessage());
                return;
            }
            requestId = *kept;
        }
        // Connect is the success callback, so no call is placed before the spending has gone
        // through; the other callback only takes the loading view away.
        Manager::ConsumeHourglasses(cost, MAKE_PHONECALL, [call] { Connect(call); },
                                    UserInterface::SoftLoadingViewOblirerate,
                                    {.isPhoneCall = true, .requestId = requestId});
    };
    // The spending is handed over as a callback and waits for this check; a refusal just removes
    // the loading view.
    Manager::CanConsumeHourglasses(cost, spend, UserInterface::SoftLoadingViewOblirerate);
}

}  // namespace

void OutgoingCall::SaveCall(std::shared_ptr<Cloud::Save::PhoneCall> phoneCallData,
                            std::shared_ptr<Cloud::Save::LifeTimePhone> lifeTimePhone, Platform::Action successAction) {
    phoneCallData->Direction = Cloud::Save::CallDirection::Outgoing;
    // Until the call is stored, calling again is paid for under the same id, which costs nothing twice.
    const auto stored = [purpose = PaymentPurpose(), successAction] {
        Cloud::KeptRequestIds::Forget(purpose);
        if (successAction) successAction();
    };
    // Passes the wrapper in place of the caller's action, which runs from inside it after the id
    // is forgotten.
    PhoneCall::SaveCall(std::move(phoneCallData), std::move(lifeTimePhone), stored);
}

void OutgoingCall::MakeCall(const std::string& npc) {
    const auto info = ResolveCallbackArchiveInfo(npc);
    // Ends before the price is asked, so nothing is charged when no room is open or the text is
    // missing.
    if (!info || !CanBePlayed(*info)) return;
    const auto call = std::make_shared<OutgoingCall>(info->Name, info->Section, npc, info->CallbackStatus);
    // The price is read once, so the popup, its buyAmount and the payment all use the same figure.
    const int cost = DoGetMakeCallCost();
    UserInterface::ShowPopup(DoGetMakeCallCostMessage(cost),
                             {.okEvent = [=] { PayAndConnect(call, cost); }, .buyAmount = cost});
}

std::optional<Archive::Info> OutgoingCall::ResolveCallbackArchiveInfo(const std::string& npc) {
    using ChatroomList::ListResolver;
    if (npc == Names::CALL_RESTRICTION) return Archive::Info{"u21r", "1_2_z", CallbackStatus::OnTime};
    // A forced room goes before the last one available ahead of a branch.
    auto room = ListResolver::GetFinalForcedChatroom();
    if (!room) room = ListResolver::GetFinalAvailableChatroomBeforeBranch();
    if (!room) return std::nullopt;
    return ResolveCallbackArchiveInfo(npc, ConvertArchiveName(room->ScriptName()), room->BuildSafeNumericSection());
}

Archive::Info OutgoingCall::ResolveCallbackArchiveInfo(std::string npc, const std::string& archiveName,
                                                       int archiveSection) {
    // Rooms outside the range go to its nearest end: 0 becomes 1, 20 becomes 17.
    const int section = std::clamp(archiveSection, kFirstSection, kLastSection);
    const auto script = archiveName + "r";
    const auto window = FindWindow(Tables::NORMAL_SECTIONS, archiveName, section, npc);
    // A call can be returned on time only if the history has it as missed and not also as heard.
    if (!window.empty() && HasPlayedPhoneCall(script, window, npc, true) &&
        !HasPlayedPhoneCall(script, window, npc, false)) {
        return {script, window, CallbackStatus::OnTime};
    }
    return GetLateArchiveInfo(npc, archiveName, section);
}

std::string OutgoingCall::PaymentPurpose() const {
    return Cloud::KeptRequestIds::CallPurpose(Script, Section(), Participant);
}

Archive::Info OutgoingCall::GetLateArchiveInfo(std::string npc, const std::string& archiveName, int archiveSection) {
    const auto script = archiveName + "c";
    const auto window = FindWindow(Tables::LATE_SECTIONS, archiveName, archiveSection, npc);
    // The search may have turned Sorel into the unknown member; from here the history and the
    // answering machine are asked for Sorel.
    if (npc == Names::UNKNOWN) npc = Names::SOREL;
    if (!window.empty() && !HasPlayedPhoneCall(script, window, npc, false))
        return {script, window, CallbackStatus::Late};
    return GetAnsweringMachineArchiveInfo(npc, archiveName, archiveSection);
}

Archive::Info OutgoingCall::GetAnsweringMachineArchiveInfo(const std::string& npc, const std::string& archiveName,
                                                           int archiveSection) {
    // The last stage looks at no history, so it can answer again and again once the other two have
    // nothing left.
    return {Tables::ANSWERING_MACHINE, Tables::AnsweringMachineSection(archiveName, npc, archiveSection),
            CallbackStatus::Machine};
}

bool OutgoingCall::HasPlayedPhoneCall(const std::string& name, const std::string& section, const std::string& npc,
                                      bool missed) {
    // Without a player no call counts as played. The participant is compared without regard to
    // case, script and section exactly.
    return Manager::Player && std::ranges::any_of(Manager::Player->CallHistory, [&](const auto& record) {
               return record->Script == name && record->Section == section && record->Missed() == missed &&
                      Platform::Text::EqualsIgnoreCase(record->Participant, npc);
           });
}

std::string OutgoingCall::ConvertArchiveName(const std::string& name) {
    // Both must hold, a name ending in 'e' and a Christmas route; otherwise the name comes back
    // unchanged.
    const bool isChristmasEnding =
        name.ends_with('e') && Control::Special::IsChristmasRoute(Manager::GetCurrentRoute());
    return isChristmasEnding ? Config::Archives::DIALOGUE::SPECIAL_CHRISTMAS2->Name : name;
}

int OutgoingCall::DoGetMakeCallCost() {
    namespace Cost = Constants::HOURGLASS_COST::PHONE;
    const auto player = Manager::Player;
    // Tested first, so this price wins if the other test would hold too; without a player the
    // normal price applies.
    if (player && player->IsAnotherStory()) return Cost::ANOTHER_STORY_MAKE_CALL;
    return player && player->IsIvrelAfter() ? Cost::IVREL_AFTER_ENDGING_MAKE_CALL : Cost::MAKE_CALL;
}

std::string OutgoingCall::DoGetMakeCallCostMessage(int cost) {
    return Translation::GetFormat("phone.make_call_cost", cost);
}

}  // namespace Nimbra::Phone
