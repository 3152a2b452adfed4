"""roadhum run for real: its own X server, the wave backend for its sound, xdotool for input."""
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

from roadhum_session import (
    DATA,
    PATIENCE,
    ROADHUM,
    Roadhum,
    XServer,
    bounds,
    centre,
    is_crosshair,
    is_key,
    is_text,
    is_white,
    sanitizer_env,
)


class Running(unittest.TestCase):
    """One run per test, on one X server for the class."""

    @classmethod
    def setUpClass(cls):
        cls.server = XServer()

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def setUp(self):
        self.app = Roadhum(self.server)
        self.addCleanup(self.app.stop)
        self.app.wait_for_window()

    def crosshair(self, frame):
        marks = frame.where(is_crosshair)
        self.assertTrue(marks, "no crosshair on screen")
        return marks

    def wait_for(self, what, condition, timeout=PATIENCE):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            seen = self.app.car()
            if condition(*seen):
                return seen
        self.fail("%s: not seen within %d s (last %r)" % (what, timeout, seen[0]))

    def test_first_frame(self):
        info = self.server.tool("xwininfo", "-id", self.app.window).stdout
        self.assertIn('"Sound Spatialization Sample"', info)
        self.assertEqual(self.app.geometry()[2:], (800, 600))

        car, _, _, frame = self.app.car()
        self.assertTrue(is_white(*frame.pixel(780, 580)) and is_white(*frame.pixel(5, 590)))
        # Two lines of black text starting near (20, 30).
        text = frame.where(is_text, (0, 0, 800, 200))
        left, top, _, _ = bounds(text)
        self.assertLess(abs(left - 20), 10)
        self.assertLess(abs(top - 30), 15)
        rows = sorted({y for _, y in text})
        gaps = [b for a, b in zip(rows, rows[1:]) if b - a > 1]
        self.assertEqual(len(gaps), 1, "expected two lines of text, rows %s" % rows)
        # The car, masked clean, centred on y = 300, facing the way it drives.
        self.assertTrue(car.visible)
        self.assertLess(abs(car.y - 300), 10)
        self.assertEqual(car.facing, "right")
        self.assertEqual(frame.where(is_key), [])
        # The crosshair centred on the listener's first place.
        x, y = centre(self.crosshair(frame))
        self.assertLessEqual(abs(x - 400), 1)
        self.assertLessEqual(abs(y - 300), 1)

    def test_car_drives_right_turns_after_850_and_comes_back_facing_left(self):
        self.assertGreater(self.app.speed(), 40)
        self.app.key("KP_Add", 8)  # 300 pixels a second: past 850 within a few seconds
        back = self.wait_for("car back facing left", lambda car, *_: car.visible and car.facing == "left")[0]
        self.assertLess(back.x, 800)
        self.assertLess(self.app.speed(0.5), -100)

    def test_keypad_plus_speeds_up_and_minus_drives_it_back(self):
        before = self.app.speed()
        self.app.key("KP_Add", 5)
        faster = self.app.speed()
        # 100 then 225 pixels a second, measured with margin for a loaded machine.
        self.assertGreater(faster, before * 1.5, (before, faster))
        self.app.key("KP_Subtract", 13)  # 225 - 325: -100
        slower = self.app.speed()
        self.assertLess(slower, -40, (before, faster, slower))
        self.assertEqual(self.app.car()[0].facing, "right")

    def test_left_click_moves_the_crosshair_other_input_does_not(self):
        before = self.app.speed()
        self.app.click(600, 150, button=3)
        self.app.key("Left")
        self.app.key("Right")
        self.app.key("Up")
        self.app.key("Down")
        time.sleep(0.3)
        x, y = centre(self.crosshair(self.app.screenshot()))
        self.assertEqual((round(x), round(y)), (400, 300))
        after = self.app.speed()
        self.assertLess(abs(after - before), max(40, before * 0.4), (before, after))

        self.app.click(600, 150)
        time.sleep(0.3)
        x, y = centre(self.crosshair(self.app.screenshot()))
        self.assertLessEqual(abs(x - 600), 1)
        self.assertLessEqual(abs(y - 150), 1)

    def test_crosshair_shows_what_lies_beneath_it(self):
        # Over the help text: a white box around the crosshair would hide the letters.
        self.app.click(200, 45)
        time.sleep(0.3)
        frame = self.app.screenshot()
        box = bounds(self.crosshair(frame))
        self.assertGreater(len(frame.where(is_text, box)), 10)

    def test_engine_heard_from_where_the_car_is(self):
        def balance(start):
            rate = 44100
            left, right = self.app.wave.loudness(start, start + rate // 2)
            return left / max(right, 1.0)

        def heard_after(moment):
            # The sound of half a second from `moment` on, once it has been written.
            self.wait_for("sound written", lambda car, t, heard, _: heard > moment + 44100)
            return balance(moment)

        # The car starts left of the listener.
        car, _, heard, _ = self.app.car()
        self.assertLess(car.x, 300)
        self.assertGreater(heard_after(heard), 1.5, "left channel not louder")

        # The listener moves left of the car: the engine is now on the right.
        self.app.click(20, 300)
        car, _, heard, _ = self.wait_for("car right of the listener", lambda car, *_: car.visible and car.x > 100)
        self.assertLess(heard_after(heard), 1 / 1.5, "right channel not louder")

        # Back to the middle, and the car drives past it.
        self.app.click(400, 300)
        self.app.key("KP_Add", 8)
        car, _, heard, _ = self.wait_for("car past the listener", lambda car, *_: car.visible and car.x > 550)
        self.assertLess(heard_after(heard), 1 / 1.5, "right channel not louder once past")

    def test_window_manager_close_ends_with_status_0(self):
        self.assertEqual(self.app.close(), 0, self.app.stderr())

    def test_window_destroyed_by_another_client_ends_with_status_0(self):
        self.assertEqual(self.app.destroy(), 0, self.app.stderr())


def run_from(folder, server=None, timeout=PATIENCE):
    """roadhum run in `folder` with its standard output redirected: (status, stdout, stderr)."""
    env = sanitizer_env(dict(os.environ))
    if server:
        env["DISPLAY"] = server.display
    else:
        env.pop("DISPLAY", None)
    scratch = tempfile.mkdtemp(prefix="roadhum-fail-")
    try:
        conf = os.path.join(scratch, "alsoft.conf")
        with open(conf, "w") as f:
            f.write("[general]\ndrivers=wave\n[wave]\nfile=%s\n" % os.path.join(scratch, "heard.wav"))
        env["ALSOFT_CONF"] = conf
        done = subprocess.run([ROADHUM], cwd=folder, env=env, capture_output=True, timeout=timeout)
        return done.returncode, done.stdout.decode(), done.stderr.decode(errors="replace")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def report(file, message):
    return "^orvane::AssertException@" + re.escape(file) + r"\(\d+\): " + re.escape(message) + "\n$"


class BadData(unittest.TestCase):
    """Each Data/ file missing or corrupt: exit status 1 and exactly the check's report line."""

    CASES = [
        # file, what is done to it, the file the check names, its message
        ("crosshair.tga", "missing", "roadhum", "Assertion failure"),
        ("cheeseburger.ttf", "missing", "roadhum", "Assertion failure"),
        ("bluerallyecarleft.bmp", "missing", "roadhum\\roadhum", "Error while loading car images"),
        ("bluerallyecarright.bmp", "missing", "roadhum\\roadhum", "Error while loading car images"),
        ("car_idle.wav", "missing", "roadhum\\roadhum", "Error while loading car sound"),
        ("crosshair.tga", "truncated", "roadhum", "Assertion failure"),
        ("cheeseburger.ttf", "random", "roadhum", "Assertion failure"),
        ("bluerallyecarleft.bmp", "truncated", "roadhum\\roadhum", "Error while loading car images"),
        ("bluerallyecarright.bmp", "truncated", "roadhum\\roadhum", "Error while loading car images"),
        ("car_idle.wav", "random", "roadhum\\roadhum", "Error while loading car sound"),
    ]

    @classmethod
    def setUpClass(cls):
        cls.server = XServer()

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def folder(self, broken, how):
        folder = tempfile.mkdtemp(prefix="roadhum-data-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        os.mkdir(os.path.join(folder, "Data"))
        for name in os.listdir(DATA):
            target = os.path.join(folder, "Data", name)
            if name != broken:
                os.symlink(os.path.join(DATA, name), target)
            elif how == "truncated":
                with open(os.path.join(DATA, name), "rb") as f:
                    data = f.read()
                with open(target, "wb") as f:
                    f.write(data[: len(data) // 3])
            elif how == "random":
                with open(target, "wb") as f:
                    f.write(os.urandom(4096))
        return folder

    def test_each_bad_file_ends_the_program_with_its_report(self):
        for name, how, file, message in self.CASES:
            with self.subTest(file=name, how=how):
                status, out, err = run_from(self.folder(name, how), self.server)
                self.assertEqual(status, 1, err)
                self.assertRegex(out, report(file, message))

    def test_missing_crosshair_ends_before_any_window_opens(self):
        # With no display at all, only a program that opens no window can report its check.
        status, out, err = run_from(self.folder("crosshair.tga", "missing"), server=None)
        self.assertEqual(status, 1, err)
        self.assertRegex(out, report("roadhum", "Assertion failure"))

    def test_second_car_picture_is_not_tried_when_the_first_is_missing(self):
        folder = self.folder("bluerallyecarleft.bmp", "missing")
        second = os.path.join(folder, "Data", "bluerallyecarright.bmp")
        os.unlink(second)
        # Opening a pipe that nobody writes blocks: a program that tried it would not end.
        os.mkfifo(second)
        status, out, err = run_from(folder, self.server)
        self.assertEqual(status, 1, err)
        self.assertRegex(out, report("roadhum\\roadhum", "Error while loading car images"))


if __name__ == "__main__":
    unittest.main()
