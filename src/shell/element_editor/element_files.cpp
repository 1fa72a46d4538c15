// The tile-file and matrix lists of the element editor: switching with the save prompts, "save
// gfx", "save matrix" and "add to list".
#include "buildtree/tree_file.h"
#include "buildtree/tree_text.h"
#include "platform/os/atomic_file.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "screens/element_editing.h"
#include "screens/screen_loading.h"
#include "screens/screen_render.h"
#include "screens/state.h"
#include "shell/app/kit/element_rows.h"
#include "shell/app/kit/save_question.h"
#include "shell/app/kit/tool_pictures.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/problems_view.h"
#include "shell/app/state.h"
#include "shell/element_editor/element_editor.h"

#include <algorithm>
#include <filesystem>

namespace shell {

namespace {

constexpr int SCREENS_PAGE_MARKER = 1674; // the page's picture that its own actions remove

std::string tree_path(const ElementEditor& editor, const std::string& name)
{
    return "ZOQ\\" + editor.folder + "\\" + name;
}

void report_not_saved()
{
    refuse_element_edit();
    ui::message_box("Error", "problem with saving file");
}

// A name the screen's lists can hold, written into the screen's folder; false (reported) when
// it cannot be.
bool write_element_file(const ElementEditor& editor, const std::string& name,
                        std::string_view bytes)
{
    if (editor.folder.empty() || !screens::plain_file_name(name) ||
        !buildtree::write_tree_bytes(tree_path(editor, name), bytes)) {
        report_not_saved();
        return false;
    }
    return true;
}

// An empty tile file would stop the next loading of the screen: never written (refused).
bool gfx_writable(const ElementEditor& editor)
{
    if (editor.gfx.empty()) {
        refuse_element_edit();
        ui::message_box("Error", "the element has no tiles to save | в элементе нет тайлов");
        return false;
    }
    return true;
}

bool matrix_writable(const ElementEditor& editor)
{
    if (editor.matrix.w == 0 || editor.matrix.h == 0) {
        refuse_element_edit();
        return false;
    }
    return true;
}

bool write_gfx(const ElementEditor& editor, const std::string& name)
{
    return gfx_writable(editor) &&
           write_element_file(editor, name,
                              std::string_view(reinterpret_cast<const char*>(editor.gfx.data()),
                                               editor.gfx.size()));
}

bool write_matrix(const ElementEditor& editor, const std::string& name)
{
    return matrix_writable(editor) &&
           write_element_file(editor, name, screens::matrix_bytes(editor.matrix, 3));
}

// The requester starts in the screen's folder; it takes a real path, not a tree path.
std::string ask_file(const ElementEditor& editor, const char* title, const char* pattern,
                     const char* extension)
{
    const std::filesystem::path folder = buildtree::resolve_tree_path("ZOQ\\" + editor.folder);
    const std::string start = folder.empty() ? "" : std::filesystem::absolute(folder).string();
    const std::string answer = ui::save_file_requester(title, start, pattern);
    return screens::element_file_name(answer, extension);
}

// "" when cancelled, or refused before the question for an element with nothing to write.
std::string ask_gfx_file(const ElementEditor& editor)
{
    return gfx_writable(editor) ? ask_file(editor, "Save gfx file as", "(*.smd)|*.smd", ".smd")
                                : "";
}

std::string ask_matrix_file(const ElementEditor& editor)
{
    return matrix_writable(editor)
               ? ask_file(editor, "Save matrix file as", "(*.mtrx)|*.mtrx", ".mtrx")
               : "";
}

screens::GfxRecord* gfx_record(const std::string& name)
{
    auto& files = screens::state().screen_gfx;
    const auto it = std::find_if(files.begin() + 1, files.end(),
                                 [&](const screens::GfxRecord& g) { return g.name == name; });
    return it == files.end() ? nullptr : &*it;
}

void show_matrix_size(const ElementEditor& editor)
{
    ui::Model& m = ui::model();
    m.set_text(FIELD_ELEMENT_WIDTH, std::to_string(editor.matrix.w));
    m.set_text(FIELD_ELEMENT_HEIGHT, std::to_string(editor.matrix.h));
}

void matrix_saved_under_new_name(ElementEditor& editor, const std::string& name)
{
    screens::load_screen_matrices(editor.folder);
    fill_element_matrix_list(editor, name);
}

} // namespace

void fill_element_gfx_list(const ElementEditor&, const std::string& chosen)
{
    ui::Model& m = ui::model();
    m.clear_items(COMBO_ELEMENT_GFX);
    m.add_item(COMBO_ELEMENT_GFX, -1, "new");
    int at = 0;
    const auto& files = screens::state().screen_gfx;
    for (std::size_t i = 1; i < files.size(); ++i) {
        m.add_item(COMBO_ELEMENT_GFX, -1, files[i].name);
        if (at == 0 && files[i].name == chosen)
            at = int(i);
    }
    m.set_state(COMBO_ELEMENT_GFX, at);
}

void fill_element_matrix_list(const ElementEditor&, const std::string& chosen)
{
    ui::Model& m = ui::model();
    m.clear_items(COMBO_ELEMENT_MATRIX);
    m.add_item(COMBO_ELEMENT_MATRIX, -1, "new");
    int at = 0;
    const auto& matrices = screens::state().screen_matrices;
    for (std::size_t i = 1; i < matrices.size(); ++i) {
        m.add_item(COMBO_ELEMENT_MATRIX, -1, matrices[i].name);
        if (at == 0 && matrices[i].name == chosen)
            at = int(i);
    }
    m.set_state(COMBO_ELEMENT_MATRIX, at);
}

int copy_element_blob(ElementEditor& editor)
{
    ui::Model& m = ui::model();
    reset_element_preview(editor);
    editor.gfx.clear();
    editor.gfx_name.clear();
    const int p = std::max(0, m.state(COMBO_ELEMENT_GFX));
    const auto& files = screens::state().screen_gfx;
    if (p > 0 && std::size_t(p) < files.size()) {
        editor.gfx_name = files[std::size_t(p)].name;
        editor.gfx = files[std::size_t(p)].data;
    }
    if (editor.matrix.w != 0 && editor.matrix.h != 0)
        post_element_click(BUTTON_ELEMENT_DRAW);
    else
        free_element_view(CANVAS_ELEMENT);
    return p;
}

int select_matrix_entry(ElementEditor& editor)
{
    ui::Model& m = ui::model();
    free_element_view(CANVAS_MATRIX_VIEW);
    const int p = std::max(0, m.state(COMBO_ELEMENT_MATRIX));
    const auto& matrices = screens::state().screen_matrices;
    editor.matrix = p > 0 && std::size_t(p) < matrices.size() ? matrices[std::size_t(p)]
                                                              : screens::MatrixRecord{};
    editor.cell_x = editor.cell_y = -1;
    show_matrix_size(editor);
    if (editor.anim)
        m.set_text(FIELD_ELEMENT_HEIGHT, "1");
    if (editor.matrix.w != 0 && editor.matrix.h != 0) {
        post_element_click(BUTTON_MATRIX_DRAW);
        post_element_click(BUTTON_ELEMENT_DRAW);
    } else {
        free_element_view(CANVAS_ELEMENT);
    }
    return p;
}

void on_element_gfx_list(ElementEditor& editor)
{
    ui::Model& m = ui::model();
    if (!editor.gfx_changed) {
        editor.preview_edited = false;
        editor.loaded_gfx_index = copy_element_blob(editor);
        return;
    }
    const std::string t = m.item_text(COMBO_ELEMENT_GFX, editor.loaded_gfx_index);
    const ui::MessageAnswer answer = ask_to_save_changes("gfx file " + t, "файле графики " + t);
    if (answer == ui::MessageAnswer::CANCEL) {
        m.set_state(COMBO_ELEMENT_GFX, editor.loaded_gfx_index);
        return;
    }
    editor.preview_edited = false;
    if (answer == ui::MessageAnswer::NO) {
        editor.loaded_gfx_index = copy_element_blob(editor);
        editor.gfx_changed = false;
        return;
    }
    if (!editor.gfx_name.empty()) {
        // Nothing is believed saved that was not written.
        if (!write_gfx(editor, editor.gfx_name)) {
            m.set_state(COMBO_ELEMENT_GFX, editor.loaded_gfx_index);
            return;
        }
        if (screens::GfxRecord* record = gfx_record(editor.gfx_name))
            record->data = editor.gfx;
        editor.loaded_gfx_index = copy_element_blob(editor);
        editor.gfx_changed = false;
        return;
    }
    const std::string name = ask_gfx_file(editor);
    if (name.empty() || !write_gfx(editor, name)) {
        m.set_state(COMBO_ELEMENT_GFX, editor.loaded_gfx_index);
        return;
    }
    editor.gfx_changed = false;
    show_problems(screens::load_screen_gfx_files(editor.folder));
    fill_element_gfx_list(editor, name);
}

void on_element_matrix_list(ElementEditor& editor)
{
    ui::Model& m = ui::model();
    reset_element_preview(editor);
    editor.preview_edited = false;
    if (!editor.matrix_changed) {
        editor.loaded_matrix_index = select_matrix_entry(editor);
        return;
    }
    const std::string t = m.item_text(COMBO_ELEMENT_MATRIX, editor.loaded_matrix_index);
    const ui::MessageAnswer answer = ask_to_save_changes("file matrix " + t, "файле матрицы " + t);
    if (answer == ui::MessageAnswer::CANCEL) {
        m.set_state(COMBO_ELEMENT_MATRIX, editor.loaded_matrix_index);
        return;
    }
    auto& matrices = screens::state().screen_matrices;
    if (answer == ui::MessageAnswer::NO) {
        editor.matrix_changed = false;
        const int loaded = editor.loaded_matrix_index;
        if (loaded > 0 && std::size_t(loaded) < matrices.size()) {
            screens::MatrixRecord& record = matrices[std::size_t(loaded)];
            screens::load_matrix_file(buildtree::resolve_tree_path(tree_path(editor, record.name)),
                                      record);
        }
        editor.loaded_matrix_index = select_matrix_entry(editor);
        return;
    }
    if (!editor.matrix.name.empty()) {
        if (!write_matrix(editor, editor.matrix.name)) {
            m.set_state(COMBO_ELEMENT_MATRIX, editor.loaded_matrix_index);
            return;
        }
        editor.matrix_changed = false;
        show_matrix_size(editor);
        const int loaded = editor.loaded_matrix_index;
        if (loaded > 0 && std::size_t(loaded) < matrices.size()) {
            matrices[std::size_t(loaded)] = editor.matrix;
            matrices[std::size_t(loaded)].planes = 3;
        }
        editor.loaded_matrix_index = select_matrix_entry(editor);
        return;
    }
    const std::string name = ask_matrix_file(editor);
    if (name.empty() || !write_matrix(editor, name)) {
        m.set_state(COMBO_ELEMENT_MATRIX, editor.loaded_matrix_index);
        return;
    }
    editor.matrix_changed = false;
    show_matrix_size(editor);
    matrix_saved_under_new_name(editor, name);
    editor.loaded_matrix_index = select_matrix_entry(editor);
}

void save_element_gfx(ElementEditor& editor)
{
    const ui::MessageAnswer answer =
        ui::message_box("Attention | Внимание",
                        "You are sure wants to save this image?\n\nВы действительно хотите "
                        "сохранить это изображение?",
                        ui::MessageButtons::YES_NO);
    if (answer != ui::MessageAnswer::YES)
        return;
    editor.preview_edited = false;
    if (editor.gfx_name.empty()) {
        const std::string name = ask_gfx_file(editor);
        if (name.empty())
            return;
        if (write_gfx(editor, name)) {
            editor.gfx_changed = false;
            editor.gfx_name = name;
        }
        show_problems(screens::load_screen_gfx_files(editor.folder));
        fill_element_gfx_list(editor, editor.gfx_name);
        editor.loaded_gfx_index = std::max(0, ui::model().state(COMBO_ELEMENT_GFX));
        return;
    }
    // Without the canvas there is no picture to cut: the tiles are written as they are.
    rebuild_element_tiles(editor, editor.element_picture);
    if (!write_gfx(editor, editor.gfx_name))
        return;
    editor.loaded_gfx_index = std::max(0, ui::model().state(COMBO_ELEMENT_GFX));
    if (screens::GfxRecord* record = gfx_record(editor.gfx_name))
        record->data = editor.gfx;
    editor.gfx_changed = false;
}

void save_element_matrix(ElementEditor& editor)
{
    ui::Model& m = ui::model();
    const bool is_new = editor.matrix.name.empty();
    std::string name = editor.matrix.name;
    if (is_new) {
        name = ask_matrix_file(editor);
        if (name.empty())
            return;
    }
    if (!write_matrix(editor, name))
        return;
    editor.matrix_changed = false;
    editor.matrix.name = name;
    editor.matrix.planes = 3;
    show_matrix_size(editor);
    if (is_new) {
        matrix_saved_under_new_name(editor, name);
        editor.loaded_matrix_index = std::max(0, m.state(COMBO_ELEMENT_MATRIX));
        return;
    }
    editor.loaded_matrix_index = std::max(0, m.state(COMBO_ELEMENT_MATRIX));
    auto& matrices = screens::state().screen_matrices;
    if (editor.loaded_matrix_index > 0 && std::size_t(editor.loaded_matrix_index) < matrices.size())
        matrices[std::size_t(editor.loaded_matrix_index)] = editor.matrix;
}

void add_element_to_list(ElementEditor& editor)
{
    ui::Model& m = ui::model();
    if (m.state(COMBO_ELEMENT_GFX) <= 0 || m.state(COMBO_ELEMENT_MATRIX) <= 0 ||
        editor.layer_code < 0 || editor.layer_code >= screens::LAYER_CODES) {
        refuse_element_edit();
        return;
    }
    // The names the lists show: a file saved under a new name is chosen there.
    const std::string gfx = m.text(COMBO_ELEMENT_GFX);
    const std::string matrix = m.text(COMBO_ELEMENT_MATRIX);
    auto& elements = screens::state().screen_layers[std::size_t(editor.layer_code)].elements;
    const int list = editor.list_control;
    int row = editor.element_row;
    if (row < 1) {
        if (elements.size() > screens::MAX_ELEMENTS) {
            refuse_element_edit();
            return;
        }
        screens::ScreenElement element;
        element.gfx = gfx;
        element.matrix = matrix;
        element.palette = editor.palette_number;
        elements.push_back(element);
        row = int(elements.size()) - 1;
        if (list != 0) {
            const int added = m.add_item(list, -1, gfx);
            element_row_cells(list, added, element);
            m.ensure_visible(list, added);
        }
    } else if (std::size_t(row) < elements.size()) {
        screens::ScreenElement& element = elements[std::size_t(row)];
        element.gfx = gfx;
        element.matrix = matrix;
        element.palette = editor.palette_number;
        if (list != 0) {
            m.set_item_text(list, row - 1, 0, gfx);
            m.set_item_text(list, row - 1, 1, matrix);
            m.set_item_text(list, row - 1, 2, std::to_string(editor.palette_number));
        }
    } else {
        refuse_element_edit();
        return;
    }
    if (list != 0)
        m.set_state(list, -1);
    m.free_control(SCREENS_PAGE_MARKER);
    editor.layer_changed = true;
    editor.quit = true;
}

} // namespace shell
