#!/usr/bin/env python3
"""Writes the instant check's six sounds into exam/sounds: R11-R13 for a right answer (short
rising chimes) and W11-W13 for a wrong one (short falling buzzes). Run again after changing a
tone; the .wav files are committed and copied beside the exam programs by the build."""
import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050

# Each sound is a list of notes: (frequency in Hz, seconds, waveform).
RIGHT = {
    "R11": [(660, 0.09, "sine"), (880, 0.09, "sine"), (1320, 0.18, "sine")],
    "R12": [(784, 0.08, "sine"), (988, 0.08, "sine"), (1175, 0.08, "sine"), (1568, 0.16, "sine")],
    "R13": [(1047, 0.10, "sine"), (1568, 0.22, "sine")],
}
WRONG = {
    "W11": [(220, 0.16, "square"), (165, 0.26, "square")],
    "W12": [(180, 0.36, "saw")],
    "W13": [(247, 0.12, "square"), (233, 0.12, "square"), (196, 0.24, "square")],
}


def sample(form, phase):
    if form == "sine":
        return math.sin(2 * math.pi * phase)
    if form == "square":
        return 1.0 if phase % 1 < 0.5 else -1.0
    return 2 * (phase % 1) - 1  # saw


def render(notes):
    frames = bytearray()
    for frequency, seconds, form in notes:
        count = int(RATE * seconds)
        fade = int(RATE * 0.01)  # no clicks at the note's edges
        for i in range(count):
            envelope = min(1.0, i / fade, (count - i) / fade)
            level = 0.35 if form == "sine" else 0.2
            value = level * envelope * sample(form, frequency * i / RATE)
            frames += struct.pack("<h", int(value * 32767))
    return bytes(frames)


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent.parent / "exam" / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    for name, notes in {**RIGHT, **WRONG}.items():
        with wave.open(str(folder / f"{name}.wav"), "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(render(notes))


if __name__ == "__main__":
    main()
