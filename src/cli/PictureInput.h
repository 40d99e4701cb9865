#pragma once
// A picture loaded for the command line: the decoded image, the surface the
// core reads (bitmap, two-pixel margin, -1 beyond) and the chosen colour.

#include <memory>
#include <string>
#include <variant>

#include <QImage>

#include "cli/CliOptions.h"
#include "grid/Surface.h"

namespace quorvel {

class LoadedPicture {
 public:
  // `image` must be Format_RGB32; the surface reads its pixels in place.
  explicit LoadedPicture(QImage image);
  LoadedPicture(const LoadedPicture&) = delete;
  LoadedPicture& operator=(const LoadedPicture&) = delete;

  const QImage& Image() const { return image_; }
  const SurfaceImage& Surface() const { return surface_; }
  Colour ChosenColour() const { return surface_.Background(); }

  // Loading sets the colour to the top-left pixel; a pick or a given colour
  // replaces it, and the margin takes it too. Fails (usage) for a pixel
  // that lies beyond the surface.
  std::optional<CliFailure> ChooseColour(const ColourChoice& choice);

 private:
  QImage image_;
  SurfaceImage surface_;
};

// Loads `path` (exit code 2 with the reason when it cannot be used).
std::variant<std::unique_ptr<LoadedPicture>, CliFailure> LoadPictureFile(const std::string& path,
                                                                           const ColourChoice& choice);

}  // namespace quorvel
