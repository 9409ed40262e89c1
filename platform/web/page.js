// The page side of the browser backend, bundled before the program's own code: the elements
// behind the controls, the input they report, the font, and the pixels and text the C++ side
// asks to put on a canvas. The program calls in through the EM_JS functions of dom.cpp; the
// page calls the program through the exported clipdemo_web_* functions.
//
// What the backend needs of the page around it, the site hands it in one call, which it makes
// once the program's script has run and before the program starts (from Module.preInit),
// ClipDemoPage.connect(site):
//   site.host                    the element the forms go into, in the order they are shown;
//   site.font                    a promise of the loaded FontFace the program's text is drawn
//                                in, or of null (the browser's own font of that name); the
//                                program starts once it has settled; null: no promise;
//   site.running()               the main form is on the page and responds;
//   site.ended(place)            the main form was closed: the page's notice for it goes in the
//                                place of the element place, the form's block, which leaves the
//                                page;
//   site.failed(message, place)  the program cannot go on: message, a line, goes in the place
//                                of place (the main form's block, or null before there is one).
// Each form is a block of its own (class clipdemo-window, its data-form the form's name): a
// caption bar (clipdemo-caption) with the form's caption, as a dialog's title bar shows it, above
// the form's client area (clipdemo-form), which bears the form's name as its id.
// The backend reads nothing else of the page's. Once connected, the site may also tell it that
// the program cannot go on, ClipDemoPage.fail(message), which then responds no more and passes
// the message to site.failed. A page that makes no call starts no program: the backend then
// shows the page's own notice #failed as the page words it (the page has no words for anything
// else without its script).
//
// The program's numbers that this side uses (the kinds of element, the bits of modifier keys
// and buttons, the buttons, the keys, the font styles) are the program's: it sends them once at
// start (platform/web/page_names.cpp).
var ClipDemoPage = (function () {
  "use strict";
  let site = null; // what the page handed over (connect)
  let awaiting = false; // the program waits for it
  // The program's numbers, by name (takeNames).
  let KIND = null, SHIFT = null, STYLE = null;
  // PointerEvent.button to the program's mouse button, and the keys a form reports
  // (platform/native.h) by KeyboardEvent.key to their vk codes.
  let BUTTON_CODES = {}, KEY_CODES = {}, DIGIT_CODES = {};
  const elements = [null]; // handle -> element; 0 is no element
  // handle -> a picture's canvas, its 2D context (made at the first paint), and the view of
  // the program's band of pixels with the address it was made for (band, address).
  const images = new Map();
  const focusOrders = new Map(); // form handle -> its buttons' handles, in focus order
  const labels = new Map(); // label handle -> its marked lines, { first, count }
  const forms = new Set(); // the forms' handles
  // form handle -> its block on the page, { block, caption }: the form's client area below a
  // caption bar, as a dialog's title bar shows its caption.
  const windows = new Map();
  const owners = [0]; // handle -> the program's control, for the calls back into it
  let ended = false;
  const holders = new Set(); // pictures that hold the pointer after a left press
  let scratch = null; // the canvas that text is drawn on before it goes into a bitmap

  function pixelCss(pixel) {
    return "#" + (pixel & 0xffffff).toString(16).padStart(6, "0");
  }

  function fontCss(name, height, style) {
    const css = (px) =>
      (style & STYLE.Italic ? "italic " : "") + (style & STYLE.Bold ? "bold " : "") + px + 'px "' +
      name + '"';
    let px = Math.max(1, Math.abs(height));
    if (height > 0) {
      // A cell height: the em that gives that ascent plus descent.
      const cell = metrics(css(px)).height;
      if (cell > 0) px = Math.max(1, Math.floor((height * height) / cell));
    }
    return css(px);
  }

  function scratchContext() {
    if (!scratch) scratch = document.createElement("canvas");
    return scratch.getContext("2d", { willReadFrequently: true });
  }

  // The font's line: ascent and descent rounded as the desktop's font engine does.
  function metrics(font) {
    const context = scratchContext();
    context.font = font;
    const m = context.measureText("x");
    const ascent = Math.round(m.fontBoundingBoxAscent);
    return { ascent: ascent, height: ascent + Math.round(m.fontBoundingBoxDescent) };
  }

  // Which bit of PointerEvent.buttons belongs to PointerEvent.button (the DOM's numbers).
  const BUTTON_BITS = [1, 4, 2];

  // The program's modifier and button bits of an event; PointerEvent.buttons has left 1,
  // right 2 and middle 4.
  function shiftOf(event) {
    return (
      (event.shiftKey ? SHIFT.Shift : 0) |
      (event.altKey ? SHIFT.Alt : 0) |
      (event.ctrlKey ? SHIFT.Ctrl : 0) |
      (event.buttons & 1 ? SHIFT.Left : 0) |
      (event.buttons & 2 ? SHIFT.Right : 0) |
      (event.buttons & 4 ? SHIFT.Middle : 0) |
      (event.pointerType === "mouse" && event.detail >= 2 ? SHIFT.Double : 0)
    );
  }

  // CSS pixels of the picture, in fractions: at any devicePixelRatio the pixel under the
  // pointer.
  function pictureAt(canvas, event) {
    const box = canvas.getBoundingClientRect();
    return [((event.clientX - box.left) * canvas.width) / (box.width || 1),
            ((event.clientY - box.top) * canvas.height) / (box.height || 1)];
  }

  function press(handle, canvas, event) {
    if (ended) return;
    const [x, y] = (canvas.last = pictureAt(canvas, event));
    _clipdemo_web_press(owners[handle], BUTTON_CODES[event.button], shiftOf(event), x, y);
  }

  // The pointer's moves, by the rule of presses; a press never waits for one.
  function move(handle, canvas, event) {
    if (ended) return;
    const [x, y] = (canvas.last = pictureAt(canvas, event));
    _clipdemo_web_move(owners[handle], shiftOf(event), x, y);
  }

  function wireImage(handle, canvas) {
    canvas.addEventListener("pointerdown", (event) => {
      if (!(event.button in BUTTON_CODES)) return; // other buttons enter nothing
      // A left press keeps the pointer: presses of other buttons while it is held arrive
      // here wherever they are, as chorded moves.
      if (event.button === 0 && !canvas.hasPointerCapture(event.pointerId)) {
        try {
          canvas.setPointerCapture(event.pointerId);
          holders.add(canvas);
        } catch (error) {
          // A pointer the browser no longer counts as active: the press still counts.
        }
      }
      press(handle, canvas, event);
    });
    // The hold's end: the left button's, a touch's or a pen's release where it is; a touch the
    // browser cancelled, or a capture lost, where the pointer was last.
    const release = (event) => {
      if (ended || !holders.has(canvas) || (event.type === "pointerup" && event.button !== 0))
        return;
      holders.delete(canvas);
      const [x, y] = event.type === "pointerup" ? pictureAt(canvas, event) : canvas.last || [0, 0];
      _clipdemo_web_release(owners[handle], shiftOf(event) & ~SHIFT.Left, x, y);
    };
    canvas.addEventListener("pointerup", release);
    canvas.addEventListener("pointercancel", release);
    canvas.addEventListener("lostpointercapture", release);
    canvas.addEventListener("pointermove", (event) => {
      // A button pressed while another is held: a press like any other; else a move.
      if (event.button in BUTTON_CODES && event.buttons & BUTTON_BITS[event.button])
        press(handle, canvas, event);
      else
        move(handle, canvas, event);
    });
    canvas.addEventListener("pointerleave", () => ended || _clipdemo_web_leave(owners[handle]));
    // Presses on the picture never move the keyboard focus, open a menu or start a gesture.
    canvas.addEventListener("mousedown", (event) => event.preventDefault());
    canvas.addEventListener("contextmenu", (event) => event.preventDefault());
    canvas.addEventListener("touchstart", (event) => event.preventDefault(), { passive: false });
  }

  // While a left press holds the pointer, a right press outside the picture enters a point
  // and opens no menu either. A picture taken out of the page while it holds the pointer gets
  // no lostpointercapture, so the hold ends with it (see destroy and end).
  document.addEventListener("contextmenu", (event) => {
    if (holders.size > 0) event.preventDefault();
  });

  // A text field has the keys it types and moves its caret with to itself.
  function inTextField(event) {
    return event.target instanceof HTMLInputElement;
  }

  // Each line a span, apart by newlines, so the label's text is exactly the program's.
  function setLines(handle, element, text) {
    element.replaceChildren();
    text.split("\n").forEach((line, i) => {
      if (i > 0) element.append("\n");
      const span = document.createElement("span");
      span.textContent = line;
      element.append(span);
    });
    markLines(handle, element);
  }
  function markLines(handle, element) {
    const { first, count } = labels.get(handle);
    Array.from(element.children).forEach((span, i) => {
      span.style.fontWeight = i >= first && i < first + count ? "bold" : "";
    });
  }

  function wireForm(handle, form) {
    // Before the focused element: a key the program uses goes no further, and the release of
    // a used Space clicks no button.
    let usedSpace = false;
    form.addEventListener("keydown", (event) => {
      const code = event.key in KEY_CODES ? KEY_CODES[event.key] : DIGIT_CODES[event.code];
      if (ended || code === undefined || inTextField(event)) return;
      if (!_clipdemo_web_key(owners[handle], code, shiftOf(event))) return;
      event.preventDefault();
      event.stopImmediatePropagation();
      if (event.key === " ") usedSpace = true;
    }, true);
    form.addEventListener("keyup", (event) => {
      if (event.key !== " " || !usedSpace) return;
      usedSpace = false;
      event.preventDefault();
      event.stopImmediatePropagation();
    }, true);
    form.addEventListener("keydown", (event) => {
      const order = (focusOrders.get(handle) || []).map((h) => elements[h]).filter((e) => !e.hidden);
      const at = order.indexOf(document.activeElement);
      if (at < 0 || order.length === 0) return;
      let step = 0;
      if (event.key === "Tab") step = event.shiftKey ? -1 : 1;
      else if (inTextField(event)) return; // the arrows move the caret
      else if (document.activeElement instanceof HTMLSelectElement) return; // its own arrows
      else if (event.key === "ArrowDown" || event.key === "ArrowRight") step = 1;
      else if (event.key === "ArrowUp" || event.key === "ArrowLeft") step = -1;
      if (step === 0) return;
      // Focus stays among the form's buttons, as in a dialog window.
      event.preventDefault();
      order[(at + step + order.length) % order.length].focus();
    });
  }

  // Text on the clipboard. The asynchronous clipboard may refuse (no permission, not a secure
  // page): then a selected text area's copy, still within the click's activation.
  function copyText(text) {
    const fallback = () => {
      const focused = document.activeElement;
      const area = document.createElement("textarea");
      area.value = text;
      area.setAttribute("readonly", "");
      area.style.position = "fixed";
      area.style.opacity = "0";
      document.body.appendChild(area);
      area.select();
      try {
        document.execCommand("copy");
      } catch (error) {
        console.error("clipdemo: the clipboard refused the text: " + error);
      }
      area.remove();
      if (focused && focused.focus) focused.focus();
    };
    if (navigator.clipboard && navigator.clipboard.writeText)
      navigator.clipboard.writeText(text).catch(fallback);
    else
      fallback();
  }

  // The first cause the program cannot go on: nothing responds from then on, and the site
  // says why in the main form's place.
  let failed = false;
  function fail(message) {
    ended = true;
    holders.clear();
    if (failed) return;
    failed = true;
    site.failed(message, mainForm());
  }

  // A form's block on the page, caption bar and all; any other element itself.
  function blockOf(handle) {
    const form = windows.get(handle);
    return form ? form.block : elements[handle];
  }

  // The main form's block while it is on the page: the first form made that is there.
  function mainForm() {
    for (const handle of forms) if (blockOf(handle).isConnected) return blockOf(handle);
    return null;
  }

  // The text path made ready while the program is still on its way: the scratch canvas, its
  // context and the font, which the first picture's text needs.
  function warm(name) {
    const context = scratchContext();
    context.font = '11px "' + name + '"';
    context.fillText("x", 0, 11);
    context.getImageData(0, 0, 1, 1);
  }

  // A page that handed nothing over: its own words for that, and no program.
  function withoutSite() {
    ended = true;
    const notice = document.getElementById("failed");
    if (notice) notice.hidden = false;
    const loading = document.getElementById("loading");
    if (loading) loading.remove();
    document.documentElement.dataset.clipdemo = "failed";
    console.error("clipdemo: cannot start: the page handed the program nothing " +
                  "(ClipDemoPage.connect)");
  }

  return {
    // The site's one call; see the top of this file.
    connect(given) {
      site = given;
      if (awaiting) removeRunDependency("site");
      // The program waits for the font, so that the first picture already has its text; the
      // text path is made ready meanwhile, while the wasm is still being instantiated.
      if (site.font) {
        addRunDependency("font");
        site.font.then((loaded) => loaded && warm(loaded.family))
          .finally(() => removeRunDependency("font"));
      }
    },
    // Once the program's script has run (a preInit of its own): the program waits for the
    // site's call, which comes from the site's own preInit, in whichever order the runtime
    // calls them; with none once they have all run, it does not start.
    awaitSite() {
      if (site) return;
      awaiting = true;
      addRunDependency("site");
      queueMicrotask(() => site || withoutSite());
    },
    fail: (message) => site && fail(message),
    takeNames(names) {
      KIND = names.kinds;
      SHIFT = names.shift;
      STYLE = names.styles;
      const button = names.buttons, key = names.keys;
      BUTTON_CODES = { 0: button.Left, 2: button.Right, 1: button.Middle };
      KEY_CODES = { " ": key.Space, End: key.End, Home: key.Home, ArrowLeft: key.Left,
                    ArrowRight: key.Right, ArrowUp: key.Up, ArrowDown: key.Down,
                    Escape: key.Escape };
      // The digits by their place, not by what the layout or Shift makes them type.
      for (let d = 1; d <= 7; ++d) DIGIT_CODES["Digit" + d] = DIGIT_CODES["Numpad" + d] = key.Digit1 + d - 1;
    },
    copyText: copyText,
    create(kind, owner) {
      let element;
      if (kind === KIND.Label) {
        element = document.createElement("div");
        element.className = "clipdemo-label";
        element.setAttribute("aria-live", "polite");
        element.style.whiteSpace = "pre";
        element.style.overflow = "hidden";
      } else if (kind === KIND.Form) {
        element = document.createElement("div");
        element.className = "clipdemo-form";
      } else if (kind === KIND.Picture) {
        element = document.createElement("canvas");
        element.setAttribute("role", "img");
        element.width = element.height = 0;
      } else if (kind === KIND.Edit) {
        element = document.createElement("input");
        element.type = "text";
        element.autocomplete = "off";
        element.spellcheck = false;
        element.addEventListener("keydown", (event) => {
          if (ended || event.key !== "Enter" || event.isComposing) return;
          event.preventDefault();
          _clipdemo_web_accept(owners[handle]);
        });
      } else if (kind === KIND.ListBox) {
        // Shown as a list however many items it holds (a size of 1 would be a drop-down).
        element = document.createElement("select");
        element.size = 2;
        element.className = "clipdemo-list";
      } else {
        element = document.createElement("button");
        element.type = "button";
      }
      element.style.position = kind === KIND.Form ? "relative" : "absolute";
      const handle = elements.push(element) - 1;
      owners[handle] = owner;
      if (kind === KIND.Form) {
        // The block is named by the caption, which its bar shows again for the eye.
        const block = document.createElement("div");
        block.className = "clipdemo-window";
        block.setAttribute("role", "dialog");
        const caption = document.createElement("div");
        caption.className = "clipdemo-caption";
        caption.setAttribute("aria-hidden", "true");
        block.append(caption, element);
        windows.set(handle, { block, caption });
        wireForm(handle, element);
        forms.add(handle);
      }
      if (kind === KIND.Label) labels.set(handle, { first: 0, count: 0 });
      if (kind === KIND.Picture) {
        wireImage(handle, element);
        images.set(handle, { canvas: element, context: null, band: null, address: 0 });
      }
      if (kind === KIND.Button)
        element.addEventListener("click", () => ended || _clipdemo_web_click(owners[handle]));
      if (kind === KIND.ListBox)
        element.addEventListener("change", () => ended || _clipdemo_web_pick(owners[handle],
                                                                             element.selectedIndex));
      return handle;
    },
    destroy(handle) {
      const element = elements[handle];
      holders.delete(element);
      if (element) blockOf(handle).remove();
      elements[handle] = null;
      owners[handle] = 0;
      images.delete(handle);
      focusOrders.delete(handle);
      labels.delete(handle);
      forms.delete(handle);
      windows.delete(handle);
    },
    setBounds(handle, left, top, width, height) {
      const element = elements[handle];
      if (element.style.position === "absolute") {
        element.style.left = left + "px";
        element.style.top = top + "px";
      }
      element.style.width = width + "px";
      element.style.height = height + "px";
      if (element instanceof HTMLCanvasElement) {
        // One canvas pixel per bitmap pixel; the page scales it without smoothing.
        element.width = width;
        element.height = height;
        images.get(handle).context = null;
      }
    },
    setParent(handle, parent, name) {
      const element = elements[handle];
      if (name) element.id = name;
      if (parent) elements[parent].appendChild(element);
      else element.remove();
    },
    setText(handle, text) {
      const form = windows.get(handle);
      if (form) {
        form.caption.textContent = text;
        form.block.setAttribute("aria-label", text);
      } else if (labels.has(handle)) setLines(handle, elements[handle], text);
      else if (elements[handle] instanceof HTMLInputElement) elements[handle].value = text;
      else elements[handle].textContent = text;
    },
    editText(handle) {
      return elements[handle].value;
    },
    selectAll(handle) {
      elements[handle].select();
    },
    listAdd(handle, item) {
      const option = document.createElement("option");
      option.textContent = item;
      elements[handle].appendChild(option);
    },
    listClear(handle) {
      elements[handle].replaceChildren();
    },
    // The browser scrolls the list to the selected option itself, and never the page.
    listSelect(handle, index) {
      elements[handle].selectedIndex = index;
    },
    setMarked(handle, first, count) {
      labels.set(handle, { first, count });
      markLines(handle, elements[handle]);
    },
    setWrap(handle, wrap) {
      elements[handle].style.whiteSpace = wrap ? "pre-wrap" : "pre";
    },
    // Changes made outside an event the page delivered (at an animation frame): put on the
    // canvases once the program's code running now returns, before the frame is drawn.
    flushSoon() {
      queueMicrotask(() => _clipdemo_web_flush());
    },
    setAttribute(handle, name, value) {
      elements[handle].setAttribute(name, value);
    },
    setHidden(handle, hidden) {
      elements[handle].hidden = hidden;
    },
    focus(handle) {
      elements[handle].focus();
    },
    // The form's font and its colour, which its buttons inherit.
    setFont(handle, name, height, style, color) {
      elements[handle].style.font = fontCss(name, height, style);
      elements[handle].style.color = pixelCss(color);
    },
    setBackground(handle, pixel) {
      elements[handle].style.background = pixelCss(pixel);
    },
    setFocusOrder(form, buttons, count) {
      focusOrders.set(form, Array.from(HEAP32.subarray(buttons >> 2, (buttons >> 2) + count)));
    },
    show(handle, name) {
      const element = elements[handle], block = blockOf(handle);
      element.id = name;
      if (block !== element) block.dataset.form = name;
      block.hidden = false;
      if (!block.isConnected) site.host.appendChild(block);
      // The focus goes to the form's first button unless another form has it already.
      const order = focusOrders.get(handle) || [];
      const focused = document.activeElement;
      if (order.length && (!focused || focused === document.body)) elements[order[0]].focus();
    },
    visible(handle) {
      const block = blockOf(handle);
      return block.isConnected && !block.hidden;
    },
    hide(handle) {
      blockOf(handle).hidden = true;
    },
    // The main form closed: a page cannot close itself, so the form gives way to the page's
    // notice for it, and nothing responds from then on.
    end(handle) {
      ended = true;
      holders.clear(); // the form's pictures go with it, and no hold outlives them
      const block = blockOf(handle);
      site.ended(block.isConnected ? block : null);
      block.remove();
      // The program's other forms end with it.
      for (const other of forms) if (other !== handle) blockOf(other).remove();
    },
    running() {
      site.running();
    },
    // Columns left .. left + boxWidth - 1 of the first boxHeight rows of a band of the
    // picture, width x rows pixels held in the program's memory as RGBA bytes at rgba, put on
    // the picture's canvas at row top.
    paint(handle, rgba, width, rows, top, left, boxWidth, boxHeight) {
      const image = images.get(handle);
      // Kept in memory: its pixels only ever come whole from the program, which a canvas in
      // memory takes with a copy.
      if (!image.context)
        image.context = image.canvas.getContext("2d", { alpha: false, willReadFrequently: true });
      // One view of the band, made anew only when the program's memory has grown.
      const band = image.band;
      if (!band || band.data.buffer !== HEAPU8.buffer || image.address !== rgba ||
          band.width !== width || band.height !== rows) {
        image.band = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * rows * 4),
                                   width, rows);
        image.address = rgba;
      }
      image.context.putImageData(image.band, 0, top, left, 0, boxWidth, boxHeight);
    },
    textWidth(text, name, height, style) {
      const context = scratchContext();
      context.font = fontCss(name, height, style);
      return Math.round(context.measureText(text).width);
    },
    textHeight(name, height, style) {
      return metrics(fontCss(name, height, style)).height;
    },
    // The text with its cell's top-left corner at (x, y) on the colour back, into the bitmap
    // of 0xFFRRGGBB words at bits, only within the box (boxLeft, boxTop, boxRight, boxBottom),
    // which lies inside both the cell and the bitmap.
    textOut(bits, stride, x, y, text, name, height, style, color, back,
            boxLeft, boxTop, boxRight, boxBottom) {
      const width = boxRight - boxLeft, rows = boxBottom - boxTop;
      if (width <= 0 || rows <= 0) return;
      const font = fontCss(name, height, style);
      const ascent = metrics(font).ascent;
      const context = scratchContext();
      if (scratch.width < width || scratch.height < rows) {
        scratch.width = Math.max(scratch.width, width);
        scratch.height = Math.max(scratch.height, rows);
      }
      context.setTransform(1, 0, 0, 1, 0, 0);
      context.fillStyle = pixelCss(back);
      context.fillRect(0, 0, width, rows);
      context.font = font;
      context.textBaseline = "alphabetic";
      context.fillStyle = pixelCss(color);
      context.fillText(text, x - boxLeft, y - boxTop + ascent);
      const rgba = context.getImageData(0, 0, width, rows).data;
      const words = HEAPU32;
      for (let row = 0; row < rows; ++row) {
        let at = (bits >> 2) + (boxTop + row) * stride + boxLeft;
        for (let column = 0, i = row * width * 4; column < width; ++column, i += 4)
          words[at++] = (0xff000000 | (rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2]) >>> 0;
      }
    },
  };
})();

Module["preInit"] = Module["preInit"] || [];
Module["preInit"].push(() => ClipDemoPage.awaitSite());
