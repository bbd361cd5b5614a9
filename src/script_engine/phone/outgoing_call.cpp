#include "script_engine/phone/outgoing_call.h"

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/special.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/text.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/kept_request_ids.h"
#include "progress/cloud/manager.h"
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
            if (Archive::Interval(window).IsWithin(section, npc)) return window;
        }
    }
    return {};
}

/// Tells the player when the call's text is missing, so that nobody pays for silence.
bool CanBePlayed(const Archive::Info& info) {
    auto& reader = Nimbra::Archive::Stem::PhoneManager();
    if (!reader.ParseScriptSections(info.Name)) return false;
    if (reader.Sections.contains(info.Section)) return true;
    UserInterface::ShowPopupOK(Translation::Get("chat.script_missing"));
    return false;
}

void Connect(const std::shared_ptr<OutgoingCall>& call) {
    Control::Loggly::LogNotice(MAKE_PHONECALL, call->GetConciseInfo());
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_CHIME_HI);
    call->PlaceCall(nullptr, Control::LoadingSteps::GoTo(Constants::LEVELS::CALL_HISTORY, true));
}

void PayAndConnect(const std::shared_ptr<OutgoingCall>& call, int cost) {
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.load_data"), true);
    const auto spend = [=] {
        Manager::ConsumeHourglasses(cost, MAKE_PHONECALL, [call] { Connect(call); },
                                    UserInterface::SoftLoadingViewOblirerate,
                                    {.isPhoneCall = true, .purpose = call->PaymentPurpose()});
    };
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
    PhoneCall::SaveCall(std::move(phoneCallData), std::move(lifeTimePhone), stored);
}

void OutgoingCall::MakeCall(const std::string& npc) {
    const auto info = ResolveCallbackArchiveInfo(npc);
    if (!info || !CanBePlayed(*info)) return;
    const auto call = std::make_shared<OutgoingCall>(info->Name, info->Section, npc, info->CallbackStatus);
    const int cost = DoGetMakeCallCost();
    UserInterface::ShowPopup(DoGetMakeCallCostMessage(cost),
                             {.okEvent = [=] { PayAndConnect(call, cost); }, .buyAmount = cost});
}

std::optional<Archive::Info> OutgoingCall::ResolveCallbackArchiveInfo(const std::string& npc) {
    using ChatroomList::ListResolver;
    if (npc == Names::CALL_RESTRICTION) return Archive::Info{"u21r", "1_2_z", CallbackStatus::OnTime};
    auto room = ListResolver::GetFinalForcedChatroom();
    if (!room) room = ListResolver::GetFinalAvailableChatroomBeforeBranch();
    if (!room) return std::nullopt;
    return ResolveCallbackArchiveInfo(npc, ConvertArchiveName(room->ScriptName()), room->BuildSafeNumericSection());
}

Archive::Info OutgoingCall::ResolveCallbackArchiveInfo(std::string npc, const std::string& archiveName,
                                                       int archiveSection) {
    const int section = std::clamp(archiveSection, kFirstSection, kLastSection);
    const auto script = archiveName + "r";
    const auto window = FindWindow(Tables::NORMAL_SECTIONS, archiveName, section, npc);
    if (!window.empty() && HasPlayedPhoneCall(script, window, npc, true) &&
        !HasPlayedPhoneCall(script, window, npc, false)) {
        return {script, window, CallbackStatus::OnTime};
    }
    return GetLateArchiveInfo(npc, archiveName, section);
}

std::string OutgoingCall::PaymentPurpose() const {
    return Cloud::KeptRequestIds::InThisGame("the call " + GetConciseInfo());
}

Archive::Info OutgoingCall::GetLateArchiveInfo(std::string npc, const std::string& archiveName, int archiveSection) {
    const auto script = archiveName + "c";
    const auto window = FindWindow(Tables::LATE_SECTIONS, archiveName, archiveSection, npc);
    if (npc == Names::UNKNOWN) npc = Names::SOREL;
    if (!window.empty() && !HasPlayedPhoneCall(script, window, npc, false))
        return {script, window, CallbackStatus::Late};
    return GetAnsweringMachineArchiveInfo(npc, archiveName, archiveSection);
}

Archive::Info OutgoingCall::GetAnsweringMachineArchiveInfo(const std::string& npc, const std::string& archiveName,
                                                           int archiveSection) {
    return {Tables::ANSWERING_MACHINE, Tables::AnsweringMachineSection(archiveName, npc, archiveSection),
            CallbackStatus::Machine};
}

bool OutgoingCall::HasPlayedPhoneCall(const std::string& name, const std::string& section, const std::string& npc,
                                      bool missed) {
    return Manager::Player && std::ranges::any_of(Manager::Player->CallHistory, [&](const auto& record) {
               return record->Script == name && record->Section == section && record->Missed() == missed &&
                      Platform::Text::EqualsIgnoreCase(record->Participant, npc);
           });
}

std::string OutgoingCall::ConvertArchiveName(const std::string& name) {
    const bool isChristmasEnding =
        name.ends_with('e') && Control::Special::IsChristmasRoute(Manager::GetCurrentRoute());
    return isChristmasEnding ? Config::Archives::DIALOGUE::SPECIAL_CHRISTMAS2->Name : name;
}

int OutgoingCall::DoGetMakeCallCost() {
    namespace Cost = Constants::HOURGLASS_COST::PHONE;
    const auto player = Manager::Player;
    if (player && player->IsAnotherStory()) return Cost::ANOTHER_STORY_MAKE_CALL;
    return player && player->IsIvrelAfter() ? Cost::IVREL_AFTER_ENDGING_MAKE_CALL : Cost::MAKE_CALL;
}

std::string OutgoingCall::DoGetMakeCallCostMessage(int cost) {
    return Translation::GetFormat("phone.make_call_cost", cost);
}

}  // namespace Nimbra::Phone
