// The clipboard and the cursors as model state, synced by the presenter.
#include "platform/ui/clipboard.h"
#include "platform/ui/cursors.h"
#include "platform/ui/model.h"

namespace ui {

void Clipboard::set_text(const std::string& text)
{
    m_content = ClipboardContent();
    m_content.text = text;
    m_content.has_text = true;
    m_model.presenter().clipboard_changed(m_content);
}

std::string Clipboard::text()
{
    m_model.presenter().fetch_clipboard(m_content);
    return m_content.has_text ? m_content.text : std::string();
}

void Clipboard::set_picture(const Picture& picture)
{
    m_content = ClipboardContent();
    m_content.picture = picture;
    m_content.has_picture = !picture.empty();
    m_model.presenter().clipboard_changed(m_content);
}

Picture Clipboard::picture()
{
    m_model.presenter().fetch_clipboard(m_content);
    if (!m_content.has_picture)
        return Picture();
    Picture out = m_content.picture;
    out.set_depth(32);
    return out;
}

void Clipboard::clear()
{
    m_content = ClipboardContent();
    m_model.presenter().clipboard_changed(m_content);
}

bool CursorTable::create(int number, std::vector<Picture> frames, int hot_x, int hot_y,
                         int frame_ms)
{
    if (frames.empty() || number < 0)
        return false;
    for (const auto& f : frames)
        if (f.empty() || f.width() != frames.front().width() ||
            f.height() != frames.front().height())
            return false;
    AnimatedCursor& c = m_cursors[number];
    c.number = number;
    c.frames = std::move(frames);
    c.hot_x = hot_x;
    c.hot_y = hot_y;
    c.frame_ms = frame_ms > 0 ? frame_ms : 100;
    return true;
}

void CursorTable::free(int number)
{
    m_cursors.erase(number);
}

const AnimatedCursor* CursorTable::find(int number) const
{
    auto it = m_cursors.find(number);
    return it == m_cursors.end() ? nullptr : &it->second;
}

void CursorTable::set_global(int cursor)
{
    m_global = cursor;
    m_model.presenter().cursor_changed(cursor);
}

void CursorTable::clear()
{
    m_cursors.clear();
    m_global = CURSOR_ARROW;
}

} // namespace ui
