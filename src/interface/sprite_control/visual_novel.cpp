/*
 * Colours the name box of a visual novel scene by its speaker and supplies the stop and skip
 * pictures. BoxColor searches the speaker's text for known names in several scripts and falls back
 * to DefaultColor. The result travels as text to SetImageColor, which parses it and applies it to
 * the graphic.
 */
#include "interface/sprite_control/visual_novel.h"

#include "interface/sprite_control/sprite_set.h"
#include "platform/text.h"

namespace Nimbra::SpriteControl {
namespace {

namespace Text = Platform::Text;

// Shared by the table row and by the one-letter name that BoxColor tests on its own.
constexpr char kTolvekColor[] = "#7ED4C7FF";

/// The first row with a name that occurs in the speaker's wins.
const std::vector<std::pair<const char*, std::vector<const char*>>> findNameDic{
    {"#648EFCFF", {"torvane", "young torvane", "토르베인", "托爾雯"}},
    {"#929292FF", {"drav", "드라브", "德拉夫"}},
    {"#F54848FF", {"ossric", "오스릭", "奧斯里克", "corvin", "코르빈", "柯爾文"}},
    {"#75C480FF", {"pellaro", "펠라로", "佩拉羅"}},
    {"#C8954DFF", {"mirelka", "미렐카", "米蕾卡"}},
    {kTolvekColor, {"brannoc", "tolvek", "톨베크", "托維克"}},
    {"#FC9796FF", {"sorel", "ivrel", "unknown", "소렐", "이브렐", "索蕾爾", "伊芙芮"}},
    {"#A774CCFF", {"ysolde", "nerith", "fenna", "네리스", "奈莉絲"}},
    {"#6a5e70FF", {"oriel", "오리엘", "奧莉爾"}},
};

// The lighter colour needs both conditions: a selection and no speaker. Everything else gets grey.
const char* DefaultColor(const std::string& speaker, bool isSelect) {
    return isSelect && speaker.empty() ? "#fceaf8FF" : "#b7b7b7FF";
}

}  // namespace

std::string VisualNovel::BoxColor(const std::string& speaker, bool isSelect) {
    const std::string name = Text::ToLower(Text::Trim(speaker));
    // Compared whole and before the table, because a search for a single letter would also hit
    // names such as "ivrel".
    if (name == "v") return kTolvekColor;
    for (const auto& [color, names] : findNameDic) {
        for (const char* known : names) {
            // A part of the text is enough, so "Young Torvane" finds "torvane". The known names
            // have to be in lower case, like the text.
            if (Text::Contains(name, known)) return color;
        }
    }
    // Passes the trimmed name, so a speaker made of blanks counts as empty here.
    return DefaultColor(name, isSelect);
}

void VisualNovel::GetBoxBackgroundSprite(const std::string& speaker, const Platform::Graphic& image, bool isSelect) {
    SetImageColor(BoxColor(speaker, isSelect), image);
}

void VisualNovel::SetDefaultBoxBackgroundSprite(const std::string& speaker, const Platform::Graphic& image,
                                                bool isSelect) {
    SetImageColor(DefaultColor(speaker, isSelect), image);
}

void VisualNovel::SetImageColor(const std::string& colorText, const Platform::Graphic& image) {
    // Text that does not parse leaves the graphic in the colour it had.
    if (const auto color = Platform::Color::Parse(colorText)) image.SetColor(*color);
}

// An index other than 0 or 1 gives an empty sprite.
Platform::Sprite VisualNovel::GetStopSprite(int index) { return SpriteSet("Novel/stop_", {"off", "on"}).At(index); }

Platform::Sprite VisualNovel::GetSkipSprite(int index) { return SpriteSet("Novel/skip_", {"off", "on"}).At(index); }

}  // namespace Nimbra::SpriteControl
