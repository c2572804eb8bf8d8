#!/usr/bin/python3
"""Cuts the page's fonts down to the characters the game can show, and renames them.

    subset_fonts.py OUT_FOLDER FONT=NEW_FAMILY...

Each FONT keeps the glyphs of Windows-1252 (the one character set of the game's texts and of
its saved games' names), and everything else the renderer reads stays as it was: the outlines,
the hinting programs, the old 'kern' table (SDL_ttf kerns with it, not with GPOS). The fonts are
under the SIL Open Font License, whose Reserved Font Names a modified font may not carry: the
cut font takes NEW_FAMILY as its name, and keeps its copyright and licence records. Whether the
cut fonts still draw every text pixel for pixel is for the caller to check (MakeSite.cmake has
the desktop helper compare them).
"""

import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Windows-1252: ASCII, Latin-1's upper half, and the 27 characters in 0x80 to 0x9F.
CODE_POINTS = (list(range(0x20, 0x7F)) + list(range(0xA0, 0x100)) +
               [0x152, 0x153, 0x160, 0x161, 0x178, 0x17D, 0x17E, 0x192, 0x2C6, 0x2DC, 0x2013,
                0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2020, 0x2021, 0x2022,
                0x2026, 0x2030, 0x2039, 0x203A, 0x20AC, 0x2122])

def cut(source, family, out_folder):
    options = subset.Options()
    options.name_IDs = ['*']
    options.name_languages = ['*']
    options.name_legacy = True
    options.layout_features = ['*']
    options.legacy_kern = True
    options.notdef_outline = True
    options.hinting = True
    options.glyph_names = True
    options.recalc_bounds = False
    options.recalc_timestamp = False
    font = TTFont(source)
    style = font['name'].getDebugName(2) or 'Regular'
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=CODE_POINTS)
    subsetter.subset(font)
    postscript = family.replace(' ', '') + '-' + style.replace(' ', '')
    # The records that carry the family's name; the copyright (0), the licence (13, 14) and the
    # rest stay as they were.
    for record in font['name'].names:
        if record.nameID in (1, 16, 21):
            record.string = family
        elif record.nameID in (4, 18):
            record.string = family + ' ' + style
        elif record.nameID in (6, 22):
            record.string = postscript
        elif record.nameID == 3:
            record.string = postscript + ' (cut for the Zentrix page)'
        elif record.nameID == 17:
            record.string = style
    out = os.path.join(out_folder, os.path.basename(source))
    font.save(out)
    return out


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    out_folder = sys.argv[1]
    os.makedirs(out_folder, exist_ok=True)
    for spec in sys.argv[2:]:
        source, _, family = spec.partition('=')
        print(cut(source, family, out_folder))
    return 0


if __name__ == '__main__':
    sys.exit(main())
