// Fixtures of the graphics tests: a temporary tree as the current folder with fresh graphics and
// UI state, files written into it as text lines or bytes, and the message boxes shown.
#pragma once

#include "objgfx/state.h"
#include "platform/os/text_codec.h"
#include "platform/ui/model.h"
#include "platform/ui/presenter.h"
#include "support/test_env.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace objgfx::test {

// A tree folder that is the current folder while the object lives.
class TreeCwd {
public:
    explicit TreeCwd(bool sample = false) : m_previous(std::filesystem::current_path())
    {
        if (sample) {
            testenv::copy_sample_tree(m_dir.path());
        }
        std::filesystem::current_path(m_dir.path());
        reset_state();
        testenv::reset_ui();
    }
    ~TreeCwd()
    {
        std::filesystem::current_path(m_previous);
        reset_state();
    }
    TreeCwd(const TreeCwd&) = delete;
    TreeCwd& operator=(const TreeCwd&) = delete;

    const std::filesystem::path& path() const { return m_dir.path(); }

    // Writes a file at a "/"-separated tree path.
    void write(const std::string& name, const std::string& bytes) const
    {
        testenv::write_bytes(m_dir / name, bytes);
    }
    // Writes UTF-8 lines as ANSI text with CR LF.
    void write_lines(const std::string& name, const std::vector<std::string>& lines) const
    {
        std::string bytes;
        for (const std::string& line : lines) {
            bytes += os::utf8_to_ansi(line) + "\r\n";
        }
        write(name, bytes);
    }

private:
    testenv::TempDir m_dir;
    std::filesystem::path m_previous;
};

// Lets the next `count` message boxes be shown (each answered OK).
inline void expect_boxes(int count)
{
    for (int i = 0; i < count; ++i) {
        ui::headless().answer_message(ui::MessageAnswer::OK);
    }
}

// Every message box shown since the last call, as "title / text", oldest first.
inline std::vector<std::string> take_boxes()
{
    std::vector<std::string> boxes;
    for (const ui::DialogRequest& request : ui::headless().shown()) {
        boxes.push_back(request.title + " / " + request.text);
    }
    ui::headless().clear_shown();
    return boxes;
}

// A picture's pixels as one hexadecimal digit per pixel, rows joined by "|": the digit is the
// index of the pixel's colour among `colours` ("." transparent, "?" none of them).
inline std::string index_map(const ui::Picture& picture, const std::vector<ui::Colour>& colours)
{
    std::string out;
    for (int y = 0; y < picture.height(); ++y) {
        if (y > 0) {
            out += '|';
        }
        for (int x = 0; x < picture.width(); ++x) {
            const ui::Colour c = picture.pixel(x, y);
            if (ui::alpha(c) == 0) {
                out += '.';
                continue;
            }
            char digit = '?';
            for (std::size_t i = 0; i < colours.size(); ++i) {
                if ((colours[i] & 0xFFFFFFu) == (c & 0xFFFFFFu)) {
                    digit = "0123456789ABCDEF"[i];
                    break;
                }
            }
            out += digit;
        }
    }
    return out;
}

// 16 distinct test colours: index i is rgb(16 i, 255 - 16 i, 8 i).
inline std::array<ui::Colour, 16> test_colours()
{
    std::array<ui::Colour, 16> colours{};
    for (int i = 0; i < 16; ++i) {
        colours[i] = ui::rgb(16 * i, 255 - 16 * i, 8 * i);
    }
    return colours;
}

inline std::vector<ui::Colour> as_vector(const std::array<ui::Colour, 16>& colours)
{
    return {colours.begin(), colours.end()};
}

} // namespace objgfx::test
