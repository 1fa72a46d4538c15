// Lookup of the files embedded from resources/ (the table is generated at build time).
#include "platform/resources/resources.h"

#include <algorithm>

namespace resources {

std::span<const std::uint8_t> find(std::string_view path)
{
    std::size_t count = 0;
    const Entry* table = entries(count);
    // The table is sorted by path.
    const Entry* end = table + count;
    const Entry* it = std::lower_bound(table, end, path, [](const Entry& e, std::string_view p) {
        return std::string_view(e.path) < p;
    });
    if (it == end || std::string_view(it->path) != path)
        return {};
    return {reinterpret_cast<const std::uint8_t*>(it->begin), std::size_t(it->end - it->begin)};
}

std::vector<std::string> list()
{
    std::size_t count = 0;
    const Entry* table = entries(count);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < count; ++i)
        out.emplace_back(table[i].path);
    return out;
}

} // namespace resources
