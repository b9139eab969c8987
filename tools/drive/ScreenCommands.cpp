/*
 * Gives scripts a player's hands and eyes: touches, keys, typing and waiting on one side, reading
 * and picturing the screen on the other. Input goes to the director's router, directly or through
 * the driver, and the driver's frames let the game react. Points are given in pixels of a
 * screenshot and converted to the scene first.
 */
#include <iostream>

#include "Platform/Scene/Director.h"
#include "Platform/Scene/InputRouter.h"
#include "Platform/Scene/TextField.h"
#include "Platform/Sdl/Offscreen.h"
#include "drive/Commands.h"
#include "drive/Driver.h"

namespace drive {
namespace {

using platform::Vec2;

platform::InputRouter& input() {
    return platform::Director::instance().input();
}

/// Two numbers that name a pixel of a screenshot, as a point of the scene.
Vec2 readPoint(Arguments& arguments, const Driver& driver) {
    // Braces guarantee evaluation from left to right, so the first number is x and the second y.
    // The conversion uses the same window size as the screenshots, so that a position read off a
    // picture can be touched.
    const Vec2 pixel{static_cast<float>(arguments.number()), static_cast<float>(arguments.number())};
    return platform::Director::instance().sceneToWindow(driver.options().window).undo(pixel);
}

double readSeconds(Arguments& arguments) {
    const double seconds = arguments.number();
    // A negative wait would reduce the time that the driver still owes, and a negative absence
    // would reach the clock.
    if (seconds < 0) throw Failure("time does not run backward");
    return seconds;
}

void drag(Driver& driver, Vec2 from, Vec2 to) {
    // Six steps of 0.05 s make a drag of 0.3 s. From (0, 0) to (60, 120), step 3 is at (30, 60),
    // and step 6 reaches the end point, so the finger is released where it already lies.
    constexpr int kSteps = 6;
    constexpr double kSecondsPerStep = 0.05;
    driver.press(from);
    for (int step = 1; step <= kSteps; ++step) {
        input().touchMoved({0, from + (to - from) * (static_cast<float>(step) / kSteps)});
        driver.wait(kSecondsPerStep);
    }
    driver.release(to);
}

void type(const std::string& text) {
    const std::shared_ptr<platform::TextField> field = input().focusedField();
    if (!field) throw Failure("no edit box has the focus");
    field->insertText(text);
}

void pressOnKeyboard(Driver& driver, const std::string& name) {
    using enum platform::KeyCode;
    constexpr double kSecondsAfterKey = 0.2;
    const std::map<std::string, platform::KeyCode> keys{
        {"up", Up},       {"down", Down},     {"left", Left}, {"right", Right},       {"enter", Enter},
        {"space", Space}, {"escape", Escape}, {"tab", Tab},   {"shift-tab", BackTab}, {"f1", F1}};
    const auto key = keys.find(name);
    if (key == keys.end()) throw Failure("there is no such key");
    // No frame runs between the press and the release; the game gets its time to react afterwards.
    input().keyPressed(key->second);
    input().keyReleased(key->second);
    driver.wait(kSecondsAfterKey);
}

void addInputCommands(Driver& driver) {
    driver.addCommand("press", [&](Arguments& arguments) {
        const std::string name = arguments.word();
        // The count defaults to 1, and zero or less presses nothing, in which case the key name is
        // not checked either.
        for (auto times = arguments.integerOr(1); times > 0; --times) pressOnKeyboard(driver, name);
    });
    driver.addCommand("touch", [&](Arguments& arguments) { driver.touch(readPoint(arguments, driver)); });
    driver.addCommand("tap", [&](Arguments& arguments) { driver.tap(arguments.rest()); });
    driver.addCommand("type", [](Arguments& arguments) { type(arguments.rest()); });
    driver.addCommand("erase", [](Arguments& arguments) {
        for (auto count = arguments.integerOr(1); count > 0; --count)
            input().keyPressed(platform::KeyCode::Backspace, true);
    });
    driver.addCommand("drag", [&](Arguments& arguments) {
        // Read in a statement of its own because the order in which function arguments are
        // evaluated is unspecified; the two points could otherwise be swapped.
        const Vec2 from = readPoint(arguments, driver);
        drag(driver, from, readPoint(arguments, driver));
    });
    driver.addCommand("wheel", [&](Arguments& arguments) {
        // The wheel turns over the middle of the scene, so whatever lies there receives it.
        const platform::Size scene = platform::Director::instance().winSize();
        input().wheel({scene.width / 2, scene.height / 2}, static_cast<float>(arguments.number()));
    });
    driver.addCommand("wait", [&](Arguments& arguments) { driver.wait(readSeconds(arguments)); });
    driver.addCommand("away", [&](Arguments& arguments) { driver.away(readSeconds(arguments)); });
}

void addLookingCommands(Driver& driver) {
    driver.addCommand("text", [&](Arguments&) {
        for (const std::string& line : driver.visibleLines()) std::cout << line << '\n';
    });
    driver.addCommand("shot", [&](Arguments& arguments) {
        // The path is the rest of the line, so it may contain blanks.
        if (!platform::Offscreen(driver.options().window).savePng(arguments.rest()))
            throw Failure("the picture could not be written");
    });
    driver.addCommand("expect", [&](Arguments& arguments) {
        // The search runs over all visible lines joined together, so a text that is wrapped over
        // two consecutive lines is still found.
        if (!driver.sees(arguments.rest())) throw Failure("that text is not visible");
    });
    // Looks at the screen as it is now, without waiting for a text to go away.
    driver.addCommand("reject", [&](Arguments& arguments) {
        if (driver.sees(arguments.rest())) throw Failure("that text is visible");
    });
}

}  // namespace

void addScreenCommands(Driver& driver) {
    addInputCommands(driver);
    addLookingCommands(driver);
}

}  // namespace drive
