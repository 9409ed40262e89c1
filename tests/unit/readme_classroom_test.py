#!/usr/bin/env python3
"""The README's Classroom section, and the teacher's guide, show cliptrace's real output: each
console block in them is run with the built cliptrace and must print exactly what is shown.
Usage: readme_classroom_test.py FILE CLIPTRACE [SECTION]; without SECTION, the Classroom
section; with "all", the whole file."""
import re
import subprocess
import sys

readme, cliptrace = sys.argv[1], sys.argv[2]
heading = sys.argv[3] if len(sys.argv) > 3 else "## Classroom"
text = open(readme, encoding="utf-8").read()
if heading == "all":
    section = text
else:
    start = text.index(heading)
    end = text.find("\n## ", start + 1)
    section = text[start : end if end != -1 else len(text)]
blocks = re.findall(r"```console\n\$ (.*?)\n(.*?)```", section, re.S)
if not blocks:
    sys.exit(f"no console blocks in {heading}")
failed = 0
for command, shown in blocks:
    run = command.replace("cliptrace", f"'{cliptrace}'")
    printed = subprocess.run(["bash", "-c", run], capture_output=True, text=True).stdout
    if printed != shown:
        failed += 1
        print(f"FAIL: {command}\n--- README\n{shown}--- cliptrace\n{printed}")
    else:
        print(f"ok: {command}")
sys.exit(1 if failed else 0)
