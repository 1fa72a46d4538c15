// The problems a loader, export or save hands back, written as take_boxes() writes the boxes the
// shell would show for them, and the check that there are none.
#pragma once

#include "buildtree/problems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testenv {

inline std::vector<std::string> problem_lines(const buildtree::Problems& problems)
{
    std::vector<std::string> lines;
    for (const buildtree::Problem& problem : problems)
        lines.push_back(problem.title + " / " + problem.text);
    return lines;
}

// Success when nothing went wrong; else a failure naming every problem, as a box the test did
// not expect would have.
inline ::testing::AssertionResult no_problems(const buildtree::Problems& problems)
{
    if (problems.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    for (const std::string& line : problem_lines(problems))
        failure << "unexpected problem \"" << line << "\"\n";
    return failure;
}

} // namespace testenv
