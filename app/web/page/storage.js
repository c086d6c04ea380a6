// The game's data folder lives in IndexedDB: it is read in before the program starts
// and written back whenever the program asks (after each save, when the page is hidden).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('juicestand-storage');
  FS.syncfs(true, function (error) {
    if (error) console.warn('juicestand: the saved progress could not be read from the browser: ' + error);
    removeRunDependency('juicestand-storage');
  });
});

Module.juicestandStorage = {
  busy: false,
  again: false,
  done: 0,  // flushes finished, for the page and its tests
  flush: function () {
    var storage = Module.juicestandStorage;
    if (storage.busy) {
      storage.again = true;
      return;
    }
    storage.busy = true;
    FS.syncfs(false, function (error) {
      storage.busy = false;
      if (error) console.warn('juicestand: progress could not be written to the browser: ' + error);
      else storage.done++;
      if (storage.again) {
        storage.again = false;
        storage.flush();
      }
    });
  },
};
