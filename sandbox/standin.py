#!/usr/bin/env python3
"""Local stand-in for the document service, its token endpoint and the map print server.

HTTPS on 127.0.0.1 with a required client certificate from the test CA (make_certs.sh), plus a
plain-HTTP control port on 127.0.0.1 for tests: GET /requests, GET /connections, POST /reset,
POST /rules, POST /settings, POST /release, and a plain-HTTP map port without certificates for the map print server
("/print/...") and a public tile server ("/tiles/{z}/{x}/{y}.png"). Standard library only.
Prints one line "LISTENING <https> <control> <map>" when ready and nothing else: no bodies,
tokens or passwords ever reach the console.
"""

import argparse
import base64
import gzip
import importlib
import json
import os
import pkgutil
import select
import socket
import ssl
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import ops  # noqa: E402
from ops import pictures  # noqa: E402

TOKEN_PATH = "/auth/realms/orvanta/protocol/openid-connect/token"


def read_secrets(path):
    values = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            k, sep, v = line.strip().partition("=")
            if sep:
                values[k.strip()] = v.strip()
    return values


class Service:
    """Records, rules and settings shared by the HTTPS and the control server."""

    def __init__(self, prefix):
        self.prefix = prefix.strip("/")
        self.lock = threading.Lock()
        self.records = []
        self.rules = []
        self.latency_ms = 0
        # Settings: HTTPS connections left idle this long are closed (0: kept open), their FIN
        # held that long after the TLS goodbye (0: at once); answers gzipped ("gzip": when the
        # request accepts it, "always": whatever it asked for).
        self.idle_close_ms = 0
        self.fin_wait_ms = 0
        self.compress = ""
        # HTTPS connections open now, those of them closed idle whose FIN is still held, and
        # the idle closes so far (not reset).
        self.open_connections = 0
        self.closing = 0
        self.idle_closed = 0
        # A rule's "hold" name: its answers wait until POST /release names it.
        self.holds = {}

    def reset(self):
        with self.lock:
            self.records = []
            self.rules = []
            self.latency_ms = 0
            self.idle_close_ms = 0
            self.fin_wait_ms = 0
            self.compress = ""
            holds, self.holds = self.holds, {}
        for held in holds.values():
            held.set()
        ops.reset_state()

    def hold(self, name):
        with self.lock:
            return self.holds.setdefault(name, threading.Event())

    def route(self, path):
        """(family, operation name) of a decoded request path."""
        if path == TOKEN_PATH:
            return "token", "token"
        if path.startswith("/print/"):
            return "print", path[1:]
        if path.startswith("/tiles/"):
            return "tiles", "tiles"
        rest = None
        if self.prefix:
            if path.startswith("/" + self.prefix + "/"):
                rest = path[len(self.prefix) + 2:]
        else:
            # With an empty prefix a document POST is formed with two leading slashes.
            rest = path[2:] if path.startswith("//") else path[1:]
        if rest is not None:
            for family, head in (("document", "api/Document/"), ("public", "public/")):
                if rest.startswith(head) and len(rest) > len(head) and "/" not in rest[len(head):]:
                    return family, rest[len(head):]
        return "other", path.lstrip("/")

    def record(self, entry):
        with self.lock:
            self.records.append(entry)

    def take_rule(self, name, method):
        """The first rule for this operation that still applies; counts it down."""
        with self.lock:
            for rule in self.rules:
                wanted = rule.get("op") or ""
                if not (wanted == name or (wanted.endswith("*") and name.startswith(wanted[:-1]))):
                    continue
                if rule.get("method") and rule["method"].upper() != method:
                    continue
                times = rule.get("times")
                if times is not None:
                    if times <= 0:
                        continue
                    rule["times"] = times - 1
                return dict(rule)
        return None


def answer_of(req):
    fn = ops.handler_for(req.op, req.method, req.family)
    if fn is not None:
        try:
            return ops.reply(fn(req))
        except ops.BadRequest:
            return ops.Reply(400, b'{"message":"bad request"}')
        except Exception as e:  # a handler fault: say where, never what was sent
            print(f"standin: handler {req.op} failed: {type(e).__name__}", file=sys.stderr, flush=True)
            return ops.Reply(500, b'{"message":"handler failed"}')
    if req.family in ("document", "public", "token"):
        data = ops.fixture(req.op + ".json") if "/" not in req.op else None
        if data is not None:
            return ops.Reply(200, data, "application/json; charset=utf-8")
    elif req.family == "other":
        data = ops.fixture(req.op)
        if data is not None:
            return ops.Reply(200, data, guess_type(req.op))
    return ops.Reply(404, b'{"message":"not found"}')


def recorded_parts(req):
    """The parts of a multipart body as received, in their order; [] for any other body."""
    if not (req.header("Content-Type", "") or "").lower().startswith("multipart/form-data"):
        return []
    try:
        parts = req.multipart()
    except ops.BadRequest:
        return []
    return [{"name": p["name"], "filename": p["filename"], "content_type": p["content_type"],
             "data": base64.b64encode(p["data"]).decode("ascii")} for p in parts]


def guess_type(name):
    import mimetypes
    return mimetypes.guess_type(name)[0] or "application/octet-stream"


def malformed(body):
    """A JSON body cut short so that it no longer parses."""
    cut = body[: max(1, len(body) // 2)]
    try:
        json.loads(cut.decode("utf-8"))
    except (UnicodeDecodeError, json.JSONDecodeError):
        return cut
    return b'{"data": [' + cut


def accepts_gzip(accept_encoding):
    """Whether an Accept-Encoding header names gzip without refusing it (q=0)."""
    for item in (accept_encoding or "").split(","):
        coding, _, params = item.partition(";")
        if coding.strip().lower() == "gzip":
            q = params.strip().lower()
            return not (q.startswith("q=") and float(q[2:] or "0") == 0)
    return False


def send_whole(handler, body):
    """Ends the headers and sends them with the body in one write."""
    handler._headers_buffer.append(b"\r\n")
    handler._headers_buffer.append(body)
    handler.flush_headers()


class ApiHandler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # Answers leave at once and whole (see send_whole), so benchmarks time the client and not
    # the client's delayed acknowledgement of a half-sent answer.
    disable_nagle_algorithm = True
    server_version = "standin"
    sys_version = ""

    def log_message(self, *args):
        pass

    def log_error(self, *args):
        pass

    def handle(self):
        """Requests one after another on the connection, as http.server serves them; with the
        idle close set, a connection left idle that long is closed: a TLS goodbye, then a FIN."""
        self.close_connection = True
        self.handle_one_request()
        while not self.close_connection:
            if self.closed_when_idle():
                return
            self.handle_one_request()

    def closed_when_idle(self):
        service = self.server.service
        connection = self.connection
        if not isinstance(connection, ssl.SSLSocket) or connection.pending():
            return False
        # Waits for the next request, looking again now and then: the idle close may be set
        # while the connection waits.
        idle_since = time.monotonic()
        while True:
            ms = service.idle_close_ms
            left = idle_since + ms / 1000.0 - time.monotonic() if ms else 0.25
            if left <= 0:
                break
            ready, _, _ = select.select([connection], [], [], min(left, 0.25))
            if ready:
                return False
        wait_ms = service.fin_wait_ms
        with service.lock:
            service.idle_closed += 1
            service.closing += 1
        try:
            # The close_notify; then, with a wait set, the client's own is awaited that long
            # before the FIN (as a server that shuts TLS down both ways does); anything else
            # the client sends meanwhile ends the wait.
            if wait_ms:
                connection.settimeout(wait_ms / 1000.0)
            else:
                connection.setblocking(False)
            connection.unwrap()
        except (ssl.SSLError, OSError, ValueError):
            pass
        try:
            connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        with service.lock:
            service.closing -= 1
        self.close_connection = True
        return True

    def read_body(self):
        if "chunked" in (self.headers.get("Transfer-Encoding") or "").lower():
            body = b""
            while True:
                size = int(self.rfile.readline().split(b";")[0].strip() or b"0", 16)
                if size == 0:
                    while self.rfile.readline() not in (b"\r\n", b"\n", b""):
                        pass
                    return body
                body += self.rfile.read(size)
                self.rfile.readline()
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length > 0 else b""

    def handle_any(self):
        service = self.server.service
        # The request line as sent: http.server folds a leading "//" of self.path.
        parts = self.requestline.split(" ")
        target = parts[1] if len(parts) >= 2 else self.path
        raw_path, _, query = target.partition("?")
        path = urllib.parse.unquote(raw_path)
        body = self.read_body()
        family, name = service.route(path)
        headers = list(self.headers.items())
        req = ops.Request(self.command, target, raw_path, query, headers, body,
                          self.server.client_subject(self.connection), family, name)
        service.record({
            "method": self.command, "target": target, "path": raw_path, "query": query,
            "headers": headers, "body": base64.b64encode(body).decode("ascii"),
            "parts": recorded_parts(req),
            "client": req.client, "family": family, "op": name, "time": time.time(),
        })

        rule = service.take_rule(name, self.command) or {}
        delay = (service.latency_ms or 0) + int(rule.get("delay_ms") or 0)
        if delay > 0:
            time.sleep(delay / 1000.0)
        if rule.get("hold"):
            service.hold(str(rule["hold"])).wait(600)
        if rule.get("drop"):
            self.close_connection = True
            try:
                self.connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            return

        if "status" in rule or "body" in rule or "body_b64" in rule:
            if "body_b64" in rule:
                payload = base64.b64decode(rule["body_b64"])
            else:
                payload = (rule.get("body") or "").encode("utf-8")
            answer = ops.Reply(int(rule.get("status", 200)), payload,
                               rule.get("content_type") or "application/json")
        else:
            answer = answer_of(req)
            if rule.get("content_type"):
                answer.content_type = rule["content_type"]
        if rule.get("malformed"):
            answer = ops.Reply(200, malformed(answer.body), answer.content_type or "application/json")

        body = answer.body
        compress = service.compress
        if compress == "always" or (compress == "gzip" and accepts_gzip(self.headers.get("Accept-Encoding"))):
            body = gzip.compress(body, mtime=0)
        self.send_response(answer.status)
        if answer.content_type:
            self.send_header("Content-Type", answer.content_type)
        for k, v in answer.headers.items():
            self.send_header(k, v)
        if body is not answer.body:
            self.send_header("Content-Encoding", "gzip")
        for k, v in rule.get("headers") or []:
            self.send_header(str(k), str(v))
        if rule.get("cut") in ("stall", "close"):
            self.send_cut(body, rule["cut"])
            return
        if rule.get("cut") in ("chunked", "unframed"):
            self.send_unframed_cut(body, rule["cut"])
            return
        self.send_header("Content-Length", str(len(body)))
        send_whole(self, body if self.command != "HEAD" else b"")

    def send_cut(self, body, how):
        """The headers and half the body, then nothing: held open until the client goes, or closed."""
        self.send_header("Content-Length", str(max(len(body), 1)))
        send_whole(self, body[: len(body) // 2])
        self.close_connection = True
        if how == "stall":
            self.connection.settimeout(600)
            try:
                while self.connection.recv(4096):
                    pass
            except OSError:
                pass
            return
        try:
            self.connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass

    def send_unframed_cut(self, body, how):
        """Half the body with no length named: one chunk and the last chunk, the answer ended
        properly, or the connection closed after it."""
        half = body[: len(body) // 2]
        if how == "chunked":
            self.send_header("Transfer-Encoding", "chunked")
            send_whole(self, b"%x\r\n%s\r\n0\r\n\r\n" % (len(half), half) if half else b"0\r\n\r\n")
            return
        self.send_header("Connection", "close")
        send_whole(self, half)
        self.close_connection = True
        try:
            self.connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass

    do_GET = do_POST = do_PUT = do_DELETE = do_HEAD = handle_any


class TlsServer(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, address, context, service):
        super().__init__(address, ApiHandler)
        self.context = context
        self.service = service

    def finish_request(self, request, client_address):
        # The handshake runs in the request's own thread, so one slow or refused client
        # never holds up the others.
        try:
            tls = self.context.wrap_socket(request, server_side=True)
        except (ssl.SSLError, OSError):
            return
        with self.service.lock:
            self.service.open_connections += 1
        try:
            super().finish_request(tls, client_address)
        finally:
            try:
                tls.close()
            except OSError:
                pass
            with self.service.lock:
                self.service.open_connections -= 1

    def handle_error(self, request, client_address):
        pass

    @staticmethod
    def client_subject(connection):
        try:
            cert = connection.getpeercert()
        except (ValueError, AttributeError):
            return None
        if not cert:
            return None
        short = {"commonName": "CN", "organizationName": "O", "organizationalUnitName": "OU", "countryName": "C"}
        return ",".join(f"{short.get(k, k)}={v}" for rdn in cert.get("subject", ()) for k, v in rdn)


class PlainServer(ThreadingHTTPServer):
    """The map port: the same handlers over plain HTTP, with no client certificate."""
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, address, service):
        super().__init__(address, ApiHandler)
        self.service = service

    def handle_error(self, request, client_address):
        pass

    @staticmethod
    def client_subject(connection):
        return None


class ControlHandler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True

    def log_message(self, *args):
        pass

    def log_error(self, *args):
        pass

    def send_json(self, value, status=200):
        data = json.dumps(value).encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(data)))
        send_whole(self, data)

    def read_json(self):
        length = int(self.headers.get("Content-Length") or 0)
        data = self.rfile.read(length) if length else b""
        return json.loads(data.decode("utf-8")) if data.strip() else None

    def do_GET(self):
        service = self.server.service
        if self.path == "/requests":
            with service.lock:
                records = list(service.records)
            self.send_json(records)
        elif self.path.startswith("/requests?since="):
            # What came after the first N records, and how many there are: a test that keeps
            # what it read asks only for the rest, and sees from the count when a reset came
            # between.
            try:
                since = int(self.path.partition("=")[2])
            except ValueError:
                self.send_json({"message": "since is a count"}, 400)
                return
            with service.lock:
                records = service.records[max(since, 0):]
                total = len(service.records)
            self.send_json({"total": total, "records": records})
        elif self.path == "/health":
            self.send_json({"ok": True})
        elif self.path == "/connections":
            with service.lock:
                counts = {"open": service.open_connections, "closing": service.closing,
                          "idle_closed": service.idle_closed}
            self.send_json(counts)
        else:
            self.send_json({"message": "not found"}, 404)

    def do_POST(self):
        service = self.server.service
        try:
            value = self.read_json()
        except (ValueError, UnicodeDecodeError):
            self.send_json({"message": "body is not JSON"}, 400)
            return
        if self.path == "/reset":
            service.reset()
            self.send_json({"ok": True})
        elif self.path == "/rules":
            if isinstance(value, dict):
                rules, latency = value.get("rules", []), value.get("latency_ms")
            else:
                rules, latency = value or [], None
            if not isinstance(rules, list) or not all(isinstance(r, dict) and "op" in r for r in rules):
                self.send_json({"message": "rules must be a list of objects with op"}, 400)
                return
            with service.lock:
                service.rules = [dict(r) for r in rules]
                if latency is not None:
                    service.latency_ms = int(latency)
            self.send_json({"ok": True})
        elif self.path == "/release":
            if not isinstance(value, dict) or not value.get("hold"):
                self.send_json({"message": "release names a hold"}, 400)
                return
            service.hold(str(value["hold"])).set()
            self.send_json({"ok": True})
        elif self.path == "/settings":
            if not isinstance(value, dict) or value.get("compress", "") not in ("", "gzip", "always"):
                self.send_json({"message": "settings are an object; compress is \"\", \"gzip\" or \"always\""}, 400)
                return
            with service.lock:
                if "latency_ms" in value:
                    service.latency_ms = int(value["latency_ms"] or 0)
                if "idle_close_ms" in value:
                    service.idle_close_ms = int(value["idle_close_ms"] or 0)
                if "fin_wait_ms" in value:
                    service.fin_wait_ms = int(value["fin_wait_ms"] or 0)
                if "compress" in value:
                    service.compress = value["compress"] or ""
            self.send_json({"ok": True})
        else:
            self.send_json({"message": "not found"}, 404)


class ControlServer(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, address, service):
        super().__init__(address, ControlHandler)
        self.service = service

    def handle_error(self, request, client_address):
        pass


def load_handlers():
    for info in sorted(pkgutil.iter_modules([os.path.join(HERE, "ops")]), key=lambda m: m.name):
        importlib.import_module("ops." + info.name)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--certs", required=True, help="folder made by make_certs.sh")
    parser.add_argument("--data", default=os.path.join(HERE, "data"), help="fixture folder")
    parser.add_argument("--port", type=int, default=0, help="HTTPS port (0: any free one)")
    parser.add_argument("--control-port", type=int, default=0, help="control port (0: any free one)")
    parser.add_argument("--map-port", type=int, default=0, help="plain map port (0: any free one)")
    parser.add_argument("--prefix", default="verval", help="API path prefix (may be empty)")
    parser.add_argument("--server-ca", choices=["test", "other"], default="test",
                        help="'other': present a server certificate of the unrelated CA")
    parser.add_argument("--pictures", help="folder the sample pictures are kept in (default: CERTS/pictures)")
    parser.add_argument("--exit-on-stdin-eof", action="store_true",
                        help="stop when stdin closes (the launching test process is gone)")
    args = parser.parse_args()

    secrets = read_secrets(os.path.join(args.certs, "secrets.ini"))
    ops.set_cipher_texts(secrets["cipherKey1"], secrets["cipherIv2"], secrets["cipherKey3"], secrets["cipherIv4"])
    ops.set_secrets(secrets)
    ops.set_data_dir(os.path.abspath(args.data))
    load_handlers()
    # Every sample picture is made before the stand-in reports itself ready, so that no request
    # waits for a drawing; the files are kept beside the certificate set for the next start.
    pictures.prepare(args.pictures or os.path.join(args.certs, "pictures"))

    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    name = "other-server" if args.server_ca == "other" else "server"
    context.load_cert_chain(os.path.join(args.certs, name + ".crt"), os.path.join(args.certs, name + ".key"))
    context.verify_mode = ssl.CERT_REQUIRED
    context.load_verify_locations(os.path.join(args.certs, "ca.crt"))

    service = Service(args.prefix)
    service.reset()
    api = TlsServer(("127.0.0.1", args.port), context, service)
    control = ControlServer(("127.0.0.1", args.control_port), service)
    maps = PlainServer(("127.0.0.1", args.map_port), service)
    for server in (api, control, maps):
        threading.Thread(target=server.serve_forever, daemon=True).start()

    print(f"LISTENING {api.server_address[1]} {control.server_address[1]} {maps.server_address[1]}", flush=True)

    try:
        if args.exit_on_stdin_eof:
            while sys.stdin.buffer.read(4096):
                pass
        else:
            threading.Event().wait()
    except KeyboardInterrupt:
        pass
    # The servers run on daemon threads, some still in TLS work as the clients' connections
    # close. Leaving main would run the interpreter's end and OpenSSL's exit handlers beside them,
    # which crashed now and then ("double free or corruption"): the process ends here instead,
    # its threads with it, and no exit handler runs.
    sys.stdout.flush()
    sys.stderr.flush()
    os._exit(0)


if __name__ == "__main__":
    main()
