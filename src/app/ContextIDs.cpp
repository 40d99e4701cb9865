#include "app/ContextIDs.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QDir>

#include "BuildInfo.h"
#include "toolkit/ContextHelp.h"

namespace quorvel {

namespace {

constexpr int32_t kFixedTopic = 64000;
// The text QuitHelp hands over: four zero characters.
constexpr char kQuitText[5] = {0, 0, 0, 0, 0};

struct HelpModule {
  QWidget* owner = nullptr;
  HELPWININFO windowInfo = kDefaultHelpWindowInfo;
};

HelpModule& Module() {
  static HelpModule module;
  return module;
}

// Leading and trailing spaces only; tabs and other blanks stay.
QString TrimSpaces(const QString& text) {
  qsizetype first = 0;
  qsizetype end = text.size();
  while (first < end && text[first] == QLatin1Char(' ')) ++first;
  while (end > first && text[end - 1] == QLatin1Char(' ')) --end;
  return text.mid(first, end - first);
}

template <typename Data>
uintptr_t AddressOf(const Data* data) {
  return reinterpret_cast<uintptr_t>(data);
}

int32_t CallWithFile(const QString& file, uint32_t command, uintptr_t data) {
  const QByteArray path = file.toLocal8Bit();
  return CallHelpViewer(Module().owner, path.constData(), command, data);
}

int32_t Call(uint32_t command, uintptr_t data) { return CallWithFile(ApplicationHelpFile(), command, data); }

int32_t CallWithText(uint32_t command, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  return Call(command, AddressOf(bytes.constData()));
}

int32_t ShowInWindow(const char* window, int32_t context) {
  return CallWithFile(ApplicationHelpFile() + QLatin1Char('>') + QLatin1String(window), HELP_CONTEXT,
                      static_cast<uintptr_t>(context));
}

// The program's data folder, found from the executable's folder so that a
// moved installation still finds it: share/quorvel beside the installed
// bin folder, and the same place relative to the executable in the build.
QString ProgramDataFolder() {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                         QLatin1String(kDataFolderFromProgram));
}

}  // namespace

void InitHelp(QWidget* owner) { InitHelp(owner, ProgramDataFolder()); }

void InitHelp(QWidget* owner, const QString& programFolder) {
  Module().owner = owner;
  // The folder has no trailing separator except at the root, which must not
  // get a second one.
  const bool endsInSeparator = TrimSpaces(programFolder).endsWith(QLatin1Char('/'));
  SetApplicationHelpFile(programFolder + (endsInSeparator ? QString() : QStringLiteral("/")) +
                         QLatin1String(kHelpFileName));
  Module().windowInfo = kDefaultHelpWindowInfo;
}

int32_t QuitHelp() { return Call(HELP_QUIT, AddressOf(kQuitText)); }

QWidget* HelpOwner() { return Module().owner; }

const HELPWININFO& HelpWindowInfo() { return Module().windowInfo; }

int32_t ShowHelpPopup(int32_t context) { return Call(HELP_CONTEXTPOPUP, static_cast<uintptr_t>(context)); }

int32_t ShowHelpContext(int32_t context) { return Call(HELP_CONTEXT, static_cast<uintptr_t>(context)); }

int32_t ShowFixedHelpTopic() { return ShowHelpContext(kFixedTopic); }

int32_t ShowHelpFinder() { return Call(HELP_FINDER, 0); }

int32_t ShowHelpContents() { return Call(HELP_CONTENTS, 0); }

int32_t ShowHelpOnHelp() { return Call(HELP_HELPONHELP, 0); }

int32_t ShowHelpInWindow03(int32_t context) { return ShowInWindow("HlpWnd03", context); }

int32_t ShowHelpInWindow02(int32_t context) { return ShowInWindow("HlpWnd02", context); }

int32_t ShowHelpSearch() { return CallWithText(HELP_PARTIALKEY, QString()); }

int32_t ShowHelpKeyword(const QString& keyword) { return CallWithText(HELP_PARTIALKEY, TrimSpaces(keyword)); }

int32_t RunHelpMacro(const QString& macro) { return CallWithText(HELP_COMMAND, macro); }

int32_t SetHelpWindowPos(int16_t x, int16_t y, int16_t dx, int16_t dy) {
  HELPWININFO& info = Module().windowInfo;
  info.x = x;
  info.y = y;
  info.dx = dx;
  info.dy = dy;
  return Call(HELP_SETWINPOS, AddressOf(&info));
}

}  // namespace quorvel
