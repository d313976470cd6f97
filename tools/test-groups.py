#!/usr/bin/env python3
"""Writes a CTest file that runs the GoogleTest cases of a build tree in groups.

CTest runs every GoogleTest case of the tree in a process of its own. Under the
sanitizers, starting a test program (loading it, its libraries and their shadow
memory) costs more than most cases, so the sanitizer run takes the cases of
each program in groups instead: one process runs up to --cases of them,
selected by their exact names. Tests that are not a single GoogleTest case (or
whose name a filter cannot hold) are copied as they are, properties included.

Usage: tools/test-groups.py <build dir> <output dir> [--cases N]
Then: ctest --test-dir <output dir> [-j N] [--output-on-failure]
"""

import argparse
import json
import subprocess
import sys
from collections import defaultdict
from pathlib import Path

# The arguments CTest gives a GoogleTest case after its --gtest_filter=<name>.
CASE_TAIL = ["--gtest_also_run_disabled_tests"]
# Properties a group keeps (the others make a test run on its own). The skip
# expression is left out on purpose: a group whose output shows one skipped
# case would be reported skipped as a whole, even with another case failing.
GROUPABLE = {"WORKING_DIRECTORY", "LABELS", "TIMEOUT", "SKIP_REGULAR_EXPRESSION"}


def bracket(text):
    """A CMake bracket argument holding text as it stands."""
    level = "="
    while f"]{level}]" in text:
        level += "="
    return f"[{level}[{text}]{level}]"


def value(entry):
    raw = entry["value"]
    return ";".join(str(item) for item in raw) if isinstance(raw, list) else str(raw)


def case_of(test):
    """(program, case name) when the test is one GoogleTest case, else None."""
    command = test.get("command") or []
    if len(command) != 2 + len(CASE_TAIL) or command[2:] != CASE_TAIL:
        return None
    if not command[1].startswith("--gtest_filter="):
        return None
    name = command[1][len("--gtest_filter="):]
    # A filter separates names with ':' and starts its negative part with '-'.
    if not name or any(c in name for c in ":-*?"):
        return None
    if any(p["name"] not in GROUPABLE for p in test.get("properties", [])):
        return None
    return command[0], name


def add_test(lines, name, command, properties):
    lines.append("add_test(" + " ".join(bracket(part) for part in [name, *command]) + ")")
    if properties:
        pairs = " ".join(f"{key} {bracket(val)}" for key, val in properties.items())
        lines.append(f"set_tests_properties({bracket(name)} PROPERTIES {pairs})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("output")
    parser.add_argument("--cases", type=int, default=16, help="cases per process (default 16)")
    args = parser.parse_args()

    listing = subprocess.run(
        ["ctest", "--test-dir", args.build, "--show-only=json-v1"],
        check=True, capture_output=True, text=True).stdout
    tests = json.loads(listing)["tests"]

    groups = defaultdict(list)  # (program, working folder) -> tests
    lines = ["# Written by tools/test-groups.py; the tests of " + str(Path(args.build).resolve())]
    alone = 0
    for test in tests:
        case = case_of(test)
        properties = {p["name"]: value(p) for p in test.get("properties", [])}
        if case is None:
            add_test(lines, test["name"], test["command"], properties)
            alone += 1
        else:
            groups[(case[0], properties.get("WORKING_DIRECTORY", ""))].append((case[1], properties))

    cases = 0
    for (program, folder), members in groups.items():
        count = -(-len(members) // max(args.cases, 1))
        for index in range(count):
            # Round robin, so that the variants of a parameterised case, listed
            # side by side, spread over the groups.
            share = members[index::count]
            names = [name for name, _ in share]
            properties = {}
            if folder:
                properties["WORKING_DIRECTORY"] = folder
            labels = sorted({label for _, p in share for label in p.get("LABELS", "").split(";") if label})
            if labels:
                properties["LABELS"] = ";".join(labels)
            # Cases with a time limit keep it: the group has their sum (the
            # others count 60 s each).
            if any("TIMEOUT" in p for _, p in share):
                properties["TIMEOUT"] = str(sum(float(p.get("TIMEOUT", 60)) for _, p in share))
            title = f"{Path(program).name}#{index + 1}/{count}"
            add_test(lines, title, [program, "--gtest_filter=" + ":".join(names), *CASE_TAIL], properties)
            cases += len(names)

    output = Path(args.output)
    output.mkdir(parents=True, exist_ok=True)
    (output / "CTestTestfile.cmake").write_text("\n".join(lines) + "\n")
    print(f"test-groups: {cases} GoogleTest cases in {sum(-(-len(m) // max(args.cases, 1)) for m in groups.values())}"
          f" processes, {alone} other tests as they are")
    return 0


if __name__ == "__main__":
    sys.exit(main())
