// Runs before the game starts in a page: its data folder lives in the browser's storage (IndexedDB),
// read in before the first frame and written back after every change the game commits.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.KENMORA_DATA_DIR = '/kenmora';
  Module.FS = FS;  // for the page's own tools and its test
  Module.IDBFS = IDBFS;
  // The storage's connection is opened again once the browser has closed it (its storage cleared
  // under the page), and a connection that could not be opened is an error, never a set of nothing.
  var getDB = IDBFS.getDB;
  IDBFS.getDB = function (name, callback) {
    getDB(name, function (error, db) {
      if (!error && !db) error = new Error('the browser refused to open its storage');
      if (db && !db.kenmoraWatched) {
        db.kenmoraWatched = true;
        db.addEventListener('close', function () { if (IDBFS.dbs[name] === db) delete IDBFS.dbs[name]; });
        db.onversionchange = function () { db.close(); if (IDBFS.dbs[name] === db) delete IDBFS.dbs[name]; };
      }
      callback(error, db);
    });
  };
  // The library's own error paths answer nothing (an arrow function's `this.error`), which reads as
  // an empty set, or never answer: a failed read or write is an error here, answered once.
  var getRemoteSet = IDBFS.getRemoteSet;
  IDBFS.getRemoteSet = function (mount, callback) {
    getRemoteSet(mount, function (error, set) {
      if (!error && !set) error = new Error('the browser\'s storage could not be read');
      callback(error, set);
    });
  };
  var reconcile = IDBFS.reconcile;
  IDBFS.reconcile = function (src, dst, callback) {
    var answered = false;
    function answer(error) {
      if (answered) return;
      answered = true;
      callback(error);
    }
    var db = src.type === 'remote' ? src.db : dst.db;
    if (db) {
      var open = IDBDatabase.prototype.transaction;
      db.transaction = function () {
        var transaction = open.apply(db, arguments);
        transaction.addEventListener('abort', function () {
          answer(transaction.error || new Error('the browser\'s storage refused the write'));
        });
        return transaction;
      };
    }
    try {
      reconcile(src, dst, answer);
    } catch (error) {
      answer(error);
    } finally {
      if (db) delete db.transaction;
    }
  };
  FS.mkdir('/kenmora');
  // A browser without IndexedDB (a private mode, some embedded views) plays from memory: the game
  // starts all the same and shows its "could not save" band from the first frame.
  var storage = null;
  try {
    storage = window.indexedDB || null;
  } catch (error) {
    storage = null;  // reading it can throw where storage is forbidden
  }
  if (!storage) {
    Module.kenmoraNoStorage = true;
    console.error('storage: this browser keeps no saved game (no IndexedDB); playing from memory');
    return;
  }
  FS.mount(IDBFS, {}, '/kenmora');
  addRunDependency('kenmora-storage');
  // A storage that never answers (or throws) must not keep the game from starting.
  var started = false;
  function start(error) {
    if (started) return;
    started = true;
    if (error) console.error('storage: cannot read the saved game: ' + error);
    removeRunDependency('kenmora-storage');
  }
  var waited = setTimeout(function () { start(new Error('the browser\'s storage did not answer')); }, 10000);
  try {
    FS.syncfs(true, function (error) {
      clearTimeout(waited);
      start(error);
    });
  } catch (error) {
    clearTimeout(waited);
    start(error);
  }
});

// The journal: each change the game commits is written at once to the page's local storage, which
// a page that closes the next moment still keeps, and dropped once a write of the data folder that
// holds it has ended. A visit applies what an earlier one left in it before the game reads its
// records (the game asks through Module.kenmoraPending), in the order the changes were made.
(function () {
  var KEY = 'kenmora-journal';
  function read() {
    try {
      var list = JSON.parse(localStorage.getItem(KEY) || '[]');
      return Array.isArray(list) ? list : [];
    } catch (error) {
      console.error('storage: the journal cannot be read: ' + error);
      return [];
    }
  }
  var entries = read();  // [{ n: number, c: [[key, value or null], ...] }], oldest first
  var last = entries.reduce(function (most, entry) { return Math.max(most, entry.n || 0); }, 0);
  // A long journal (writes failing for a while) keeps only each key's last change, all in one
  // entry: played again in order, it leaves the same records.
  function coalesce() {
    if (entries.length <= 20) return;
    var latest = new Map();
    entries.forEach(function (entry) {
      (entry.c || []).forEach(function (change) { latest.delete(change[0]); latest.set(change[0], change); });
    });
    entries = [{ n: last, c: Array.from(latest.values()) }];
  }
  function write() {
    coalesce();
    try {
      if (entries.length) localStorage.setItem(KEY, JSON.stringify(entries));
      else localStorage.removeItem(KEY);
    } catch (error) {
      console.error('storage: a change could not be kept at once: ' + error);
    }
  }
  Module.kenmoraJournal = function (changes) {
    entries.push({ n: ++last, c: JSON.parse(changes) });
    write();
  };
  Module.kenmoraPending = function () {
    return JSON.stringify(entries.reduce(function (all, entry) { return all.concat(entry.c || []); }, []));
  };
  Module.kenmoraJournalEnd = function () { return last; };
  Module.kenmoraJournalWritten = function (upTo) {
    entries = entries.filter(function (entry) { return entry.n > upTo; });
    write();
  };
})();

// Writes the data folder back; a request while a write runs is done once that one ends. A write
// that fails (storage cleared while the page is open, or full) is told to the game once, which
// shows its "could not save" band, and is tried again every 3 s with the database opened afresh.
// A page that is hidden or left writes at once; the journal keeps what it could not finish.
(function () {
  var writing = false;
  var again = false;
  var failing = false;
  var retry = null;
  Module.kenmoraPersist = function () {
    if (Module.kenmoraNoStorage) return;  // nowhere to write: the game says so (see onFrame)
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    var upTo = Module.kenmoraJournalEnd();
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) {
        console.error('storage: cannot save the game: ' + error);
        // The next try opens the storage afresh.
        Object.keys(IDBFS.dbs).forEach(function (name) { delete IDBFS.dbs[name]; });
        if (!failing && Module._kenmora_storage_failed) Module._kenmora_storage_failed();
        failing = true;
        if (!retry) {
          retry = setTimeout(function () { retry = null; Module.kenmoraPersist(); }, 3000);
        }
      } else {
        Module.kenmoraJournalWritten(upTo);
        if (failing) {
          failing = false;
          console.log('storage: saved again');
        }
      }
      if (again) {
        again = false;
        Module.kenmoraPersist();
      }
      if (!writing && Module.onPersisted) Module.onPersisted();
    });
  };
})();

// The game plays only while it is seen: a hidden or left page, or one turned upright (which shows
// the page's "turn your phone"), pauses it at once, from the page's own event, with the clock
// stored and the sound held; the input the page took just before is played first. Seen again, it
// goes on where it was.
(function () {
  var upright = window.matchMedia('(orientation: portrait)');
  var told = true;  // the game starts seen
  function tell(seen) {
    if (seen === told || !Module._kenmora_page_seen) return;
    told = seen;
    Module._kenmora_page_seen(seen ? 1 : 0);
  }
  function look() { tell(document.visibilityState !== 'hidden' && !upright.matches); }
  Module.kenmoraLook = look;
  document.addEventListener('visibilitychange', function () {
    look();
    if (document.visibilityState === 'hidden') Module.kenmoraPersist();
  });
  upright.addEventListener('change', look);
  window.addEventListener('pagehide', function () {
    tell(false);
    Module.kenmoraPersist();
  });
  window.addEventListener('pageshow', look);
})();

// Each drawn frame reports its cost; the first one is noted with the time since the page began
// to load. A page that wants the costs sets Module.frameTimes to an array.
Module.onFrame = function (milliseconds) {
  if (Module.firstFrameAt === undefined) {
    Module.firstFrameAt = performance.now();
    console.log('first frame: ' + Math.round(Module.firstFrameAt) + ' ms after the page began to load');
    Module.kenmoraLook();  // a page that starts hidden or upright pauses at once
    if (Module.kenmoraNoStorage && Module._kenmora_storage_failed) Module._kenmora_storage_failed();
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
