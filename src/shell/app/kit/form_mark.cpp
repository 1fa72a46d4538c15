// A form's controls as they were shown, compared with what they show now.
#include "shell/app/kit/form_mark.h"

#include "platform/ui/model.h"

namespace shell {

namespace {

// Everything a user changes in one control, in one string.
std::string shown_by(int control)
{
    const ui::Model& m = ui::model();
    std::string shown = m.text(control);
    shown += '\0';
    shown += std::to_string(m.state(control));
    for (int row = 0; row < m.item_count(control); ++row)
        shown += m.item_checked(control, row) ? '1' : '0';
    return shown;
}

std::vector<std::pair<int, std::string>> shown_now(const std::vector<std::pair<int, int>>& ranges)
{
    const ui::Model& m = ui::model();
    std::vector<std::pair<int, std::string>> shown;
    for (const auto& [first, last] : ranges) {
        for (int control = first; control <= last; ++control) {
            if (m.control_exists(control))
                shown.emplace_back(control, shown_by(control));
        }
    }
    return shown;
}

} // namespace

void FormMark::take(const std::vector<std::pair<int, int>>& ranges)
{
    m_ranges = ranges;
    m_shown = shown_now(ranges);
}

bool FormMark::differs() const
{
    return !m_ranges.empty() && shown_now(m_ranges) != m_shown;
}

void FormMark::forget()
{
    m_ranges.clear();
    m_shown.clear();
}

} // namespace shell
