#include "cli/HelpText.h"

namespace quorvel {

std::string HelpText() {
  return R"(Usage:
  quorvel-cli trace IMAGE [options]
  quorvel-cli check REGIONFILE IMAGE [options]
  quorvel-cli skin PATH... [options]
  quorvel-cli convert REGIONFILE [options]
  quorvel-cli --help
  quorvel-cli --version

trace: loads IMAGE, traces every outline as the window does after "Start
Tracing", adds each one (or skips it), and writes the accepted polygons into
one section of a region file, byte for byte as the window's "Finish" would.
  -o, --output FILE      region file to write (default region.txt; - writes
                         the file's bytes to standard output)
  --section NAME         section to write (default Normal)
  --append               merge into the section of an existing FILE (a
                         heading in other letters is written as asked, a
                         later section of that name made a comment)
  --replace              replace an existing FILE by a new one
                         (an existing FILE without either is left alone and
                         the command fails)
  --mode transparent|solid
                         colour rule (default transparent): visible pixels
                         differ from the colour, or equal it
  --colour auto|RRGGBB|X,Y
                         the colour: auto is the top-left pixel; RRGGBB or
                         the pixel X,Y act as a pick on the picture
  --area L,T,R,B         trace only inside these inclusive bounds
  --keep-outside         also add outlines that cover no pixel of the
                         picture (skipped by default)
  --exact                exact mode: instead of the trace cycle, polygons
                         that hold exactly the visible pixels
  --exact-style rectangles|outlines|slanted-outlines
                         what --exact writes (default rectangles):
                         rectangles: disjoint rectangles, exact under every
                         reading (union, bbox, alternate, winding);
                         outlines: one polygon per shape along the pixel
                         edges, its holes joined in by cuts of zero width,
                         exact under union, alternate and winding at every
                         --scale, not bbox;
                         slanted-outlines: the same with staircases written
                         as slanted segments, fewer vertices, exact only at
                         scale 1;
                         a shape of more than 32767 vertices becomes one
                         polygon per band of rows, the bands sharing edges
  --skip N[,N...]        skip these outlines (numbers as --list shows them)
  --list                 print every outline found and write nothing
  --json                 print the accepted polygons (with --list: every
                         outline) as JSON on standard output; the region
                         file is still written unless --list is given

check: reads the section's polygons from REGIONFILE, builds the region a
window would get from them, and compares it with the visible pixels of IMAGE.
  --section NAME         section to read (default Normal; letter case ignored)
  --mode, --colour       the colour rule, as for trace
  --fill union|bbox|alternate|winding|coverage
                         judge one reading, the way a player combines the
                         polygons (default: all four, one verdict line each;
                         a match needs all four):
                         union: each polygon filled alone (a pixel inside an
                         odd number of its edges), the results united;
                         bbox: each polygon's bounding box, the boxes united;
                         alternate: all together, inside an odd number;
                         winding: all together, a nonzero winding number;
                         coverage: as an anti-aliasing renderer (a browser)
                         shows them, each filled alone by winding: a pixel
                         is in when one polygon covers it wholly, wrong when
                         covered only in part; also counts the seams scales
                         1.25 and 1.5 show between polygons sharing an edge
  --scale N              judge the polygons scaled by N (1, 2 or 3) against
                         the picture with each pixel an N x N block, as a
                         player's double size draws them (default 1)
  --strict               fail (exit 6) on any warning: warnings, on standard
                         error with their line numbers, name what players
                         read differently: a section or key name in other
                         letters than asked for, the section given again,
                         polygons of fewer than three vertices, NumPoints
                         not adding up to the vertices in PointList
  --diff OUT.png         draw the mismatches of the reading (union without
                         --fill) over the faded picture: red for pixels
                         wrongly inside, blue for pixels wrongly outside

skin: shapes whole skins. PATH is a skin folder or a zip archive of one.
Each section's shape comes from the colour given (--colour): traced exactly,
as rectangles, from its part of its bitmap (found by name, letter case and
extension ignored), in coordinates relative to its window:
  Normal       main      0,0    275 x 116 (or skin.hints' mainwinWidth x
                                mainwinHeight, where the bitmap holds it)
  WindowShade  titlebar  27,29  275 x 14 (or mainwinWidth x 14)
  Equalizer    eqmain    0,0    275 x 116
  EqualizerWS  eq_ex     0,0    275 x 14
else from the skin's own region file, its polygons converted to rectangles;
else the section is left out, and the player shows the plain rectangle. A
section whose bitmap is missing or too small is left out; a part with
nothing transparent gets no section (the player's plain rectangle is exact).
region.txt goes into the folder, or into a new archive NAME-region.EXT
beside the old one.
  -o, --output FILE      write the region file there; the skin is left alone
  --in-place             rewrite the archive itself (the old one is replaced
                         only once the new one is complete)
  --replace              replace an existing region file (or NAME-region.EXT)
  --merge                rewrite the traced sections of an existing region
                         file (heading, NumPoints and PointList lines; a
                         later section of the same name made a comment),
                         keeping every other byte
  --mode transparent|solid
                         colour rule, as for trace
  --colour [SECTION=]auto|RRGGBB|X,Y
                         the transparent colour, for every section or, with
                         SECTION=, for one (default: none); auto is each
                         part's top-left pixel; X,Y lie in the part
  --reading alternate|winding
                         how the old region file's polygons are filled when
                         converted (default alternate)
  --dry-run              trace and report, write nothing
  --json                 print the whole run as JSON on standard output
Per section the report names the source (colour given, auto, region file),
the colour, the pixels made transparent, and warns where the colour looks
wrong (only a frame along the edge, one-pixel holes, a large area inside the
shape). Per skin a line on standard error says what was written, and a last
line counts the skins done and failed; the exit code is that of the first
skin that failed.

convert: reads every section of REGIONFILE (or one), fills its polygons as
the format's home platform does, and writes those pixels as rectangles,
which every player reads alike. Reports per section the polygons and
vertices before and after, and the readings the old polygons were exact
under.
  -o, --output FILE      region file to write (default region.txt; - writes
                         the file's bytes to standard output)
  --section NAME         convert this section only (letter case ignored)
  --replace              replace an existing FILE by a new one
  --merge                rewrite the converted sections of an existing FILE,
                         as skin --merge does
                         (an existing FILE without either is left alone and
                         the command fails)
  --reading alternate|winding
                         the fill the polygons are read by (default
                         alternate)
  --json                 print the report as JSON on standard output

Exit codes:
  0  done (check: the region matches exactly under the reading, or every
     reading)
  1  usage: bad arguments, or the output exists and neither --append (or
     --merge) nor --replace was given
  2  input missing, unreadable, not a picture, too large, or a malformed
     region file, or a region file to merge into that is not 8-bit text;
     skin: an archive that is empty, damaged or hostile (entries outside
     its folder, absolute paths, sizes beyond the picture limit), or a skin
     without a window bitmap or region file to be read
  3  output not writable (nothing was damaged), another program writing it
     for over 10 seconds, or in a skin folder a region file that is a link
     out of the folder
  4  check: the region differs from the visible pixels; skin: a section's
     polygons would not be read exactly by every player
  5  trace: no outline was added (nothing visible, everything skipped or
     outside, an empty area), so nothing was written; convert: no section
     covers a pixel
  6  check --strict: the region matches, but the region file drew warnings
)";
}

}  // namespace quorvel
