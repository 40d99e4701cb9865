#pragma once
// The program's icon: a green traced outline with its vertices, over a
// magenta key colour, drawn at start-up. The installed icon files are drawn
// by the same code at build time.

#include <QIcon>
#include <QImage>

namespace quorvel {

QIcon AppIcon();

// The icon drawn `side` pixels square.
QImage AppIconImage(int side);

}  // namespace quorvel
