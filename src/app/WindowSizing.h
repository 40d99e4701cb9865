#pragma once
// Where the main window goes and how large it becomes, in twips. Plain
// arithmetic, shared by the window and its tests.

#include <QRect>
#include <QSize>

#include "grid/WorkingArea.h"
#include "toolkit/Twips.h"

namespace quorvel {

// The window's left (or top) edge that centres it: the free space rounded to
// whole twips (halves to the even neighbour), then halved toward zero.
int CentredEdge(double screenTwips, double windowTwips);

struct PictureLayout {
  QSize windowOuter;  // the window's outer size
  QRect statusBar;    // the status line in the window's inner area
  WorkingArea area;   // traced after the load: the picture, its margin and two cells beyond
};

// The largest outer size, in pixels, of a picture surface whose window fits
// on a screen of `screenTwips`: what the controls around it leave free.
QSize SurfaceSizeLimit(QSize screenTwips, TwipsPerPixel scale);

// The window around a picture of `picture` pixels shown on a surface whose
// inside is `shown` pixels within a frame of `surfaceFramePixels` on each
// side: the surface widget's inside as it is sized, the picture, its
// 2-pixel margin and the band beyond them at the surface's zoom, with any
// scroll bars, held within the surface's size limit. `windowFrame` is the
// window's outer size minus its inner size. The window keeps a minimum
// size of 6315 x 2715.
PictureLayout LayoutForPicture(QSize picture, QSize shown, TwipsPerPixel scale, int surfaceFramePixels,
                               QSize windowFrame);

// `layout` with the window grown, where need be, so that the status line
// begins no higher than `controlsBottom` in the inner area: under a title
// bar the shortest window leaves the status line close below the buttons
// left of the surface.
PictureLayout WithStatusLineBelow(PictureLayout layout, int controlsBottom, QSize windowFrame);

}  // namespace quorvel
