#include <gtest/gtest.h>

#include "Platform/Scene/Label.h"
#include "Platform/Widgets/MessagePanel.h"

namespace platform {
namespace {

/// A message as long as one about a home deep in folders with Chinese names.
std::string messageAboutAHome(int depth) {
    std::string home = "/home/player";
    for (int i = 0; i < depth; ++i) home += "/雁岭奇谈的存档-saves-" + std::to_string(i);
    return home + "/settings.json: it is not a JSON object";
}

TEST(MessagePanelTest, AMessageIsWrappedAndShrunkToStayInsideTheDisplayAboveItsButton) {
    const struct {
        int depth;
        Size room;
    } kCases[] = {
        {1, {1920, 1080}},
        // Some 140 characters on a small display: wrapped to its width.
        {5, {800, 600}},
        // Too many lines for the height: drawn smaller.
        {60, {800, 300}},
    };
    for (const auto& [depth, room] : kCases) {
        SCOPED_TRACE(testing::Message() << depth << " folders in " << room.width << 'x' << room.height);
        const MessagePanel panel = layOutMessage(messageAboutAHome(depth), "OK", room);
        const Rect whole{0, 0, panel.root->size().width, panel.root->size().height};
        EXPECT_LE(whole.width, room.width);
        EXPECT_LE(whole.height, room.height);
        EXPECT_TRUE(whole.contains(panel.button));
        const Label* text = nullptr;
        for (const auto& child : panel.root->children()) {
            EXPECT_TRUE(whole.contains(child->boundingBox()));
            const auto* label = dynamic_cast<const Label*>(child.get());
            if (label != nullptr && label->text() != "OK") text = label;
        }
        ASSERT_NE(text, nullptr);
        EXPECT_GT(text->boundingBox().y, panel.button.maxY());
    }
}

}  // namespace
}  // namespace platform
