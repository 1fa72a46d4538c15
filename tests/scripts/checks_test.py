#!/usr/bin/env python3
"""The include-layer, formatting, table-list and page-list checks of scripts/, run on small made-up
trees, and scripts/with-display without its display or desktop tools."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")

# (file, its text, whether the check passes[, further files of the tree and their text]). Each
# case is a tree of its own holding the file and the headers named below.
INCLUDE_CASES = [
    ("src/shell/app/a.cpp", '#include "maps/map_view.h"\n', True),
    ("src/maps/a.cpp", '#include "objgfx/tiles.h"\n', True),  # objgfx lies below maps, screens
    ("src/screens/a.cpp", '#include "objgfx/tiles.h"\n', True),
    ("src/maps/a.cpp", '#include "maps/map_view.h"\n', True),
    ("src/objgfx/a.cpp", '#include "maps/map_view.h"\n', False),
    ("src/objgfx/a.h", '#include "screens/screen_files.h"\n', False),
    ("src/maps/a.cpp", '#include "screens/screen_files.h"\n', False),  # side by side
    ("src/screens/a.h", '#include "maps/map_view.h"\n', False),
    ("src/sound/a.cpp", '#include "objgfx/tiles.h"\n', False),  # sound stands apart
    ("src/maps/a.cpp", '#include "sound/sound_state.h"\n', False),
    ("src/shell/app/a.cpp", '#include "sound/sound_state.h"\n#include "screens/screen_files.h"\n',
     True),
    ("src/maps/a.cpp", '#include "platform/ui/dialogs.h"\n', False),  # the shell shows boxes
    ("src/screens/a.cpp", '#include "platform/ui/dialogs.h"\n', False),
    ("src/shell/app/a.cpp", '#include "platform/ui/dialogs.h"\n', True),
    ("src/maps/a.cpp", '#include "shell/app/startup.h"\n', False),
    ("src/buildtree/a.h", '#include "sound/sound_state.h"\n', False),
    ("src/drivers/a.cpp", '  #  include "buildtree/state.h"\n', False),
    ("src/platform/os/a.cpp", '#include "drivers/psg.h"\n', False),
    ("src/shell/app/a.cpp", '// #include "main.cpp" is not an include\n', True),
    ("src/maps/a.cpp", '#include "../shell/app/startup.h"\n', False),
    ("src/shell/app/a.cpp", '#include "startup.h"\n', True),  # beside it
    ("src/platform/ui/wx_a.cpp", "#include <wx/wx.h>\n#include <gtk/gtk.h>\n", True),
    ("src/platform/ui/draw.cpp", "#include <wx/wx.h>\n", False),
    ("src/platform/ui/draw.cpp", "#include <gdk/gdkkeysyms.h>\n", False),
    ("src/main.cpp", "#include <wx/wx.h>\n", False),
    ("tests/gui/a_test.cpp", "#include <wx/wx.h>\n", False),
    ("tests/gui/wm.cpp", "#include <X11/Xlib.h>\n", True),  # the desktop tests ask the WM
    ("tests/shell/a_test.cpp", "#include <X11/Xlib.h>\n", False),
    ("src/platform/ui/draw.cpp", "#include <X11/Xlib.h>\n", False),
    ("src/platform/audio/sdl_output.cpp", "#include <SDL.h>\n", True),
    ("src/platform/audio/mixer.cpp", "#include <SDL.h>\n", False),
    ("bench/a_bench.cpp", "#include <SDL2/SDL.h>\n", False),
    ("src/main.cpp", '#include "platform/ui/wx_presenter.h"\n#include "shell/app/startup.h"\n',
     True),
    ("tests/gui/a_test.cpp", '#include "platform/ui/wx_views.h"\n', True),
    ("src/shell/app/a.cpp", '#include "platform/ui/wx_presenter.h"\n', False),
    ("tests/shell/a_test.cpp", '#include "platform/ui/wx_presenter.h"\n', False),
    ("bench/wx_a_bench.cpp", '#include "platform/ui/wx_presenter.h"\n', True),
    ("bench/a_bench.cpp", '#include "platform/ui/wx_presenter.h"\n', False),
    ("bench/wx_a_bench.cpp", "#include <wx/wx.h>\n", False),
    ("tests/drivers/a_test.cpp", '#include "shell/app/startup.h"\n', True),  # tests link upward
    # Below the shell problems are handed back: no box, no control.
    ("src/buildtree/a.cpp", '#include "platform/ui/dialogs.h"\n', False),
    ("src/buildtree/a.h", '#include "platform/ui/model.h"\n', False),
    ("src/objgfx/a.cpp", '#include "platform/ui/dialogs.h"\n', False),
    ("src/objgfx/a.cpp", '#include "../platform/ui/dialogs.h"\n', False),
    ("src/objgfx/a.cpp", '#include "platform/ui/model.h"\n', False),  # controls are the shell's
    ("src/maps/a.h", '#include "platform/ui/model.h"\n', False),
    ("src/screens/a.cpp", '#include "platform/ui/model.h"\n', False),
    ("src/drivers/a.cpp", '#include "platform/ui/dialogs.h"\n', False),  # the chips' failures too
    ("src/drivers/a.h", '#include "platform/ui/model.h"\n', False),
    ("src/sound/a.cpp", '#include "platform/ui/dialogs.h"\n', False),
    ("src/sound/a.h", '#include "platform/ui/model.h"\n', False),
    ("src/drivers/a.cpp", '#include "platform/audio/mixer.h"\n', True),
    ("src/maps/a.cpp", '#include "platform/ui/draw.h"\n#include "platform/ui/pictures.h"\n', True),
    ("src/shell/regions/a.cpp", '#include "platform/ui/model.h"\n', True),
    ("src/buildtree/a.h", '#include "platform/ui/message_kinds.h"\n', True),
    ("src/shell/app/a.cpp", '#include "platform/ui/dialogs.h"\n', True),
    ("tests/buildtree/a_test.cpp", '#include "platform/ui/dialogs.h"\n', True),
    # Pages: their own folder, shell/app and below; only the registry of shell/app names a page.
    ("src/shell/units/a.cpp", '#include "shell/units/units_page.h"\n', True),
    ("src/shell/units/a.cpp", '#include "shell/app/startup.h"\n#include "maps/map_view.h"\n',
     True),
    ("src/shell/units/a.cpp", '#include "shell/sounds/sounds_page.h"\n', False),
    ("src/shell/units/a.h", '#include "../sounds/sounds_page.h"\n', False),
    ("src/shell/app/pages.cpp", '#include "shell/units/units_page.h"\n', True),
    ("src/shell/app/state.h", '#include "shell/units/units_page.h"\n', False),
    ("tests/shell/units/a_test.cpp", '#include "shell/sounds/sounds_page.h"\n', True),
    ("bench/a_bench.cpp", '#include "shell/units/units_page.h"\n', True),
    # Angle brackets search src/ too: a project header so named is checked all the same.
    ("src/shell/units/a.cpp", "#include <shell/buildings/buildings_page.h>\n", False),
    ("src/shell/units/a.cpp", "#include <vector>\n#include <shell/units/units_page.h>\n", True),
    ("src/objgfx/a.h", "#include <maps/map_view.h>\n", False),
    ("src/maps/a.cpp", "#include <platform/ui/dialogs.h>\n", False),
    ("src/shell/app/a.cpp", "#include <platform/ui/wx_presenter.h>\n", False),
    ("src/maps/a.cpp", "#include <sound/asound.h>\n", True),  # no such project file: the system's
    # A header brings its own includes, at any depth.
    ("src/maps/a.cpp", '#include "platform/ui/presenter.h"\n', False,
     {"src/platform/ui/presenter.h": '#pragma once\n#include "platform/ui/model.h"\n'}),
    ("src/maps/a.cpp", '#include "maps/b.h"\n', False,
     {"src/maps/b.h": '#include "platform/ui/c.h"\n',
      "src/platform/ui/c.h": "#include <platform/ui/dialogs.h>\n"}),
    ("src/shell/app/a.cpp", '#include "platform/ui/views.h"\n', False,
     {"src/platform/ui/views.h": '#include "wx_presenter.h"\n'}),
    ("src/objgfx/a.cpp", '#include "b.h"\n', False, {"src/objgfx/b.h": '#include "maps/map_view.h"\n'}),
    ("src/shell/units/a.cpp", '#include "shell/app/kit/k.h"\n', False,
     {"src/shell/app/kit/k.h": '#include "shell/sounds/sounds_page.h"\n'}),
    ("src/maps/a.cpp", '#include "platform/ui/draw.h"\n', True,
     {"src/platform/ui/draw.h": '#include "platform/ui/pictures.h"\n#include <vector>\n',
      "src/platform/ui/pictures.h": '#include "draw.h"\n'}),  # round and round
    ("src/shell/units/a.cpp", '#include "shell/app/kit/k.h"\n', True,
     {"src/shell/app/kit/k.h": '#include "shell/app/startup.h"\n'}),
    ("tests/shell/a_test.cpp", '#include "shell/fixture.h"\n', False,
     {"tests/shell/fixture.h": '#include "platform/ui/wx_presenter.h"\n'}),
]
# (file, its text, whether the check of the list of tables passes). Each tree also holds a list
# naming the table "listed".
TABLE_LIST = 'constexpr TreeTable TABLES[] = {\n    {.name = "listed", .count = 3},\n};\n'
TABLE_CASES = [
    ("src/objgfx/a.cpp", 'read_tree_table(source, tree_table("listed"));\n', True),
    ("src/objgfx/a.cpp", 'read_tree_table(source, tree_table("unlisted"));\n', False),
    ("src/maps/a.cpp", 'source.find_label("palette_region");\n', False),
    ("src/maps/a.cpp", "source.find_label(label);\n", True),  # a label the data give
    ("src/shell/units/a.cpp", 'info.table("house_weakness");\n', False),
    ("src/buildtree/a.cpp", "source.table_at(line);\n", False),
    ("src/buildtree/a.cpp", "merged_asm_bytes(path, lines, rest);\n", False),
    ("src/buildtree/asm_source.cpp", "return table_at(*line);\n", True),  # the layout itself
    ("src/buildtree/a.cpp", "layout.elements(line, 2, 5);\n", True),
    ("src/screens/a.cpp", "layout.elements(line, 2, 5);\n", False),
    ("src/screens/a.cpp", "std::vector<Element> elements(1);\n", True),
    ("src/maps/map_lists.cpp", 'source->find_label("map_00");\n', True),  # incbins, no data
    ("src/maps/a.cpp", '// source.find_label("in a comment");\n', True),
    ("src/objgfx/a.cpp", 'counted_tree_table("listed", metatiles);\n', True),
    ("src/objgfx/a.cpp", 'counted_tree_table("unlisted", metatiles);\n', False),
    ("src/objgfx/a.cpp", "for (const AsmValue& datum : layout.data()) {\n", False),
    ("src/buildtree/a.cpp", "return m_layout.data();\n", False),
    ("src/maps/a.cpp", "values = buildtree::AsmLayout(*source).data();\n", False),
    ("src/maps/a.cpp", "if (buildtree::AsmLayout(*source).data().empty()) {\n", True),
    ("src/buildtree/a.cpp", "return layout.data().size();\n", True),
    ("src/objgfx/a.cpp", "const std::uint32_t* pixels = picture.data();\n", True),
]

# A tree of two pages, each folder's header declaring its maker, listed and in the docs' table;
# each case changes or adds files, and says whether the check of the pages still passes.
PAGE_TREE = {
    "src/shell/app/pages.cpp": '#define ZOQ_PAGES(PAGE) \\\n    PAGE("units", make_units_page) \\\n'
                               '    PAGE("texts", make_dialogs_page)\n',
    "src/shell/units/units_page.h": "std::unique_ptr<Page> make_units_page();\n",
    "src/shell/texts/dialogs_page.h": "std::unique_ptr<Page> make_dialogs_page();\n",
    "docs/architecture.md": "# A\n## Pages and their folders\n| page | folder |\n|---|---|\n"
                            "| Units | `src/shell/units` |\n| Dialogs | `src/shell/texts` |\n"
                            "| core | `src/shell/app` |\n## Next\n",
}
PAGE_CASES = [
    ("as it is", {}, True),
    ("a folder without its line",
     {"src/shell/about/about_page.h": "std::unique_ptr<Page> make_about_page();\n",
      "docs/architecture.md": PAGE_TREE["docs/architecture.md"].replace(
          "## Next", "| About | `src/shell/about` |\n## Next")}, False),
    ("a line of no folder", {"src/shell/app/pages.cpp": PAGE_TREE["src/shell/app/pages.cpp"] +
                             '    PAGE("about", make_about_page)\n'}, False),
    ("a line whose maker its folder lacks", {"src/shell/app/pages.cpp": PAGE_TREE[
        "src/shell/app/pages.cpp"].replace("make_units_page", "make_about_page")}, False),
    ("a folder missing from the docs", {"docs/architecture.md": PAGE_TREE[
        "docs/architecture.md"].replace("| Dialogs | `src/shell/texts` |\n", "")}, False),
    ("a folder the docs name past their table",
     {"docs/architecture.md": "## Pages and their folders\n| Units | `src/shell/units` |\n"
                              "## Next\n| Dialogs | `src/shell/texts` |\n"}, False),
    ("a docs row of no folder",
     {"docs/architecture.md": PAGE_TREE["docs/architecture.md"].replace(
         "## Next", "| Gone | `src/shell/gone` |\n## Next")}, False),
]

HEADERS = ["src/maps/map_view.h", "src/objgfx/tiles.h", "src/screens/screen_files.h",
           "src/platform/ui/dialogs.h", "src/shell/app/startup.h",
           "src/sound/sound_state.h", "src/buildtree/state.h", "src/drivers/psg.h",
           "src/platform/ui/wx_presenter.h", "src/platform/ui/wx_views.h",
           "src/platform/ui/dialogs.h", "src/platform/ui/model.h", "src/platform/ui/message_kinds.h",
           "src/shell/units/units_page.h", "src/shell/sounds/sounds_page.h",
           "src/shell/buildings/buildings_page.h"]

WELL = "int f()\n{\n    return 1;\n}\n"
BADLY = "int f() { return 1; }\n"
FORMAT_STYLE = "BasedOnStyle: LLVM\nIndentWidth: 4\nBreakBeforeBraces: Custom\n" \
    "BraceWrapping:\n  AfterFunction: true\nAllowShortFunctionsOnASingleLine: Inline\n"


def write(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="") as f:
        f.write(text)


class IncludeLayers(unittest.TestCase):
    def test_cases(self):
        for rel, text, passes, *more in INCLUDE_CASES:
            with self.subTest(file=rel, text=text), tempfile.TemporaryDirectory() as root:
                for header in HEADERS:
                    write(root, header, "#pragma once\n")
                for other, other_text in (more[0] if more else {}).items():
                    write(root, other, other_text)
                write(root, rel, text)
                run = subprocess.run([sys.executable, os.path.join(SCRIPTS, "check-includes"),
                                      root], capture_output=True, text=True)
                self.assertEqual(run.returncode == 0, passes, run.stderr)
                if not passes:
                    self.assertIn(rel + ":", run.stderr)


def git(root, *args):
    subprocess.run(["git", "-C", root, "-c", "user.name=t", "-c", "user.email=t@t", *args],
                   check=True, capture_output=True)


@unittest.skipUnless(shutil.which("clang-format-14"), "clang-format-14 is not installed")
class TableList(unittest.TestCase):
    def test_cases(self):
        for rel, text, passes in TABLE_CASES:
            with self.subTest(file=rel, text=text), tempfile.TemporaryDirectory() as root:
                write(root, "src/buildtree/tree_tables.cpp", TABLE_LIST)
                write(root, rel, text)
                run = subprocess.run([sys.executable, os.path.join(SCRIPTS, "check-tables"),
                                      root], capture_output=True, text=True)
                self.assertEqual(run.returncode == 0, passes, run.stdout + run.stderr)


class PageList(unittest.TestCase):
    def test_cases(self):
        for what, changes, passes in PAGE_CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                for rel, text in {**PAGE_TREE, **changes}.items():
                    write(root, rel, text)
                run = subprocess.run([sys.executable, os.path.join(SCRIPTS, "check-pages"), root],
                                     capture_output=True, text=True)
                self.assertEqual(run.returncode == 0, passes, run.stderr)


class Formatting(unittest.TestCase):
    """A repository whose main holds src/old.cpp; each case works on a branch on top of it."""

    # (src/old.cpp on main, branch to work on, file and text written afterwards, whether to
    #  commit it, whether the check passes)
    CASES = [
        (WELL, "main", None, None, False, True),
        (BADLY, "main", None, None, False, False),  # main checks every file
        (WELL, "topic", None, None, False, True),
        (BADLY, "topic", "src/new.cpp", WELL, True, True),  # an old fault is not the branch's
        (WELL, "topic", "src/new.cpp", BADLY, True, False),
        (WELL, "topic", "src/new.cpp", BADLY, False, False),  # not yet committed
        (WELL, "topic", "src/old.cpp", BADLY, True, False),
        (WELL, "topic", "tests/x/a_test.cpp", BADLY + "\r\n", True, False),
    ]

    def test_cases(self):
        for old, branch, rel, text, commit, passes in self.CASES:
            with self.subTest(old=old, branch=branch, file=rel, text=text, commit=commit), \
                    tempfile.TemporaryDirectory() as root:
                os.makedirs(os.path.join(root, "scripts"))
                shutil.copy(os.path.join(SCRIPTS, "check-format"), os.path.join(root, "scripts"))
                write(root, ".clang-format", FORMAT_STYLE)
                write(root, "src/old.cpp", old)
                git(root, "init", "-q", "-b", "main")
                git(root, "add", ".")
                git(root, "commit", "-q", "-m", "first")
                if branch != "main":
                    git(root, "checkout", "-q", "-b", branch)
                if rel:
                    write(root, rel, text)
                    if commit:
                        git(root, "add", ".")
                        git(root, "commit", "-q", "-m", "change")
                run = subprocess.run(["bash", os.path.join(root, "scripts", "check-format")],
                                     capture_output=True, text=True)
                self.assertEqual(run.returncode == 0, passes, run.stderr)
                if not passes:
                    self.assertIn(rel or "src/old.cpp", run.stderr)


# (DISPLAY set, desktop tools on PATH, ZOQ_REQUIRE_DESKTOP, what the failure names; None when the
#  command runs). Xvfb is never on PATH here.
DESKTOP_CASES = [
    (False, ["xdotool", "wmctrl", "import"], "1", "Xvfb"),
    (True, ["wmctrl", "import"], "1", "xdotool"),
    (True, ["xdotool", "import"], "1", "wmctrl"),
    (True, ["xdotool", "wmctrl"], "1", "import"),
    (False, [], "1", "xdotool"),
    (False, [], "0", None),  # a developer's machine without Xvfb: the command runs as it is
    (True, [], "0", None),
    (True, ["xdotool", "wmctrl", "import"], "1", None),
]


class WithDisplay(unittest.TestCase):
    """with-display on a PATH that holds bash and stand-ins of the desktop tools only."""

    def test_cases(self):
        for display, tools, required, named in DESKTOP_CASES:
            with self.subTest(display=display, tools=tools, required=required), \
                    tempfile.TemporaryDirectory() as bin_dir:
                os.symlink(shutil.which("bash"), os.path.join(bin_dir, "bash"))
                for tool in tools:
                    write(bin_dir, tool, "#!/bin/sh\nexit 0\n")
                    os.chmod(os.path.join(bin_dir, tool), 0o755)
                env = {"PATH": bin_dir, "ZOQ_REQUIRE_DESKTOP": required}
                if display:
                    env["DISPLAY"] = ":77"
                run = subprocess.run([os.path.join(SCRIPTS, "with-display"), "bash", "-c",
                                      "echo ran"], capture_output=True, text=True, env=env)
                if named is None:
                    self.assertEqual(run.returncode, 0, run.stderr)
                    self.assertEqual(run.stdout, "ran\n")
                else:
                    self.assertNotEqual(run.returncode, 0)
                    self.assertEqual(run.stdout, "")
                    self.assertIn(named, run.stderr)
                    self.assertIn("ZOQ_REQUIRE_DESKTOP=1", run.stderr)

    @unittest.skipUnless(shutil.which("Xvfb") and shutil.which("openbox"), "needs Xvfb, openbox")
    def test_runs_started_together_get_displays_of_their_own(self):
        env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        env["ZOQ_REQUIRE_DESKTOP"] = "0"
        runs = [subprocess.Popen([os.path.join(SCRIPTS, "with-display"), "bash", "-c",
                                  "echo $DISPLAY; sleep 2"], stdout=subprocess.PIPE, text=True,
                                 env=env) for _ in range(4)]
        displays = [run.communicate()[0].strip() for run in runs]
        self.assertTrue(all(displays), displays)
        self.assertEqual(len(set(displays)), 4, displays)


if __name__ == "__main__":
    unittest.main()
