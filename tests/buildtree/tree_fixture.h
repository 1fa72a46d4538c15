// Fixtures of the build-tree tests: a temporary tree made the current folder with every state
// reset, and open files built from lines of text.
#pragma once

#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "support/fresh_state.h"
#include "support/temp_tree.h"
#include "support/ui_fixture.h"

#include <string>
#include <vector>

namespace buildtree::test {

using testenv::ansi_lines;
using testenv::boxes_of;
using testenv::expect_boxes;
using testenv::take_boxes;

// A fresh empty tree that is the current folder while the object lives.
class TreeCwd : public testenv::TempTree {
public:
    TreeCwd() : TempTree(testenv::TreeStart::EMPTY, testenv::reset_every_state) {}
};

// An open file holding those lines.
inline TreeFile file_of_lines(const std::vector<std::string>& lines)
{
    return TreeFile::from_bytes(ansi_lines(lines));
}

} // namespace buildtree::test
