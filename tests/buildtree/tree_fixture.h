// Fixtures of the build-tree tests: a temporary tree made the current folder with every state
// reset, open files built from lines of text, and the Units and Buildings Saves as the program
// commits them.
#pragma once

#include "buildtree/record_saves.h"
#include "buildtree/state.h"
#include "buildtree/tree_file.h"
#include "support/fresh_state.h"
#include "support/temp_tree.h"
#include "support/ui_fixture.h"

#include <cstdint>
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

// The Units Save with the file that `waiting` marks waiting for it: what kept the set back.
template <typename Flag> Problems units_save_with(Flag State::*waiting)
{
    state().*waiting = 1;
    return stage_unit_save().commit();
}

// The Buildings Save with the rule files `rule_files` (RuleFileBit) wanted: what kept the set back.
inline Problems buildings_save_with(std::uint8_t rule_files)
{
    Problems problems = want_rule_files(rule_files);
    append_problems(problems, stage_building_save().commit());
    return problems;
}

} // namespace buildtree::test
