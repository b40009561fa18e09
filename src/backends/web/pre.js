// The page's side of the browser build, run before the game's main: the command line from the
// page's query, log lines to the console, the data folder in IndexedDB, the safe-area insets,
// and the figures the page's test reads (Module.crewhunt).
(function () {
  "use strict";

  // ?autoplay&levels=2&seed=1 is --autoplay --levels 2 --seed 1. (No destructuring here:
  // emscripten's JavaScript minifier mangles it.)
  const args = [];
  new URLSearchParams(location.search).forEach((value, name) => {
    args.push("--" + name);
    if (value !== "") args.push(value);
  });
  Module.arguments = args;

  Module.print = (line) => console.log(line);
  Module.printErr = (line) => {
    if (line.startsWith("error: ") || line.startsWith("crewhunt: ")) console.error(line);
    else if (line.startsWith("warning: ")) console.warn(line);
    else console.log(line);
  };

  const state = {
    frames: [],           // milliseconds each frame took, the latest last
    firstFrameAt: null,   // performance.now() when the first frame was done
    insets: [0, 0, 0, 0], // safe-area insets in CSS pixels: top, right, bottom, left
    persisted: 0,         // write-backs to IndexedDB finished
    recordFrame(ms) {
      if (state.firstFrameAt === null) state.firstFrameAt = performance.now();
      state.frames.push(ms);
      if (state.frames.length > 1200) state.frames.splice(0, 600);
    },
  };
  Module.crewhunt = state;

  // Reads env(safe-area-inset-*) through a probe element styled with them (index.html).
  function readInsets() {
    const probe = document.getElementById("safe-area");
    if (!probe) return;
    const style = getComputedStyle(probe);
    state.insets = ["paddingTop", "paddingRight", "paddingBottom", "paddingLeft"].map((side) => parseFloat(style[side]) || 0);
  }
  readInsets();
  addEventListener("resize", readInsets);
  addEventListener("orientationchange", readInsets);

  // One write-back at a time; a request during one makes one more after it, so none is lost.
  const dataRoot = "/idb";
  let writing = false;
  let again = false;
  state.persist = function persist() {
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, (error) => {
      writing = false;
      if (error) console.warn("crewhunt: could not write the data folder to IndexedDB: " + error);
      else state.persisted++;
      if (again) {
        again = false;
        persist();
      }
    });
  };
  addEventListener("pagehide", () => state.persist());

  // The data folder ($XDG_DATA_HOME/crewhunt) lives in IndexedDB, read back before main starts.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    ENV.XDG_DATA_HOME = dataRoot;
    ENV.SDL_VIDEODRIVER = "emscripten";
    FS.mkdir(dataRoot);
    FS.mount(IDBFS, {}, dataRoot);
    addRunDependency("crewhunt-data");
    FS.syncfs(true, (error) => {
      if (error) console.warn("crewhunt: could not read the data folder from IndexedDB: " + error);
      removeRunDependency("crewhunt-data");
    });
  });
})();
