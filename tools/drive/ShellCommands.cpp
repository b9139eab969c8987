/*
 * Registers the commands that tap the on-screen pad and the fields that report the shell's state.
 * A command turns a key name into a point on the street layer, then hands that point to the driver
 * to touch or press. The commands hold the driver by reference, so it must outlive them.
 */
#include <algorithm>
#include <array>

#include "Core/Screen/Golbal.h"
#include "Core/Shell/GameCenter.h"
#include "Core/Shell/LREventListener.h"
#include "Interface/StreetLayer.h"
#include "drive/Commands.h"
#include "drive/Driver.h"

namespace drive {
namespace {

/// By `PadKey`.
constexpr std::array<std::string_view, PadKey::kCount> kKeyNames{
    "settings", "fast-left", "up", "fast-right", "cancel", "fly", "left", "down", "right", "confirm"};

platform::Vec2 placeOf(int key) {
    return streetLayer().buttonCentre(key);
}

platform::Vec2 readKey(Arguments& arguments) {
    // The index in `kKeyNames` is the key's number, so the order of the names matters: "cancel"
    // gives 4.
    const auto* found = std::ranges::find(kKeyNames, arguments.word());
    if (found == kKeyNames.end()) throw Failure("there is no such key");
    return placeOf(static_cast<int>(found - kKeyNames.begin()));
}

void until(Driver& driver, platform::Vec2 key, const std::function<bool()>& reached) {
    constexpr int kMostTaps = 500;
    // The condition is tested before each tap, so nothing is tapped if it already holds, and the
    // 500th tap still gets its test before the failure.
    for (int taps = 0; !reached(); ++taps) {
        if (taps == kMostTaps) throw Failure("that never came");
        driver.touch(key);
    }
}

void hold(Driver& driver, platform::Vec2 key, double seconds) {
    driver.press(key);
    driver.wait(seconds);
    driver.release(key);
}

}  // namespace

StreetLayer& streetLayer() {
    // Throws `std::bad_cast` if the root scene's first child is some other layer.
    return dynamic_cast<StreetLayer&>(*GameCenter::rootScene->children().front());
}

void addShellCommands(Driver& driver) {
    driver.addCommand("key", [&](Arguments& arguments) {
        const platform::Vec2 key = readKey(arguments);
        for (auto taps = arguments.integerOr(1); taps > 0; --taps) driver.touch(key);
    });
    driver.addCommand("hold", [&](Arguments& arguments) {
        const platform::Vec2 key = readKey(arguments);
        hold(driver, key, arguments.number());
    });
    driver.addCommand("until", [&](Arguments& arguments) {
        const platform::Vec2 key = readKey(arguments);
        // The text is read once, into the closure, because the test runs again before each tap.
        until(driver, key, [&, text = arguments.rest()] { return driver.sees(text); });
    });
    driver.addCommand("leave", [&](Arguments& arguments) {
        until(driver, arguments.empty() ? placeOf(PadKey::kCancel) : readKey(arguments),
              [] { return LREventListener::isTopEvnetResponder() && LREventListener::isEnabled(); });
    });
    driver.addCommand("hero", [&](Arguments&) { driver.run("leave confirm"); });
    driver.addField("responders", [] { return std::to_string(LREventListener::depth()); });
    driver.addField("keys", [] { return LREventListener::isEnabled() ? "1" : "0"; });
    driver.addField("tips", [] { return std::to_string(Golbal::curTips); });
}

}  // namespace drive
