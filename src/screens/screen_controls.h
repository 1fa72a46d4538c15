// The screens page's control and picture numbers that the screen code fills and draws into
// (the page itself creates them).
#pragma once

namespace screens {

constexpr int LAYER_OPTIONS_A = 1611; // 1611..1614
constexpr int LAYER_OPTIONS_B = 1670; // 1670..1673, the same four again
constexpr int ELEMENT_LIST_1 = 1621;
constexpr int ELEMENT_LIST_2 = 1627;
constexpr int HOUSES_LIST = 1633;
constexpr int ELEMENT_LIST_3 = 1635;
constexpr int ELEMENT_LIST_4 = 1641;
constexpr int SCREEN_CANVAS = 1651; // 512 x 224
constexpr int BASE_PICTURE = 1655;  // the composed menu or starport picture
constexpr int WORK_CURSOR_PICTURE = 1675;
constexpr int TREE_CURSOR_PICTURE = 1676;
constexpr int BORDER_CHECK = 1778; // "B": the 320-pixel game screen's right edge
constexpr int ANIM_GADGETS_FIRST = 1801;
constexpr int ANIM_GADGETS_LAST = 1808;
constexpr int ANIM_FIELD_TLSCNT = 1802;
constexpr int ANIM_FIELD_FRMCNT = 1804;
constexpr int ANIM_FIELD_TMIN = 1806;
constexpr int ANIM_FIELD_TMAX = 1808;

constexpr int CANVAS_WIDTH = 512;
constexpr int CANVAS_HEIGHT = 224;
constexpr int GAME_SCREEN_WIDTH = 320;

} // namespace screens
