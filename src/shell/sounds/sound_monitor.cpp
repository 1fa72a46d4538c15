// The Sounds page's register lists, the register monitor that refreshes them from the chips'
// mirrors, and the level meter of one PSG channel. Both threads only read the chips and draw on
// pictures; the lists change on the UI thread, from the values the monitor hands over.
#include "shell/sounds/sounds_page.h"

#include "drivers/opn_driver.h"
#include "drivers/psg_envelope.h"
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/state.h"
#include "shell/app/thread_end.h"
#include "shell/sounds/sounds_page_state.h"
#include "sound/sound_state.h"

#include <array>
#include <atomic>
#include <cstdio>

namespace shell {

namespace {

// How often the monitor and the meter look at the chips: often enough to follow notes.
constexpr int MONITOR_PERIOD_MS = 40;
constexpr int METER_PERIOD_MS = 30;
constexpr int FM_ROWS = 34;

// Rows of an FM list and the register each shows (-1 = an empty row).
struct FmRow {
    const char* name;
    int reg;
};

const std::array<FmRow, FM_ROWS>& fm_rows()
{
    static const std::array<FmRow, FM_ROWS> rows = {{
        {"FdbAlg", 0xB0},  {"LRAmFm", 0xB4},  {"", -1},          {"DetMul1", 0x30},
        {"TLevel1", 0x40}, {"RScAtR1", 0x50}, {"AMDecR1", 0x60}, {"Sustan1", 0x70},
        {"SsLRlR1", 0x80}, {"", -1},          {"DetMul2", 0x34}, {"TLevel2", 0x44},
        {"RScAtR2", 0x54}, {"AMDecR2", 0x64}, {"Sustan2", 0x74}, {"SsLRlR2", 0x84},
        {"", -1},          {"DetMul3", 0x38}, {"TLevel3", 0x48}, {"RScAtR3", 0x58},
        {"AMDecR3", 0x68}, {"Sustan3", 0x78}, {"SsLRlR3", 0x88}, {"", -1},
        {"DetMul4", 0x3C}, {"TLevel4", 0x4C}, {"RScAtR4", 0x5C}, {"AMDecR4", 0x6C},
        {"Sustan4", 0x7C}, {"SsLRlR4", 0x8C}, {"", -1},          {"", -1},
        {"$A4", 0xA4},     {"$A0", 0xA0},
    }};
    return rows;
}

// The names of the two frequency rows of each list, after the register rows.
constexpr std::array<const char*, 12> FREQUENCY_ROWS = {"$A4",     "$A0",     "$A5",     "$A1",
                                                        "$A6",     "$A2",     "$A4+256", "$A0+256",
                                                        "$A5+256", "$A1+256", "$A6+256", "$A2+256"};

std::string hex(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%X", unsigned(value));
    return text;
}

std::string binary(int value)
{
    std::string digits;
    for (unsigned v = unsigned(value); v != 0; v >>= 1)
        digits.insert(digits.begin(), char('0' + (v & 1)));
    return digits.empty() ? "0" : digits;
}

// The cells the monitor shows for the chips as they are now.
std::vector<RegisterCell> read_register_cells()
{
    std::vector<RegisterCell> cells;
    for (int list = 0; list < 6; ++list) {
        const int offset = list < 3 ? list : 0x100 + list - 3;
        for (int row = 0; row < FM_ROWS; ++row) {
            const int reg = fm_rows()[row].reg;
            if (reg >= 0)
                cells.push_back({LIST_FM_REGISTERS_FIRST + list, row, 1,
                                 hex(drivers::opn_mirror_load(0, reg + offset))});
        }
    }
    for (int channel = 0; channel < 4; ++channel) {
        const drivers::PsgChannelStatus status = drivers::psg_channel_status(channel);
        const int list = LIST_PSG_FIRST + channel;
        cells.push_back({list, 0, 1, binary(status.latch)});
        cells.push_back({list, 1, 1, binary(status.data)});
        cells.push_back({list, 3, 1, hex(status.level)});
        if (channel == 3)
            cells.push_back({list, 5, 1, hex(status.noise_control)});
    }
    cells.push_back(
        {LIST_SAMPLES, 0, 0, "sample " + std::to_string(sound::state().playing_sample.load())});
    return cells;
}

// `quit` is the program's end flag.
void run_register_monitor(const StopSignal& stop, const std::atomic<std::uint8_t>& quit,
                          SoundsPageState& page)
{
    while (stop.sleep_ms(MONITOR_PERIOD_MS)) {
        if (quit != 0)
            return;
        if (page.view != sound::VIEW_REGISTERS || page.register_values_pending != 0)
            continue;
        std::vector<RegisterCell> cells = read_register_cells();
        {
            std::lock_guard lock(page.register_values_mutex);
            page.register_values = std::move(cells);
        }
        page.register_values_pending = 1;
        ui::post_custom_event(EVENT_REGISTER_VALUES, MAIN_WINDOW);
    }
}

// A bar of the channel's loudness (15 - attenuation) over a dark ground, with a scale.
void draw_meter(int picture, int level)
{
    ui::Drawing d = ui::draw_on_picture(picture);
    if (!d.valid())
        return;
    d.box(0, 0, METER_WIDTH, METER_HEIGHT, ui::rgb(16, 16, 24));
    for (int step = 0; step <= 15; ++step) {
        const int y = METER_HEIGHT - 4 - step * 7;
        d.line_span(2, y, 6, 1, ui::rgb(90, 90, 110));
    }
    const int loudness = level >= 0 ? 15 - level : 0;
    const int height = loudness * 7;
    for (int i = 0; i < height; ++i) {
        const int y = METER_HEIGHT - 4 - i;
        const int red = std::min(255, 40 + i * 2);
        const int green = std::max(60, 230 - i);
        d.line_span(12, y, METER_WIDTH - 16, 1, ui::rgb(red, green, 40));
    }
}

void run_level_meter(const StopSignal& stop, const std::atomic<std::uint8_t>& quit,
                     const std::atomic<std::uint8_t>& meter_channel)
{
    int shown = PICTURE_METER_A;
    int last_level = -2;
    while (stop.sleep_ms(METER_PERIOD_MS)) {
        if (quit != 0)
            return;
        const int channel = meter_channel;
        const int level =
            channel >= 1 && channel <= 4 ? drivers::psg_channel_status(channel - 1).level : -1;
        if (level == last_level)
            continue;
        last_level = level;
        const int next = shown == PICTURE_METER_A ? PICTURE_METER_B : PICTURE_METER_A;
        draw_meter(next, level);
        shown = next;
        post_show_picture(PICTURE_LEVEL_METER, next);
    }
}

} // namespace

void fill_register_lists()
{
    ui::Model& m = ui::model();
    for (int list = LIST_FM_REGISTERS_FIRST; list <= LIST_PSG_LAST; ++list)
        m.clear_items(list);
    for (int list = 0; list < 6; ++list) {
        const int control = LIST_FM_REGISTERS_FIRST + list;
        for (int row = 0; row < FM_ROWS - 2; ++row)
            m.add_item(control, -1, fm_rows()[row].name);
        m.add_item(control, -1, FREQUENCY_ROWS[2 * list]);
        m.add_item(control, -1, FREQUENCY_ROWS[2 * list + 1]);
    }
    for (int list = LIST_PSG_FIRST; list <= LIST_PSG_LAST; ++list) {
        for (const char* name : {"latch", "data", "", "volume"})
            m.add_item(list, -1, name);
    }
    m.add_item(LIST_PSG_LAST, -1, "");
    m.add_item(LIST_PSG_LAST, -1, "noise");
    m.add_item(LIST_SAMPLES, -1, "sample 0");
}

void show_register_values(SoundsPageState& page)
{
    std::vector<RegisterCell> cells;
    {
        std::lock_guard lock(page.register_values_mutex);
        cells.swap(page.register_values);
    }
    page.register_values_pending = 0;
    // A view chosen since the monitor read the values keeps the lists as they are.
    if (page.view != sound::VIEW_REGISTERS)
        return;
    ui::Model& m = ui::model();
    for (const RegisterCell& cell : cells) {
        if (cell.row < m.item_count(cell.control) &&
            m.item_text(cell.control, cell.row, cell.column) != cell.text)
            m.set_item_text(cell.control, cell.row, cell.column, cell.text);
    }
}

void start_sound_threads(SoundsPageState& page)
{
    ui::PictureTable& pictures = ui::model().pictures();
    pictures.create(PICTURE_METER_A, METER_WIDTH, METER_HEIGHT);
    pictures.create(PICTURE_METER_B, METER_WIDTH, METER_HEIGHT);
    draw_meter(PICTURE_METER_A, -1);
    ui::model().set_control_picture(PICTURE_LEVEL_METER, PICTURE_METER_A);
    const std::atomic<std::uint8_t>& quit = state().quit_requested;
    page.register_monitor_thread.start(
        [&quit, &page](const StopSignal& stop) { run_register_monitor(stop, quit, page); });
    page.level_meter_thread.start([&quit, &channel = page.meter_channel](const StopSignal& stop) {
        run_level_meter(stop, quit, channel);
    });
}

void end_sound_threads(SoundsPageState& page)
{
    // Both told at once, so their ends overlap.
    page.register_monitor_thread.request_stop();
    page.level_meter_thread.request_stop();
    stop_at_end(page.register_monitor_thread, "register monitor");
    stop_at_end(page.level_meter_thread, "level meter");
}

} // namespace shell
