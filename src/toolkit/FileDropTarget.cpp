/*
 * Watches a window's drag and drop events and lets through only drags that carry exactly one local
 * file, handing that file's path to the callback when it is dropped. DroppedFile makes both
 * decisions: whether to accept while the drag moves, and which path to pass on the drop. Because
 * of that, the pointer's feedback always matches the outcome.
 */
#include "toolkit/FileDropTarget.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace quorvel {

FileDropTarget::FileDropTarget(QWidget& window, DroppedFn dropped) : QObject(&window), dropped_(std::move(dropped)) {
  window.setAcceptDrops(true);
  // The target is the window's child, so the filter lives no longer than the window it watches.
  window.installEventFilter(this);
}

QString FileDropTarget::DroppedFile(const QMimeData& data) {
  const QList<QUrl> urls = data.urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return QString();
  return urls.front().toLocalFile();
}

// Every drag and drop event returns true, whether it is accepted or refused, so the window's own
// handlers never see it. All other events go to the base filter.
bool FileDropTarget::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      if (DroppedFile(*drag->mimeData()).isEmpty()) {
        drag->ignore();
      } else {
        drag->acceptProposedAction();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = DroppedFile(*drop->mimeData());
      if (path.isEmpty()) {
        drop->ignore();
        return true;
      }
      drop->acceptProposedAction();
      dropped_(path);
      return true;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace quorvel
