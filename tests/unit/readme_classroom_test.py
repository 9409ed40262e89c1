#!/usr/bin/env python3
"""The README's Classroom section shows cliptrace's real output: each console block in it is
run with the built cliptrace and must print exactly what the README shows."""
import re
import subprocess
import sys

readme, cliptrace = sys.argv[1], sys.argv[2]
text = open(readme, encoding="utf-8").read()
start = text.index("## Classroom")
end = text.find("\n## ", start + 1)
section = text[start : end if end != -1 else len(text)]
blocks = re.findall(r"```console\n\$ (.*?)\n(.*?)```", section, re.S)
if not blocks:
    sys.exit("no console blocks in the Classroom section")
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
