"""The stand-in ended by its stdin while its handler threads still work on TLS connections (the
client's connections closing as a test's stand-in goes): it ends with 0, its end crashes nothing.
A crash at its end (OpenSSL's exit handlers beside a handler thread) printed glibc's "double free
or corruption" into the test program's output."""
import os
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
ROUNDS = int(os.environ.get("STANDIN_END_ROUNDS", "40"))
# Kept-alive connections, closed one by one from just after the stand-in's stdin closes through
# its end (some tens of milliseconds); four stand-ins at a time.
CONNECTIONS = 128
START_S = 0.01
SPACING_S = 0.0005
WORKERS = 4


def one_round(certs):
    standin = subprocess.Popen(
        [sys.executable, os.path.join(ROOT, "sandbox", "standin.py"), "--certs", certs, "--port", "0",
         "--control-port", "0", "--exit-on-stdin-eof"],
        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    port = int(standin.stdout.readline().split()[1])
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
    context.load_verify_locations(os.path.join(certs, "ca.crt"))
    context.load_cert_chain(os.path.join(certs, "client.crt"), os.path.join(certs, "client.key"))
    context.check_hostname = False
    connections = []
    for _ in range(CONNECTIONS):
        tls = context.wrap_socket(socket.create_connection(("127.0.0.1", port), timeout=30))
        tls.sendall(b"GET /verval/ping HTTP/1.1\r\nHost: stand-in\r\n\r\n")
        tls.recv(4096)
        connections.append(tls)
    standin.stdin.close()
    time.sleep(START_S)
    for tls in connections:
        tls.close()
        time.sleep(SPACING_S)
    try:
        status = standin.wait(60)
    except subprocess.TimeoutExpired:
        standin.kill()
        status = "no end"
    errors = standin.stderr.read().decode(errors="replace").strip()
    standin.stdout.close()
    standin.stderr.close()
    return status, errors


def main():
    with tempfile.TemporaryDirectory() as tmp:
        certs = os.path.join(tmp, "certs")
        subprocess.run(["bash", os.path.join(ROOT, "sandbox", "make_certs.sh"), certs], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        bad = []
        lock = threading.Lock()

        def rounds(count):
            for _ in range(count):
                status, errors = one_round(certs)
                if status != 0:
                    with lock:
                        bad.append((status, errors.splitlines()[-1:] if errors else []))

        workers = [threading.Thread(target=rounds, args=(ROUNDS // WORKERS,)) for _ in range(WORKERS)]
        for w in workers:
            w.start()
        for w in workers:
            w.join()
        for status, last in bad:
            print(f"FAIL: the stand-in ended with {status}: {' '.join(last)}")
        if bad:
            return 1
        print(f"ok: {ROUNDS} ends, each with 0")
        return 0


if __name__ == "__main__":
    sys.exit(main())
