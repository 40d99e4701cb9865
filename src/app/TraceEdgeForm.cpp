#include "app/TraceEdgeForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <optional>
#include <utility>

#include "app/AppIcon.h"
#include "app/AreaSelectionControls.h"
#include "app/ContextIDs.h"
#include "app/FinishStep.h"
#include "app/FormTexts.h"
#include "app/OpenedRegionFile.h"
#include "tracer/StatusText.h"
#include "app/RegionPreview.h"
#include "app/SkinEntrance.h"
#include "app/WindowSizing.h"
#include "app/ZoomControls.h"
#include "picture/PictureFile.h"
#include "region/OutlineExtent.h"
#include "toolkit/BoldCaption.h"
#include "toolkit/ClickLabel.h"
#include "toolkit/ColourSwatch.h"
#include "toolkit/ContextHelp.h"
#include "toolkit/ElidingLabel.h"
#include "toolkit/EventPump.h"
#include "toolkit/FileDropTarget.h"
#include "toolkit/FitCaption.h"
#include "toolkit/FormGeometry.h"
#include "toolkit/OpenFileFlags.h"
#include "toolkit/PictureSurface.h"
#include "toolkit/Twips.h"
#include "toolkit/WrappingButton.h"

namespace quorvel {

namespace {

// Design sizes and positions, in twips.
const QSize kDesignInnerSize(6195, 2310);
const QRect kLoadButtonRect(0, 0, 1335, 375);
const QRect kSetAreaRect(1380, 0, 1335, 375);
const QRect kTraceButtonRect(2760, 0, 1275, 375);
const QRect kTransLabelRect(4020, 60, 1455, 255);
const QRect kLine1Rect(4100, 240, 850, 15);
const QRect kTColourRect(5520, 60, 495, 255);
const QRect kAddButtonRect(0, 540, 1035, 375);
const QRect kSkipButtonRect(0, 915, 1035, 375);
const QRect kChangeColourRect(0, 1440, 1035, 495);
const QRect kOutlineChoiceRect(0, 1980, 1035, 465);
// The status line keeps a pixel's gap below the choice of outlines.
const int kLeftColumnBottom = kOutlineChoiceRect.y() + kOutlineChoiceRect.height() + 15;
const QRect kPBoxRect(1080, 420, 5115, 1635);
const QRect kStatusBarRect(0, 2060, 6135, 255);

// The status text keeps clear of its box.
constexpr int kStatusIndent = 3;

// The controls are laid out for captions in an 8-point font.
constexpr int kFontPointSize = 8;

// The colour the trace lines have until the user chooses one: bright green
// stands out on dark skins, light skins and the usual magenta key colour.
const QColor kInitialLineColour(0, 255, 0);

constexpr uint32_t kOpenFlags = OpenFileFlags::kHideReadOnly | OpenFileFlags::kFileMustExist |
                                OpenFileFlags::kNoReadOnlyReturn | OpenFileFlags::kLongNames;

// `status` with the notice after it when `offered` lies outside the
// width x height picture (the band beyond its edges, or a margin traced on
// its own); `status` unchanged otherwise.
QString WithOutsideNotice(const QString& status, PolygonView offered, int width, int height) {
  if (offered.empty() || !LiesOutsidePicture(offered, width, height)) return status;
  return status + QLatin1Char(' ') + FormTexts::kOutsideNotice;
}

// The pixels `outline` spans.
QRect OutlineBounds(PolygonView outline) {
  QRect bounds;
  for (const Coord p : outline) bounds |= QRect(p.X, p.Y, 1, 1);
  return bounds;
}

template <typename Widget>
Widget* Place(Widget* widget, const char* name, const QRect& twips, TwipsPerPixel scale, int helpContext = 0) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(scale.ToPixels(twips));
  if (helpContext != 0) widget->setProperty(kHelpContextIdProperty, helpContext);
  return widget;
}

}  // namespace

TraceEdgeForm::TraceEdgeForm(DialogService& dialogs, QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      dialogs_(dialogs),
      comDlg_(dialogs),
      pump_(FramePacedPump()) {
  setObjectName(QStringLiteral("TraceEdgeForm"));
  setWindowTitle(FormTexts::kWindowCaption);
  setWindowIcon(AppIcon());
  setProperty(kHelpContextIdProperty, 10);
  comDlg_.Color = kInitialLineColour;
  cycle_.SetMoments(this);
  QFont designFont = font();
  designFont.setPointSize(kFontPointSize);
  setFont(designFont);
  BuildControls();
  ConnectControls();
  FormGeometry(*this, ScreenTwipsPerPixel(screen())).SetInnerSize(kDesignInnerSize);
  ShowMoment(Moment::NothingLoaded);
}

TraceEdgeForm::~TraceEdgeForm() = default;

void TraceEdgeForm::BuildControls() {
  const TwipsPerPixel scale = ScreenTwipsPerPixel(screen());
  loadButton_ = Place(new QPushButton(QStringLiteral("Load Bitmap"), this), "LoadButton", kLoadButtonRect, scale, 260);
  setArea_ = Place(new QPushButton(QStringLiteral("Set Area"), this), "SetArea", kSetAreaRect, scale, 240);
  traceButton_ =
      Place(new QPushButton(FormTexts::kStartTracing, this), "TraceButton", kTraceButtonRect, scale, 250);
  transLabel_ = Place(new ClickLabel(this), "TransLabel", kTransLabelRect, scale, 280);
  transLabel_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  line1_ = Place(new QFrame(this), "Line1", kLine1Rect, scale);
  line1_->setFrameShape(QFrame::HLine);
  line1_->setFixedHeight(1);
  SetColourMode(document_.Rule().mode);

  tColour_ = Place(new ColourSwatch(this), "TColour", kTColourRect, scale);
  addButton_ = Place(new QPushButton(QStringLiteral("Add"), this), "AddButton", kAddButtonRect, scale, 230);
  skipButton_ = Place(new QPushButton(QStringLiteral("Skip"), this), "SkipButton", kSkipButtonRect, scale, 220);
  changeColour_ = Place(new WrappingButton(QStringLiteral("Change Line Colour"), this), "ChangeColour",
                        kChangeColourRect, scale, 210);
  outlineChoiceButton_ = Place(new WrappingButton(this), "OutlineChoice", kOutlineChoiceRect, scale, 200);
  choiceMenu_ = new OutlineChoiceMenu(outlineChoiceButton_);
  outlineChoiceButton_->setMenu(choiceMenu_);
  SetOutlineChoice(outlineChoice_);
  ShowOutlineChoice(false);
  pBox_ = Place(new PictureSurface(this), "PBox", kPBoxRect, scale, 270);
  pBox_->hide();

  statusBar_ = Place(new ElidingLabel(FormTexts::kPressLoad, this), "StatusBar", kStatusBarRect, scale);
  statusBar_->setFrameShape(QFrame::Box);
  statusBar_->setIndent(kStatusIndent);

  // The order in which Tab moves the focus; labels never take it.
  setTabOrder(pBox_, loadButton_);
  setTabOrder(loadButton_, traceButton_);
  setTabOrder(traceButton_, setArea_);
  setTabOrder(setArea_, addButton_);
  setTabOrder(addButton_, skipButton_);
  setTabOrder(skipButton_, changeColour_);
  setTabOrder(changeColour_, outlineChoiceButton_);
}

void TraceEdgeForm::ConnectControls() {
  // The commands that a running trace step defers.
  const std::pair<QPushButton*, void (TraceEdgeForm::*)()> deferrable[] = {
      {loadButton_, &TraceEdgeForm::LoadButtonClick},
      {traceButton_, &TraceEdgeForm::TraceButtonClick},
      {addButton_, &TraceEdgeForm::AddButtonClick},
      {skipButton_, &TraceEdgeForm::SkipButtonClick},
  };
  for (const auto& [button, handler] : deferrable) {
    connect(button, &QPushButton::clicked, this, [this, button = button, handler = handler] {
      SubmitClick(*button, handler);
    });
  }
  connect(changeColour_, &QPushButton::clicked, this, &TraceEdgeForm::ChangeColourClick);
  connect(transLabel_, &ClickLabel::Clicked, this, &TraceEdgeForm::TransLabelClick);
  connect(choiceMenu_, &OutlineChoiceMenu::Chosen, this, &TraceEdgeForm::SetOutlineChoice);
  connect(qApp, &QApplication::focusChanged, this, [this] { ShowWhatEnterPresses(); });
  // A drop is answered after the drag has ended, so that its questions do
  // not hold up the program the file was dragged from; like a click, it
  // waits for a running step.
  new FileDropTarget(*this, [this](const QString& path) {
    QMetaObject::invokeMethod(
        this, [this, path] { gate_.Submit([this, path] { LoadDroppedFile(path); }); }, Qt::QueuedConnection);
  });
  // Area selection and colour picking on the picture; a child of the window.
  new ZoomControls(*this, *pBox_, [this] {
    if (pBox_->isVisibleTo(this)) RefitAfterZoom();
    skins_->ZoomChanged();
  });
  new AreaSelectionControls(
      *setArea_, *pBox_, *statusBar_, document_, [this](Colour colour) { SetChosenColour(colour); },
      [this](const WorkingArea& area) { cycle_.SelectArea(area); }, this);
  preview_ = new RegionPreview(*this, *pBox_, document_, *statusBar_,
                               [this] { return openedRegion_->WithAccepted(cycle_.AcceptedTraces()); });
  openedRegion_ = new OpenedRegionFile({*this, comDlg_, dialogs_, *pBox_, *statusBar_, *preview_},
                                       [this](StepGate::Command command) { gate_.Submit(std::move(command)); });
  // Finish offers the opened file's folder, to append to it.
  connect(openedRegion_, &OpenedRegionFile::Opened, this,
          [this](const QString& path) { regionFolder_ = QFileInfo(path).absolutePath(); });
  skins_ = new SkinEntrance(
      *this, comDlg_, dialogs_, [this](StepGate::Command command) { gate_.Submit(std::move(command)); },
      [this](const QString& path) { return MayLoadAnother() && LoadImageFile(path); },
      [this] { return pBox_->Zoom(); });
}

// A click deferred past a trace step runs only if its button is still
// enabled by then, as the click would have found it had nothing been pumped.
void TraceEdgeForm::SubmitClick(QPushButton& button, void (TraceEdgeForm::*handler)()) {
  QPointer<QPushButton> clicked(&button);
  gate_.Submit([this, clicked, handler] {
    if (clicked && clicked->isEnabled()) (this->*handler)();
  });
}

void TraceEdgeForm::ShowMoment(Moment moment) {
  switch (moment) {
    case Moment::NothingLoaded:
      setArea_->setEnabled(false);
      traceButton_->setEnabled(false);
      addButton_->setEnabled(false);
      skipButton_->setEnabled(false);
      changeColour_->setEnabled(true);
      SetDefaultButton(nullptr);
      break;
    case Moment::Loaded:
      traceButton_->setEnabled(true);
      SetTraceStep(TraceStep::StartTracing);
      SetDefaultButton(traceButton_);
      addButton_->setEnabled(false);
      skipButton_->setEnabled(false);
      setArea_->setEnabled(true);
      changeColour_->setEnabled(true);
      outlineChoiceButton_->setEnabled(true);
      break;
    case Moment::TracingStarting:
      setArea_->setEnabled(false);
      traceButton_->setEnabled(false);
      pBox_->SetPointer(PictureSurface::Pointer::Default);
      changeColour_->setEnabled(false);
      outlineChoiceButton_->setEnabled(false);
      break;
    case Moment::GridReady:
      SetTraceStep(TraceStep::Finish);
      addButton_->setEnabled(true);
      SetDefaultButton(addButton_);
      skipButton_->setEnabled(true);
      break;
    case Moment::OutlineAccepted:
      traceButton_->setEnabled(true);
      break;
    case Moment::NoMoreEdges:
      addButton_->setEnabled(false);
      skipButton_->setEnabled(false);
      SetDefaultButton(loadButton_);
      break;
  }
}

void TraceEdgeForm::SetColourMode(ColourMode mode) {
  document_.SetMode(mode);
  transLabel_->setText(mode == ColourMode::Transparent ? FormTexts::kTransparentMode : FormTexts::kSolidMode);
  FitCaption(*transLabel_);
  UnderlineModeWord();
}

// The line under the mode label underlines the mode's word ("Transparent"
// or "Solid") wherever the right-aligned caption puts it.
void TraceEdgeForm::UnderlineModeWord() {
  const QFontMetrics metrics(transLabel_->font());
  const QString caption = transLabel_->text();
  const int captionLeft =
      transLabel_->x() + transLabel_->contentsRect().right() + 1 - metrics.horizontalAdvance(caption);
  const int wordWidth = metrics.horizontalAdvance(caption.section(QLatin1Char(' '), 0, 0));
  line1_->setGeometry(captionLeft, line1_->y(), wordWidth, line1_->height());
}

void TraceEdgeForm::SetChosenColour(Colour colour) {
  document_.SetChosenColour(colour);
  tColour_->SetFillColour(colour);
}

void TraceEdgeForm::SetTraceStep(TraceStep step) {
  traceStep_ = step;
  traceButton_->setText(step == TraceStep::StartTracing ? FormTexts::kStartTracing : FormTexts::kFinish);
}

void TraceEdgeForm::SetOutlineChoice(OutlineChoice choice) {
  outlineChoice_ = choice;
  outlineChoiceButton_->setText(OutlineChoiceCaption(choice));
  choiceMenu_->Check(choice);
}

// The window has room for the choice once it is sized to a picture, and
// there is nothing to trace before; till then it is left out of the tab
// order too.
void TraceEdgeForm::ShowOutlineChoice(bool shown) {
  outlineChoiceButton_->setVisible(shown);
  outlineChoiceButton_->setFocusPolicy(shown ? Qt::StrongFocus : Qt::NoFocus);
}

void TraceEdgeForm::SetDefaultButton(QPushButton* button) {
  defaultButton_ = button;
  ShowWhatEnterPresses();
}

// Enter presses the focused button, or else the default button: only that
// one is drawn as the default, so that the frame the user sees is the
// button Enter presses, and a focus frame is never mistaken for it.
void TraceEdgeForm::ShowWhatEnterPresses() {
  auto* focused = qobject_cast<QPushButton*>(focusWidget());
  QPushButton* pressed = focused && focused->window() == this ? focused : defaultButton_;
  for (QPushButton* each : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) each->setDefault(each == pressed);
}

void TraceEdgeForm::Startup(const QString& argumentText) {
  InitHelp();
  TraceSaved = true;
  CentreOnScreen();
  if (argumentText.isEmpty()) {
    LoadButtonClick();
  } else if (!skins_->OpenIfSkin(argumentText)) {
    LoadImageFile(argumentText);
  }
}

void TraceEdgeForm::CentreOnScreen() {
  FormGeometry geometry(*this, ScreenTwipsPerPixel(screen()));
  const QSize screenSize = geometry.ScreenSize();
  const QSize outer = geometry.OuterSize();
  geometry.MoveOuterTo(
      QPoint(CentredEdge(screenSize.width(), outer.width()), CentredEdge(screenSize.height(), outer.height())));
}

bool TraceEdgeForm::MayLoadAnother() {
  return TraceSaved || dialogs_.AskYesNo(FormTexts::kLoadUnsavedText, FormTexts::kLoadUnsavedTitle);
}

void TraceEdgeForm::LoadButtonClick() {
  if (!MayLoadAnother()) return;

  comDlg_.DialogTitle = FormTexts::kOpenTitle;
  comDlg_.Filter = FormTexts::OpenFilter(PictureFilePatterns());
  comDlg_.FilterIndex = 1;
  comDlg_.Flags = kOpenFlags;
  comDlg_.FileName.clear();
  comDlg_.InitDir = pictureFolder_;
  comDlg_.HelpContext = loadButton_->property(kHelpContextIdProperty).toInt();
  if (comDlg_.ShowOpen() == CommonDialog::kCancelError) return;

  if (skins_->OpenIfSkin(comDlg_.FileName)) return;
  if (LoadImageFile(comDlg_.FileName)) TraceSaved = false;
}

// A file dropped on the window loads as one chosen in the Open dialog.
void TraceEdgeForm::LoadDroppedFile(const QString& path) {
  if (skins_->OpenIfSkin(path)) return;
  if (MayLoadAnother() && LoadImageFile(path)) TraceSaved = false;
}

bool TraceEdgeForm::LoadImageFile(const QString& path) {
  // The picture is read before anything is reset, so that a file that
  // cannot be used leaves the accepted outlines and the window as they were.
  const PictureLoad load = LoadPicture(path);
  if (!load.ok()) {
    dialogs_.ShowError(FormTexts::LoadFailure(path, load.error), FormTexts::kOpenTitle);
    return false;
  }

  pictureFolder_ = QFileInfo(path).absolutePath();
  statusBar_->setText(FormTexts::kToggleHint);
  pBox_->SetPreviewVisible(false);
  document_.Load(load.image, path);
  pBox_->ShowDocument(document_);
  pBox_->show();
  SetChosenColour(document_.Rule().chosen);
  const PictureLayout layout = SizeToPicture();
  ShowOutlineChoice(true);
  cycle_.ResetForLoad(layout.area);
  ShowMoment(Moment::Loaded);
  pBox_->ClearDrawing();
  SetCaptionBold(*setArea_, false);
  pBox_->SetPointer(PictureSurface::Pointer::UpArrow);
  openedRegion_->PictureLoaded();
  skins_->PictureLoaded();
  preview_->PictureLoaded();
  // Enter now starts tracing, not the button that loaded the picture.
  pBox_->setFocus();
  return true;
}

// Sizes the window around the picture surface, as far as the screen allows
// (the surface scrolls beyond that), places the status line at its foot and
// keeps the window on the screen. A load traces the layout's area.
PictureLayout TraceEdgeForm::SizeToPicture() {
  const TwipsPerPixel scale = ScreenTwipsPerPixel(screen());
  FormGeometry geometry(*this, scale);
  pBox_->SetSizeLimit(SurfaceSizeLimit(geometry.AvailableSize(), scale));
  const QSize picture = document_.Picture().size();
  const QSize windowFrame = geometry.OuterSize() - geometry.InnerSize();
  sizedFrame_ = windowFrame;
  const PictureLayout layout = WithStatusLineBelow(
      LayoutForPicture(picture, pBox_->contentsRect().size(), scale, PictureSurface::kFrameWidth, windowFrame),
      kLeftColumnBottom, windowFrame);
  geometry.SetOuterSize(layout.windowOuter);
  statusBar_->setGeometry(scale.ToPixels(layout.statusBar));
  geometry.KeepOnScreen();
  return layout;
}

// The window keeps the place the user left it at through the zooms: where
// the screen's edge moved a zoomed window, zooming back returns it there.
void TraceEdgeForm::RefitAfterZoom() {
  const QPoint home = pos() == zoomPlacedAt_ ? zoomHome_ : pos();
  SizeToPicture();
  move(home);
  FormGeometry(*this, ScreenTwipsPerPixel(screen())).KeepOnScreen();
  zoomHome_ = home;
  zoomPlacedAt_ = pos();
}

void TraceEdgeForm::ChangeColourClick() {
  // A cancel keeps the line colour; nothing else can go wrong here. A colour
  // the user picked is drawn as it is, without the contrasting edge.
  if (comDlg_.ShowColor() != CommonDialog::kCancelError) pBox_->SetLineEdges(false);
}

void TraceEdgeForm::TransLabelClick() {
  SetColourMode(document_.Rule().mode == ColourMode::Solid ? ColourMode::Transparent : ColourMode::Solid);
  preview_->Refresh();
}

void TraceEdgeForm::TraceButtonClick() {
  if (traceStep_ == TraceStep::Finish) {
    FinishClick();
    return;
  }
  RunTraceStep([this] {
    if (const std::optional<ExactStyle> style = ExactStyleFor(outlineChoice_)) {
      cycle_.StartExactTracing(document_.Surface(), *style, *this);
    } else {
      cycle_.StartTracing(document_.Surface(), *this);
    }
  });
}

void TraceEdgeForm::AddButtonClick() {
  RunTraceStep([this] {
    cycle_.Add(*this);
    preview_->Refresh();
  });
}

void TraceEdgeForm::SkipButtonClick() {
  RunTraceStep([this] { cycle_.Skip(*this); });
}

// Once a step has offered the next outline, the picture scrolls to show it
// and the status line tells whether it lies outside the picture, before the
// user answers Add or Skip.
void TraceEdgeForm::RunTraceStep(const std::function<void()>& step) {
  gate_.RunStep([this, &step] {
    step();
    if (!addButton_->isEnabled()) return;
    pBox_->ScrollToShow(OutlineBounds(cycle_.OfferedOutline()));
    const SurfaceImage& pixels = document_.Surface();
    statusBar_->setText(WithOutsideNotice(statusBar_->text(), cycle_.OfferedOutline(), pixels.BitmapWidth(),
                                          pixels.BitmapHeight()));
  });
}

// The region file is offered beside the last one saved, or else beside
// the picture.
void TraceEdgeForm::FinishClick() {
  if (skins_->Shaping()) {
    // A skin's part: the outlines go into its section, saved with the skin.
    skins_->FinishShaping(cycle_.AcceptedTraces(), document_.Surface(), document_.Rule());
    TraceSaved = true;
    return;
  }
  comDlg_.InitDir = regionFolder_.isEmpty() ? pictureFolder_ : regionFolder_;
  comDlg_.HelpContext = traceButton_->property(kHelpContextIdProperty).toInt();
  if (FinishStep{comDlg_, dialogs_, PassBack, PassStringBack, TraceSaved}.Run(cycle_.AcceptedTraces())) {
    regionFolder_ = QFileInfo(comDlg_.FileName).absolutePath();
  }
}

void TraceEdgeForm::InitHelp() {
  quorvel::InitHelp(this);
  EnableContextHelp(*this);
}

void TraceEdgeForm::QuitHelp() { quorvel::QuitHelp(); }

void TraceEdgeForm::closeEvent(QCloseEvent* event) {
  if (gate_.StepRunning()) {
    // Asked again, with its usual question, once the running step returns.
    event->ignore();
    if (!closeDeferred_) {
      closeDeferred_ = true;
      gate_.Submit([this] {
        closeDeferred_ = false;
        close();
      });
    }
    return;
  }
  if (!TraceSaved && !dialogs_.AskYesNo(FormTexts::kExitUnsavedText, FormTexts::kExitUnsavedTitle)) {
    event->ignore();
    return;
  }
  if (!skins_->MayClose()) {
    event->ignore();
    return;
  }
  event->accept();
  QuitHelp();
}

// Sized before it was first shown, the window may have grown by its frame.
void TraceEdgeForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormGeometry(*this, ScreenTwipsPerPixel(screen())).KeepOnScreen();
}

// A picture loaded before the window was first shown sized it without the
// frame, which the window manager adds only then: sized again once the
// frame is known, it takes the size a later load of the same picture gives.
bool TraceEdgeForm::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && pBox_ && pBox_->isVisibleTo(this)) {
    const FormGeometry geometry(*this, ScreenTwipsPerPixel(screen()));
    if (geometry.OuterSize() - geometry.InnerSize() != sizedFrame_) SizeToPicture();
  }
  return handled;
}

void TraceEdgeForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QWidget::keyPressEvent(event);
    return;
  }
  // Enter presses the focused button, or else the default button.
  auto* focused = qobject_cast<QPushButton*>(focusWidget());
  QPushButton* target = focused ? focused : defaultButton_;
  if (target && target->isEnabled()) target->click();
}

// TraceHost: the cycle reads the colour rule from the window's document and
// its line colour from the colour dialog, and shows itself through the
// controls; its progress is worded here.

ColourRule TraceEdgeForm::CurrentColourRule() const { return document_.Rule(); }

void TraceEdgeForm::ReportProgress(const TraceProgress& progress) { statusBar_->setText(QString::fromStdString(StatusText(progress))); }

void TraceEdgeForm::PumpEvents() { pump_(); }

Colour TraceEdgeForm::CurrentLineColour() const { return static_cast<Colour>(comDlg_.Color.rgb() & 0xFFFFFFu); }

// The walks let the events run as they go; an exact outline is drawn by
// the cycle in one go, up to millions of lines, so the window lets them
// run between its lines (at most once a frame).
void TraceEdgeForm::DrawLine(Coord from, Coord to, Colour colour) {
  pBox_->DrawLine(from, to, colour);
  if (ExactStyleFor(outlineChoice_)) pump_();
}

void TraceEdgeForm::ClearDrawing() { pBox_->ClearDrawing(); }

// TraceMoments: the buttons follow the cycle.

void TraceEdgeForm::OnTracingStarting() { ShowMoment(Moment::TracingStarting); }

void TraceEdgeForm::OnGridReady() { ShowMoment(Moment::GridReady); }

// An added outline is work that closing or loading would lose.
void TraceEdgeForm::OnOutlineAccepted() {
  TraceSaved = false;
  ShowMoment(Moment::OutlineAccepted);
}

void TraceEdgeForm::OnNoMoreEdges() { ShowMoment(Moment::NoMoreEdges); }

}  // namespace quorvel
