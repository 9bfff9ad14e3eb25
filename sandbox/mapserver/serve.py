#!/usr/bin/env python3
"""Serves parcel.map through Debian's MapServer CGI (mapserv) on 127.0.0.1 for tests: every GET
runs mapserv with its query. Prints "LISTENING <port>" when ready and nothing else; stops when
stdin closes."""

import argparse
import os
import subprocess
import sys
import tempfile
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

HERE = os.path.dirname(os.path.abspath(__file__))
MAPSERV = "/usr/lib/cgi-bin/mapserv" if os.path.exists("/usr/lib/cgi-bin/mapserv") else "/usr/bin/mapserv"


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        _, _, query = self.path.partition("?")
        env = {"PATH": "/usr/bin:/bin", "REQUEST_METHOD": "GET", "QUERY_STRING": query,
               "MAPSERVER_CONFIG_FILE": self.server.config}
        out = subprocess.run([MAPSERV], env=env, capture_output=True, timeout=30).stdout
        head, _, body = out.partition(b"\r\n\r\n")
        if not body and b"\n\n" in out:
            head, _, body = out.partition(b"\n\n")
        ctype = b"application/octet-stream"
        for line in head.splitlines():
            k, _, v = line.partition(b":")
            if k.strip().lower() == b"content-type":
                ctype = v.strip()
        self.send_response(200 if ctype.startswith(b"image/") else 400)
        self.send_header("Content-Type", ctype.decode("latin-1"))
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=0)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        config = os.path.join(tmp, "mapserver.conf")
        with open(config, "w", encoding="utf-8") as f:
            f.write('CONFIG\n  ENV\n    MS_MAPFILE "%s"\n  END\nEND\n' % os.path.join(HERE, "parcel.map"))
        server = ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
        server.daemon_threads = True
        server.config = config
        threading.Thread(target=server.serve_forever, daemon=True).start()
        print(f"LISTENING {server.server_address[1]}", flush=True)
        while sys.stdin.buffer.read(4096):
            pass


if __name__ == "__main__":
    main()
