// Block animations of gfx\blk_anims.asm: labelled lists of (metatile, timer) frames, and their
// rows in the item browser.
//
// As read: a label (with or without its colon) starts an animation of that name; a dc.w line
// adds one frame "metatile, timer" to the current animation (the same line may do both).
#pragma once

#include "buildtree/problems.h"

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
