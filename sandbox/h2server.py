#!/usr/bin/env python3
"""A small HTTPS server that speaks HTTP/2 only (ALPN "h2"), for the client's tests.

    python3 sandbox/h2server.py --certs DIR [--upstream PORT [--cut-ending ENDING] | --body-bytes N] [--exit-on-stdin-eof]

Uses the stand-in's certificate set (make_certs.sh): the server certificate, and a required
client certificate of the test CA. Prints "LISTENING <port>" when ready and nothing else.
Answers by the last segment of the path, whatever comes before it:

- "ping": 200 with a small JSON body (with --body-bytes, one padded to that many bytes; every
  answer below sends that body, or half of it);
- "late": the same after the query's `ms` milliseconds;
- "silent": nothing, the stream left open;
- "cut": the status, the headers with the whole body's length and half the body, then nothing;
- an ending: the status, the headers with the whole body's length and half the body, then
  "reset-internal", "reset-no-error", "reset-calm", "reset-security": RST_STREAM with
  INTERNAL_ERROR, NO_ERROR, ENHANCE_YOUR_CALM or INADEQUATE_SECURITY;
  "short": END_STREAM; "goaway": GOAWAY (the stream counted as processed), then the
  connection closed; "close": the connection dropped without a TLS goodbye, as by a process
  that died; "tlsclose": the connection closed with one;
- "whole": the whole answer;
  each of these with "-" and a status after it ("reset-internal-500", "whole-404") answers that
  status, else 200; with the query "gzip=1" the body is gzipped ("content-encoding: gzip", the
  length that of the gzipped bytes, an ending cutting those); with "nolength=1" no
  content-length is sent ("short" then ends the stream after half the body, nothing to hold
  it against).

With --upstream it is instead an HTTP/2 front of the stand-in on that port: every request goes
on to it over HTTPS/1.1 with the test client's certificate and a "Via: 2 h2server" header, and
its answer comes back, compressed as the stand-in sent it. An answer the stand-in ends short (a
rule's "cut": "close") ends the stream after what came of it with --cut-ending: "reset-internal"
(RST_STREAM INTERNAL_ERROR, the default, as a proxy in front of a service that died mid-answer
does), "reset-no-error" (RST_STREAM NO_ERROR) or "short" (END_STREAM short of the length); a
connection the stand-in closes without an answer ("drop") ends it with INTERNAL_ERROR.

Needs Debian's python3-h2.
"""

import argparse
import asyncio
import gzip
import http.client
import os
import ssl
import sys
import threading
import urllib.parse

import h2.config
import h2.connection
import h2.errors
import h2.events
import h2.exceptions


def body_of(size):
    """The answers' JSON body, padded to size bytes; never shorter than the small one's 225."""
    head, tail = b'{"pong": true, "pad": "', b'"}'
    return head + b"x" * max(200, size - len(head) - len(tail)) + tail

RESETS = {
    "reset-internal": h2.errors.ErrorCodes.INTERNAL_ERROR,
    "reset-no-error": h2.errors.ErrorCodes.NO_ERROR,
    "reset-calm": h2.errors.ErrorCodes.ENHANCE_YOUR_CALM,
    "reset-security": h2.errors.ErrorCodes.INADEQUATE_SECURITY,
}
ENDINGS = set(RESETS) | {"short", "goaway", "close", "tlsclose", "whole"}

# Headers that belong to one HTTP/1.1 connection and may not go into HTTP/2.
HOP_BY_HOP = {"connection", "keep-alive", "proxy-connection", "transfer-encoding", "upgrade", "te", "host"}


def ending_of(op):
    """(ending, status) of an operation name such as "reset-internal-500"; None for another."""
    head, _, tail = op.rpartition("-")
    if head and len(tail) == 3 and tail.isdigit():
        op, status = head, tail
    else:
        status = "200"
    return (op, status) if op in ENDINGS else None


class Connection(asyncio.Protocol):
    def __init__(self, upstream, cut_ending="reset-internal", body=body_of(0)):
        self.upstream = upstream
        self.cut_ending = cut_ending
        self.body = body
        self.streams = {}  # stream id -> [headers, body bytes]
        self.window_open = asyncio.Event()

    def connection_made(self, transport):
        self.transport = transport
        self.h2 = h2.connection.H2Connection(h2.config.H2Configuration(client_side=False))
        self.h2.initiate_connection()
        self.flush()

    def connection_lost(self, exc):
        self.window_open.set()

    def flush(self):
        data = self.h2.data_to_send()
        if data and not self.transport.is_closing():
            self.transport.write(data)

    def data_received(self, data):
        try:
            events = self.h2.receive_data(data)
        except h2.exceptions.ProtocolError:
            self.flush()
            self.transport.close()
            return
        for event in events:
            if isinstance(event, h2.events.RequestReceived):
                self.streams[event.stream_id] = [event.headers, b""]
                if not self.upstream:
                    path = dict(event.headers).get(b":path", b"/").decode("ascii", "replace")
                    asyncio.get_running_loop().create_task(self.answer(event.stream_id, path))
            elif isinstance(event, h2.events.DataReceived):
                self.h2.acknowledge_received_data(event.flow_controlled_length, event.stream_id)
                if event.stream_id in self.streams:
                    self.streams[event.stream_id][1] += event.data
            elif isinstance(event, h2.events.StreamEnded):
                if self.upstream and event.stream_id in self.streams:
                    headers, body = self.streams[event.stream_id]
                    asyncio.get_running_loop().create_task(self.relay(event.stream_id, headers, body))
            elif isinstance(event, (h2.events.WindowUpdated, h2.events.RemoteSettingsChanged, h2.events.StreamReset,
                                    h2.events.ConnectionTerminated)):
                # A window opened, or a stream or the connection went: the senders waiting look again.
                self.window_open.set()
        self.flush()

    async def send_body(self, stream, data, end_stream):
        """Sends data in frames of at most the peer's frame size for as long as the stream's and
        the connection's flow-control windows hold room, and waits for a WINDOW_UPDATE only once
        one of them is spent; False once the stream or connection went."""
        sent = 0
        while True:
            try:
                while True:
                    size = min(self.h2.local_flow_control_window(stream), self.h2.max_outbound_frame_size, len(data) - sent)
                    if size <= 0 and sent < len(data):
                        break
                    if size > 0 or end_stream:
                        self.h2.send_data(stream, data[sent:sent + size], end_stream=end_stream and sent + size == len(data))
                    sent += size
                    if sent == len(data):
                        self.flush()
                        return True
            except (h2.exceptions.ProtocolError, h2.exceptions.StreamClosedError, KeyError):
                self.flush()
                return False
            self.flush()
            if self.transport.is_closing():
                return False
            # Every sender whose window is spent waits on the one event; each looks at its own
            # window again when it is set, and waits again while that is still spent.
            self.window_open.clear()
            await self.window_open.wait()

    async def end(self, stream, ending, headers, body):
        """Sends the headers and the body, whole or ended by the ending."""
        try:
            self.h2.send_headers(stream, headers)
        except (h2.exceptions.ProtocolError, h2.exceptions.StreamClosedError):
            return
        self.flush()
        if ending == "whole":
            await self.send_body(stream, body, True)
            return
        if not await self.send_body(stream, body[: len(body) // 2], ending == "short"):
            return
        try:
            if ending in RESETS:
                self.h2.reset_stream(stream, RESETS[ending])
            elif ending == "goaway":
                self.h2.close_connection(last_stream_id=stream)
        except (h2.exceptions.ProtocolError, h2.exceptions.StreamClosedError):
            return
        self.flush()
        if ending == "goaway":
            await asyncio.sleep(0.05)
            self.transport.close()
        elif ending == "tlsclose":
            self.transport.close()
        elif ending == "close":
            # As a process that dies: the socket goes without a TLS goodbye.
            self.transport.abort()

    async def answer(self, stream, path):
        target = urllib.parse.urlsplit(path)
        op = target.path.rstrip("/").rsplit("/", 1)[-1]
        if op == "silent":
            return
        if op == "late":
            ms = int(urllib.parse.parse_qs(target.query).get("ms", ["0"])[0])
            await asyncio.sleep(ms / 1000.0)
        ending, status = ending_of(op) or (None, "200")
        body = self.body
        headers = [(":status", status), ("content-type", "application/json")]
        if urllib.parse.parse_qs(target.query).get("gzip") == ["1"]:
            body = gzip.compress(self.body, mtime=0)
            headers.append(("content-encoding", "gzip"))
        if urllib.parse.parse_qs(target.query).get("nolength") != ["1"]:
            headers.append(("content-length", str(len(body))))
        if ending:
            await self.end(stream, ending, headers, body)
            return
        try:
            self.h2.send_headers(stream, headers)
        except (h2.exceptions.ProtocolError, h2.exceptions.StreamClosedError):
            return
        self.flush()
        if op == "cut":
            await self.send_body(stream, body[: len(body) // 2], False)
        else:
            await self.send_body(stream, body, True)

    async def relay(self, stream, headers, body):
        fields = {k.decode("latin-1"): v.decode("latin-1") for k, v in headers}
        forwarded = [(k.decode("latin-1"), v.decode("latin-1")) for k, v in headers
                     if not k.startswith(b":") and k.decode("latin-1").lower() not in HOP_BY_HOP]
        forwarded.append(("Via", "2 h2server"))
        status, answer_headers, answer, whole = await asyncio.to_thread(
            self.upstream, fields[":method"], fields[":path"], forwarded, body)
        if status is None:
            try:
                self.h2.reset_stream(stream, h2.errors.ErrorCodes.INTERNAL_ERROR)
            except (h2.exceptions.ProtocolError, h2.exceptions.StreamClosedError):
                return
            self.flush()
            return
        out = [(":status", str(status))] + [(k.lower(), v) for k, v in answer_headers
                                            if k.lower() not in HOP_BY_HOP]
        if whole:
            await self.end(stream, "whole", out, answer)
            return
        # What came of the cut answer, then the ending.
        try:
            self.h2.send_headers(stream, out)
        except (h2.exceptions.ProtocolError, h2.exceptions.StreamClosedError):
            return
        if await self.send_body(stream, answer, False):
            try:
                if self.cut_ending == "short":
                    self.h2.send_data(stream, b"", end_stream=True)
                else:
                    self.h2.reset_stream(stream, RESETS[self.cut_ending])
            except (h2.exceptions.ProtocolError, h2.exceptions.StreamClosedError):
                return
            self.flush()


def upstream_of(port, certs):
    """A blocking call of the stand-in: (status, headers, body, whole), status None without an answer."""
    context = ssl.create_default_context(cafile=os.path.join(certs, "ca.crt"))
    context.load_cert_chain(os.path.join(certs, "client.crt"), os.path.join(certs, "client.key"))

    def call(method, path, headers, body):
        connection = http.client.HTTPSConnection("127.0.0.1", port, context=context, timeout=600)
        try:
            connection.putrequest(method, path, skip_host=True, skip_accept_encoding=True)
            connection.putheader("Host", f"127.0.0.1:{port}")
            for k, v in headers:
                if k.lower() != "content-length":
                    connection.putheader(k, v)
            connection.putheader("Content-Length", str(len(body)))
            connection.endheaders(body)
            response = connection.getresponse()
            try:
                return response.status, response.getheaders(), response.read(), True
            except http.client.IncompleteRead as e:
                return response.status, response.getheaders(), e.partial, False
        except (OSError, http.client.HTTPException):
            return None, [], b"", False
        finally:
            connection.close()

    return call


async def serve(args):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(args.certs, "server.crt"), os.path.join(args.certs, "server.key"))
    context.verify_mode = ssl.CERT_REQUIRED
    context.load_verify_locations(os.path.join(args.certs, "ca.crt"))
    context.set_alpn_protocols(["h2"])
    upstream = upstream_of(args.upstream, args.certs) if args.upstream else None
    body = body_of(args.body_bytes)
    server = await asyncio.get_running_loop().create_server(lambda: Connection(upstream, args.cut_ending, body),
                                                            "127.0.0.1", 0, ssl=context)
    print(f"LISTENING {server.sockets[0].getsockname()[1]}", flush=True)
    await asyncio.Event().wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--certs", required=True, help="folder made by make_certs.sh")
    parser.add_argument("--upstream", type=int, default=0, help="the stand-in's HTTPS port to stand in front of")
    parser.add_argument("--cut-ending", choices=["reset-internal", "reset-no-error", "short"], default="reset-internal",
                        help="how the front ends an answer the stand-in cut short")
    parser.add_argument("--body-bytes", type=int, default=0,
                        help="the answers' body padded to this many bytes (without --upstream)")
    parser.add_argument("--exit-on-stdin-eof", action="store_true",
                        help="stop when stdin closes (the launching test process is gone)")
    args = parser.parse_args()
    if args.exit_on_stdin_eof:
        def watch_stdin():
            while sys.stdin.buffer.read(4096):
                pass
            os._exit(0)
        threading.Thread(target=watch_stdin, daemon=True).start()
    try:
        asyncio.run(serve(args))
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
