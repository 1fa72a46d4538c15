// The Samples Editor headless, reached as the user reaches it: the track list menu's "Samples"
// item on a copy of the sample tree reads the song's samples and opens the editor (its loop fed
// the user's events); a WAV file imported into a sample and saved is what the compiled song's
// sample bank then holds; a sample added from a file joins the project; a failed write keeps the
// change; no capture device is said so; and the import settings file both ways.
#include "shell/sounds/track_list_fixture.h"

#include "drivers/gems_banks.h"
#include "drivers/gems_sequencer.h"
#include "shell/page_of.h"
#include "shell/samples_editor/samples_editor.h"
#include "sound/fm_test_melody.h"
#include "sound/gems_project.h"
#include "support/audio_analysis.h"
#include "support/eventually.h"
#include "support/ui_fixture.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace shelltest {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int ITEM_SAMPLES = 2;
constexpr const char* DONE = "Attention | Внимание / Done | Сохранено";
// The file requester, as take_boxes() lists it.
constexpr const char* CHOOSE_FILE = "choose a sound file | выберите звуковой файл / ";

// A second of a 16-bit mono sine at 22,050 Hz as a WAV file.
std::string tone_wav(double hz)
{
    std::vector<std::int16_t> samples(22050);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(
            std::lround(12000.0 * std::sin(2.0 * std::numbers::pi * hz * double(i) / 22050)));
    return testenv::wav_bytes(samples, 1, 22050);
}

class SamplesEditorMenu : public TrackListTree {
protected:
    void SetUp() override
    {
        TrackListTree::SetUp();
        drivers::OpenOPNDriver(3);
        shell::state().bass_available = 1;
        read_samples_defaults();
    }
    // As start-up reads the tree's settings.
    static void read_samples_defaults()
    {
        page_of<shell::SamplesEditorTool>().read_tree_settings();
    }
    static sound::SamplesEditorSettings& settings()
    {
        return page_of<shell::SamplesEditorTool>().settings();
    }
    static ui::Event editor_click(int control)
    {
        return control_event(shell::WINDOW_SAMPLES_EDITOR, control);
    }

    // The user picks "Samples" on row `row`; `in_editor` are the events the editor gets when it
    // opens.
    void choose_samples(int row, const std::vector<ui::Event>& in_editor, bool opens = true)
    {
        choose(row, ITEM_SAMPLES, opens ? shell::WINDOW_SAMPLES_EDITOR : 0, in_editor);
    }

    // The PCM of sample `index` of the sample bank the song compiles to.
    static Bytes compiled_sample(int index)
    {
        const std::vector<std::uint8_t>& bank = shell::state().players.gems_banks().sample;
        const std::optional<drivers::GemsSampleHeader> header =
            drivers::gems_read_sample_header(bank, index);
        if (!header)
            return {};
        const drivers::GemsBytes data = drivers::gems_sample_data(bank, *header);
        return Bytes(data.begin(), data.end());
    }

    static std::string as_text(const Bytes& bytes)
    {
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(SamplesEditorMenu, ImportedWavIsSavedAndCompiledIntoTheSong)
{
    const std::string wav = (tree() / "tone.wav").string();
    write("tone.wav", tone_wav(440));
    ui::headless().answer_text(wav);
    expect_boxes(1);
    // The editor opens on the song's first sample, kick.
    choose_samples(TITLE_ROW, {editor_click(shell::BUTTON_SAMPLE_IMPORT),
                               editor_click(shell::BUTTON_SAMPLE_PLAY),
                               editor_click(shell::BUTTON_SAMPLES_SAVE)});
    EXPECT_EQ(take_boxes(), (std::vector<std::string>{CHOOSE_FILE, DONE}));

    // A second at 10,400 Hz, the rate of the settings' first choice (code 5).
    const std::string kick = file("gems/game/title/kick.snd");
    EXPECT_NEAR(double(kick.size()), 10400.0, 2.0);
    char first[8];
    std::snprintf(first, sizeof first, "%04X", unsigned(kick.size()));
    EXPECT_EQ(file("gems/game/title/kick.sfx"), std::string("RAW 'kick.snd'\r\nFLAGS =$45\r\n"
                                                            "SKIP  =$0000\r\nFIRST =$") +
                                                    first + "\r\nLOOP  =$0000\r\nEND   =$0000\r\n");
    std::vector<double> centred;
    for (unsigned char b : kick)
        centred.push_back(double(b) - 128.0);
    EXPECT_NEAR(testenv::measure_pitch(centred, 10400), 440.0, 2.2);

    // The song's table holds what was saved; the other sample is untouched.
    const std::vector<sound::SampleRecord>& samples = sound::state().samples;
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_EQ(as_text(samples[1].data), kick);
    EXPECT_EQ(file("gems/game/title/snare.snd"), sample("gems/game/title/snare.snd"));

    // Compiled, the song's sample bank plays the new kick at its rate code.
    ASSERT_EQ(shell::compile_gems_project("gems\\game\\title\\title.cfg"), 1);
    EXPECT_EQ(as_text(compiled_sample(0)), kick);
    EXPECT_EQ(
        drivers::gems_read_sample_header(shell::state().players.gems_banks().sample, 0)->flags &
            0x0F,
        5);
    EXPECT_EQ(as_text(compiled_sample(1)), sample("gems/game/title/snare.snd"));

    // Played, the song's drum channel starts the new kick on the DAC.
    struct DacLog : drivers::GemsHost {
        std::vector<std::string> played;
        void play_dac_sample(int, int length, const std::uint8_t* data, int) override
        {
            if (length > 0)
                played.emplace_back(reinterpret_cast<const char*>(data), std::size_t(length));
        }
    } dac;
    const shell::State& s = shell::state();
    // The player keeps the banks it is given.
    const drivers::GemsBankSet banks = s.players.gems_banks();
    drivers::GemsSequencer song(banks, dac, true);
    song.advance_to(30'000'000);
    EXPECT_NE(std::find(dac.played.begin(), dac.played.end(), kick), dac.played.end());
}

TEST_F(SamplesEditorMenu, ASampleAddedFromAFileJoinsTheProject)
{
    write("my drum!.wav", tone_wav(220));
    ui::headless().answer_text((tree() / "my drum!.wav").string());
    settings().sample_import_frequency = 5; // 5,200 Hz
    expect_boxes(1);
    choose_samples(TITLE_ROW, {editor_click(shell::BUTTON_SAMPLE_IMPORT_NEW),
                               editor_click(shell::BUTTON_SAMPLES_SAVE)});
    EXPECT_EQ(take_boxes(), (std::vector<std::string>{CHOOSE_FILE, DONE}));
    const std::string added = file("gems/game/title/my_drum_.snd");
    EXPECT_NEAR(double(added.size()), 5200.0, 2.0);
    EXPECT_EQ(file("gems/game/title/title.cfg"),
              sample("gems/game/title/title.cfg") + "sample my_drum_,'my_drum_.sfx'\r\n");
    EXPECT_EQ(sound::read_gems_sample_config(file("gems/game/title/my_drum_.sfx")).flags, 0x4A);
    ASSERT_EQ(shell::compile_gems_project("gems\\game\\title\\title.cfg"), 1);
    EXPECT_EQ(as_text(compiled_sample(2)), added);
}

TEST_F(SamplesEditorMenu, AFailedWriteIsReportedAndTheChangeKept)
{
    const std::filesystem::path kick = tree() / "gems/game/title/kick.snd";
    ASSERT_EQ(::chmod(kick.c_str(), 0444), 0);
    write("tone.wav", tone_wav(440));
    ui::headless().answer_text((tree() / "tone.wav").string());
    expect_boxes(1);
    choose_samples(TITLE_ROW, {editor_click(shell::BUTTON_SAMPLE_IMPORT),
                               editor_click(shell::BUTTON_SAMPLES_SAVE)});
    EXPECT_EQ(take_boxes(), (std::vector<std::string>{
                                CHOOSE_FILE, "error | ошибка / file kick.snd is not written: it is "
                                             "read-only | файл kick.snd не записан: он только "
                                             "для чтения"}));
    EXPECT_EQ(file("gems/game/title/kick.snd"), sample("gems/game/title/kick.snd"));
    EXPECT_EQ(file("gems/game/title/kick.sfx"), sample("gems/game/title/kick.sfx"));
    // The song's table still has the sample as it is on disk.
    EXPECT_EQ(as_text(sound::state().samples[1].data), sample("gems/game/title/kick.snd"));
}

TEST_F(SamplesEditorMenu, DamagedOrTooLongFilesChangeNothing)
{
    const std::string tone = tone_wav(440);
    const std::string header_cut("RIFF\x10\0\0\0WAVEfmt ", 16);
    // 6.5 s give 67,600 bytes at 10,400 Hz, past what the sample bank plays.
    const std::string long_wav =
        testenv::wav_bytes(std::vector<std::int16_t>(22050 * 13 / 2, 3000), 1, 22050);
    const struct {
        const char* what;
        std::string file;
        std::string box;
    } cases[] = {
        {"header cut after its first chunk name", header_cut,
         "error | ошибка / This file is not a sound file that can be read. | Этот файл не "
         "является читаемым звуковым файлом."},
        {"sound cut in half", tone.substr(0, tone.size() / 2),
         "error | ошибка / This sound file is damaged: it ends before its sound does. | Этот "
         "звуковой файл повреждён: он обрывается раньше звука."},
        {"6.5 s", long_wav,
         "error | ошибка / The sound is too long: at most 6.3 s (65535 bytes) at 10400 Hz. | "
         "Звук слишком длинный: не более 6.3 s (65535 байт) на 10400 Гц."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write("broken.wav", c.file);
        ui::headless().answer_text((tree() / "broken.wav").string());
        expect_boxes(1);
        // Save after the failed import: nothing is changed, so nothing is written.
        choose_samples(TITLE_ROW, {editor_click(shell::BUTTON_SAMPLE_IMPORT),
                                   editor_click(shell::BUTTON_SAMPLES_SAVE)});
        EXPECT_EQ(take_boxes(), (std::vector<std::string>{CHOOSE_FILE, c.box}));
        EXPECT_EQ(file("gems/game/title/kick.snd"), sample("gems/game/title/kick.snd"));
        EXPECT_EQ(file("gems/game/title/kick.sfx"), sample("gems/game/title/kick.sfx"));
    }
}

TEST_F(SamplesEditorMenu, WithoutARecordingDeviceTheUserIsTold)
{
    // A sound system that cannot start has no capture device, and SDL's dummy driver (the
    // output's last resort) only pretends to have one: it records silence.
    for (const char* driver : {"no-such-driver", "dummy"}) {
        SCOPED_TRACE(driver);
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        expect_boxes(1);
        choose_samples(TITLE_ROW, {editor_click(shell::BUTTON_SAMPLE_RECORD)});
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        EXPECT_EQ(take_boxes(),
                  (std::vector<std::string>{"error | ошибка / No sound recording device was found. "
                                            "| Не найдено устройство записи звука."}));
        EXPECT_EQ(file("gems/game/title/kick.snd"), sample("gems/game/title/kick.snd"));
    }
}

TEST_F(SamplesEditorMenu, ARecordingReplacesTheChosenSample)
{
    // SDL's disk driver records from a file: a 441 Hz tone at half scale, as the 32-bit floats
    // at 44,100 Hz the recorder asks for.
    std::string raw;
    for (int i = 0; i < 44100; ++i) {
        const float v = float(0.5 * std::sin(2.0 * std::numbers::pi * 441.0 * i / 44100.0));
        raw.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    write("microphone.raw", raw);
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILEIN", (tree() / "microphone.raw").c_str(), 1);
    sound::state().samples_project = tree() / "gems/game/title/title.cfg";
    sound::state().samples.push_back({});
    sound::state().samples[1].name = "kick";
    sound::state().samples[1].data.assign(10, 0x10);
    shell::SamplesEditor editor(settings());
    ASSERT_TRUE(shell::open_samples_editor(editor));
    shell::handle_samples_editor_event(editor, editor_click(shell::BUTTON_SAMPLE_RECORD));
    ASSERT_TRUE(editor.recorder.recording());
    EXPECT_EQ(ui::model().text(shell::BUTTON_SAMPLE_RECORD), "stop recording");
    // Waits for a tenth of a second of sound, however slow the device is to start.
    testenv::eventually([&] { return editor.recorder.frames() >= 4410; },
                        [&] { shell::poll_samples_editor(editor); });
    shell::handle_samples_editor_event(editor, editor_click(shell::BUTTON_SAMPLE_RECORD));
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::unsetenv("SDL_DISKAUDIOFILEIN");
    EXPECT_FALSE(editor.recorder.recording());
    const sound::SampleRecord& kick = editor.samples[0].record;
    EXPECT_TRUE(editor.samples[0].changed);
    EXPECT_EQ(kick.rate, 10400);
    ASSERT_GE(kick.data.size(), 1000u);
    // The tone, not silence: it swings half the byte range either side of 0x80.
    const auto [low, high] = std::minmax_element(kick.data.begin(), kick.data.end());
    EXPECT_NEAR(*low, 0x80 - 64, 4);
    EXPECT_NEAR(*high, 0x80 + 64, 4);
    EXPECT_EQ(kick.size, int(kick.data.size()));
    shell::close_samples_editor(editor);
}

// A reset forgets the song the menu read (its samples and project) and the FM editor's melody
// choices, as a fresh start has them.
TEST_F(SamplesEditorMenu, AResetForgetsTheSongTheMenuReadAndTheTestMelody)
{
    choose_samples(TITLE_ROW, {});
    ASSERT_GT(sound::state().samples.size(), 1u);
    ASSERT_FALSE(sound::state().samples_project.empty());
    sound::test_melody().octave = 5;
    sound::test_melody().key_mask = 3;
    sound::test_melody().step = 7;

    reset_every_state();
    EXPECT_EQ(sound::state().samples.size(), 1u);
    EXPECT_EQ(sound::state().samples_project, std::filesystem::path());
    EXPECT_EQ(sound::test_melody().octave, 0);
    EXPECT_EQ(sound::test_melody().key_mask, 15);
    EXPECT_EQ(sound::test_melody().step, 0);
}

TEST_F(SamplesEditorMenu, SongsWithoutSamplesOrWithoutTheImportLayer)
{
    expect_boxes(1);
    choose_samples(BARE_ROW, {}, false);
    EXPECT_EQ(take_boxes(),
              (std::vector<std::string>{"Attention | Внимание / This track no have any samples. | "
                                        "Этот трек не имеет сэмплов."}));

    shell::state().bass_available = 0;
    expect_boxes(1);
    choose_samples(TITLE_ROW, {}, false);
    EXPECT_EQ(take_boxes(), (std::vector<std::string>{
                                "attention! | внимание! / You didnt unpack bass.dll, so import "
                                "samples is didnt work.\n\nВы не распаковали bass.dll, так что "
                                "импорт сэмплов не работает."}));
    // The tables are read all the same.
    ASSERT_EQ(sound::state().samples.size(), 3u);
    EXPECT_EQ(sound::state().samples[2].name, "snare");
    EXPECT_EQ(sound::state().samples[2].rate, 10400);
    EXPECT_EQ(sound::state().samples_project, tree() / "gems/game/title/title.cfg");
}

TEST_F(SamplesEditorMenu, SettingsAreShownAndWrittenAsTheyChange)
{
    // A file as a user has it: comments, tabs, CR LF; band 3 missing keeps the level it had
    // (15, from start-up without the file).
    write("sampleseditor.cfg", "; equaliser\r\nBASSEQ = 1\r\nBASSEQ01=20\r\nBASSEQ02=\t10\r\n"
                               "BASSEQ04=15\r\nBASSEQ05=15\r\nBASSEQ06=15\r\nBASSEQ07=15\r\n"
                               "BASSEQ08=15\r\nBASSEQ09=30\r\nBASSEQ01FR=90.5\r\n"
                               "BASSEQ05FR=1200\r\nBASSNORM=0\r\nSEIMPFREQ=2\r\nSOXNORM=1\r\n"
                               "SOXDITH=1 ; dither\r\n");
    read_samples_defaults();
    shell::SamplesEditor editor(settings());
    ASSERT_TRUE(shell::open_samples_editor(editor));
    ui::Model& m = ui::model();
    // The controls show the file.
    EXPECT_EQ(m.state(shell::CHECK_EQUALISER), 1);
    EXPECT_EQ(m.state(shell::CHECK_NORMALISE_SOURCE), 0);
    EXPECT_EQ(m.state(shell::COMBO_IMPORT_RATE), 2);
    EXPECT_EQ(m.state(shell::CHECK_NORMALISE_RESULT), 1);
    EXPECT_EQ(m.state(shell::CHECK_SAMPLE_DITHER), 1);
    EXPECT_EQ(m.state(shell::TRACK_EQ_LEVEL_BASE + 1), 10); // level 20: 5 steps below the top
    EXPECT_EQ(m.text(shell::FIELD_EQ_CENTRE_BASE + 1), "90.5");
    // The user raises band 2 to +5 dB and moves band 3; each change is written at once.
    m.user_set_state(shell::TRACK_EQ_LEVEL_BASE + 2, 10);
    m.user_set_text(shell::FIELD_EQ_CENTRE_BASE + 3, "333");
    while (auto event = m.poll_event())
        shell::handle_samples_editor_event(editor, *event);
    shell::close_samples_editor(editor);
    EXPECT_EQ(file("sampleseditor.cfg"),
              "BASSEQ=1\r\nBASSEQ01=20\r\nBASSEQ02=20\r\nBASSEQ03=15\r\nBASSEQ04=15\r\n"
              "BASSEQ05=15\r\nBASSEQ06=15\r\nBASSEQ07=15\r\nBASSEQ08=15\r\nBASSEQ09=30\r\n"
              "BASSEQ01FR=90.5\r\nBASSEQ02FR=170\r\nBASSEQ03FR=333\r\nBASSEQ04FR=600\r\n"
              "BASSEQ05FR=1200\r\nBASSEQ06FR=3000\r\nBASSEQ07FR=6000\r\nBASSEQ08FR=12000\r\n"
              "BASSEQ09FR=14000\r\nBASSNORM=0\r\nSEIMPFREQ=2\r\nSOXNORM=1\r\nSOXDITH=1\r\n");
    // What was written reads back to the same settings.
    const sound::SamplesEditorSettings& s = settings();
    const auto levels = s.eq_levels;
    const auto bands = s.eq_bands;
    read_samples_defaults();
    EXPECT_EQ(s.eq_levels, levels);
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(s.eq_bands[std::size_t(k)].centre_frequency,
                  bands[std::size_t(k)].centre_frequency);
    EXPECT_EQ(shell::import_rate(s), 7300);
    EXPECT_TRUE(shell::import_settings(s).dither);
}

} // namespace

// Trees come from Windows, where the file's name is matched whatever its case: the one a user has
// is read and rewritten in place, its mode kept, rather than ignored and doubled by a new one.
TEST_F(SamplesEditorMenu, SettingsFileUnderAnotherSpellingIsReadAndRewrittenInPlace)
{
    write("SamplesEditor.cfg", "BASSEQ=1\r\nBASSEQ01=20\r\nSOXDITH=1\r\n");
    ::chmod((tree() / "SamplesEditor.cfg").c_str(), 0644);
    read_samples_defaults();
    shell::SamplesEditor editor(settings());
    ASSERT_TRUE(shell::open_samples_editor(editor));
    ui::Model& m = ui::model();
    EXPECT_EQ(m.state(shell::CHECK_EQUALISER), 1);
    EXPECT_EQ(m.state(shell::CHECK_SAMPLE_DITHER), 1);
    m.user_set_state(shell::CHECK_SAMPLE_DITHER, 0);
    while (auto event = m.poll_event())
        shell::handle_samples_editor_event(editor, *event);
    shell::close_samples_editor(editor);
    EXPECT_FALSE(std::filesystem::exists(tree() / "sampleseditor.cfg"));
    const std::string written = file("SamplesEditor.cfg");
    EXPECT_TRUE(written.starts_with("BASSEQ=1\r\nBASSEQ01=20\r\n")) << written;
    EXPECT_TRUE(written.ends_with("SOXDITH=0\r\n")) << written;
    struct stat st {};
    ASSERT_EQ(::stat((tree() / "SamplesEditor.cfg").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

} // namespace shelltest
