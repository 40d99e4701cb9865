/*
 * A text browser with a button bar laid over its top viewport margin, keeping a back stack of HTML
 * pages. ShowPage pushes the page it replaces and GoBack pops one. Both then enable Back only
 * while the stack is not empty.
 */
#include "toolkit/HelpBrowser.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

namespace quorvel {

HelpBrowser::HelpBrowser() {
  bar_ = new QWidget(this);
  auto* layout = new QHBoxLayout(bar_);
  layout->setContentsMargins(4, 4, 4, 4);
  contents_ = new QPushButton(QStringLiteral("&Contents"), bar_);
  back_ = new QPushButton(QStringLiteral("&Back"), bar_);
  back_->setEnabled(false);
  search_ = new QLineEdit(bar_);
  search_->setPlaceholderText(QStringLiteral("Search keywords"));
  search_->setClearButtonEnabled(true);
  layout->addWidget(contents_);
  layout->addWidget(back_);
  layout->addWidget(search_, 1);
  connect(contents_, &QPushButton::clicked, this, &HelpBrowser::ContentsWanted);
  connect(back_, &QPushButton::clicked, this, &HelpBrowser::GoBack);
  // Emits the trimmed text, even when it is empty.
  connect(search_, &QLineEdit::returnPressed, this, [this] { emit SearchWanted(search_->text().trimmed()); });
  // The page scrolls below the bar.
  setViewportMargins(0, bar_->sizeHint().height(), 0, 0);
}

void HelpBrowser::ShowPage(const QString& html) {
  // The first page, shown while current_ is still empty, is not pushed. Neither is a page equal to
  // the one already shown, so Back never just repeats the same page.
  if (!current_.isEmpty() && html != current_) history_.push_back(current_);
  current_ = html;
  setHtml(html);
  back_->setEnabled(!history_.empty());
}

void HelpBrowser::GoBack() {
  if (history_.empty()) return;
  current_ = history_.back();
  history_.pop_back();
  setHtml(current_);
  back_->setEnabled(!history_.empty());
}

// The bar is not part of the viewport. Each resize therefore places it again across the top of the
// contents rectangle, over the margin set in the constructor.
void HelpBrowser::resizeEvent(QResizeEvent* event) {
  QTextBrowser::resizeEvent(event);
  const QRect inside = contentsRect();
  bar_->setGeometry(inside.left(), inside.top(), inside.width(), bar_->sizeHint().height());
}

}  // namespace quorvel
