// Numbered fonts and FreeType text (faces come with the resource embedding).
#include "platform/ui/fonts.h"

namespace ui {

class FontFace {};

FontTable::FontTable() = default;
FontTable::~FontTable() = default;

bool FontTable::load(int number, const std::string& name, int size, unsigned flags)
{
    std::lock_guard lock(m_mutex);
    Font& f = m_fonts[number];
    f.number = number;
    f.name = name;
    f.size = size;
    f.flags = flags;
    return true;
}

bool FontTable::register_face(const std::string& name, std::span<const std::uint8_t> data)
{
    std::lock_guard lock(m_mutex);
    m_registered[name] = data;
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

int FontTable::draw_text(Picture&, int x, int, const std::string&, int, Colour, Colour, bool)
{
    return x;
}

int FontTable::text_width(const std::string&, int)
{
    return 0;
}

int FontTable::text_height(int)
{
    return 0;
}

void FontTable::clear()
{
    std::lock_guard lock(m_mutex);
    m_fonts.clear();
}

} // namespace ui
