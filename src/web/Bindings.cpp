// The module's face to JavaScript: TraceSession and SkinSession as classes
// of those names. Bytes cross as Uint8Array both ways, so that section names,
// old region files and a skin's files keep every byte; outlines and polygons
// cross as an Int32Array of x, y pairs each; lists as arrays of plain objects.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

#include "grid/BitmapHeader.h"
#include "skin/ArchiveRefusals.h"
#include "tracer/StatusText.h"
#include "web/SkinSession.h"
#include "web/TraceSession.h"

namespace quorvel {

namespace {

using emscripten::val;

val Uint8ArrayOf(const std::string& bytes) {
  const val view(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data())));
  return val::global("Uint8Array").new_(view);  // a copy: the view dies with `bytes`
}

// Bytes come in as std::string, which embind fills from a Uint8Array (or a
// Uint8ClampedArray, as a canvas gives) byte for byte, or from a string as UTF-8.
bool Load(TraceSession& session, const std::string& rgba, int width, int height) {
  return session.Load(rgba, width, height);
}

void SetRule(TraceSession& session, bool solid, int colour) {
  session.SetRule(ColourRule{solid ? ColourMode::Solid : ColourMode::Transparent, colour});
}

bool IsSolid(const TraceSession& session) { return !session.Rule().IsTransparentMode(); }
int ChosenColour(const TraceSession& session) { return session.Rule().chosen; }

val Int32ArrayOf(PolygonView polygon) {
  std::vector<int32_t> points;
  points.reserve(polygon.size() * 2);
  for (const Coord& p : polygon) {
    points.push_back(p.X);
    points.push_back(p.Y);
  }
  const val view(emscripten::typed_memory_view(points.size(), points.data()));
  return val::global("Int32Array").new_(view);  // a copy: the view dies with `points`
}

val OfferedOutline(const TraceSession& session) { return Int32ArrayOf(session.OfferedOutline()); }

// An Int32Array each.
val PolygonsOf(const PolygonList& polygons) {
  val array = val::array();
  for (const PolygonView polygon : polygons) array.call<void>("push", Int32ArrayOf(polygon));
  return array;
}

// The polygons added so far.
val AcceptedPolygons(const TraceSession& session) { return PolygonsOf(session.Accepted()); }

// Why a picture file of `size` bytes starting with `start` cannot be loaded,
// as its bitmap header tells, in the words of the window; empty when it can.
std::string PictureFileRefusal(const std::string& start, double size) {
  return BitmapRefusal(start, static_cast<int64_t>(size), kMaxDecodedBytes);
}

// Why a picture of `width` x `height` pixels cannot be loaded, as the window
// words it; empty when it can.
std::string PictureRefusalForSize(double width, double height) {
  return PictureSizeRefusal(static_cast<int64_t>(width), static_cast<int64_t>(height), kMaxDecodedBytes);
}

// The status line as the window words it, with its notice when the outline
// on offer covers no pixel of the picture.
std::string Status(const TraceSession& session) {
  std::string text = StatusText(session.Progress());
  if (session.OfferedLiesOutside()) text += " This outline lies outside the picture.";
  return text;
}
int AcceptedCount(const TraceSession& session) { return static_cast<int>(session.Accepted().size()); }

val RegionFile(const TraceSession& session, const std::string& section) {
  return Uint8ArrayOf(session.RegionFile(section));
}

val MergedRegionFile(const TraceSession& session, const std::string& oldFile, const std::string& section) {
  return Uint8ArrayOf(session.MergedRegionFile(oldFile, section));
}

template <typename T>
std::vector<T> VectorOf(const val& array, T (*element)(const val&)) {
  std::vector<T> elements;
  const auto count = array["length"].as<unsigned>();
  for (unsigned i = 0; i < count; ++i) elements.push_back(element(array[i]));
  return elements;
}

// Why an archive named `archive` of `size` bytes is refused before it is read.
std::string SkinArchiveSizeRefusal(const std::string& archive, double size) {
  return ArchiveSizeRefusal(archive, static_cast<uint64_t>(size)).value_or("");
}

// `bytes`: the archive; `entries`: its listing, { name (as stored), size } each.
std::string OpenSkin(SkinSession& skin, const std::string& archive, const std::string& bytes, const val& entries) {
  const auto entry = [](const val& e) {
    return SkinEntry{e["name"].as<std::string>(), static_cast<uint64_t>(e["size"].as<double>())};
  };
  return skin.Open(archive, bytes, VectorOf<SkinEntry>(entries, +entry)).value_or("");
}

val FolderFiles(const SkinSession& skin) {
  val indices = val::array();
  for (const std::size_t index : skin.FolderFiles()) indices.call<void>("push", index);
  return indices;
}

void PutSkinFile(SkinSession& skin, unsigned index, const std::string& bytes) { skin.PutFile(index, bytes); }
std::string SkinReady(SkinSession& skin) { return skin.Ready().value_or(""); }
std::string EntryDamaged(const SkinSession& skin, unsigned index, const std::string& why) {
  return skin.EntryDamaged(index, why);
}

val SkinBitmaps(const SkinSession& skin) {
  val bitmaps = val::array();
  for (const SkinSession::Bitmap& bitmap : skin.Bitmaps()) {
    val entry = val::object();
    entry.set("file", bitmap.file);
    entry.set("index", bitmap.index);
    bitmaps.call<void>("push", entry);
  }
  return bitmaps;
}

// `sizes`: { file, width, height } of each bitmap the page decoded.
val SkinWindows(const SkinSession& skin, const val& sizes) {
  const auto size = [](const val& s) {
    return SkinSession::BitmapSize{s["file"].as<std::string>(), s["width"].as<int>(), s["height"].as<int>()};
  };
  val windows = val::array();
  for (const SkinSession::Window& window : skin.Windows(VectorOf<SkinSession::BitmapSize>(sizes, +size))) {
    val part = val::object();
    part.set("x", window.part.x);
    part.set("y", window.part.y);
    part.set("width", window.part.width);
    part.set("height", window.part.height);
    val entry = val::object();
    entry.set("section", window.part.section);
    entry.set("bitmap", window.bitmap);
    entry.set("part", part);
    entry.set("fits", window.fits);
    entry.set("polygons", window.polygons ? PolygonsOf(*window.polygons) : val::null());
    entry.set("note", window.note);
    windows.call<void>("push", entry);
  }
  return windows;
}

std::string PutSection(SkinSession& skin, const std::string& section, const TraceSession& trace) {
  return skin.PutSection(section, trace.Accepted()).value_or("");
}

// { archive: its bytes } or { refusal: why it cannot be written }.
val ArchiveWithRegion(const SkinSession& skin) {
  const auto archive = skin.Archive();
  val answer = val::object();
  if (const auto* bytes = std::get_if<std::string>(&archive)) {
    answer.set("archive", Uint8ArrayOf(*bytes));
  } else {
    answer.set("refusal", std::get<SkinError>(archive).message);
  }
  return answer;
}

}  // namespace

EMSCRIPTEN_BINDINGS(quorvel) {
  emscripten::function("bitmapRefusal", &PictureFileRefusal);
  emscripten::function("pictureSizeRefusal", &PictureRefusalForSize);
  emscripten::function("skinArchiveSizeRefusal", &SkinArchiveSizeRefusal);
  emscripten::function("archiveUnreadable", &ArchiveUnreadable);
  emscripten::enum_<ExactStyle>("ExactStyle")
      .value("Rectangles", ExactStyle::Rectangles)
      .value("Outlines", ExactStyle::Outlines);
  emscripten::class_<TraceSession>("TraceSession")
      .constructor<>()
      .function("load", &Load)
      .function("pixelColour", &TraceSession::PixelColour)
      .function("setRule", &SetRule)
      .function("isSolid", &IsSolid)
      .function("chosenColour", &ChosenColour)
      .function("selectArea", &TraceSession::SelectArea)
      .function("startTracing", &TraceSession::StartTracing)
      .function("startExactTracing", &TraceSession::StartExactTracing)
      .function("add", &TraceSession::Add)
      .function("skip", &TraceSession::Skip)
      .function("offeredOutline", &OfferedOutline)
      .function("noMoreEdges", &TraceSession::NoMoreEdges)
      .function("status", &Status)
      .function("acceptedCount", &AcceptedCount)
      .function("acceptedPolygons", &AcceptedPolygons)
      .function("regionFile", &RegionFile)
      .function("mergedRegionFile", &MergedRegionFile);
  emscripten::class_<SkinSession>("SkinSession")
      .constructor<>()
      .function("open", &OpenSkin)
      .function("folderFiles", &FolderFiles)
      .function("entryDamaged", &EntryDamaged)
      .function("putFile", &PutSkinFile)
      .function("ready", &SkinReady)
      .function("bitmaps", &SkinBitmaps)
      .function("windows", &SkinWindows)
      .function("putSection", &PutSection)
      .function("archive", &ArchiveWithRegion);
}

}  // namespace quorvel
