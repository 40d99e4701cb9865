#pragma once
// The main window: its controls, loading a bitmap and sizing itself to it,
// the colour mode, the line colour, the questions before unsaved work is
// dropped, and the Start / Add / Skip cycle reflected in its buttons. The
// window holds no algorithm: the trace state lives in its TraceCycle, the
// picture and the colour rule in its PictureDocument. Its own state (the
// trace button's step, the outlines chosen for tracing) lives in fields, and
// the captions are drawn from them.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "app/OutlineChoice.h"
#include "app/StepGate.h"
#include "app/WindowSizing.h"
#include "picture/PictureDocument.h"
#include "toolkit/CommonDialog.h"
#include "tracer/TraceCycle.h"
#include "tracer/TraceHost.h"
#include "tracer/TraceMoments.h"

class QFrame;
class QLabel;
class QPushButton;

namespace quorvel {

class ClickLabel;
class ColourSwatch;
class DialogService;
class OpenedRegionFile;
class PictureSurface;
class RegionPreview;
class SkinEntrance;

class TraceEdgeForm : public QWidget, private TraceHost, private TraceMoments {
  Q_OBJECT

 public:
  explicit TraceEdgeForm(DialogService& dialogs, QWidget* parent = nullptr);
  ~TraceEdgeForm() override;

  // Start-up, before the window is shown: centres the window, then loads
  // `argumentText` (the whole command-line text, unchanged; a skin opens
  // in the skin view) or, when it is empty, offers the Open dialog.
  void Startup(const QString& argumentText);

  // The click handlers' work, as they run once no trace step is in progress.
  void LoadButtonClick();
  void ChangeColourClick();
  void TransLabelClick();
  void TraceButtonClick();
  void AddButtonClick();
  void SkipButtonClick();

  // Loads the picture at `path` and resets all tracing state. A picture
  // that cannot be loaded is reported to the user and changes nothing;
  // returns whether the picture was loaded.
  bool LoadImageFile(const QString& path);
  // A picture file dropped on the window: asks as Load Bitmap does, then
  // loads it. A skin dropped opens in the skin view.
  void LoadDroppedFile(const QString& path);

  // Replaces the event pump that the long passes call (tests inject clicks
  // from here).
  void SetEventPump(std::function<void()> pump) { pump_ = std::move(pump); }

  const PictureDocument& Document() const { return document_; }
  TraceCycle& Cycle() { return cycle_; }
  const TraceCycle& Cycle() const { return cycle_; }
  CommonDialog& ComDlg() { return comDlg_; }
  DialogService& Dialogs() { return dialogs_; }

  // The controls, for the window's collaborators (area selection, help,
  // the Finish step) and the tests.
  QPushButton& LoadButton() const { return *loadButton_; }
  QPushButton& SetArea() const { return *setArea_; }
  QPushButton& TraceButton() const { return *traceButton_; }
  QPushButton& AddButton() const { return *addButton_; }
  QPushButton& SkipButton() const { return *skipButton_; }
  QPushButton& ChangeColour() const { return *changeColour_; }
  QPushButton& OutlineChoiceButton() const { return *outlineChoiceButton_; }
  OutlineChoiceMenu& ChoiceMenu() const { return *choiceMenu_; }
  OutlineChoice ChosenOutlines() const { return outlineChoice_; }
  ClickLabel& TransLabel() const { return *transLabel_; }
  ColourSwatch& TColour() const { return *tColour_; }
  PictureSurface& PBox() const { return *pBox_; }
  QLabel& StatusBar() const { return *statusBar_; }
  QPushButton* DefaultButton() const { return defaultButton_; }
  RegionPreview& Preview() const { return *preview_; }
  OpenedRegionFile& OpenedRegion() const { return *openedRegion_; }
  SkinEntrance& Skins() const { return *skins_; }

  // Whether loading another bitmap or closing asks first: false from a
  // load through the Open dialog or a drop, or from an Add however the
  // picture was loaded, until a save has been confirmed.
  bool TraceSaved = true;
  // The save options dialog's answer.
  int16_t PassBack = 0;
  QString PassStringBack;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // The moments at which the buttons change, each worked out in ShowMoment.
  enum class Moment { NothingLoaded, Loaded, TracingStarting, GridReady, OutlineAccepted, NoMoreEdges };
  // What the trace button does next.
  enum class TraceStep { StartTracing, Finish };

  void BuildControls();
  void ConnectControls();
  void ShowMoment(Moment moment);
  void SetColourMode(ColourMode mode);
  void UnderlineModeWord();
  void SetChosenColour(Colour colour);
  void SetTraceStep(TraceStep step);
  void SetOutlineChoice(OutlineChoice choice);
  void ShowOutlineChoice(bool shown);
  void SetDefaultButton(QPushButton* button);
  void ShowWhatEnterPresses();
  void CentreOnScreen();
  // Asks before unsaved work is dropped; true when loading may go on.
  bool MayLoadAnother();
  PictureLayout SizeToPicture();  // at the surface's zoom
  void RefitAfterZoom();
  void SubmitClick(QPushButton& button, void (TraceEdgeForm::*handler)());
  void FinishClick();
  void RunTraceStep(const std::function<void()>& step);
  void InitHelp();
  void QuitHelp();

  // TraceHost
  ColourRule CurrentColourRule() const override;
  void ReportProgress(const TraceProgress& progress) override;
  void PumpEvents() override;
  Colour CurrentLineColour() const override;
  void DrawLine(Coord from, Coord to, Colour colour) override;
  void ClearDrawing() override;

  // TraceMoments
  void OnTracingStarting() override;
  void OnGridReady() override;
  void OnOutlineAccepted() override;
  void OnNoMoreEdges() override;

  DialogService& dialogs_;
  CommonDialog comDlg_;
  TraceCycle cycle_;
  StepGate gate_;
  std::function<void()> pump_;
  bool closeDeferred_ = false;
  PictureDocument document_;
  TraceStep traceStep_ = TraceStep::StartTracing;
  // Kept from one picture to the next while the program runs.
  OutlineChoice outlineChoice_ = OutlineChoice::Traced;
  // Where the file dialogs start: the folders of the picture last loaded
  // and of the region file last saved.
  QString pictureFolder_;
  QString regionFolder_;
  // The window frame (outer less inner size, in twips) the window was last
  // sized to a picture with.
  QSize sizedFrame_;
  // Where the window was before the zooms moved it, and where they put it.
  QPoint zoomHome_;
  QPoint zoomPlacedAt_{-1, -1};

  QPushButton* loadButton_ = nullptr;
  QPushButton* setArea_ = nullptr;
  QPushButton* traceButton_ = nullptr;
  QPushButton* addButton_ = nullptr;
  QPushButton* skipButton_ = nullptr;
  QPushButton* changeColour_ = nullptr;
  QPushButton* outlineChoiceButton_ = nullptr;
  OutlineChoiceMenu* choiceMenu_ = nullptr;
  ClickLabel* transLabel_ = nullptr;
  QFrame* line1_ = nullptr;
  ColourSwatch* tColour_ = nullptr;
  PictureSurface* pBox_ = nullptr;
  QLabel* statusBar_ = nullptr;
  QPushButton* defaultButton_ = nullptr;
  RegionPreview* preview_ = nullptr;
  OpenedRegionFile* openedRegion_ = nullptr;
  SkinEntrance* skins_ = nullptr;
};

}  // namespace quorvel
