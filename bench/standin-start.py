#!/usr/bin/env python3
"""Starts the stand-in again and again, as a test does: the time from the start of the process to
its LISTENING line, and from that line to the whole answer of a first request, a measurement
picture ("viewgambar", a new TLS connection with the client certificate). With several
repository folders the starts take turns, so that each sees the same load.

    python3 bench/standin-start.py --certs build/tests/test-certs [--runs 30] [ROOT ...]
"""

import argparse
import os
import ssl
import statistics
import subprocess
import sys
import time
import urllib.parse
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))


def summary(values):
    ordered = sorted(values)
    return (f"median {statistics.median(ordered):.0f} ms (p90 {ordered[int(len(ordered) * 0.9)]:.0f},"
            f" max {ordered[-1]:.0f})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--certs", required=True, help="folder made by sandbox/make_certs.sh")
    parser.add_argument("--runs", type=int, default=30, help="starts per repository folder")
    parser.add_argument("--documents", default="SU-3201-0001,BT-3201-0001-SU-1,GD-3201-0001,SU-3201-0409",
                        help="plain ids of the pictures asked first, in turn")
    parser.add_argument("roots", nargs="*", default=[os.path.dirname(HERE)], help="repository folders")
    args = parser.parse_args()

    sys.path.insert(0, os.path.join(args.roots[0], "sandbox"))
    import ops
    with open(os.path.join(args.certs, "secrets.ini"), encoding="utf-8") as f:
        secrets = dict(line.strip().split("=", 1) for line in f if "=" in line)
    ops.set_cipher_texts(secrets["cipherKey1"], secrets["cipherIv2"], secrets["cipherKey3"], secrets["cipherIv4"])
    context = ssl.create_default_context(cafile=os.path.join(args.certs, "ca.crt"))
    context.load_cert_chain(os.path.join(args.certs, "client.crt"), os.path.join(args.certs, "client.key"))
    documents = args.documents.split(",")

    starts = {root: [] for root in args.roots}
    pictures = {root: [] for root in args.roots}
    loads = []
    for i in range(args.runs):
        for root in args.roots:
            asked = urllib.parse.quote(ops.enc_in(documents[i % len(documents)]), safe="")
            began = time.perf_counter()
            process = subprocess.Popen(
                ["python3", os.path.join(root, "sandbox", "standin.py"), "--certs", args.certs,
                 "--data", os.path.join(root, "sandbox", "data"), "--exit-on-stdin-eof"],
                stdin=subprocess.PIPE, stdout=subprocess.PIPE)
            port = int(process.stdout.readline().split()[1])
            ready = time.perf_counter()
            url = f"https://127.0.0.1:{port}/verval/api/Document/viewgambar?dokumenid={asked}"
            with urllib.request.urlopen(url, context=context) as answer:
                if answer.status != 200 or not answer.read().startswith(b"\x89PNG"):
                    raise SystemExit("not a picture")
            answered = time.perf_counter()
            process.stdin.close()
            process.wait()
            starts[root].append((ready - began) * 1000)
            pictures[root].append((answered - ready) * 1000)
        loads.append(os.getloadavg()[0])
    for root in args.roots:
        print(f"{root}: start {summary(starts[root])}; first picture {summary(pictures[root])}")
    print(f"{args.runs} starts each, load average {min(loads):.1f}-{max(loads):.1f}")


if __name__ == "__main__":
    main()
