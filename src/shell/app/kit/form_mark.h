// What a page's controls show while they hold what the tree holds (an item just shown or saved),
// so that the page tells edits typed since from it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace shell {

class FormMark {
public:
    // Takes what the existing controls of the ranges (first, last) show now: texts, states and
    // the rows' checks.
    void take(const std::vector<std::pair<int, int>>& ranges);
    // Whether any of them shows something else now, or a control came or went. False before the
    // first take and after forget.
    bool differs() const;
    void forget();

private:
    std::vector<std::pair<int, int>> m_ranges;
    std::vector<std::pair<int, std::string>> m_shown;
};

} // namespace shell
