// The terrain rule lookup, indexed by the cell's id.
#include "maps/terrain_rules.h"

#include <set>

namespace maps {

namespace {

// A field fits when either id is 0 or both are equal (as 16-bit values).
bool fits(int pattern, int map)
{
    const auto a = static_cast<std::int16_t>(pattern);
    const auto b = static_cast<std::int16_t>(map);
    return a == 0 || b == 0 || a == b;
}

bool neighbours_fit(const TerrainPattern& p, int left, int right, int up, int down)
{
    return fits(p.left, left) && fits(p.right, right) && fits(p.up, up) && fits(p.down, down);
}

enum class Step { NEXT, RETURN_RULE, RETURN_NONE };

// One pattern of a rule in the lookup; `remembered` takes the rule when a mode 1 or 2 pattern
// does not find the cell right.
Step try_pattern(const TerrainPattern& p, int mode, bool last, int centre, int left, int right,
                 int up, int down, bool& remember)
{
    switch (mode) {
    case 0:
        return neighbours_fit(p, left, right, up, down) && fits(p.centre, centre)
                   ? Step::RETURN_RULE
                   : Step::NEXT;
    case 1:
        if (p.centre == 0 || static_cast<std::int16_t>(centre) == 0 ||
            p.centre != static_cast<std::int16_t>(centre)) {
            return Step::NEXT;
        }
        break;
    case 2:
        if (!neighbours_fit(p, left, right, up, down)) {
            return Step::NEXT;
        }
        if (p.centre == static_cast<std::int16_t>(centre)) {
            return Step::RETURN_NONE;
        }
        remember = true;
        return last ? Step::RETURN_RULE : Step::NEXT;
    default:
        return Step::NEXT;
    }
    if (neighbours_fit(p, left, right, up, down)) {
        return Step::RETURN_NONE;
    }
    remember = true;
    return last ? Step::RETURN_RULE : Step::NEXT;
}

} // namespace

TerrainRuleIndex::TerrainRuleIndex(const TerrainRuleTable& rules)
{
    std::set<int> keys;
    for (const TerrainRule& rule : rules) {
        for (std::size_t p = 1; p < rule.patterns.size(); ++p) {
            if (rule.match_mode <= 1 && rule.patterns[p].centre != 0) {
                keys.insert(rule.patterns[p].centre);
            }
        }
    }
    for (int key : keys) {
        m_by_centre[key];
    }
    for (std::size_t r = 1; r < rules.size(); ++r) {
        const TerrainRule& rule = rules[r];
        const int count =
            std::min<int>(rule.pattern_count, static_cast<int>(rule.patterns.size()) - 1);
        for (int p = 1; p <= count; ++p) {
            const TerrainPattern& pattern = rule.patterns[static_cast<std::size_t>(p)];
            const Candidate c{pattern, static_cast<std::uint16_t>(r), rule.match_mode,
                              p == rule.pattern_count};
            const bool wildcard =
                rule.match_mode == 2 || (rule.match_mode == 0 && pattern.centre == 0);
            if (wildcard) {
                m_any_centre.push_back(c);
                m_zero_centre.push_back(c);
                for (auto& [key, list] : m_by_centre) {
                    list.push_back(c);
                }
            } else if (rule.match_mode <= 1) {
                m_by_centre[pattern.centre].push_back(c);
                if (rule.match_mode == 0) {
                    m_zero_centre.push_back(c);
                }
            }
        }
    }
}

const std::vector<TerrainRuleIndex::Candidate>& TerrainRuleIndex::candidates(int centre) const
{
    const auto id = static_cast<std::int16_t>(centre);
    if (id == 0) {
        return m_zero_centre;
    }
    const auto it = m_by_centre.find(id);
    return it != m_by_centre.end() ? it->second : m_any_centre;
}

int TerrainRuleIndex::find(int centre, int left, int right, int up, int down) const
{
    int remembered = 0;
    for (const Candidate& c : candidates(centre)) {
        bool remember = false;
        const Step step =
            try_pattern(c.pattern, c.mode, c.last, centre, left, right, up, down, remember);
        if (remember) {
            remembered = c.rule;
        }
        if (step == Step::RETURN_RULE) {
            return c.rule;
        }
        if (step == Step::RETURN_NONE) {
            return 0;
        }
    }
    return remembered;
}

} // namespace maps
