#pragma once
// The picture a command traces or checks, loaded into a picture document in
// the colour rule its options ask for.

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "cli/CliOptions.h"
#include "picture/PictureDocument.h"

namespace quorvel {

// Loading takes the top-left pixel as the chosen colour; a pick or a given
// colour replaces it, and the margin takes it too. Fails (usage) for a
// pixel that lies beyond the surface.
std::optional<CliFailure> ChooseColour(PictureDocument& picture, const ColourChoice& choice);

// Loads `path` in the mode and colour of `mask` (exit code 2 with the reason
// when it cannot be used).
std::variant<std::unique_ptr<PictureDocument>, CliFailure> LoadPictureFile(const std::string& path,
                                                                             const MaskOptions& mask);

}  // namespace quorvel
