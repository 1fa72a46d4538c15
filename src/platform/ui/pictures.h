// Numbered pictures and the locked surfaces behind pictures and canvases, which worker threads
// may draw on or replace while the UI thread shows them.
#pragma once

#include "platform/ui/picture.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ui {

class Model;

// A picture behind a lock. Whoever changes the pixels holds the lock and then marks the surface
// dirty; the presenter repaints from it on the UI thread.
class Surface {
public:
    Surface() = default;
    explicit Surface(Picture picture) : m_picture(std::move(picture)) {}

    std::mutex& mutex() { return m_mutex; }
    // The picture; hold mutex() while using it.
    Picture& picture() { return m_picture; }
    // A copy taken under the lock.
    Picture snapshot()
    {
        std::lock_guard lock(m_mutex);
        return m_picture;
    }
    // Replaces the picture under the lock and marks the surface dirty.
    void replace(Picture picture)
    {
        {
            std::lock_guard lock(m_mutex);
            m_picture = std::move(picture);
        }
        mark_dirty();
    }
    void mark_dirty() { m_dirty.store(true); }
    // True once after each change (the model's flush asks).
    bool take_dirty() { return m_dirty.exchange(false); }

private:
    std::mutex m_mutex;
    Picture m_picture;
    std::atomic<bool> m_dirty{false};
};

// Every numbered picture. Safe from any thread: workers may create, replace and draw pictures
// (e.g. a picture control animated by a worker); the UI thread hears of it through
// Presenter::picture_changed.
class PictureTable {
public:
    explicit PictureTable(Model& model) : m_model(model) {}

    // Creates (or replaces) picture `number`; false when the size is out of range.
    bool create(int number, int width, int height, int depth = 24,
                Colour fill = rgba(0, 0, 0, 255));
    // Stores a picture under `number` (replacing any); an empty picture frees the number.
    void set(int number, Picture picture);
    // Loads a PNG or BMP file / data block into `number`; false (and nothing stored) on failure.
    bool load(int number, const std::string& path);
    bool load_from_memory(int number, std::span<const std::uint8_t> data);
    // Copies picture `source` to `target`; false when `source` does not exist.
    bool copy(int source, int target);
    void free(int number);
    bool exists(int number) const;

    // A copy of the picture; empty when it does not exist.
    Picture get(int number) const;
    // The surface (to draw on or show); nullptr when it does not exist.
    std::shared_ptr<Surface> surface(int number) const;
    int width(int number) const;  // 0 when it does not exist
    int height(int number) const; // 0 when it does not exist
    int depth(int number) const;  // 0 when it does not exist

    // Tells the presenter, on the UI thread, of every picture changed since the last flush.
    void flush();
    void clear();

private:
    Model& m_model;
    mutable std::mutex m_mutex;
    std::map<int, std::shared_ptr<Surface>> m_pictures;
    std::vector<int> m_changed; // freed or replaced since the last flush
};

// The program's numbered pictures (the one model's table), for code that draws and stores
// pictures without naming a window or a control.
PictureTable& pictures();

} // namespace ui
