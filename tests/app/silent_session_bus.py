#!/usr/bin/env python3
"""A session bus that takes a program's connection and then stays silent.

Usage: silent_session_bus.py <socket path> <mode>
  mute   accepts the connection and never says a word (not even to the login)
  hello  lets the program log in and greets it (Hello), then answers nothing
  a11y   as hello, and says the accessibility bus is there (NameHasOwner), then nothing
Prints "ready" once it listens, then one line per message it receives:
  <monotonic seconds> <type> <interface>.<member> <first string arguments>
The program's side is libdbus: the login is the text protocol, then binary messages.
"""
import os
import socket
import struct
import sys
import threading
import time

BUS = "org.freedesktop.DBus"
TYPES = {1: "call", 2: "return", 3: "error", 4: "signal"}
out_lock = threading.Lock()


def say(line):
    with out_lock:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


def align(n, a):
    return (n + a - 1) // a * a


def read_exactly(conn, n):
    data = b""
    while len(data) < n:
        chunk = conn.recv(n - len(data))
        if not chunk:
            raise EOFError
        data += chunk
    return data


def read_line(conn):
    line = b""
    while not line.endswith(b"\r\n"):
        line += read_exactly(conn, 1)
    return line[:-2].decode("ascii", "replace")


def login(conn):
    """The text protocol before BEGIN; False where the peer went."""
    if read_exactly(conn, 1) != b"\0":
        return False
    while True:
        line = read_line(conn)
        if line.startswith("AUTH EXTERNAL"):
            if line == "AUTH EXTERNAL":
                conn.sendall(b"DATA\r\n")
                continue
            conn.sendall(b"OK " + os.urandom(16).hex().encode() + b"\r\n")
        elif line.startswith("DATA"):
            conn.sendall(b"OK " + os.urandom(16).hex().encode() + b"\r\n")
        elif line.startswith("AUTH"):
            conn.sendall(b"REJECTED EXTERNAL\r\n")
        elif line == "NEGOTIATE_UNIX_FD":
            conn.sendall(b"ERROR\r\n")
        elif line == "BEGIN":
            return True
        else:
            conn.sendall(b"ERROR\r\n")


def parse_fields(data, end, order):
    fields = {}
    pos = 16
    while pos < end:
        pos = align(pos, 8)
        code = data[pos]
        siglen = data[pos + 1]
        sig = data[pos + 2:pos + 2 + siglen].decode()
        pos = pos + 2 + siglen + 1
        if sig in ("s", "o"):
            pos = align(pos, 4)
            (n,) = struct.unpack_from(order + "I", data, pos)
            fields[code] = data[pos + 4:pos + 4 + n].decode()
            pos += 4 + n + 1
        elif sig == "g":
            n = data[pos]
            fields[code] = data[pos + 1:pos + 1 + n].decode()
            pos += 1 + n + 1
        elif sig == "u":
            pos = align(pos, 4)
            (fields[code],) = struct.unpack_from(order + "I", data, pos)
            pos += 4
        else:
            break
    return fields


def leading_strings(body, signature, order):
    texts = []
    pos = 0
    for kind in signature:
        if kind != "s":
            break
        pos = align(pos, 4)
        (n,) = struct.unpack_from(order + "I", body, pos)
        texts.append(body[pos + 4:pos + 4 + n].decode())
        pos += 4 + n + 1
    return texts


def read_message(conn):
    fixed = read_exactly(conn, 16)
    order = "<" if fixed[0:1] == b"l" else ">"
    kind = fixed[1]
    body_len, serial, fields_len = struct.unpack_from(order + "III", fixed, 4)
    rest = read_exactly(conn, align(16 + fields_len, 8) - 16 + body_len)
    data = fixed + rest
    fields = parse_fields(data, 16 + fields_len, order)
    body = data[align(16 + fields_len, 8):]
    return kind, serial, fields, leading_strings(body, fields.get(8, ""), order)


def string_field(code, text):
    encoded = text.encode()
    return struct.pack("<B", code) + b"\x01s\x00", struct.pack("<I", len(encoded)) + encoded + b"\x00"


def reply(conn, serial, signature, body, destination):
    fields = b""
    for code, text in ((6, destination), (7, BUS)):
        head, value = string_field(code, text)
        fields += b"\x00" * (align(len(fields), 8) - len(fields)) + head
        fields += b"\x00" * (align(len(fields), 4) - len(fields)) + value
    fields += b"\x00" * (align(len(fields), 8) - len(fields)) + struct.pack("<B", 5) + b"\x01u\x00" + struct.pack("<I", serial)
    fields += b"\x00" * (align(len(fields), 8) - len(fields)) + struct.pack("<B", 8) + b"\x01g\x00"
    fields += struct.pack("<B", len(signature)) + signature.encode() + b"\x00"
    header = b"l\x02\x01\x01" + struct.pack("<III", len(body), 1, len(fields)) + fields
    header += b"\x00" * (align(len(header), 8) - len(header))
    conn.sendall(header + body)


def serve(conn, mode, number):
    name = ":1.%d" % number
    try:
        if mode == "mute":
            while conn.recv(4096):
                pass
            return
        if not login(conn):
            return
        while True:
            kind, serial, fields, texts = read_message(conn)
            member = "%s.%s" % (fields.get(2, ""), fields.get(3, ""))
            say("%.3f %s %s %s" % (time.monotonic(), TYPES.get(kind, kind), member, " ".join(texts)))
            if fields.get(6) != BUS or kind != 1:
                continue
            if fields.get(3) == "Hello":
                encoded = name.encode()
                reply(conn, serial, "s", struct.pack("<I", len(encoded)) + encoded + b"\x00", name)
            elif mode == "a11y" and fields.get(3) == "NameHasOwner" and texts == ["org.a11y.Bus"]:
                reply(conn, serial, "b", struct.pack("<I", 1), name)
    except (EOFError, OSError):
        pass
    finally:
        conn.close()


def main():
    path, mode = sys.argv[1], sys.argv[2]
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(16)
    say("ready")
    number = 0
    while True:
        conn, _ = server.accept()
        number += 1
        threading.Thread(target=serve, args=(conn, mode, number), daemon=True).start()


if __name__ == "__main__":
    # Ends with the test that started it: when its input closes.
    threading.Thread(target=main, daemon=True).start()
    sys.stdin.read()
    os._exit(0)
