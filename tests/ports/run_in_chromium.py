#!/usr/bin/python3
"""Opens an emscripten page in headless Chromium and prints what its program printed.

    run_in_chromium.py PAGE.html

The page's folder is served on 127.0.0.1 (a free port), Chromium is driven through Debian's
chromedriver, and the program's output is read from the page's element "output" until a
line "N passed, N failed" appears. Exits 0 only when that line says 0 failed.
"""
import functools
import http.server
import os
import re
import sys
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

SUMMARY = re.compile(r"^(\d+) passed, (\d+) failed$", re.M)
# How long a page may take to load and run before it counts as hung: a bound for a broken page,
# not a measure of anything.
LIMIT_S = 120


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main():
    page = os.path.abspath(sys.argv[1])
    handler = functools.partial(QuietHandler, directory=os.path.dirname(page))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()

    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                "--autoplay-policy=no-user-gesture-required"):
        options.add_argument(arg)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        driver.get(f"http://127.0.0.1:{server.server_address[1]}/{os.path.basename(page)}")
        deadline = time.monotonic() + LIMIT_S
        text = ""
        while time.monotonic() < deadline:
            text = driver.execute_script(
                "var o = document.getElementById('output'); return o ? o.textContent : '';")
            if SUMMARY.search(text):
                break
            time.sleep(0.2)
        print(text.rstrip())
        for entry in driver.get_log("browser"):
            print("browser:", entry.get("message", "")[:300])
    finally:
        driver.quit()
        server.shutdown()
    found = SUMMARY.search(text)
    if not found:
        print(f"0 passed, 1 failed: the page printed no summary within {LIMIT_S} s")
        return 1
    return 0 if found.group(2) == "0" else 1


if __name__ == "__main__":
    sys.exit(main())
