#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesises the clock's four recordings and writes them beside this script.

    python3 resources/make-sounds.py            # writes alarm.wav, hchime.wav, mchime.wav, schime.wav
    python3 resources/make-sounds.py --check    # prints level, edges and main pitch of the written files

Standard library only, no randomness from outside: the same script always writes the same bytes.
The build embeds the committed files and never runs this script.

Every sound starts and ends on silence (raised-cosine ramps), stays well below full scale, and has
the exact length, format and layout the program has always shipped with: the alarm's "fmt " chunk
carries the 2-byte extension field (size 0), the hour chime and the tick carry a zero-filled "PAD "
chunk of 4044 bytes before their samples.
"""

import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


# ---------------------------------------------------------------- building blocks

def ramp_in(t, length):
    """0 at t=0 rising smoothly to 1 at t=length."""
    if t >= length:
        return 1.0
    return 0.5 - 0.5 * math.cos(math.pi * t / length)


def ramp_out(t, end, length):
    """1 until end-length, falling smoothly to 0 at end."""
    left = end - t
    if left <= 0:
        return 0.0
    if left >= length:
        return 1.0
    return 0.5 - 0.5 * math.cos(math.pi * left / length)


def tone(t, freq, harmonics):
    """A tone with the given relative harmonic amplitudes (index 0 is the fundamental)."""
    return sum(a * math.sin(2 * math.pi * freq * (k + 1) * t) for k, a in enumerate(harmonics))


class Lcg:
    """A small fixed generator, so that the noise is the same on every machine."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0  # -1..1


def normalise(channels, peak):
    """Scales all channels together so that the loudest sample reaches peak (0..1 of full scale)."""
    loudest = max(abs(x) for ch in channels for x in ch)
    return [[x * peak / loudest for x in ch] for ch in channels]


# ---------------------------------------------------------------- the four sounds

def alarm(rate, frames):
    """Four bright beeps in half a second, played once a second while the alarm sounds."""
    freq = 1760.0
    harmonics = (1.0, 0.22, 0.10)  # a little edge so that it carries, far from a square wave
    beep, gap = 0.072, 0.048
    attack, release = 0.004, 0.010
    left, right = [], []
    for n in range(frames):
        t = n / rate
        cycle = beep + gap
        k = int(t // cycle)
        u = t - k * cycle
        x = 0.0
        if k < 4 and u < beep:
            x = tone(u, freq, harmonics) * ramp_in(u, attack) * ramp_out(u, beep, release)
        left.append(x)
        right.append(x)
    return normalise([left, right], 0.55)


def hchime(rate, frames):
    """A small bell: inharmonic partials that each die away at their own pace."""
    prime = 440.0
    # (ratio to the prime, amplitude, decay time in seconds)
    partials = ((0.5, 0.30, 1.10), (1.0, 0.55, 0.80), (1.19, 0.40, 0.60), (1.50, 0.22, 0.45),
                (2.0, 0.50, 0.42), (2.51, 0.18, 0.28), (2.66, 0.12, 0.24), (3.01, 0.09, 0.18))
    length = frames / rate
    out = []
    for n in range(frames):
        t = n / rate
        x = sum(a * math.exp(-t / d) * math.sin(2 * math.pi * prime * r * t) for r, a, d in partials)
        out.append(x * ramp_in(t, 0.003) * ramp_out(t, length, 0.15))
    return normalise([out], 0.50)


def mchime(rate, frames):
    """Ding-dong: two soft chime notes a major third apart, the first a little left, the second right."""
    notes = ((0.000, 1318.5, 0.075, (1.0, 0.5)), (0.105, 1046.5, 0.090, (0.5, 1.0)))
    harmonics = (1.0, 0.12, 0.04)
    length = frames / rate
    left, right = [], []
    for n in range(frames):
        t = n / rate
        l = r = 0.0
        for start, freq, decay, (gl, gr) in notes:
            u = t - start
            if u < 0:
                continue
            x = tone(u, freq, harmonics) * math.exp(-u / decay) * ramp_in(u, 0.003)
            l += gl * x
            r += gr * x
        fade = ramp_out(t, length, 0.04)
        left.append(l * fade)
        right.append(r * fade)
    return normalise([left, right], 0.45)


def schime(rate, frames):
    """A soft wooden tick: two damped resonances and a breath of dull noise, then silence."""
    noise = Lcg(20240601)
    lowpassed = 0.0
    length = 0.045
    out = []
    for n in range(frames):
        t = n / rate
        if t >= length:
            out.append(0.0)
            continue
        lowpassed += 0.25 * (noise.next() - lowpassed)
        x = (0.9 * math.exp(-t / 0.0035) * math.sin(2 * math.pi * 2200.0 * t)
             + 0.6 * math.exp(-t / 0.0090) * math.sin(2 * math.pi * 880.0 * t)
             + 0.3 * math.exp(-t / 0.0020) * lowpassed)
        out.append(x * ramp_in(t, 0.0007) * ramp_out(t, length, 0.015))
    return normalise([out], 0.25)


# ---------------------------------------------------------------- the file layout

def encode(channels, bits):
    frames = len(channels[0])
    out = bytearray()
    for n in range(frames):
        for ch in channels:
            x = max(-1.0, min(1.0, ch[n]))
            if bits == 8:
                out.append(128 + round(x * 127))  # 8-bit PCM is unsigned, 128 is silence
            else:
                out += struct.pack('<h', round(x * 32767))
    return bytes(out)


def riff_image(channels, rate, bits, samples, fmt_extension, pad):
    block = channels * bits // 8
    fmt = struct.pack('<HHIIHH', 1, channels, rate, rate * block, block, bits)
    if fmt_extension:
        fmt += struct.pack('<H', 0)
    body = b'WAVE' + b'fmt ' + struct.pack('<I', len(fmt)) + fmt
    if pad:
        body += b'PAD ' + struct.pack('<I', pad) + bytes(pad)
    body += b'data' + struct.pack('<I', len(samples)) + samples
    if len(samples) % 2:
        body += b'\0'
    return b'RIFF' + struct.pack('<I', len(body)) + body


# name, synthesiser, channels, rate, bits, sample bytes, image bytes, fmt extension, PAD size
SOUNDS = (
    ('alarm.wav', alarm, 2, 22050, 8, 22866, 22912, True, 0),
    ('hchime.wav', hchime, 1, 22050, 16, 29352, 33448, False, 4044),
    ('mchime.wav', mchime, 2, 22050, 8, 12600, 12644, False, 0),
    ('schime.wav', schime, 1, 44100, 16, 17224, 21320, False, 4044),
)


def make():
    for name, synth, channels, rate, bits, data_size, image_size, ext, pad in SOUNDS:
        frames = data_size // (channels * bits // 8)
        samples = encode(synth(rate, frames), bits)
        image = riff_image(channels, rate, bits, samples, ext, pad)
        assert len(samples) == data_size, (name, len(samples))
        assert len(image) == image_size, (name, len(image))
        with open(os.path.join(HERE, name), 'wb') as f:
            f.write(image)
        print(f'{name}: {len(image)} bytes')


# ---------------------------------------------------------------- analysis

def decode(path):
    """Returns (rate, first channel as floats -1..1) of one of the files written above."""
    with open(path, 'rb') as f:
        image = f.read()
    pos, fmt, data = 12, None, None
    while pos + 8 <= len(image):
        cid, size = image[pos:pos + 4], struct.unpack_from('<I', image, pos + 4)[0]
        if cid == b'fmt ':
            fmt = struct.unpack_from('<HHIIHH', image, pos + 8)
        elif cid == b'data':
            data = image[pos + 8:pos + 8 + size]
        pos += 8 + size + (size & 1)
    _, channels, rate, _, block, bits = fmt
    if bits == 8:
        values = [(b - 128) / 128 for b in data]
    else:
        values = [v[0] / 32768 for v in struct.iter_unpack('<h', data)]
    return rate, values[::channels]


def main_pitch(rate, x):
    """The strongest frequency (Goertzel scan, 10 Hz steps) in the loudest 40 ms of the sound."""
    win = int(0.040 * rate)
    start = max(range(0, len(x) - win, win // 4), key=lambda s: sum(v * v for v in x[s:s + win]))
    seg = [v * (0.5 - 0.5 * math.cos(2 * math.pi * i / win)) for i, v in enumerate(x[start:start + win])]
    best, best_power = 0, -1.0
    for f in range(100, min(8000, rate // 2), 10):
        c = 2 * math.cos(2 * math.pi * f / rate)
        s1 = s2 = 0.0
        for v in seg:
            s1, s2 = v + c * s1 - s2, s1
        power = s1 * s1 + s2 * s2 - c * s1 * s2
        if power > best_power:
            best, best_power = f, power
    return best


def check():
    for name, *_ in SOUNDS:
        rate, x = decode(os.path.join(HERE, name))
        peak = max(abs(v) for v in x)
        print(f'{name}: peak {20 * math.log10(peak):.1f} dBFS, first {x[0]:+.4f}, last {x[-1]:+.4f}, '
              f'main pitch {main_pitch(rate, x)} Hz')


if __name__ == '__main__':
    check() if '--check' in sys.argv[1:] else make()
