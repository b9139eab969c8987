#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Screen/Paint.h"
#include "Core/Shell/Continuation.h"

namespace platform {
class ColorLayer;
class Node;
}  // namespace platform

/// What a fill takes in place of a colour word 0xAARRGGBB, in which an alpha of 0 is opaque.
namespace Fill {
constexpr std::uint32_t kForeground = 0;
constexpr std::uint32_t kBackground = 1;
constexpr std::uint32_t kMidTone = 2;
}  // namespace Fill

/// What a text takes in place of a colour word.
namespace Ink {
constexpr std::uint32_t kBackground = 0;
constexpr std::uint32_t kForeground = 1;
}  // namespace Ink

/// The bits of an arrow's flags. With none it is hollow and points down.
namespace Arrow {
constexpr int kHollow = 0;
constexpr int kSideways = 1;
constexpr int kSolid = 2;
constexpr int kErased = 4;
}  // namespace Arrow

/// The emulated screen: 160 x 80 logical pixels, y growing downward. There is no pixel buffer: each call queues a node,
/// and once a frame the flush attaches them and drops the old ones that they cover.
class Video {
public:
    using Image = Paint::Image;
    enum class Font { kSmall = 0, kLarge = 1, kSmallInverse = 2, kMini = 3 };
    enum class TipColor { kBlack = 0, kRed = 1, kGreen = 2 };
    enum class AccountForm { kLogin = 0, kRegister = 1, kResetPassword = 2, kDeleteAccount = 3 };

    static constexpr int kWidth = 160;
    static constexpr int kHeight = 80;
    static constexpr int SMALL_FONT_SIZE = 11;
    static constexpr int LARGE_FONT_SIZE = 14;
    static constexpr int MINI_FONT_SIZE = 7;
    /// The smallest text the screen shows: the names over the map's figures.
    static constexpr float kSmallestTextSize = 3;
    /// The sizes that the text calls use.
    static constexpr int smallFnt = SMALL_FONT_SIZE;
    static constexpr int largeFnt = LARGE_FONT_SIZE;
    static constexpr int miniFnt = MINI_FONT_SIZE;
    static constexpr int SMALL_LINE_H = SMALL_FONT_SIZE + 1;
    static constexpr int kNoTint = -1;
    static constexpr int kGreenTheme = 1;

    /// Units of the scene to a logical pixel.
    static inline float SCALE = 2;
    static inline int themeId = 0;
    static constexpr std::uint32_t COLOR_FG = 0xFF000000;
    static constexpr std::uint32_t COLOR_MID = 0x10000000;
    static inline std::uint32_t COLOR_BG = 0xFFFFFFFF;
    static inline float fontSize20Descent = 0;
    /// Holds the screen and what must outlast a clear: animations and edit boxes.
    static inline std::shared_ptr<platform::Node> lpmem;
    static inline std::shared_ptr<platform::ColorLayer> dirctLayer;
    /// What the pad and the status bar are placed round.
    static inline platform::Rect gameFrame;
    /// Drawn since the last flush.
    static inline std::vector<std::shared_ptr<platform::Node>> nodes;
    /// The next flush first empties the screen.
    static inline bool clearOnce = false;
    /// The sheet of tiny digits.
    static inline Image pnum;
    static inline Paint fgBrush, midBrush, bgBrush, colorBrush, fgPen;

    // Set-up and state (Video.cpp).

    /// Builds the screen on the layer that fills the window.
    static void VideoInit(platform::ColorLayer* parent);
    /// The flush.
    static void VideoVisit();
    /// Drawing reaches the window with the frame's flush, so there is nothing to do here.
    static void VideoUpdate() {}
    /// Whether `inner` lies wholly inside `outer`.
    static bool RectBeifugai(const platform::Rect& inner, const platform::Rect& outer);
    static platform::Color VideoBgColorWithId(int theme);
    /// Takes the theme's colours, leaving the brushes alone.
    static void VideoInitColors(int theme);
    /// Switches the theme and repaints the world.
    static void VideoUpdateThemeId(int theme);
    /// These two only leave a line in the log.
    static void VideoShutdown();
    static void exit(int code);

    /// A logical point in the coordinates of `dirctLayer`, and in those of `lpmem`.
    static platform::Vec2 toLayer(float x, float y) { return {SCALE * x, SCALE * (kHeight - y)}; }
    static platform::Vec2 toHolder(float x, float y);
    /// The colour that a word 0xAARRGGBB stands for.
    static platform::Color colorOf(std::uint32_t word);

    // Shapes and pictures (Video.cpp).

    static void VideoClear() { VideoClearRect(0, 0, kWidth, kHeight); }
    static void VideoClearRect(float x, float y, float w, float h);
    static void VideoDrawLine(float x1, float y1, float x2, float y2, float width = 1, std::uint32_t color = 0);
    static void VideoDrawRectangle(float x, float y, float w, float h, float radius = 0, float width = 1);
    static void VideoDrawColorRectangle(float x, float y, float w, float h, std::uint32_t color, float radius,
                                        float width);
    static void VideoFillRectangle(float x, float y, float w, float h, float radius = 0,
                                   std::uint32_t color = Fill::kForeground);
    static void VideoDrawArc(float x, float y, float radius, std::uint32_t color = Fill::kForeground);
    static void VideoFillArc(float x, float y, float radius, std::uint32_t color = Fill::kForeground);
    /// A triangle whose base starts at (x, y); a negative height or width turns it round.
    static void VideoDrawArrow(float x, float y, float w, float h, int flags);
    static void VideoDrawImage(const Image& image, float x, float y, float scaleX = 1, float scaleY = 1,
                               int tint = kNoTint);
    /// Tiny digits, 4 pixels apart; any other byte is a slash.
    static void VideoDrawNumberData(const std::string& text, float x, float y);

    // Text (VideoText.cpp). Each call returns the right edge of what it drew.

    /// Wrapped text, from x + 1. A line that comes out too wide is drawn smaller.
    static float VideoDrawString(const std::string& text, float x, float y, float size = 9, float width = kWidth);
    static float VideoDrawStringSingleLine(const std::string& text, float x, float y, Font font = Font::kSmall);
    static float VideoDrawStringSingleLine(const std::string& text, float x, float y, std::uint32_t color, float size,
                                           Align align);
    /// One line in the foreground colour.
    static float DrawText(const std::string& text, float x, float y, float size, Align align = Align::kLeft) {
        return VideoDrawStringSingleLine(text, x, y, Ink::kForeground, size, align);
    }
    /// The same in a smaller size where it would be wider than `room`.
    static float DrawFittedText(const std::string& text, float x, float y, float size, float room,
                                std::uint32_t color = Ink::kForeground, Align align = Align::kLeft);
    /// One line in the foreground colour, without the characters that would reach past `room`.
    static float DrawCutText(const std::string& text, float x, float y, float size, float room);
    static void VideoDrawStringVertLine(const std::string& text, float x, float y, bool foreground, float size,
                                        Align align);
    /// Breaks a text between any two characters, but never just before a closing mark such as "，", whose character
    /// before goes down with it, nor just after an opening mark such as "「", which goes down with what follows. A
    /// line's last character is not measured when a line feed or the end follows it, so such a line may be that much
    /// wider. There is always a line.
    static std::vector<std::string> SplitString(const std::string& text, int maxWidth, float size);
    /// The text with a line feed after each character.
    static std::string ToVertString(const std::string& text);

    // What plays or opens over the screen (VideoOverlays.cpp).

    /// A figure, standing on (x, y), grows out of a sliver or shrinks into one; then `cont` receives 0.
    static void ot_VideoRunNPCShowAnimate(const Image& image, int x, int y, Continuation cont);
    static void ot_VideoRunNPCHideAnimate(const Image& image, int x, int y, Continuation cont);
    /// A text drifts and fades.
    static void ot_VideoTipAnimateFadeOut(const std::string& text, float size, float x, float y, float toX, float toY,
                                          TipColor kind, float seconds);
    /// Each opens a form over the window and counts it as a tip.
    static void VideoLoginOrRegiste(AccountForm form);
    static void VideoCreateGroup();
    /// Shows the alert that announces a compensation.
    static void VideoShowTips(const std::string& text);
};
