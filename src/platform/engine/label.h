#pragma once

#include "platform/engine/graphic.h"

namespace Nimbra::Platform {

/// A `Label`, which shows its text as it is, or a `RichLabel`, which knows the game's tags (see rich_text.h).
class Label : public Graphic {
public:
    using Graphic::Graphic;
    enum class Horizontal { Left = 1, Right = 2, Center = 4 };
    enum class Vertical { Top = 32, Bottom = 64, Middle = 128 };

    /// With its tags.
    std::string Text() const { return Get("value").AsText(); }
    void SetText(std::string_view text) const { Set("value", text); }
    void SetRich(bool rich) const { Set("rich", rich); }

    float FontSize() const { return Get("size").AsFloat(); }
    void SetFontSize(float size) const { Set("size", size); }
    /// The text takes the largest size in the range that fits the label.
    void SetAutoSize(float min, float max) const {
        Set("minSize", min);
        SetFontSize(max);
    }
    void DisableAutoSize() const { Set("minSize", 0); }
    /// One of the game's font names, with or without a folder before it; Theme.qml maps them to installed fonts.
    std::string Font() const { return Get("fontName").AsText(); }
    void SetFont(std::string_view name) const { Set("fontName", name); }
    void SetBold(bool bold) const { Set("bold", bold); }
    void SetItalic(bool italic) const { Set("font.italic", italic); }
    void SetUnderline(bool underline) const { Set("font.underline", underline); }
    /// Both in hundredths of the font size, added to the font's own.
    void SetCharacterSpacing(float spacing) const { Set("characterSpacing", spacing); }
    void SetLineSpacing(float spacing) const { Set("lineSpacing", spacing); }
    void SetAlignment(Horizontal horizontal, Vertical vertical = Vertical::Middle) const {
        Set("horizontalAlignment", static_cast<int>(horizontal));
        Set("verticalAlignment", static_cast<int>(vertical));
    }

    /// The room that the text takes at the label's width.
    Vector2 TextSize() const {
        RebuildLayout();
        return {Get("contentWidth").AsFloat(), Get("contentHeight").AsFloat()};
    }
};

}  // namespace Nimbra::Platform
