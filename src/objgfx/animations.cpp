// Block animations.
#include "objgfx/animations.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"
#include "objgfx/state.h"
#include "objgfx/tree_lines.h"
#include "platform/audio/sounds.h"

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

} // namespace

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
    std::size_t current = 0;
    bool warned = false;
    const buildtree::AsmLayout layout(*source);
    // Text the layout cannot read reads as 0.
    const auto value_of = [&](const buildtree::AsmOperand& field) {
        return static_cast<std::uint16_t>(layout.number(field.text).value_or(0));
    };
    for (std::size_t i = 0; i < source->size(); ++i) {
        const buildtree::AsmStatement& statement = source->statement(i);
        if (statement.names_offset()) {
            s.block_animations.push_back({statement.label, std::vector<AnimationFrame>(1)});
            current = s.block_animations.size() - 1;
        }
        if (!statement.is("dc.w") || statement.operands.empty()) {
            continue;
        }
        const std::vector<buildtree::AsmOperand>& fields = statement.operands;
        if (fields.size() > 2 && !warned) {
            warned = true;
            audio::play_sound(audio::REFUSAL_SOUND);
            problems.push_back(
                {"Error | Ошибка",
                 "One string for anims.asm can have two values - metatile and timer\n\n"
                 "В файле anims.asm в одной строчке может быть только два значения: "
                 "метатайл и его таймер.\n\n" +
                     remove_chars(statement.operand_field(source->text(i)), "\t")});
        }
        // One frame a line, as the list shows and the Save writes them.
        AnimationFrame f;
        f.metatile = value_of(fields[0]);
        f.timer = fields.size() > 1 ? value_of(fields[1]) : 0;
        s.block_animations[current].frames.push_back(f);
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

std::vector<std::vector<std::string>>
animation_list_rows(std::span<const BuildingAnimationRef> buildings)
{
    std::vector<std::vector<std::string>> rows;
    const auto& animations = state().block_animations;
    for (std::size_t r = 1; r < animations.size(); ++r) {
        const BlockAnimation& animation = animations[r];
        for (std::size_t f = 1; f < animation.frames.size(); ++f) {
            const AnimationFrame& frame = animation.frames[f];
            const bool first = f == 1;
            rows.push_back({first ? animation.name : "",
                            first ? std::to_string(footprint_of(animation.name, buildings)) : "",
                            std::to_string(std::int16_t(frame.metatile)),
                            std::to_string(std::int16_t(frame.timer))});
        }
    }
    return rows;
}

} // namespace objgfx
