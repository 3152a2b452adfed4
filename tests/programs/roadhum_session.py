"""roadhum as a process on an X server of its own, with its sound written to a WAV file of its own:
start it, look at the screen, give it real input, listen to what it played."""
import array
import os
import re
import shutil
import subprocess
import tempfile
import time

BIN = os.environ["ORVANE_BIN"]
ROADHUM = os.path.join(BIN, "roadhum", "roadhum")
DATA = os.path.join(BIN, "roadhum", "Data")
XPROBE = os.path.join(BIN, "tests", "xprobe")
TITLE = "Sound Spatialization Sample"

SUPPRESSIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "roadhum.supp")


def sanitizer_env(env):
    """`env` with the leak checker told about the native objects a load leaves behind by design."""
    options = [o for o in env.get("LSAN_OPTIONS", "").split(":") if o]
    return dict(env, LSAN_OPTIONS=":".join(options + ["suppressions=" + SUPPRESSIONS]))


# Under the sanitizers and a loaded machine everything is slower: wait generously.
PATIENCE = 60


class XServer:
    """Xvfb on a free display, with room around the window."""

    def __init__(self, size="1280x1024"):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write,),
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        os.close(write)
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()
        if not number:
            self.process.kill()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number

    def env(self):
        return dict(os.environ, DISPLAY=self.display)

    def tool(self, *args):
        return subprocess.run(args, env=self.env(), capture_output=True, text=True, timeout=PATIENCE)

    def xdotool(self, *args):
        done = self.tool("xdotool", *map(str, args))
        if done.returncode != 0:
            raise RuntimeError("xdotool %s failed: %s" % (args, done.stderr))
        return done.stdout

    def screenshot(self, box=None):
        """The screen, or the part of it in box (left, top, width, height)."""
        crop = ["-crop", "%dx%d+%d+%d" % (box[2], box[3], box[0], box[1]), "+repage"] if box else []
        done = subprocess.run(
            ["import", "-display", self.display, "-window", "root", *crop, "-depth", "8", "ppm:-"],
            capture_output=True,
            timeout=PATIENCE,
        )
        if done.returncode != 0:
            raise RuntimeError("screenshot failed: %s" % done.stderr)
        return Frame.from_ppm(done.stdout)

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=PATIENCE)


class Frame:
    """An RGB picture of the screen."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    @staticmethod
    def from_ppm(data):
        fields, pos = [], 0
        while len(fields) < 4:
            while data[pos : pos + 1].isspace():
                pos += 1
            if data[pos : pos + 1] == b"#":
                pos = data.index(b"\n", pos)
                continue
            end = pos
            while not data[end : end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        assert fields[0] == b"P6" and fields[3] == b"255", fields
        width, height = int(fields[1]), int(fields[2])
        return Frame(width, height, data[pos + 1 : pos + 1 + width * height * 3])

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i : i + 3])

    def where(self, test, box=None):
        """The (x, y) of every pixel in box (left, top, right, bottom; exclusive) that passes."""
        left, top, right, bottom = box or (0, 0, self.width, self.height)
        found = []
        for y in range(max(0, top), min(self.height, bottom)):
            row = self.rgb[(y * self.width) * 3 : ((y + 1) * self.width) * 3]
            for x in range(max(0, left), min(self.width, right)):
                if test(row[x * 3], row[x * 3 + 1], row[x * 3 + 2]):
                    found.append((x, y))
        return found

    def save(self, path):
        with open(path, "wb") as out:
            out.write(b"P6\n%d %d\n255\n" % (self.width, self.height) + self.rgb)


# What each thing on screen is drawn in.
def is_white(r, g, b):
    return r == g == b == 255


def is_text(r, g, b):
    return r < 90 and g < 90 and b < 90


def is_car_body(r, g, b):
    return b > 180 and r < 80 and 50 < g < 120


def is_headlight(r, g, b):
    return r > 220 and g > 200 and b < 120


def is_crosshair(r, g, b):
    return r > 170 and g < 50 and b < 50


def is_key(r, g, b):
    return abs(r - 97) <= 6 and abs(g - 68) <= 6 and abs(b - 43) <= 6


def bounds(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def centre(points):
    left, top, right, bottom = bounds(points)
    return (left + right) / 2, (top + bottom) / 2


class Car:
    """Where the car is on a frame, and which way its nose points."""

    def __init__(self, frame):
        body = frame.where(is_car_body, (0, 200, frame.width, 400))
        self.visible = len(body) > 200
        if self.visible:
            self.x, self.y = centre(body)
            lights = frame.where(is_headlight, bounds(body))
            self.facing = None if not lights else ("right" if centre(lights)[0] > self.x else "left")

    def __repr__(self):
        return "Car(x=%.1f, facing=%s)" % (self.x, self.facing) if self.visible else "Car(unseen)"


class WaveFile:
    """The stereo 16-bit PCM that OpenAL Soft's wave backend writes, read while it grows."""

    def __init__(self, path):
        self.path = path

    def _layout(self, data):
        pos = 12
        channels = bits = None
        while pos + 8 <= len(data):
            kind, size = data[pos : pos + 4], int.from_bytes(data[pos + 4 : pos + 8], "little")
            if kind == b"fmt ":
                channels = int.from_bytes(data[pos + 10 : pos + 12], "little")
                bits = int.from_bytes(data[pos + 22 : pos + 24], "little")
            if kind == b"data":
                return pos + 8, channels, bits
            pos += 8 + size
        return None, channels, bits

    def frames(self):
        """How many stereo frames have been written so far."""
        try:
            with open(self.path, "rb") as f:
                head = f.read(256)
                start, channels, _ = self._layout(head)
                if start is None:
                    return 0
                return (os.path.getsize(self.path) - start) // (2 * channels)
        except FileNotFoundError:
            return 0

    def samples(self):
        """(rate, left samples, right samples) written so far."""
        with open(self.path, "rb") as f:
            data = f.read()
        start, channels, bits = self._layout(data)
        assert start is not None and channels == 2 and bits == 16, (channels, bits)
        rate = int.from_bytes(data[24:28], "little")
        body = data[start:]
        pcm = array.array("h", body[: len(body) // 4 * 4])
        return rate, pcm[0::2], pcm[1::2]

    def loudness(self, first, last):
        """The RMS of the left and right channels over frames [first, last)."""
        _, left, right = self.samples()
        if last > len(left):
            raise AssertionError("only %d frames written, %d wanted" % (len(left), last))

        def rms(channel):
            part = channel[first:last]
            return (sum(s * s for s in part) / max(1, len(part))) ** 0.5

        return rms(left), rms(right)


class Roadhum:
    """One run of roadhum from a folder that holds its Data/, on `server`."""

    def __init__(self, server, folder=None, stdout=subprocess.DEVNULL):
        self.server = server
        self.scratch = tempfile.mkdtemp(prefix="roadhum-")
        self.folder = folder or os.path.dirname(ROADHUM)
        self.wave = WaveFile(os.path.join(self.scratch, "heard.wav"))
        conf = os.path.join(self.scratch, "alsoft.conf")
        with open(conf, "w") as f:
            f.write(
                "[general]\ndrivers=wave\nchannels=stereo\nsample-type=int16\nfrequency=44100\nhrtf=false\n"
                "[wave]\nfile=%s\n" % self.wave.path
            )
        env = sanitizer_env(dict(server.env(), ALSOFT_CONF=conf))
        self.errors = open(os.path.join(self.scratch, "stderr.txt"), "w+b")
        self.process = subprocess.Popen([ROADHUM], cwd=self.folder, env=env, stdout=stdout, stderr=self.errors)
        self.window = None

    def wait_for_window(self):
        """The window's id once it is mapped and has shown a frame of its own."""
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise AssertionError("roadhum ended early (%d): %s" % (self.process.returncode, self.stderr()))
            found = self.server.tool("xdotool", "search", "--onlyvisible", "--name", TITLE)
            if found.returncode == 0 and found.stdout.split():
                self.window = found.stdout.split()[0]
                if Car(self.screenshot()).visible:
                    return self.window
            time.sleep(0.1)
        raise AssertionError("no roadhum window within %d s" % PATIENCE)

    def geometry(self):
        """The window's place on the screen and its size: (left, top, width, height)."""
        info = self.server.tool("xwininfo", "-id", self.window).stdout
        value = lambda name: int(re.search(name + r":\s+(-?\d+)", info).group(1))
        return value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")

    def screenshot(self):
        """What the window shows, in its own coordinates."""
        return self.server.screenshot(self.geometry())

    def car(self):
        """The car now, with the moment of the screenshot and the sound position at that moment."""
        heard = self.wave.frames()
        before = time.monotonic()
        frame = self.screenshot()
        return Car(frame), (before + time.monotonic()) / 2, heard, frame

    def speed(self, interval=1.0):
        """The car's speed in pixels per second, measured over two screenshots."""
        first, t0, _, _ = self.car()
        time.sleep(interval)
        second, t1, _, _ = self.car()
        if not (first.visible and second.visible):
            raise AssertionError("car not in view: %r, %r" % (first, second))
        return (second.x - first.x) / (t1 - t0)

    def key(self, name, times=1):
        # The keyboard goes where the pointer is (no window manager): keep the pointer inside.
        self.server.xdotool("mousemove", "--window", self.window, 400, 560)
        for _ in range(times):
            self.server.xdotool("key", "--delay", 30, name)

    def click(self, x, y, button=1):
        self.server.xdotool("mousemove", "--window", self.window, x, y)
        self.server.xdotool("click", button)

    def stderr(self):
        self.errors.seek(0)
        return self.errors.read().decode(errors="replace")

    def close(self):
        """The window manager's close; answers the exit status."""
        subprocess.run([XPROBE, "close", self.window], env=self.server.env(), check=True, timeout=PATIENCE)
        return self.process.wait(timeout=PATIENCE)

    def destroy(self):
        """The window destroyed outright by another client, as xdotool's windowclose does; answers
        the exit status."""
        self.server.xdotool("windowclose", self.window)
        return self.process.wait(timeout=PATIENCE)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.errors.close()
        shutil.rmtree(self.scratch, ignore_errors=True)
