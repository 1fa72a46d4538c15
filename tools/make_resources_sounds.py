#!/usr/bin/python3
"""Makes resources/sounds/<number>.ogg: the interface sounds, synthesised here (WAV written by
Python, encoded by Debian's oggenc) and the welcome sample spoken by espeak-ng. Developer tool;
its output is committed. Needs vorbis-tools and espeak-ng."""

import math
import os
import struct
import subprocess
import tempfile
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "sounds")
RATE = 22050


def tone(freq, seconds, volume=0.5, shape="sine", attack=0.01, release=0.05):
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        phase = (freq * t) % 1.0
        if shape == "square":
            v = 1.0 if phase < 0.5 else -1.0
        elif shape == "triangle":
            v = 4 * abs(phase - 0.5) - 1
        else:
            v = math.sin(2 * math.pi * phase)
        env = min(1.0, t / attack if attack else 1.0, (seconds - t) / release if release else 1.0)
        out.append(v * volume * max(0.0, env))
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def chain(*parts):
    out = []
    for p in parts:
        out += p
    return out


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def refusal():
    return chain(tone(220, 0.08, 0.35, "square"), silence(0.02), tone(165, 0.12, 0.35, "square"))


def exit_sound():
    notes = [784, 659, 523, 392]
    return chain(*[tone(f, 0.2, 0.4, "triangle", 0.005, 0.15) for f in notes])


def credits_sound():
    melody = [262, 330, 392, 523, 392, 330, 349, 440, 523, 698, 523, 440, 392, 494, 587, 784]
    lead = chain(*[tone(f, 0.18, 0.3, "triangle", 0.005, 0.08) for f in melody])
    bass = chain(*[tone(f / 2, 0.72, 0.2, "sine", 0.01, 0.2) for f in (262, 349, 392, 392)])
    return mix(lead, bass)


def splash_sound():
    n = int(RATE * 1.4)
    out = []
    seed = 12345
    for i in range(n):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        t = i / RATE
        noise = (seed / 0x7FFFFFFF - 0.5) * 0.3 * max(0.0, 1 - t / 0.7)
        out.append(noise)
    chord = mix(tone(220, 1.0, 0.2), tone(277, 1.0, 0.15), tone(330, 1.0, 0.15))
    return mix(out, silence(0.4) + chord)


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        peak = max(1e-9, max(abs(s) for s in samples))
        gain = min(1.0, 0.9 / peak)
        w.writeframes(b"".join(struct.pack("<h", int(s * gain * 32767)) for s in samples))


def encode(number, wav_path):
    subprocess.run(["oggenc", "-Q", "-q", "0", "--resample", "22050", "-s", str(number), "-o",
                    os.path.join(OUT, "%d.ogg" % number), wav_path], check=True)


def main():
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for number, make in [(256, refusal), (546, exit_sound), (550, credits_sound),
                             (603, splash_sound)]:
            wav_path = os.path.join(tmp, "%d.wav" % number)
            write_wav(wav_path, make())
            encode(number, wav_path)
        speech = os.path.join(tmp, "28.wav")
        subprocess.run(["espeak-ng", "-v", "en", "-s", "140", "-w", speech, "Welcome to ZOQ"],
                       check=True)
        encode(28, speech)


if __name__ == "__main__":
    main()
