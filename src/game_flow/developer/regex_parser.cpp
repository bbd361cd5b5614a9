/*
 * Runs a fixed set of script lines through one pattern and writes, under each line, the captured
 * fields of its matches or a note that there were none. The work happens once, in Start, and ends
 * in a single label.
 */
#include "foundation/control/level.h"
#include "foundation/threading/main_thread.h"
#include "platform/engine.h"
#include "platform/regex.h"
#include "platform/text.h"

namespace Nimbra::Test {

namespace {

// In (?x) mode plain blanks are ignored, so the required leading space is written [ ]. The branch
// reset (?| numbers groups afresh in each alternative, so command is group 1 and id group 2
// whichever one matches.
constexpr char kStandingCommand[] = R"((?x) [ ] \\ (?|
      (?<command>std) \\(?<id>\w+) \\(?<body>\d+) \\(?<face>\d+) \\(?<position>[lrm])
    | (?<command>dis) \\(?<id>\w+) (?:\\\w+)?   # a second figure may leave too
    | (?<command>voicep) \\(?<id>\w+)
    | (?<command>exp) \\(?<id>\w+) \\(?<body>\d+) \\(?<face>\d+)
))";

constexpr const char* kSamples[] = {
    R"(y; \std\y\0\1\l The leeks are up.)",
    R"(j; \std\j\1\4\r \std\g\0\7\m Wake up!)",
    R"(g; \dis\g Good night.)",
    R"(s; \dis\y\j That leaves me.)",
    R"(m; \voicep\m Item 4471.)",
    R"(y; \exp\y\0\2 Oh. Slugs.)",
    R"(h; \std\h\0 Two fields short.)",
};

}  // namespace

/// Shows what the pattern for standing figures makes of some sample lines. It changes nothing.
class RegexParser : public Platform::Component {
public:
    void Start() override;

private:
    Platform::Label resultText{this, "resultText"};
};

void RegexParser::Start() {
    Threading::MainThread::backToPreviousSceneAction = Control::Level::LoadPreviousScene;
    const Platform::Regex pattern(kStandingCommand);
    std::string report;
    for (const char* line : kSamples) {
        report += Platform::RichText::Escape(line) + "\n";
        const auto matches = pattern.Matches(line);
        for (const auto& match : matches) {
            // Skips group 0, the whole match, so \std\y\0\1\l is reported as "std y 0 1 l".
            const std::vector fields(match.Groups.begin() + 1, match.Groups.end());
            report += "<color=#7FD6A4>" + Platform::Text::Join(" ", fields) + "</color>\n";
        }
        report += matches.empty() ? "<color=#FF8A8A>no match</color>\n\n" : "\n";
    }
    resultText.SetText(report);
}

}  // namespace Nimbra::Test

NIMBRA_COMPONENT(Nimbra::Test::RegexParser)
