// The track list menu's folder and project items on a copy of the sample tree: a song's project
// copied with every file it names over another song, names that would leave the project's folder
// refused, a slot emptied to its two skeleton files, the song's folder handed to the desktop, and
// the whole way from a copied game song to the test ROM built with stand-in tools.
#include "shell/page_fixture.h"

#include "drivers/opn_driver.h"
#include "drivers/psg.h"
#include "shell/fm_instrument_editor/fm_instrument_editor.h"
#include "shell/sounds/sounds_page.h"
#include "sound/sound_state.h"
#include "support/eventually.h"
#include "support/stand_ins.h"
#include "support/ui_fixture.h"

#include <map>
#include <sys/stat.h>

namespace shelltest {

namespace {

namespace fs = std::filesystem;

constexpr int TEST_ROW = 0;
constexpr int SONG_ROW = 2;
constexpr int BARE_ROW = 3;
constexpr int EVIL_ROW = 4;

constexpr int ITEM_FM_INSTRUMENTS = 3;
constexpr int ITEM_OPEN_FOLDER = 5;
constexpr int ITEM_COMPILE_TEST_ROM = 6;
constexpr int ITEM_COPY = 8;
constexpr int ITEM_PASTE = 9;
constexpr int ITEM_REMOVE_CONTEXT = 68;

// The files of a song as a Windows tree has them: Windows-1251 text ("; песня" in the first
// line), CR LF line ends. The FM patch is 39 bytes: type, LFO, channel-3 mode, feedback/
// algorithm, pan, 24 operator bytes, 8 channel-3 frequency bytes, key-on mask, 0.
const std::map<std::string, std::string> SONG = {
    {"song.cfg", "; \xEF\xE5\xF1\xED\xFF\r\n"
                 "code 'song.code'\r\n"
                 "\r\n"
                 "instrument lead,'lead.ins'\r\n"
                 "instrument drums,'drums.ins'\r\n"
                 "sample kick,'kick.sfx'\r\n"
                 "modulation vib,'vib.mod'\r\n"},
    {"song.code", " SECTION HEADER\r\n dc.b 1\r\n dc.t channel_0\r\n\r\n SECTION CODE\r\n"
                  "channel_0: \r\n patch lead\r\n note $39\r\n eos\r\n"},
    {"lead.ins", "importraw 'lead.raw'\r\n"},
    {"lead.raw", std::string("\x00\x00\x00\x32\xC0", 5) +
                     "\x01\x1F\x1F\x05\x02\x1F\x02\x20\x1F\x05\x02\x1F"
                     "\x04\x10\x1F\x05\x02\x1F\x08\x01\x1F\x05\x02\x1F" +
                     "\x1F\xFF\x1F\xFF\x1F\xFF\x1F\xFF\xF0" + std::string(1, '\0')},
    {"drums.ins", "DAC 4\r\n"},
    {"kick.sfx", "RAW 'kick.snd'\r\nFLAGS =$45\r\nSKIP  =$0000\r\nFIRST =$0004\r\n"
                 "LOOP  =$0000\r\nEND   =$0000\r\n"},
    {"kick.snd", "\x80\x90\xA0\x80"},
    {"vib.mod", std::string("\x00\x00\x03\x02\x00\x00", 6)},
};

// The box of a paste that could not copy the files named.
std::vector<std::string> partial_paste_box(const std::string& names)
{
    return {"Error! | Ошибка! / The project is pasted only in part, these files were not copied: "
            "| Проект вставлен не полностью, эти файлы не скопированы:\n" +
            names};
}

class TrackListProjectItems : public PageTree {
protected:
    void SetUp() override
    {
        register_pages();
        set_folders(tree());
        open_browser(&shell::TRACKS_KIND);
        for (const auto& [name, bytes] : SONG)
            write_0644("gems/game/song/" + name, bytes);
        write_0644("gems/game/song/notes.txt", "not part of the song\r\n");
        write_0644("gems/game/bare/bare.cfg", "code 'bare.code'\r\n");
        ui::Model& m = ui::model();
        for (const char* row : {"My\\000\\000.cfg", "", "game\\song\\song.cfg",
                                "game\\bare\\bare.cfg", "game\\evil\\evil.cfg"})
            m.add_item(LIST_ITEMS, -1, row);
    }
    void write_0644(const std::string& name, const std::string& bytes) const
    {
        write(name, bytes);
        ::chmod((tree() / name).c_str(), 0644);
    }

    // The user right-clicks row `row` and picks `item` from the menu that opens.
    void choose(int row, int item)
    {
        select(row);
        click(LIST_ITEMS, ui::TYPE_RIGHT_CLICK);
        EXPECT_EQ(ui::model().menus().last_popup(), shell::MENU_TRACKS);
        EXPECT_NE(ui::model().menus().find_item(shell::MENU_TRACKS, item), nullptr) << item;
        ui::model().user_menu(item, shell::MAIN_WINDOW);
        dispatch();
    }

    // Every file of a folder by name.
    static std::map<std::string, std::string> files_of(const fs::path& folder)
    {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            files[entry.path().filename().string()] = testenv::read_bytes(entry.path());
        return files;
    }
    // Every file of the tree and beside it, but those of `skipped`.
    std::map<std::string, std::string> all_files_but(const fs::path& skipped) const
    {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry :
             fs::recursive_directory_iterator(tree().parent_path())) {
            if (entry.is_regular_file() && entry.path().parent_path() != skipped)
                files[entry.path().string()] = testenv::read_bytes(entry.path());
        }
        return files;
    }
};

TEST_F(TrackListProjectItems, PasteCopiesEveryFileTheProjectNamesAndNothingElse)
{
    choose(SONG_ROW, ITEM_COPY);
    choose(BARE_ROW, ITEM_PASTE);

    std::map<std::string, std::string> expected = SONG;
    expected.erase("song.cfg");
    expected["bare.cfg"] = SONG.at("song.cfg");
    EXPECT_EQ(files_of(tree() / "gems/game/bare"), expected);
    // The source is left as it was.
    EXPECT_EQ(testenv::read_bytes(tree() / "gems/game/song/song.cfg"), SONG.at("song.cfg"));
}

TEST_F(TrackListProjectItems, PasteOfTheTestProjectOverASongAndNothingCopiedDoNothingElse)
{
    // Paste before any Copy, and of a copied project that is gone since: nothing happens.
    const std::map<std::string, std::string> before = all_files_but({});
    choose(BARE_ROW, ITEM_PASTE);
    choose(SONG_ROW, ITEM_COPY);
    fs::rename(tree() / "gems/game/song/song.cfg", tree() / "gems/game/song/old.cfg");
    choose(BARE_ROW, ITEM_PASTE);
    fs::rename(tree() / "gems/game/song/old.cfg", tree() / "gems/game/song/song.cfg");
    EXPECT_EQ(all_files_but({}), before);

    // The test project is copied from the working folder's kit.
    write_0644("ZOQ/gemstest/My/000/000.cfg", "code '000.code'\r\n");
    write_0644("ZOQ/gemstest/My/000/000.code", " SECTION HEADER\r\n dc.b 0\r\n");
    choose(TEST_ROW, ITEM_COPY);
    choose(BARE_ROW, ITEM_PASTE);
    EXPECT_EQ(file("gems/game/bare/bare.cfg"), "code '000.code'\r\n");
    EXPECT_EQ(file("gems/game/bare/000.code"), " SECTION HEADER\r\n dc.b 0\r\n");
}

TEST_F(TrackListProjectItems, NamesThatWouldLeaveTheFolderAreRefusedAndThePartialCopyIsTold)
{
    write_0644("gems/game/evil/evil.cfg", "code 'evil.code'\r\n"
                                          "instrument a,'..\\..\\..\\include.asm'\r\n"
                                          "instrument b,'sub/x.ins'\r\n"
                                          "instrument c,'C:x.ins'\r\n"
                                          "instrument d,'ok.ins'\r\n"
                                          "sample s,'link.sfx'\r\n"
                                          "modulation m,'/etc/passwd'\r\n"
                                          "modulation n,'gone.mod'\r\n");
    write_0644("gems/game/evil/evil.code", " SECTION HEADER\r\n");
    write_0644("gems/game/evil/ok.ins", "importraw '..\\secret.raw'\r\nimportraw 'ok.raw'\r\n");
    write_0644("gems/game/evil/ok.raw", "RAW");
    write_0644("gems/game/evil/sub/x.ins", "importraw 'ok.raw'\r\n");
    write_0644("gems/game/secret.raw", "SECRET");
    fs::create_symlink(tree() / "include.asm", tree() / "gems/game/evil/link.sfx");
    const std::map<std::string, std::string> outside_before =
        all_files_but(tree() / "gems/game/bare");

    choose(EVIL_ROW, ITEM_COPY);
    expect_boxes(1);
    choose(BARE_ROW, ITEM_PASTE);

    EXPECT_EQ(take_boxes(),
              partial_paste_box("..\\..\\..\\include.asm\nsub/x.ins\nC:x.ins\n..\\secret.raw\n"
                                "link.sfx\n/etc/passwd\ngone.mod"));
    EXPECT_EQ(files_of(tree() / "gems/game/bare"),
              (std::map<std::string, std::string>{{"bare.cfg", file("gems/game/evil/evil.cfg")},
                                                  {"evil.code", " SECTION HEADER\r\n"},
                                                  {"ok.ins", file("gems/game/evil/ok.ins")},
                                                  {"ok.raw", "RAW"}}));
    EXPECT_EQ(all_files_but(tree() / "gems/game/bare"), outside_before);
}

TEST_F(TrackListProjectItems, PasteOntoALinkOrAReadOnlyFileIsRefusedAndTold)
{
    write_0644("gems/game/bare/lead.ins", "OLD");
    ::chmod((tree() / "gems/game/bare/lead.ins").c_str(), 0444);
    fs::create_symlink(tree() / "include.asm", tree() / "gems/game/bare/vib.mod");
    const std::string include = file("include.asm");
    choose(SONG_ROW, ITEM_COPY);
    expect_boxes(1);
    choose(BARE_ROW, ITEM_PASTE);
    EXPECT_EQ(take_boxes(), partial_paste_box("lead.ins\nvib.mod"));
    EXPECT_EQ(file("gems/game/bare/lead.ins"), "OLD");
    EXPECT_EQ(file("include.asm"), include);
    EXPECT_EQ(file("gems/game/bare/lead.raw"), SONG.at("lead.raw"));
}

TEST_F(TrackListProjectItems, RemoveContextLeavesTheTwoSkeletonFiles)
{
    keep_gems_project("gems/game/bare/bare.cfg");
    // "No" changes nothing.
    ui::headless().answer_message(ui::MessageAnswer::NO);
    choose(SONG_ROW, ITEM_REMOVE_CONTEXT);
    EXPECT_EQ(file("gems/game/song/song.cfg"), SONG.at("song.cfg"));
    ASSERT_EQ(ui::headless().shown().size(), 1u);
    EXPECT_EQ(ui::headless().shown()[0].title, "Attention | Внимание");
    EXPECT_EQ(ui::headless().shown()[0].text,
              "Are you sure want to delete context of this slot?\n\nВы уверены что хотите "
              "обнулить данный слот?");

    // A slot named in Cyrillic gets its name in Windows-1251: "тема" is F2 E5 EC E0.
    write_0644("gems/game/тема/тема.cfg", SONG.at("song.cfg"));
    ui::model().add_item(LIST_ITEMS, -1, "game\\тема\\тема.cfg");
    const int cyrillic_row = ui::model().item_count(LIST_ITEMS) - 1;
    for (int row : {SONG_ROW, cyrillic_row}) {
        ui::headless().answer_message(ui::MessageAnswer::YES);
        choose(row, ITEM_REMOVE_CONTEXT);
    }
    EXPECT_EQ(file("gems/game/song/song.cfg"), "code 'song.code'\r\n");
    const std::string skeleton = " SECTION HEADER\r\n dc.b 0\r\n\r\n SECTION CODE\r\n";
    EXPECT_EQ(file("gems/game/song/song.code"), skeleton);
    EXPECT_EQ(file("gems/game/тема/тема.cfg"), "code '\xF2\xE5\xEC\xE0.code'\r\n");
    EXPECT_EQ(file("gems/game/тема/тема.code"), skeleton);
    EXPECT_EQ(shell::state().players.gems_project(), "");
    // The files the project named stay.
    EXPECT_EQ(file("gems/game/song/lead.raw"), SONG.at("lead.raw"));

    // A slot folder that is a link staying in the tree is written through, the link kept.
    write_0644("shared/linked/linked.cfg", SONG.at("song.cfg"));
    fs::create_directory_symlink(tree() / "shared" / "linked", tree() / "gems/game/linked");
    ui::model().add_item(LIST_ITEMS, -1, "game\\linked\\linked.cfg");
    ui::headless().answer_message(ui::MessageAnswer::YES);
    choose(ui::model().item_count(LIST_ITEMS) - 1, ITEM_REMOVE_CONTEXT);
    EXPECT_EQ(ui::headless().shown().size(), 4u); // the questions only
    EXPECT_EQ(file("shared/linked/linked.cfg"), "code 'linked.code'\r\n");
    EXPECT_EQ(file("shared/linked/linked.code"), skeleton);
    EXPECT_TRUE(fs::is_symlink(tree() / "gems/game/linked"));
}

TEST_F(TrackListProjectItems, RemoveContextThatCannotWriteSaysSoAndLeavesTheTree)
{
    // A slot folder that is a link out of the tree, and a read-only project file.
    fs::create_directories(tree().parent_path() / "elsewhere");
    fs::create_directory_symlink(tree().parent_path() / "elsewhere", tree() / "gems/game/out");
    ui::model().add_item(LIST_ITEMS, -1, "game\\out\\out.cfg");
    const int out_row = ui::model().item_count(LIST_ITEMS) - 1;
    ::chmod((tree() / "gems/game/bare/bare.cfg").c_str(), 0444);
    const struct {
        int row;
        const char* text;
    } cases[] = {
        {out_row, "file out.cfg is not written: its real place lies outside the build tree (a "
                  "link leads out) | файл out.cfg не записан: его настоящее место вне дерева "
                  "сборки (ссылка ведёт наружу)"},
        {BARE_ROW, "file bare.cfg is not written: it is read-only | файл bare.cfg не записан: он "
                   "только для чтения"},
    };
    for (const auto& c : cases) {
        ui::headless().clear_shown();
        ui::headless().answer_message(ui::MessageAnswer::YES);
        ui::headless().answer_message(ui::MessageAnswer::OK);
        choose(c.row, ITEM_REMOVE_CONTEXT);
        ASSERT_GE(ui::headless().shown().size(), 2u) << c.text;
        EXPECT_EQ(ui::headless().shown()[1].text, c.text);
    }
    EXPECT_TRUE(fs::is_empty(tree().parent_path() / "elsewhere"));
    EXPECT_EQ(file("gems/game/bare/bare.cfg"), "code 'bare.code'\r\n");
}

TEST_F(TrackListProjectItems, OpenFolderHandsOnlyARealFolderInsideItsRootToTheDesktop)
{
    testenv::StandInPath path;
    const fs::path log = path.path() / "opened.log";
    testenv::write_script(path.path() / "xdg-open",
                          "printf '%s\\n' \"$@\" >> '" + log.string() + "'\n");
    fs::create_directories(tree().parent_path() / "elsewhere" / "out");
    fs::create_directory_symlink(tree().parent_path() / "elsewhere" / "out",
                                 tree() / "gems/game/out");
    ui::Model& m = ui::model();
    for (const char* row : {"game\\out\\out.cfg", "..\\..\\x.cfg", "game\\none\\none.cfg"})
        m.add_item(LIST_ITEMS, -1, row);
    for (int row = EVIL_ROW + 2; row < m.item_count(LIST_ITEMS); ++row)
        choose(row, ITEM_OPEN_FOLDER);
    choose(TEST_ROW, ITEM_OPEN_FOLDER);
    choose(SONG_ROW, ITEM_OPEN_FOLDER);

    const std::string expected = fs::canonical(tree() / "ZOQ/gemstest/My/000").string() + "\n" +
                                 fs::canonical(tree() / "gems/game/song").string() + "\n";
    // Either folder may be handed over first; only these two are.
    testenv::eventually([&] { return testenv::read_bytes(log).size() >= expected.size(); });
    std::string opened = fs::exists(log) ? testenv::read_bytes(log) : "";
    EXPECT_EQ(opened.size(), expected.size()) << opened;
    EXPECT_NE(opened.find(fs::canonical(tree() / "gems/game/song").string() + "\n"),
              std::string::npos);
}

// As a user would: copy a game song, paste it as the test project, open its FM instruments from
// the menu, and compile the test ROM with stand-in tools.
TEST_F(TrackListProjectItems, ACopiedSongBecomesTheTestRomPlayedInTheEmulator)
{
    const fs::path kit = tree() / "ZOQ" / "gemstest";
    const fs::path records = tree().parent_path() / "records";
    fs::create_directories(records);
    testenv::write_script(kit / "gems_combine.exe",
                          "pwd > '" + (records / "combine.pwd").string() +
                              "'\ncp My/000/000.cfg '" + (records / "combined.cfg").string() +
                              "'\nprintf 'SECTION A 1\\nSamples: 1\\n'\n");
    testenv::write_script(kit / "ASM68K.EXE", "printf 'ROM' > Player.bin\n");
    const fs::path emulator = tree().parent_path() / "blastem";
    testenv::write_recording_emulator(emulator, records / "emu.args");
    shell::state().emulator_path = emulator.string();

    choose(SONG_ROW, ITEM_COPY);
    choose(TEST_ROW, ITEM_PASTE);
    EXPECT_EQ(file("ZOQ/gemstest/My/000/000.cfg"), SONG.at("song.cfg"));
    EXPECT_EQ(file("ZOQ/gemstest/My/000/lead.raw"), SONG.at("lead.raw"));

    ui::Event close;
    close.kind = ui::EVENT_CLOSE_WINDOW;
    close.window = shell::WINDOW_FM_EDITOR;
    select(TEST_ROW);
    click(LIST_ITEMS, ui::TYPE_RIGHT_CLICK);
    ui::model().user_menu(ITEM_FM_INSTRUMENTS, shell::MAIN_WINDOW);
    ui::model().post_event(close);
    dispatch();
    const std::vector<sound::InstrumentRecord>& instruments = sound::state().instruments;
    ASSERT_EQ(instruments.size(), 2u);
    EXPECT_EQ(instruments[1].name, "lead");
    EXPECT_EQ(instruments[1].path, tree() / "ZOQ/gemstest/My/000/lead.raw");

    choose(TEST_ROW, ITEM_COMPILE_TEST_ROM);
    EXPECT_EQ(testenv::read_bytes(records / "combined.cfg"), SONG.at("song.cfg"));
    EXPECT_EQ(testenv::read_bytes(kit / "Player.bin"), "ROM");
    EXPECT_EQ(testenv::wait_for_file(records / "emu.args"),
              (kit / "Player.bin").string() + "\n" + fs::canonical(tree().parent_path()).string() +
                  "\n");
    EXPECT_TRUE(ui::model().find_window(shell::MAIN_WINDOW)->enabled);
}

} // namespace

} // namespace shelltest
