#!/bin/sh
# Strips an installed executable for the Debian package as Debian's own tools do: the symbols,
# and the compiler's identification notes that nothing at run time reads.
exec strip --remove-section=.comment --remove-section=.note --strip-unneeded "$@"
