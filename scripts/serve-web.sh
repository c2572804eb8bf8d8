#!/usr/bin/env bash
# Serves the web page's site folder on 127.0.0.1 only and prints its address.
#
#   scripts/serve-web.sh [SITE FOLDER] [PORT]
#
# The folder is build-web/site by default, the port any free one. Stop it with Ctrl-C.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
site="${1:-$root/build-web/site}"
port="${2:-0}"
[ -f "$site/index.html" ] || { echo "serve-web.sh: no site in $site (scripts/build-web.sh makes it)" >&2; exit 1; }
exec python3 - "$site" "$port" <<'PY'
import functools, http.server, sys
site, port = sys.argv[1], int(sys.argv[2])
class Site(http.server.SimpleHTTPRequestHandler):
    # The browser compiles the program while it downloads only when it comes as WebAssembly.
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{'.wasm': 'application/wasm', '.js': 'text/javascript'})
server = http.server.ThreadingHTTPServer(('127.0.0.1', port), functools.partial(Site, directory=site))
print('http://127.0.0.1:%d/' % server.server_address[1], flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
PY
