/*
 * Checks that a fatal message, laid out for a display of a given size, stays inside it with its
 * button, in both languages and both faces. The tests build messages with very long home paths,
 * pass them to layOutMessage, and compare the root's size and the boxes of its children with the
 * room. Where the words matter and not just the boxes, the text is read back from the panel's
 * label. Coordinates start at the root's lower left corner and grow upwards.
 */
#include <gtest/gtest.h>

#include "Platform/Scene/Label.h"
#include "Platform/Strings.h"
#include "Platform/Widgets/MessagePanel.h"

namespace platform {
namespace {

/// The message about a store that does not decipher, which names the home twice.
FatalMessage aboutAHome(const std::string& home) {
    return {FatalText::kSavesUndeciphered, {home + "/store", home + "/settings.json"}};
}

/// A home deep in folders with Chinese names, some `length` characters long.
std::string homeOfLength(int length) {
    std::string home = "/home/player";
    // Folders are added until the path is long enough, and the surplus is then cut off, so the
    // result has exactly the wanted number of characters, though not of bytes, and may end within
    // a folder's name.
    for (int i = 0; characterCount(home) < length; ++i) home += "/雁岭奇谈的存档-saves-" + std::to_string(i);
    return firstCharacters(home, length);
}

/// The label of the message's text; null for the built-in face, which draws shapes.
const Label* textOf(const MessagePanel& panel) {
    const Label* text = nullptr;
    for (const auto& child : panel.root->children()) {
        const auto* label = dynamic_cast<const Label*>(child.get());
        // The button's caption is a label too, so it is left out by its words in either language.
        if (label != nullptr && label->text() != wordsOf(FatalText::kClose, Language::kEnglish) &&
            label->text() != wordsOf(FatalText::kClose, Language::kChinese))
            text = label;
    }
    return text;
}

TEST(MessagePanelTest, AMessageIsWrappedShrunkAndCutToStayInsideTheDisplayAboveItsButton) {
    // The home appears twice in the message, so a length of 3033 means more than 6000 characters
    // before anything is cut.
    const struct {
        int homeLength;
        Size room;
    } kCases[] = {
        {30, {1920, 1080}},
        // Some 200 characters on a small display: wrapped to its width.
        {60, {800, 600}},
        // Too many lines for the height: drawn smaller.
        {600, {800, 300}},
        // A home of thousands of characters: cut in its middle on any display.
        {3033, {640, 480}},
        {3033, {800, 600}},
        {3033, {1920, 1080}},
        {3033, {1080, 1920}},
        {3033, {480, 800}},
    };
    for (const auto& [length, room] : kCases) {
        for (const MessageFace face : {MessageFace::kSystemFonts, MessageFace::kBuiltIn}) {
            for (const Language language : {Language::kEnglish, Language::kChinese}) {
                SCOPED_TRACE(testing::Message() << length << " characters in " << room.width << 'x' << room.height
                                                << (face == MessageFace::kBuiltIn ? " built-in" : "")
                                                << (language == Language::kChinese ? " Chinese" : ""));
                const MessagePanel panel = layOutMessage(aboutAHome(homeOfLength(length)), language, face, room);
                const Rect whole{0, 0, panel.root->size().width, panel.root->size().height};
                EXPECT_LE(whole.width, room.width);
                EXPECT_LE(whole.height, room.height);
                EXPECT_TRUE(whole.contains(panel.button));
                for (const auto& child : panel.root->children()) EXPECT_TRUE(whole.contains(child->boundingBox()));
                // The text is the last child of the root, and its lower edge must lie above the
                // top of the button. The check of its height rules out a layout that fits by
                // showing nothing.
                const Node& text = *panel.root->children().back();
                EXPECT_GT(text.boundingBox().y, panel.button.maxY());
                EXPECT_GT(text.boundingBox().height, 0);
            }
        }
    }
}

TEST(MessagePanelTest, EveryMessageFitsSmallAndUprightDisplaysInEachLanguageAndFace) {
    const std::string home = homeOfLength(1000);
    for (int i = 0; i < static_cast<int>(FatalText::kCount); ++i) {
        // Three details are given whatever the text is, so one loop can go through the whole
        // table.
        const FatalMessage message(static_cast<FatalText>(i), {home, home + "/settings.json", "Permission denied"});
        for (const Size room : {Size{640, 480}, Size{480, 800}}) {
            for (const MessageFace face : {MessageFace::kSystemFonts, MessageFace::kBuiltIn}) {
                for (const Language language : {Language::kEnglish, Language::kChinese}) {
                    SCOPED_TRACE(testing::Message()
                                 << message.in(language).substr(0, 40) << " in " << room.width << 'x' << room.height
                                 << (face == MessageFace::kBuiltIn ? " built-in" : ""));
                    const MessagePanel panel = layOutMessage(message, language, face, room);
                    const Rect whole{0, 0, panel.root->size().width, panel.root->size().height};
                    EXPECT_LE(whole.width, room.width);
                    EXPECT_LE(whole.height, room.height);
                    for (const auto& child : panel.root->children()) EXPECT_TRUE(whole.contains(child->boundingBox()));
                }
            }
        }
    }
}

TEST(MessagePanelTest, ACutPathKeepsItsBeginningAndItsFile) {
    const std::string home = homeOfLength(3033);
    const MessagePanel panel =
        layOutMessage(aboutAHome(home), Language::kEnglish, MessageFace::kSystemFonts, {640, 480});
    const Label* text = textOf(panel);
    ASSERT_NE(text, nullptr);
    // Wrapping may put a line end inside any of the phrases searched for below, so the line ends
    // are taken out first.
    const std::string shown = replaceAll(text->text(), "\n", "");
    // The full text would hold the home twice, so anything shorter than two homes proves that it
    // was cut.
    EXPECT_LT(shown.size(), 2 * home.size());
    EXPECT_NE(shown.find("…"), std::string::npos);
    // The first two phrases hold the beginning of the path and the file's name after the cut. The
    // others show that the second path keeps its file and that the sentence reaches its end.
    for (const char* kept : {"The saves in /home/player/雁岭奇谈", "/store do not decipher", "/settings.json. Set back",
                             "left as they are."})
        EXPECT_NE(shown.find(kept), std::string::npos) << kept << " in " << shown;
}

TEST(MessagePanelTest, WordsTooManyForTheDisplayLoseTheirLastLinesButNeverLeaveIt) {
    // A name too short to be cut, in a message that the room cannot hold at any size.
    std::string reason;
    // This makes about 3000 characters in words of at most seven letters. Wrapping can break at
    // the spaces, and no single word is long enough to be shortened in its middle.
    for (int i = 0; i < 400; ++i) reason += "word" + std::to_string(i) + ' ';
    const FatalMessage message(FatalText::kUnexpectedError, {reason});
    for (const MessageFace face : {MessageFace::kSystemFonts, MessageFace::kBuiltIn}) {
        // Lines that do not fit at the smallest size are dropped, so the limits of the room are
        // all that is checked here.
        const MessagePanel panel = layOutMessage(message, Language::kEnglish, face, {320, 240});
        EXPECT_LE(panel.root->size().height, 240);
        EXPECT_LE(panel.root->size().width, 320);
    }
}

}  // namespace
}  // namespace platform
