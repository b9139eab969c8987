#pragma once

#include <gtest/gtest.h>

#include <string>

#include "drive/Driver.h"

/// Launches the real game, without a window and on an empty home, for one test.
class GameTest : public ::testing::Test {
protected:
    explicit GameTest(drive::Options options = {}) : driver(std::move(options)) {}

    /// Runs driver commands, one a line; a failed one ends the test.
    void run(const std::string& script) { driver.run(script); }

    drive::Driver driver;
};

/// The same, with a new hero standing on the first map.
class HeroTest : public GameTest {
protected:
    using GameTest::GameTest;
    void SetUp() override { run("hero"); }
};
