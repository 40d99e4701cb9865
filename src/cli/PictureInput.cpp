/*
 * Loads a picture file into a document and settles its mask mode and chosen colour from the
 * command's options. LoadPictureFile reads the file and sets the mode, then hands the colour
 * choice to ChooseColour, which also gives the margin that colour.
 */
#include "cli/PictureInput.h"

#include <QFile>

#include "picture/PictureFile.h"

namespace quorvel {

std::optional<CliFailure> ChooseColour(PictureDocument& picture, const ColourChoice& choice) {
  const SurfaceImage& surface = picture.Surface();
  // The top-left pixel is the default, kept as it is for TopLeft.
  Colour chosen = surface.PixelColour(0, 0);
  switch (choice.kind) {
    case ColourChoice::Kind::TopLeft:
      break;
    case ColourChoice::Kind::Fixed:
      chosen = choice.colour;
      break;
    case ColourChoice::Kind::PixelAt:
      chosen = surface.PixelColour(choice.x, choice.y);
      // A pixel beyond the surface and its margin reads as kOutsideSurface; the picture is then
      // left without a new chosen colour or margin.
      if (chosen == kOutsideSurface) {
        return CliFailure{ExitCode::Usage, "--colour " + std::to_string(choice.x) + "," + std::to_string(choice.y) +
                                               " lies outside the picture (" + std::to_string(surface.BitmapWidth()) +
                                               " x " + std::to_string(surface.BitmapHeight()) + " pixels and its " +
                                               std::to_string(SurfaceImage::kMargin) + "-pixel margin)."};
      }
      break;
  }
  picture.SetChosenColour(chosen);
  picture.SetMargin(chosen);
  return std::nullopt;
}

std::variant<std::unique_ptr<PictureDocument>, CliFailure> LoadPictureFile(const std::string& path,
                                                                             const MaskOptions& mask) {
  // The path's bytes become a QString through the local file-name encoding that QFile uses.
  const QString file = QFile::decodeName(QByteArray::fromStdString(path));
  PictureLoad load = LoadPicture(file);
  if (!load.ok()) {
    return CliFailure{ExitCode::InputUnreadable, "Cannot use the picture \"" + path + "\": " + load.error.toStdString()};
  }
  auto picture = std::make_unique<PictureDocument>(std::move(load.image), file);
  picture->SetMode(mask.mode);
  if (auto failure = ChooseColour(*picture, mask.colour)) return *failure;
  return picture;
}

}  // namespace quorvel
