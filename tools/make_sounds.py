#!/usr/bin/env python3
"""Writes the program's nine sound effects, lib/sounds/cine_0.wav .. cine_8.wav.

Each effect is synthesised here (soft bell and marimba tones with gentle envelopes), so the
sounds are the project's own and can be made again at will:

    python3 tools/make_sounds.py [output folder]   (default: lib/sounds beside this folder)

The output is deterministic: running it twice gives the same bytes.
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
PEAK = 0.55  # of full scale: effects stay well below the music's loudness


def note(name):
    """Frequency of a note such as "A4" or "C#5" (equal temperament, A4 = 440 Hz)."""
    steps = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3,
             "G": -2, "G#": -1, "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2.0 ** ((steps[pitch] + 12 * (octave - 4)) / 12.0)


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def tone(freq, seconds, decay, partials=((1.0, 1.0),), attack=0.004):
    """A struck tone: partials (frequency ratio, level) under a fast attack and an
    exponential decay (decay = seconds for the level to fall to 1/e)."""
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-t / decay)
        s = sum(level * math.sin(2 * math.pi * freq * ratio * t) for ratio, level in partials)
        out.append(env * s)
    return out


BELL = ((1.0, 1.0), (2.0, 0.35), (3.0, 0.12), (4.2, 0.05))
MARIMBA = ((1.0, 1.0), (4.0, 0.25), (9.8, 0.04))
WOOD = ((1.0, 1.0), (2.76, 0.3), (5.4, 0.1))


def glide(f0, f1, seconds, decay):
    """A soft sine whose pitch slides from f0 to f1."""
    n = int(RATE * seconds)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = f0 + (f1 - f0) * (i / n)
        phase += 2 * math.pi * f / RATE
        env = min(1.0, t / 0.01) * math.exp(-t / decay)
        out.append(env * (math.sin(phase) + 0.2 * math.sin(2 * phase)))
    return out


def mix(length, *placed):
    """Sums (start in seconds, samples) into one track of `length` seconds."""
    out = [0.0] * int(RATE * length)
    for start, samples in placed:
        offset = int(RATE * start)
        for i, s in enumerate(samples):
            if offset + i < len(out):
                out[offset + i] += s
    return out


def finish(samples):
    """Normalises to PEAK and fades the last 20 ms so no effect ends with a click."""
    top = max(abs(s) for s in samples) or 1.0
    fade = int(RATE * 0.02)
    out = []
    for i, s in enumerate(samples):
        g = PEAK / top
        left = len(samples) - i
        if left < fade:
            g *= left / fade
        out.append(s * g)
    return out


def effects():
    return {
        # Start-up: a rising arpeggio that settles on a soft chord.
        0: mix(1.9,
               (0.00, tone(note("C5"), 1.6, 0.55, BELL)),
               (0.16, tone(note("E5"), 1.5, 0.5, BELL)),
               (0.32, tone(note("G5"), 1.4, 0.5, BELL)),
               (0.48, tone(note("C6"), 1.4, 0.6, BELL)),
               (0.48, tone(note("C4"), 1.4, 0.7, MARIMBA))),
        # A click in the film list: a light tick.
        1: tone(note("E6"), 0.08, 0.018, WOOD),
        # The poster at full size: a short rising glide.
        2: glide(420.0, 880.0, 0.28, 0.14),
        # A button of the main window: two quick chime notes.
        3: mix(0.32,
               (0.00, tone(note("E6"), 0.22, 0.07, BELL)),
               (0.07, tone(note("B6"), 0.25, 0.08, BELL))),
        # Before a film plays: a short fanfare of three marimba notes.
        4: mix(0.85,
               (0.00, tone(note("G4"), 0.3, 0.09, MARIMBA)),
               (0.14, tone(note("C5"), 0.3, 0.09, MARIMBA)),
               (0.28, tone(note("E5"), 0.55, 0.18, MARIMBA)),
               (0.28, tone(note("G5"), 0.55, 0.16, BELL))),
        # A soft pop.
        5: tone(note("A5"), 0.12, 0.03, MARIMBA),
        # The buttons of nearly every window: a warm wooden click.
        6: tone(note("A5"), 0.09, 0.022, WOOD),
        # A gentle bell.
        7: tone(note("D6"), 0.45, 0.14, BELL),
        # A double-click on a support: two bright pings.
        8: mix(0.3,
               (0.00, tone(note("C6"), 0.14, 0.04, BELL)),
               (0.09, tone(note("G6"), 0.2, 0.06, BELL))),
    }


def write(path, samples):
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * 32767))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "lib", "sounds")
    os.makedirs(folder, exist_ok=True)
    for number, samples in sorted(effects().items()):
        write(os.path.join(folder, "cine_%d.wav" % number), finish(samples + silence(0.01)))


if __name__ == "__main__":
    main()
