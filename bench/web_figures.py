#!/usr/bin/python3
"""The web page's figures, printed, never asserted: measured on loopback in Debian's headless
Chromium with a fresh profile for every load, beside the desktop build measured in the same run.

    bench/web_figures.py [SITE] [DESKTOP GAME FOLDER] [RUNS] [SECONDS]

SITE is build-web/site, the desktop game build/game by default; RUNS fresh loads for the first
picture (5), SECONDS of each measurement (10). Prints:
  - the first picture (the splash on the canvas, painted) after navigation: each run, median;
  - ticks and pictures a second while playing, the pointer steering all the while;
  - the browser's CPU (all its processes, as a share of one core) idle in the first menu, and
    while playing, beside the desktop game's while playing (bench/real_game.sh, same seconds);
  - the sizes of the .wasm (and gzipped), the .data and the whole site.
"""

import gzip
import os
import statistics
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(here)
sys.path.insert(0, os.path.join(root, 'tests', 'web'))
import browser_test as bt  # noqa: E402  (the test's server, browser and page)

CLOCK_TICKS = os.sysconf('SC_CLK_TCK')


def descendants(pid):
    """`pid` and every process below it."""
    children = {}
    for entry in os.listdir('/proc'):
        if entry.isdigit():
            try:
                with open('/proc/%s/stat' % entry) as f:
                    fields = f.read().rsplit(')', 1)[1].split()
                children.setdefault(int(fields[1]), []).append(int(entry))
            except OSError:
                pass
    found, todo = [], [pid]
    while todo:
        p = todo.pop()
        found.append(p)
        todo.extend(children.get(p, []))
    return found


def cpu_ticks(pids):
    total = {}
    for p in pids:
        try:
            with open('/proc/%d/stat' % p) as f:
                fields = f.read().rsplit(')', 1)[1].split()
            total[p] = int(fields[11]) + int(fields[12])
        except OSError:
            pass
    return total


def browser_cpu(driver, seconds, during=None):
    """The share of one core the browser's processes take over `seconds`, while `during` (called
    every 16 ms, if given) plays the player's part."""
    pids = descendants(driver.service.process.pid)[1:]  # the browser's, not chromedriver's
    before = cpu_ticks(pids)
    start = time.time()
    while time.time() - start < seconds:
        if during:
            during(time.time() - start)
        time.sleep(0.016)
    after = cpu_ticks(pids)
    wall = time.time() - start
    used = sum(after[p] - before[p] for p in after if p in before)
    return 100.0 * used / CLOCK_TICKS / wall


def fresh_page(server, work, name):
    profile = tempfile.mkdtemp(prefix=name + '-', dir=work)
    driver = bt.browser(profile, profile)
    return bt.Page(driver, 'http://127.0.0.1:%d/' % server.server_address[1], work)


def main():
    site = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, 'build-web',
                                                                              'site'))
    game = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, 'build',
                                                                              'game'))
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    seconds = float(sys.argv[4]) if len(sys.argv) > 4 else 10
    work = tempfile.mkdtemp(prefix='zentrix-web-figures-')
    server = bt.serve(site)

    print('Zentrix web figures: %s, %d loads, %g s per measurement, %d cores, load %.1f'
          % (site, runs, seconds, os.cpu_count(), os.getloadavg()[0]))

    # The first picture, each load a fresh browser and profile: nothing cached.
    firsts = []
    for _ in range(runs):
        page = fresh_page(server, work, 'first')
        try:
            page.open()
            firsts.append(page.wait('the first picture',
                                    lambda: page.status().get('firstPicture')) / 1000.0)
        finally:
            page.d.quit()
    print('first picture after navigation: %s s, median %.2f s'
          % (', '.join('%.2f' % f for f in firsts), statistics.median(firsts)))

    page = fresh_page(server, work, 'play')
    try:
        page.open()
        page.wait_menu('the first menu')
        time.sleep(1.0)
        idle = browser_cpu(page.d, seconds)
        print('idle in the first menu: %.1f %% of a core (all the browser\'s processes)' % idle)

        page.click(bt.MENU[0] + 46, bt.MENU[1] + 87)  # New game
        page.wait_menu_gone('play')
        time.sleep(0.5)
        status = page.status()

        def steer(t):
            page.move(100 + int(t * 300) % 500, 300)

        # The first wave's one alien is gone after about four seconds, and its Debrief stops
        # the ticks: play is measured for three, and the desktop game below for as long.
        played = min(seconds, 3.0)
        playing = browser_cpu(page.d, played, steer)
        after = page.status()
        ticks = (after['ticks'] - status['ticks']) / played
        pictures = (after['pictures'] - status['pictures']) / played
        print('while playing (%g s): %.1f ticks and %.1f pictures a second, the browser %.1f %% '
              'of a core' % (played, ticks, pictures, playing))
    finally:
        page.d.quit()
        server.shutdown()

    if os.path.exists(os.path.join(game, 'zentrix')):
        out = subprocess.run([os.path.join(root, 'bench', 'real_game.sh'), game, str(int(played)),
                              '800x600'], capture_output=True, text=True)
        rows = [line for line in out.stdout.splitlines() if line.startswith('| 800x600')]
        if rows:
            desktop = float(rows[0].split('|')[3].split('%')[0])
            print('the desktop game while playing, same run: %.1f %% of a core; the page takes '
                  '%.1f times that' % (desktop, playing / desktop if desktop else float('nan')))
        else:
            print('the desktop game could not be measured: ' + (out.stdout + out.stderr).strip())
    else:
        print('no desktop game in %s: no ratio' % game)

    def size(name):
        return os.path.getsize(os.path.join(site, name))

    with open(os.path.join(site, 'zentrix.wasm'), 'rb') as f:
        wasm_gz = len(gzip.compress(f.read(), 9))
    whole = sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(site) for f in fs)
    print('sizes: zentrix.wasm %.2f MB (%.2f MB gzipped), zentrix.data %.2f MB, zentrix.js '
          '%.0f KB, the whole site %.2f MB'
          % (size('zentrix.wasm') / 1e6, wasm_gz / 1e6, size('zentrix.data') / 1e6,
             size('zentrix.js') / 1e3, whole / 1e6))


if __name__ == '__main__':
    main()
