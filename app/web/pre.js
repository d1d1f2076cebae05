// Runs inside the module before main: the per-user folder lives in the
// browser's IndexedDB, read in before the game starts and written back after
// every change; the clipboard goes through the page.
(function () {
  var USER_DIR = '/libsdl/Bramblewick';

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir('/libsdl');
    FS.mkdir(USER_DIR);
    FS.mount(IDBFS, {}, USER_DIR);
    addRunDependency('bwick-storage');
    FS.syncfs(true, function (err) {
      if (err) console.error('Storage: cannot read the saved stories: ' + err);
      removeRunDependency('bwick-storage');
    });
  });

  // One flush at a time; requests during a flush fold into one more run after it.
  var flushing = false;
  var again = false;
  var failed = false;
  Module.bwickFlushStorage = function () {
    if (flushing) {
      again = true;
      return;
    }
    flushing = true;
    FS.syncfs(false, function (err) {
      if (err) console.error('Storage: cannot save: ' + err);
      failed = !!err;
      flushing = false;
      if (again) {
        again = false;
        Module.bwickFlushStorage();
      }
    });
  };
  // 0: everything asked for is in the browser's storage; 1: a flush is still running;
  // 2: the last flush failed.
  Module.bwickStorageState = function () {
    if (flushing) return 1;
    return failed ? 2 : 0;
  };

  // A hidden or closed tab may never run another frame: the game keeps the story now,
  // between frames, and its save asks for the flush above.
  function pageHiding() {
    if (Module._bwick_page_hiding) Module._bwick_page_hiding();
  }
  window.addEventListener('pagehide', pageHiding);
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) pageHiding();
  });

  // The page's clipboard answers only asynchronously, and the game asks within
  // a frame: the page keeps the last text it read, refreshed whenever the
  // player presses something (a paste button included) or the tab comes back.
  Module.bwickClipboard = '';
  function refreshClipboard() {
    if (!navigator.clipboard || !navigator.clipboard.readText) return;
    navigator.clipboard.readText().then(function (t) {
      Module.bwickClipboard = t;
    }, function () {});
  }
  Module.bwickRefreshClipboard = refreshClipboard;
  Module.bwickSetClipboard = function (text) {
    Module.bwickClipboard = text;
    if (navigator.clipboard && navigator.clipboard.writeText)
      navigator.clipboard.writeText(text).catch(function () {});
  };
  ['pointerdown', 'keydown', 'focus'].forEach(function (name) {
    window.addEventListener(name, refreshClipboard, true);
  });
  document.addEventListener('visibilitychange', function () {
    if (!document.hidden) refreshClipboard();
  });
  document.addEventListener('paste', function (e) {
    var t = e.clipboardData && e.clipboardData.getData('text/plain');
    if (t) Module.bwickClipboard = t;
  });
})();
