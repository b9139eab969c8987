#pragma once

#include <string>

#include "Platform/Scene/Node.h"

namespace platform {

enum class TextAlign { Left, Centre, Right };

/// The lines of a text, broken at its line feeds and, unless `maxEms` is 0, wherever one would be wider than that.
std::vector<std::u32string> breakLines(std::u32string_view text, float maxEms);
/// The same for a font whose characters advance that far, in ems.
std::vector<std::u32string> breakLines(std::u32string_view text, float maxEms, float (*advance)(char32_t));

/// Text in the system font, anchored at its centre. Its size follows its text at once: as wide as the widest line
/// and `kLinePitch` ems high for each line.
class Label : public Node {
public:
    Label(std::string text, float fontSize, Color color = kBlack);

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    float fontSize() const { return m_fontSize; }
    void setFontSize(float fontSize);
    Color color() const { return m_color; }
    void setColor(Color color) { change(m_color, color); }
    /// How the lines stand within the label's width.
    void setAlignment(TextAlign alignment) { change(m_alignment, alignment); }
    /// Wraps lines that would be wider; 0 never wraps.
    void setMaxLineWidth(float width);
    /// Wraps at this width and takes it whatever the text; 0 goes back to fitting the text.
    void setFixedWidth(float width);

protected:
    void draw(Canvas& canvas, const Transform& toPixels, float opacity) const override;

private:
    void layOut();

    std::string m_text;
    std::vector<std::u32string> m_lines;
    float m_fontSize;
    float m_maxLineWidth = 0;
    bool m_fixedWidth = false;
    Color m_color;
    TextAlign m_alignment = TextAlign::Left;
};

}  // namespace platform
