#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/running_game.h"
#include "foundation/config/setting_constants.h"
#include "platform/engine/scenes.h"
#include "platform/stored_settings.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/controller/messenger.h"
#include "script_engine/config/chat_constants.h"
#include "script_engine/dialogue/manager.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::Bench {
namespace {

using Chat::Command::Controller::Arbiter;
using Chat::Command::Controller::Messenger;

constexpr int kLinesPerSection = 200;
constexpr int kBubbles = Constants::CHAT::BUBBLE::QUANTITY::HIGH;

/// A round of talk with the usual mix of speakers, lengths and styles.
std::string LineAt(int index) {
    static const std::vector<std::string> kRound = {
        "y;Sorry, has anyone seen the small watering can? It was next to the leeks.",
        "g;cellar",
        "j;I borrowed it for BALLAST!! \\bs",
        "It's in my kitchen, under the cloud.",
        "s;That is [B]office property[/B], {0}. Regards, Corvin.",
        "h;I foresaw this.",
        "y;[EMOTICON;happy]",
        "y;Oh, then it's in good hands. Sorry. Carry on.",
    };
    return fmt::format("b_{:06} : {}", index, kRound[index % kRound.size()]);
}

/// Opens a chat of that many lines, with the highest bubble limit.
void OpenChat(int lineCount) {
    auto& game = RunningGame();
    PublisherManager::InitPublisher();
    Platform::StoredSettings::SetInt(Constants::SETTING::PREFS::CHAT::MAX_BUBBLES, kBubbles);
    Archive::Lines lines;
    for (int index = 0; index < lineCount; ++index) lines.push_back(LineAt(index));
    Arbiter::SetAndGetCurrentController(std::make_shared<Messenger>(std::move(lines)));
    Platform::Scenes::Load("Dialogue");
    game.Step(2);
}

/// At the maximum speed a frame plays one line.
void PlayLines(int count) {
    const float delayTime = std::exchange(Arbiter::Current->Config.DelayTime, 0);
    Arbiter::Current->Config.CommandTime = 0;
    RunningGame().Step(count);
    Arbiter::Current->Config.DelayTime = delayTime;
}

double HeapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Budget: 20 ms for 20,000 lines, and linear.
void ReadScript(benchmark::State& state) {
    Archive::Reader script = "";
    for (int index = 0; index < state.range(0); ++index) {
        if (index % kLinesPerSection == 0) *script += fmt::format("//{}\n", index / kLinesPerSection);
        *script += LineAt(index) + "\n";
    }
    Dialogue::Manager reader;
    for (auto _ : state) benchmark::DoNotOptimize(reader.ReadScriptSections(script));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadScript)->Arg(5'000)->Arg(20'000)->Arg(80'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

/// Logic and layout of a frame with a full list, at the ordinary speed. Budget: 2 ms at the 99th percentile.
void ChatFrame(benchmark::State& state) {
    OpenChat(1'000);
    PlayLines(2 * kBubbles);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        RunningGame().Step();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["worst_ms"] = milliseconds.back();
}
BENCHMARK(ChatFrame)->Iterations(20'000)->Unit(benchmark::kMillisecond);

/// Budget: after 10,000 lines, within 5 MB of what 500 lines took.
void ChatMemory(benchmark::State& state) {
    for (auto _ : state) {
        OpenChat(10'000);
        PlayLines(500);
        const double early = HeapMegabytes();
        PlayLines(9'500);
        state.counters["growth_MB"] = HeapMegabytes() - early;
    }
}
BENCHMARK(ChatMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Nimbra::Bench
