// The drawing editors' shared tool pictures and canvas cursors, loaded once at start-up.
#pragma once

#include "platform/ui/objects.h"
#include "shell/app/carried_pictures.h"

#include <memory>

namespace shell {

// Canvas cursors.
constexpr int CURSOR_DEFAULT = ui::NONE;
constexpr int CURSOR_PEN = 1;
constexpr int CURSOR_MOVE = 2;
constexpr int CURSOR_FILL = 3;
constexpr int CURSOR_PASTE = 4;
constexpr int CURSOR_DRAGGING = 5;

// Tool button pictures.
constexpr int PICTURE_FILL_BUTTON = 898;
constexpr int PICTURE_PEN_BUTTON = 899;
constexpr int PICTURE_COPY_BUTTON = 900;
constexpr int PICTURE_PASTE_BUTTON = 901;
constexpr int PICTURE_MOVE_BUTTON = 902;
// The clipboard icon of the importer's paste button and of the buttons that open the importer.
constexpr int PICTURE_IMPORTER_CLIPBOARD_ICON = 1861;

// The pictures above and those several pages and editors show (the send arrow 914, the Save
// button's face 428 and the five house buttons 423..427), loaded with the program's own.
constexpr CarriedPicture TOOL_PICTURES[] = {
    {PICTURE_FILL_BUTTON, 16, 16},
    {PICTURE_PEN_BUTTON, 16, 16},
    {PICTURE_COPY_BUTTON, 16, 16},
    {PICTURE_PASTE_BUTTON, 16, 16},
    {PICTURE_MOVE_BUTTON, 17, 23},
    {PICTURE_IMPORTER_CLIPBOARD_ICON, 16, 16},
    {914, 7, 10},
    {428, 64, 48},
    {423, 64, 48},
    {424, 64, 48},
    {425, 64, 48},
    {426, 64, 48},
    {427, 64, 48},
};

// The 16 swatch pictures of a palette row that the editors show.
constexpr int FIRST_SWATCH_PICTURE = 858;

class Page;

// The kit's part in the list of pages: it carries TOOL_PICTURES.
std::unique_ptr<Page> make_kit_pictures_page();

} // namespace shell
