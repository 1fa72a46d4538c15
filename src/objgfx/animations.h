// Block animations of gfx\blk_anims.asm: labelled lists of (metatile, timer) frames, and the
// list of their frames the Metatile Editor shows and saves.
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

// One frame of the animation list: the label of its animation on the animation's first frame (""
// on the others), the metatile and its time (the file's words read signed, as -1 ends a list, or
// the numbers the user stored; a word is their low 16 bits), and on the first frame the
// footprint code of the first building that plays the animation (-1 none).
struct AnimationRow {
    std::string label;
    int metatile = 0;
    int time = 0;
    int footprint = -1;

    bool operator==(const AnimationRow&) const = default;
};

// The animation list, one row per frame of every animation from record 1; `buildings` in record
// order from record 1 give the footprints.
std::vector<AnimationRow> animation_list_rows(std::span<const BuildingAnimationRef> buildings);

} // namespace objgfx
