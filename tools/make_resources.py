#!/usr/bin/python3
"""Regenerates the data carried inside the program under resources/ (except resources/fonts/):
pictures, sounds, cursors, the working-folder files of the start-up repair and the songs of the
program's own music list. Developer tool;
run it after changing a generator and commit its output. Needs python3-pil, vorbis-tools and
espeak-ng."""

import os
import subprocess
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
STEPS = ["make_resources_pictures.py", "make_resources_button_letters.py",
         "make_resources_sounds.py", "make_resources_cursors.py",
         "make_resources_workfolder.py", "make_resources_music.py"]

for step in STEPS:
    subprocess.run([sys.executable, os.path.join(TOOLS, step)], check=True)
