// Matrices and element lists of the screens' working folders.
#include "screens/screen_files.h"

#include "buildtree/asm_text.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_text.h"
#include "platform/os/atomic_file.h"

#include <algorithm>

namespace screens {

bool plain_file_name(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '.' || c == '-';
           });
}

MatrixRecord parse_matrix(std::string_view bytes)
{
    MatrixRecord m;
    if (bytes.size() < 2) {
        return m;
    }
    m.w = std::uint8_t(bytes[0]);
    m.h = std::uint8_t(bytes[1]);
    m.cells.assign(m.w + 1u, std::vector<MatrixCell>(m.h + 1u));
    const std::size_t plane = std::size_t(m.w) * m.h;
    const std::size_t body = bytes.size() - 2;
    // A plane that has begun counts as present; the assembler-era editor wrote whole planes.
    m.planes =
        plane == 0
            ? 1
            : int(std::min<std::size_t>(3, std::max<std::size_t>(1, (body + plane - 1) / plane)));
    auto byte_at = [&](std::size_t index) -> std::uint8_t {
        return index + 2 < bytes.size() ? std::uint8_t(bytes[index + 2]) : 0;
    };
    for (int y = 0; y < m.h; ++y) {
        for (int x = 0; x < m.w; ++x) {
            const std::size_t i = std::size_t(y) * m.w + x;
            MatrixCell& c = m.cells[x][y];
            c.tile = byte_at(i);
            if (m.planes >= 2) {
                const std::uint8_t flags = byte_at(plane + i);
                c.hflip = flags >> 4 & 1;
                c.vflip = flags & 1;
            }
            if (m.planes >= 3) {
                c.priority = byte_at(2 * plane + i);
            }
        }
    }
    return m;
}

std::string matrix_bytes(const MatrixRecord& matrix, int planes)
{
    std::string out;
    out += char(matrix.w);
    out += char(matrix.h);
    for (int p = 0; p < std::clamp(planes, 1, 3); ++p) {
        for (int y = 0; y < matrix.h; ++y) {
            for (int x = 0; x < matrix.w; ++x) {
                const MatrixCell c = matrix.cell(x, y);
                const int value = p == 0 ? c.tile : p == 1 ? c.hflip * 16 + c.vflip : c.priority;
                out += char(value);
            }
        }
    }
    return out;
}

bool load_matrix_file(const std::filesystem::path& path, MatrixRecord& matrix)
{
    std::string name = std::move(matrix.name);
    buildtree::TreeFile file;
    const bool ok = !path.empty() && file.open(path);
    matrix = ok ? parse_matrix(file.bytes()) : MatrixRecord{};
    matrix.name = std::move(name);
    return ok;
}

bool write_matrix_file(const std::filesystem::path& path, const MatrixRecord& matrix)
{
    return os::write_file_atomic(path,
                                 matrix_bytes(matrix, matrix.planes == 0 ? 3 : matrix.planes));
}

ScreenElement parse_element_line(std::string_view line)
{
    ScreenElement e;
    e.gfx = buildtree::field_at(line, "<>", 1);
    e.matrix = buildtree::field_at(line, "<>", 2);
    e.palette = std::uint8_t(buildtree::read_number(buildtree::field_at(line, "<>", 3)));
    e.x = std::int16_t(buildtree::read_number(buildtree::field_at(line, "<>", 4)));
    e.y = std::int16_t(buildtree::read_number(buildtree::field_at(line, "<>", 5)));
    return e;
}

std::string element_line(const ScreenElement& element)
{
    return element.gfx + "<>" + element.matrix + "<>" + std::to_string(element.palette) + "<>" +
           std::to_string(element.x) + "<>" + std::to_string(element.y);
}

std::optional<std::vector<ScreenElement>> read_element_list(const std::filesystem::path& path)
{
    buildtree::TreeFile file;
    if (path.empty() || !file.open(path)) {
        return std::nullopt;
    }
    std::vector<ScreenElement> elements(1);
    // Element numbers are bytes in the game's tables: lines past the 255th are not read.
    while (!file.at_end() && elements.size() <= MAX_ELEMENTS) {
        elements.push_back(parse_element_line(file.read_line()));
    }
    return elements;
}

std::string element_list_bytes(const std::vector<ScreenElement>& elements)
{
    std::vector<std::string> lines;
    for (std::size_t i = 1; i < elements.size(); ++i) {
        lines.push_back(element_line(elements[i]));
    }
    return buildtree::tree_text_bytes(lines);
}

bool write_element_list(std::string_view tree_path, const std::vector<ScreenElement>& elements)
{
    return buildtree::write_tree_bytes(tree_path, element_list_bytes(elements));
}

} // namespace screens
