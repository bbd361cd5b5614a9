/*
 * Turns a line's length, its speaker and the chat speed into a delay, and stamps the frame time
 * from which the next line may come. CalculateCommandTime and QuickPhoneFix both overwrite
 * CommandTime, so the later call decides.
 */
#include "script_engine/chat/config.h"

#include <algorithm>

#include "foundation/config/presentation_constants.h"
#include "foundation/config/setting_constants.h"
#include "foundation/probability.h"
#include "platform/engine.h"
#include "platform/stored_settings.h"
#include "script_engine/chat/command/controller/general.h"
#include "script_engine/config/chat_constants.h"

namespace Nimbra::Chat {
namespace {

/// How long each character takes over a line, compared with everyone else.
constexpr std::pair<std::string_view, float> kSpeakerFactors[] = {{"h", 1.25f}, {"s", 0.75f}, {"y", 0.9f}, {"j", 1.1f}};

constexpr int kShortTextLimit = 5;
constexpr float kJitterStep = 0.00005f;
constexpr float kVoiceMargin = 1.1f;

}  // namespace

Config::Config(Command::Controller::General* parentController)
    : DelayTime(Platform::StoredSettings::GetFloat(Constants::SETTING::PREFS::CHAT::DELAY_SPEED,
                                                   Constants::CHAT::DELAY::DEFAULT_TIME)),
      ParentController(parentController) {}

float Config::CalculateCommandTime(float extraDelayTime, int characterCount, float multiplier, bool force,
                                   std::string_view speaker) {
    float delay = 0;
    if (DelayTime > 0 || force) {
        delay = std::max(extraDelayTime, 0.0f);
        if (characterCount > 0) delay += CalcTextDelay(characterCount);
        // A multiplier of zero or less is ignored and doesn't wipe out the delay.
        if (multiplier > 0) delay *= multiplier;
    }
    for (const auto& [code, factor] : kSpeakerFactors) {
        if (code == speaker) delay *= factor;
    }
    delay *= DelayTime;
    CommandTime = static_cast<float>(Platform::Frame::Time()) + delay;
    return delay;
}

float Config::CalcTextDelay(int count) {
    // Before the jitter, four characters take 1.3 seconds and five take 1.1. The jitter adds at
    // most 0.05 seconds here and 0.1 below.
    if (count < kShortTextLimit) return 0.15f * count + 0.7f + Probability::Next(0, 1000) * kJitterStep;
    return 0.12f * count + 0.5f + Probability::Next(0, 2000) * kJitterStep;
}

bool Config::CanIgnoreTime() const { return ParentController->TypeName() == Constants::CONTROLLER::TEXT_MESSAGE; }

void Config::QuickPhoneFix(float duration) {
    CommandTime = static_cast<float>(Platform::Frame::Time()) + kVoiceMargin * duration;
}

}  // namespace Nimbra::Chat
