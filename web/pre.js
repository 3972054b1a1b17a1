// What the game needs of its page, run before main: the saved files kept in IndexedDB, the wait
// between frames (platform/web/frame_pacing_web.cpp) and the page's own timing of the frames.

// The game keeps its settings and progress where the desktop keeps them, under HOME.
const savedFolders = ['/home/web_user/.config/tetherlink', '/home/web_user/.local/share/tetherlink'];

Module.tetherlink = {
  firstFrameMs: null,  // from the start of the page's navigation to the first frame shown
  busyMs: [],          // the main thread's time in the game for each of the last frames
  saves: 0,            // writes of the saved files that reached IndexedDB
  due: 0,              // when the next frame is due, in animation-frame time
  resumed: null,

  frameShown() {
    if (this.firstFrameMs === null) this.firstFrameMs = performance.now();
  },

  // Frames at 60 a second: every animation frame on a 60 Hz display, every other one on 120 Hz.
  // A late frame is not made up. A hidden tab has no animation frames; a timer wakes the game
  // ten times a second (the browser may make it fewer) so that it sees the tab go and pauses.
  async nextFrame() {
    const now = performance.now();
    if (this.resumed !== null) {
      this.busyMs.push(now - this.resumed);
      if (this.busyMs.length > 600) this.busyMs.shift();
    }
    if (document.hidden) {
      await new Promise((wake) => setTimeout(wake, 100));
    } else {
      const period = 1000 / 60;
      let time;
      do time = await new Promise(requestAnimationFrame);
      while (time < this.due - period / 4);
      this.due = Math.max(this.due + period, time);
    }
    this.resumed = performance.now();
  },

  // The text of a saved file (settings.ini, progress.ini), or null.
  savedText(name) {
    for (const folder of savedFolders) {
      try {
        return FS.readFile(folder + '/' + name, { encoding: 'utf8' });
      } catch (e) {}
    }
    return null;
  },
};

// A write of a saved file ends with a rename onto its name (app/atomic_file.cpp), a removal with an
// unlink: either sends the folders to IndexedDB. Writes that come while one is on its way go together
// in the next.
function persistSavedFiles() {
  let writing = false, again = false;
  const write = () => {
    if (writing) { again = true; return; }
    writing = true;
    FS.syncfs(false, (error) => {
      writing = false;
      if (error) console.warn('the saved files could not be stored:', error);
      else Module.tetherlink.saves++;
      if (again) { again = false; write(); }
    });
  };
  const saved = (path) => savedFolders.some((folder) => String(path).startsWith(folder + '/'));
  for (const name of ['rename', 'unlink']) {
    const original = FS[name];
    FS[name] = function (path, ...rest) {
      const result = original.call(this, path, ...rest);
      if (saved(path) || saved(rest[0])) write();
      return result;
    };
  }
}

Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  for (const folder of savedFolders) {
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
  }
  addRunDependency('saved files');
  FS.syncfs(true, (error) => {
    if (error) console.warn('the saved files could not be read:', error);
    removeRunDependency('saved files');
  });
  persistSavedFiles();
});
