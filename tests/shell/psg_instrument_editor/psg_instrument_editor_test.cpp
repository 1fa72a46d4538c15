// The PSG instrument editor headless: its opening values, the value buttons at and inside their
// ranges, play and stop on the envelope stepper's channels, patches loaded from the list and from
// "Load" (files of the wrong size refused), saved in place and with "Save as", and the level
// graph, which nothing draws once the window is gone.
#include "drivers/psg_envelope.h"
#include "platform/ui/model.h"
#include "shell/psg_instrument_editor/psg_instrument_editor.h"
#include "shell/sound_editor_fixture.h"

#include <sys/stat.h>

namespace shelltest {
namespace {

using namespace shell;

class PsgEditorTest : public SoundEditorTest {
protected:
    PsgEditor editor;

    void SetUp() override
    {
        // The song's PSG instruments as the track list's menu reads them.
        tree.write("song/hat.raw", str({3, 5, 255, 15, 3, 4, 4}));
        tree.write("song/short.raw", str({2, 1, 9}));
        tree.write("song/odd.raw", str({5, 2, 31, 5, 0, 5, 20}));
        for (const char* name : {"hat", "short", "odd"})
            sound::state().instruments.push_back(
                {name, {}, tree / ("song/" + std::string(name) + ".raw")});
        ASSERT_TRUE(open_psg_instrument_editor(editor));
    }
    void TearDown() override { close_psg_instrument_editor(editor); }

    void handle(const ui::Event& event) override { handle_psg_editor_event(editor, event); }
    void double_click_row(int row)
    {
        ui::model().user_select_row(LIST_PSG_INSTRUMENTS, row, false);
        click(LIST_PSG_INSTRUMENTS, ui::TYPE_DOUBLE_CLICK);
    }
    static std::string field(int group) { return ui::model().text(psg_value_field(group)); }
    std::vector<std::string> fields() const
    {
        std::vector<std::string> out;
        for (int g = PSG_GROUP_ATTACK_RATE; g <= PSG_GROUP_DURATION; ++g)
            out.push_back(field(g));
        return out;
    }
};

TEST_F(PsgEditorTest, OpensWithItsStartValuesAndTheSongsInstruments)
{
    ui::Model& m = ui::model();
    EXPECT_EQ(m.find_window(WINDOW_PSG_EDITOR)->title, "PSG Instrument Editor");
    EXPECT_EQ(fields(), (std::vector<std::string>{"31", "0", "5", "5", "20", "56", "60"}));
    EXPECT_EQ(m.state(OPTION_PSG_TONE), 1);
    EXPECT_FALSE(m.control_enabled(COMBO_PSG_NOISE_MODE));
    EXPECT_EQ(m.item_count(LIST_PSG_INSTRUMENTS), 3);
    EXPECT_EQ(m.item_text(LIST_PSG_INSTRUMENTS, 2), "odd");
    for (int channel : {0, drivers::PSG_NOISE_CHANNEL}) {
        const drivers::PsgEnvelopeChannel env = drivers::psg_envelope_channel(channel);
        EXPECT_EQ(env.attack_rate, 31);
        EXPECT_EQ(env.decay_rate, 5);
        EXPECT_EQ(env.sustain_level, 5);
        EXPECT_EQ(env.release_rate, 20);
    }
}

TEST_F(PsgEditorTest, ValueButtonsStepInsideTheirRanges)
{
    struct Case {
        int group;
        const char* shown;
        bool plus;
        const char* result;
        bool changes;
    };
    const Case cases[] = {
        {PSG_GROUP_ATTACK_RATE, "31", true, "32", true},
        {PSG_GROUP_ATTACK_RATE, "32", true, "32", false},
        {PSG_GROUP_DECAY_RATE, "1", false, "1", false},
        {PSG_GROUP_RELEASE_RATE, "20", false, "19", true},
        // Levels are attenuations: "+" is louder, a lower number.
        {PSG_GROUP_ATTACK_LEVEL, "0", true, "0", false},
        {PSG_GROUP_ATTACK_LEVEL, "0", false, "1", true},
        {PSG_GROUP_SUSTAIN_LEVEL, "15", false, "15", false},
        {PSG_GROUP_SUSTAIN_LEVEL, "5", true, "4", true},
        {PSG_GROUP_NOTE, "95", true, "95", false},
        {PSG_GROUP_NOTE, "33", false, "33", false},
        {PSG_GROUP_NOTE, "56", true, "57", false},
        {PSG_GROUP_DURATION, "100", true, "100", false},
        {PSG_GROUP_DURATION, "2", false, "2", false},
        {PSG_GROUP_DURATION, "60", false, "59", false},
    };
    for (const Case& c : cases) {
        editor.changed = false;
        ui::model().set_text(psg_value_field(c.group), c.shown);
        click(c.plus ? psg_plus_button(c.group) : psg_minus_button(c.group));
        EXPECT_EQ(field(c.group), c.result) << c.group << " from " << c.shown;
        EXPECT_EQ(editor.changed, c.changes) << c.group << " from " << c.shown;
    }
}

TEST_F(PsgEditorTest, PlayHandsTheChangedEnvelopeToItsChannelOnce)
{
    click(psg_plus_button(PSG_GROUP_ATTACK_LEVEL)); // stays 0, no change
    click(psg_minus_button(PSG_GROUP_ATTACK_RATE)); // 30
    click(BUTTON_PSG_PLAY);
    drivers::PsgEnvelopeChannel env = drivers::psg_envelope_channel(0);
    EXPECT_EQ(env.attack_rate, 30);
    EXPECT_EQ(env.ticks_remaining, 60);
    EXPECT_EQ(env.ticks_total, 60);
    EXPECT_EQ(env.phase, 0);
    EXPECT_FALSE(editor.changed);
    // Without a change in between the second play keeps the channel's envelope as it is.
    drivers::set_psg_envelope(0, 7, 7, 7, 7, 7);
    click(BUTTON_PSG_PLAY);
    EXPECT_EQ(drivers::psg_envelope_channel(0).attack_rate, 7);
    click(BUTTON_PSG_STOP);
    EXPECT_EQ(drivers::psg_envelope_channel(0).ticks_remaining, 0);
    EXPECT_EQ(drivers::psg_envelope_channel(0).ticks_total, 0);
}

TEST_F(PsgEditorTest, NoisePlaysOnTheNoiseChannelWithTheChosenMode)
{
    ui::Model& m = ui::model();
    click(OPTION_PSG_NOISE);
    EXPECT_TRUE(m.control_enabled(COMBO_PSG_NOISE_MODE));
    EXPECT_EQ(editor.values.type, 3);
    m.user_set_state(COMBO_PSG_NOISE_MODE, 6);
    pump();
    EXPECT_EQ(editor.values.noise_mode, 6);
    click(psg_minus_button(PSG_GROUP_DURATION));
    click(BUTTON_PSG_PLAY);
    EXPECT_EQ(drivers::psg_envelope_channel(drivers::PSG_NOISE_CHANNEL).ticks_remaining, 59);
    EXPECT_EQ(drivers::psg_envelope_channel(0).ticks_remaining, 0);
    click(OPTION_PSG_TONE);
    EXPECT_FALSE(m.control_enabled(COMBO_PSG_NOISE_MODE));
    EXPECT_EQ(editor.values.type, 2);
}

TEST_F(PsgEditorTest, ListEntriesLoadTheirPatchFiles)
{
    ui::Model& m = ui::model();
    double_click_row(0); // hat: noise mode 5, rates 255 and 4, levels 15 and 3
    EXPECT_EQ(fields(), (std::vector<std::string>{"32", "3", "4", "15", "4", "56", "60"}));
    EXPECT_EQ(m.state(OPTION_PSG_NOISE), 1);
    EXPECT_EQ(m.state(COMBO_PSG_NOISE_MODE), 5);
    EXPECT_TRUE(editor.changed);
    double_click_row(1); // three bytes: the rest reads as 0
    EXPECT_EQ(fields(), (std::vector<std::string>{"9", "0", "1", "0", "1", "56", "60"}));
    EXPECT_EQ(m.state(OPTION_PSG_TONE), 1);
    EXPECT_FALSE(m.control_enabled(COMBO_PSG_NOISE_MODE));
    std::filesystem::remove(tree / "song/hat.raw");
    double_click_row(0); // cannot be opened: nothing happens
    EXPECT_EQ(field(PSG_GROUP_ATTACK_RATE), "9");
}

// Save writes to the selected entry, so one click shows its patch: an edit then saved changes
// only the edited byte.
TEST_F(PsgEditorTest, OneClickShowsThePatchThatSaveWritesTo)
{
    ui::model().user_select_row(LIST_PSG_INSTRUMENTS, 0, true); // hat
    pump();
    EXPECT_EQ(fields(), (std::vector<std::string>{"32", "3", "4", "15", "4", "56", "60"}));
    EXPECT_EQ(ui::model().state(OPTION_PSG_NOISE), 1);
    click(psg_plus_button(PSG_GROUP_DECAY_RATE));
    expect_boxes(1);
    click(BUTTON_PSG_SAVE);
    EXPECT_EQ(take_boxes(), (std::vector<std::string>{"Attention | Внимание / Done | Сохранено"}));
    EXPECT_EQ(tree.read("song/hat.raw"), str({3, 5, 255, 15, 3, 5, 4}));
    // A row chosen with the keys (a change without a click) shows its patch too.
    ui::model().user_select_row(LIST_PSG_INSTRUMENTS, 1, false); // short
    pump();
    EXPECT_EQ(fields(), (std::vector<std::string>{"9", "0", "1", "0", "1", "56", "60"}));
    EXPECT_EQ(ui::model().state(OPTION_PSG_TONE), 1);
}

TEST_F(PsgEditorTest, SaveWritesTheSelectedInstrumentsFileAndKeepsAnOddType)
{
    ASSERT_EQ(::chmod((tree / "song/odd.raw").c_str(), 0644), 0);
    double_click_row(2); // type 5 shows "noise"
    EXPECT_EQ(ui::model().state(OPTION_PSG_NOISE), 1);
    click(psg_plus_button(PSG_GROUP_ATTACK_RATE)); // 31 -> 32, stored as 255
    expect_boxes(1);
    click(BUTTON_PSG_SAVE);
    EXPECT_EQ(take_boxes(), (std::vector<std::string>{"Attention | Внимание / Done | Сохранено"}));
    EXPECT_EQ(tree.read("song/odd.raw"), str({5, 2, 255, 5, 0, 5, 20}));
    struct stat st {};
    ASSERT_EQ(::stat((tree / "song/odd.raw").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(PsgEditorTest, SaveRefusesWithoutSelectionAndReportsAFileItCannotWrite)
{
    expect_boxes(2);
    click(BUTTON_PSG_SAVE);
    sound::state().instruments[1].path = tree / "no/such/folder/hat.raw";
    ui::model().user_select_row(LIST_PSG_INSTRUMENTS, 0, false);
    click(BUTTON_PSG_SAVE);
    EXPECT_EQ(take_boxes(),
              (std::vector<std::string>{
                  "Attention | Внимание / For save you need to choice one of instrument from the "
                  "list. | Для сохранения инструмента следует выбрать один из списка.",
                  "Attention | Внимание / Cant create file of instrument. | Не могу создать файл "
                  "инструмента."}));
}

TEST_F(PsgEditorTest, LoadRefusesFilesNotSevenBytesLong)
{
    tree.write("six.raw", str(Bytes(6, 2)));
    tree.write("eight.raw", str(Bytes(8, 2)));
    tree.write("good.raw", str({2, 0, 12, 7, 1, 13, 14}));
    ui::HeadlessPresenter& ui_answers = ui::headless();
    for (const char* name : {"six.raw", "eight.raw", "missing.raw"}) {
        ui_answers.answer_text((tree / name).string());
        expect_boxes(1);
        ui::model().user_menu(ITEM_PSG_LOAD, WINDOW_PSG_EDITOR);
        pump();
        EXPECT_EQ(take_boxes(), (std::vector<std::string>{
                                    "enter path to RAW file / ",
                                    "attention! / probably it is not PSG instrument file."}))
            << name;
        EXPECT_EQ(field(PSG_GROUP_ATTACK_RATE), "31") << name;
    }
    ui::model().user_select_row(LIST_PSG_INSTRUMENTS, 1, false);
    ui_answers.answer_text((tree / "good.raw").string());
    ui::model().user_menu(ITEM_PSG_LOAD, WINDOW_PSG_EDITOR);
    pump();
    EXPECT_EQ(fields(), (std::vector<std::string>{"12", "1", "13", "7", "14", "56", "60"}));
    EXPECT_EQ(ui::model().state(LIST_PSG_INSTRUMENTS), -1);
    const ui::DialogRequest& asked = ui_answers.shown().back();
    EXPECT_EQ(asked.title, "enter path to RAW file");
}

TEST_F(PsgEditorTest, SaveAsAppendsTheExtensionUnlessItEndsInExactlyRaw)
{
    ui::HeadlessPresenter& ui_answers = ui::headless();
    struct Case {
        const char* chosen;
        const char* written;
    };
    const Case cases[] = {{"a", "a.raw"}, {"B.RAW", "B.RAW.raw"}, {"c.raw", "c.raw"}};
    std::filesystem::create_directories(tree / "out");
    for (const Case& c : cases) {
        ui_answers.answer_text((tree / "out" / c.chosen).string());
        expect_boxes(1);
        ui::model().user_menu(ITEM_PSG_SAVE_AS, WINDOW_PSG_EDITOR);
        pump();
        EXPECT_EQ(take_boxes(),
                  (std::vector<std::string>{"Please choose file to save / ",
                                            "Attention | Внимание / Done | Сохранено"}));
        EXPECT_EQ(tree.read("out/" + std::string(c.written)), str({2, 0, 31, 5, 0, 5, 20}))
            << c.chosen;
        EXPECT_EQ(editor.save_folder, (tree / "out").string());
    }
    EXPECT_FALSE(std::filesystem::exists(tree / "out/B.RAW"));
}

TEST_F(PsgEditorTest, LevelGraphScrollsLeftAndStopsWithTheWindow)
{
    const ui::Colour green = ui::rgb(0, 200, 0);
    scroll_level_graph(0);
    scroll_level_graph(15);
    {
        ui::Drawing d = ui::draw_on_canvas(CANVAS_PSG_LEVEL_GRAPH);
        ASSERT_TRUE(d.valid());
        EXPECT_EQ(d.point(277, 4) & 0xFFFFFF, green);
        EXPECT_EQ(d.point(278, 64) & 0xFFFFFF, green);
        EXPECT_EQ(d.point(278, 4) & 0xFFFFFF, 0u);
        EXPECT_EQ(d.point(279, 64) & 0xFFFFFF, 0u);
    }
    // The stepper reaches the graph through its hook while the window is open ...
    drivers::set_psg_key_state(0, 5, 5, 0);
    drivers::psg_envelope_step();
    {
        ui::Drawing d = ui::draw_on_canvas(CANVAS_PSG_LEVEL_GRAPH);
        EXPECT_EQ(d.point(276, 4) & 0xFFFFFF, green) << "the graph moved on by one step";
    }
    // ... and not at all once it is closed.
    close_psg_instrument_editor(editor);
    EXPECT_FALSE(ui::model().control_exists(CANVAS_PSG_LEVEL_GRAPH));
    drivers::psg_envelope_step();
    scroll_level_graph(3);
}

} // namespace
} // namespace shelltest
