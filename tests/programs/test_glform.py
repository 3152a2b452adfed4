"""glform as a user meets it: the real program on an X server of its own, real input through
xdotool, and what the screen shows."""
import os
import subprocess
import time
import unittest

BIN = os.environ["ORVANE_BIN"]
GLFORM = os.path.join(BIN, "glform", "glform")
PAINT_FAULT = os.path.join(BIN, "tests", "glform_paint_fault")
XPROBE = os.path.join(BIN, "tests", "xprobe")
TITLE = "DFL Opengl Integration Sample"

BLACK, RED, GREEN = (0, 0, 0), (255, 0, 0), (0, 255, 0)


def eventually(check, limit=20.0):
    end = time.monotonic() + limit
    while True:
        answer = check()
        if answer or time.monotonic() > end:
            return answer
        time.sleep(0.05)


class Xserver:
    """Xvfb on a display of its own, chosen by the server."""

    def __init__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()
        if not number:
            self.process.kill()
            raise RuntimeError("Xvfb gave no display")
        self.env = dict(os.environ, DISPLAY=":" + number)

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)

    def run(self, *args, **kwargs):
        return subprocess.run(list(args), env=self.env, capture_output=True, timeout=30, **kwargs)

    def xdotool(self, *args):
        done = self.run("xdotool", *[str(a) for a in args])
        assert done.returncode == 0, done.stderr

    def probe(self, *args):
        return self.run(XPROBE, *[str(a) for a in args])

    def find(self, name):
        done = self.probe("find", name)
        if done.returncode != 0:
            return None
        return [int(v) for v in done.stdout.split()]

    def children(self, window):
        return [[int(v) for v in line.split()] for line in self.probe("children", window).stdout.decode().splitlines()]

    def capture(self, x, y, width, height):
        """The screen's pixels in that rectangle, rows of (r, g, b)."""
        data = self.probe("capture", x, y, width, height).stdout
        header_end = data.index(b"255\n") + 4
        body = data[header_end:]
        return [[tuple(body[(row * width + column) * 3:(row * width + column) * 3 + 3]) for column in range(width)]
                for row in range(height)]

    def pixel(self, x, y):
        return self.capture(x, y, 1, 1)[0][0]

    def cursor(self):
        return self.probe("cursor").stdout.decode().strip()


class Glform:
    """The program running on `x`: its form and the view's rectangle on the screen."""

    def __init__(self, x, program=GLFORM):
        self.x = x
        self.process = subprocess.Popen([program], env=x.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.form = eventually(lambda: x.find(TITLE))
        if not self.form:
            self.process.kill()
            raise AssertionError("no form on the screen: %r" % (self.process.communicate(),))
        self.id = self.form[0]

    def view(self):
        """x, y, width, height of the view: the child window below the group box."""
        return next(c[1:] for c in self.x.children(self.id) if c[2] > self.form[2])

    def centre(self):
        x, y, w, h = self.view()
        return x + w // 2, y + h // 2

    def middle(self):
        return self.x.pixel(*self.centre())

    def group_point(self, gx, gy):
        """A point given in the group box's coordinates (the box sits at the form's top left)."""
        return self.form[1] + gx, self.form[2] + gy

    def click_choice(self, left):
        # The round indicator at the button's left: a click there always hits the button.
        self.x.xdotool("mousemove", *self.group_point(left + 7, 15 + 11), "click", "1")

    def view_pixels(self):
        return self.x.capture(*self.view())

    def close(self):
        self.x.probe("close", self.id)

    def finish(self, timeout=30):
        out, err = self.process.communicate(timeout=timeout)
        return self.process.returncode, out, err

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.communicate()


def near(colour, expected, tolerance=8):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


def changed(pixels, before):
    """The share of pixels that differ between two captures of the same rectangle."""
    total = sum(len(row) for row in pixels)
    return sum(1 for a, b in zip(pixels, before) for p, q in zip(a, b) if p != q) / total


def extent(line, colour):
    """How many pixels of `line` show `colour`."""
    return sum(1 for p in line if near(p, colour))


class GlformTest(unittest.TestCase):
    def setUp(self):
        self.x = Xserver()
        self.addCleanup(self.x.stop)

    def start(self, program=GLFORM):
        app = Glform(self.x, program)
        self.addCleanup(app.kill)
        return app

    def steer_to_centre(self, app):
        self.x.xdotool("mousemove", *app.centre())
        self.assertTrue(eventually(lambda: near(app.middle(), GREEN)), app.middle())


class Form(GlformTest):
    def test_title_size_and_layout(self):
        app = self.start()
        self.assertEqual(app.form[3:], [300, 300])
        children = sorted((c[1:] for c in self.x.children(app.id)), key=lambda c: c[1])
        base_x, base_y = app.form[1:3]
        self.assertEqual([[c[0] - base_x, c[1] - base_y, c[2], c[3]] for c in children],
                         [[0, 0, 300, 40], [0, 40, 300, 260]])

    def test_radio_buttons_sit_at_10_15_and_85_15(self):
        app = self.start()
        self.steer_to_centre(app)
        # A click on the indicator at x = 85 + 7 chooses the keyboard: the pointer, now above the
        # view, no longer steers.
        app.click_choice(85)
        self.x.xdotool("mousemove", app.centre()[0] + 60, app.centre()[1])
        time.sleep(0.3)
        self.assertTrue(near(app.middle(), GREEN))
        app.click_choice(10)
        self.assertTrue(eventually(lambda: not near(app.middle(), GREEN)), "the mouse steers again")


class MouseSteering(GlformTest):
    def test_centre_shows_the_green_face_on_black_and_moving_turns_the_cube(self):
        app = self.start()
        self.steer_to_centre(app)
        x, y, w, h = app.view()
        self.assertTrue(near(self.x.pixel(x + 3, y + 3), BLACK))
        self.x.xdotool("mousemove", app.centre()[0] + 60, app.centre()[1] + 20)
        self.assertTrue(eventually(lambda: not near(app.middle(), GREEN) and not near(app.middle(), BLACK)),
                        app.middle())

    def test_pointer_above_the_view_keeps_the_last_place_inside(self):
        app = self.start()
        self.steer_to_centre(app)
        # Over the group box the pointer is outside the view's window: the cube stays as it was.
        x, y, w, h = app.view()
        before = app.view_pixels()
        self.x.xdotool("mousemove", x + w // 2, y - 20)
        time.sleep(0.3)
        self.assertEqual(app.view_pixels(), before)


class KeyboardSteering(GlformTest):
    def test_arrows_turn_the_cube_and_opposite_arrows_cancel(self):
        app = self.start()
        self.steer_to_centre(app)
        app.click_choice(85)
        self.x.xdotool("keydown", "Up")
        turned = eventually(lambda: not near(app.middle(), GREEN))
        self.x.xdotool("keyup", "Up")
        self.assertTrue(turned, "holding the up arrow turns the cube")
        time.sleep(0.2)
        before = app.view_pixels()
        self.x.xdotool("keydown", "Left", "keydown", "Right")
        time.sleep(0.5)
        self.x.xdotool("keyup", "Left", "keyup", "Right")
        time.sleep(0.2)
        # The two keys go down and up a moment apart: a frame may see one alone, a degree at most.
        self.assertLess(changed(app.view_pixels(), before), 0.02, "left and right together cancel")
        # Back to the mouse: the pointer steers on the next frame.
        app.click_choice(10)
        self.steer_to_centre(app)


class Pointer(GlformTest):
    def test_hidden_over_the_view_and_shown_outside(self):
        app = self.start()
        x, y, w, h = app.view()
        for place, expected in [((x + w // 2, y + h // 2), "hidden"), ((x + w // 2, y - 20), "visible"),
                                ((x + 20, y + 20), "hidden"), ((x + w + 100, y + 20), "visible")]:
            self.x.xdotool("mousemove", *place)
            self.assertTrue(eventually(lambda: self.x.cursor() == expected, 5), (place, expected))


class Resize(GlformTest):
    def test_first_frame_fills_the_view_and_resizing_changes_the_viewport_only(self):
        app = self.start()
        self.steer_to_centre(app)
        # The face at z = 50 seen from 200 away with a 90 degree field: a third of each side.
        pixels = app.view_pixels()
        x, y, w, h = app.view()
        self.assertAlmostEqual(extent(pixels[h // 2], GREEN), w / 3, delta=3)
        self.assertAlmostEqual(extent([row[w // 2] for row in pixels], GREEN), h / 3, delta=3)

        self.x.xdotool("windowsize", app.id, 480, 300)
        self.assertTrue(eventually(lambda: app.view()[2] == 480))
        self.steer_to_centre(app)
        x, y, w, h = app.view()
        self.assertEqual((w, h), (480, 260))
        pixels = app.view_pixels()
        # Stretched across: the projection keeps its aspect ratio of 1.
        self.assertTrue(eventually(lambda: abs(extent(app.view_pixels()[h // 2], GREEN) - w / 3) <= 3))
        self.assertAlmostEqual(extent([row[w // 2] for row in pixels], GREEN), h / 3, delta=3)


class HighDensityScreen(GlformTest):
    def test_the_form_keeps_its_pixels_and_the_view_fills_itself(self):
        for setting, env in [("Xft.dpi 192", {}), ("QT_SCALE_FACTOR=2", {"QT_SCALE_FACTOR": "2"}),
                             ("QT_SCREEN_SCALE_FACTORS=2", {"QT_SCREEN_SCALE_FACTORS": "2"})]:
            with self.subTest(setting):
                saved = self.x.env
                self.x.env = dict(saved, **env)
                if not env:
                    # What a desktop set to twice the density tells its programs.
                    done = self.x.run("xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                                      "Xft.dpi:\t192\n")
                    self.assertEqual(done.returncode, 0, done.stderr)
                app = None
                try:
                    app = self.start()
                    self.assertEqual(app.form[3:], [300, 300])
                    self.assertEqual(app.view()[2:], [300, 260])
                    self.steer_to_centre(app)
                    x, y, w, h = app.view()
                    self.assertAlmostEqual(extent(app.view_pixels()[h // 2], GREEN), w / 3, delta=3)
                    app.close()
                    self.assertEqual(app.finish()[0], 0)
                finally:
                    if app:
                        app.kill()
                    self.x.env = saved
                    self.x.run("xprop", "-root", "-remove", "RESOURCE_MANAGER")


class Lifecycle(GlformTest):
    def test_closing_the_form_ends_with_status_0_and_no_x_error(self):
        app = self.start()
        self.steer_to_centre(app)
        app.close()
        status, out, err = app.finish()
        self.assertEqual(status, 0, err)
        self.assertEqual(out, b"")
        for word in (b"X Error", b"XCB error", b"BadWindow", b"BadDrawable"):
            self.assertNotIn(word, err)


class ErrorDialog(GlformTest):
    def dialog(self):
        found = eventually(lambda: self.x.find("Error"))
        self.assertTrue(found, "the error dialog is shown")
        return found

    def choose(self, dialog, key):
        self.x.xdotool("windowfocus", "--sync", dialog[0])
        self.x.xdotool("key", key)

    def test_continue_resumes_drawing(self):
        app = self.start(PAINT_FAULT)
        self.choose(self.dialog(), "alt+c")
        self.assertTrue(eventually(lambda: self.x.find("Error") is None, 10))
        self.steer_to_centre(app)
        self.x.xdotool("mousemove", app.centre()[0] + 60, app.centre()[1])
        self.assertTrue(eventually(lambda: not near(app.middle(), GREEN)))
        self.assertIsNone(app.process.poll())

    def test_quit_writes_one_line_and_exits_1(self):
        app = self.start(PAINT_FAULT)
        self.choose(self.dialog(), "alt+q")
        status, out, err = app.finish()
        self.assertEqual(status, 1, err)
        self.assertRegex(out.decode(), r"^orvane::AssertException@glform\(\d+\): The paint handler failed\n$")


class NoDisplay(unittest.TestCase):
    def test_without_a_display_the_error_is_reported_and_the_status_is_1(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        done = subprocess.run([GLFORM], env=env, capture_output=True, timeout=30)
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertEqual(done.stdout, b"std::runtime_error: Unable to open the X display: DISPLAY is not set\n")


if __name__ == "__main__":
    unittest.main()
