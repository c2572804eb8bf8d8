#!/usr/bin/python3
"""The page in a browser: the whole game played through the site folder in Debian's headless
Chromium, driven by chromedriver, checked on the canvas's own pixels and on the saved games the
page hands out, against what the desktop build's code makes of the same things.

    browser_test.py SITE HELPER [SHOTS]

SITE is the site folder (build-web/site), HELPER the desktop build's zentrix_web_helper, SHOTS a
folder for screenshots (a temporary one when not given). Prints one line per case and
"N passed, N failed" last; exits 1 when any case failed.
"""

import base64
import functools
import http.server
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import traceback

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

WIDTH, HEIGHT = 800, 600  # the design screen, one to one: every pixel where the desktop has it

# Where the screens lie on the design screen (the dialogs are centred on it).
MENU = (250, 133)      # MainMenu, 300 x 333
DIALOG = (233, 180)    # SaveForm and LoadForm, 333 x 240
DEBRIEF = (250, 216)   # Debrief, 300 x 167
SHOP = (250, 133)      # Weaponry, 300 x 333

PALE_GREEN = (0xC0, 0xFF, 0xC0)
GREEN = (0x00, 0x80, 0x00)
# A button's fill as it may be found: at rest, or lit by the pointer in one of the screens' hover
# colours (a button keeps its light until another of its screen is hovered).
BUTTON_FILLS = (PALE_GREEN, (0xC0, 0xC0, 0xFF), (0xFF, 0xFF, 0xC0))

NUKE_ITEM = 6          # the shop's seventh item: a warhead, 45000 power
WAIT = 20.0            # seconds any one thing may take to show on a busy machine


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# --- the server and the browser -------------------------------------------------------------

class Site(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{'.wasm': 'application/wasm', '.data': 'application/octet-stream',
                             '.js': 'text/javascript'})

    def log_message(self, *args):
        pass


def serve(site):
    """A server of the site folder on a free port of 127.0.0.1 only."""
    handler = functools.partial(Site, directory=site)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def browser(profile, downloads):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for flag in ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic',
                 '--no-first-run', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--user-data-dir=' + profile,
                 # As a browser on a desktop: no sound before the player's first gesture.
                 '--autoplay-policy=document-user-activation-required',
                 '--window-size=1024,768']:
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    driver.execute_cdp_cmd('Browser.setDownloadBehavior',
                           {'behavior': 'allow', 'downloadPath': downloads})
    return driver


# --- the page -------------------------------------------------------------------------------

class Page:
    def __init__(self, driver, url, shots):
        self.d = driver
        self.url = url
        self.shots = shots

    def open(self, width=WIDTH, height=HEIGHT):
        self.d.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': False})
        self.d.get(self.url)

    def status(self):
        return self.d.execute_script('return window.zentrixStatus || null') or {}

    def wait(self, what, predicate, timeout=WAIT):
        end = time.time() + timeout
        while time.time() < end:
            try:
                value = predicate()
            except Failure:  # not there yet: nothing drawn, nothing to read
                value = None
            if value:
                return value
            time.sleep(0.05)
        raise Failure('waited %.0f s for %s' % (timeout, what))

    def size(self):
        return tuple(self.d.execute_script(
            'return [Module.canvas.width, Module.canvas.height]'))

    def resize(self, width, height):
        self.d.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': False})
        self.wait('the canvas to be %d x %d' % (width, height),
                  lambda: self.size() == (width, height))

    def canvas(self, x=0, y=0, w=WIDTH, h=HEIGHT):
        """The canvas's pixels in a rectangle, as bytes: red, green, blue, alpha."""
        data = self.d.execute_script('''
            const p = Module.zentrixPicture;
            if (!p || !p.context) return null;
            const d = p.context.getImageData(arguments[0], arguments[1], arguments[2],
                                             arguments[3]).data;
            let s = '';
            for (let i = 0; i < d.length; i += 0x8000)
              s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
            return btoa(s);''', x, y, w, h)
        check(data is not None, 'the page has drawn nothing yet')
        return base64.b64decode(data)

    def pixel(self, x, y):
        return tuple(self.canvas(x, y, 1, 1)[:3])

    def wait_pixel(self, x, y, colour, what, timeout=WAIT):
        """Waits for the pixel to be `colour`, or one of the colours of a tuple of them."""
        colours = colour if isinstance(colour[0], tuple) else (colour,)
        try:
            self.wait(what, lambda: self.pixel(x, y) in colours, timeout)
        except Failure:
            raise Failure('%s: pixel (%d, %d) is %s, expected %s' % (
                what, x, y, hexcolour(self.pixel(x, y)), ' or '.join(map(hexcolour, colours))))

    def wait_not_pixel(self, x, y, colour, what, timeout=WAIT):
        self.wait(what, lambda: self.pixel(x, y) != colour, timeout)

    def mouse(self, kind, x, y, button='none'):
        self.d.execute_cdp_cmd('Input.dispatchMouseEvent', {
            'type': kind, 'x': x, 'y': y, 'button': button,
            'buttons': 1 if kind == 'mousePressed' else 0,
            'clickCount': 1 if button != 'none' else 0})

    def move(self, x, y):
        self.mouse('mouseMoved', x, y)

    def click(self, x, y):
        # The pointer comes to the place first, as a player's does: the game's buttons light up
        # under a moving pointer and take the click where it is.
        self.move(x, y)
        time.sleep(0.05)
        self.mouse('mousePressed', x, y, 'left')
        self.mouse('mouseReleased', x, y, 'left')

    def key(self, *keys):
        ActionChains(self.d).send_keys(*keys).perform()

    def shot(self, name):
        self.d.save_screenshot(os.path.join(self.shots, name + '.png'))

    # The game's screens, known by pixels of their own.
    def wait_menu(self, what='the main menu'):
        # Its title, and its first two buttons, which no other screen has there.
        self.wait_pixel(MENU[0] + 14, MENU[1] + 20, PALE_GREEN, what)
        self.wait_pixel(MENU[0] + 46, MENU[1] + 87, BUTTON_FILLS, what + ' (New game)')
        self.wait_pixel(MENU[0] + 46, MENU[1] + 133, BUTTON_FILLS, what + ' (load game)')

    def wait_menu_gone(self, what):
        self.wait(what, lambda: self.pixel(MENU[0] + 46, MENU[1] + 87) not in BUTTON_FILLS)

    def wait_dialog(self, what):
        self.wait_pixel(DIALOG[0] + 20, DIALOG[1] + 20, PALE_GREEN, what)

    def wait_debrief(self, what):
        # The title, and the Save button only "Well Done" shows.
        self.wait_pixel(DEBRIEF[0] + 20, DEBRIEF[1] + 20, PALE_GREEN, what)
        self.wait_pixel(DEBRIEF[0] + 200 + 50, DEBRIEF[1] + 32 + 20, BUTTON_FILLS,
                        what + ' (its Save button)')

    def wait_shop(self, what):
        self.wait_pixel(SHOP[0] + 20, SHOP[1] + 20, PALE_GREEN, what)
        self.wait_pixel(SHOP[0] + 200 + 50, SHOP[1] + 240 + 20, BUTTON_FILLS, what + ' (Buy)')


def hexcolour(c):
    return '%02x%02x%02x' % tuple(c)


def count_changed(a, b, x0, x1, y0, y1, width):
    """How many pixels of the rectangle differ between two RGBA pictures `width` wide."""
    changed = 0
    for y in range(y0, y1):
        for x in range(x0, x1):
            i = 4 * (y * width + x)
            if a[i:i + 3] != b[i:i + 3]:
                changed += 1
    return changed


def describe(helper, path):
    out = subprocess.run([helper, 'describe', path], check=True, capture_output=True, text=True)
    fields = {}
    for line in out.stdout.splitlines():
        name, _, value = line.partition(' ')
        fields[name] = value
    return fields


# --- the cases ------------------------------------------------------------------------------

class Story:
    """One game played from the first menu to the end, each case going on from the last."""

    def __init__(self, page, helper, work):
        self.page = page
        self.helper = helper
        self.work = work
        self.downloads = os.path.join(work, 'downloads')

    def first_menu(self):
        p = self.page
        p.open()
        p.wait('the first picture', lambda: p.status().get('firstPicture'))
        p.wait_menu('the first menu')
        # Let the last hover and the first picture settle before comparing.
        time.sleep(0.5)
        p.shot('menu-800x600')
        shown = p.canvas()
        self.first_menu_shown = shown
        reference = os.path.join(self.work, 'menu.rgb')
        plain = os.path.join(self.work, 'menu-plain.rgb')
        subprocess.run([self.helper, 'menu', reference, os.path.join(p.shots, 'desktop-menu.png')],
                       check=True, env=dict(os.environ, SDL_VIDEODRIVER='dummy',
                                            SDL_AUDIODRIVER='dummy'))
        # The same menu with no fonts at all: where the two differ, there is text.
        fonts = os.path.join(self.work, 'no-fonts.conf')
        with open(fonts, 'w') as f:
            f.write('<?xml version="1.0"?><fontconfig></fontconfig>\n')
        subprocess.run([self.helper, 'menu', plain], check=True,
                       env=dict(os.environ, SDL_VIDEODRIVER='dummy', SDL_AUDIODRIVER='dummy',
                                FONTCONFIG_FILE=fonts))
        desktop = open(reference, 'rb').read()
        textless = open(plain, 'rb').read()
        check(len(desktop) == WIDTH * HEIGHT * 3, 'the desktop menu is not 800 x 600')
        text = bytearray(WIDTH * HEIGHT)
        for i in range(WIDTH * HEIGHT):
            if desktop[3 * i:3 * i + 3] != textless[3 * i:3 * i + 3]:
                x, y = i % WIDTH, i // WIDTH
                # The text and a pixel round it: a glyph's edge may reach one pixel further.
                for yy in range(max(0, y - 1), min(HEIGHT, y + 2)):
                    for xx in range(max(0, x - 1), min(WIDTH, x + 2)):
                        text[yy * WIDTH + xx] = 1
        check(sum(text) > 1000, 'the desktop menu shows no text to speak of')
        exact_misses, text_misses, shifted, worst = [], 0, 0, 0
        for i in range(WIDTH * HEIGHT):
            ours = shown[4 * i:4 * i + 3]
            theirs = desktop[3 * i:3 * i + 3]
            if ours == theirs:
                continue
            if text[i]:
                text_misses += 1
                # The fonts are the desktop's files, drawn by the same FreeType: a text edge may
                # round an alpha unit or two apart in WebAssembly ...
                delta = max(abs(a - b) for a, b in zip(ours, theirs))
                if delta <= 2:
                    worst = max(worst, delta)
                    continue
                # ... and the desktop's SDL_ttf lays text out with HarfBuzz, which kerns with
                # the fonts' GPOS tables, where the page's kerns with their 'kern' tables: a
                # glyph after a kerned pair may stand one pixel over.
                x = i % WIDTH
                sides = [j for j in (i - 1, i + 1) if abs(j % WIDTH - x) == 1]

                def close(a, b):
                    return max(abs(u - v) for u, v in zip(a, b)) <= 2

                if any(close(ours, desktop[3 * j:3 * j + 3]) or
                       close(theirs, shown[4 * j:4 * j + 3]) for j in sides):
                    shifted += 1
                    continue
            exact_misses.append((i % WIDTH, i // WIDTH, hexcolour(ours), hexcolour(theirs)))
        check(not exact_misses, '%d pixels differ from the desktop menu, the first: %s'
              % (len(exact_misses), exact_misses[:5]))
        return ('%d of %d text pixels within %d of the desktop or one pixel over (%d); every '
                'other pixel equal' % (text_misses, sum(text), worst, shifted))

    def sound_waits_for_a_gesture(self):
        p = self.page
        before = p.d.execute_script(
            'return Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : null')
        check(before == 'suspended', 'before any click the sound is %s, not suspended' % before)
        # The first click (on "New game"): the browser lets the sound start.
        p.click(MENU[0] + 46, MENU[1] + 87)
        after = p.wait('the sound to start', lambda: p.d.execute_script(
            'return Module.SDL2.audioContext.state === "running" ? "running" : null'))
        return 'suspended until the first click, then ' + after

    def new_game_steering_and_a_shot(self):
        p = self.page
        # The first wave's one alien comes down the left of the playfield and is gone in a few
        # seconds: the ship keeps to the right, and the game is paused as soon as it has flown
        # and fired.
        p.wait_menu_gone('the menu to go after New game')
        p.wait('ticks', lambda: p.status().get('ticks', 0) > 5)
        band = (380, 470)  # the rows the ship flies in

        def ship_band():
            return p.canvas(0, band[0], 699, band[1] - band[0])

        p.move(420, 300)
        time.sleep(0.6)
        left = ship_band()
        p.move(640, 300)
        time.sleep(0.6)
        right = ship_band()
        gone = count_changed(left, right, 380, 460, 0, band[1] - band[0], 699)
        came = count_changed(left, right, 600, 680, 0, band[1] - band[0], 699)
        # A shot leaves the ship and climbs, 20 pixels a tick; the stars alone change a few
        # pixels in the same time.
        column = (600, 60, 80, 320)

        def above_ship():
            return p.canvas(*column)

        quiet_before = above_ship()
        time.sleep(0.15)
        stars_only = count_changed(quiet_before, above_ship(), 0, 80, 0, 320, 80)
        before = above_ship()
        p.click(640, 300)
        time.sleep(0.15)
        climbed = count_changed(before, above_ship(), 0, 80, 0, 320, 80)
        p.key('p')
        p.shot('play-800x600')
        check(gone > 300 and came > 300,
              'the ship did not fly from x 420 to x 640 (%d and %d pixels changed)' % (gone, came))
        check(climbed > stars_only + 50, 'no shot climbed from the ship (%d pixels changed, the '
              'stars alone %d)' % (climbed, stars_only))
        ticks = p.status()['ticks']
        time.sleep(0.3)
        check(p.status()['ticks'] == ticks, 'P did not pause the game')
        return ('the ship followed the pointer; a shot climbed (%d pixels, the stars %d); P '
                'paused' % (climbed, stars_only))

    def escape_menu(self):
        p = self.page
        p.key(Keys.ESCAPE)
        p.wait_menu('the menu after Escape')
        p.shot('escape-800x600')
        ticks = p.status()['ticks']
        time.sleep(0.3)
        check(p.status()['ticks'] == ticks, 'the game ran on behind the menu')
        p.key(Keys.ESCAPE)
        p.wait_menu_gone('the menu to go after a second Escape')
        p.wait('play to run again', lambda: p.status()['ticks'] > ticks + 5)
        return 'Escape opened the menu over a still game; Escape again went on'

    def hidden_tab_holds_the_game(self):
        p = self.page
        window = p.d.execute_cdp_cmd('Browser.getWindowForTarget', {})['windowId']

        def window_state(state):
            p.d.execute_cdp_cmd('Browser.setWindowBounds',
                                {'windowId': window, 'bounds': {'windowState': state}})

        # Out of sight, as a tab behind another or a minimised browser: the page is hidden, and
        # the browser would run its timers about once a second.
        window_state('minimized')
        try:
            p.wait('the page to be hidden',
                   lambda: p.d.execute_script('return document.hidden'))
            time.sleep(0.5)
            first = p.status()['ticks']
            time.sleep(5)
            crept = p.status()['ticks'] - first
        finally:
            window_state('normal')
        check(crept == 0, '%d ticks ran in five seconds out of sight' % crept)
        p.wait('the page to be seen', lambda: not p.d.execute_script('return document.hidden'))
        seen = p.status()['ticks']
        p.wait('play to go on once seen', lambda: p.status()['ticks'] > seen + 10)
        # The menu holds the game again for the cases after this one.
        p.key(Keys.ESCAPE)
        p.wait_menu('the menu')
        return 'no tick in 5 s out of sight; play went on once seen'

    def full_screen(self):
        p = self.page
        p.d.find_element(By.ID, 'full-screen').click()
        p.wait('full screen', lambda: p.d.execute_script(
            'return document.fullscreenElement && document.fullscreenElement.id'))
        p.key(Keys.F9)
        p.wait('a window again', lambda: p.d.execute_script(
            'return document.fullscreenElement === null'))
        return 'the button went full screen, F9 came back'

    def crafted_save_loaded_and_cleared(self):
        p = self.page
        crafted = os.path.join(self.work, 'Crafted.sav')
        subprocess.run([self.helper, 'craft', crafted], check=True)
        # Into slot 1 through the page's own file input.
        p.d.find_element(By.ID, 'open-saves').click()
        p.wait('the saved games dialog', lambda: p.d.execute_script(
            'return document.getElementById("saves").open'))
        p.d.find_element(By.CSS_SELECTOR, '#import-slot option[value="1"]').click()
        imported = p.status().get('imported', 0)
        p.d.find_element(By.ID, 'import-file').send_keys(crafted)
        p.wait('the file to go in', lambda: p.status().get('imported', 0) > imported)
        listed = p.d.find_element(By.ID, 'slot-list').text
        check('Crafted on the desktop' in listed, 'slot 1 is not listed as the crafted game')
        p.d.find_element(By.CSS_SELECTOR, '#saves button[value="close"]').click()
        # Loaded from the game's own menu, open since the cases before.
        p.wait_menu('the menu')
        p.click(MENU[0] + 46, MENU[1] + 133)
        p.wait_dialog('the load dialog')
        p.click(DIALOG[0] + 232 + 14, DIALOG[1] + 220)
        # Its three aliens explode and are counted: the wave is over.
        p.wait_debrief('the "Well Done" debrief of the crafted wave')
        p.shot('debrief-800x600')
        return 'slot 1 took the crafted file; loaded, its wave ended in the debrief'

    def shop_purchase(self):
        p = self.page
        p.click(DEBRIEF[0] + 200 + 50, DEBRIEF[1] + 80 + 20)
        p.wait_shop('the shop')
        p.click(SHOP[0] + 24 + 16, SHOP[1] + 48 + 32 * NUKE_ITEM + 16)
        time.sleep(0.3)
        before = p.canvas(SHOP[0] + 64, SHOP[1] + 264, 121, 41)  # "Power left:"
        p.click(SHOP[0] + 200 + 50, SHOP[1] + 240 + 20)
        p.wait('the power left to fall', lambda: p.canvas(
            SHOP[0] + 64, SHOP[1] + 264, 121, 41) != before)
        p.shot('shop-800x600')
        p.click(SHOP[0] + 200 + 50, SHOP[1] + 293 + 20)
        p.wait_debrief('the debrief again')
        return 'a warhead bought; the power left went down'

    def save_reload_load(self):
        p = self.page
        persisted = p.status()['savesPersisted']
        p.click(DEBRIEF[0] + 200 + 50, DEBRIEF[1] + 32 + 20)
        p.wait_dialog('the save dialog')
        # Slot 2, a new name typed over the old one, save.
        p.click(DIALOG[0] + 24 + 83, DIALOG[1] + 80 + 8 + 24 + 12)
        time.sleep(0.3)
        p.key('Browser round trip')
        time.sleep(0.3)
        p.shot('save-800x600')
        p.click(DIALOG[0] + 232 + 14, DIALOG[1] + 220)
        p.wait('the save to reach IndexedDB',
               lambda: p.status()['savesPersisted'] > persisted)
        p.wait_debrief('the debrief after saving')
        # A new visit: the page reloaded, slot 2 loaded from the game's menu.
        p.d.refresh()
        p.wait_menu('the first menu after the reload')
        p.click(MENU[0] + 46, MENU[1] + 133)
        p.wait_dialog('the load dialog')
        p.click(DIALOG[0] + 24 + 83, DIALOG[1] + 80 + 8 + 24 + 12)
        time.sleep(0.3)
        p.shot('load-800x600')
        p.click(DIALOG[0] + 232 + 14, DIALOG[1] + 220)
        # Saved at the debrief, the game comes back to it at its first tick.
        p.wait_debrief('the debrief of the loaded game')
        # Slot 2 taken out through the page, and read by the desktop's codec.
        p.d.find_element(By.ID, 'open-saves').click()
        path = os.path.join(self.downloads, 'Game2.sav')
        p.wait('the download button', lambda: p.d.find_elements(By.ID, 'download-2'))
        p.d.find_element(By.ID, 'download-2').click()
        p.wait('Game2.sav to download', lambda: os.path.exists(path) and os.path.getsize(path))
        p.d.find_element(By.CSS_SELECTOR, '#saves button[value="close"]').click()
        stored = base64.b64decode(p.d.execute_script('''
            const b = Module.FS.readFile('/zentrix-user/Savegame/Game2.sav');
            let s = ''; for (const c of b) s += String.fromCharCode(c); return btoa(s);'''))
        taken = open(path, 'rb').read()
        check(taken == stored, 'the download differs from the slot the game keeps')
        f = describe(self.helper, path)
        # The crafted game (zentrix_web_helper craft) with its wave cleared and a warhead bought.
        expected = {'ok': '1', 'damaged': '0', 'short': '0', 'encodes_same': '1',
                    'name': 'Browser round trip', 'time_code': '7', 'kills': '15',
                    'wave_code': '2', 'wave': '2', 'wave_kills': '3', 'nukes': '1',
                    'batteries': '5', 'aliens': '3'}
        wrong = {k: (f.get(k), v) for k, v in expected.items() if f.get(k) != v}
        check(not wrong, 'Game2.sav as the desktop reads it (found, expected): %s' % wrong)
        check(f['length'] == f['record_length'], 'Game2.sav is %s bytes, its record %s'
              % (f['length'], f['record_length']))
        # 49000 crafted and a few ticks' charging, held to the batteries' 50000, less 45000 for
        # the warhead.
        power = int(f['power'])
        check(1000 <= power <= 50000 - 45000, 'the power saved, %d, is not the crafted game\'s '
              'less a warhead' % power)
        return ('slot 2 lasted the reload; %s bytes, read and written again by the desktop '
                'codec byte for byte' % f['length'])

    def quit_and_play_again(self):
        p = self.page
        p.click(DEBRIEF[0] + 200 + 50, DEBRIEF[1] + 127 + 20)  # ok: the next wave
        p.wait_not_pixel(DEBRIEF[0] + 20, DEBRIEF[1] + 20, PALE_GREEN, 'the debrief to go')
        p.key(Keys.ESCAPE)
        p.wait_menu('the menu')
        p.click(MENU[0] + 213, MENU[1] + 313)
        p.wait('the page to say the game has ended', lambda: p.d.execute_script(
            'return !document.getElementById("ended").hidden'))
        text = p.d.find_element(By.ID, 'ended').text
        check('The game has ended.' in text, 'the ended page says: %r' % text)
        check(p.d.execute_script('return document.getElementById("stage").hidden'),
              'the game is still shown')
        p.shot('ended-800x600')
        p.d.find_element(By.ID, 'play-again').click()
        p.wait_menu('the first menu of the new game')
        return 'Quit left a page that says so; Play again brought the first menu'

    def scaled_pages(self):
        p = self.page
        # Twice the design screen: a whole multiple, so every design pixel is a 2 x 2 block of
        # exactly its colour, the same picture as the first menu's one to one.
        p.resize(2 * WIDTH, 2 * HEIGHT)
        time.sleep(0.5)
        big = p.canvas(0, 0, 2 * WIDTH, 2 * HEIGHT)
        first = self.first_menu_shown
        wrong = []
        for y in range(HEIGHT):
            for x in range(WIDTH):
                want = first[4 * (y * WIDTH + x):4 * (y * WIDTH + x) + 3]
                for dy in (0, 1):
                    row = (2 * y + dy) * 2 * WIDTH
                    for dx in (0, 1):
                        i = 4 * (row + 2 * x + dx)
                        if big[i:i + 3] != want:
                            wrong.append((2 * x + dx, 2 * y + dy))
        check(not wrong, '%d pixels of the doubled menu are not their design pixel\'s, the '
              'first: %s' % (len(wrong), wrong[:5]))
        # A full-HD page: 1.8 times, 1440 x 1080 centred between black bars, sharp.
        p.resize(1920, 1080)
        time.sleep(0.5)
        p.shot('menu-1920x1080')
        scale, left = 1.8, (1920 - 1440) // 2

        def at(x, y):
            return int(left + x * scale), int(y * scale)

        check(p.pixel(100, 540) == (0, 0, 0) and p.pixel(1820, 540) == (0, 0, 0),
              'the bars beside the screen are not black')
        # The menu's title band, well inside: the design colour itself, not a blend.
        check(p.pixel(*at(MENU[0] + 14, MENU[1] + 20)) == PALE_GREEN,
              'the scaled menu\'s title is %s' % hexcolour(p.pixel(*at(MENU[0] + 14, MENU[1] + 20))))
        # The pointer maps through the scaling: New game clicked where it shows starts a game.
        p.click(*at(MENU[0] + 46, MENU[1] + 87))
        p.wait('the menu to go after New game at 1.8 times', lambda: p.pixel(
            *at(MENU[0] + 46, MENU[1] + 87)) not in BUTTON_FILLS)
        ticks = p.status()['ticks']
        p.wait('play at 1.8 times', lambda: p.status()['ticks'] > ticks + 20)
        p.move(*at(600, 420))
        time.sleep(0.5)
        p.shot('play-1920x1080')
        p.key(Keys.ESCAPE)
        p.wait('the menu at 1.8 times', lambda: p.pixel(
            *at(MENU[0] + 14, MENU[1] + 20)) == PALE_GREEN)

        def wait_at(x, y, colours, what):
            p.wait(what, lambda: p.pixel(*at(x, y)) in colours)

        # The game saved in slot 2 before the reload, loaded at this size, then its shop.
        p.click(*at(MENU[0] + 46, MENU[1] + 133))
        wait_at(DIALOG[0] + 20, DIALOG[1] + 20, (PALE_GREEN,), 'the load dialog at 1.8 times')
        p.click(*at(DIALOG[0] + 24 + 83, DIALOG[1] + 80 + 8 + 24 + 12))
        time.sleep(0.3)
        p.shot('load-1920x1080')
        p.click(*at(DIALOG[0] + 232 + 14, DIALOG[1] + 220))
        wait_at(DEBRIEF[0] + 200 + 50, DEBRIEF[1] + 32 + 20, BUTTON_FILLS,
                'the debrief of slot 2 at 1.8 times')
        p.click(*at(DEBRIEF[0] + 200 + 50, DEBRIEF[1] + 80 + 20))
        wait_at(SHOP[0] + 200 + 50, SHOP[1] + 240 + 20, BUTTON_FILLS, 'the shop at 1.8 times')
        p.click(*at(SHOP[0] + 24 + 16, SHOP[1] + 48 + 32 * NUKE_ITEM + 16))
        time.sleep(0.3)
        p.shot('shop-1920x1080')
        return ('twice the size: every design pixel an exact 2 x 2 block; 1920 x 1080: black '
                'bars, the menu\'s colours kept, New game, slot 2\'s load and the shop clicked '
                'through the scaling')


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    site, helper = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    work = tempfile.mkdtemp(prefix='zentrix-browser-')
    shots = os.path.abspath(sys.argv[3]) if len(sys.argv) > 3 else os.path.join(work, 'shots')
    os.makedirs(shots, exist_ok=True)
    os.makedirs(os.path.join(work, 'downloads'))
    server = serve(site)
    driver = browser(os.path.join(work, 'profile'), os.path.join(work, 'downloads'))
    page = Page(driver, 'http://127.0.0.1:%d/' % server.server_address[1], shots)
    story = Story(page, helper, work)
    cases = [
        ('first menu at known pixels', story.first_menu),
        ('sound waits for the first click', story.sound_waits_for_a_gesture),
        ('New game, steering and a shot', story.new_game_steering_and_a_shot),
        ('Escape menu', story.escape_menu),
        ('a hidden tab holds the game', story.hidden_tab_holds_the_game),
        ('full screen from the button and F9', story.full_screen),
        ('a crafted save put in, loaded, its wave cleared', story.crafted_save_loaded_and_cleared),
        ('the shop and a purchase', story.shop_purchase),
        ('slot 2 saved, the page reloaded, loaded, its bytes the desktop\'s',
         story.save_reload_load),
        ('Quit and play again', story.quit_and_play_again),
        ('the page scaled: twice exact, full HD sharp, the pointer mapped', story.scaled_pages),
    ]
    passed = failed = 0
    try:
        for name, case in cases:
            try:
                note = case()
                passed += 1
                print('PASS %s: %s' % (name, note), flush=True)
            except Exception as e:  # a case's failure is reported, and the story goes on
                failed += 1
                print('FAIL %s: %s' % (name, e), flush=True)
                if not isinstance(e, Failure):
                    traceback.print_exc()
                try:
                    page.shot('failed-' + name.split()[0] + '-' + str(failed))
                except Exception:
                    pass
        for entry in driver.get_log('browser'):
            if entry['level'] == 'SEVERE':
                print('browser: ' + entry['message'])
    finally:
        driver.quit()
        server.shutdown()
    print('screenshots: ' + shots)
    print('%d passed, %d failed' % (passed, failed))
    if not failed and len(sys.argv) <= 3:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
