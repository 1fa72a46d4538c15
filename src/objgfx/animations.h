// Block animations of gfx\blk_anims.asm: labelled lists of (metatile, timer) frames, and their
// rows in the item browser.
//
// As read: a label (with or without its colon) starts an animation of that name; its frames are
// the (metatile, timer) word pairs from the label's offset up to the next label's, however the
// lines lay the words out.
#pragma once

#include "buildtree/asm_source.h"
#include "buildtree/problems.h"
#include "buildtree/tree_tables.h"

#include <cstddef>

#include <span>
#include <string>
#include <vector>

namespace objgfx {

// What the animation list needs of a building record: the label of its animation and its
// footprint code (0 1x1, 1 2x2, 2 3x2, 3 3x3).
struct BuildingAnimationRef {
    std::string animation_label;
    int footprint = 0;
};

// The list's entry for the animation labelled on line `label_line`: its words up to the offset
// of the next label, whose name `next` is given (the entry views it), or to the end of its data
// after the last label.
buildtree::TreeTable animation_table(const buildtree::AsmSource& source, std::size_t label_line,
                                     std::string& next);

// Replaces the block animations by the file's; a missing file is reported "error" and keeps
// them, the first line of more than two values is reported once.
buildtree::Problems load_anims();

// The labels of the block animations, entry j at index j (what include.asm's builds_anim rows
// are looked up in).
std::vector<std::string> block_animation_labels();

// The item browser's rows, one per frame, as their cells ("id", "sz", "mttl", "time"); `buildings`
// in record order from record 1 give the "sz" column (-1 when no building uses the animation).
std::vector<std::vector<std::string>>
animation_list_rows(std::span<const BuildingAnimationRef> buildings);

} // namespace objgfx
