// The page around the game: loading bar, full screen and landscape on the first touch, the
// preference folder kept in the browser's storage, and the frame-time figure.
(function () {
  var bar = document.querySelector('#loading div');
  Module.setStatus = function (text) {
    var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
    if (m && bar) bar.style.width = (100 * Number(m[1]) / Number(m[2])) + '%';
  };
  Module.onRuntimeInitialized = function () {
    var loading = document.getElementById('loading');
    if (loading) loading.className = 'done';
  };

  // Only these options may come from the address (?scene=2&seed=7): the rest name files.
  var query = new URLSearchParams(location.search);
  Module.arguments = [];
  ['scene', 'seed'].forEach(function (name) {
    var value = query.get(name);
    if (value !== null && /^\d{1,9}$/.test(value)) Module.arguments.push('--' + name, value);
  });

  // SDL keeps its per-user folder under /libsdl: that folder lives in IndexedDB.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir('/libsdl');
    FS.mount(IDBFS, {}, '/libsdl');
    addRunDependency('quiver-storage');
    FS.syncfs(true, function (error) {
      if (error) console.warn('saved preferences could not be read: ' + error);
      removeRunDependency('quiver-storage');
    });
  });
  var syncing = false, again = false;
  // True while a write to the browser's storage is under way or queued.
  Module.quiverStorageBusy = function () { return syncing || again; };
  Module.quiverPersist = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (error) {
      if (error) console.warn('preferences could not be saved: ' + error);
      syncing = false;
      if (again) { again = false; Module.quiverPersist(); }
    });
  };

  // A phone plays in full screen and landscape; browsers allow asking only on a touch.
  function goFullScreen() {
    var root = document.documentElement;
    var ask = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!ask || document.fullscreenElement) return;
    Promise.resolve(ask.call(root, { navigationUI: 'hide' })).then(function () {
      if (screen.orientation && screen.orientation.lock)
        return screen.orientation.lock('landscape');
    }).catch(function () { /* refused: the game plays as the page is */ });
  }
  window.addEventListener('touchend', goFullScreen, { once: true });

  if (query.has('stats')) {
    setInterval(function () {
      var stats = document.getElementById('stats');
      if (stats && Module.quiverFrameMs !== undefined)
        stats.textContent = Module.quiverFrameMs.toFixed(2) + ' ms/frame';
    }, 500);
  }
})();
