#!/bin/sh
# Strips an installed executable for the Debian package as Debian's own tools do: the symbols,
# and the compiler's identification notes that nothing at run time reads. A cross build names
# its target's strip in ZENTRIX_STRIP.
exec "${ZENTRIX_STRIP:-strip}" --remove-section=.comment --remove-section=.note --strip-unneeded "$@"
