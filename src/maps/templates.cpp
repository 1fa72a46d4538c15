// Loading the map templates and building their previews.
#include "maps/templates.h"

#include "buildtree/asm_text.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_text.h"
#include "maps/state.h"
#include "platform/os/profile_ini.h"
#include "platform/ui/draw.h"
#include "platform/ui/image_files.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace maps {

namespace {

constexpr const char* TEMPLATE_FOLDER = "ZOQ\\mapeditor\\";
constexpr const char* TEMPLATE_SECTION = "SHABLON";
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

// The last value of `key` in the template's section, blanks around it gone, up to a second "=";
// nullopt when the file does not give the key.
std::optional<std::string> template_value(std::string_view text, const std::string& key)
{
    const std::vector<std::string> values = os::profile_key_values(text, TEMPLATE_SECTION, key);
    if (values.empty()) {
        return std::nullopt;
    }
    return buildtree::field_at(buildtree::trim(values.back()), "=", 1);
}

void read_template(MapTemplate& t, std::string_view text)
{
    if (const auto ico = template_value(text, "ico")) {
        t.icon = load_icon(*ico);
    }
    if (const auto name = template_value(text, "name")) {
        t.name = *name;
    }
    for (int k = 1; k <= 25; ++k) {
        if (const auto block = template_value(text, "block" + std::to_string(k))) {
            t.blocks[static_cast<std::size_t>(k - 1)] =
                static_cast<std::uint16_t>(buildtree::read_number(*block));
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
        const std::filesystem::path file =
            buildtree::resolve_tree_path(TEMPLATE_FOLDER + std::to_string(n) + ".ini");
        const std::optional<std::string> text = buildtree::read_file_bytes(file);
        if (!text) {
            t.icon = default_template_icon();
        }
        read_template(t, text.value_or(""));
        build_template_preview(n);
    }
    return 0;
}

} // namespace maps
