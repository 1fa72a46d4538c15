// Numbered fonts and text drawn with FreeType from carried font files.
#include "platform/ui/fonts.h"
#include "platform/os/text_codec.h"
#include "platform/resources/resources.h"
#include "platform/ui/blend.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdlib>
#include <span>
#include <unordered_map>

namespace ui {

namespace {
constexpr const char* ARIAL_REGULAR = "fonts/LiberationSans-Regular.ttf";
constexpr const char* ARIAL_BOLD = "fonts/LiberationSans-Bold.ttf";
constexpr const char* FIXEDSYS = "fonts/terminus-normal.otb";
constexpr int DEFAULT_SIZE = 8;

std::string lower(std::string s)
{
    for (auto& ch : s)
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch - 'A' + 'a');
    return s;
}

// The carried file standing in for a face the program names.
std::string carried_file(const std::string& name, unsigned flags)
{
    if (lower(name).rfind("fixedsys", 0) == 0)
        return FIXEDSYS;
    return flags & FONT_BOLD ? ARIAL_BOLD : ARIAL_REGULAR;
}

// Points at 96 dots per inch, rounded as the system does.
int pixels_of(int points)
{
    return std::max(1, int(std::lround(std::abs(points) * 96.0 / 72.0)));
}

struct FreeType {
    FT_Library library = nullptr;
    FreeType() { FT_Init_FreeType(&library); }
    ~FreeType() { FT_Done_FreeType(library); }
};

// Faces keep the library alive, so the one model (a static) may outlive this function's static.
std::shared_ptr<FreeType> freetype()
{
    static const std::shared_ptr<FreeType> ft = std::make_shared<FreeType>();
    return ft;
}
} // namespace

struct Glyph {
    int advance = 0;
    int left = 0; // from the pen to the bitmap's left edge
    int top = 0;  // from the baseline up to the bitmap's top
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// One face at one pixel size with its glyph cache; its own lock, as FreeType faces are not
// shared between threads.
class FontFace {
public:
    FontFace(std::span<const std::uint8_t> data, int pixels)
    {
        if (data.empty() || !m_library->library ||
            FT_New_Memory_Face(m_library->library, data.data(), FT_Long(data.size()), 0, &m_face) !=
                0) {
            m_face = nullptr;
            return;
        }
        if (FT_IS_SCALABLE(m_face)) {
            FT_Set_Pixel_Sizes(m_face, 0, FT_UInt(pixels));
        } else if (m_face->num_fixed_sizes > 0) {
            // A bitmap face: the strike nearest the size asked for.
            int best = 0;
            for (int i = 1; i < m_face->num_fixed_sizes; ++i)
                if (std::abs(m_face->available_sizes[i].height - pixels) <
                    std::abs(m_face->available_sizes[best].height - pixels))
                    best = i;
            FT_Select_Size(m_face, best);
        }
        m_ascent = int((m_face->size->metrics.ascender + 63) >> 6);
        m_height = m_ascent + int((-m_face->size->metrics.descender + 63) >> 6);
    }
    ~FontFace()
    {
        if (m_face)
            FT_Done_Face(m_face);
    }
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool ok() const { return m_face != nullptr; }
    std::mutex& mutex() { return m_mutex; }
    int ascent() const { return m_ascent; }
    int height() const { return m_height; }

    // The glyph of a character (hold mutex()).
    const Glyph& glyph(char32_t ch)
    {
        auto it = m_cache.find(ch);
        if (it != m_cache.end())
            return it->second;
        Glyph& g = m_cache[ch];
        if (FT_Load_Char(m_face, ch, FT_LOAD_RENDER) != 0)
            return g;
        const FT_GlyphSlot slot = m_face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        g.advance = int((slot->advance.x + 32) >> 6);
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = int(bm.width);
        g.height = int(bm.rows);
        g.coverage.resize(std::size_t(g.width) * std::size_t(g.height));
        for (int y = 0; y < g.height; ++y) {
            const unsigned char* row = bm.buffer + std::ptrdiff_t(y) * bm.pitch;
            for (int x = 0; x < g.width; ++x) {
                const bool mono = bm.pixel_mode == FT_PIXEL_MODE_MONO;
                const int v = mono ? (row[x >> 3] >> (7 - (x & 7)) & 1) * 255 : row[x];
                g.coverage[std::size_t(y) * g.width + x] = std::uint8_t(v);
            }
        }
        return g;
    }

private:
    std::shared_ptr<FreeType> m_library = freetype();
    FT_Face m_face = nullptr;
    std::mutex m_mutex;
    std::unordered_map<char32_t, Glyph> m_cache;
    int m_ascent = 0;
    int m_height = 0;
};

FontTable::FontTable() = default;
FontTable::~FontTable() = default;

std::shared_ptr<FontFace> FontTable::open_face(const std::string& name, int size, unsigned flags,
                                               std::string& file)
{
    const int pixels = pixels_of(size);
    file = carried_file(name, flags);
    const std::string key = file + "@" + std::to_string(pixels);
    if (auto it = m_faces.find(key); it != m_faces.end())
        return it->second;
    auto face = std::make_shared<FontFace>(resources::find(file), pixels);
    if (!face->ok())
        return nullptr;
    m_faces[key] = face;
    return face;
}

bool FontTable::load(int number, const std::string& name, int size, unsigned flags)
{
    std::lock_guard lock(m_mutex);
    std::string file;
    auto face = open_face(name, size, flags, file);
    if (!face)
        return false;
    Font& f = m_fonts[number];
    f = Font{number, name, size, flags, file, face};
    return true;
}

void FontTable::free(int number)
{
    std::lock_guard lock(m_mutex);
    m_fonts.erase(number);
}

bool FontTable::exists(int number) const
{
    std::lock_guard lock(m_mutex);
    return m_fonts.count(number) != 0;
}

Font FontTable::find(int number) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_fonts.find(number);
    return it == m_fonts.end() ? Font() : it->second;
}

std::shared_ptr<FontFace> FontTable::face_of(int number)
{
    std::lock_guard lock(m_mutex);
    if (auto it = m_fonts.find(number); it != m_fonts.end())
        return it->second.face;
    if (!m_default) {
        std::string file;
        m_default = open_face("Arial", DEFAULT_SIZE, 0, file);
    }
    return m_default;
}

int FontTable::draw_text(Picture& target, int x, int y, const std::string& text, int number,
                         Colour front, Colour back, bool transparent)
{
    auto face = face_of(number);
    if (!face)
        return x;
    std::lock_guard lock(face->mutex());
    if (!transparent) {
        int width = 0;
        for (std::size_t pos = 0; pos < text.size();)
            width += face->glyph(os::utf8_next(text, pos)).advance;
        for (int row = std::max(y, 0); row < std::min(y + face->height(), target.height()); ++row)
            for (int col = std::max(x, 0); col < std::min(x + width, target.width()); ++col)
                target.row(row)[col] = back | 0xFF000000u;
    }
    const bool opaque = target.depth() == 24;
    const int baseline = y + face->ascent();
    for (std::size_t pos = 0; pos < text.size();) {
        const Glyph& g = face->glyph(os::utf8_next(text, pos));
        for (int gy = 0; gy < g.height; ++gy) {
            const int py = baseline - g.top + gy;
            if (py < 0 || py >= target.height())
                continue;
            for (int gx = 0; gx < g.width; ++gx) {
                const int px = x + g.left + gx;
                const unsigned a = g.coverage[std::size_t(gy) * g.width + gx];
                if (a == 0 || px < 0 || px >= target.width())
                    continue;
                std::uint32_t& p = target.row(py)[px];
                p = blend(p, front, a) | (opaque ? 0xFF000000u : 0);
            }
        }
        x += g.advance;
    }
    return x;
}

int FontTable::text_width(const std::string& text, int number)
{
    auto face = face_of(number);
    if (!face)
        return 0;
    std::lock_guard lock(face->mutex());
    int width = 0;
    for (std::size_t pos = 0; pos < text.size();)
        width += face->glyph(os::utf8_next(text, pos)).advance;
    return width;
}

int FontTable::text_height(int number)
{
    auto face = face_of(number);
    return face ? face->height() : 0;
}

void FontTable::clear()
{
    std::lock_guard lock(m_mutex);
    m_fonts.clear();
}

} // namespace ui
