// The mentat page's edit canvases: which one a layer's frame is drawn on.
#include "objgfx/state.h"
#include "platform/ui/model.h"
#include "screens/mentat_drawing.h"
#include "shell/mentats/mentat_page.h"
#include "shell/shell_fixture.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(MentatEditCanvas, LayerFiveIsAnEyesFrameAndLayerSixAMouthFrame)
{
    testenv::TempTree tree(testenv::TreeStart::EMPTY, shelltest::reset_every_state);
    auto& colours = objgfx::state().mentat_palettes[6].colours;
    for (std::size_t k = 0; k < 16; ++k)
        colours[k] = ui::rgb(int(k) * 16, 0, 0);
    colours[0] = objgfx::MAGENTA;
    auto record = std::make_unique<objgfx::MentatPicture>();
    ui::Model& m = ui::model();
    m.open_window(1, 0, 0, 900, 600, "main");
    m.create_control(shell::MENTAT_EYES_EDIT_CANVAS, ui::ControlKind::CANVAS, 0, 0, 192, 96);
    m.create_control(shell::MENTAT_MOUTH_EDIT_CANVAS, ui::ControlKind::CANVAS, 0, 100, 224, 160);
    record->eye_frames[5].fill(3);
    record->mouth_frames[1].fill(5);
    shell::show_mentat_frame_on_edit_canvas(6, *record, 5);
    EXPECT_EQ(m.canvas_picture(shell::MENTAT_EYES_EDIT_CANVAS).pixel(191, 95) & 0xFFFFFFu,
              colours[3]);
    EXPECT_EQ(m.canvas_picture(shell::MENTAT_MOUTH_EDIT_CANVAS).pixel(0, 0) & 0xFFFFFFu,
              ui::rgb(255, 255, 255));
    shell::show_mentat_frame_on_edit_canvas(6, *record, 6);
    EXPECT_EQ(m.canvas_picture(shell::MENTAT_MOUTH_EDIT_CANVAS).pixel(223, 159) & 0xFFFFFFu,
              colours[5]);
    EXPECT_FALSE(m.pictures().exists(screens::PICTURE_MOUTH_EDIT)) << "the backing pictures stay";
}

} // namespace
