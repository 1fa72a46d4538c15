// Loading the map templates and building their previews.
#include "maps/templates.h"

#include "buildtree/asm_text.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_text.h"
#include "maps/state.h"
#include "platform/ui/draw.h"
#include "platform/ui/image_files.h"

#include <string>

namespace maps {

namespace {

constexpr const char* TEMPLATE_FOLDER = "ZOQ\\mapeditor\\";
const ui::Colour KEY_COLOUR = ui::rgb(254, 254, 254);

// The icon file named by an "ico" value. Only a plain file name inside the template folder is
// taken, so a template can never make the program read elsewhere.
ui::Picture load_icon(const std::string& value)
{
    if (value.empty() || value.find_first_of("\\/:") != std::string::npos || value == "." ||
        value == "..") {
        return default_template_icon();
    }
    const std::string tree_path = TEMPLATE_FOLDER + value;
    if (buildtree::tree_file_size(tree_path) <= 0) {
        return default_template_icon();
    }
    ui::Picture icon = ui::load_picture(buildtree::resolve_tree_path(tree_path).string());
    if (icon.width() != TEMPLATE_ICON_SIZE || icon.height() != TEMPLATE_ICON_SIZE) {
        return default_template_icon();
    }
    return icon;
}

void read_template_line(MapTemplate& t, const std::string& line)
{
    // Blanks around the line go; the value ends at a second "=".
    const buildtree::KeyValueLine kv = buildtree::split_key_value_line(buildtree::trim(line));
    const std::string& key = kv.key;
    const std::string value = buildtree::field_at(kv.rest, "=", 1);
    if (key == "ico") {
        t.icon = load_icon(value);
    } else if (key == "name") {
        t.name = value;
    } else if (key.rfind("block", 0) == 0 && key.size() > 5 && key.size() <= 7) {
        const std::string digits = key.substr(5);
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits[0] == '0') {
            return;
        }
        const int k = std::stoi(digits);
        if (k >= 1 && k <= 25) {
            t.blocks[static_cast<std::size_t>(k - 1)] =
                static_cast<std::uint16_t>(buildtree::read_number(value));
        }
    }
}

} // namespace

ui::Picture default_template_icon()
{
    // 5 x 7 letters N and A, one bit per pixel, left pixel in the highest bit.
    static constexpr unsigned char N[7] = {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11};
    static constexpr unsigned char A[7] = {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11};
    ui::Picture icon(TEMPLATE_ICON_SIZE, TEMPLATE_ICON_SIZE, 24, ui::rgb(0, 0, 0));
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 5; ++x) {
            if ((N[y] >> (4 - x)) & 1) {
                icon.set_pixel(2 + x, 4 + y, ui::rgb(255, 255, 255));
            }
            if ((A[y] >> (4 - x)) & 1) {
                icon.set_pixel(9 + x, 4 + y, ui::rgb(255, 255, 255));
            }
        }
    }
    return icon;
}

int build_template_preview(int n)
{
    if (n < 1 || n > TEMPLATE_COUNT) {
        return 0;
    }
    MapTemplate& t = state().map_templates[static_cast<std::size_t>(n)];
    const auto& images = state().tables.metatile_images;
    t.preview = ui::Picture(TEMPLATE_PREVIEW_SIZE, TEMPLATE_PREVIEW_SIZE, 32);
    {
        ui::Drawing drawing(t.preview);
        for (int k = 0; k < 25; ++k) {
            const int id = t.blocks[static_cast<std::size_t>(k)];
            const int x = 32 * (k % 5);
            const int y = 32 * (k / 5);
            if (id != 0 && static_cast<std::size_t>(id) < images.size()) {
                drawing.draw_picture(images[static_cast<std::size_t>(id)], x, y);
            } else if (id == 0) {
                drawing.box(x, y, 32, 32, KEY_COLOUR);
            }
        }
    }
    ui::make_colour_transparent(t.preview, KEY_COLOUR);
    return 0;
}

int load_map_templates()
{
    for (int n = 1; n <= TEMPLATE_COUNT; ++n) {
        MapTemplate& t = state().map_templates[static_cast<std::size_t>(n)];
        std::vector<std::string> lines;
        if (!buildtree::read_file_lines(
                buildtree::resolve_tree_path(TEMPLATE_FOLDER + std::to_string(n) + ".ini"),
                lines)) {
            t.icon = default_template_icon();
        }
        for (const std::string& line : lines) {
            read_template_line(t, line);
        }
        build_template_preview(n);
    }
    return 0;
}

} // namespace maps
