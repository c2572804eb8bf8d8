// The page around the game: the Module the program runs in, the user's folder kept in
// IndexedDB, full screen, saved games taken out and put in, and what the page shows once the
// game has ended or stopped.
'use strict';

(function () {
  // The user's folder, as the desktop's ~/.local/share/zentrix: the game keeps its slots in
  // Savegame/ below it. Mounted over IndexedDB before the program starts.
  const userFolder = '/zentrix-user';
  const saveFolder = userFolder + '/Savegame';
  const slotCount = 5;
  // A slot file is at most a few kilobytes (the largest wave's is under 15 KB); anything far
  // larger is not a saved game.
  const largestSaveFile = 64 * 1024;

  const canvas = document.getElementById('canvas');
  const bar = document.getElementById('bar');
  const stage = document.getElementById('stage');
  const saves = document.getElementById('saves');

  // What the page tells whoever watches it (the browser test, the figures script).
  const status = {
    started: performance.now(),
    firstPicture: 0,
    pictures: 0,
    ticks: 0,
    ready: false,
    ended: false,
    failed: '',
    savesPersisted: 0,
  };

  // Writes the user's folder through to IndexedDB, one sync at a time (the game's saves and the
  // page's imports may ask at once). Resolves to null when done, else the error.
  let syncing = Promise.resolve(null);
  function persist() {
    syncing = syncing.then(() => new Promise(resolve => {
      Module.FS.syncfs(false, error => {
        if (!error)
          status.savesPersisted++;
        resolve(error || null);
      });
    }));
    return syncing;
  }

  function mountUserFolder() {
    const FS = Module.FS;
    FS.mkdir(userFolder);
    FS.mount(FS.filesystems.IDBFS, {}, userFolder);
    Module.addRunDependency('zentrix-user-folder');
    FS.syncfs(true, error => {
      // Without IndexedDB (a private window may refuse it) the game still runs; its saves last
      // only as long as the page, and saving says so.
      if (error)
        console.warn('zentrix: the saved games could not be read:', error);
      Module.removeRunDependency('zentrix-user-folder');
    });
  }

  function fail(why) {
    if (status.ended)
      return;
    status.failed = String(why);
    document.getElementById('failed-why').textContent = status.failed;
    document.getElementById('failed').hidden = false;
    stage.hidden = true;
    bar.hidden = true;
  }

  window.Module = {
    canvas: canvas,
    // A page is a window of the browser's: the game fits itself to it and follows its size.
    arguments: ['--window'],
    preRun: [mountUserFolder],
    zentrixUserFolder: userFolder,
    zentrixStatus: status,
    zentrixPersist: persist,
    zentrixEnded: ended,
    print: text => console.log(text),
    printErr: text => console.warn(text),
    onRuntimeInitialized: () => { status.ready = true; },
    onAbort: why => fail('The program stopped: ' + why),
  };
  window.zentrixStatus = status;

  // --- the loop's wake-up --------------------------------------------------------------------
  // The program sleeps between ticks; input ends the sleep at once. The wake goes through a
  // message, a task of its own, so that SDL's listeners for the same event have queued it by
  // the time the program looks.
  const wakeChannel = new MessageChannel();
  wakeChannel.port1.onmessage = () => { if (Module.zentrixWake) Module.zentrixWake(); };
  const wakeSoon = () => wakeChannel.port2.postMessage(0);
  for (const type of ['mousemove', 'mousedown', 'mouseup', 'wheel', 'keydown', 'keyup',
    'keypress', 'touchstart', 'touchend', 'touchmove', 'resize', 'focus', 'blur']) {
    window.addEventListener(type, wakeSoon, { capture: true, passive: true });
  }
  document.addEventListener('visibilitychange', wakeSoon);
  document.addEventListener('fullscreenchange', wakeSoon);

  // --- full screen ---------------------------------------------------------------------------
  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
      return;
    }
    stage.requestFullscreen({ navigationUI: 'hide' }).then(() => {
      // Escape is the game's key (its menu): where the browser allows, the page keeps it, and
      // the player holds Escape to leave full screen, as the browser says.
      if (navigator.keyboard && navigator.keyboard.lock)
        navigator.keyboard.lock(['Escape']).catch(() => {});
    }).catch(() => {});
  }
  document.getElementById('full-screen').addEventListener('click', () => {
    toggleFullScreen();
    canvas.focus();
  });

  // Keys the page keeps from the game: F9 (full screen), F11 (the browser's own full screen,
  // which the game must not take for its own switch), and every key while a page dialog is open.
  window.addEventListener('keydown', event => {
    if (event.code === 'F9' && !saves.open) {
      event.preventDefault();
      event.stopImmediatePropagation();
      if (!event.repeat)
        toggleFullScreen();
    } else if (event.code === 'F11' || saves.open) {
      event.stopImmediatePropagation();
    }
  }, true);
  for (const type of ['keyup', 'keypress']) {
    window.addEventListener(type, event => {
      if (event.code === 'F9' || event.code === 'F11' || saves.open)
        event.stopImmediatePropagation();
    }, true);
  }

  // The bar fades a few seconds after the pointer last came near it.
  let quietTimer = 0;
  function wakeBar() {
    bar.classList.remove('quiet');
    clearTimeout(quietTimer);
    quietTimer = setTimeout(() => bar.classList.add('quiet'), 3000);
  }
  window.addEventListener('mousemove', event => {
    if (event.clientY < 60)
      wakeBar();
  }, { passive: true });
  wakeBar();

  // --- saved games out and in ----------------------------------------------------------------
  // A slot's name: its first 30 bytes, one character each (the game writes Windows-1252).
  const nameDecoder = new TextDecoder('windows-1252');

  function slotPath(slot) { return saveFolder + '/Game' + slot + '.sav'; }

  function readSlot(slot) {
    try {
      return Module.FS.readFile(slotPath(slot));
    } catch (e) {
      return null;
    }
  }

  function note(text) { document.getElementById('saves-note').textContent = text; }

  function listSlots() {
    const list = document.getElementById('slot-list');
    list.textContent = '';
    for (let slot = 1; slot <= slotCount; slot++) {
      const bytes = readSlot(slot);
      const row = list.insertRow();
      row.insertCell().textContent = String(slot);
      const name = row.insertCell();
      name.className = 'name';
      name.textContent = bytes && bytes.length
        ? nameDecoder.decode(bytes.subarray(0, 30)).replace(/\0/g, ' ').trimEnd() || '(no name)'
        : '(empty)';
      const cell = row.insertCell();
      if (bytes && bytes.length) {
        const take = document.createElement('button');
        take.type = 'button';
        take.id = 'download-' + slot;
        take.textContent = 'Download Game' + slot + '.sav';
        take.addEventListener('click', () => download(slot));
        cell.appendChild(take);
      }
    }
  }

  function download(slot) {
    const bytes = readSlot(slot);
    if (!bytes)
      return;
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = 'Game' + slot + '.sav';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  async function putIn(file, slot) {
    if (file.size > largestSaveFile) {
      note(file.name + ' is ' + file.size + ' bytes long: too long for a saved game.');
      return;
    }
    const bytes = new Uint8Array(await file.arrayBuffer());
    const FS = Module.FS;
    try {
      if (!FS.analyzePath(saveFolder).exists)
        FS.mkdir(saveFolder);
      // Written beside and renamed over the slot, as the game writes its own: a reader finds
      // the old file or the new one, never half of one.
      const fresh = saveFolder + '/.Game' + slot + '.sav.new';
      FS.writeFile(fresh, bytes);
      FS.rename(fresh, slotPath(slot));
    } catch (e) {
      note('Slot ' + slot + ' could not be written: ' + e);
      return;
    }
    const error = await persist();
    note(error ? 'Slot ' + slot + ' holds ' + file.name + ' until the page closes; the browser '
      + 'would not keep it: ' + error
      : 'Slot ' + slot + ' now holds ' + file.name + '. Load it from the game\'s menu.');
    status.imported = (status.imported || 0) + 1;
    listSlots();
  }

  document.getElementById('open-saves').addEventListener('click', () => {
    if (!status.ready)
      return;
    note('');
    listSlots();
    saves.showModal();
  });
  document.getElementById('import-file').addEventListener('change', event => {
    const file = event.target.files[0];
    const slot = Number(document.getElementById('import-slot').value);
    event.target.value = '';
    if (file)
      putIn(file, slot);
  });
  saves.addEventListener('close', () => canvas.focus());

  // --- the end -------------------------------------------------------------------------------
  function ended() {
    status.ended = true;
    if (document.fullscreenElement)
      document.exitFullscreen();
    stage.hidden = true;
    bar.hidden = true;
    if (saves.open)
      saves.close();
    document.getElementById('ended').hidden = false;
    document.getElementById('play-again').focus();
  }
  document.getElementById('play-again').addEventListener('click', () => location.reload());

  window.addEventListener('error', event => {
    // The program leaves by an exception its runtime knows; anything else stopped it.
    if (!status.ended && event.message && !/ExitStatus|unwind/.test(event.message))
      fail(event.message);
  });

  canvas.focus();
})();
