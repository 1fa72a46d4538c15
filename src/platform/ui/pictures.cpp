// The table of numbered pictures behind one lock, shared by the UI thread and workers.
#include "platform/ui/pictures.h"
#include "platform/ui/image_files.h"
#include "platform/ui/model.h"

#include <algorithm>

namespace ui {

bool PictureTable::create(int number, int width, int height, int depth, Colour fill)
{
    Picture picture(width, height, depth, fill);
    if (picture.empty())
        return false;
    set(number, std::move(picture));
    return true;
}

void PictureTable::set(int number, Picture picture)
{
    if (picture.empty()) {
        free(number);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_pictures[number] = std::make_shared<Surface>(std::move(picture));
        m_changed.push_back(number);
    }
    m_model.wake_presenter();
}

bool PictureTable::load(int number, const std::string& path)
{
    Picture picture = load_picture(path);
    if (picture.empty())
        return false;
    set(number, std::move(picture));
    return true;
}

bool PictureTable::load_from_memory(int number, std::span<const std::uint8_t> data)
{
    Picture picture = decode_picture(data);
    if (picture.empty())
        return false;
    set(number, std::move(picture));
    return true;
}

bool PictureTable::copy(int source, int target)
{
    auto from = surface(source);
    if (!from)
        return false;
    set(target, from->snapshot());
    return true;
}

void PictureTable::free(int number)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_pictures.erase(number) == 0)
            return;
        m_changed.push_back(number);
    }
    m_model.wake_presenter();
}

bool PictureTable::exists(int number) const
{
    std::lock_guard lock(m_mutex);
    return m_pictures.count(number) != 0;
}

Picture PictureTable::get(int number) const
{
    auto s = surface(number);
    return s ? s->snapshot() : Picture();
}

std::shared_ptr<Surface> PictureTable::surface(int number) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_pictures.find(number);
    return it == m_pictures.end() ? nullptr : it->second;
}

int PictureTable::width(int number) const
{
    auto s = surface(number);
    if (!s)
        return 0;
    std::lock_guard lock(s->mutex());
    return s->picture().width();
}

int PictureTable::height(int number) const
{
    auto s = surface(number);
    if (!s)
        return 0;
    std::lock_guard lock(s->mutex());
    return s->picture().height();
}

int PictureTable::depth(int number) const
{
    auto s = surface(number);
    if (!s)
        return 0;
    std::lock_guard lock(s->mutex());
    return s->picture().depth();
}

void PictureTable::flush()
{
    std::vector<int> changed;
    {
        std::lock_guard lock(m_mutex);
        changed.swap(m_changed);
        for (auto& [number, s] : m_pictures)
            if (s->take_dirty())
                changed.push_back(number);
    }
    // A picture set or drawn on many times since the last flush is told once.
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    for (int number : changed)
        m_model.presenter().picture_changed(number);
}

void PictureTable::clear()
{
    std::lock_guard lock(m_mutex);
    m_pictures.clear();
    m_changed.clear();
}

} // namespace ui
