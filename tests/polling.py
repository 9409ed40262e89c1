"""Waiting for something that happens in another process, for the end-to-end and browser tests."""

import time


def wait_for(condition, timeout=10.0, what="a condition", longest_sleep=0.1):
    """Polls condition until it returns something true; returns that, or raises TimeoutError.

    The sleeps between polls start short, so a quick answer is seen at once, and double up to
    longest_sleep, so a slow one costs little."""
    deadline = time.monotonic() + timeout
    delay = 0.005
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError("timed out waiting for " + what)
        time.sleep(delay)
        delay = min(delay * 2, longest_sleep)
