#pragma once
// What the status line adds when the outline on offer covers no pixel of
// the picture (the band beyond its edges, or a margin traced on its own),
// so that the user knows before answering Add or Skip.

#include <QString>

#include "tracer/PolygonList.h"

namespace quorvel {

inline const QString kOutsideNotice = QStringLiteral("This outline lies outside the picture.");

// `status` with the notice after it when `offered` lies outside the
// width x height picture; `status` unchanged otherwise.
QString WithOutsideNotice(const QString& status, PolygonView offered, int width, int height);

}  // namespace quorvel
