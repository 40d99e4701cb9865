#pragma once
// The help module: locates the help file in the program's data folder at
// start-up, closes the help viewer at shut-down, and offers one operation per
// kind of help request. Every operation makes exactly one viewer call
// (HelpService.h) with the main window as owner and returns the viewer's
// result.

#include <QString>
#include <cstdint>

#include "toolkit/HelpService.h"

class QWidget;

namespace quorvel {

// The help file's name; it lies in the program's data folder.
inline constexpr char kHelpFileName[] = "Quorvel.HLP";

// Remembers `owner` for every later call, points the application's help
// file at Quorvel.HLP in `programFolder` (the program's data folder when not
// given) and resets the help window's placement. Neither checks that the
// file exists nor starts the viewer.
void InitHelp(QWidget* owner);
void InitHelp(QWidget* owner, const QString& programFolder);
// Tells the viewer to let go of the help file.
int32_t QuitHelp();

// What InitHelp remembered.
QWidget* HelpOwner();
const HELPWININFO& HelpWindowInfo();

int32_t ShowHelpPopup(int32_t context);
int32_t ShowHelpContext(int32_t context);
int32_t ShowFixedHelpTopic();  // the "Getting started" topic
int32_t ShowHelpFinder();
int32_t ShowHelpContents();
int32_t ShowHelpOnHelp();
int32_t ShowHelpInWindow03(int32_t context);
int32_t ShowHelpInWindow02(int32_t context);
int32_t ShowHelpSearch();
// Looks up `keyword` without its leading and trailing spaces.
int32_t ShowHelpKeyword(const QString& keyword);
int32_t RunHelpMacro(const QString& macro);
// Places the help window at (x, y) with size (dx, dy), in 1/1024 of the
// screen's width and height.
int32_t SetHelpWindowPos(int16_t x, int16_t y, int16_t dx, int16_t dy);

}  // namespace quorvel
