#pragma once
// The program's icon: a green traced outline with its vertices, over a
// magenta key colour, drawn at start-up.

#include <QIcon>

namespace quorvel {

QIcon AppIcon();

}  // namespace quorvel
