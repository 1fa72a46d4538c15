// The track list menu's editor items on a copy of the sample tree: a song's FM instruments, PSG
// instruments and modulations read into the sound tables, the real editor run on them (its loop
// fed the user's events) with the main window disabled meanwhile, and a song without any.
#include "shell/sounds/track_list_fixture.h"

#include "shell/fm_instrument_editor/fm_instrument_editor.h"
#include "shell/modulation_editor/modulation_editor.h"
#include "shell/psg_instrument_editor/psg_instrument_editor.h"
#include "support/ui_fixture.h"

namespace shelltest {

namespace {

class TrackListMenu : public TrackListTree {
protected:
    static std::vector<std::string> instrument_names()
    {
        std::vector<std::string> names;
        for (const sound::InstrumentRecord& in : sound::state().instruments)
            names.push_back(in.name);
        return names;
    }
};

TEST_F(TrackListMenu, PsgInstrumentsOpenTheirEditor)
{
    expect_boxes(1);
    // Save without a chosen instrument: the editor's own refusal shows it ran.
    choose(TITLE_ROW, 4, shell::WINDOW_PSG_EDITOR,
           {control_event(shell::WINDOW_PSG_EDITOR, shell::BUTTON_PSG_SAVE)});
    EXPECT_EQ(take_boxes(),
              (std::vector<std::string>{
                  "Attention | Внимание / For save you need to choice one of instrument from the "
                  "list. | Для сохранения инструмента следует выбрать один из списка."}));
    EXPECT_EQ(instrument_names(), (std::vector<std::string>{"", "pluck", "hat", "burst"}));
    const sound::InstrumentRecord& hat = sound::state().instruments[2];
    EXPECT_EQ(hat.path, tree() / "gems/game/title/hat.raw");
    EXPECT_EQ(hat.patch, (std::vector<std::uint8_t>{3, 5, 255, 15, 3, 4, 4}));
}

TEST_F(TrackListMenu, ModulationsOpenTheirEditorWhichSavesThemUnchanged)
{
    const std::string vibrato = file("gems/game/title/vibrato.mod");
    expect_boxes(1);
    choose(TITLE_ROW, 7, shell::WINDOW_MODULATION_EDITOR,
           {control_event(shell::WINDOW_MODULATION_EDITOR, shell::BUTTON_MODULATION_SAVE)});
    EXPECT_EQ(take_boxes(), (std::vector<std::string>{"Attention | Внимание / Done | Сохранено"}));
    const std::vector<sound::ModulationRecord>& mods = sound::state().modulations;
    ASSERT_EQ(mods.size(), 3u);
    EXPECT_EQ(mods[1].name, "vibrato");
    EXPECT_EQ(mods[2].name, "drop");
    EXPECT_EQ(mods[2].segments.size(), 1u);
    EXPECT_EQ(file("gems/game/title/vibrato.mod"), vibrato);
}

TEST_F(TrackListMenu, FmInstrumentsOpenTheirEditor)
{
    // The editor opens on the first instrument; saving it untouched rewrites the same bytes.
    const std::string lead = file("gems/game/title/lead.raw");
    expect_boxes(1);
    choose(TITLE_ROW, 3, shell::WINDOW_FM_EDITOR,
           {control_event(shell::WINDOW_FM_EDITOR, shell::BUTTON_FM_SAVE)});
    EXPECT_EQ(take_boxes(), (std::vector<std::string>{"Attention | Внимание / Done | Сохранено"}));
    EXPECT_EQ(file("gems/game/title/lead.raw"), lead);
    EXPECT_EQ(instrument_names(), (std::vector<std::string>{"", "lead", "bass", "zap"}));
    for (std::size_t k = 1; k < 4; ++k)
        EXPECT_EQ(sound::instrument_kind(sound::state().instruments[k]), sound::KIND_FM);
}

TEST_F(TrackListMenu, ASongWithoutAnyIsToldSoAndNoEditorOpens)
{
    const struct {
        int item;
        const char* message;
    } cases[] = {
        {3, "This track no have any FM instruments. | Этот трек не имеет FM инструментов."},
        {4, "This track no have any PSG instruments. | Этот трек не имеет PSG инструментов."},
        {7, "This track no have any Modulation. | Этот трек не имеет Модуляций."},
    };
    for (const auto& c : cases) {
        expect_boxes(1);
        choose(BARE_ROW, c.item, 0, {});
        EXPECT_EQ(take_boxes(),
                  (std::vector<std::string>{std::string("Attention | Внимание / ") + c.message}));
    }
    EXPECT_EQ(sound::state().instruments.size(), 1u);
    EXPECT_EQ(sound::state().modulations.size(), 1u);
}

TEST_F(TrackListMenu, ProjectPathsStayInTheirFolders)
{
    shell::state().work_folder = tree() / "ZOQ";
    EXPECT_EQ(shell::track_project_path(0, "My\\000\\000.cfg"),
              tree() / "ZOQ/gemstest/My/000/000.cfg");
    EXPECT_EQ(shell::track_project_path(2, "game\\title\\title.cfg"),
              tree() / "gems/game/title/title.cfg");
    EXPECT_TRUE(shell::track_project_path(2, "..\\..\\include.asm").empty());
    EXPECT_TRUE(shell::track_project_path(0, "..\\..\\x.cfg").empty());
}

} // namespace

} // namespace shelltest
