// Numbered fonts and text drawn with FreeType from the font files the program carries, so text
// pixels are the same with or without a screen. Face names the program asks for map to carried
// free faces: "Arial" to Liberation Sans, "Fixedsys Excelsior 3.01" to Terminus.
#pragma once

#include "platform/ui/picture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace ui {

// Font flags, combined with |.
enum FontFlags : unsigned {
    FONT_BOLD = 1u << 0,
    FONT_ITALIC = 1u << 1,
};

class FontFace;

struct Font {
    int number = -1;
    std::string name; // the name the program asked for
    int size = 8;     // points (at 96 dots per inch)
    unsigned flags = 0;
    std::string file; // the carried file drawn with, e.g. "fonts/LiberationSans-Regular.ttf"
    std::shared_ptr<FontFace> face;
};

// Safe from any thread (workers draw text into pictures).
class FontTable {
public:
    FontTable();
    ~FontTable();

    // Loads (or replaces) font `number`. Unknown names fall back to the Arial stand-in. Returns
    // false only when no face could be opened at all.
    bool load(int number, const std::string& name, int size, unsigned flags = 0);
    void free(int number);
    bool exists(int number) const;
    // A copy of the font's description; number -1 when it does not exist.
    Font find(int number) const;

    // Draws UTF-8 text with its top-left corner at (x, y), in font `number` (-1 or unknown = the
    // default font). The glyphs are blended in `front`; unless `transparent`, the text's cell is
    // first filled with `back`. Returns the x after the text.
    int draw_text(Picture& target, int x, int y, const std::string& text, int number, Colour front,
                  Colour back, bool transparent);
    // Width and height in pixels of the text's cell.
    int text_width(const std::string& text, int number);
    int text_height(int number);

    void clear();

private:
    std::shared_ptr<FontFace> open_face(const std::string& name, int size, unsigned flags,
                                        std::string& file);
    std::shared_ptr<FontFace> face_of(int number);

    mutable std::mutex m_mutex;
    std::map<int, Font> m_fonts;
    std::map<std::string, std::shared_ptr<FontFace>> m_faces; // by file/name, size and flags
    std::shared_ptr<FontFace> m_default;
};

} // namespace ui
