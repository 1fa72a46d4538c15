// Mega Drive colour conversion.
#include "objgfx/colours.h"

#include "buildtree/asm_text.h"
#include "platform/ui/draw.h"

#include <array>

namespace objgfx {

namespace {

// The only level pairs that convert.
constexpr std::array<std::uint8_t, 8> MD_LEVELS = {0, 2, 4, 6, 8, 10, 12, 14};
constexpr std::array<std::uint8_t, 8> RGB_LEVELS = {0, 36, 72, 109, 145, 181, 219, 255};

constexpr std::array<const char*, 8> LEVEL_DIGITS = {"0", "2", "4", "6", "8", "A", "C", "E"};

} // namespace

std::uint8_t md_color_level(std::uint8_t value, std::uint8_t direction)
{
    const auto& from = direction == 0 ? MD_LEVELS : RGB_LEVELS;
    const auto& to = direction == 0 ? RGB_LEVELS : MD_LEVELS;
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (from[i] == value) {
            return to[i];
        }
    }
    return 0;
}

ui::Colour md_color_to_rgb(std::uint16_t word)
{
    // The console ignores bit 0 of each level ($FFF shows as $EEE), and other tools write it.
    word &= 0x0EEE;
    return ui::rgb(md_color_level(word & 15, 0), md_color_level(word >> 4 & 15, 0),
                   md_color_level(word >> 8 & 15, 0));
}

std::uint16_t rgb_to_md_color(ui::Colour colour)
{
    const auto level = [](int component) {
        return std::uint16_t(md_color_level(static_cast<std::uint8_t>(component), 1));
    };
    return std::uint16_t(level(ui::blue(colour)) << 8 | level(ui::green(colour)) << 4 |
                         level(ui::red(colour)));
}

const std::array<ui::Colour, 514>& md_color_grid()
{
    static const std::array<ui::Colour, 514> grid = [] {
        std::array<ui::Colour, 514> colours{};
        for (std::size_t i = 0; i < 512; ++i) {
            colours[1 + i] = ui::rgb(RGB_LEVELS[i & 7], RGB_LEVELS[i >> 3 & 7], RGB_LEVELS[i >> 6]);
        }
        return colours;
    }();
    return grid;
}

std::uint16_t md_color_word_to_write(ui::Colour shown, std::uint16_t file_word)
{
    const ui::Colour colour = shown & 0xFFFFFFu;
    return colour == md_color_to_rgb(file_word) ? file_word : rgb_to_md_color(colour);
}

ColourWords md_color_words_to_write(const std::array<ui::Colour, 16>& shown,
                                    const ColourWords& file_words)
{
    ColourWords words{};
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i] = md_color_word_to_write(shown[i], file_words[i]);
    }
    return words;
}

std::string md_word_text(std::uint16_t word)
{
    static const char* const HEX = "0123456789ABCDEF";
    std::string digits;
    for (int shift = word > 0xFFF ? 12 : 8; shift >= 0; shift -= 4) {
        digits += HEX[word >> shift & 15];
    }
    return "$" + digits;
}

std::string md_color_level_digit(int component)
{
    static const char* const HEX = "0123456789ABCDEF";
    return std::string(1, HEX[md_color_level(static_cast<std::uint8_t>(component), 1) & 15]);
}

ui::Colour md_color_of_level_digits(const std::string& red, const std::string& green,
                                    const std::string& blue)
{
    const auto level = [](const std::string& digit) {
        const std::int32_t value = buildtree::read_number("$" + digit);
        return md_color_level(static_cast<std::uint8_t>(value & 0xFF), 0);
    };
    return ui::rgb(level(red), level(green), level(blue));
}

std::string md_color_digit_step(const std::string& text, std::uint8_t direction)
{
    for (std::size_t i = 0; i < LEVEL_DIGITS.size(); ++i) {
        if (text == LEVEL_DIGITS[i]) {
            if (direction == 1) {
                return LEVEL_DIGITS[std::min(i + 1, LEVEL_DIGITS.size() - 1)];
            }
            return LEVEL_DIGITS[i == 0 ? 0 : i - 1];
        }
    }
    return {};
}

ui::Picture make_color_picker_picture()
{
    ui::Picture picture(256, 32, 24);
    ui::Drawing drawing(picture);
    for (int b = 0; b < 8; ++b) {
        for (int g = 0; g < 8; ++g) {
            for (int r = 0; r < 8; ++r) {
                const auto word = std::uint16_t(2 * b << 8 | 2 * g << 4 | 2 * r);
                drawing.box(32 * b + 4 * r, 4 * g, 4, 4, md_color_to_rgb(word));
            }
        }
    }
    return picture;
}

} // namespace objgfx
