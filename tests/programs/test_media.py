"""The Data/ files that the build makes beside roadhum: what roadhum and its users rely on."""
import array
import os
import unittest
import wave

DATA = os.path.join(os.environ["ORVANE_BIN"], "roadhum", "Data")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf"
KEY = (97, 68, 43)


def read(name):
    with open(os.path.join(DATA, name), "rb") as f:
        return f.read()


def u16(data, pos):
    return int.from_bytes(data[pos : pos + 2], "little")


def u32(data, pos):
    return int.from_bytes(data[pos : pos + 4], "little")


def bmp_pixels(name):
    """Rows top-down of (r, g, b) from a 24-bit uncompressed BMP, checking its layout on the way."""
    data = read(name)
    assert data[:2] == b"BM" and u32(data, 2) == len(data), name
    offset, width, height = u32(data, 10), u32(data, 18), u32(data, 22)
    assert (u16(data, 28), u32(data, 30)) == (24, 0), "not 24-bit uncompressed"
    stride = (width * 3 + 3) & ~3
    assert offset + stride * height == len(data), "pixel data does not fill the file"
    rows = []
    for y in range(height):
        row = data[offset + y * stride : offset + y * stride + width * 3]
        rows.append([(row[x + 2], row[x + 1], row[x]) for x in range(0, width * 3, 3)])
    return rows[::-1]


def tga_pixels(name):
    data = read(name)
    assert data[2] == 2 and data[16] == 24, "not uncompressed 24-bit truecolour"
    width, height = u16(data, 12), u16(data, 14)
    assert len(data) == 18 + data[0] + width * height * 3
    top_down = bool(data[17] & 0x20)
    body = data[18 + data[0] :]
    rows = [
        [(body[i + 2], body[i + 1], body[i]) for i in range((y * width) * 3, ((y + 1) * width) * 3, 3)]
        for y in range(height)
    ]
    return rows if top_down else rows[::-1]


class Font(unittest.TestCase):
    def test_is_the_debian_font_unchanged(self):
        with open(FONT, "rb") as f:
            self.assertEqual(read("cheeseburger.ttf"), f.read())


class CarPictures(unittest.TestCase):
    def test_a_blue_car_on_the_key_colour_facing_each_way(self):
        left, right = bmp_pixels("bluerallyecarleft.bmp"), bmp_pixels("bluerallyecarright.bmp")
        self.assertEqual([row[::-1] for row in left], right)
        car = [p for row in left for p in row if p != KEY]
        # The whole border is key colour, so masking leaves the car alone on nothing.
        border = left[0] + left[-1] + [row[0] for row in left] + [row[-1] for row in left]
        self.assertEqual(set(border), {KEY})
        self.assertGreater(sum(1 for r, g, b in car if b > 180 and r < 80), len(car) // 3)
        # No fringe that is nearly the key colour: it would stay opaque around the car.
        near = [p for p in car if sum(abs(a - k) for a, k in zip(p, KEY)) < 60]
        self.assertEqual(near, [])


class Crosshair(unittest.TestCase):
    def test_on_white_and_symmetric_about_its_centre(self):
        rows = tga_pixels("crosshair.tga")
        self.assertEqual(rows[0][0], (255, 255, 255))
        marks = [(x, y) for y, row in enumerate(rows) for x, p in enumerate(row) if p != (255, 255, 255)]
        self.assertTrue(marks)
        # roadhum centres it at half its size: the marks must be centred there too.
        size = len(rows)
        self.assertEqual(set(marks), {(size - 1 - x, y) for x, y in marks})
        self.assertEqual(set(marks), {(x, size - 1 - y) for x, y in marks})


class EngineSound(unittest.TestCase):
    def test_mono_16_bit_low_and_loops_without_a_click(self):
        with wave.open(os.path.join(DATA, "car_idle.wav")) as w:
            self.assertEqual((w.getnchannels(), w.getsampwidth(), w.getcomptype()), (1, 2, "NONE"))
            rate = w.getframerate()
            samples = array.array("h", w.readframes(w.getnframes()))
        self.assertGreaterEqual(len(samples) / rate, 1.0)
        rms = (sum(s * s for s in samples) / len(samples)) ** 0.5
        self.assertGreater(rms, 3000)
        # Low: few zero crossings a second.
        crossings = sum(1 for a, b in zip(samples, samples[1:]) if (a < 0) != (b < 0))
        self.assertLess(crossings / (len(samples) / rate) / 2, 400)
        # The step from the last sample back to the first is no bigger than steps inside the clip.
        steps = sorted(abs(b - a) for a, b in zip(samples, samples[1:]))
        self.assertLessEqual(abs(samples[0] - samples[-1]), steps[int(len(steps) * 0.99)])


if __name__ == "__main__":
    unittest.main()
