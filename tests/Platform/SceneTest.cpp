/*
 * Runs the scene layer without a visible window: touches and keys enter through the director's
 * input router, time passes in frames of a thirtieth of a second, and drawing is captured
 * offscreen and read pixel by pixel. The tests cover touch order, the life of nodes, timers,
 * actions, redraws, placement, sprites, labels, fonts and text entry. The director is one object
 * shared by the tests, so the fixture gives it a fresh scene and takes that away again.
 */
#include <gtest/gtest.h>

#include "Platform/Device/Desktop.h"
#include "Platform/Scene/Action.h"
#include "Platform/Scene/Director.h"
#include "Platform/Scene/Font.h"
#include "Platform/Scene/InputRouter.h"
#include "Platform/Scene/Label.h"
#include "Platform/Scene/Scheduler.h"
#include "Platform/Scene/Shape.h"
#include "Platform/Scene/Sprite.h"
#include "Platform/Sdl/Offscreen.h"
#include "Platform/Widgets/EditBox.h"

namespace platform {
namespace {

// Twice as wide as high, so that fitting a square design shows whether it was stretched or
// centred.
constexpr Size kWindow{200, 100};
constexpr Color kRed{255, 0, 0, 255};

/// A layer that notes what reaches it.
struct Listener : Layer {
    Listener() { setTouchEnabled(true); }
    // A listener that declines the touch here does not hear of its end either, and the touch goes
    // on to the node beneath.
    bool onTouchBegan(const Touch& /*touch*/) override { return swallows; }
    void onTouchEnded(const Touch& /*touch*/) override { onRelease(); }
    bool onKey(const KeyEvent& event) override {
        if (event.pressed) keys.push_back(event.code);
        return true;
    }

    bool swallows = true;
    std::function<void()> onRelease = [] {};
    std::vector<KeyCode> keys;
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        director.setFrameSize(kWindow);
        scene = std::make_shared<Scene>();
        director.runScene(scene);
    }
    // The director outlives the test, so without this the last scene and its nodes would stay
    // alive and receive the next test's input.
    ~SceneTest() override { director.runScene(nullptr); }

    void runFrames(int count) {
        for (int i = 0; i < count; ++i) director.runFrame(1.0F / 30);
    }
    void tap(Vec2 point) {
        director.input().touchBegan({0, point});
        director.input().touchEnded({0, point});
    }
    /// The pixel at a point of the window, from its top-left corner.
    static Color pixelAt(int x, int y) {
        const TexturePtr picture = Offscreen(kWindow).capture();
        // Pixels lie row by row from the top, so a point's index is y times the width plus x.
        return picture->pixels().at(y * picture->pixelWidth() + x);
    }

    Director& director = Director::instance();
    std::shared_ptr<Scene> scene;
};

TEST_F(SceneTest, ATouchGoesToTheTopmostShownNodeThatSwallowsIt) {
    std::string released;
    const auto addListener = [&](char name, int zOrder) {
        const auto listener = std::make_shared<Listener>();
        listener->onRelease = [&released, name] { released += name; };
        scene->addChild(listener, zOrder);
        return listener;
    };
    const auto top = addListener('t', 2);
    addListener('b', 0);
    const auto middle = addListener('m', 1);

    tap({5, 5});
    top->swallows = false;
    tap({5, 5});
    middle->setVisible(false);
    tap({5, 5});
    // The first tap ends at the top listener. The second passes it, since it no longer swallows,
    // and ends at the middle one. With that one hidden, the third reaches the bottom.
    EXPECT_EQ(released, "tmb");
}

TEST_F(SceneTest, ANodeMayRemoveItselfInItsTouchItsTimerAndItsAction) {
    const int nodesBefore = Node::liveCount();
    // Plain pointers are captured because a shared one, held by a callback inside the node itself,
    // would keep the node alive and spoil the count.
    Listener* touched = scene->add<Listener>().get();
    touched->onRelease = [touched] { touched->removeFromParent(); };
    Node* timed = scene->add<Node>().get();
    timed->schedule([timed](float) { timed->removeFromParent(); }, 0.1F);
    scene->add<Node>()->runAction(actions::sequence({actions::fadeTo(0.1F, 0), actions::removeSelf()}));

    tap({5, 5});
    // Five frames last about 0.17 seconds, enough for the timer and the fade of 0.1 seconds each.
    runFrames(5);
    EXPECT_EQ(Node::liveCount(), nodesBefore);
    EXPECT_EQ(director.scheduler().count(), 0);
}

TEST_F(SceneTest, TimersKeepTimeAndStandStillWhileAnimationIsStopped) {
    int ticks = 0;
    int early = 0;
    int once = 0;
    scene->schedule([&](float) { ++ticks; }, 5);
    scene->schedule([&](float) { ++early; }, 60, 0.5F);
    scene->scheduleOnce([&](float) { ++once; }, 1);

    // These 1800 frames make one minute, in which a timer of 5 seconds ticks 12 times. The second
    // minute passes with animation stopped, and ticks that went on would make it 24.
    runFrames(30 * 60);
    director.stopAnimation();
    runFrames(30 * 60);
    EXPECT_EQ(std::tuple(ticks, early, once), std::tuple(12, 1, 1));
}

TEST_F(SceneTest, ActionsOvershootButEndExactlyOnTheirGoals) {
    const auto node = scene->add<Node>();
    bool called = false;
    node->runAction(actions::sequence(
        {actions::together({actions::easeBackOut(actions::moveTo(1, {100, 0})), actions::scaleTo(0.5F, {2, 2})}),
         actions::call([&] { called = true; })}));

    // After 20 frames, two thirds of a second, the eased move is beyond its goal. Ten more
    // complete the second, and the position must then be exactly 100. The call waits for the
    // longer of the two joined actions, although the scaling is done at half time.
    runFrames(20);
    EXPECT_GT(node->position().x, 100);
    EXPECT_FALSE(called);
    runFrames(10);
    EXPECT_EQ(node->position(), (Vec2{100, 0}));
    EXPECT_EQ(node->scale(), (Vec2{2, 2}));
    EXPECT_TRUE(called);
}

TEST_F(SceneTest, OnlyARealChangeAsksForAFrame) {
    const auto label = scene->add<Label>("雁", 12);
    // Clears the request left by adding the label, so a later one can only come from the steps
    // below.
    director.markDrawn();
    label->setText("雁");
    label->setPosition(label->position());
    // A label outside the scene cannot be seen, so changing its text must not ask for a frame.
    std::make_shared<Label>("not in the scene", 12)->setText("still not");
    runFrames(3);
    EXPECT_FALSE(director.needsRedraw());
    label->setText("岭");
    EXPECT_TRUE(director.needsRedraw());
}

TEST_F(SceneTest, FitPoliciesAndResizingPlaceTheScene) {
    const Rect design{0, 0, 50, 50};
    director.setDesignResolution(design.size(), FitPolicy::ExactFit);
    EXPECT_EQ(director.sceneToWindow(kWindow).apply(design), (Rect{0, 0, 200, 100}));
    // The frame's proportions of 2 to 1 are kept in a square window, so the scene fills 400 by 200
    // with 100 free above and below.
    EXPECT_EQ(director.sceneToWindow({400, 400}).apply(design), (Rect{0, 100, 400, 200}));
    director.setDesignResolution(design.size(), FitPolicy::ShowAll);
    // The smaller of the factors 200 / 50 and 100 / 50 is taken, so the square becomes 100 by 100
    // and is centred with 50 at either side.
    EXPECT_EQ(director.sceneToWindow(kWindow).apply(design), (Rect{50, 0, 100, 100}));
    // Window points count downwards and scene points upwards, so the lower left corner of the
    // picture is the scene's origin.
    EXPECT_EQ(director.sceneToWindow(kWindow).undo({50, 100}), (Vec2{0, 0}));
}

TEST_F(SceneTest, APolygonKeepsItsNotch) {
    // The last point draws the left side in to x = 50. A fill of the outer triangle would also
    // colour the point at x = 30.
    scene->add<Shape>()->fillPolygon({{0, 0}, {100, 50}, {0, 100}, {50, 50}}, kRed);
    EXPECT_EQ(pixelAt(70, 50), kRed);
    EXPECT_EQ(pixelAt(30, 50), kBlack);
}

TEST_F(SceneTest, AnEnlargedSpriteStaysUprightAndSharpAndTakesAColourMatrix) {
    const auto sprite = scene->add<Sprite>(std::make_shared<Texture>(1, 2, std::vector{kRed, kWhite}));
    sprite->setPosition({100, 50});
    sprite->setScale(50);
    // The picture of 1 by 2 pixels becomes 50 by 100 around the centre, so its two colours meet at
    // y = 50. Pure red just above and pure white just below mean that nothing was blended.
    EXPECT_EQ(pixelAt(100, 49), kRed);
    EXPECT_EQ(pixelAt(100, 50), kWhite);
    // The matrix exchanges red and blue.
    sprite->setColorMatrix({{{0, 0, 1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}}});
    EXPECT_EQ(pixelAt(100, 49), (Color{0, 0, 255, 255}));
    EXPECT_EQ(Sprite::create("no-such-picture.png"), nullptr);
}

TEST_F(SceneTest, ALabelKnowsItsSizeAtOnceAndDrawsInsideIt) {
    const auto label = scene->add<Label>("回回回，回", 20.5F, kWhite);
    // The size is asked for before any frame is drawn. Five wide characters, the comma among them,
    // take five times the font size.
    EXPECT_EQ(label->size(), (Size{5 * 20.5F, kLinePitch * 20.5F}));
    label->setMaxLineWidth(3 * 20.5F);
    EXPECT_EQ(label->size(), (Size{3 * 20.5F, 2 * kLinePitch * 20.5F}));

    label->setPosition({100, 50});
    const Rect box = director.sceneToWindow(kWindow).apply(label->boundingBox());
    const TexturePtr picture = Offscreen(kWindow).capture();
    int inked = 0;
    for (int i = 0; i < std::ssize(picture->pixels()); ++i) {
        // Black is the empty background, so any other pixel belongs to the label and must lie
        // within its box.
        if (picture->pixels()[i] == kBlack) continue;
        const std::div_t place = std::div(i, picture->pixelWidth());
        ASSERT_TRUE(box.contains(Vec2{static_cast<float>(place.rem), static_cast<float>(place.quot)}));
        ++inked;
    }
    EXPECT_GT(inked, 400);
}

TEST(LabelTest, NoLineEndsInAnOpeningMarkOrStartsWithAClosingOne) {
    using Lines = std::vector<std::u32string>;
    // In the second case "一二「" would fit but would end in an opening mark, so the mark moves down;
    // "「三四" would fit too, but the closing mark would then start a line, so 四 moves down with it.
    const std::pair<std::u32string_view, Lines> kCases[] = {{U"一二三[四]", {U"一二三", U"[四]"}},
                                                            {U"一二「三四」", {U"一二", U"「三", U"四」"}},
                                                            {U"一二三。", {U"一二", U"三。"}}};
    for (const auto& [text, lines] : kCases) EXPECT_EQ(breakLines(text, 3.5F), lines);
}

TEST(FontTest, HasTheRareCharactersAndMeasuresBadTextAsReplacementMarks) {
    for (const char32_t character : std::u32string_view(U"✓✔➢㊣ψ×「」卌歘\uFFFD"))
        EXPECT_TRUE(hasGlyph(character)) << static_cast<int>(character);
    // The byte 0xFF cannot occur in UTF-8 and has to be measured as the replacement character.
    EXPECT_EQ(textWidth("a\xFF", 10), textWidth("a\uFFFD", 10));
}

TEST(FontTest, DrawsThePicturesOfPlayersNamesAndGivesTheirJoinersNoRoom) {
    for (const char32_t character : std::u32string_view(U"👨💻🏳🌈❤🔥ღ"))
        EXPECT_TRUE(hasGlyph(character)) << static_cast<int>(character);
    // The joiner, the variation selector and the skin tone add no width of their own.
    EXPECT_EQ(textWidth("👨\u200D💻\uFE0F", 10), textWidth("👨💻", 10));
    EXPECT_EQ(textWidth("👍\U0001F3FD", 10), textWidth("👍", 10));
}

TEST_F(SceneTest, AFocusedEditBoxTakesTextAndLetsOnlyEnterAndEscapeThrough) {
    const auto pad = scene->add<Listener>();
    const auto box = pad->add<EditBox>(Size{100, 20}, "no-such-picture.png");
    box->setPosition({100, 50});
    box->setMaxLength(4);
    tap({100, 50});
    ASSERT_TRUE(box->hasFocus());

    InputRouter& input = director.input();
    // While a composition is open, Enter belongs to the input method and must not reach the pad.
    box->setComposition("yan");
    input.keyPressed(KeyCode::Enter);
    box->insertText("雁山");
    for (const KeyCode key : {KeyCode::Backspace, KeyCode::W, KeyCode::Space}) input.keyPressed(key);
    desktop().setClipboard("岭\n奇谈录");
    input.keyPressed(KeyCode::Paste);
    input.keyPressed(KeyCode::Escape);
    // Backspace takes 山 away, and the keys W and Space type nothing by themselves. The paste loses
    // its line end and, at the limit of four characters, its last character 录.
    EXPECT_EQ(box->text(), "雁岭奇谈");
    // The pad is the box's parent and would note any key let through; Escape is the one that
    // arrives.
    EXPECT_EQ(pad->keys, std::vector{KeyCode::Escape});
}

}  // namespace
}  // namespace platform
