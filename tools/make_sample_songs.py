#!/usr/bin/env python3
"""Writes the music side of sample-tree/: the game's and the intro's GEMS combiner configurations
(gems\\game\\game.cfg, gems\\intro\\intro.cfg and their _rus twins), the song projects they name
(code texts, instruments with their raw patches, samples, modulations), and misc\\sounds.asm,
whose sound table gives the ids of the sounds the units fire with.

All music is our own: a short C major tune in four voices (FM lead and bass, PSG arpeggio, PSG
noise hats, DAC drums), a slower intro in A minor, and sixteen short shot sounds. Called by
make_sample_tree.py; also runs alone:

    tools/make_sample_songs.py [output folder]
"""

import math
import os
import struct
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DEFAULT_OUTPUT = os.path.join(ROOT, "sample-tree")

# Notes: 12 per octave from C of octave 0; note 57 is A 440 Hz.
C4, D4, E4, F4, G4, A4, B4 = 48, 50, 52, 53, 55, 57, 59
C5, D5, E5 = 60, 62, 64

SHOT_COUNT = 16


def write_text(root, tree_path, lines):
    path = os.path.join(root, *tree_path.split("\\"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp1251"))


def write_bytes(root, tree_path, data):
    path = os.path.join(root, *tree_path.split("\\"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(bytes(data))


# ---- Instruments -----------------------------------------------------------------------------

def fm_patch(algorithm, feedback, ops, key_mask=0xF0):
    """39 bytes: type, LFO, channel-3 mode, FB/ALG, pan, four operators (DT/MUL, TL, KS/AR,
    AM/DR, SR, SL/RR), the channel-3 frequencies, the key-on mask, 0."""
    data = [0, 0, 0, feedback << 3 | algorithm, 0xC0]
    for op in ops:
        data += list(op)
    data += [0x1F, 0xFF] * 4
    data += [key_mask, 0]
    assert len(data) == 39
    return data


# A soft electric piano: algorithm 4, two modulator-carrier pairs.
FM_LEAD = fm_patch(4, 5, [(0x01, 0x22, 0x1F, 0x08, 0x02, 0x27),
                          (0x01, 0x10, 0x1F, 0x06, 0x02, 0x27),
                          (0x02, 0x28, 0x1F, 0x07, 0x02, 0x27),
                          (0x01, 0x10, 0x1F, 0x06, 0x02, 0x27)])
# A round bass: algorithm 0, one carrier.
FM_BASS = fm_patch(0, 6, [(0x01, 0x20, 0x1F, 0x05, 0x01, 0x17),
                          (0x00, 0x30, 0x1F, 0x07, 0x01, 0x17),
                          (0x01, 0x28, 0x1F, 0x06, 0x01, 0x17),
                          (0x01, 0x08, 0x1F, 0x04, 0x01, 0x18)])
# A bright zap for the shots: algorithm 7, four carriers.
FM_ZAP = fm_patch(7, 0, [(0x01, 0x18, 0x1F, 0x0C, 0x06, 0x3F),
                         (0x03, 0x20, 0x1F, 0x0C, 0x06, 0x3F),
                         (0x02, 0x20, 0x1F, 0x0C, 0x06, 0x3F),
                         (0x01, 0x18, 0x1F, 0x0C, 0x06, 0x3F)])

# PSG: type (2 tone, 3 noise), noise mode, attack rate, sustain level, attack level, decay rate,
# release rate.
PSG_PLUCK = [2, 0, 255, 6, 1, 6, 8]
PSG_HAT = [3, 5, 255, 15, 3, 4, 4]
PSG_BURST = [3, 6, 255, 15, 0, 3, 3]


def pcm_kick(rate=10400):
    out = []
    phase = 0.0
    n = 1600
    for i in range(n):
        t = i / n
        phase += 2 * math.pi * (130 - 80 * t) / rate
        out.append(round(128 + 118 * (1 - t) ** 2 * math.sin(phase)))
    return out


def pcm_snare(rate=10400):
    # Noise from a fixed linear congruential generator, so the bytes never change.
    out = []
    seed = 12345
    n = 1400
    for i in range(n):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        noise = (seed >> 16) / 32768.0 - 1.0
        tone = math.sin(2 * math.pi * 190 * i / rate)
        env = (1 - i / n) ** 3
        out.append(round(128 + 110 * env * (0.7 * noise + 0.3 * tone)))
    return out


# A vibrato: start 0, then up and down a fifth of a semitone, four times.
def modulation_vibrato():
    data = struct.pack("<h", 0)
    data += struct.pack("<Bh", 6, 0)                  # wait before it starts
    for _ in range(4):
        data += struct.pack("<Bh", 3, 16) + struct.pack("<Bh", 6, -16) + struct.pack("<Bh", 3, 16)
    return data + b"\x00"


# A falling sweep for the shots: an octave down in 24 ticks.
def modulation_drop():
    return struct.pack("<h", 0) + struct.pack("<Bh", 24, -128) + b"\x00"


# ---- Code texts ------------------------------------------------------------------------------

class Channel:
    def __init__(self):
        self.lines = []
        self.duration = None
        self.delay = None

    def cmd(self, *words):
        self.lines.append(" " + " ".join(str(w) for w in words))

    def note(self, note, length, held=None):
        held = length - 2 if held is None else held
        if self.duration != held:
            self.cmd("duration", held)
            self.duration = held
        if self.delay != length:
            self.cmd("delay", length)
            self.delay = length
        self.cmd("note", "$%02X" % note)

    def sample(self, name, length):
        if self.duration != 1:
            self.cmd("duration", 1)
            self.duration = 1
        if self.delay != length:
            self.cmd("delay", length)
            self.delay = length
        self.cmd("note", name)

    def rest(self, length):
        if self.duration != 0:
            self.cmd("duration", 0)
            self.duration = 0
        self.cmd("delay", length)
        self.delay = length


def code_text(tempo, channels):
    lines = [" SECTION HEADER", " dc.b %d" % len(channels)]
    lines += [" dc.t channel_%d" % k for k in range(len(channels))]
    lines += ["", " SECTION CODE"]
    for k, ch in enumerate(channels):
        lines.append("channel_%d: " % k)
        if k == 0:
            lines.append(" tempo %d" % tempo)
        lines += ch.lines
        lines.append(" eos")
    return lines


# Title: C G Am F, twice; 24 ticks a beat at tempo 150.
BEAT = 24
PROGRESSION = [(C4, E4, G4), (G4 - 12, B4 - 12, D4), (A4 - 12, C4, E4), (F4 - 12, A4 - 12, C4)]
MELODY = [
    [(E5, 1), (D5, 1), (C5, 1), (G4, 1)],
    [(D5, 1.5), (C5, 0.5), (B4, 2)],
    [(C5, 1), (E5, 1), (A4, 1), (C5, 1)],
    [(A4, 1), (C5, 1), (G4, 2)],
]


def title_channels():
    lead, bass, arp, hats, drums = (Channel() for _ in range(5))
    lead.cmd("patch", "lead")
    lead.cmd("modulation", "vibrato")
    lead.cmd("retrigger", 1)
    bass.cmd("patch", "bass")
    bass.cmd("volume", 4)
    arp.cmd("patch", "pluck")
    hats.cmd("patch", "hat")
    drums.cmd("patch", "drums")
    for _ in range(2):
        for bar, chord in enumerate(PROGRESSION):
            for note, beats in MELODY[bar]:
                lead.note(note, int(beats * BEAT))
            root = chord[0] - 12 if chord[0] >= C4 else chord[0]
            bass.note(root - 12, 2 * BEAT, 2 * BEAT - 4)
            bass.note(root - 12, 2 * BEAT, 2 * BEAT - 4)
            for step in range(8):
                arp.note(chord[step % 3] + 12, BEAT // 2, BEAT // 2 - 2)
            for _ in range(4):
                hats.rest(BEAT // 2)
                hats.note(C4, BEAT // 2, 3)
            drums.sample("kick", BEAT)
            drums.sample("snare", BEAT)
            drums.sample("kick", BEAT // 2)
            drums.sample("kick", BEAT // 2)
            drums.sample("snare", BEAT)
    lead.note(C5, 2 * BEAT, 2 * BEAT)
    bass.note(C4 - 24, 2 * BEAT, 2 * BEAT)
    return [lead, bass, arp, hats, drums]


# Intro: A minor, slow; lead, bass and a PSG pad.
INTRO_CHORDS = [(A4 - 12, C4, E4), (F4 - 12, A4 - 12, C4), (C4, E4, G4), (E4 - 12, G4 - 12, B4 - 12)]
INTRO_MELODY = [A4, C5, B4, G4]


def intro_channels():
    lead, bass, pad, drums = (Channel() for _ in range(4))
    lead.cmd("patch", "lead")
    bass.cmd("patch", "bass")
    pad.cmd("patch", "pluck")
    drums.cmd("patch", "drums")
    for bar, chord in enumerate(INTRO_CHORDS):
        lead.rest(BEAT)
        lead.note(INTRO_MELODY[bar], 3 * BEAT, 3 * BEAT - 6)
        bass.note(chord[0] - 12, 4 * BEAT, 4 * BEAT - 4)
        for step in range(4):
            pad.note(chord[step % 3] + 12, BEAT, BEAT - 4)
        drums.sample("kick", 2 * BEAT)
        drums.sample("snare", 2 * BEAT)
    lead.note(A4, 4 * BEAT, 4 * BEAT)
    bass.note(A4 - 36, 4 * BEAT, 4 * BEAT)
    return [lead, bass, pad, drums]


def shot_channels(n):
    """Shot n (1..16): a zap falling from a pitch of its own, a noise burst, and on every
    fourth a drum."""
    zap, burst = Channel(), Channel()
    zap.cmd("patch", "zap")
    zap.cmd("modulation", "drop")
    zap.note(C5 + (n * 5) % 12 - 6, 20, 16)
    burst.cmd("patch", "burst")
    burst.note(C4, 16, 8 + n % 4)
    channels = [zap, burst]
    if n % 4 == 0:
        drum = Channel()
        drum.cmd("patch", "drums")
        drum.sample("kick", 16)
        channels.append(drum)
    return channels


# ---- Projects ----------------------------------------------------------------------------------

def write_instruments(root, folder, with_samples):
    for name, data in (("lead", FM_LEAD), ("bass", FM_BASS), ("zap", FM_ZAP), ("pluck", PSG_PLUCK),
                       ("hat", PSG_HAT), ("burst", PSG_BURST)):
        write_text(root, folder + "\\" + name + ".ins", ["importraw '" + name + ".raw'"])
        write_bytes(root, folder + "\\" + name + ".raw", data)
    write_text(root, folder + "\\drums.ins", ["DAC 4"])
    write_bytes(root, folder + "\\vibrato.mod", modulation_vibrato())
    write_bytes(root, folder + "\\drop.mod", modulation_drop())
    if not with_samples:
        return
    for name, pcm in (("kick", pcm_kick()), ("snare", pcm_snare())):
        write_bytes(root, folder + "\\" + name + ".snd", pcm)
        write_text(root, folder + "\\" + name + ".sfx",
                   ["RAW '" + name + ".snd'", "FLAGS =$45", "SKIP  =$0000",
                    "FIRST =$%04X" % len(pcm), "LOOP  =$0000", "END   =$0000"])


def project_lines(stem, instruments, samples, modulations):
    lines = ["code '" + stem + ".code'", ""]
    lines += ["instrument %s,'%s.ins'" % (name, name) for name in instruments]
    lines += ["sample %s,'%s.sfx'" % (name, name) for name in samples]
    lines += ["modulation %s,'%s.mod'" % (name, name) for name in modulations]
    return lines


def write_project(root, folder, stem, tempo, channels, instruments, samples, modulations):
    write_text(root, folder + "\\" + stem + ".cfg",
               project_lines(stem, instruments, samples, modulations))
    write_text(root, folder + "\\" + stem + ".code", code_text(tempo, channels))


ALL_INSTRUMENTS = ["lead", "bass", "zap", "pluck", "hat", "burst", "drums"]


def write_game_songs(root):
    write_instruments(root, "gems\\game\\title", True)
    write_project(root, "gems\\game\\title", "title", 150, title_channels(), ALL_INSTRUMENTS,
                  ["kick", "snare"], ["vibrato", "drop"])
    write_instruments(root, "gems\\game\\sfx", True)
    for n in range(1, SHOT_COUNT + 1):
        write_project(root, "gems\\game\\sfx", "shot%02d" % n, 150, shot_channels(n),
                      ALL_INSTRUMENTS, ["kick", "snare"], ["vibrato", "drop"])
    sequences = ["sequence 'title\\title.cfg'"]
    sequences += ["sequence 'sfx\\shot%02d.cfg'" % n for n in range(1, SHOT_COUNT + 1)]
    write_text(root, "gems\\game\\game.cfg", sequences)
    write_text(root, "gems\\game\\game_rus.cfg", sequences)


def write_intro_songs(root):
    write_instruments(root, "gems\\intro\\opening", True)
    write_project(root, "gems\\intro\\opening", "opening", 120, intro_channels(),
                  ALL_INSTRUMENTS, ["kick", "snare"], ["vibrato", "drop"])
    write_text(root, "gems\\intro\\intro.cfg", ["sequence 'opening\\opening.cfg'"])
    write_text(root, "gems\\intro\\intro_rus.cfg", ["sequence 'opening\\opening.cfg'"])


def write_sound_table(root):
    ids = list(range(1, SHOT_COUNT + 1))
    lines = ["; Sounds of the units' shots: entry n of the table is the GEMS sequence played.",
             "snd_table:"]
    for first in range(0, len(ids), 10):
        lines.append("\tdc.b " + ", ".join(str(i) for i in ids[first:first + 10]) +
                     "\t; shots")
    lines += ["weapon_explode_sounds:", "\tdc.b 4, 4, 8, 8, 12, 12, 16, 16"]
    write_text(root, "misc\\sounds.asm", lines)


def main_into(root):
    write_game_songs(root)
    write_intro_songs(root)
    write_sound_table(root)


if __name__ == "__main__":
    main_into(os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUTPUT))
