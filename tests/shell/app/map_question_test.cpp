// The unsaved-map question shared by every page and tool that drops the loaded map: asked with
// its one text when a map could be lost, and the drop that follows a Yes.
#include "shell/app/map_question.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/model.h"
#include "shell/app/state.h"
#include "shell/map_editor/map_page.h"
#include "shell/page_of.h"
#include "shell/shell_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr const char* QUESTION =
    "if you have some changes on map or mission - you need to save it. you sure want to reload "
    "data?\n\nесли у вас есть изменения в редакторе карт или миссий - нужно сохранить их. вы "
    "готовы произвети перезагрузку данных?";

// The Map Editor as the core asks it: whether it holds a map, and the drops it was asked for.
struct HeldMap final : shell::iface::LoadedMap {
    bool held = false;
    int drops = 0;
    bool holds_map() const override { return held; }
    void drop_map() override { ++drops; }

    static HeldMap& provide(bool held)
    {
        auto map = std::make_unique<HeldMap>();
        map->held = held;
        HeldMap& kept = *map;
        shell::state().registry.stand_in<shell::iface::LoadedMap>(std::move(map));
        return kept;
    }
};

class MapQuestionTest : public ::testing::Test {
protected:
    void SetUp() override { shelltest::reset_every_state(); }
    void TearDown() override { shelltest::reset_every_state(); }
};

TEST_F(MapQuestionTest, AsksWhereAMapCouldBeLostAndFollowsTheAnswer)
{
    using shell::MapQuestion;
    const struct {
        MapQuestion when;
        bool map_editor; // the program has the Map Editor
        bool map_loaded; // it holds a map
        bool answer_yes;
        bool asked;
        bool may_drop;
    } cases[] = {
        {MapQuestion::ONLY_WITH_A_MAP, true, true, true, true, true},
        {MapQuestion::ONLY_WITH_A_MAP, true, true, false, true, false},
        {MapQuestion::ONLY_WITH_A_MAP, true, false, false, false, true},
        {MapQuestion::ONLY_WITH_A_MAP, false, false, false, false, true},
        {MapQuestion::ALWAYS, true, false, false, true, false},
        {MapQuestion::ALWAYS, true, false, true, true, true},
        {MapQuestion::ALWAYS, true, true, false, true, false},
        {MapQuestion::ALWAYS, false, false, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.map_editor ? "map editor" : "no map editor")
                     << (c.map_loaded ? " map" : " no map") << (c.answer_yes ? " yes" : " no"));
        shell::state().registry = shell::Registry{};
        if (c.map_editor)
            HeldMap::provide(c.map_loaded);
        ui::headless().clear_shown();
        if (c.asked)
            ui::headless().answer_message(c.answer_yes ? ui::MessageAnswer::YES
                                                       : ui::MessageAnswer::NO);
        EXPECT_EQ(shell::map_may_be_dropped(c.when), c.may_drop);
        ASSERT_EQ(ui::headless().shown().size(), c.asked ? 1u : 0u);
        if (c.asked) {
            const ui::DialogRequest& shown = ui::headless().shown().front();
            EXPECT_EQ(shown.title, "attention | внимание");
            EXPECT_EQ(shown.text, QUESTION);
            EXPECT_EQ(shown.buttons, ui::MessageButtons::YES_NO);
        }
    }
}

TEST_F(MapQuestionTest, DroppingUnloadsThroughTheMapEditorAndForgetsTheRow)
{
    // The Map Editor page declares its row forgotten with the map.
    shell::state().registry.add_page(shell::make_map_editor_page());
    shelltest::page_of<shell::MapEditorPage>().state().list_row = 7;
    shell::drop_loaded_map();
    EXPECT_EQ(shelltest::page_of<shell::MapEditorPage>().state().list_row, -1);

    shelltest::page_of<shell::MapEditorPage>().state().list_row = 3;
    const HeldMap& map = HeldMap::provide(true);
    shell::drop_loaded_map();
    EXPECT_EQ(map.drops, 1);
    EXPECT_EQ(shelltest::page_of<shell::MapEditorPage>().state().list_row, -1);

    // Without the Map Editor there is nothing to drop.
    shell::state().registry = shell::Registry{};
    shell::drop_loaded_map();
}

} // namespace
