// The Modulation Editor headless: the song's modulations listed and shown, steps added, changed
// and deleted, the file written in the layout the project reader takes (worked out by hand), the
// instrument the note sounds with, and play with its tempo held and its frequency shown.
#include "shell/modulation_editor/modulation_editor.h"
#include "shell/sound_editor_fixture.h"
#include "support/eventually.h"

namespace shelltest {
namespace {

using namespace shell;

class ModulationEditorTest : public SoundEditorTest {
protected:
    ModulationEditor editor;

    void SetUp() override
    {
        drivers::OpenOPNDriver(3);
        sound::State& ss = sound::state();
        // An FM voice of the song, its operator mask in the high nibble as the bank keeps it.
        Bytes patch(39, 0);
        patch[3] = 0x3C;
        patch[37] = 0x30;
        ss.instruments.push_back({"lead", patch, {}});
        ss.modulations.push_back({"вибрато", -3, {}, {{2, 16}, {4, -8}}, tree / "song/vib.mod"});
        ss.modulations.push_back({"drop", 0, {}, {}, tree / "song/drop.mod"});
        tree.write("song/vib.mod", "");
        tree.write("song/drop.mod", "");
        ASSERT_TRUE(open_modulation_editor(editor));
    }
    void TearDown() override { close_modulation_editor(editor); }

    void handle(const ui::Event& event) override { handle_modulation_editor_event(editor, event); }
    static std::vector<std::string> steps()
    {
        std::vector<std::string> rows;
        ui::Model& m = ui::model();
        for (int row = 0; row < m.item_count(LIST_MODULATION_STEPS); ++row)
            rows.push_back(m.item_text(LIST_MODULATION_STEPS, row, 0) + " " +
                           m.item_text(LIST_MODULATION_STEPS, row, 1));
        return rows;
    }
};

TEST_F(ModulationEditorTest, OpensOnTheFirstModulationWithTheNotesVoiceLoaded)
{
    ui::Model& m = ui::model();
    EXPECT_EQ(m.item_text(LIST_MODULATIONS, 0), "вибрато");
    EXPECT_EQ(m.item_text(LIST_MODULATIONS, 1), "drop");
    EXPECT_EQ(m.text(FIELD_START_PITCH), "-3");
    EXPECT_EQ(steps(), (std::vector<std::string>{"2 16", "4 -8"}));
    EXPECT_EQ(m.text(FIELD_MODULATION_BPM), "150");
    EXPECT_EQ(m.text(FIELD_MODULATION_NOTE), "45");
    EXPECT_EQ(m.text(FIELD_MODULATION_DURATION), "70");
    EXPECT_EQ(editor.key_on_mask, 3);
    EXPECT_EQ(drivers::opn_mirror_load(0, 0xB0), 0x3C) << "the voice sits on channel 1";
    m.user_select_row(LIST_MODULATIONS, 1);
    pump();
    EXPECT_EQ(m.text(FIELD_START_PITCH), "0");
    EXPECT_TRUE(steps().empty());
}

TEST_F(ModulationEditorTest, StepsAreAddedChangedDeletedAndSaved)
{
    ui::Model& m = ui::model();
    type(FIELD_STEP_TICKS, "3");
    type(FIELD_STEP_VALUE, "-300");
    click(BUTTON_STEP_ADD);
    type(FIELD_STEP_TICKS, "0"); // a step lasts at least one tick
    type(FIELD_STEP_VALUE, "40000");
    m.user_select_row(LIST_MODULATION_STEPS, 0);
    pump();
    EXPECT_EQ(m.text(FIELD_STEP_TICKS), "2") << "a chosen step fills the fields";
    type(FIELD_STEP_TICKS, "0");
    type(FIELD_STEP_VALUE, "40000");
    click(BUTTON_STEP_SET);
    m.user_select_row(LIST_MODULATION_STEPS, 1);
    pump();
    click(BUTTON_STEP_DELETE);
    EXPECT_EQ(steps(), (std::vector<std::string>{"1 32767", "3 -300"}));
    type(FIELD_START_PITCH, "-256");
    expect_boxes(1);
    click(BUTTON_MODULATION_SAVE);
    EXPECT_EQ(take_boxes(), (std::vector<std::string>{"Attention | Внимание / Done | Сохранено"}));
    // start -256; 1 tick of +32767; 3 ticks of -300 (0xFED4); end
    EXPECT_EQ(tree.read("song/vib.mod"),
              str({0x00, 0xFF, 0x01, 0xFF, 0x7F, 0x03, 0xD4, 0xFE, 0x00}));
}

// ctrl+a and BackSpace in the start pitch, then a click on Save: the field keeps the pitch it
// showed, and the file gets it.
TEST_F(ModulationEditorTest, AnEmptiedStartPitchKeepsItsValue)
{
    ui::Model& m = ui::model();
    m.user_focus(FIELD_START_PITCH);
    type(FIELD_START_PITCH, "");
    m.user_focus(BUTTON_MODULATION_SAVE);
    pump();
    expect_boxes(1);
    click(BUTTON_MODULATION_SAVE);
    EXPECT_EQ(take_boxes(), (std::vector<std::string>{"Attention | Внимание / Done | Сохранено"}));
    EXPECT_EQ(m.text(FIELD_START_PITCH), "-3");
    // start -3; 2 ticks of +16; 4 ticks of -8; end
    EXPECT_EQ(tree.read("song/vib.mod"),
              str({0xFD, 0xFF, 0x02, 0x10, 0x00, 0x04, 0xF8, 0xFF, 0x00}));
}

TEST_F(ModulationEditorTest, SaveReportsAFileItCannotWrite)
{
    editor.modulations[0].path = tree / "no/such/folder/vib.mod";
    expect_boxes(1);
    click(BUTTON_MODULATION_SAVE);
    EXPECT_EQ(take_boxes(), (std::vector<std::string>{
                                "error | ошибка / file vib.mod is busy for rewrite | файл vib.mod "
                                "занят другим приложением"}));
}

TEST_F(ModulationEditorTest, PlayHoldsTheTempoAndShowsTheFrequency)
{
    ui::Model& m = ui::model();
    m.user_select_row(LIST_MODULATIONS, 1); // no steps: the note keeps its start pitch
    pump();
    type(FIELD_MODULATION_BPM, "20");
    type(FIELD_START_PITCH, "-256");
    click(BUTTON_MODULATION_PLAY);
    EXPECT_EQ(m.text(FIELD_MODULATION_BPM), "40");
    ASSERT_TRUE(editor.demo.stop_and_join());
    show_modulation_frequency(editor);
    // A semitone below note 45: note 44, block 3, F-number 1022 (0x3FE).
    EXPECT_EQ(m.text(FIELD_MODULATION_FREQUENCY), "1BFE");
}

// An empty "Dur" still ends the note keyed off, and the one step of the modulation sounds: the
// chip is left keyed off a semitone up (note 46, block 3, F-number 1147, 0x47B).
TEST_F(ModulationEditorTest, PlayWithAnEmptyLengthEndsKeyedOffOnTheLastStep)
{
    ui::Model& m = ui::model();
    m.user_select_row(LIST_MODULATIONS, 1);
    pump();
    type(FIELD_STEP_TICKS, "1");
    type(FIELD_STEP_VALUE, "256");
    click(BUTTON_STEP_ADD);
    type(FIELD_MODULATION_BPM, "255");
    type(FIELD_MODULATION_DURATION, "");
    click(BUTTON_MODULATION_PLAY);
    // Ten ticks of 11 ms.
    ASSERT_TRUE(testenv::eventually([&] { return !editor.demo.running(); }));
    EXPECT_EQ(drivers::opn_mirror_load(0, 0x28), 0x00);
    EXPECT_EQ(drivers::opn_mirror_load(0, 0xA4), 0x1C);
    EXPECT_EQ(drivers::opn_mirror_load(0, 0xA0), 0x7B);
}

} // namespace
} // namespace shelltest
