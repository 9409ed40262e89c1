// Runs in the page's head, before the program's script. It fetches the program's wasm and
// compiles it as it streams in, while the program's script is still on its way. Until the
// program shows its form the page says that it is loading; when the program's script cannot
// be fetched, or fails while it starts, it says why in the form's place. Later failures, a
// wasm that cannot be loaded among them, the program's own page side reports.
(function () {
  "use strict";
  const root = document.documentElement;
  if (!root.dataset.clipdemo) root.dataset.clipdemo = "loading";

  // The notice of a page that could not start, as the program's page side shows it; made here
  // only when that side is not there to show it.
  function fail(message) {
    console.error(message);
    if (typeof ClipDemoPage !== "undefined") return ClipDemoPage.fail(message);
    if (document.getElementById("failed")) return;
    const notice = document.createElement("pre");
    notice.id = "failed";
    notice.setAttribute("role", "alert");
    notice.textContent = message;
    const loading = document.getElementById("loading");
    if (loading) loading.replaceWith(notice);
    else (document.getElementById("clipdemo") || document.body).appendChild(notice);
    root.dataset.clipdemo = "failed";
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
          fail("clipdemo: cannot load " + name + ": the page was opened as a file; its folder " +
               "must be served over HTTP (for example by python3 -m http.server in it) and the " +
               "page opened from there");
          return;
        }
        fetch(script.src, { method: "HEAD", cache: "no-store" }).then(
          (response) => fail("clipdemo: cannot load " + name + ": " + (response.ok
            ? "the browser refused it"
            : ("the server answered " + response.status + " " + response.statusText).trim())),
          (error) => fail("clipdemo: cannot load " + name + ": it could not be fetched (" +
                          error.message + ")"));
        return;
      }
      if (!(event instanceof ErrorEvent)) return;
      // While loading, any uncaught error stops the start. Once running, a trap of the wasm
      // (a WebAssembly.RuntimeError) leaves the program's memory in no state to go on with.
      const state = root.dataset.clipdemo;
      const trap = typeof WebAssembly === "object" && event.error instanceof WebAssembly.RuntimeError;
      const where = event.filename ? " (" + fileName(event.filename) + ":" + event.lineno + ")" : "";
      if (state === "loading")
        fail("clipdemo: the program failed while starting: " + event.message + where);
      else if (state === "running" && trap)
        fail("clipdemo: the program stopped: " + event.message + where);
    },
    true
  );
})();

// The program's wasm module, or an error naming the file and why it is not the program: one
// that cannot be fetched, is cut short, is not a module, or is a web page sent in its place.
var ClipDemoWasm = (function () {
  "use strict";
  const NAME = "clipdemo.wasm";
  const url = new URL(NAME, document.currentScript.src).href;

  function failure(cause) {
    return new Error("clipdemo: cannot load " + NAME + ": " + cause);
  }

  // Why bytes that did not compile are not the program.
  function diagnose(bytes, error) {
    const head = new TextDecoder().decode(bytes.subarray(0, 512)).trimStart();
    if (bytes.length === 0) return failure("the file is empty");
    if (head.startsWith("<"))
      return failure("the server sent a web page in its place, not the program");
    if (bytes[0] !== 0 || bytes[1] !== 0x61 || bytes[2] !== 0x73 || bytes[3] !== 0x6d)
      return failure("the file is not a WebAssembly module (it does not begin with one's " +
                     "magic number)");
    return failure("the file is truncated or damaged (" + bytes.length + " bytes: " +
                   error.message + ")");
  }

  async function compile() {
    let response;
    try {
      response = await fetch(url, { credentials: "same-origin" });
    } catch (error) {
      if (location.protocol === "file:")
        throw failure("the page was opened as a file; its folder must be served over HTTP " +
                      "(for example by python3 -m http.server in it) and the page opened from " +
                      "there");
      throw failure("it could not be fetched (" + error.message + ")");
    }
    if (!response.ok)
      throw failure(("the server answered " + response.status + " " + response.statusText).trim());
    // Compiled as it arrives when served as wasm; a server that names it otherwise still works.
    const type = response.headers.get("Content-Type") || "";
    if (typeof WebAssembly.compileStreaming === "function" && /^application\/wasm\b/.test(type)) {
      const copy = response.clone(); // read only to say what went wrong
      try {
        return await WebAssembly.compileStreaming(response);
      } catch (error) {
        throw diagnose(new Uint8Array(await copy.arrayBuffer()), error);
      }
    }
    const bytes = new Uint8Array(await response.arrayBuffer());
    try {
      return await WebAssembly.compile(bytes);
    } catch (error) {
      throw diagnose(bytes, error);
    }
  }

  const module = typeof WebAssembly === "object" ? compile() :
    Promise.reject(failure("this browser runs no WebAssembly"));
  module.catch(() => {}); // reported when the program's script takes it
  return { module: module };
})();
