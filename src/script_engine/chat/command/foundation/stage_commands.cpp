// The commands that set the pace, the sound and the scenery.

#include <algorithm>

#include "asset_bundles/config/asset_bundle_constants.h"
#include "foundation/config/constants.h"
#include "foundation/control/loggly.h"
#include "foundation/formatter.h"
#include "foundation/localization/locality.h"
#include "interface/control/audio.h"
#include "platform/engine/frame.h"
#include "platform/regex.h"
#include "platform/text.h"
#include "progress/storage/temporary/arbiter.h"
#include "script_engine/animate/control.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/controller/messenger.h"
#include "script_engine/chat/command/controller/visual_novel.h"
#include "script_engine/chat/command/foundation/ani.h"
#include "script_engine/chat/command/foundation/background.h"
#include "script_engine/chat/command/foundation/bgm.h"
#include "script_engine/chat/command/foundation/delay.h"
#include "script_engine/chat/command/foundation/fade_out.h"
#include "script_engine/chat/command/foundation/phone_bg.h"
#include "script_engine/chat/command/foundation/select_end.h"
#include "script_engine/chat/command/foundation/sfx.h"
#include "script_engine/config/chat_constants.h"

namespace Nimbra::Chat::Command::Foundation {
namespace {

namespace Text = Platform::Text;
using Control::Audio;
using Controller::Arbiter;
using Controller::General;

constexpr float kSelectEndSeconds = 0.5f;
constexpr float kFadeSeconds = 2;

// Sets the command time of the current controller; without one the call does nothing.
void Pace(float seconds) {
    if (Arbiter::Current) Arbiter::Current->Config.CalculateCommandTime(seconds);
}

}  // namespace

void SelectEnd::Perform() { Pace(kSelectEndSeconds); }

Delay::Delay(std::string content) : BaseCommand(std::move(content)) {
    // Reads the first character alone, so "3s" gives 3. An argument that does not start with a
    // digit is logged, and timeToDelay keeps its initial value.
    if (const auto digit = Text::ParseInt(Argument(Content).substr(0, 1))) {
        timeToDelay = *digit;
    } else {
        Control::Loggly::LogNotice(Constants::LOGGLY::ANOMALY::DELAY_COMMAND_CONSTRUCT,
                                   Text::Format("message = {0}, content = {1}", "The delay is not a digit.", Content));
    }
}

void Delay::Perform() {
    Pace(static_cast<float>(timeToDelay));
    // In story mode the novel also gets an absolute end time: at frame time 40 a delay of 3 gives
    // 43. It is written after Pace, so this value is the one that stands for the novel.
    if (const auto novel = Arbiter::VisualNovelController; novel && Arbiter::InStoryMode) {
        novel->Config.CanContinue = true;
        novel->Config.CommandTime = static_cast<float>(Platform::Frame::Time() + timeToDelay);
    }
}

Bgm::Bgm(std::string content) : BaseCommand(std::move(content)) {
    // Built once, on the first Bgm line, and shared by later ones. Blanks are removed before
    // matching and case is ignored, so "[bgm; Off ]" gives "off". A line that does not match
    // leaves name empty, and Perform then changes nothing.
    static const Platform::Regex form(R"(\[Bgm;(\w+)\])", Platform::Regex::IgnoreCase);
    if (const auto match = form.Match(Formatter::RemoveBlankSpace(Content))) name = Text::ToLower((*match)[1]);
}

void Bgm::Perform() {
    if (name == "off") {
        Audio::StopBgm(true);
    } else if (!name.empty()) {
        Audio::PlayBgm(name);
    }
}

Sfx::Sfx(std::string content) : BaseCommand(std::move(content)) {
    auto line = Formatter::RemoveBrackets(Content);
    // Taken out before the split, so that the shake mark does not end up in the identifier or
    // type.
    isShakeExtracted = General::ExtractInlineShake(line);
    const auto fields = Fields(line);
    // Two fields give a sound without a type, three add the type. Any other number leaves both
    // empty, and Perform can then do no more than shake.
    if (fields.size() == 2 || fields.size() == 3) identifier = Text::Trim(fields[1]);
    if (fields.size() == 3) type = Text::ToLower(Text::Trim(fields[2]));
}

void Sfx::Perform() {
    namespace Type = Constants::CHAT::COMMAND::AUDIO;
    // The type picks the action: END stops the sound, START loops it, and no type plays it without
    // a loop. Any other word does nothing.
    if (type == Type::END) {
        Audio::EndSfx(identifier);
    } else if (!identifier.empty() && (type.empty() || type == Type::START)) {
        Audio::StartSfx(identifier, {.loop = type == Type::START});
    }
    // Outside the choice above, so the shake comes even if no sound is played.
    if (isShakeExtracted) General::ShakeBackground();
}

Ani::Ani(std::string content) : BaseCommand(std::move(content)), type(Text::ToLower(Argument(Content))) {}

void Ani::Perform() {
    namespace Type = Constants::CHAT::COMMAND::ANI;
    // The type was lowercased in the constructor, so these constants must be lowercase to match.
    // An unknown type has no effect.
    if (type == Type::FLASH) Animate::Control::ShowFlash();
    if (type == Type::SNOW_ON || type == Type::SNOW_OFF) Animate::Control::ShowSnow(type == Type::SNOW_ON);
    if (type == Type::SHAKE) General::ShakeBackground();
}

void FadeOut::Perform() {
    // The fade is started first; the 2 seconds then keep the next command back.
    Animate::Control::FadeOut();
    Pace(kFadeSeconds);
}

PhoneBg::PhoneBg(std::string content) : BaseCommand(std::move(content)), name(Text::ToLower(Argument(Content))) {}

void PhoneBg::Perform() {
    // The name is lowercase by now, so the map finds lowercase keys alone. An unknown name keeps
    // the present background.
    const auto type = Constants::PHONE_BG::MAP.find(name);
    if (type != Constants::PHONE_BG::MAP.end() && Arbiter::MessengerController) {
        Arbiter::MessengerController->ApplyPhoneBg(type->second);
    }
}

Background::Background(std::string content) : BaseCommand(std::move(content)), name(Argument(Content)) {
    // Two scripts name their picture with a stray suffix.
    if (name == "corvin_bad BG" || name == "h_dlc_04 BG") name.erase(name.find(' '));
    const auto& translated = Nimbra::Config::BundleMapping::BACKGROUND_TEXTURE::SpanishLocalizationList;
    // A listed picture has a Spanish version under its name plus "_spn": "h_dlc_04" would become
    // "h_dlc_04_spn". Pictures outside the list keep their name in Spanish too.
    if (Localization::Locality::GetLanguage() == Constants::LOCALE::SPANISH &&
        std::ranges::count(translated, name) > 0) {
        name += "_spn";
    }
}

void Background::Perform() {
    const auto controller = Arbiter::Current;
    // Without a name or controller nothing happens at all: no fade, no pause and no recorded
    // photo.
    if (name.empty() || !controller) return;
    controller->Config.CalculateCommandTime(kFadeSeconds, 0, 1, true);
    Animate::Control::FadeIn();
    // Records the final name, so a Spanish picture is stored with its "_spn".
    Storage::Temporary::Arbiter::AddPhoto(name);
    controller->ChangeBackground(name);
}

}  // namespace Nimbra::Chat::Command::Foundation
