// Block animations.
#include "objgfx/animations.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"
#include "objgfx/state.h"
#include "objgfx/tree_lines.h"
#include "platform/audio/sounds.h"

#include <limits>

namespace objgfx {

namespace {

int footprint_of(const std::string& name, std::span<const BuildingAnimationRef> buildings)
{
    for (const BuildingAnimationRef& building : buildings) {
        if (building.animation_label == name) {
            return building.footprint;
        }
    }
    return -1;
}

// The animation's frames from line `line` on: its words in pairs, as the game reads them.
void append_frames(BlockAnimation& animation, const buildtree::AsmLayout& layout,
                   const buildtree::AsmSource& source, std::size_t line)
{
    std::string next;
    const std::vector<buildtree::AsmValue> words =
        buildtree::read_tree_table_at(layout, source, line, animation_table(source, line, next));
    // Text the layout cannot read reads as 0; a last word without its time has time 0.
    const auto word = [&](std::size_t k) {
        return k < words.size() ? static_cast<std::uint16_t>(words[k].number().value_or(0))
                                : std::uint16_t(0);
    };
    for (std::size_t k = 0; k < words.size(); k += 2) {
        animation.frames.push_back({word(k), word(k + 1)});
    }
}

} // namespace

buildtree::TreeTable animation_table(const buildtree::AsmSource& source, std::size_t label_line,
                                     std::string& next)
{
    buildtree::TreeTable table = buildtree::tree_table("block_animation");
    for (std::size_t i = label_line + 1; i < source.size(); ++i) {
        if (source.statement(i).names_offset()) {
            next = source.statement(i).label;
            table.end_label = next;
            return table;
        }
    }
    table.extent = buildtree::TableExtent::COUNT;
    table.count = std::numeric_limits<std::size_t>::max();
    return table;
}

buildtree::Problems load_anims()
{
    State& s = state();
    const std::optional<buildtree::AsmSource> source =
        buildtree::AsmSource::read("gfx\\blk_anims.asm");
    if (!source) {
        // The file's real name, where the old box named a file that does not exist.
        return {{"error", "gfx\\blk_anims.asm"}};
    }
    buildtree::Problems problems;
    s.block_animations.assign(1, BlockAnimation{});
    const buildtree::AsmLayout layout(*source);
    for (std::size_t i = 0; i < source->size(); ++i) {
        const buildtree::AsmStatement& statement = source->statement(i);
        if (statement.is_data() && statement.operands.size() > 2 && problems.empty()) {
            audio::play_sound(audio::REFUSAL_SOUND);
            problems.push_back(
                {"Error | Ошибка",
                 "One string for anims.asm can have two values - metatile and timer\n\n"
                 "В файле anims.asm в одной строчке может быть только два значения: "
                 "метатайл и его таймер.\n\n" +
                     remove_chars(statement.operand_field(source->text(i)), "\t")});
        }
        // Words before the first label belong to record 0.
        if (i == 0 && !statement.names_offset()) {
            append_frames(s.block_animations[0], layout, *source, i);
        }
        if (statement.names_offset()) {
            s.block_animations.push_back({statement.label, std::vector<AnimationFrame>(1)});
            append_frames(s.block_animations.back(), layout, *source, i);
        }
    }
    return problems;
}

std::vector<std::string> block_animation_labels()
{
    std::vector<std::string> labels;
    for (const BlockAnimation& animation : state().block_animations) {
        labels.push_back(animation.name);
    }
    return labels;
}

std::vector<AnimationRow> animation_list_rows(std::span<const BuildingAnimationRef> buildings)
{
    std::vector<AnimationRow> rows;
    const auto& animations = state().block_animations;
    for (std::size_t r = 1; r < animations.size(); ++r) {
        const BlockAnimation& animation = animations[r];
        for (std::size_t f = 1; f < animation.frames.size(); ++f) {
            const AnimationFrame& frame = animation.frames[f];
            AnimationRow row{"", std::int16_t(frame.metatile), std::int16_t(frame.timer)};
            if (f == 1) {
                row.label = animation.name;
                row.footprint = footprint_of(animation.name, buildings);
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

} // namespace objgfx
