"""Holds a TCP port on every address while a command runs, then answers the command's status.

    hold_port.py PORT COMMAND...
"""
import socket
import subprocess
import sys

port = int(sys.argv[1])
held = []
s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
s.bind(("0.0.0.0", port))
s.listen(1)
held.append(s)
if socket.has_ipv6:
    try:
        s = socket.socket(socket.AF_INET6, socket.SOCK_STREAM)
        s.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_V6ONLY, 1)
        s.bind(("::", port))
        s.listen(1)
        held.append(s)
    except OSError:
        pass  # no IPv6 on this machine: nothing to hold there
sys.exit(subprocess.call(sys.argv[2:]))
