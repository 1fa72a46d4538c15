// The FM Instrument Editor over a song's instruments read from hand-made patch files: the list
// and the controls of the patch shown, edits that reach the chip and the file, ".dmp" and raw
// files loaded through "Load", "Save as" a ".dmp", refusals, and the test controls.
#include "drivers/opn_driver.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/pages.h"
#include "shell/app/registry.h"
#include "shell/app/state.h"
#include "shell/fm_instrument_editor/fm_instrument_editor.h"
#include "sound/fm_test_melody.h"
#include "sound/sound_state.h"
#include "support/test_env.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace shelltest {
namespace {

using namespace shell;
using Bytes = std::vector<std::uint8_t>;

// A patch as the track export writes it: LFO on at rate 3, FB 7 ALG 2, both sides, FMS 5; the
// operators at register offsets +0, +4 (OP3), +8 (OP2), +12; frequencies 8191; the key-on value
// F2 (all operators, channel 3).
const Bytes BASS{
    0,    0x0B, 0x00, 0x3A, 0xC5,       //
    0x71, 0x23, 0x5F, 0x8A, 0x04, 0x1F, // +0: DT 7 MUL 1, TL 35, RS 1 AR 31, AM DR 10
    0x32, 0x10, 0x1C, 0x05, 0x00, 0x27, // +4: DT 3 MUL 2, TL 16, AR 28, DR 5, SL 2 RR 7
    0x04, 0x7F, 0xDF, 0x00, 0x03, 0xF8, // +8: MUL 4, TL 127, RS 3 AR 31, D2R 3, SL F RR 8
    0x01, 0x00, 0x1F, 0x0C, 0x02, 0x4A, // +12: MUL 1, AR 31, DR 12, D2R 2, SL 4 RR 10
    0x1F, 0xFF, 0x1F, 0xFF, 0x1F, 0xFF, 0x1F, 0xFF, 0xF2, 0,
};

// Version 11, Mega Drive, FM; FMS 7, FB 7, ALG 4, AMS 3; block 1 (slot +0) MUL 1 TL 0x20 AR 31
// DR 5 SL 2 RR 15 AM 1 RS 2 DT 0 (-3) D2R 3; the other blocks 0.
Bytes dmp_file(int mode = 1)
{
    Bytes b{11, 2, std::uint8_t(mode), 7, 7, 4, 3, 1, 0x20, 31, 5, 2, 15, 1, 2, 0, 3, 0};
    b.resize(51, 0);
    return b;
}

Bytes sms_dmp()
{
    Bytes b{11, 3, 0, 5, 15, 0, 0, 0, 12, 0, 0, 0, 9, 0, 0, 0, 6, 0, 0, 0, 3, 0, 0, 0, 0xFF};
    b.resize(39, 0);
    return b;
}

// The bass patch with one byte changed.
Bytes with_byte(std::size_t at, std::uint8_t value)
{
    Bytes b = BASS;
    b[at] = value;
    return b;
}

void write_file(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    std::filesystem::permissions(path, std::filesystem::perms(0644));
}

Bytes read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The message boxes shown since the last look, without the file requesters.
std::vector<std::string> messages()
{
    std::vector<std::string> boxes;
    for (const ui::DialogRequest& request : ui::headless().shown())
        if (request.kind == ui::DialogKind::MESSAGE)
            boxes.push_back(request.title + " / " + request.text);
    ui::headless().clear_shown();
    return boxes;
}

int reg(int r)
{
    return drivers::opn_mirror_load(0, r);
}

int state_of(int control)
{
    return ui::model().state(control);
}

int column(int c, int part)
{
    return fm_operator_control(c, part);
}

// Rows of the operator combos.
constexpr int MUL = FM_OPERATOR_FIRST_COMBO;
constexpr int TL = FM_OPERATOR_FIRST_COMBO + 1;
constexpr int AR = FM_OPERATOR_FIRST_COMBO + 2;
constexpr int DR = FM_OPERATOR_FIRST_COMBO + 3;
constexpr int SL = FM_OPERATOR_FIRST_COMBO + 4;
constexpr int RR = FM_OPERATOR_FIRST_COMBO + 5;
constexpr int RS = FM_OPERATOR_FIRST_COMBO + 6;
constexpr int DT = FM_OPERATOR_FIRST_COMBO + 7;

class FmInstrumentEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::state().program_folder = dir.path();
        ui::model().open_window(MAIN_WINDOW, 0, 0, 300, 200, "main");
        bass = dir / "patch_01.raw";
        horn = dir / "patch_03.raw";
        write_file(bass, BASS);
        Bytes horn_bytes = BASS;
        horn_bytes[2] = 0x40; // channel-3 special mode
        horn_bytes[37] = 0x0F;
        write_file(horn, horn_bytes);
        std::vector<sound::InstrumentRecord>& table = sound::state().instruments;
        table.push_back({"bass", BASS, bass});
        table.push_back({"hat", {3, 0, 31, 5, 0, 5, 20}, dir / "patch_02.raw"});
        table.push_back({"труба", horn_bytes, horn});
    }

    void TearDown() override
    {
        if (ui::model().window_exists(WINDOW_FM_EDITOR))
            close_fm_instrument_editor(editor);
    }

    void drain()
    {
        while (const std::optional<ui::Event> event = ui::model().poll_event())
            handle_fm_instrument_editor_event(editor, *event);
    }

    void open() { ASSERT_TRUE(open_fm_instrument_editor(editor)); }

    // A double click on a row of the list.
    void show_row(int row)
    {
        ui::model().user_select_row(LIST_FM_INSTRUMENTS, row);
        ui::model().user_click(LIST_FM_INSTRUMENTS, ui::TYPE_DOUBLE_CLICK);
        drain();
    }

    void menu(int item)
    {
        ui::model().user_menu(item, WINDOW_FM_EDITOR);
        drain();
    }

    testenv::TempDir dir;
    std::filesystem::path bass;
    std::filesystem::path horn;
    FmInstrumentEditor editor;
};

TEST_F(FmInstrumentEditorTest, ShowsTheSongsFmInstrumentsAndSoundsTheFirst)
{
    open();
    ui::Model& m = ui::model();
    ASSERT_EQ(m.item_count(LIST_FM_INSTRUMENTS), 2);
    EXPECT_EQ(m.item_text(LIST_FM_INSTRUMENTS, 0), "bass");
    EXPECT_EQ(m.item_text(LIST_FM_INSTRUMENTS, 1), "труба");
    EXPECT_EQ(state_of(LIST_FM_INSTRUMENTS), 0);
    EXPECT_FALSE(m.find_window(MAIN_WINDOW)->enabled);

    const struct {
        int control;
        int value;
    } shown[] = {
        {CHECK_FM_LFO, 1},      {COMBO_FM_LFO_FREQ, 3},
        {COMBO_FM_FEEDBACK, 7}, {COMBO_FM_ALGORITHM, 2},
        {COMBO_FM_AMS, 0},      {COMBO_FM_FMS, 5},
        {CHECK_FM_LEFT, 1},     {CHECK_FM_RIGHT, 1},
        {CHECK_FM_CH3, 0},      {column(0, DT), 7},
        {column(0, MUL), 1},    {column(0, RS), 1},
        {column(0, AR), 31},    {column(0, FM_OPERATOR_AM), 1},
        {column(0, DR), 10},    {column(1, TL), 127},
        {column(1, RS), 3}, // OP2: +8
        {column(1, SL), 15},    {column(1, RR), 8},
        {column(2, MUL), 2}, // OP3: +4
        {column(2, DT), 3},     {column(2, TL), 16},
        {column(3, SL), 4},     {column(3, RR), 10},
        {column(3, DR), 12},
    };
    for (const auto& s : shown)
        EXPECT_EQ(state_of(s.control), s.value) << s.control;
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(state_of(column(c, FM_OPERATOR_ENABLE)), 1) << c;
    EXPECT_TRUE(m.control_enabled(COMBO_FM_LFO_FREQ));
    EXPECT_FALSE(m.control_enabled(FIELD_FM_CH3_FREQ));
    EXPECT_EQ(m.text(FIELD_FM_CH3_FREQ + 3), "8191");
    EXPECT_EQ(sound::test_melody().key_mask, 15);

    // Channel 3 of chip 0 holds the patch.
    const int registers[][2] = {{0xB2, 0x3A}, {0xB6, 0xC5}, {0x32, 0x71}, {0x42, 0x23},
                                {0x3A, 0x04}, {0x4A, 0x7F}, {0x8E, 0x4A}, {0x22, 0x0B},
                                {0x27, 0x00}, {0x56, 0x1C}};
    for (const auto& r : registers)
        EXPECT_EQ(reg(r[0]), r[1]) << std::hex << r[0];
}

TEST_F(FmInstrumentEditorTest, EditsReachTheChipAndSaveWritesThePatchFile)
{
    open();
    ui::Model& m = ui::model();
    m.user_set_state(column(3, TL), 100);        // OP4, register offset +12
    m.user_click(column(1, FM_OPERATOR_ENABLE)); // OP2 off: mask 1101
    m.user_click(CHECK_FM_RIGHT);                // left only
    drain();
    EXPECT_EQ(reg(0x4E), 100);
    EXPECT_EQ(reg(0xB6), 0x85);
    EXPECT_EQ(sound::test_melody().key_mask, 0x0D);

    testenv::expect_boxes(1);
    m.user_click(BUTTON_FM_SAVE);
    drain();
    EXPECT_EQ(messages(), std::vector<std::string>{"Attention | Внимание / Done | Сохранено"});
    Bytes expected = BASS;
    expected[4] = 0x85;
    expected[24] = 100;
    expected[37] = 0xD0; // the operator mask in the high nibble, as the bank has it
    EXPECT_EQ(read_file(bass), expected);
    EXPECT_EQ(sound::state().instruments[1].patch, expected);

    // Another instrument and back: the edit is kept.
    show_row(1);
    EXPECT_EQ(state_of(CHECK_FM_CH3), 1);
    EXPECT_TRUE(m.control_enabled(FIELD_FM_CH3_FREQ + 2));
    EXPECT_EQ(reg(0x27), 0x40);
    show_row(0);
    EXPECT_EQ(state_of(column(3, TL)), 100);
    EXPECT_EQ(state_of(column(1, FM_OPERATOR_ENABLE)), 0);
}

TEST_F(FmInstrumentEditorTest, ChannelThreeFrequenciesAreHeldTo14Bits)
{
    open();
    ui::Model& m = ui::model();
    m.user_click(CHECK_FM_CH3);
    drain(); // the fields are enabled by the tick
    m.user_set_text(FIELD_FM_CH3_FREQ + 1, "20000");
    m.user_set_text(FIELD_FM_CH3_FREQ + 2, "1234");
    drain();
    EXPECT_EQ(reg(0x27), 0x40);
    EXPECT_EQ(m.text(FIELD_FM_CH3_FREQ + 1), "16383");
    // Pairs 2 and 3 go to AC/A8 and AD/A9.
    EXPECT_EQ(reg(0xAC), 0x3F);
    EXPECT_EQ(reg(0xA8), 0xFF);
    EXPECT_EQ(reg(0xAD), 0x04);
    EXPECT_EQ(reg(0xA9), 0xD2);
    EXPECT_EQ(editor.patch[2], 0x40);
    EXPECT_EQ(editor.patch[31], 0x3F);
    EXPECT_EQ(editor.patch[34], 0xD2);
}

TEST_F(FmInstrumentEditorTest, LoadTellsFilesApartBySize)
{
    open();
    ui::Model& m = ui::model();
    const std::filesystem::path dmp = dir / "lead.dmp";
    write_file(dmp, dmp_file());
    ui::headless().answer_text(dmp.string());
    menu(ITEM_FM_LOAD);
    EXPECT_EQ(state_of(LIST_FM_INSTRUMENTS), -1);
    EXPECT_EQ(reg(0xB2), 0x3C);
    EXPECT_EQ(reg(0xB6), 0xF7);
    EXPECT_EQ(reg(0x32), 0x71);
    EXPECT_EQ(reg(0x52), 0x9F);
    EXPECT_EQ(reg(0x22), 0);
    EXPECT_EQ(state_of(COMBO_FM_ALGORITHM), 4);
    EXPECT_EQ(state_of(column(0, FM_OPERATOR_AM)), 1);
    EXPECT_EQ(state_of(column(0, DT)), 7);
    EXPECT_EQ(state_of(CHECK_FM_LFO), 0);
    EXPECT_FALSE(m.control_enabled(COMBO_FM_LFO_FREQ));
    EXPECT_EQ(state_of(CHECK_FM_LEFT), 1);

    // With no instrument chosen, Save asks for one.
    testenv::expect_boxes(1);
    m.user_click(BUTTON_FM_SAVE);
    drain();
    EXPECT_EQ(messages(),
              std::vector<std::string>{
                  "Attention | Внимание / For save you need to choice one of instrument from the "
                  "list. | Для сохранения инструмента следует выбрать один из списка."});
    EXPECT_EQ(read_file(bass), BASS);

    // A click names the instrument Save writes the loaded patch into; the list shows nothing
    // else until a double click.
    m.user_select_row(LIST_FM_INSTRUMENTS, 0);
    drain();
    EXPECT_EQ(state_of(COMBO_FM_ALGORITHM), 4);
    testenv::expect_boxes(1);
    m.user_click(BUTTON_FM_SAVE);
    drain();
    EXPECT_EQ(messages(), std::vector<std::string>{"Attention | Внимание / Done | Сохранено"});
    // The file's operator block 1 in slot +0; the other blocks are all 0 but for their DT: a
    // file's 0 is -3, register 7.
    Bytes loaded(39, 0);
    const Bytes head{0, 0, 0, 0x3C, 0xF7, 0x71, 0x20, 0x9F, 0x85, 0x03, 0x2F};
    std::copy(head.begin(), head.end(), loaded.begin());
    for (int i = 29; i < 37; i += 2) {
        loaded[std::size_t(i)] = 0x1F;
        loaded[std::size_t(i) + 1] = 0xFF;
    }
    loaded[11] = loaded[17] = loaded[23] = 0x70;
    loaded[37] = 0xF0;
    EXPECT_EQ(read_file(bass), loaded);

    // A raw patch of 39 bytes.
    ui::headless().answer_text(horn.string());
    menu(ITEM_FM_LOAD);
    EXPECT_EQ(reg(0x27), 0x40);
    EXPECT_EQ(state_of(COMBO_FM_ALGORITHM), 2);

    const struct {
        Bytes bytes;
        const char* box;
    } refused[] = {
        {Bytes(40, 0), "attention! / probably it is not FM instrument file."},
        {dmp_file(0), "Information / It is not FM type instrument file!"},
        // 39-byte files that are no GEMS FM patch: the head of a Master System ".dmp" (version
        // 11, system 3, standard mode, a volume envelope of 15, 12, 9, 6, 3 without loop); a
        // PSG patch's type; an FM patch with bits outside its fields (feedback/algorithm 0xFF,
        // a TL of 0x80, a channel-3 frequency high byte 0x40).
        {sms_dmp(), "Information / It is not Sega Genesis instrument file!"},
        {with_byte(0, 2), "Information / It is not FM type instrument file!"},
        {with_byte(3, 0xFF), "Information / It is not FM type instrument file!"},
        {with_byte(6, 0x80), "Information / It is not FM type instrument file!"},
        {with_byte(29, 0x40), "Information / It is not FM type instrument file!"},
    };
    for (const auto& r : refused) {
        const std::filesystem::path other = dir / "other.ins";
        write_file(other, r.bytes);
        ui::headless().answer_text(other.string());
        testenv::expect_boxes(1);
        menu(ITEM_FM_LOAD);
        EXPECT_EQ(messages(), std::vector<std::string>{r.box});
        EXPECT_EQ(reg(0x27), 0x40); // the horn still sounds
        EXPECT_EQ(state_of(COMBO_FM_ALGORITHM), 2);
    }
}

TEST_F(FmInstrumentEditorTest, SaveAsWritesADmpFile)
{
    open();
    // The bass in the file's form: FMS 5, FB 7, ALG 2, AMS 0, blocks for +0, +4, +8, +12 with
    // DT 7 -> 0, 3 -> 6, 0 -> 3.
    const Bytes expected{
        11, 2,   1,  5,  7,  2,  0,             //
        1,  35,  31, 10, 1,  15, 1, 1, 0, 4, 0, //
        2,  16,  28, 5,  2,  7,  0, 0, 6, 0, 0, //
        4,  127, 31, 0,  15, 8,  0, 3, 3, 3, 0, //
        1,  0,   31, 12, 4,  10, 0, 0, 3, 2, 0, //
    };
    const struct {
        const char* chosen;
        const char* written;
    } names[] = {{"lead", "lead.dmp"}, {"solo.dmp", "solo.dmp"}, {"LOUD.DMP", "LOUD.DMP.dmp"}};
    for (const auto& n : names) {
        ui::headless().answer_text((dir / n.chosen).string());
        testenv::expect_boxes(1);
        menu(ITEM_FM_SAVE_AS);
        EXPECT_EQ(messages(), std::vector<std::string>{"Attention | Внимание / Done | Сохранено"});
        EXPECT_EQ(read_file(dir / n.written), expected) << n.chosen;
    }
    // The folder of the last choice is where the requester opens next.
    ui::headless().answer_text("");
    menu(ITEM_FM_SAVE_AS);
    EXPECT_EQ(ui::headless().shown().back().start, dir.path().string());
}

TEST_F(FmInstrumentEditorTest, ReadOnlyPatchFileIsReportedAndKept)
{
    std::filesystem::permissions(bass, std::filesystem::perms(0444));
    open();
    ui::model().user_set_state(column(0, TL), 5);
    testenv::expect_boxes(1);
    ui::model().user_click(BUTTON_FM_SAVE);
    drain();
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Attention | Внимание / Cant create file of instrument. | "
                                       "Не могу создать файл инструмента."});
    EXPECT_EQ(read_file(bass), BASS);
}

TEST_F(FmInstrumentEditorTest, TestControls)
{
    open();
    ui::Model& m = ui::model();
    sound::TestMelody& melody = sound::test_melody();
    m.user_set_state(COMBO_FM_OCTAVE, 5);
    m.user_click(OPTION_FM_SFX_NOTE);
    m.user_click(CHECK_FM_REPEAT);
    drain();
    EXPECT_EQ(melody.octave, 5);
    EXPECT_EQ(melody.sfx_note, 1);
    EXPECT_EQ(melody.repeat, 1);
    m.user_click(OPTION_FM_DO_MI_SOL);
    drain();
    EXPECT_EQ(melody.sfx_note, 0);

    m.user_click(BUTTON_FM_STOP);
    drain();
    EXPECT_EQ(reg(0x28), 2);
    EXPECT_EQ(melody.step, sound::TEST_MELODY_STOP_STEP);
    m.user_click(BUTTON_FM_PLAY);
    drain();
    EXPECT_TRUE(editor.melody_thread.running());

    m.user_close_window(WINDOW_FM_EDITOR);
    drain();
    EXPECT_TRUE(editor.quit);
    close_fm_instrument_editor(editor);
    EXPECT_FALSE(editor.melody_thread.running());
    EXPECT_FALSE(m.window_exists(WINDOW_FM_EDITOR));
    EXPECT_TRUE(m.find_window(MAIN_WINDOW)->enabled);
}

bool overlap(const ui::Rect& a, const ui::Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST_F(FmInstrumentEditorTest, NoControlCoversAnotherOrLeavesTheWindow)
{
    open();
    ui::Model& m = ui::model();
    const ui::Window* window = m.find_window(WINDOW_FM_EDITOR);
    ASSERT_NE(window, nullptr);
    std::vector<const ui::Control*> frames;
    std::vector<const ui::Control*> others;
    for (int number = FRAME_FM_CHANNEL; number <= BUTTON_FM_STOP; ++number) {
        const ui::Control* c = m.find_control(number);
        if (c == nullptr)
            continue;
        EXPECT_EQ(c->window, WINDOW_FM_EDITOR) << number;
        EXPECT_GE(c->rect.x, 0) << number;
        EXPECT_GE(c->rect.y, 0) << number;
        EXPECT_LE(c->rect.x + c->rect.width, window->rect.width) << number;
        EXPECT_LE(c->rect.y + c->rect.height, window->rect.height) << number;
        (c->kind == ui::ControlKind::FRAME ? frames : others).push_back(c);
    }
    EXPECT_EQ(frames.size(), 4u);
    for (const auto* group : {&frames, &others})
        for (std::size_t i = 0; i < group->size(); ++i)
            for (std::size_t j = i + 1; j < group->size(); ++j)
                EXPECT_FALSE(overlap((*group)[i]->rect, (*group)[j]->rect))
                    << (*group)[i]->number << " " << (*group)[j]->number;
    // Every other control lies inside one frame.
    for (const ui::Control* c : others) {
        int inside = 0;
        for (const ui::Control* f : frames)
            inside += c->rect.x >= f->rect.x && c->rect.y >= f->rect.y &&
                      c->rect.x + c->rect.width <= f->rect.x + f->rect.width &&
                      c->rect.y + c->rect.height <= f->rect.y + f->rect.height;
        EXPECT_EQ(inside, 1) << c->number;
    }
}

TEST(FmInstrumentEditorService, IsPluggedIn)
{
    Registry registry;
    register_pages(registry);
    EXPECT_TRUE(registry.provides<iface::FmInstrumentEditor>());
}

} // namespace
} // namespace shelltest
