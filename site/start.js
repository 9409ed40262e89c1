// Runs in the page's head, before the program's script. It chooses the page's language and
// fetches that language's catalog, it fetches the program's wasm and compiles it as it streams
// in, and it decodes the font the program draws in, all while the program's script is still on
// its way; the program starts once the catalog is there, so its first frame is already in that
// language. Until the program shows its form the page says that it is loading; whatever stops
// the program, from a script or a wasm that cannot be loaded to a failure once it runs, the page
// says in the form's place, in its own words. The program's page side (platform/web/page.js)
// is handed what it needs of the page in one call, ClipDemoPage.connect, described there.

// The page's language: ?lang=en or ?lang=ru when the address names one, else the first of the
// browser's preferred languages that the page has, else English. The catalog (locale/ru.json,
// made from po/ru.po) is fetched only for Russian; until it is there, and the page's own texts
// are put into Russian, the body is not shown, so no English flashes by.
var ClipDemoLanguage = (function () {
  "use strict";
  const OFFERED = ["en", "ru"];
  const root = document.documentElement;

  function primary(tag) {
    return String(tag || "").toLowerCase().split("-")[0];
  }

  function choose() {
    const asked = primary(new URLSearchParams(location.search).get("lang"));
    if (OFFERED.includes(asked)) return asked;
    const preferred = navigator.languages && navigator.languages.length
      ? navigator.languages : [navigator.language];
    for (const tag of preferred) if (OFFERED.includes(primary(tag))) return primary(tag);
    return "en";
  }

  const language = choose();
  root.lang = language;
  let table = {};

  function tr(msgid) {
    return Object.prototype.hasOwnProperty.call(table, msgid) && table[msgid] ? table[msgid] : msgid;
  }

  // Pattern with each {N} replaced by the Nth argument after it, as the program's Format does.
  function format(pattern, ...args) {
    return pattern.replace(/\{\{|\{(\d+)\}/g, (whole, n) =>
      whole === "{{" ? "{" : (n < args.length ? String(args[n]) : whole));
  }

  const catalog = language === "en" ? Promise.resolve() : fetch(
    new URL("locale/" + language + ".json", document.currentScript.src).href,
    { credentials: "same-origin" })
    .then((response) => {
      if (!response.ok) throw new Error("the server answered " + response.status);
      return response.json();
    })
    .then((loaded) => { table = loaded; })
    .catch((error) => console.error("clipdemo: the " + language + " catalog did not load: " +
                                    error.message + "; the page stays in English"));

  // The content of a bare data-i18n element as its message: blanks made one space, and its
  // spans written as <span class="...">, as tools/po.py extracts it from the page's source.
  function message(element) {
    let text = "";
    for (const node of element.childNodes) {
      if (node.nodeType === Node.TEXT_NODE) text += node.nodeValue;
      else if (node instanceof HTMLSpanElement)
        text += '<span class="' + node.className + '">' + node.textContent + "</span>";
    }
    return text.replace(/[ \t\r\n]+/g, " ").trim();
  }

  // A translated content back into the element: text, and the spans the message names by
  // class; nothing else of the catalog is read as markup.
  function place(element, translated) {
    const nodes = [];
    const span = /<span class="([a-z-]+)">([^<]*)<\/span>/g;
    let at = 0;
    for (let m; (m = span.exec(translated)); at = span.lastIndex) {
      nodes.push(document.createTextNode(translated.slice(at, m.index)));
      const inner = document.createElement("span");
      inner.className = m[1];
      inner.textContent = m[2];
      nodes.push(inner);
    }
    nodes.push(document.createTextNode(translated.slice(at)));
    element.replaceChildren(...nodes);
  }

  function translatePage() {
    for (const element of document.querySelectorAll("[data-i18n]")) {
      const msgid = element.getAttribute("data-i18n") || message(element);
      const translated = tr(msgid);
      if (translated === msgid) continue;
      if (element.getAttribute("data-i18n")) element.textContent = translated;
      else place(element, translated);
    }
    for (const element of document.querySelectorAll("*")) {
      for (const attribute of Array.from(element.attributes)) {
        if (!attribute.name.startsWith("data-i18n-")) continue;
        element.setAttribute(attribute.name.slice("data-i18n-".length), tr(attribute.value));
      }
    }
    // The switch: each choice keeps the rest of the address, and the current one says so.
    for (const link of document.querySelectorAll("#languages a[hreflang]")) {
      const url = new URL(location.href);
      url.searchParams.set("lang", link.hreflang);
      link.href = url.href;
      if (link.hreflang === language) link.setAttribute("aria-current", "true");
    }
  }

  if (language !== "en") root.classList.add("clipdemo-translating");
  const parsed = new Promise((resolve) => {
    if (document.readyState !== "loading") resolve();
    else document.addEventListener("DOMContentLoaded", resolve, { once: true });
  });
  const translated = Promise.all([catalog, parsed]).then(() => {
    translatePage();
    root.classList.remove("clipdemo-translating");
  });

  // The program's catalog: msgid, msgstr, msgid... joined by U+001F, which no message holds.
  function packed() {
    return Object.entries(table).flat().join("\u001f");
  }

  return { language: language, catalog: catalog, translated: translated, tr: tr, format: format,
           packed: packed };
})();

// The font the program draws its text in, DejaVu Sans cut down to the program's scripts, fetched
// with the page (its preload) and decoded here, while the program's script is still coming.
// A promise of the loaded FontFace, or of null when the browser cannot load it (the program then
// draws in the browser's own DejaVu Sans, if it has one); the program's page side waits for it.
var ClipDemoFont =
  typeof FontFace === "undefined"
    ? null
    : new FontFace("DejaVu Sans",
                   "url(" + new URL("dejavu-sans.woff2", document.currentScript.src).href + ")")
      .load()
      .then((loaded) => {
        document.fonts.add(loaded);
        return loaded;
      })
      .catch((error) => {
        console.error("clipdemo: the page's font did not load: " + error);
        return null;
      });

// The program starts once the page is parsed, its form's place among it, and its own texts are
// in its language (Emscripten's run dependencies): the first frame is then in that language, and
// the page is shown, so the form's first button can take the focus. Its script, last in the
// page, runs as soon as it arrives, and finds only the page's end still to be parsed. The
// program's page side is handed the page's part (ClipDemoSite below) as soon as that script has
// run, while its wasm is still being instantiated, so that it readies the font's text meanwhile.
var Module = typeof Module !== "undefined" ? Module : {};
Module["preInit"] = Module["preInit"] || [];
Module["preInit"].push(() => ClipDemoSite.connect());
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  addRunDependency("page");
  ClipDemoLanguage.translated.finally(() => removeRunDependency("page"));
});

// The page's words for what went wrong while it loads, for this script and for the program's
// page side, in the page's language.
var ClipDemoNotices = (function () {
  "use strict";
  const { tr, format } = ClipDemoLanguage;
  const SERVE = () => tr("the page was opened as a file; its folder must be served over HTTP " +
                         "(for example by python3 -m http.server in it) and the page opened " +
                         "from there");
  return {
    cannotLoad: (name, cause) => format(tr("clipdemo: cannot load {0}: {1}"), name, cause),
    openedAsFile: SERVE,
    refused: () => tr("the browser refused it"),
    answered: (response) => format(tr("the server answered {0}"),
                                   (response.status + " " + response.statusText).trim()),
    notFetched: (error) => format(tr("it could not be fetched ({0})"), error.message),
    failedStarting: (what) => format(tr("clipdemo: the program failed while starting: {0}"), what),
    stopped: (what) => what ? format(tr("clipdemo: the program stopped: {0}"), what)
                            : tr("clipdemo: the program stopped"),
    // The wasm compiled but is another build's: its imports are not this script's.
    unfit: (name, script, error) => format(
      tr("clipdemo: cannot load {0}: the file does not belong with this {1} ({2})"), name, script,
      error.message),
  };
})();

// The pictures fit the width the page gives them. The form's block (#Form1 with its caption
// bar) is scaled as a whole, so that the form keeps its layout, and the pictures of the pass view
// (#Passes, whose other parts reflow, page.css) each alone: at their natural size where they
// fit; else, if that leaves it at least 90% of the width, at the largest scale that makes
// each picture pixel a whole block of device pixels (k device pixels, k / devicePixelRatio CSS
// pixels); else to fill the width. The program's presses are read from where the picture is, at
// any scale (platform/web/page.js), so a press lands on the pixel under it.
var ClipDemoLayout = (function () {
  "use strict";

  function scale(natural, room, ratio) {
    if (natural <= room) return 1;
    const whole = Math.floor((room * ratio) / natural) / ratio;
    return whole * natural >= 0.9 * room ? whole : room / natural;
  }

  // Element's zoom to fit room, measured at its natural size.
  function fit(element, room) {
    element.style.zoom = "";
    const s = scale(element.offsetWidth, room, window.devicePixelRatio || 1);
    if (s !== 1) element.style.zoom = String(s);
  }

  // The width inside element's padding, or, for an element that is no box of its own (a
  // wide window's, page.css), inside the nearest that is.
  function content(element) {
    let style = getComputedStyle(element);
    while (style.display === "contents" && element.parentElement) {
      element = element.parentElement;
      style = getComputedStyle(element);
    }
    return element.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  }

  let host = null;
  function layOut() {
    const form = document.getElementById("Form1"), view = document.getElementById("Passes");
    if (form && form.parentElement) fit(form.parentElement, content(host));
    if (view) for (const picture of view.querySelectorAll("canvas")) fit(picture, content(view));
  }

  // A change of density (a zoom of the browser, a move to another screen) is a change of
  // devicePixelRatio, told by a media query of the ratio it was.
  function followDensity() {
    matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)")
      .addEventListener("change", () => {
        layOut();
        followDensity();
      }, { once: true });
  }

  // From the moment the program's forms are on the page, in element into: at every form shown
  // and every change of the window's width or density.
  function follow(into) {
    if (host) return;
    host = into;
    layOut();
    new MutationObserver(layOut).observe(host, { childList: true });
    window.addEventListener("resize", layOut);
    followDensity();
  }

  return { follow: follow };
})();

// The page's part in the program's life: where its forms go, the notices it shows for them,
// and the one place a failure is said (the page's #failed, in the form's place).
var ClipDemoSite = (function () {
  "use strict";
  const root = document.documentElement;
  if (!root.dataset.clipdemo) root.dataset.clipdemo = "loading";
  const say = ClipDemoNotices;
  let connected = false; // the program's page side has the page's part

  const host = () => document.getElementById("clipdemo") || document.body;

  // Message in the place of the element place, else of the loading notice, else at the end of
  // the form's place. The first cause is the one shown.
  function showFailure(message, place) {
    const notice = document.getElementById("failed");
    if (!notice || !notice.hidden || root.dataset.clipdemo === "failed") return;
    notice.textContent = message;
    notice.hidden = false;
    const loading = document.getElementById("loading");
    const at = loading || place;
    if (at) at.replaceWith(notice);
    else host().appendChild(notice);
    root.dataset.clipdemo = "failed";
  }

  // Worded once the catalog is there; through the program's page side once it has the page's
  // part, so that nothing of the program responds any more.
  function fail(words) {
    ClipDemoLanguage.catalog.then(() => {
      const message = words();
      console.error(message);
      if (connected) ClipDemoPage.fail(message);
      else showFailure(message, null);
    });
  }

  const handed = {
    get host() {
      return host();
    },
    font: ClipDemoFont,
    running() {
      const loading = document.getElementById("loading");
      if (loading) loading.remove();
      root.dataset.clipdemo = "running";
      ClipDemoLayout.follow(host());
      // The first frame that shows the form, for the start-up figure.
      requestAnimationFrame(() => performance.mark("clipdemo-first-frame"));
    },
    ended(place) {
      const notice = document.getElementById("ended");
      if (notice) {
        notice.hidden = false;
        if (place) place.replaceWith(notice);
        else host().appendChild(notice);
      }
      root.dataset.clipdemo = "ended";
    },
    failed: showFailure,
  };

  // The page's part handed to the program's page side, which then says the program's failures.
  function connect() {
    ClipDemoPage.connect(handed);
    connected = true;
  }

  function fileName(url) {
    return new URL(url, location.href).pathname.split("/").pop();
  }

  // A script that could not be fetched fires error on its element, which does not bubble: it
  // is seen on the way down. Its status is asked again to name the cause.
  window.addEventListener(
    "error",
    (event) => {
      const script = event.target;
      if (script instanceof HTMLScriptElement) {
        const name = fileName(script.src);
        if (location.protocol === "file:") {
          fail(() => say.cannotLoad(name, say.openedAsFile()));
          return;
        }
        fetch(script.src, { method: "HEAD", cache: "no-store" }).then(
          (response) => fail(() => say.cannotLoad(
            name, response.ok ? say.refused() : say.answered(response))),
          (error) => fail(() => say.cannotLoad(name, say.notFetched(error))));
        return;
      }
      if (!(event instanceof ErrorEvent)) return;
      // While loading, any uncaught error stops the start. Once running, a trap of the wasm
      // (a WebAssembly.RuntimeError) leaves the program's memory in no state to go on with.
      const state = root.dataset.clipdemo;
      const trap = typeof WebAssembly === "object" && event.error instanceof WebAssembly.RuntimeError;
      const where = event.filename ? " (" + fileName(event.filename) + ":" + event.lineno + ")" : "";
      if (state === "loading")
        fail(() => say.failedStarting(event.message + where));
      else if (state === "running" && trap)
        fail(() => say.stopped(event.message + where));
    },
    true
  );

  return { connect: connect, fail: fail };
})();

// The program's wasm module, or an error naming the file and why it is not the program: one
// that cannot be fetched, is cut short, is not a module, or is a web page sent in its place.
var ClipDemoWasm = (function () {
  "use strict";
  const NAME = "clipdemo.wasm";
  const url = new URL(NAME, document.currentScript.src).href;
  const { tr, format } = ClipDemoLanguage;
  const say = ClipDemoNotices;

  // Worded when thrown on, once the catalog is there (see module below).
  function failure(cause) {
    const error = new Error(NAME);
    error.words = () => say.cannotLoad(NAME, cause());
    return error;
  }

  // Why bytes that did not compile are not the program.
  function diagnose(bytes, error) {
    const head = new TextDecoder().decode(bytes.subarray(0, 512)).trimStart();
    if (bytes.length === 0) return failure(() => tr("the file is empty"));
    if (head.startsWith("<"))
      return failure(() => tr("the server sent a web page in its place, not the program"));
    if (bytes[0] !== 0 || bytes[1] !== 0x61 || bytes[2] !== 0x73 || bytes[3] !== 0x6d)
      return failure(() => tr("the file is not a WebAssembly module (it does not begin with " +
                              "one's magic number)"));
    return failure(() => format(tr("the file is truncated or damaged ({0} bytes: {1})"),
                                bytes.length, error.message));
  }

  // The same request as the preload's, so that the first one is answered by it.
  const get = () => fetch(url, { credentials: "same-origin" });

  async function compile() {
    let response;
    try {
      response = await get();
    } catch (error) {
      if (location.protocol === "file:") throw failure(say.openedAsFile);
      throw failure(() => say.notFetched(error));
    }
    if (!response.ok) throw failure(() => say.answered(response));
    // Compiled as it arrives when served as wasm; a server that names it otherwise still works.
    const type = response.headers.get("Content-Type") || "";
    if (typeof WebAssembly.compileStreaming === "function" && /^application\/wasm\b/.test(type)) {
      // No clone of the response is kept for the diagnosis: a clone splits the body in two on
      // the page's own thread and holds a second copy of the whole wasm. The bytes are fetched
      // again only to say what went wrong.
      try {
        return await WebAssembly.compileStreaming(response);
      } catch (error) {
        let bytes;
        try {
          bytes = new Uint8Array(await (await get()).arrayBuffer());
        } catch (lost) {
          throw failure(() => say.notFetched(lost));
        }
        throw diagnose(bytes, error);
      }
    }
    const bytes = new Uint8Array(await response.arrayBuffer());
    try {
      return await WebAssembly.compile(bytes);
    } catch (error) {
      throw diagnose(bytes, error);
    }
  }

  const compiled = typeof WebAssembly === "object" ? compile() :
    Promise.reject(failure(() => tr("this browser runs no WebAssembly")));
  const module = compiled.catch((error) => ClipDemoLanguage.catalog.then(() => {
    throw error.words ? new Error(error.words()) : error;
  }));
  module.catch(() => {}); // reported when the program's script takes it
  return { module: module };
})();

// The program's wasm, fetched and compiled as it streams in (ClipDemoWasm), so that the program
// script's own download is no longer on the way; instantiated here with that script's imports.
Module["instantiateWasm"] = function (imports, receive) {
  const say = ClipDemoNotices;
  ClipDemoWasm.module
    .then((module) =>
      WebAssembly.instantiate(module, imports).then(
        (instance) => receive(instance, module),
        (error) => ClipDemoSite.fail(() => say.unfit("clipdemo.wasm", "clipdemo.js", error))))
    .catch((error) => ClipDemoSite.fail(() => error.message));
  return {}; // the exports come later, through receive
};
// std::abort, a failed allocation or the runtime's own checks: the program cannot go on.
Module["onAbort"] = function (what) {
  ClipDemoSite.fail(() => ClipDemoNotices.stopped(what));
};
