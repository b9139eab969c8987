#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "drive/Driver.h"

/// Launches the real game, without a window and on an empty home, for one test.
class GameTest : public ::testing::Test {
protected:
    explicit GameTest(drive::Options options = {}) : driver(std::move(options)) {}

    /// Runs driver commands, one a line; a failed one ends the test. Its failure is recorded here, where the
    /// test's `SCOPED_TRACE`s still tell which case it was on, before the test is ended.
    void run(const std::string& script) {
        try {
            driver.run(script);
        } catch (const drive::Failure& failure) {
            ADD_FAILURE() << failure.what();
            throw Ended();
        }
    }

    /// Ends a test whose failure has been recorded.
    struct Ended : std::exception {
        const char* what() const noexcept override { return "the driver's failure above ended the test"; }
    };

    drive::Driver driver;
};

/// The same, with a new hero standing on the first map.
class HeroTest : public GameTest {
protected:
    using GameTest::GameTest;
    void SetUp() override { run("hero"); }
};
