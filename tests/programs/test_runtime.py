"""The runtime's start-up, shut-down, error report and console, seen from outside the process."""
import os
import subprocess
import unittest

PROBE = os.path.join(os.environ["ORVANE_BIN"], "tests", "runtime_probe")


def run(mode, stdin=b""):
    env = dict(os.environ, ORVANE_PROBE=mode)
    return subprocess.run([PROBE], input=stdin, capture_output=True, env=env, timeout=30)


class Console(unittest.TestCase):
    def test_lines_are_utf8_with_crlf_and_unchanged(self):
        done = run("")
        self.assertEqual(done.returncode, 0)
        self.assertEqual(done.stdout, "first {0} %s\r\nsecond \u00e9\r\n".encode())

    def test_redirected_output_is_buffered_until_full_or_shut_down(self):
        done = run("many-lines")
        self.assertEqual(done.returncode, 0)
        lines = done.stdout.split(b"\r\n")
        self.assertEqual(len(lines), 1003)
        self.assertTrue(all(l == b"0123456789" * 4 for l in lines[2:-1]))

    def test_wait_ends_on_a_line_and_at_end_of_input(self):
        done = run("wait", stdin=b"enter\n")
        self.assertEqual(done.returncode, 0)
        self.assertTrue(done.stdout.endswith(b"after first wait\r\nafter second wait\r\n"))


class UncaughtErrors(unittest.TestCase):
    def test_error_from_main_is_one_unbuffered_line_then_shut_down_flushes(self):
        done = run("main-throws")
        self.assertEqual(done.returncode, 1)
        first, rest = done.stdout.split(b"\n", 1)
        self.assertRegex(first.decode(), r"^orvane::AssertException@probe\(\d+\): Assertion failure$")
        # The report went out at once; the lines printed before it waited in the buffer.
        self.assertEqual(rest, "first {0} %s\r\nsecond \u00e9\r\n".encode())

    def test_malformed_text_raises_the_conversion_error(self):
        done = run("bad-text")
        self.assertEqual(done.returncode, 1)
        self.assertRegex(done.stdout.decode(), r"^orvane::ConversionException@[^(]+\(\d+\): Invalid UTF-16 sequence")
        self.assertEqual(done.stdout.count(b"\n"), 3)

    def test_error_in_a_startup_step_ends_before_main(self):
        done = run("startup-throws")
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stdout, b"orvane::AssertException@probe(1): Assertion failure\n")


if __name__ == "__main__":
    unittest.main()
