// Mouse cursors as model state: the system's arrow, size left-right and wait cursors, and the
// program's own animated cursors made of pictures. One global cursor, plus one per canvas.
#pragma once

#include "platform/ui/picture.h"

#include <map>
#include <vector>

namespace ui {

class Model;

// System cursors; the program's own cursors use numbers from 0 up.
constexpr int CURSOR_ARROW = -10;
constexpr int CURSOR_SIZE_WE = -11;
constexpr int CURSOR_WAIT = -12;

struct AnimatedCursor {
    int number = -1;
    std::vector<Picture> frames; // 32-bit; alpha 0 is transparent
    int hot_x = 0;
    int hot_y = 0;
    int frame_ms = 100; // time per frame when there are several
};

class CursorTable {
public:
    explicit CursorTable(Model& model) : m_model(model) {}

    // Creates (or replaces) cursor `number` from its frames; false without frames or with
    // frames of different sizes.
    bool create(int number, std::vector<Picture> frames, int hot_x, int hot_y, int frame_ms = 100);
    void free(int number);
    // The cursor, or nullptr (system cursors have no entry).
    const AnimatedCursor* find(int number) const;

    // The cursor shown over every window (a system cursor or a number).
    void set_global(int cursor);
    int global() const { return m_global; }

    void clear();

private:
    Model& m_model;
    std::map<int, AnimatedCursor> m_cursors;
    int m_global = CURSOR_ARROW;
};

} // namespace ui
