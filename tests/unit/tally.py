"""The checks of a test script, each printed as it is made, and the script's exit status."""
import sys


class Tally:
    def __init__(self):
        self.failed = 0

    def check(self, ok, what, detail=""):
        if ok:
            print(f"ok: {what}")
        else:
            self.failed += 1
            print(f"FAIL: {what}\n{detail}")

    def exit(self):
        sys.exit(1 if self.failed else 0)
