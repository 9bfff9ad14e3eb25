#!/usr/bin/env python3
"""A small HTTPS server that speaks HTTP/2 only (ALPN "h2"), for the client's time-limit tests.

    python3 sandbox/h2server.py --certs DIR [--exit-on-stdin-eof]

Uses the stand-in's certificate set (make_certs.sh): the server certificate, and a required
client certificate of the test CA. Prints "LISTENING <port>" when ready and nothing else.
Answers by the last segment of the path, whatever comes before it:

- "ping": 200 with a small JSON body;
- "late": the same after the query's `ms` milliseconds;
- "silent": nothing, the stream left open;
- "cut": the status, the headers with the whole body's length and half the body, then nothing.

Needs Debian's python3-h2.
"""

import argparse
import asyncio
import os
import ssl
import sys
import threading
import urllib.parse

import h2.config
import h2.connection
import h2.events
import h2.exceptions

BODY = b'{"pong": true, "pad": "' + b"x" * 200 + b'"}'


class Connection(asyncio.Protocol):
    def connection_made(self, transport):
        self.transport = transport
        self.h2 = h2.connection.H2Connection(h2.config.H2Configuration(client_side=False))
        self.h2.initiate_connection()
        self.flush()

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
                path = dict(event.headers).get(b":path", b"/").decode("ascii", "replace")
                asyncio.get_running_loop().create_task(self.answer(event.stream_id, path))
            elif isinstance(event, h2.events.DataReceived):
                self.h2.acknowledge_received_data(event.flow_controlled_length, event.stream_id)
        self.flush()

    async def answer(self, stream, path):
        target = urllib.parse.urlsplit(path)
        op = target.path.rstrip("/").rsplit("/", 1)[-1]
        if op == "silent":
            return
        if op == "late":
            ms = int(urllib.parse.parse_qs(target.query).get("ms", ["0"])[0])
            await asyncio.sleep(ms / 1000.0)
        headers = [(":status", "200"), ("content-type", "application/json"), ("content-length", str(len(BODY)))]
        try:
            self.h2.send_headers(stream, headers)
            if op == "cut":
                self.h2.send_data(stream, BODY[: len(BODY) // 2])
            else:
                self.h2.send_data(stream, BODY, end_stream=True)
        except (h2.exceptions.ProtocolError, h2.exceptions.StreamClosedError):
            return
        self.flush()


async def serve(args):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(args.certs, "server.crt"), os.path.join(args.certs, "server.key"))
    context.verify_mode = ssl.CERT_REQUIRED
    context.load_verify_locations(os.path.join(args.certs, "ca.crt"))
    context.set_alpn_protocols(["h2"])
    server = await asyncio.get_running_loop().create_server(Connection, "127.0.0.1", 0, ssl=context)
    print(f"LISTENING {server.sockets[0].getsockname()[1]}", flush=True)
    await asyncio.Event().wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--certs", required=True, help="folder made by make_certs.sh")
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
