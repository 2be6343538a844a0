// The page around the game (dashline.js): the saved progress on IndexedDB, one game per
// browser, the phone's back key, the background, fullscreen, and what the page says while the
// game cannot be seen yet.
'use strict';

(function () {
    const saveFolder = '/save';
    const canvas = document.getElementById('canvas');
    const notice = document.getElementById('notice');
    const spinner = document.getElementById('spinner');
    const message = document.getElementById('message');

    function say(text, { busy = false, button = null } = {}) {
        notice.hidden = false;
        spinner.hidden = !busy;
        message.textContent = text;
        if (button) {
            const b = document.createElement('button');
            b.textContent = button.label;
            b.onclick = button.action;
            message.append(document.createElement('br'), b);
        }
    }

    if (!document.createElement('canvas').getContext('webgl2')) {
        say('Dashline needs WebGL2, which this browser does not offer (or has switched off). ' +
            'Try a current Chrome, Firefox, Safari or Edge.');
        return;
    }

    // The page's own gestures never reach the browser: no menu on a long press or right click.
    for (const type of ['contextmenu', 'selectstart', 'dragstart'])
        document.addEventListener(type, (e) => e.preventDefault());
    document.addEventListener('touchmove', (e) => e.preventDefault(), { passive: false });

    // ---- Saved progress: the store's folder lives on IndexedDB -------------------------------
    // Written back at most once a second after the files change, and at once when the page is
    // hidden or closed. Where IndexedDB is refused (private browsing, a locked-down browser)
    // the game plays from memory.
    const persistence = { usable: true, busy: false, again: false, stamps: '' };

    function fileStamps() {
        try {
            return FS.readdir(saveFolder).filter((n) => n !== '.' && n !== '..')
                .map((n) => n + ':' + FS.stat(saveFolder + '/' + n).mtime.getTime()).join(',');
        } catch {
            return '';
        }
    }

    function persist() {
        if (!persistence.usable) return;
        if (persistence.busy) {
            persistence.again = true;
            return;
        }
        persistence.busy = true;
        const stamps = fileStamps();
        FS.syncfs(false, (error) => {
            persistence.busy = false;
            if (error) console.log('Dashline: the saved progress could not be written back: ' + error);
            else persistence.stamps = stamps;
            if (persistence.again) {
                persistence.again = false;
                persist();
            }
            window.dispatchEvent(new Event('dashline-saved'));
        });
    }

    function persistIfChanged() {
        if (fileStamps() !== persistence.stamps) persist();
    }

    function mountSaveFolder() {
        FS.mkdir(saveFolder);
        if (!window.indexedDB) return refused('no IndexedDB');
        FS.mount(IDBFS, {}, saveFolder);
        addRunDependency('saved-progress');
        FS.syncfs(true, (error) => {
            if (error) refused(error);
            else persistence.stamps = fileStamps();
            removeRunDependency('saved-progress');
        });
    }

    function refused(why) {
        persistence.usable = false;
        console.log('Dashline: this browser keeps no saved progress (' + why + '); playing from memory');
    }

    // ---- The game ----------------------------------------------------------------------------
    // Two builds: with threads (the store's background work on a thread of its own) where the
    // page is cross-origin isolated, the browser's condition for shared memory; else one thread.
    const build = self.crossOriginIsolated ? { variant: 'threads', script: 'dashline-threads.js' }
                                           : { variant: 'single', script: 'dashline.js' };
    window.dashlineVariant = build.variant;
    let ready = false;  // the game's functions can be called
    const gameReady = () => ready;

    function onGameEvent(what) {
        if (what === 'first-frame') {
            notice.hidden = true;
            window.dashlineFirstFrameAt = performance.now();
        } else if (what === 'no-webgl2') {
            say('Dashline could not start WebGL2 on this device.');
        } else if (what === 'quit') {
            persist();
            say('Thanks for playing.', { button: { label: 'Play again', action: () => location.reload() } });
        }
    }

    function hidden(isHidden) {
        if (!gameReady()) return;
        Module._dl_web_hidden(isHidden ? 1 : 0);
        if (isHidden) persist();
    }

    let gameLoading = false;
    function startGame() {
        if (staleBuild) {
            location.reload();
            return;
        }
        gameLoading = true;
        say('Loading Dashline…', { busy: true });
        window.Module = {
            canvas,
            arguments: ['--prefs', saveFolder + '/prefs.db',
                        '--size', innerWidth + 'x' + innerHeight].concat(extraArguments()),
            preRun: [mountSaveFolder],
            onRuntimeInitialized: () => { ready = true; },
            onGameEvent,
            print: (text) => console.log(text),
            printErr: (text) => console.log(text),
            setStatus: () => {},
        };
        const script = document.createElement('script');
        script.src = build.script;
        script.onerror = () => say('Dashline could not be loaded. Check the connection and reload.');
        document.body.append(script);
        setInterval(() => { if (gameReady()) persistIfChanged(); }, 1000);
        document.addEventListener('visibilitychange', () => hidden(document.hidden));
        addEventListener('pagehide', () => hidden(true));
    }

    // Options for tests and figures, from the address: ?args=--seed%2042%20--autoplay
    function extraArguments() {
        const args = new URLSearchParams(location.search).get('args');
        return args ? args.split(' ').filter((a) => a) : [];
    }

    // The report the desktop's --report prints, for the game as it stands.
    window.dashlineReport = () =>
        JSON.parse(gameReady() ? UTF8ToString(Module._dl_web_report()) : '{}');
    window.dashlinePersist = persist;

    // ---- The phone's back key: the browser's back action, and Escape (SDL reads that one) ----
    history.pushState({ dashline: true }, '');
    addEventListener('popstate', () => {
        history.pushState({ dashline: true }, '');
        if (gameReady()) Module._dl_web_back();
    });

    // ---- Fullscreen and portrait on the first touch (a phone); a mouse keeps the window -------
    addEventListener('pointerdown', function first(e) {
        if (e.pointerType !== 'touch') return;
        removeEventListener('pointerdown', first);
        const root = document.documentElement;
        if (root.requestFullscreen) {
            root.requestFullscreen({ navigationUI: 'hide' })
                .then(() => screen.orientation && screen.orientation.lock &&
                            screen.orientation.lock('portrait'))
                .catch(() => {});
        }
    });

    // ---- Offline after the first visit (sw.js) ------------------------------------------------
    // A new build, fetched by the worker while an old one served this page, takes over at the
    // start of the next visit: the page asks it to and loads again, before it has loaded any of
    // the game's files. A page that comes under a new build later than that, before the game's
    // first frame (a second tab that waited for the first, a new build slow to take over),
    // loads again before it plays. Resolves to false when the page loads again.
    let staleBuild = false;
    async function offlineCopy() {
        if (!('serviceWorker' in navigator) || !isSecureContext) return true;
        const workers = navigator.serviceWorker;
        const servedByWorker = !!workers.controller;
        const takenOver = new Promise((resolve) => workers.addEventListener('controllerchange', () => {
            resolve(true);
            if (!servedByWorker) return;  // a first visit: the worker's files are the ones loaded
            staleBuild = true;
            if (gameLoading && !window.dashlineFirstFrameAt) location.reload();
        }));
        const registered = workers.register('sw.js?variant=' + build.variant);
        registered.catch((e) => console.log('Dashline: no offline copy: ' + e));
        if (!servedByWorker) return true;  // a first visit: the files come from the network
        const waiting = (await registered.catch(() => null))?.waiting;
        if (!waiting) return true;
        waiting.postMessage('take-over');
        // A worker that cannot take over leaves this build in place for now.
        const tookOver = await Promise.race([takenOver, new Promise((r) => setTimeout(r, 10000, false))]);
        if (!tookOver) {
            console.log('Dashline: the new build did not take over; this visit plays the one before');
            return true;
        }
        console.log('Dashline: a new build takes over');
        location.reload();
        return false;
    }

    // ---- One game per browser ----------------------------------------------------------------
    // Two pages on one saved progress would each bank coins over the other's. The first page
    // holds the lock as long as it lives; a second one says so and starts, with the progress
    // as the first left it, once the first is closed.
    const holdForever = () => new Promise(() => {});
    const takeTurn = () => navigator.locks.request('dashline-game', { ifAvailable: true }, (lock) => {
        if (lock) {
            startGame();
            return holdForever();
        }
        say('Dashline is open in another tab or window. It starts here once that one is closed.');
        window.dashlineWaiting = true;
        navigator.locks.request('dashline-game', () => {
            window.dashlineWaiting = false;
            startGame();
            return holdForever();
        });
        return undefined;
    });
    offlineCopy().then((go) => {
        if (go) (navigator.locks ? takeTurn : startGame)();
    });
})();
