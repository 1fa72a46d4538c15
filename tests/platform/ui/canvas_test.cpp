// Canvases and numbered pictures shared with worker threads through the locked hand-over.
#include "platform/ui/draw.h"
#include "platform/ui/model.h"
#include "support/eventually.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using namespace ui;

// Counts the repaints the model asks for, and on which thread.
struct RepaintCounter : HeadlessPresenter {
    std::thread::id ui_thread = std::this_thread::get_id();
    int canvas_repaints = 0;
    int picture_repaints = 0;
    std::atomic<int> wakes{0};
    bool off_thread = false;
    void canvas_changed(const Control&) override
    {
        ++canvas_repaints;
        off_thread |= std::this_thread::get_id() != ui_thread;
    }
    void picture_changed(int) override
    {
        ++picture_repaints;
        off_thread |= std::this_thread::get_id() != ui_thread;
    }
    void wake() override { ++wakes; }
};

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto counter = std::make_unique<RepaintCounter>();
        repaints = counter.get();
        model().set_presenter(std::move(counter));
        model().open_window(0, 0, 0, 400, 300, "main");
        model().create_control(2183, ControlKind::CANVAS, 10, 10, 96, 96);
    }
    RepaintCounter* repaints = nullptr;
};

TEST_F(CanvasTest, WorkerDrawsWhileTheUiThreadReadsAndRepaintsComeOnTheUiThread)
{
    EXPECT_EQ(model().canvas_picture(2183).pixel(5, 5), rgba(255, 255, 255, 255))
        << "a canvas starts white";
    std::atomic<std::uint8_t> stop{0};
    std::atomic<int> frames{0};
    std::thread worker([&] {
        // Each frame is one colour from edge to edge; a torn frame would show two.
        for (int frame = 0; !stop.load(); ++frame) {
            {
                Drawing d = draw_on_canvas(2183);
                const Colour c = frame % 2 ? rgb(255, 0, 0) : rgb(0, 0, 255);
                for (int y = 0; y < d.height(); ++y)
                    d.box(0, y, d.width(), 1, c);
            }
            ++frames;
        }
    });
    // 200 reads at a time, on until the worker has drawn a few frames: a busy machine may start
    // it late.
    int torn = 0;
    testenv::eventually([&] {
        for (int i = 0; i < 200; ++i) {
            const Picture shot = model().canvas_picture(2183);
            torn += shot.pixel(0, 0) != shot.pixel(95, 95);
            model().poll_event();
        }
        return frames >= 20;
    });
    stop = 1;
    worker.join();
    model().poll_event();
    EXPECT_EQ(torn, 0);
    EXPECT_GT(repaints->canvas_repaints, 0);
    EXPECT_GT(repaints->wakes.load(), 0);
    EXPECT_FALSE(repaints->off_thread);
}

TEST_F(CanvasTest, ReplacingAPictureAndFreeingTheCanvasUnderAWorker)
{
    std::thread([] { model().set_canvas_picture(2183, Picture(50, 20, 24, rgb(1, 2, 3))); }).join();
    const int before = repaints->canvas_repaints;
    model().poll_event();
    EXPECT_EQ(repaints->canvas_repaints, before + 1);
    EXPECT_EQ(model().canvas_picture(2183).width(), 50);

    // A worker still drawing keeps its surface alive after the canvas is gone; later draws
    // find no canvas and do nothing.
    Drawing held = draw_on_canvas(2183);
    model().free_control(2183);
    held.box(0, 0, 10, 10, rgb(9, 9, 9));
    EXPECT_FALSE(draw_on_canvas(2183).valid());
    EXPECT_TRUE(model().canvas_picture(2183).empty());
}

TEST_F(CanvasTest, NumberedPicturesDrawnByWorkersRepaintTheirControls)
{
    ASSERT_TRUE(model().pictures().create(839, 65, 48, 32, rgba(0, 0, 0, 0)));
    model().create_control(121, ControlKind::PICTURE, 0, 0, 65, 48);
    model().set_control_picture(121, 839);
    model().poll_event();
    const int before = repaints->picture_repaints;
    std::thread([] {
        Drawing d = draw_on_picture(839);
        d.box(0, 0, 10, 10, rgb(200, 0, 0));
        // Drawing a picture onto itself must not deadlock.
        d.draw_numbered_picture(839, 20, 0);
    }).join();
    model().poll_event();
    EXPECT_EQ(repaints->picture_repaints, before + 1);
    EXPECT_EQ(model().pictures().get(839).pixel(25, 5), rgba(200, 0, 0, 255));
    EXPECT_FALSE(draw_on_picture(4242).valid());
}

TEST_F(CanvasTest, APictureChangedManyTimesBetweenTwoFlushesIsToldOnce)
{
    // As a page refilling a list of hundreds of pictures does: each picture set, drawn on and
    // set again, one freed and made again.
    model().poll_event();
    const int before = repaints->picture_repaints;
    for (int k = 0; k < 512; ++k) {
        ASSERT_TRUE(model().pictures().create(900 + k, 32, 32, 24, rgb(1, 2, 3)));
        draw_on_picture(900 + k).box(0, 0, 4, 4, rgb(200, 0, 0));
        ASSERT_TRUE(model().pictures().create(900 + k, 32, 32, 24, rgb(k & 255, 0, 0)));
    }
    model().pictures().free(900);
    ASSERT_TRUE(model().pictures().create(900, 32, 32, 24, rgb(4, 5, 6)));
    model().poll_event();
    EXPECT_EQ(repaints->picture_repaints, before + 512);
    model().poll_event();
    EXPECT_EQ(repaints->picture_repaints, before + 512) << "told again with nothing changed";
}

} // namespace
