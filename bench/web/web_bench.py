#!/usr/bin/python3
"""The page's speed and size in headless Chromium, beside its peers in the same browser run.

- Press to painted canvas over 1,000 presses: pointer events dispatched on the picture, each
  followed by reading back the pressed pixel so the drawing has really reached the canvas; the
  peer is the same drawing done with the canvas 2D API (bench/web/canvas2d_peer.html).
- A pass view step over 200 steps: a click on its Next (or First) button, each followed by
  reading back a pixel of the step's picture; beside the form's press, and the frame's 16.7 ms.
- A drag step over 200 moves: P2 of the view's segment held and moved one pointer move at a
  time on the view's picture, each move a new case traced, its step's picture, magnifier and
  texts redrawn, then a pixel of the picture read back; beside the frame's 16.7 ms.
- Load to first painted frame: from navigation to the first animation frame after the program
  showed its form, beside a bare page that only puts a 569 x 401 image on a canvas; and, to show
  what part of the difference is not the program's doing, the bare page that first fetches and
  compiles the program's wasm (bare_page.html?wasm=...), and the bare page that first fetches
  every file the page loads and does nothing with them (bare_page.html?files=...).
- Everything the page loads, uncompressed.
Usage: web_bench.py BUILD_DIR (build/web, holding site/ and bench/)
"""

import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "browser"))
import cdp  # noqa: E402

PRESSES = 1000
LOADS = 24  # a whole number of turns of the four pages' order
# Press runs, each on a page of its own: a run's figure moves by a third from one page to the
# next on a shared 2-core machine, as the browser's optimising tier takes over sooner or later.
PRESS_PAGES = 9

# 1,000 presses through the picture's pointer listener, then the pressed pixel read back.
PRESS_RUN = """(() => {
  const canvas = document.getElementById('Image1');
  const context = canvas.getContext('2d');
  const box = canvas.getBoundingClientRect();
  const points = [];
  for (let i = 0; i < %d; ++i) points.push([(i * 37) %% 569, (i * 53) %% 401]);
  const run = () => {
    const t0 = performance.now();
    let sum = 0;
    for (const [x, y] of points) {
      const at = { clientX: box.left + x + 0.5, clientY: box.top + y + 0.5, button: 1,
                   buttons: 4, pointerId: 1, pointerType: 'mouse', bubbles: true };
      canvas.dispatchEvent(new PointerEvent('pointerdown', at));
      sum += context.getImageData(x, y, 1, 1).data[0];
      canvas.dispatchEvent(new PointerEvent('pointerup', { ...at, buttons: 0 }));
    }
    return [performance.now() - t0, sum];
  };
  // Warm: the first presses compile and allocate, and the browser's optimising tier takes over
  // the hot code of both the page and the peer, in the background, a while after.
  for (let i = 0; i < 3; ++i) run();
  return run()[0];
})()""" % PRESSES


# The pixels a press puts on the canvas, counted in a run of its own so the count costs the timed
# runs nothing.
PIXELS_RUN = """(() => {
  const canvas = document.getElementById('Image1');
  const box = canvas.getBoundingClientRect();
  const put = CanvasRenderingContext2D.prototype.putImageData;
  let pixels = 0;
  CanvasRenderingContext2D.prototype.putImageData = function (data, x, y, ...dirty) {
    pixels += dirty.length === 4 ? dirty[2] * dirty[3] : data.width * data.height;
    return put.call(this, data, x, y, ...dirty);
  };
  for (let i = 0; i < %d; ++i) {
    const at = { clientX: box.left + (i * 37) %% 569 + 0.5, clientY: box.top + (i * 53) %% 401 + 0.5,
                 button: 1, buttons: 4, pointerId: 1, pointerType: 'mouse', bubbles: true };
    canvas.dispatchEvent(new PointerEvent('pointerdown', at));
    canvas.dispatchEvent(new PointerEvent('pointerup', { ...at, buttons: 0 }));
  }
  CanvasRenderingContext2D.prototype.putImageData = put;
  return pixels / %d;
})()""" % (PRESSES, PRESSES)


# Presses (40, 360) then (530, 40) on the form, a segment of three passes, and the frame after
# them, by which the pass view shows it.
THREE_PASSES = """  const image = document.getElementById('Image1');
  const box = image.getBoundingClientRect();
  for (const [x, y] of [[40, 360], [530, 40]]) {
    const at = { clientX: box.left + x + 0.5, clientY: box.top + y + 0.5, button: 0, buttons: 1,
                 pointerId: 1, pointerType: 'mouse', bubbles: true };
    image.dispatchEvent(new PointerEvent('pointerdown', at));
    image.dispatchEvent(new PointerEvent('pointerup', { ...at, buttons: 0 }));
  }
  await new Promise(r => requestAnimationFrame(() => setTimeout(r, 0)));
"""


# A step of the pass view, from a click on its button to its picture on the canvas, over a
# segment of three passes (5 steps): Next, Next, ..., First, each followed by reading back a
# pixel of the step's picture. Timed after a warm round.
STEPS = 200
STEP_RUN = """(async () => {
""" + THREE_PASSES + """  const picture = document.getElementById('PassesPicture').getContext('2d');
  const next = document.getElementById('PassNext'), first = document.getElementById('PassFirst');
  const run = () => {
    const t0 = performance.now();
    let sum = 0;
    for (let i = 1; i <= %d; ++i) {
      (i %% 5 === 0 ? first : next).click();
      sum += picture.getImageData(300, 200, 1, 1).data[0];
    }
    return [performance.now() - t0, sum];
  };
  run();
  return run()[0];
})()""" % STEPS


# A drag step: P2 of the segment (40, 360) to (530, 40) held on the view's picture and moved
# along a diagonal, a pixel further each move (60 places, then back to the first), each move
# followed by reading back a pixel of the view's picture. At the step the press found (the
# first); timed after a warm round.
DRAGS = 200
DRAG_RUN = """(async () => {
""" + THREE_PASSES + """  const view = document.getElementById('PassesPicture');
  const picture = view.getContext('2d');
  const r = view.getBoundingClientRect();
  const at = (x, y, button, buttons) => ({
    clientX: r.left + (x + 0.5) * r.width / view.width, button: button, buttons: buttons,
    clientY: r.top + (y + 0.5) * r.height / view.height, pointerId: 1, pointerType: 'mouse',
    bubbles: true });
  const run = () => {
    view.dispatchEvent(new PointerEvent('pointerdown', at(530, 40, 0, 1)));
    const t0 = performance.now();
    let sum = 0;
    for (let i = 1; i <= %d; ++i) {
      const d = i %% 60;
      view.dispatchEvent(new PointerEvent('pointermove', at(530 - d, 40 + d, -1, 1)));
      sum += picture.getImageData(300, 200, 1, 1).data[0];
    }
    const t = performance.now() - t0;
    const d = %d %% 60, heading = document.getElementById('PassStep').textContent;
    if (!heading.includes('(' + (530 - d) + ', ' + (40 + d) + ')')) throw new Error('no drag');
    // Back where the next run takes it.
    view.dispatchEvent(new PointerEvent('pointermove', at(530, 40, -1, 1)));
    view.dispatchEvent(new PointerEvent('pointerup', at(530, 40, 0, 0)));
    return [t, sum];
  };
  run();
  return run()[0];
})()""" % (DRAGS, DRAGS)


def median_of(browser, url, runs, expression):
    values = []
    for _ in range(runs):
        browser.open(url)
        values.append(browser.evaluate(expression))
    return statistics.median(values)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/web"
    server = cdp.Server(build)
    browser = cdp.Browser()
    try:
        page, peer, bare = (server.url + "site/index.html", server.url + "bench/canvas2d_peer.html",
                            server.url + "bench/bare_page.html")
        wasm_peer = bare + "?wasm=../site/clipdemo.wasm"
        first_frame = ("new Promise(r => { const f = () => { const m = performance"
                       ".getEntriesByName('%s')[0]; m ? r(m.startTime) : setTimeout(f, 5); }; f(); })")
        # Alternating, so a slow moment of the machine falls on both alike.
        press_page, press_peer = [], []
        for _ in range(PRESS_PAGES):
            browser.open(page)
            press_page.append(browser.evaluate(PRESS_RUN))
            browser.open(peer)
            press_peer.append(browser.evaluate(PRESS_RUN))
        step_page = []
        for _ in range(3):
            browser.open(page)
            step_page.append(browser.evaluate(STEP_RUN))
        drag_page = []
        for _ in range(3):
            browser.open(page)
            drag_page.append(browser.evaluate(DRAG_RUN))
        browser.open(page)
        pixels = browser.evaluate(PIXELS_RUN)
        browser.open(page)
        loaded = browser.evaluate(
            "performance.getEntriesByType('navigation').concat(performance.getEntriesByType("
            "'resource')).map(e => [e.name, e.decodedBodySize])")
        files_peer = bare + "?files=" + ",".join(
            "../site/" + name.split("/").pop() for name, _ in loaded[1:])
        # The order turns each round, so that each page takes each place in the round equally
        # often: a page loaded after the program's pays for some of that page's teardown.
        loads = [(page, "clipdemo-first-frame", []), (bare, "bare-first-frame", []),
                 (wasm_peer, "bare-first-frame", []), (files_peer, "bare-first-frame", [])]
        for round_ in range(LOADS):
            turn = round_ % len(loads)
            for url, mark, figures in loads[turn:] + loads[:turn]:
                browser.open(url)
                figures.append(browser.evaluate(first_frame % mark))
        load_page, load_bare, load_wasm, load_files = (figures for _, _, figures in loads)
        version = browser.call("Browser.getVersion")["product"]
    finally:
        browser.close()
        server.close()

    p, q = statistics.median(press_page), statistics.median(press_peer)
    print("== the page in %s, headless, no GPU" % version)
    print("press to painted canvas, %d presses, median of %d pages: page %.1f ms (%.1f us a "
          "press), canvas 2D API peer %.1f ms (%.1f us a press): %.2fx the peer"
          % (PRESSES, PRESS_PAGES, p, 1000 * p / PRESSES, q, 1000 * q / PRESSES, p / q))
    print("pixels put on the canvas per press: %.0f" % pixels)
    st = statistics.median(step_page)
    print("pass view step to painted canvas, %d steps: %.2f ms a step, %.0fx the press of the "
          "form (%.1f us); one frame is 16.7 ms" % (STEPS, st / STEPS, (st / STEPS) / (p / PRESSES),
                                              1000 * p / PRESSES))
    dr = statistics.median(drag_page) / DRAGS
    print("drag step (a pointer move on the view's picture to the view repainted), %d moves, "
          "median of 3 pages: %.2f ms a move, %.2fx one frame (16.7 ms; the target is 0.25x)"
          % (DRAGS, dr, dr / (1000 / 60)))
    a, b = statistics.median(load_page), statistics.median(load_bare)
    print("load to first painted frame, median of %d: page %.1f ms, bare page %.1f ms: %.2fx"
          % (LOADS, a, b, a / b))
    w = statistics.median(load_wasm)
    print("  the bare page compiling the program's wasm first: %.1f ms: %.2fx the bare page"
          % (w, w / b))
    f = statistics.median(load_files)
    print("  the bare page fetching every file the page loads first: %.1f ms: %.2fx the bare page"
          % (f, f / b))
    total = sum(size for _, size in loaded)
    print("bytes loaded: %d (%.1f KB; budget 300 KB): %s" % (
        total, total / 1024, ", ".join("%s %d" % (name.split("/").pop() or "index.html", size)
                                       for name, size in loaded)))


if __name__ == "__main__":
    main()
