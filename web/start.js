// Runs before the program's script. Until the program shows its form the page says that it is
// loading; when the program's script cannot be fetched, or fails while it starts, it says why
// in the form's place. Later failures the program's own page side reports.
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
