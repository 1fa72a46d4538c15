#!/usr/bin/python3
"""Gives the sample tree its working folder ZOQ/ and its plugins/ tree, as the start-up repair
writes them (from resources/workfolder), so that the program starts on it without the check
window. Run after tools/make_resources.py and after the sample tree's own generator:

    tools/make_workfolder.py [sample tree folder]
"""

import os
import shutil
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE = os.path.join(ROOT, "resources", "workfolder")
TREE = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "sample-tree")

SOX_NOTE = ("The sound converter is Debian's sox. A working folder made by ZOQ's repair holds a\r\n"
            "link to it here; this sample folder only marks the place.\r\n")


def main():
    for name in ["ZOQ", "plugins"]:
        target = os.path.join(TREE, name)
        if os.path.isdir(target):
            shutil.rmtree(target)
        shutil.copytree(os.path.join(SOURCE, name), target)
    # The repair makes these beside the carried files.
    for folder in ["ZOQ/SOX", "ZOQ/temp", "ZOQ/gemstest/My/000"]:
        os.makedirs(os.path.join(TREE, folder), exist_ok=True)
    with open(os.path.join(TREE, "ZOQ", "SOX", "README.txt"), "wb") as f:
        f.write(SOX_NOTE.encode())
    # Git keeps no empty folders.
    for folder in ["ZOQ/temp", "ZOQ/gemstest/My/000"]:
        open(os.path.join(TREE, folder, ".keep"), "wb").close()


if __name__ == "__main__":
    main()
