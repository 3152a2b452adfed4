"""Shut-down with binding threads still running, seen from outside the process."""
import os
import re
import subprocess
import unittest

PROBE = os.path.join(os.environ["ORVANE_BIN"], "tests", "thread_probe")
REPORT = re.compile(rb"^orvane::AssertException@worker\(7\): Assertion failure\n$")


def run(mode):
    env = dict(os.environ, ORVANE_PROBE=mode)
    return subprocess.run([PROBE], capture_output=True, env=env, timeout=30)


class ShutDown(unittest.TestCase):
    def test_waits_for_a_thread_still_running(self):
        for mode in ("still-running", "object-gone", "deletes-itself"):
            with self.subTest(mode=mode):
                done = run(mode)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(done.stdout, b"main returns\nworker done\nundone\n")

    def test_deleting_threads_whose_bodies_still_run_while_launching_new_ones(self):
        # Each run once aborted about every other time; a few runs make a slip show.
        for attempt in range(5):
            with self.subTest(attempt=attempt):
                done = run("launch-loop")
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(done.stdout, b"main returns\nundone\n")

    def test_error_ending_a_waited_thread_is_reported_and_stops_shut_down(self):
        for mode in ("fails-late", "object-gone-fails"):
            with self.subTest(mode=mode):
                done = run(mode)
                self.assertEqual(done.returncode, 1, done.stderr)
                first, report = done.stdout.split(b"\n", 1)
                self.assertEqual(first, b"main returns")
                self.assertRegex(report, REPORT)

    def test_threads_are_waited_for_one_after_another(self):
        done = run("second-fails")
        self.assertEqual(done.returncode, 1, done.stderr)
        lines = done.stdout.split(b"\n", 2)
        self.assertEqual(lines[:2], [b"main returns", b"worker done"])
        self.assertRegex(lines[2], REPORT)

    def test_error_of_a_thread_that_had_already_ended_is_reported_nowhere(self):
        done = run("ended-before")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout, b"main returns\nundone\n")


if __name__ == "__main__":
    unittest.main()
