#pragma once

#include <QApplication>
#include <QString>

namespace cv {
class Error;
}

// The end of a run: the settings the user changes while working are written back, the
// temporary files of the web look-ups removed, a regeneration asked for when the base grew.
namespace Videotheque {

// Mode 0 saves and tidies, then returns; any other value also unloads every window and ends
// the event loop as soon as the caller has returned to it.
void FinProgramme(short mode);

// An error that reached the top of a window's Load or of the event loop: told in French, then
// the program ends in order (settings saved, windows unloaded, event loop ended; the
// single-instance lock goes with the process). Later errors while it ends are not told again.
void FinSurErreur(const cv::Error &e);
// The text told for such an error: its description and its number.
QString TexteErreurFatale(const cv::Error &e);

// The program's application object: an error thrown by a handler and not caught there ends the
// program through FinSurErreur instead of unwinding through the event loop.
class Application : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override;
};

// The temporary items of the web look-ups, in the program's temporary folder.
inline constexpr auto FichierTempSiteFilms = "cnravallocine.txt";
inline constexpr auto DossierTempJaquettes = "cnravmc";

} // namespace Videotheque
