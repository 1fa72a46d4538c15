// The element layers of the game screens: for each layer code the screen folder its files live
// in, the page list that shows its elements and the palettes its elements may use. The screen
// loader, the element editor and the picture importer all read this one table.
#pragma once

namespace screens {

// How the palette asked for becomes the one a layer's element is edited with.
enum class PaletteRule { AS_PASSED, ONE_FOR_ZERO, ALWAYS_0, ALWAYS_2 };

struct ElementLayer {
    int code;
    const char* folder; // the screen's folder in the working folder
    int list_slot;      // 1..4: the page's element list that shows the layer
    unsigned palettes;  // bit p set for each palette p the layer's elements may use
    PaletteRule rule;
};

// The layer of `code`; nullptr for a code no screen lists elements for (the house positions,
// codes 9 and 11 that no screen loads, and codes past the table).
const ElementLayer* find_element_layer(int code);

} // namespace screens
