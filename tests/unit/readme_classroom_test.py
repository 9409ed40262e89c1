#!/usr/bin/env python3
"""The README's Classroom section, and the teacher's guides, show cliptrace's real output: each
console block in them is run with the built cliptrace and must print exactly what is shown.
Usage: readme_classroom_test.py FILE CLIPTRACE [SECTION] [--env NAME=VALUE]... [--commands-of
OTHER [OTHER_SECTION]] [--in FOLDER]; without SECTION, the Classroom section; with "all", the
whole file. --env runs the commands with NAME=VALUE in their environment (LANG=ru_RU.UTF-8 for
the Russian blocks); --commands-of holds FILE to the same commands, in the same order, as the
blocks of OTHER's section, so that a translation shows every case of the original; --in runs
the commands, one after another, in a fresh folder holding a copy of FOLDER under its own name
(the guide's class), so that what they write is seen by the next and never by the sources.
--update writes what cliptrace prints into FILE's blocks instead of comparing (for a deliberate
change of wording)."""
import os
import re
import sys


def blocks_of(path, heading):
    text = open(path, encoding="utf-8").read()
    if heading == "all":
        section = text
    else:
        start = text.index(heading)
        end = text.find("\n## ", start + 1)
        section = text[start : end if end != -1 else len(text)]
    return re.findall(r"```console\n\$ (.*?)\n(.*?)```", section, re.S)


def main(argv):
    import shutil
    import subprocess
    import tempfile

    positional, env, other, fixture = [], dict(os.environ), None, None
    update = "--update" in argv
    argv = [a for a in argv if a != "--update"]
    if "--env" in argv:
        # The language is the one given, whatever the caller's own.
        for name in ("LANGUAGE", "LANG", "LC_ALL", "LC_MESSAGES", "LC_CTYPE"):
            env.pop(name, None)
    i = 0
    while i < len(argv):
        if argv[i] == "--env":
            name, _, value = argv[i + 1].partition("=")
            env[name] = value
            i += 2
        elif argv[i] == "--in":
            fixture = argv[i + 1]
            i += 2
        elif argv[i] == "--commands-of":
            other = [argv[i + 1]]
            if i + 2 < len(argv) and not argv[i + 2].startswith("--"):
                other.append(argv[i + 2])
                i += 1
            i += 2
        else:
            positional.append(argv[i])
            i += 1
    readme, cliptrace = positional[0], positional[1]
    heading = positional[2] if len(positional) > 2 else "## Classroom"
    blocks = blocks_of(readme, heading)
    if not blocks:
        sys.exit(f"no console blocks in {heading}")
    failed = 0
    if other:
        want = [c for c, _ in blocks_of(other[0], other[1] if len(other) > 1 else "## Classroom")]
        have = [c for c, _ in blocks]
        if want != have:
            failed += 1
            print(f"FAIL: the commands of {readme} are not those of {other[0]}:\n"
                  f"  want {want}\n  have {have}")
    where = tempfile.mkdtemp(prefix="guide-")
    if fixture:
        shutil.copytree(fixture, os.path.join(where, os.path.basename(fixture.rstrip("/"))))
    for command, shown in blocks:
        # Only the program's name, not "cliptrace" within a file's or a folder's.
        run = re.sub(r"(?<![\w/.-])cliptrace(?![\w/.-])", f"'{cliptrace}'", command)
        printed = subprocess.run(["bash", "-c", run], capture_output=True, cwd=where,
                                 encoding="utf-8", env=env).stdout
        if printed != shown and update:
            text = open(readme, encoding="utf-8").read()
            old = f"```console\n$ {command}\n{shown}```"
            text = text.replace(old, f"```console\n$ {command}\n{printed}```", 1)
            open(readme, "w", encoding="utf-8").write(text)
            print(f"updated: {command}")
        elif printed != shown:
            failed += 1
            print(f"FAIL: {command}\n--- {readme}\n{shown}--- cliptrace\n{printed}")
        else:
            print(f"ok: {command}")
    shutil.rmtree(where, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
