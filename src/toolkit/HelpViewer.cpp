/*
 * Implements the help viewer behind the calling convention. Call splits the file argument into a
 * path and a secondary window name, then dispatches on the command. Commands that show a topic,
 * the contents, the index or keyword results first load the file; on failure they report through
 * Tell and return 0. Named windows are HelpBrowsers kept by name, created on first use at their
 * recorded placement or at the default one. A single popup browser serves context pop-ups. Quit
 * deletes every window and forgets the document, and the destructor calls it.
 */
#include "toolkit/HelpViewer.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <optional>

#include "toolkit/HelpPages.h"

namespace quorvel {

namespace {

const QString kMessageTitle = QStringLiteral("Help");
constexpr int kPopupWidth = 360;
constexpr int kPopupMaxHeight = 400;

// A zero data word gives an empty text. Any other value is read as a zero-terminated text in the
// local 8-bit encoding.
QString TextAt(uintptr_t data) {
  return data ? QString::fromLocal8Bit(reinterpret_cast<const char*>(data)) : QString();
}

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

QRect AvailableScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen, placements are computed against a 1024x768 area.
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

std::optional<int32_t> LinkedTopic(const QUrl& url) {
  if (url.scheme() != QLatin1String(kTopicLinkScheme)) return std::nullopt;
  bool isNumber = false;
  const int32_t context = url.path().toInt(&isNumber);
  // Only links such as "topic:250" lead to a topic. Any other scheme, or a path that is not a
  // number, gives nothing.
  return isNumber ? std::optional<int32_t>(context) : std::nullopt;
}

template <typename Browser>
Browser* NewBrowser(Qt::WindowFlags flags) {
  auto* browser = new Browser();
  browser->setWindowFlags(flags);
  // Windows delete themselves when closed, which turns the pointers kept for them null, and
  // OpenWindow then makes a new one. Links are handled by the viewer's connections rather than by
  // the browser itself.
  browser->setAttribute(Qt::WA_DeleteOnClose);
  browser->setOpenLinks(false);
  return browser;
}

}  // namespace

HelpTarget SplitHelpTarget(const QString& file) {
  // A '>' inside a folder name is part of the path, not a window name.
  const qsizetype mark = file.lastIndexOf(QLatin1Char('>'));
  // Example: "help/app.hlp>Controls" splits into "help/app.hlp" and "Controls", while
  // "a>b/app.hlp" has a '/' after the '>' and stays whole. Only '/' is checked here.
  if (mark < 0 || file.indexOf(QLatin1Char('/'), mark) >= 0) return {file, QString()};
  return {file.left(mark), file.mid(mark + 1)};
}

QRect HelpWindowRect(const HELPWININFO& info, const QRect& screen) {
  // Units are multiplied in 64 bits before dividing by 1024. With a 1920-pixel-wide screen, x =
  // 256 gives 480 and dx = 512 gives 960.
  const auto across = [&](int64_t units) { return static_cast<int>(units * screen.width() / 1024); };
  const auto down = [&](int64_t units) { return static_cast<int>(units * screen.height() / 1024); };
  return QRect(screen.x() + across(info.x), screen.y() + down(info.y), across(info.dx), down(info.dy));
}

HelpViewer::~HelpViewer() { Quit(); }

HelpViewerFunction HelpViewer::Entry() {
  return [this](QWidget* owner, const char* file, uint32_t command, uintptr_t data) {
    return Call(owner, file, command, data);
  };
}

// Commands that need the file load it again on every call. A load that fails leaves the document
// loaded before in place.
int32_t HelpViewer::Call(QWidget*, const char* file, uint32_t command, uintptr_t data) {
  const HelpTarget target = SplitHelpTarget(QString::fromLocal8Bit(file ? file : ""));
  switch (command) {
    case HELP_QUIT:
      Quit();
      return 1;
    case HELP_COMMAND:
      return RefuseMacro(TextAt(data));
    case HELP_SETWINPOS:
      return Place(target.window, data);
    case HELP_HELPONHELP:
      return ShowPage(target.window, UsingHelpPage());
    case HELP_CONTEXT:
      // The data word is taken as the topic number, cut to 32 bits.
      return Load(target.path) ? ShowTopic(target.window, static_cast<int32_t>(data)) : 0;
    case HELP_CONTEXTPOPUP:
      return Load(target.path) ? ShowPopup(static_cast<int32_t>(data)) : 0;
    case HELP_CONTENTS:
      return Load(target.path) ? ShowPage(target.window, ContentsPage(document_)) : 0;
    case HELP_FINDER:
      return Load(target.path) ? ShowPage(target.window, ContentsPage(document_) + IndexPage(document_, {})) : 0;
    case HELP_PARTIALKEY:
      return Load(target.path) ? ShowKeyword(target.window, TextAt(data)) : 0;
    default:
      return 0;
  }
}

HelpBrowser* HelpViewer::Window(const QString& name) const {
  const auto found = windows_.find(name);
  return found == windows_.end() ? nullptr : found->second.data();
}

int32_t HelpViewer::ShowTopic(const QString& window, int32_t context) {
  const HelpTopic* topic = FindTopicOrTell(context);
  return topic ? ShowPage(window, TopicPage(*topic)) : 0;
}

int32_t HelpViewer::ShowPopup(int32_t context) {
  const HelpTopic* topic = FindTopicOrTell(context);
  if (!topic) return 0;
  if (!popup_) {
    // Created once and then reused for every pop-up.
    popup_ = NewBrowser<QTextBrowser>(Qt::Popup);
    QObject::connect(popup_, &QTextBrowser::anchorClicked, popup_, [this](const QUrl& url) {
      // A link followed from the pop-up closes it and shows the linked topic in the unnamed main
      // window.
      popup_->close();
      if (const auto context = LinkedTopic(url)) ShowTopic(QString(), *context);
    });
  }
  popup_->setHtml(TopicPage(*topic));
  // Laying the text out at the fixed width gives the page's height. The pop-up is that tall plus
  // its frame, capped at 400 pixels, and opens at the pointer.
  popup_->document()->setTextWidth(kPopupWidth);
  const int height = static_cast<int>(popup_->document()->size().height()) + 2 * popup_->frameWidth();
  popup_->resize(kPopupWidth + 2 * popup_->frameWidth(), std::min(height, kPopupMaxHeight));
  popup_->move(QCursor::pos());
  popup_->show();
  return 1;
}

int32_t HelpViewer::ShowKeyword(const QString& window, const QString& prefix) {
  const std::vector<const HelpTopic*> topics = TopicsWithKeyword(document_, prefix);
  // A non-empty prefix that matches exactly one topic opens that topic directly. Otherwise,
  // including for an empty prefix, the index of matching keywords is shown.
  if (!prefix.isEmpty() && topics.size() == 1) return ShowPage(window, TopicPage(*topics.front()));
  return ShowPage(window, IndexPage(document_, prefix));
}

int32_t HelpViewer::RefuseMacro(const QString& macro) {
  Tell(QStringLiteral("This help viewer does not run help macros, so \"%1\" was not carried out.").arg(macro));
  return 0;
}

int32_t HelpViewer::Place(const QString& window, uintptr_t data) {
  if (!data) return 0;
  const auto& info = *reinterpret_cast<const HELPWININFO*>(data);
  // A record whose own size field is smaller than HELPWININFO is refused. The placement is stored
  // by window name, so it applies to a window opened later as well as to the one open now.
  if (info.wStructSize < static_cast<int32_t>(sizeof(HELPWININFO))) return 0;
  placements_[window] = HelpWindowRect(info, AvailableScreen());
  if (QTextBrowser* open = Window(window)) open->setGeometry(placements_[window]);
  return 1;
}

int32_t HelpViewer::ShowPage(const QString& window, const QString& html) {
  HelpBrowser& browser = OpenWindow(window);
  browser.ShowPage(html);
  browser.setWindowTitle(WindowTitle(window));
  browser.show();
  browser.raise();
  browser.activateWindow();
  return 1;
}

void HelpViewer::Quit() {
  // A window already closed has a null pointer here, so it is not deleted twice.
  for (auto& [name, window] : windows_) delete window.data();
  windows_.clear();
  placements_.clear();
  delete popup_.data();
  path_.clear();
  document_ = HelpDocument();
}

bool HelpViewer::Load(const QString& path) {
  QFile file(path);
  if (!file.exists()) {
    Tell(QStringLiteral("Cannot find the help file \"%1\".").arg(Shown(path)));
    return false;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    Tell(QStringLiteral("Cannot open the help file \"%1\": %2.").arg(Shown(path), file.errorString()));
    return false;
  }
  HelpFileParse parse = ParseHelpFile(QString::fromUtf8(file.readAll()));
  if (!parse.document) {
    Tell(QStringLiteral("The help file \"%1\" is damaged: %2.").arg(Shown(path), parse.error));
    return false;
  }
  path_ = path;
  document_ = std::move(*parse.document);
  return true;
}

const HelpTopic* HelpViewer::FindTopicOrTell(int32_t context) {
  const HelpTopic* topic = document_.FindTopic(context);
  if (!topic) Tell(QStringLiteral("The help file \"%1\" has no topic %2.").arg(Shown(path_)).arg(context));
  return topic;
}

HelpBrowser& HelpViewer::OpenWindow(const QString& name) {
  // Indexing inserts a null entry for a name not seen before, and the lines below fill it.
  QPointer<HelpBrowser>& window = windows_[name];
  if (window) return *window;
  window = NewBrowser<HelpBrowser>(Qt::Window);
  const auto placement = placements_.find(name);
  window->setGeometry(placement != placements_.end() ? placement->second
                                                     : HelpWindowRect(kDefaultHelpWindowInfo, AvailableScreen()));
  // Links and the bar's requests act in the window they came from, whose name is captured. The
  // window is each connection's context, so the connections end with it.
  QObject::connect(window, &QTextBrowser::anchorClicked, window, [this, name](const QUrl& url) {
    if (const auto context = LinkedTopic(url)) ShowTopic(name, *context);
  });
  QObject::connect(window, &HelpBrowser::ContentsWanted, window,
                   [this, name] { ShowPage(name, ContentsPage(document_)); });
  QObject::connect(window, &HelpBrowser::SearchWanted, window,
                   [this, name](const QString& text) { ShowKeyword(name, text); });
  return *window;
}

QString HelpViewer::WindowTitle(const QString& name) const {
  const QString title = document_.title.isEmpty() ? kMessageTitle : document_.title;
  if (name.isEmpty()) return title;
  // A secondary window's title adds its caption from @window, or its name when it has none. The
  // unnamed window shows only the document's title, or "Help" when the document has none.
  return title + QStringLiteral(" - ") + document_.windowCaptions.value(name, name);
}

// Every failure the viewer reports goes through this one call, titled "Help".
void HelpViewer::Tell(const QString& text) { dialogs_.ShowError(text, kMessageTitle); }

}  // namespace quorvel
