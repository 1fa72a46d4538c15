// What a change of a document tells the pages that show it. Whoever changes a document announces
// it once (`Registry::announce`); a page listens to the documents it shows when it registers its
// handlers (`Registry::listen`), so no page names another to have it draw again.
#pragma once

#include <cstdint>
#include <functional>

namespace shell {

// The documents whose changes pages follow.
enum class Document {
    // The game palettes, and what the layers draw from them drawn again.
    PALETTES,
    // The tile set with its metatiles, their pictures, block types and radar colours.
    TILESET,
    // The cells of metatile `first` taken in from its mosaic (not saved yet).
    METATILE,
    // The game's sound list read again.
    GAME_SOUNDS,
    // The language switched: names and records read again, and the texts `parts` names.
    LANGUAGE,
    // Files of screen layer `first` written.
    SCREEN_LAYER,
    // Blocks `first`..`last` added to the region part being edited.
    REGION_BLOCKS,
};

// What else changed with the document, by document.
constexpr std::uint32_t EDITS_DROPPED = 1;      // TILESET: the unsaved tiles shown are gone
constexpr std::uint32_t BLOCK_TYPE_CHANGED = 1; // METATILE: its block type too
constexpr std::uint32_t DIALOG_TEXTS_READ = 1;  // LANGUAGE: the dialog texts read again
constexpr std::uint32_t PASSWORDS_READ = 2;     // LANGUAGE: the passwords read again
constexpr std::uint32_t LAYER_READ_AGAIN = 1;   // SCREEN_LAYER: memory holds the files again

struct Notice {
    Document document;
    int first = 0;
    int last = 0;
    std::uint32_t parts = 0;
};

using Listener = std::function<void(const Notice&)>;

} // namespace shell
