"""greethost and greetpeer as processes on port 9000, with each other and with raw peers."""
import os
import pty
import re
import select
import socket
import struct
import subprocess
import time
import tty
import unittest

BIN = os.environ["ORVANE_BIN"]
HOST = os.path.join(BIN, "socket", "greethost")
PEER = os.path.join(BIN, "socket", "greetpeer")
PORT = 9000

HOST_LINES = [
    "Waiting for client.",
    "New client connected.",
    "Waiting for data",
    "Packet received : Hello from the client !",
]
PEER_LINES = ["Connected to server.", "Packet received : Hello from the server !"]


def crlf(lines):
    return "".join(line + "\r\n" for line in lines).encode()


def wide_packet(text_units, count=None):
    """A framed packet holding one wide string given as 16-bit units."""
    units = list(text_units)
    body = struct.pack(">I", len(units) if count is None else count)
    body += b"".join(struct.pack(">I", u) for u in units)
    return struct.pack(">I", len(body)) + body


def units(text):
    data = text.encode("utf-16-be", "surrogatepass")
    return [int.from_bytes(data[i : i + 2], "big") for i in range(0, len(data), 2)]


def listening(port):
    wanted = ":%04X" % port
    with open("/proc/net/tcp") as table:
        next(table)
        return any(f[1].endswith(wanted) and f[3] == "0A" for f in (l.split() for l in table))


def start(program):
    return subprocess.Popen(
        [program], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE
    )


def start_host(test):
    host = start(HOST)
    deadline = time.monotonic() + 10
    while not listening(PORT):
        if host.poll() is not None or time.monotonic() > deadline:
            host.kill()
            out, _ = host.communicate()
            test.fail("greethost did not listen: %r" % out)
        time.sleep(0.02)
    return host


def finish(process, stdin=b""):
    out, _ = process.communicate(stdin, timeout=30)
    return process.returncode, out


def read_exactly(conn, size):
    data = b""
    while len(data) < size:
        chunk = conn.recv(size - len(data))
        if not chunk:
            break
        data += chunk
    return data


def report_pattern(cls, file, message):
    return re.escape(cls) + "@" + re.escape(file) + r"\(\d+\): " + re.escape(message) + "\n"


class Exchange(unittest.TestCase):
    def test_greetings_cross_and_both_end_on_a_line_or_closed_input(self):
        # The second round starts right after the first ended: the port is listened on again.
        for round, (host_input, peer_input) in enumerate([(b"", b"\n"), (b"\n", b"")]):
            with self.subTest(round=round):
                host = start_host(self)
                peer = start(PEER)
                # The host ends first, so its end of the connection lingers on port 9000.
                time.sleep(0.3)
                self.assertEqual(finish(host, host_input), (0, crlf(HOST_LINES)))
                self.assertEqual(finish(peer, peer_input), (0, crlf(PEER_LINES)))

    def test_peer_without_a_server_reports_its_connect_check(self):
        self.assertFalse(listening(PORT))
        code, out = finish(start(PEER))
        self.assertEqual(code, 1)
        self.assertRegex(
            out.decode(),
            "^"
            + report_pattern(
                "orvane::AssertException",
                "socket\\greetpeer",
                "Error while connecting to server. You need to start the server first.",
            )
            + "$",
        )


class OnATerminal(unittest.TestCase):
    """Each line is shown as it is printed when standard output is a terminal."""

    def start_on_terminal(self, program):
        master, slave = pty.openpty()
        tty.setraw(slave)  # no line discipline between the program's bytes and ours
        process = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=slave, stderr=subprocess.PIPE)
        os.close(slave)
        self.addCleanup(os.close, master)
        self.addCleanup(lambda: process.poll() is None and process.kill())
        return process, master

    def shown(self, master, expected, timeout=10):
        """What the terminal shows, read until `expected` has appeared or the time is up."""
        data = b""
        deadline = time.monotonic() + timeout
        while len(data) < len(expected) and time.monotonic() < deadline:
            ready, _, _ = select.select([master], [], [], 0.05)
            if ready:
                try:
                    data += os.read(master, 4096)
                except OSError:
                    break
        return data

    def test_lines_are_shown_while_the_programs_still_wait(self):
        host, host_tty = self.start_on_terminal(HOST)
        # Shown while the host is blocked in its accept, before any client exists.
        self.assertEqual(self.shown(host_tty, crlf(HOST_LINES[:1])), crlf(HOST_LINES[:1]))
        peer, peer_tty = self.start_on_terminal(PEER)
        self.assertEqual(self.shown(host_tty, crlf(HOST_LINES[1:])), crlf(HOST_LINES[1:]))
        self.assertEqual(self.shown(peer_tty, crlf(PEER_LINES)), crlf(PEER_LINES))
        # Both are still at their final wait: nothing was held back for the exit.
        self.assertIsNone(host.poll())
        self.assertIsNone(peer.poll())
        for process in (host, peer):
            process.communicate(b"\n", timeout=30)
            self.assertEqual(process.returncode, 0)


class RawPeers(unittest.TestCase):
    """Peers that know nothing of the binding, speaking the wire format by hand."""

    def host_with_client(self, send):
        host = start_host(self)
        with socket.create_connection(("127.0.0.1", PORT)) as conn:
            send(conn)
            conn.shutdown(socket.SHUT_WR)
            try:
                answer = conn.recv(4096)
            except ConnectionResetError:
                answer = b""
            code, out = finish(host, b"\n")
        return code, out, answer

    def test_host_reads_the_framed_request_and_answers_in_kind(self):
        code, out, answer = self.host_with_client(
            lambda c: c.sendall(wide_packet(units("Hello from the client !")))
        )
        self.assertEqual((code, out), (0, crlf(HOST_LINES)))
        self.assertEqual(answer, wide_packet(units("Hello from the server !")))

    def test_host_prints_braces_and_percents_unchanged(self):
        code, out, _ = self.host_with_client(lambda c: c.sendall(wide_packet(units("{0} %s %n \u00e9"))))
        self.assertEqual((code, out), (0, crlf(HOST_LINES[:3] + ["Packet received : {0} %s %n \u00e9"])))

    def assert_failed_with(self, code, out, pattern, lines_before):
        self.assertEqual(code, 1)
        text = out.decode("utf-8", "replace")
        # The report is unbuffered; the lines printed earlier follow it when shut-down flushes them.
        self.assertRegex(text, "^" + pattern + re.escape(crlf(lines_before).decode()) + "$")

    def test_client_that_closes_without_sending_fails_the_receive_check(self):
        code, out, _ = self.host_with_client(lambda c: None)
        self.assert_failed_with(
            code, out, report_pattern("orvane::AssertException", "greethost", "Assertion failure"), HOST_LINES[:3]
        )

    def test_hostile_packets_end_the_host_with_one_report(self):
        bounds = report_pattern(
            "orvane::ArrayBoundsException", "..\\..\\import\\orvane\\network\\packet", "Array index out of bounds"
        )
        conversion = r"orvane::ConversionException@[^\n]*\(\d+\): Invalid UTF-16 sequence[^\n]*\n"
        receive = report_pattern("orvane::AssertException", "greethost", "Assertion failure")
        cases = {
            "no wide string": (struct.pack(">I", 3) + b"abc", bounds),
            "lone surrogate": (wide_packet([0x48, 0xD800, 0x49]), conversion),
            "count larger than the data": (wide_packet([0x41, 0x42], count=9), bounds),
            "count near 2^32": (wide_packet([0x41], count=0xFFFFFFFF), bounds),
            "frame larger than the data": (struct.pack(">I", 0xFFFFFFF0) + b"\0" * 65536, receive),
        }
        for name, (payload, pattern) in cases.items():
            with self.subTest(name):
                code, out, _ = self.host_with_client(lambda c: c.sendall(payload))
                self.assert_failed_with(code, out, pattern, HOST_LINES[:3])

    def test_a_huge_frame_header_costs_only_the_bytes_that_arrive(self):
        host = start_host(self)
        with socket.create_connection(("127.0.0.1", PORT)) as conn:
            conn.sendall(struct.pack(">I", 0xFFFFFFF0) + b"\0" * (1 << 20))
            time.sleep(0.3)
            with open("/proc/%d/status" % host.pid) as status:
                peak_kib = int(re.search(r"VmHWM:\s+(\d+) kB", status.read()).group(1))
        code, _ = finish(host)
        self.assertEqual(code, 1)
        # The header announces 4 GiB; far less than that may ever be held.
        self.assertLess(peak_kib, 256 * 1024)

    def peer_greeted(self, answer):
        """greetpeer against a raw server that reads its framed greeting, then calls `answer` with
        the connection before closing it; (exit status, output)."""
        with socket.socket() as server:
            server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
            server.bind(("127.0.0.1", PORT))
            server.listen(1)
            peer = start(PEER)
            conn, _ = server.accept()
            with conn:
                request = wide_packet(units("Hello from the client !"))
                self.assertEqual(read_exactly(conn, len(request)), request)
                answer(conn)
            return finish(peer, b"\n")

    def test_peer_sends_the_framed_greeting_and_prints_the_answer(self):
        answer = wide_packet(units("Hello from the server ! 100% {ok}"))
        code, out = self.peer_greeted(lambda conn: conn.sendall(answer))
        self.assertEqual(
            (code, out), (0, crlf(["Connected to server.", "Packet received : Hello from the server ! 100% {ok}"]))
        )

    def test_peer_whose_server_closes_before_answering_fails_its_receive_check(self):
        code, out = self.peer_greeted(lambda conn: None)
        self.assertEqual(code, 1)
        # The report is unbuffered; the line printed earlier follows it when shut-down flushes it.
        self.assertRegex(
            out.decode(),
            "^"
            + report_pattern("orvane::AssertException", "greetpeer", "Assertion failure")
            + re.escape(crlf(PEER_LINES[:1]).decode())
            + "$",
        )


if __name__ == "__main__":
    unittest.main()
