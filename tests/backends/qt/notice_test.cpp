#include "backends/qt/notice.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QQuickItem>

#include "backends/qt/software_window.h"

namespace Nimbra::Backends::Quick {
namespace {

void CollectTexts(QQuickItem& item, std::vector<QQuickItem*>& found) {
    if (item.inherits("QQuickText")) found.push_back(&item);
    for (QQuickItem* child : item.childItems()) CollectTexts(*child, found);
}

// The notice that a second game shows is made with the game's theme: its dark ground, its accent on the button and its
// font for the language, the regional one for Traditional Chinese. Where the theme could not be read, no window is made
// and the player is told nothing.
TEST(Notice, WearsTheGamesThemeInEachLanguage) {
    const SoftwareWindow application({10, 10});
    for (const auto& [language, font] : {std::pair{"ko-KR", "Noto Sans CJK KR"}, {"zh-TW", "Noto Sans CJK TC"}}) {
        const Notice notice("Already open.", "Close", language);
        QQuickWindow* window = notice.Window();
        ASSERT_NE(window, nullptr) << language;
        EXPECT_EQ(window->color(), QColor("#12162A"));

        std::vector<QQuickItem*> items;
        CollectTexts(*window->contentItem(), items);
        std::vector<std::string> texts;
        for (const QQuickItem* item : items) {
            texts.push_back(item->property("text").toString().toStdString());
            EXPECT_EQ(item->property("font").value<QFont>().family(), font) << language;
            if (texts.back() == "Close")
                EXPECT_EQ(item->parentItem()->property("color").value<QColor>(), QColor("#7FD6F5"));
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"Already open.", "Close"}));
    }
}

}  // namespace
}  // namespace Nimbra::Backends::Quick
