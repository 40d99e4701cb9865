#pragma once
// Lets a window take one local file dragged onto it: anywhere over the
// window the drag is accepted when it carries exactly one local file, and
// the file's path is handed on when it is dropped. Other drags are refused,
// so the pointer shows that they would do nothing.

#include <QObject>
#include <QString>
#include <functional>

class QMimeData;
class QWidget;

namespace quorvel {

class FileDropTarget : public QObject {
  Q_OBJECT

 public:
  using DroppedFn = std::function<void(const QString& path)>;

  // Becomes `window`'s child and watches its drag and drop events.
  FileDropTarget(QWidget& window, DroppedFn dropped);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The one local file that `data` carries, or an empty text.
  static QString DroppedFile(const QMimeData& data);

  DroppedFn dropped_;
};

}  // namespace quorvel
