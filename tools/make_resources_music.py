#!/usr/bin/env python3
"""Makes resources/music/<song>/: the songs of the program's own music list, offered when no
online list address is set. They are our own tunes, written by the sample tree's song maker as
ordinary GEMS projects. Developer tool; its output is committed.

    tools/make_resources_music.py
"""

import os
import shutil

import make_sample_songs as songs

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "music")


def main():
    shutil.rmtree(OUT, ignore_errors=True)
    os.makedirs(OUT)
    songs.write_instruments(OUT, "march", True)
    songs.write_project(OUT, "march", "march", 132, songs.title_channels(),
                        songs.ALL_INSTRUMENTS, ["kick", "snare"], ["vibrato", "drop"])
    songs.write_instruments(OUT, "nocturne", True)
    songs.write_project(OUT, "nocturne", "nocturne", 96, songs.intro_channels(),
                        songs.ALL_INSTRUMENTS, ["kick", "snare"], ["vibrato", "drop"])


if __name__ == "__main__":
    main()
