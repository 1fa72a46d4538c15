// A new page built as a newcomer builds one: its own class with the carried pictures it shows, a
// slot on the page bar, an interface it provides (declared beside it) and an event of its worker,
// added to the program by one line of the list of pages. The core loads its pictures, places its
// button, hands it its event and serves its interface to the other pages.
#include "platform/ui/image_files.h"
#include "platform/ui/model.h"
#include "shell/about/about_page.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/pages.h"
#include "shell/app/registry.h"
#include "shell/app/startup.h"
#include "shell/app/state.h"
#include "shell/options/build_rom.h"
#include "shell/program_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// What the page offers the others, as shell/app/page_interfaces.h would declare it...
namespace tally {

// The count the Tally page keeps, for the pages that ask.
class Tally : public shell::iface::Interface {
public:
    virtual int count() = 0;
};

} // namespace tally

// ...and the page (tally_page.h, tally_page.cpp).
namespace tally {

constexpr int PAGE_TALLY = 11;
constexpr int BUTTON_TALLY = 2400;
constexpr int TEXT_TALLY = 2401;
constexpr int PICTURE_TALLY_NORMAL = 2398;
constexpr int PICTURE_TALLY_HIGHLIGHTED = 2399;
constexpr int PICTURE_TALLY_MARK = 2397;
constexpr int PICTURE_TALLY_MISSING = 2396;
// Its worker's event: one more counted.
constexpr int EVENT_TALLY_COUNTED = 65700;

class TallyPage : public shell::Page {
public:
    TallyPage() : Page(PAGE_TALLY) {}
    const shell::MainPage* main_page() const override { return &m_main; }
    std::span<const shell::CarriedPicture> carried_pictures() const override
    {
        static constexpr shell::CarriedPicture PICTURES[] = {{PICTURE_TALLY_MARK, 16, 16},
                                                             {PICTURE_TALLY_MISSING, 30, 20}};
        return PICTURES;
    }
    void register_handlers(shell::Registry& registry) override
    {
        registry.add_events({EVENT_TALLY_COUNTED}, [this](const ui::Event&) {
            ++m_count;
            ui::model().set_text(TEXT_TALLY, std::to_string(m_count));
        });
        registry.provide<Tally>(std::make_unique<Provider>(*this));
    }
    void create_controls() override
    {
        ui::model().create_control(TEXT_TALLY, ui::ControlKind::TEXT, 20, 20, 100, 20, "0");
    }
    // A count is no edit of a file.
    bool unsaved_at_end() const override { return HOLDS_NO_EDITS; }

private:
    class Provider final : public Tally {
    public:
        explicit Provider(TallyPage& page) : m_page(page) {}
        int count() override { return m_page.m_count; }

    private:
        TallyPage& m_page;
    };

    int m_count = 0;
    shell::MainPage m_main{{PAGE_TALLY, BUTTON_TALLY, 10, PICTURE_TALLY_NORMAL,
                            PICTURE_TALLY_HIGHLIGHTED, "Tally | Счёт"}};
};

std::unique_ptr<shell::Page> make_tally_page()
{
    return std::make_unique<TallyPage>();
}

} // namespace tally

namespace {

using shelltest::ProgramTest;
using namespace tally;

// The program's carried data with the page's own pictures beside it (the mark 16 x 16 and the
// button's two faces; the picture PICTURE_TALLY_MISSING is not carried).
std::span<const std::uint8_t> carried_with_tally(std::string_view path)
{
    static const std::vector<std::uint8_t> mark =
        ui::encode_png(ui::Picture(16, 16, 24, ui::rgb(0, 200, 0)));
    static const std::vector<std::uint8_t> face =
        ui::encode_png(ui::Picture(64, 48, 24, ui::rgb(0, 0, 255)));
    if (path == "pictures/2397.png")
        return mark;
    if (path == "pictures/2398.png" || path == "pictures/2399.png")
        return face;
    return shelltest::carried_source_file(path);
}

class NewPage : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        splash_off();
        options.carried = carried_with_tally;
        // The one line that adds the page: the bar is full, so it takes the About page's line
        // and with it its slot.
        std::ranges::replace(options.pages, &shell::make_about_page, &make_tally_page);
        ASSERT_EQ(shell::start_up(options), shell::StartupResult::READY);
    }
};

bool overlap(const ui::Rect& a, const ui::Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The controls of the main window itself (not those inside its containers).
std::vector<const ui::Control*> main_window_controls()
{
    std::vector<const ui::Control*> controls;
    for (int number = 0; number < 70000; ++number) {
        const ui::Control* c = ui::model().find_control(number);
        if (c && c->window == shell::MAIN_WINDOW && c->parent == ui::NONE)
            controls.push_back(c);
    }
    return controls;
}

TEST_F(NewPage, ItsPicturesAreLoadedAndItsButtonIsPlacedInItsSlot)
{
    const ui::PictureTable& pictures = ui::model().pictures();
    EXPECT_EQ(pictures.get(PICTURE_TALLY_MARK).pixel(5, 5) & 0xFFFFFFu, ui::rgb(0, 200, 0));
    // A picture that is not carried is a plain stand-in of the size the page declares.
    EXPECT_EQ(pictures.width(PICTURE_TALLY_MISSING), 30);
    EXPECT_EQ(pictures.height(PICTURE_TALLY_MISSING), 20);
    const ui::Control* button = ui::model().find_control(BUTTON_TALLY);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->rect, (ui::Rect{945, 561, 65, 48})); // under the Options page's in slot 9
    EXPECT_EQ(button->picture, PICTURE_TALLY_NORMAL);
    EXPECT_EQ(pictures.get(PICTURE_TALLY_NORMAL).pixel(5, 5) & 0xFFFFFFu, ui::rgb(0, 0, 255));
}

// Every control of the bar, the new page's button and Build rom in the last slot among them, lies
// inside the window and covers no other control of it. Build rom stands where it always stood, at
// the window's foot.
TEST_F(NewPage, NoControlOfTheBarCoversAnother)
{
    EXPECT_EQ(ui::model().find_control(shell::CANVAS_BUILD_ROM)->rect,
              (ui::Rect{945, 628, 65, 48}));
    std::vector<int> bar{shell::CANVAS_BUILD_ROM};
    for (const shell::PageButton& button : shell::page_bar())
        bar.push_back(button.control);
    ASSERT_NE(std::ranges::find(bar, BUTTON_TALLY), bar.end());
    const std::vector<const ui::Control*> controls = main_window_controls();
    const ui::Rect window{0, 0, shell::MAIN_WINDOW_WIDTH, shell::MAIN_WINDOW_HEIGHT};
    for (int number : bar) {
        SCOPED_TRACE(number);
        const ui::Control* control = ui::model().find_control(number);
        ASSERT_NE(control, nullptr);
        const ui::Rect& r = control->rect;
        EXPECT_TRUE(window.contains(r.x, r.y) &&
                    window.contains(r.x + r.width - 1, r.y + r.height - 1));
        for (const ui::Control* other : controls) {
            if (other != control)
                EXPECT_FALSE(overlap(control->rect, other->rect)) << "covers " << other->number;
        }
    }
}

TEST_F(NewPage, ItsEventReachesItsHandlerAndItsInterfaceServesTheOtherPages)
{
    ui::post_custom_event(EVENT_TALLY_COUNTED, shell::MAIN_WINDOW);
    ui::post_custom_event(EVENT_TALLY_COUNTED, shell::MAIN_WINDOW);
    shell::run_event_loop(shell::LoopMode::UNTIL_IDLE);
    EXPECT_EQ(ui::model().text(TEXT_TALLY), "2");
    EXPECT_EQ(shell::state().registry.need<Tally>().count(), 2);
}

// A page of another number with its button in `slot`.
class OtherPage final : public shell::Page {
public:
    explicit OtherPage(int slot) : m_main{{12, 2402, slot, 2398, 2399, "Other"}} {}
    const shell::MainPage* main_page() const override { return &m_main; }
    bool unsaved_at_end() const override { return HOLDS_NO_EDITS; }

private:
    shell::MainPage m_main;
};

// A second provider of the interface, a second handler of the event, a second button in the slot
// or in Build rom's, or a button past the bar's end is refused, naming what was taken.
TEST_F(NewPage, WhatItTookIsRefusedToASecondPage)
{
    shell::Registry& registry = shell::state().registry;
    const struct {
        const char* what;
        std::function<void()> add;
        std::string refusal;
    } cases[] = {
        {"interface",
         [&registry] {
             class Other final : public Tally {
                 int count() override { return 0; }
             };
             registry.provide<Tally>(std::make_unique<Other>());
         },
         "a second provider of the interface tally::Tally"},
        {"event", [&registry] { registry.add_events({EVENT_TALLY_COUNTED}, nullptr); },
         "a second case for event 65700"},
        {"slot", [&registry] { registry.add_page(std::make_unique<OtherPage>(10)); },
         "a second button in slot 10"},
        {"Build rom's slot", [&registry] { registry.add_page(std::make_unique<OtherPage>(11)); },
         "a second button in slot 11"},
        {"past the bar", [&registry] { registry.add_page(std::make_unique<OtherPage>(12)); },
         "slot 12 lies outside the 12 slots of the page bar"},
        {"above the bar", [&registry] { registry.add_page(std::make_unique<OtherPage>(-1)); },
         "slot -1 lies outside the 12 slots of the page bar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.add();
            ADD_FAILURE() << "not refused";
        } catch (const std::logic_error& refused) {
            EXPECT_EQ(refused.what(), c.refusal);
        }
    }
    EXPECT_EQ(registry.need<Tally>().count(), 0);
}

} // namespace
