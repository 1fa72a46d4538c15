// A fresh headless UI model per test, whose unexpected dialogs fail the running test, and the
// message boxes a test expects and reads back.
#pragma once

#include "buildtree/problems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testenv {

// Resets ui::model() to a new headless one; a dialog shown without a queued answer then fails
// the running test with its title and text.
void reset_ui();
// A failure for each state a reset could not make afresh, by the names the reset returned.
void expect_made_afresh(const std::vector<std::string>& not_reset);
// Makes every message box the test has not asked for with expect_boxes a failure.
void fail_on_unexpected_boxes();

// Lets the next `count` message boxes be shown (each answered OK).
void expect_boxes(int count);

// Every message box shown since the last call, as "title / text", oldest first.
std::vector<std::string> take_boxes();

// Problems handed back, written as take_boxes writes the boxes they become: "title / text".
std::vector<std::string> boxes_of(const buildtree::Problems& problems);

} // namespace testenv
