#include "backends/qt/opengl_question.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <atomic>
#include <thread>

#include "support/game_test.h"

namespace Nimbra::Backends::Quick {
namespace {

class OpenGlQuestionTest : public Testing::GameTest {};

TEST_F(OpenGlQuestionTest, IsAnsweredWithinItsBoundWhileTheGameRunsItsThreads) {
    // The game runs: its web server, its HTTP client and Qt have their threads. One more reads and writes the
    // environment through Qt without pause, holding Qt's lock on it nearly all the time, as any thread may.
    Game().Step();
    std::atomic<bool> done = false;
    std::atomic<int> writes = 0;
    std::thread busy([&] {
        const QByteArray value(64 << 10, 'x');
        while (!done) {
            qputenv("NIMBRA_BUSY_THREAD", value);
            ++writes;
        }
    });
    while (writes < 100) std::this_thread::yield();
    constexpr std::chrono::milliseconds kPatience{5000};
    const auto start = std::chrono::steady_clock::now();
    const std::optional<std::string> answer = AskOpenGlRenderer(kPatience);
    const auto waited = std::chrono::steady_clock::now() - start;
    done = true;
    busy.join();
    EXPECT_TRUE(answer.has_value()) << "no answer within the bound";
    EXPECT_LT(waited, kPatience);
}

}  // namespace
}  // namespace Nimbra::Backends::Quick
