#include "cli/PictureInput.h"

#include <QFile>

#include "picture/PictureFile.h"

namespace quorvel {

LoadedPicture::LoadedPicture(QImage image)
    : image_(std::move(image)),
      surface_(reinterpret_cast<const uint32_t*>(image_.constBits()), image_.width(), image_.height(),
               static_cast<int>(image_.bytesPerLine() / 4)) {
  surface_.SetBackground(surface_.PixelColour(0, 0));
}

std::optional<CliFailure> LoadedPicture::ChooseColour(const ColourChoice& choice) {
  switch (choice.kind) {
    case ColourChoice::Kind::TopLeft:
      surface_.SetBackground(surface_.PixelColour(0, 0));
      break;
    case ColourChoice::Kind::Fixed:
      surface_.SetBackground(choice.colour);
      break;
    case ColourChoice::Kind::PixelAt: {
      const Colour picked = surface_.PixelColour(choice.x, choice.y);
      if (picked == kOutsideSurface) {
        return CliFailure{ExitCode::Usage, "--colour " + std::to_string(choice.x) + "," + std::to_string(choice.y) +
                                               " lies outside the picture (" + std::to_string(image_.width()) + " x " +
                                               std::to_string(image_.height()) + " pixels and its " +
                                               std::to_string(SurfaceImage::kMargin) + "-pixel margin)."};
      }
      surface_.SetBackground(picked);
      break;
    }
  }
  return std::nullopt;
}

std::variant<std::unique_ptr<LoadedPicture>, CliFailure> LoadPictureFile(const std::string& path,
                                                                           const ColourChoice& choice) {
  PictureLoad load = LoadPicture(QFile::decodeName(QByteArray::fromStdString(path)));
  if (!load.ok()) {
    return CliFailure{ExitCode::InputUnreadable, "Cannot use the picture \"" + path + "\": " + load.error.toStdString()};
  }
  auto picture = std::make_unique<LoadedPicture>(std::move(load.image));
  if (auto failure = picture->ChooseColour(choice)) return *failure;
  return picture;
}

}  // namespace quorvel
