// A new page built as a newcomer builds one: its own class with the carried pictures it shows, a
// slot on the page bar, an interface it provides (declared beside it) and an event of its worker,
// added to the program by one line of the list of pages. The core loads its pictures, places its
// button, hands it its event and serves its interface to the other pages.
#include "platform/ui/image_files.h"
#include "platform/ui/model.h"
#include "shell/app/event_loop.h"
#include "shell/app/main_window.h"
#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"
#include "shell/app/startup.h"
#include "shell/app/state.h"
#include "shell/program_fixture.h"

#include <gtest/gtest.h>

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
    shell::MainPage m_main{{PAGE_TALLY, BUTTON_TALLY, 11, PICTURE_TALLY_NORMAL,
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
        // The one line that adds the page.
        options.pages.push_back(make_tally_page);
        ASSERT_EQ(shell::start_up(options), shell::StartupResult::READY);
    }
};

TEST_F(NewPage, ItsPicturesAreLoadedAndItsButtonIsPlacedInItsSlot)
{
    const ui::PictureTable& pictures = ui::model().pictures();
    EXPECT_EQ(pictures.get(PICTURE_TALLY_MARK).pixel(5, 5) & 0xFFFFFFu, ui::rgb(0, 200, 0));
    // A picture that is not carried is a plain stand-in of the size the page declares.
    EXPECT_EQ(pictures.width(PICTURE_TALLY_MISSING), 30);
    EXPECT_EQ(pictures.height(PICTURE_TALLY_MISSING), 20);
    const ui::Control* button = ui::model().find_control(BUTTON_TALLY);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->rect.x, 945);
    EXPECT_EQ(button->rect.y, 616); // under the About page's button in slot 10
    EXPECT_EQ(button->picture, PICTURE_TALLY_NORMAL);
    EXPECT_EQ(pictures.get(PICTURE_TALLY_NORMAL).pixel(5, 5) & 0xFFFFFFu, ui::rgb(0, 0, 255));
}

TEST_F(NewPage, ItsEventReachesItsHandlerAndItsInterfaceServesTheOtherPages)
{
    ui::post_custom_event(EVENT_TALLY_COUNTED, shell::MAIN_WINDOW);
    ui::post_custom_event(EVENT_TALLY_COUNTED, shell::MAIN_WINDOW);
    shell::run_event_loop(shell::LoopMode::UNTIL_IDLE);
    EXPECT_EQ(ui::model().text(TEXT_TALLY), "2");
    EXPECT_EQ(shell::state().registry.need<Tally>().count(), 2);
}

// A second provider of the interface, a second handler of the event or a second button in the
// slot is refused, naming what was taken.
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
        {"slot",
         [&registry] {
             class Other final : public shell::Page {
                 const shell::MainPage* main_page() const override { return &m_main; }
                 bool unsaved_at_end() const override { return HOLDS_NO_EDITS; }
                 shell::MainPage m_main{{12, 2402, 11, 2398, 2399, "Other"}};
             };
             registry.add_page(std::make_unique<Other>());
         },
         "a second button in slot 11"},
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
