#!/usr/bin/env python3
"""Counts the tests of a ctest run from its log (Testing/Temporary/LastTest.log) and prints
"N passed, N failed". A test program that prints gtest's summary counts the gtest tests it ran
(a sanitizer build runs each program whole, as one ctest test); a program that failed without
naming a failed test (a crash, a sanitizer report, a time-out) counts one failure more; a ctest
test without a gtest summary (a shell test) counts as one. Skipped tests count neither way."""
import re
import sys

passed = failed = 0
blocks = re.split(r"^\d+/\d+ Testing: .*$", open(sys.argv[1], encoding="utf-8", errors="replace").read(), flags=re.M)
for block in blocks[1:]:
    # ctest's own verdict: passed, or passed for a reason (a skipped gtest test, which counts
    # neither way).
    ok = re.search(r"^Test Pass(ed\.$| Reason:)", block, re.M) is not None
    gtest_passed = [int(n) for n in re.findall(r"^\[  PASSED  \] (\d+) tests?\.$", block, re.M)]
    gtest_failed = [int(n) for n in re.findall(r"^\[  FAILED  \] (\d+) tests?, listed below:$", block, re.M)]
    if gtest_passed or gtest_failed:
        passed += sum(gtest_passed)
        failed += sum(gtest_failed)
        if not ok and not sum(gtest_failed):
            failed += 1
    elif ok:
        passed += 1
    else:
        failed += 1
print("%d passed, %d failed" % (passed, failed))
