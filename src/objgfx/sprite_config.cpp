// Sprite configuration sources.
#include "objgfx/sprite_config.h"

#include "buildtree/asm_layout.h"
#include "buildtree/asm_source.h"
#include "buildtree/asm_text.h"
#include "buildtree/tree_file.h"
#include "buildtree/tree_tables.h"
#include "objgfx/state.h"
#include "objgfx/tree_lines.h"

#include <algorithm>
#include <array>
#include <optional>

namespace objgfx {

namespace {

int count_of(const std::string& text, char c)
{
    return int(std::count(text.begin(), text.end(), c));
}

void apply_mirror_word(SpritePart& part, const std::string& word)
{
    if (word == "HMirr") {
        part.h_mirror = 1;
    } else if (word == "VMirr") {
        part.v_mirror = 1;
    } else if (word == "HVMirr") {
        part.h_mirror = 1;
        part.v_mirror = 1;
    }
}

void split_tile_field(SpritePart& part)
{
    const std::string& field = part.tile_expr;
    switch (count_of(field, '|')) {
    case 0:
        if (!field.empty() && field[0] == '$') {
            const std::int32_t word = buildtree::read_number(field);
            part.h_mirror = (word >> 11 & 1) != 0;
            part.v_mirror = (word >> 12 & 1) != 0;
        } else {
            part.tile_label = field;
        }
        break;
    case 1:
        part.tile_label = cut_at(field, "|");
        apply_mirror_word(part, buildtree::field_at(field, "|", 2));
        break;
    case 2:
        part.tile_label = cut_at(field, "|");
        apply_mirror_word(part, buildtree::field_at(field, "|", 3));
        break;
    default:
        break;
    }
}

bool refuse_config_line(const std::string& path, buildtree::Problems& problems)
{
    problems.push_back({"error | ошибка",
                        "file " + path +
                            " not have one or few comma for split parametres.\n\nв файле " + path +
                            " нехватает одной или нескольких запятых для разделения "
                            "параметров."});
    return false;
}

void read_path_file(buildtree::Problems& problems)
{
    State& s = state();
    const std::optional<buildtree::AsmSource> source =
        buildtree::AsmSource::read("gfx\\sprites_gfx\\4_path_sprites_cfgs.asm");
    if (!source) {
        problems.push_back({"!", "4_path_sprites_cfgs.asm"});
        return;
    }
    std::size_t next = 0;
    for (std::size_t i = 0; i < source->size(); ++i) {
        const buildtree::AsmStatement& statement = source->statement(i);
        const bool has_label = !statement.label.empty();
        const bool has_incbin = statement.is("incbin");
        if (!has_label && !has_incbin) {
            continue;
        }
        if (s.sprite_gfx_files.size() <= next) {
            s.sprite_gfx_files.resize(next + 1);
        }
        if (has_label) {
            s.sprite_gfx_files[next].label = statement.label;
        }
        if (has_incbin) {
            s.sprite_gfx_files[next].path = buildtree::incbin_file(statement);
            ++next;
        }
    }
}

// The label a tile symbol is reckoned from: "name equ (label-units_spr)/32+base" gives "label".
std::string equated_label(std::string_view expression)
{
    const std::size_t open = expression.find_first_not_of("( \t");
    if (open == std::string_view::npos) {
        return {};
    }
    return trim_field(cut_at(expression.substr(open), "-"));
}

void read_maths_file(buildtree::Problems& problems)
{
    State& s = state();
    const std::optional<buildtree::AsmSource> source =
        buildtree::AsmSource::read("gfx\\sprites_gfx\\5_math_sprites_cfgs.asm");
    if (!source) {
        problems.push_back({"!", "5_math_sprites_cfgs.asm"});
        return;
    }
    for (std::size_t i = 0; i < source->size(); ++i) {
        const buildtree::AsmStatement& statement = source->statement(i);
        if (statement.label.empty() || statement.operands.empty() ||
            !(statement.is("equ") || statement.is("="))) {
            continue;
        }
        const std::string reference = equated_label(statement.operands[0].text);
        for (SpriteGfxFile& file : s.sprite_gfx_files) {
            if (file.label == reference) {
                file.label = statement.label;
                break;
            }
        }
    }
}

// Pixels of a sprite graphics file: columns of tiles left to right, each column top to bottom.
void decode_gfx_file(SpriteGfxFile& file, const std::string& size_code)
{
    file.size_code = size_code;
    const int width = sprite_width(size_code);
    const int height = sprite_height(size_code);
    file.pixels.assign(std::size_t(width), std::vector<std::uint16_t>(std::size_t(height), 0));
    file.loaded = 1;
    const std::filesystem::path path = buildtree::resolve_tree_path(file.path);
    buildtree::TreeFile data;
    if (path.empty() || !data.open(path)) {
        return;
    }
    const std::string& bytes = data.bytes();
    std::size_t i = 0;
    for (int tx = 0; tx < width / 8; ++tx) {
        for (int ty = 0; ty < height / 8; ++ty) {
            for (int b = 0; b < 32 && i < bytes.size(); ++b, ++i) {
                const auto byte = static_cast<std::uint8_t>(bytes[i]);
                const int x = tx * 8 + (b % 4) * 2;
                const int y = ty * 8 + b / 4;
                file.pixels[x][y] = byte >> 4;
                file.pixels[x + 1][y] = byte & 15;
            }
        }
    }
}

void link_parts()
{
    State& s = state();
    for (SpriteConfig& config : s.sprite_configs) {
        for (SpritePart& part : config.parts) {
            if (part.tile_label.empty()) {
                continue;
            }
            // The last graphics entry of that symbol wins.
            bool matched = false;
            for (std::size_t g = 0; g < s.sprite_gfx_files.size(); ++g) {
                if (s.sprite_gfx_files[g].label == part.tile_label) {
                    part.gfx_path = s.sprite_gfx_files[g].path;
                    part.gfx_index = static_cast<std::uint16_t>(g);
                    matched = true;
                }
            }
            SpriteGfxFile* file = matched ? &s.sprite_gfx_files[part.gfx_index] : nullptr;
            if (file != nullptr && file->loaded == 0) {
                decode_gfx_file(*file, part.size_code);
            }
        }
    }
}

bool read_conf_file(buildtree::Problems& problems)
{
    const std::optional<buildtree::AsmSource> source =
        buildtree::AsmSource::read(buildtree::tree_table("sprite frame").included_by);
    if (!source) {
        problems.push_back({"!", "7_conf_sprites_cfgs.asm"});
        return true;
    }
    for (std::size_t i = 0; i < source->size(); ++i) {
        const std::size_t operands = source->statement(i).operands.size();
        if (operands > 1 && operands != SPRITE_PART_FIELDS) {
            const std::string n = std::to_string(i + 1);
            problems.push_back(
                {"error | ошибка", "file 7_conf_sprites_cfgs.asm have error with " + n +
                                       " string. it should have 5 commas for split params.\n\nв "
                                       "файле 7_conf_sprites_cfgs.asm в строке номер " +
                                       n + " ошибка. нехватает запятой, разделяющей параметры."});
            return false;
        }
        if (source->statement(i).is("include") &&
            !load_sprite_cfg(buildtree::include_file(source->statement(i)), problems)) {
            return false;
        }
    }
    return true;
}

} // namespace

SpritePart sprite_part_of(std::vector<std::string> fields, const buildtree::AsmLayout& layout)
{
    fields.resize(std::max<std::size_t>(fields.size(), SPRITE_PART_FIELDS));
    // A name the file equates reads as its number; anything else as the tree writes numbers.
    const auto number = [&layout](const std::string& field) {
        const std::optional<std::int64_t> value = layout.number(field);
        return value ? static_cast<std::int32_t>(*value) : buildtree::read_number(field);
    };
    const auto offset = [&layout](const std::string& field) {
        const std::optional<std::int64_t> value = layout.number(field);
        return value ? static_cast<std::int16_t>(*value)
                     : buildtree::eval_plus_minus_expression(field);
    };
    SpritePart part;
    part.x = static_cast<std::uint8_t>(number(fields[0]));
    part.y = static_cast<std::uint8_t>(number(fields[1]));
    part.y_offset = offset(fields[2]);
    part.size_code = fields[3];
    part.tile_expr = fields[4];
    part.x_offset = offset(fields[5]);
    split_tile_field(part);
    return part;
}

SpritePart sprite_part_of(std::vector<std::string> fields)
{
    return sprite_part_of(std::move(fields), buildtree::AsmLayout(buildtree::AsmSource()));
}

int sprite_size_code(const std::string& text)
{
    for (std::size_t i = 0; i < SPRITE_SIZE_CODES.size(); ++i) {
        if (text == SPRITE_SIZE_CODES[i]) {
            return int(i);
        }
    }
    return -1;
}

int sprite_width(const std::string& size_code)
{
    const int code = sprite_size_code(size_code);
    return code < 0 ? 32 : sprite_size_to_pixels(code, 1);
}

int sprite_height(const std::string& size_code)
{
    const int code = sprite_size_code(size_code);
    return code < 0 ? 32 : sprite_size_to_pixels(code, 2);
}

std::int16_t sprite_size_to_pixels(int code, int what)
{
    if (code < 0 || code > 15) {
        return 0;
    }
    const int w = code / 4 + 1;
    const int h = code % 4 + 1;
    switch (what) {
    case 0:
        return std::int16_t(w * h);
    case 1:
        return std::int16_t(8 * w);
    case 2:
        return std::int16_t(8 * h);
    default:
        return 0;
    }
}

void load_sprite_pointers(buildtree::Problems& problems)
{
    State& s = state();
    const std::optional<buildtree::AsmSource> source =
        buildtree::AsmSource::read("gfx\\sprites_gfx\\2_main_sprites_ptrs.asm");
    if (!source) {
        problems.push_back({"!", "2_main_sprites_ptrs.asm"});
        return;
    }
    // The long words come in pairs: the sprite's slot, which is not used, then its
    // configuration, however the pairs are laid out.
    const std::vector<buildtree::AsmValue> values =
        buildtree::read_tree_table_at(buildtree::AsmLayout(*source), *source, buildtree::FILE_START,
                                      buildtree::tree_table("sprite_pointers"));
    for (std::size_t k = 1; k < values.size() && s.sprite_pointers.size() < SPRITE_POINTERS;
         k += 2) {
        s.sprite_pointers.push_back(cut_at(values[k].text, "|"));
    }
}

namespace {

constexpr std::size_t NO_LINE = std::size_t(-1);

// Fills `frame` from its words, the count first. False when they end inside a part.
bool fill_frame(ScannedFrame& frame, const std::vector<buildtree::AsmValue>& words,
                const buildtree::AsmLayout& layout)
{
    const std::size_t fields = words.size() - 1;
    if (fields % SPRITE_PART_FIELDS != 0) {
        return false;
    }
    const std::optional<std::int64_t> last = words.front().number();
    const std::size_t found = fields / SPRITE_PART_FIELDS;
    const std::size_t announced = last && *last >= 0 ? std::size_t(*last) + 1 : 0;
    frame.parts.assign(std::max(found, announced), {});
    frame.part_words.assign(frame.parts.size(), {});
    for (std::size_t p = 0; p < found; ++p) {
        const auto first = words.begin() + std::ptrdiff_t(1 + p * SPRITE_PART_FIELDS);
        frame.part_words[p].assign(first, first + SPRITE_PART_FIELDS);
        std::vector<std::string> texts;
        for (const buildtree::AsmValue& word : frame.part_words[p]) {
            texts.push_back(word.text);
        }
        frame.parts[p] = sprite_part_of(std::move(texts), layout);
    }
    return true;
}

// Reads the frames of a configuration file a chain at a time: a frame from a label (or from data
// no label names), then each frame whose count word starts a line right after it.
class FrameScanner {
public:
    explicit FrameScanner(const buildtree::AsmSource& source)
        : m_source(source), m_layout(source), m_table(buildtree::tree_table("sprite frame"))
    {
    }

    std::optional<std::vector<ScannedFrame>> scan()
    {
        for (std::size_t i = 0; i < m_source.size(); ++i) {
            const buildtree::AsmStatement& statement = m_source.statement(i);
            const bool label = statement.names_offset();
            if (m_last != NO_LINE && i <= m_last) {
                if (!label || i > m_first) {
                    continue; // the game reads the frame on through a label inside it
                }
                // A label stacked on the frame's: the frame is this label's, the one above keeps
                // none of it.
                m_frames.resize(m_head + 1);
                m_frames[m_head].parts.clear();
                m_frames[m_head].part_words.clear();
            }
            if (label) {
                m_frames.push_back({statement.label, {}, {}});
            } else if (statement.data_size() == 0 && statement.repeat_size() == 0) {
                continue;
            } else if (m_last != NO_LINE || !m_frames.front().parts.empty() ||
                       m_frames.size() > 1) {
                m_frames.push_back({});
            }
            if (!read_chain(i, m_frames.size() - 1)) {
                return std::nullopt;
            }
        }
        return std::move(m_frames);
    }

private:
    bool read_chain(std::size_t start, std::size_t slot)
    {
        m_head = slot;
        m_first = NO_LINE;
        m_last = NO_LINE;
        for (;;) {
            const std::vector<buildtree::AsmValue> words =
                buildtree::read_tree_table_at(m_layout, m_source, start, m_table);
            if (words.empty()) {
                return true;
            }
            m_frames[slot].line = start;
            if (!fill_frame(m_frames[slot], words, m_layout)) {
                return false;
            }
            m_first = std::min(m_first, words.front().line);
            m_last = words.back().line;
            if (!words.front().number()) {
                // No count to go by: nothing after it in the run is a frame.
                m_last = buildtree::read_on_from_tree_table(m_layout, start, m_table, NO_LINE)
                             .back()
                             .line;
                return true;
            }
            const std::vector<buildtree::AsmValue> more =
                buildtree::read_on_from_tree_table(m_layout, start, m_table, words.size() + 1);
            if (more.size() <= words.size() || !starts_follower(more.back())) {
                return true;
            }
            start = more.back().line;
            m_frames.push_back({});
            slot = m_frames.size() - 1;
        }
    }

    // True when `count`, the word after a frame, opens a follower: it starts its line and no
    // label names it.
    bool starts_follower(const buildtree::AsmValue& count) const
    {
        if (count.operand != 0 || count.form != buildtree::AsmDatumForm::VALUE || count.composed) {
            return false;
        }
        for (std::size_t line = m_last + 1; line <= count.line; ++line) {
            if (m_source.statement(line).names_offset()) {
                return false;
            }
        }
        return true;
    }

    const buildtree::AsmSource& m_source;
    const buildtree::AsmLayout m_layout;
    const buildtree::TreeTable& m_table;
    std::vector<ScannedFrame> m_frames = std::vector<ScannedFrame>(1);
    std::size_t m_head = 0;        // the frame the last chain began with
    std::size_t m_first = NO_LINE; // the lines the last chain's words span
    std::size_t m_last = NO_LINE;
};

} // namespace

std::optional<std::vector<ScannedFrame>> scan_sprite_cfg(const buildtree::AsmSource& source)
{
    return FrameScanner(source).scan();
}

bool load_sprite_cfg(const std::string& path, buildtree::Problems& problems)
{
    State& s = state();
    const std::optional<buildtree::AsmSource> source = buildtree::AsmSource::read(path);
    if (!source) {
        problems.push_back({"!", path});
        return true;
    }
    const std::optional<std::vector<ScannedFrame>> frames = scan_sprite_cfg(*source);
    if (!frames) {
        return refuse_config_line(path, problems);
    }
    // Parts before the first label land in the unused entry 0, as they always have.
    SpriteConfig& before = s.sprite_configs.front();
    const ScannedFrame& first = frames->front();
    if (!first.part_words.empty()) {
        before.parts = first.parts;
    }
    for (std::size_t f = 1; f < frames->size(); ++f) {
        s.sprite_configs.push_back({(*frames)[f].label, path, (*frames)[f].parts});
    }
    return true;
}

bool load_sprite_sources(buildtree::Problems& problems)
{
    load_sprite_pointers(problems);
    if (!read_conf_file(problems)) {
        return false;
    }
    read_path_file(problems);
    read_maths_file(problems);
    link_parts();
    State& s = state();
    s.sprite_list = s.sprite_configs;
    s.sprite_gfx_list = s.sprite_gfx_files;
    return true;
}

std::vector<std::vector<std::string>> list_sprite_cfg_parts(const std::string& label)
{
    std::vector<std::vector<std::string>> rows;
    State& s = state();
    const auto found = std::find_if(s.sprite_list.begin(), s.sprite_list.end(),
                                    [&label](const SpriteConfig& c) { return c.label == label; });
    if (found == s.sprite_list.end()) {
        return rows;
    }
    s.sprite_cfg_edit_path = found->path;
    for (auto it = found; it != s.sprite_list.end(); ++it) {
        if (it->path != s.sprite_cfg_edit_path) {
            continue;
        }
        const std::size_t index = std::size_t(it - s.sprite_list.begin());
        for (std::size_t j = 0; j < it->parts.size(); ++j) {
            const SpritePart& p = it->parts[j];
            const std::int64_t size = buildtree::tree_file_size(p.gfx_path);
            const bool first = j == 0;
            rows.push_back({std::to_string(index), std::to_string(j), first ? it->label : "",
                            first ? std::to_string(it->parts.size() - 1) : "", std::to_string(p.x),
                            std::to_string(p.y), std::to_string(p.y_offset), p.size_code,
                            p.tile_expr, std::to_string(p.x_offset),
                            std::to_string(size > 0 ? size / 32 : 0)});
        }
    }
    return rows;
}

} // namespace objgfx
