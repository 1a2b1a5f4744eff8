#!/usr/bin/env python3
"""Checks that src/start-order.txt still names the functions of the build it is linked into.

The link places the listed functions first in the executable and the window module; a name the
build does not define is passed over in silence (the link asks for no warning, since names of
inlined or renamed functions come and go). A list written for an older start therefore decays
without a sound, and the start touches pages spread over the whole code again. This check counts
the listed names that none of the given binaries defines and fails when they exceed LIMIT percent
of the list.

Usage: check-start-order.py LIST LIMIT BINARY... Exit status 77 without nm.
"""
import shutil
import subprocess
import sys

listing, limit, binaries = sys.argv[1], float(sys.argv[2]), sys.argv[3:]
if shutil.which("nm") is None:
    print("SKIPPED: nm is not installed")
    sys.exit(77)

with open(listing, encoding="utf-8") as file:
    listed = [line.strip() for line in file if line.strip() and not line.startswith("#")]

defined = set()
for binary in binaries:
    # Every defined symbol, local ones included, by its mangled name (as the list names them).
    output = subprocess.run(["nm", "--defined-only", "--format=posix", binary],
                            capture_output=True, text=True, check=True).stdout
    defined.update(line.split(" ", 1)[0] for line in output.splitlines() if line)

missing = [name for name in listed if name not in defined]
share = 100.0 * len(missing) / max(len(listed), 1)
print("%d of %d listed functions are defined nowhere in the build (%.1f%%, limit %.1f%%)"
      % (len(missing), len(listed), share, limit))
if share > limit:
    for name in missing:
        print("  " + name)
    print("Run scripts/update-start-order.sh on an optimised build to write the list again.")
    sys.exit(1)
