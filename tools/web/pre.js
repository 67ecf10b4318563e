// Runs before the game starts in a page: its data folder lives in the browser's storage (IndexedDB),
// read in before the first frame and written back after every change the game commits.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.KENMORA_DATA_DIR = '/kenmora';
  Module.FS = FS;  // for the page's own tools and its test
  FS.mkdir('/kenmora');
  FS.mount(IDBFS, {}, '/kenmora');
  addRunDependency('kenmora-storage');
  FS.syncfs(true, function (error) {
    if (error) console.error('storage: cannot read the saved game: ' + error);
    removeRunDependency('kenmora-storage');
  });
});

// Writes the data folder back; a request while a write runs is done once that one ends.
(function () {
  var writing = false;
  var again = false;
  Module.kenmoraPersist = function () {
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) console.error('storage: cannot save the game: ' + error);
      if (again) {
        again = false;
        Module.kenmoraPersist();
      }
      if (!writing && Module.onPersisted) Module.onPersisted();
    });
  };
})();

// Each drawn frame reports its cost; the first one is noted with the time since the page began
// to load. A page that wants the costs sets Module.frameTimes to an array.
Module.onFrame = function (milliseconds) {
  if (Module.firstFrameAt === undefined) {
    Module.firstFrameAt = performance.now();
    console.log('first frame: ' + Math.round(Module.firstFrameAt) + ' ms after the page began to load');
  }
  if (Module.frameTimes) Module.frameTimes.push(milliseconds);
};

// Shares the text, the address and the picture at path: through the browser's share sheet where
// it has one (with the picture where it takes files), else the text to the clipboard and the
// picture downloaded.
Module.kenmoraShare = function (text, url, path) {
  var file = null;
  try {
    file = new File([FS.readFile(path)], 'kenmora.png', { type: 'image/png' });
  } catch (error) {
    console.error('share: cannot read the picture: ' + error);
  }
  var shared = { text: text, url: url };
  if (file && navigator.canShare && navigator.canShare({ files: [file] })) shared.files = [file];
  if (navigator.share) {
    navigator.share(shared).catch(function () {});
    return;
  }
  if (navigator.clipboard) navigator.clipboard.writeText(text + '\n' + url).catch(function () {});
  if (file) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = 'kenmora.png';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  }
};
