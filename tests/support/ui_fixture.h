// A fresh headless UI model per test, whose unexpected dialogs fail the running test.
#pragma once

#include <gtest/gtest.h>

namespace testenv {

// Resets ui::model() to a new headless one; a dialog shown without a queued answer then fails
// the running test with its title and text.
void reset_ui();

// Fixture form of reset_ui().
class UiTest : public ::testing::Test {
protected:
    void SetUp() override { reset_ui(); }
};

} // namespace testenv
