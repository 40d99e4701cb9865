#include "app/SaveOptions.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>

#include "toolkit/ContextHelp.h"
#include "toolkit/Twips.h"

namespace quorvel {

namespace {

// The client area in twips; the controls' places are in PlaceControls.
// Below the frame the dialog keeps a margin, as wide as the one the frame
// keeps round its options.
constexpr int kMarginTwips = 120;
constexpr QSize kClientTwips(4560, 480 + 1335 + kMarginTwips);

struct Placement {
  const char* name;
  QWidget* widget;
  QRect twips;        // inside the parent: the dialog, or the Overwrite frame
  int helpContextId;  // 0: none
};

// The layout was drawn for narrow 8-point captions. With a wider font the
// captions shrink, down to a floor, until the first row's label fits.
constexpr qreal kDesignPointSize = 8.0;
constexpr qreal kSmallestPointSize = 6.0;

QFont CaptionFont(QFont font, const QLabel& widestLabel) {
  font.setPointSizeF(kDesignPointSize);
  while (font.pointSizeF() > kSmallestPointSize &&
         QFontMetrics(font).horizontalAdvance(widestLabel.text()) > widestLabel.contentsRect().width()) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
  }
  return font;
}

// Qt's option buttons do not wrap their captions: break `caption` between
// words so that each line fits beside the button's indicator.
QString WrappedCaption(const QString& caption, const QRadioButton& button) {
  const QStyle& style = *button.style();
  const int room = button.width() - style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) -
                   style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button);
  const QFontMetrics metrics(button.font());
  const auto shownWidth = [&](QString text) { return metrics.horizontalAdvance(text.remove(QLatin1Char('&'))); };

  QStringList lines;
  for (const QString& word : caption.split(QLatin1Char(' '))) {
    if (!lines.isEmpty() && shownWidth(lines.last() + QLatin1Char(' ') + word) <= room) {
      lines.last() += QLatin1Char(' ') + word;
    } else {
      lines.append(word);
    }
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

SaveOptions::SaveOptions(int16_t& passBack, QString& passStringBack, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Section(new QComboBox(this)),
      Label1(new QLabel(QStringLiteral("Save transparancy information for"), this)),
      Label2(new QLabel(QStringLiteral("mode."), this)),
      Overwrite(new QGroupBox(QStringLiteral("File already exists"), this)),
      Append(new QRadioButton(Overwrite)),
      Replace(new QRadioButton(Overwrite)),
      OKButton(new QPushButton(QStringLiteral("OK"), this)),
      CancelButton(new QPushButton(QStringLiteral("Cancel"), this)),
      FileDisplay(new QLabel(QStringLiteral("Creating filename"), this)),
      passBack_(passBack),
      passStringBack_(passStringBack) {
  setObjectName(QStringLiteral("SaveOptions"));
  setWindowTitle(QStringLiteral("Save Options"));
  setProperty(kHelpContextIdProperty, 290);
  EnableContextHelp(*this);
  SetUpControls();
  PlaceControls();
  setFont(CaptionFont(font(), *Label1));
  Append->setText(WrappedCaption(QStringLiteral("&Append to existing transparancy as extra visible region"), *Append));
  Replace->setText(WrappedCaption(QStringLiteral("&Replace existing transparancy"), *Replace));
  SetUpKeyboard();
}

void SaveOptions::SetUpControls() {
  Section->setEditable(true);
  Section->addItems({QStringLiteral("Normal"), QStringLiteral("WindowShade"), QStringLiteral("Equalizer")});
  // What the user types is the section name, exactly: no completion that
  // would change its letter case, and no growing list.
  Section->setCompleter(nullptr);
  Section->setInsertPolicy(QComboBox::NoInsert);
  Section->setCurrentText(QStringLiteral("Normal"));

  Replace->setChecked(true);
  // The frame is opaque and covers FileDisplay while it is shown.
  Overwrite->setAutoFillBackground(true);
  FileDisplay->stackUnder(Overwrite);
  FileDisplay->setWordWrap(true);
  FileDisplay->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  connect(OKButton, &QPushButton::clicked, this, &SaveOptions::Confirm);
  connect(CancelButton, &QPushButton::clicked, this, &SaveOptions::reject);
}

void SaveOptions::SetUpKeyboard() {
  OKButton->setDefault(true);  // Enter; Esc rejects the dialog
  // As in a Windows option group, Tab stops only at the option that is on;
  // the arrow keys move between the two.
  for (QRadioButton* option : {Append, Replace}) {
    option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    connect(option, &QRadioButton::toggled, option,
            [option](bool on) { option->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); });
  }
  setTabOrder(Section, Append);
  setTabOrder(Append, Replace);
  setTabOrder(Replace, OKButton);
  setTabOrder(OKButton, CancelButton);
  Section->setFocus();
}

void SaveOptions::PlaceControls() {
  const TwipsPerPixel scale = ScreenTwipsPerPixel(screen());
  setFixedSize(scale.ToPixels(kClientTwips));
  const Placement placements[] = {
      {"Section", Section, {2400, 75, 1575, 315}, 350},
      {"Label1", Label1, {0, 120, 2415, 255}, 0},
      {"Label2", Label2, {4080, 120, 495, 255}, 0},
      {"Overwrite", Overwrite, {0, 480, 3495, 1335}, 0},
      {"Append", Append, {240, 240, 2655, 495}, 340},
      {"Replace", Replace, {240, 720, 2895, 495}, 330},
      {"OKButton", OKButton, {3600, 720, 855, 375}, 320},
      {"CancelButton", CancelButton, {3600, 1200, 855, 375}, 310},
      {"FileDisplay", FileDisplay, {120, 840, 3255, 735}, 0},
  };
  for (const Placement& placement : placements) {
    placement.widget->setObjectName(QString::fromLatin1(placement.name));
    placement.widget->setGeometry(scale.ToPixels(placement.twips));
    if (placement.helpContextId != 0) placement.widget->setProperty(kHelpContextIdProperty, placement.helpContextId);
  }
  // The first row's text starts inside its label, off the dialog's edge.
  Label1->setContentsMargins(scale.ToPixelsX(kMarginTwips / 2), 0, 0, 0);
}

void SaveOptions::Confirm() {
  passStringBack_ = Section->currentText();
  if (Append->isChecked()) {
    passBack_ = kAppend;
  } else if (Replace->isChecked()) {
    passBack_ = kReplace;
  }
  accept();
}

void SaveOptions::reject() {
  passBack_ = kCancelled;
  QDialog::reject();
}

}  // namespace quorvel
