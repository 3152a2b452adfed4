"""Shut-down with a stream still playing or a recorder still recording, seen from outside."""
import os
import shutil
import subprocess
import tempfile
import time
import unittest
import struct

PROBE = os.path.join(os.environ["ORVANE_BIN"], "tests", "audio_probe")


class ShutDown(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="orvane-audio-probe-")
        self.heard = os.path.join(self.folder, "heard.wav")
        self.conf = os.path.join(self.folder, "alsoft.conf")
        with open(self.conf, "w") as out:
            out.write("[general]\ndrivers=wave,pulse\nchannels=stereo\nsample-type=int16\n"
                      "frequency=44100\n[wave]\nfile=%s\n" % self.heard)

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def run_probe(self, mode):
        env = dict(os.environ, ORVANE_PROBE=mode, ALSOFT_CONF=self.conf)
        started = time.monotonic()
        done = subprocess.run([PROBE], capture_output=True, env=env, timeout=60)
        return done, time.monotonic() - started

    def sounding_frames(self):
        # 16-bit stereo in an extensible WAV, which the wave module does not read.
        with open(self.heard, "rb") as f:
            data = f.read()
        at = 12
        while data[at:at + 4] != b"data":
            at += 8 + struct.unpack_from("<I", data, at + 4)[0]
        frames = data[at + 8:]
        frames = frames[:len(frames) // 4 * 4]
        left = memoryview(frames).cast("h")[::2]
        loud = [i for i, s in enumerate(left) if abs(s) > 200]
        return loud[-1] - loud[0] + 1 if loud else 0

    def test_ids_start_at_one_in_each_class_and_grow(self):
        done, _ = self.run_probe("ids")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout, b"stream gone\nstreams 1 2 3\nrecorders 1 0 2\nstream gone\nstream gone\n")

    def test_shared_stream_dropped_in_main_is_heard_to_its_end(self):
        done, elapsed = self.run_probe("stream-shared")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout, b"main returns\nstream gone\n")
        # Seven blocks of 0.1 s are played; the eighth comes with the end of data.
        self.assertGreaterEqual(elapsed, 0.7)
        self.assertAlmostEqual(self.sounding_frames(), 7 * 4410, delta=1500)

    def test_local_stream_stops_when_main_returns(self):
        done, elapsed = self.run_probe("stream-local")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout, b"main returns\nstream gone\n")
        self.assertLess(elapsed, 5, "a hundred blocks were not played out")

    @unittest.skipUnless(os.environ.get("PULSE_SERVER"), "needs the private sine source of scripts/test")
    def test_shared_recorder_records_until_its_handler_answers_false(self):
        done, _ = self.run_probe("recorder-shared")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout, b"main returns\nblocks 3\nrecorder gone\n")

    @unittest.skipUnless(os.environ.get("PULSE_SERVER"), "needs the private sine source of scripts/test")
    def test_local_recorder_stops_when_main_returns(self):
        done, _ = self.run_probe("recorder-local")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout, b"main returns\nrecorder gone\n")


if __name__ == "__main__":
    unittest.main()
