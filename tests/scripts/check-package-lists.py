#!/usr/bin/env python3
"""Checks that scripts/run.sh asks a user for no package that only the tests need.

scripts/packages.txt is all that run.sh installs. A package there must not be test-only: judged by
the names it installs (its commands, pkg-config modules, CMake packages, headers and Python
modules) as this repository writes them, a package is test-only when the tests (tests/,
scripts/test.sh, .ci/) or the benchmarks (bench/) name it and nothing that run.sh builds and runs
does (the build description, src/, translations/, run.sh, install-deps.sh). A package whose names
appear nowhere (a meta package, fonts, data) is not judged. Nor may the list hold what only the
administrator pass of an install by root needs (scripts/install-packages.txt), or a package of the
tests' list.

Usage: check-package-lists.py SOURCE_DIR. Exit status 77 without dpkg.
"""
import os
import re
import shutil
import subprocess
import sys

source = sys.argv[1]
APPLICATION = ["CMakeLists.txt", "cmake", "src", "translations", "scripts/run.sh",
               "scripts/install-deps.sh"]
TESTS = ["tests", "bench", ".ci", "scripts/test.sh"]


def read_list(relative):
    with open(os.path.join(source, relative), encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def words(roots):
    """Every word of the files below `roots`: runs of letters, digits and "_.+-"."""
    found = set()
    for root in roots:
        path = os.path.join(source, root)
        files = [path] if os.path.isfile(path) else [
            os.path.join(folder, name) for folder, _, names in os.walk(path) for name in names]
        for file in files:
            with open(file, encoding="utf-8", errors="replace") as f:
                found.update(w.rstrip(".") for w in re.findall(r"[\w][\w.+-]*", f.read()))
    return found


NAME_PATTERNS = [
    r"^(?:/usr)?/(?:s?bin|libexec)/([^/]+)$",                           # commands
    r"^/usr/(?:lib(?:/[^/]+)?|share)/pkgconfig/([^/]+)\.pc$",           # pkg-config modules
    r"^/usr/(?:lib(?:/[^/]+)?|share)/cmake/([^/]+)/[^/]*[Cc]onfig\.cmake$",  # CMake packages
    r"^/usr/lib/python3/dist-packages/([A-Za-z_]\w*)(?:\.py$|/__init__\.py$|\.cpython)",
    r"^/usr/include/([^/]+)/",                                          # header folders
    r"^/usr/include/([^/]+\.h)$",                                       # headers
]


def installed_names(package):
    listing = subprocess.run(["dpkg-query", "-L", package], capture_output=True, text=True)
    if listing.returncode != 0:
        return None
    names = set()
    for path in listing.stdout.splitlines():
        for pattern in NAME_PATTERNS:
            match = re.match(pattern, path)
            if match:
                names.add(match.group(1))
    return names


if not shutil.which("dpkg-query"):
    print("SKIPPED: dpkg-query is not installed")
    sys.exit(77)

run_list = read_list("scripts/packages.txt")
failures = []
for other in ["scripts/test-packages.txt", "scripts/install-packages.txt"]:
    for package in sorted(set(run_list) & set(read_list(other))):
        failures.append(f"{package} is in scripts/packages.txt and in {other}")

application_words = words(APPLICATION)
test_words = words(TESTS)
for package in run_list:
    names = installed_names(package)
    if names is None:
        print(f"NOTE: {package} is not installed, so it is not judged")
        continue
    if names & application_words:
        continue
    named_by_tests = sorted(names & test_words)
    if named_by_tests:
        failures.append(f"{package} is test-only: the tests name {', '.join(named_by_tests)}, "
                        "and nothing that run.sh builds and runs does")

for failure in failures:
    print(f"FAIL: {failure}")
if failures:
    sys.exit(1)
print("PASSED")
