#include <private/qquicktext_p_p.h>

#include <QTextLayout>

#include "backends/qt/item_node.h"
#include "platform/engine/object.h"
#include "platform/text.h"
#include "support/game_test.h"

namespace Nimbra::Name {
namespace {

/// The lines of a label as the window lays them out, without the marks that only allow a break.
std::vector<std::string> LaidOutLines(const Platform::Object& label) {
    auto* text = qobject_cast<QQuickText*>(Backends::Quick::ItemNode::ItemOf(*label.GetNode()));
    if (!text) return {};
    const QTextLayout& layout = QQuickTextPrivate::get(text)->layout;
    const QString all = layout.text();
    std::vector<std::string> lines;
    for (int at = 0; at < layout.lineCount(); ++at) {
        const QTextLine line = layout.lineAt(at);
        lines.push_back(all.mid(line.textStart(), line.textLength()).remove(QChar(0x200B)).trimmed().toStdString());
    }
    return lines;
}

class NameQuestion : public Testing::GameTest {
protected:
    void SetUp() override {
        options.language = "ko-KR";
        options.firstScene = "Splash";
    }
};

// A Korean name too long for a line of the question breaks between its letters, so that the quote and the bracket
// that follow it stay together on the line of its last letters, and the name reads whole across the lines.
TEST_F(NameQuestion, ALongKoreanNameBreaksBetweenItsLettersAndKeepsItsQuote) {
    const std::string name = "안개속에서부르는노래의주인공들";
    Game().Run(R"(
        tap startButton
        tap guestButton
        tap popup/okButton
        wait popup/gift
        tap popup/okButton
    )");
    Game().Include("steps/first-download.journey");
    Game().Run("type nameInput \"" + name + "\"\ntap form/okButton\nwait popup/okButton");

    const std::vector<std::string> lines = LaidOutLines(Platform::Object::Find("message"));
    ASSERT_GE(lines.size(), 2u);
    const auto withoutSpaces = [](std::string text) {
        std::erase(text, ' ');
        return text;
    };
    EXPECT_EQ(withoutSpaces(Platform::Text::Join("", lines)), withoutSpaces("\"" + name + "\"(으)로 할까요?"));
    EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) { return line.find("\"(으)로") != line.npos; }))
        << Platform::Text::Join(" / ", lines);
}

}  // namespace
}  // namespace Nimbra::Name
