// The Screens tab's contract with the pages that ask for it (provided through the registry).
#pragma once

#include "shell/app/page_interfaces.h"

namespace shell {

namespace iface {

// The Screens page: the code of the layer shown (1 house selection, 4 first title picture), the
// house-selection sound lists filled anew, the screen `screen` (SCREEN_HERBS..) opened anew from
// the tree as its button's double click opens it (once the windows above the main window are
// gone), a layer whose files an import changed.
class ScreensPage : public Interface {
public:
    virtual int layer_code() = 0;
    virtual void fill_house_select_sounds() = 0;
    virtual void reopen_screen(int screen) = 0;
    virtual void layer_changed(int code) = 0;
    // The element list of slot 1..4 (0 for another slot), whose rows the importer and the
    // element editor write.
    virtual int element_list(int slot) = 0;
    // Layer `code` drawn anew on the constructor, its elements' problems shown.
    virtual void show_layer(int code) = 0;
    // The constructor's cursor back to the arrow, when the canvas is there.
    virtual void reset_constructor_cursor() = 0;
};

} // namespace iface

} // namespace shell
