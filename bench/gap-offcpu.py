#!/usr/bin/env python3
"""Where the UI thread was while a step's longest gap lasted but it did not run.

Record a walk with the scheduler's switches and wake-ups, on the monotonic clock:
  LUMORA_BENCH_GAPS=1 taskset -c 5-9 perf record -k CLOCK_MONOTONIC -g \\
      -e sched:sched_switch -e sched:sched_wakeup -o walk.data -- \\
      bash bench/three-checks-window.sh build-bench steps 4 2> walk.err
  perf script -i walk.data --ns -F comm,tid,cpu,time,event,trace,ip,sym,dso > walk.txt
  python3 bench/gap-offcpu.py walk.err walk.txt selesai

For each longest gap of the steps whose name holds the given word: the UI thread's own CPU time,
what is left when its time off the CPU is taken away too (a virtual CPU taken by its host), its
time off the CPU, split into sleeps (by the user-space frames where it went to sleep), preemptions
(runnable, by where it was preempted) and the time from its wake-up until it ran again; then,
for the other threads woken inside the gap, how long they waited from wake-up to running.
The frames are frame-pointer ones; for deeper user stacks record the UI thread alone with
`perf record -t <pid> --call-graph dwarf,8192 -e sched:sched_switch`.
"""
import collections
import re
import sys

HEADER = re.compile(r"^\s*(\S.*?)\s+(\d+)\s+\[(\d+)\]\s+(\d+)\.(\d+):\s+(\S+):\s+(.*)$")
UI_COMM = "threechecks_win"  # the benchmark's main thread, as the kernel shortens it
SCHEDULER_FRAMES = ("__schedule", "schedule", "entry_", "do_syscall", "preempt_schedule", "irqentry",
                    "asm_", "__x64_sys", "x64_sys", "syscall_exit", "exit_to_user", "raw_irqentry")


def field(rest, name):
    m = re.search(name + r"=(.*?)(?: \w+=|$)", rest)
    return m.group(1) if m else None


def read_gaps(path, word):
    gaps = []
    for line in open(path, errors="replace"):
        p = line.split()
        if len(p) >= 6 and p[0] == "gap" and word in p[1]:
            # the gap's own UI CPU time where the benchmark gives it
            own = float(p[6]) if len(p) > 6 else None
            gaps.append((p[1], int(p[2]), int(p[3]), float(p[4]), float(p[5]), own))
    return gaps


def read_events(path):
    events, current = [], None
    for line in open(path, errors="replace"):
        m = HEADER.match(line)
        if m:
            comm, tid, _cpu, s, ns, event, rest = m.groups()
            current = [int(s) * 1000000000 + int(ns.ljust(9, "0")[:9]), event, rest, []]
            events.append(current)
        elif current is not None and line.strip():
            parts = line.strip().split(None, 1)
            if len(parts) == 2:
                current[3].append(parts[1])
    return events


def site(stack):
    kernel = [re.sub(r"\+0x.*| \(.*", "", f) for f in stack if "kernel" in f]
    kernel = [f for f in kernel if not f.startswith(SCHEDULER_FRAMES)]
    user = [re.sub(r"\s+\(.*", "", f) for f in stack if "kernel" not in f]
    return " < ".join(kernel[:3]) + " | " + " < ".join(user[:4])


def main():
    gaps = read_gaps(sys.argv[1], sys.argv[3] if len(sys.argv) > 3 else "selesai")
    events = read_events(sys.argv[2])
    ui = next((int(field(e[2], "prev_pid")) for e in events
               if e[1] == "sched:sched_switch" and field(e[2], "prev_comm") == UI_COMM), None)
    if ui is None:
        sys.exit("no switch of the UI thread in the recording")
    names, woken, ran_from = {}, {}, {}
    offs, out = [], None  # the UI thread's stretches off the CPU: [left, back, state, stack, woken]
    latency = collections.defaultdict(list)  # (gap start, thread name) -> wake-up to run, ns
    for t, event, rest, stack in events:
        if event == "sched:sched_switch":
            prev, nxt = int(field(rest, "prev_pid")), int(field(rest, "next_pid"))
            names[nxt] = field(rest, "next_comm")
            if prev == ui:
                out = [t, None, field(rest, "prev_state").split()[0], stack, None]
            elif nxt == ui and out:
                out[1] = t
                offs.append(out)
                out = None
            if nxt in woken:
                w = woken.pop(nxt)
                for g in gaps:
                    if g[1] <= w <= g[2]:
                        latency[(g[1], names[nxt])].append(t - w)
            ran_from[nxt] = t
        elif event == "sched:sched_wakeup":
            pid = int(field(rest, "pid"))
            if pid == ui and out and out[4] is None:
                out[4] = t
            elif pid != ui:
                woken[pid] = t
    totals = collections.defaultdict(float)
    for name, a, b, gap_ms, busy_ms, own_ms in gaps:
        inside = [o for o in offs if o[1] > a and o[0] < b]
        parts = collections.defaultdict(float)
        for left, back, state, stack, wake in inside:
            ms = (min(back, b) - max(left, a)) / 1e6
            if state != "R" and wake:
                queued = max(0.0, min(ms, (min(back, b) - max(wake, a)) / 1e6))
                parts["waiting for a CPU after its wake-up"] += queued
                ms -= queued
            parts[("preempted: " if state == "R" else "asleep (%s): " % state) + site(stack)] += ms
        off = sum(parts.values())
        line = f"{name}: gap {gap_ms:.1f} ms, UI CPU at most {busy_ms:.1f} ms, off the CPU {off:.1f} ms"
        if own_ms is not None:
            # On a CPU by the scheduler's switches but not charged to the thread: time its
            # (virtual) CPU was taken from it, by the host or by interrupts.
            line += f", its own CPU {own_ms:.1f} ms, neither {gap_ms - off - own_ms:.1f} ms"
        print(line)
        for k, v in sorted(parts.items(), key=lambda kv: -kv[1])[:6]:
            print(f"   {v:6.2f}  {k[:200]}")
            totals[k] += v
        for (start, thread), v in sorted(latency.items()):
            if start == a and sum(v) > 5e5:
                print(f"   other: {thread:20s} woken {len(v):3d} times, waited {sum(v) / 1e6:.2f} ms "
                      f"(at most {max(v) / 1e6:.2f})")
    print("all these gaps:")
    for k, v in sorted(totals.items(), key=lambda kv: -kv[1])[:10]:
        print(f"   {v:6.2f}  {k[:200]}")


if __name__ == "__main__":
    main()
