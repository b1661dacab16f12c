#!/usr/bin/env python3
"""Measures the baked tunes and ambience loops, by hand: ./tools/tunes.py [BAKED_SOUNDS] [ASSETS_AUDIO]

For each tune it prints how long one pass lasts, how loud it is, how its first bar stands against the
body of the loop, the step across the loop point beside the largest step between two bars inside it,
the same step in tenths of a second beside the largest such rise inside, the share of time that the
lead (voice 1) rests, and how many sections close on a suspended chord.
For each ambience loop it prints its length and the same seam figures, taken in two-second windows.

Levels are RMS in dB below full scale; brightness is the level of the signal's slope against its own,
so a brighter window scores higher. Needs abc2midi and oggdec.
"""

import warnings

warnings.filterwarnings("ignore", category=DeprecationWarning)

import audioop  # noqa: E402  Deprecated, but present in the Python of Debian 12.
import math
import os
import re
import statistics
import subprocess
import sys
import tempfile

RATE = 44100
FRAME = 4  # Two channels of 16 bits.


def decode(ogg):
    return subprocess.run(["oggdec", "--quiet", "--raw", "--output", "-", ogg], check=True,
                          capture_output=True).stdout


def decibels(rms):
    return -120.0 if rms <= 0 else 20 * math.log10(rms / 32768)


def windows(pcm, seconds):
    """The level and brightness of each window of the given length, the last one whole or dropped."""
    size = int(round(seconds * RATE)) * FRAME
    levels, brightness = [], []
    for start in range(0, len(pcm) - size + 1, size):
        chunk = pcm[start:start + size]
        level = audioop.rms(chunk, 2)
        # The slope: each sample less the one a frame before it.
        slope = audioop.rms(audioop.add(chunk[FRAME:], audioop.mul(chunk[:-FRAME], 2, -1), 2), 2)
        levels.append(decibels(level))
        brightness.append(decibels(slope) - decibels(level))
    return levels, brightness


def seam(levels, brightness):
    body = statistics.median(levels)
    rises = [b - a for a, b in zip(levels, levels[1:])]
    return {
        "first": levels[0] - body,
        "bright": brightness[0] - statistics.median(brightness),
        "jump": levels[0] - levels[-1],
        "inside": max(rises) if rises else 0.0,
    }


class Midi:
    """The tempo, the bar and the notes of each track of a file that abc2midi wrote."""

    def __init__(self, data):
        self.division = int.from_bytes(data[12:14], "big")
        self.tempo = 500000
        self.bar = 4.0  # In beats.
        self.tracks = []
        at = 14
        while at < len(data):
            size = int.from_bytes(data[at + 4:at + 8], "big")
            self.tracks.append(self._track(data[at + 8:at + 8 + size]))
            at += 8 + size

    def _track(self, data):
        at, tick, status, sounding, notes, end = 0, 0, 0, {}, [], 0
        while at < len(data):
            delta = 0
            while True:
                delta = delta << 7 | data[at] & 0x7F
                at += 1
                if data[at - 1] < 0x80:
                    break
            tick += delta
            if data[at] >= 0x80:
                status = data[at]
                at += 1
            if status == 0xFF:
                kind, size = data[at], data[at + 1]
                body = data[at + 2:at + 2 + size]
                at += 2 + size
                if kind == 0x51:
                    self.tempo = int.from_bytes(body, "big")
                elif kind == 0x58:
                    self.bar = body[0] * 4 / (2 ** body[1])
                elif kind == 0x2F:
                    end = tick
            elif status in (0xF0, 0xF7):
                size = data[at]
                at += 1 + size
            else:
                kind = status >> 4
                if kind in (0xC, 0xD):
                    at += 1
                    continue
                key, velocity = data[at], data[at + 1]
                at += 2
                if kind == 0x9 and velocity > 0:
                    sounding.setdefault(key, []).append(tick)
                elif kind in (0x8, 0x9) and sounding.get(key):
                    notes.append((sounding[key].pop(0), tick))
        return notes, end

    def seconds(self, ticks):
        return ticks / self.division * self.tempo / 1e6


def lead_rests(midi):
    """The share of the tune in which the first voice sounds no note."""
    voices = midi.tracks[1:] if len(midi.tracks) > 1 else midi.tracks
    notes, end = voices[0]
    length = max(track[1] for track in voices)
    sounding, reach = 0, 0
    for start, stop in sorted(notes):
        start = max(start, reach)
        if stop > start:
            sounding += stop - start
            reach = stop
    return 1 - sounding / length if length else 0.0


def suspended_closes(abc):
    """How many sections close on a suspended chord, of how many: read from the lines of chords."""
    closes = []
    for line in abc.splitlines():
        if line.startswith("%") and line.count("|") >= 3:
            closes.append(line.rstrip().split("|")[-1].split()[0] if line.rstrip().split("|")[-1].split()
                          else "")
    return sum("sus" in chord for chord in closes), len(closes)


def tunes(baked, music):
    print(f"{'tune':24} {'pass':>6} {'level':>6} {'bar 1':>6} {'bright':>6} {'jump':>6} {'inside':>6}"
          f" {'step':>6} {'worst':>6} {'rests':>6} {'sus':>6}")
    with tempfile.TemporaryDirectory() as folder:
        for name in sorted(os.listdir(music)):
            if not name.endswith(".abc"):
                continue
            sound = name[:-4]
            midi_path = os.path.join(folder, sound + ".mid")
            subprocess.run(["abc2midi", os.path.join(music, name), "-o", midi_path], check=True,
                           capture_output=True)
            with open(midi_path, "rb") as file:
                midi = Midi(file.read())
            with open(os.path.join(music, name), encoding="utf-8") as file:
                sus, sections = suspended_closes(file.read())
            pcm = decode(os.path.join(baked, sound + ".ogg"))
            bar = midi.seconds(midi.bar * midi.division)
            levels, brightness = windows(pcm, bar)
            edge = seam(levels, brightness)
            fine = seam(*windows(pcm, 0.1))
            print(f"{sound:24} {len(pcm) / FRAME / RATE:6.1f} {decibels(audioop.rms(pcm, 2)):6.1f}"
                  f" {edge['first']:+6.1f} {edge['bright']:+6.1f} {edge['jump']:+6.1f} {edge['inside']:+6.1f}"
                  f" {fine['jump']:+6.1f} {fine['inside']:+6.1f} {100 * lead_rests(midi):5.0f}% {sus:>2}/{sections:<3}")


def ambience(baked, audio):
    print(f"\n{'ambience':32} {'pass':>6} {'level':>6} {'first':>6} {'bright':>6} {'jump':>6} {'inside':>6}")
    folder = os.path.join(audio, "ambience")
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), encoding="utf-8") as file:
            for line in file:
                match = re.match(r"sound (\S+) ambience", line)
                if not match:
                    continue
                pcm = decode(os.path.join(baked, match[1] + ".ogg"))
                edge = seam(*windows(pcm, 2.0))
                print(f"{match[1]:32} {len(pcm) / FRAME / RATE:6.1f} {decibels(audioop.rms(pcm, 2)):6.1f}"
                      f" {edge['first']:+6.1f} {edge['bright']:+6.1f} {edge['jump']:+6.1f}"
                      f" {edge['inside']:+6.1f}")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    baked = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build/share/vornal-quibri/sounds")
    audio = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "assets/audio")
    tunes(baked, os.path.join(audio, "music"))
    ambience(baked, audio)


if __name__ == "__main__":
    main()
