#!/usr/bin/env python3
"""Makes the example sounds: a short MIDI tune and a wave-file chime.

    python3 tools/make_sounds.py [FOLDER]

writes music.mid (a standard MIDI file, type 0) and ding.wav (16-bit PCM,
mono, 44.1 kHz) into FOLDER, by default the examples folder beside this
script. Only the standard library is used, so the files can be made again
anywhere.
"""

import math
import pathlib
import struct
import sys
import wave

TICKS_PER_BEAT = 480
BEATS_PER_MINUTE = 112

# The tune: (MIDI note, length in beats) on a piano; 0 is a rest.
MELODY = [
    (72, 1), (76, 1), (79, 1), (76, 1), (77, 1), (74, 1), (71, 2),
    (72, 1), (74, 1), (76, 1), (77, 1), (79, 2), (0, 1), (67, 1),
    (72, 1), (76, 1), (79, 1), (84, 1), (83, 1), (79, 1), (74, 2),
    (77, 1), (76, 1), (74, 1), (71, 1), (72, 3), (0, 1),
]
# A bass note per bar of four beats, on a second channel.
BASS = [48, 43, 48, 43, 48, 43, 41, 48]

SAMPLE_RATE = 44100
DING_SECONDS = 0.6
DING_PARTIALS = [(1318.5, 0.5), (2637.0, 0.2), (3951.1, 0.08)]  # Hz, amplitude


def variable_length(value):
    """The variable-length quantity of a delta time."""
    groups = [value & 0x7F]
    value >>= 7
    while value:
        groups.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(groups))


def midi_track():
    """The events of the one track, as (tick, bytes), sorted by tick."""
    events = []
    tempo = 60_000_000 // BEATS_PER_MINUTE
    events.append((0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")))
    events.append((0, bytes([0xC0, 0])))   # channel 1: acoustic grand piano
    events.append((0, bytes([0xC1, 32])))  # channel 2: acoustic bass
    tick = 0
    for note, beats in MELODY:
        length = beats * TICKS_PER_BEAT
        if note:
            events.append((tick, bytes([0x90, note, 96])))
            events.append((tick + length - 20, bytes([0x80, note, 0])))
        tick += length
    for bar, note in enumerate(BASS):
        start = bar * 4 * TICKS_PER_BEAT
        events.append((start, bytes([0x91, note, 80])))
        events.append((start + 4 * TICKS_PER_BEAT - 40, bytes([0x81, note, 0])))
    events.sort(key=lambda event: event[0])
    data = bytearray()
    last = 0
    for at, message in events:
        data += variable_length(at - last) + message
        last = at
    data += variable_length(TICKS_PER_BEAT) + b"\xff\x2f\x00"
    return bytes(data)


def write_midi(path):
    track = midi_track()
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_BEAT)
    path.write_bytes(header + b"MTrk" + struct.pack(">I", len(track)) + track)


def write_ding(path):
    frames = int(SAMPLE_RATE * DING_SECONDS)
    samples = bytearray()
    for n in range(frames):
        t = n / SAMPLE_RATE
        attack = min(1.0, n / 200)
        value = sum(a * math.sin(2 * math.pi * f * t) for f, a in DING_PARTIALS)
        value *= attack * math.exp(-6.0 * t)
        samples += struct.pack("<h", round(32767 * max(-1.0, min(1.0, value))))
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(SAMPLE_RATE)
        out.writeframes(bytes(samples))


def main():
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else (
        pathlib.Path(__file__).resolve().parent.parent / "examples")
    folder.mkdir(parents=True, exist_ok=True)
    write_midi(folder / "music.mid")
    write_ding(folder / "ding.wav")


if __name__ == "__main__":
    main()
