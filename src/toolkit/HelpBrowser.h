#pragma once
// A help window: the page, and above it a bar to find one's way: the
// contents, back to the page before, and a search of the keywords.

#include <QString>
#include <QTextBrowser>
#include <vector>

class QLineEdit;
class QPushButton;

namespace quorvel {

class HelpBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  HelpBrowser();

  // Shows `html`; the page shown before is kept for Back.
  void ShowPage(const QString& html);
  // Shows the page before again, if there is one.
  void GoBack();

  QPushButton& ContentsButton() const { return *contents_; }
  QPushButton& BackButton() const { return *back_; }
  QLineEdit& SearchField() const { return *search_; }

 signals:
  void ContentsWanted();
  // Enter in the search field: the keywords beginning with `text`.
  void SearchWanted(const QString& text);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* bar_ = nullptr;
  QPushButton* contents_ = nullptr;
  QPushButton* back_ = nullptr;
  QLineEdit* search_ = nullptr;
  QString current_;
  std::vector<QString> history_;  // the pages before, the last one latest
};

}  // namespace quorvel
