#pragma once

#include "Ctl.h"
#include "Form.h"
#include "Forms.h"
#include "FrmPays.h"
#include "NewFen.h"

#include <QApplication>
#include <QColor>
#include <QString>

#include <array>

// Small helpers of the settings dialog and the other option windows of the shell.
namespace ConfigOutils {

inline constexpr int P = Forms::TwipsPerPixel;
inline constexpr QRgb Blanc = qRgb(255, 255, 255);
inline constexpr QRgb BleuNuit = qRgb(20, 45, 95);

// The rows of the title bar that the frame finds by name, for a window `largeur` pixels wide.
constexpr std::array<Forms::ControlSpec, 5> CadreFenetre(int largeur)
{
    using namespace Forms;
    return {{
        {Kind::Image, "imgTitleMain", -1, 19 * P, 0, (largeur - 38) * P, 30 * P, nullptr, {}, {.style = Style::Stretch}},
        {Kind::Image, "imgTitleLeft", -1, 0, 0, 19 * P, 30 * P},
        {Kind::Image, "imgTitleRight", -1, (largeur - 19) * P, 0, 19 * P, 30 * P},
        {Kind::Image, "imgTitleClose", -1, (largeur - 22) * P, 8 * P, 13 * P, 13 * P},
        {Kind::Label, "lblTitle", -1, 0, 0, 100 * P, 16 * P, nullptr, {"Arial", 9.75, true},
         {.fore = Blanc, .style = Style::Transparent | Style::AutoSize}},
    }};
}

// The frame's rows followed by the window's own.
template<std::size_t N, std::size_t M>
constexpr std::array<Forms::ControlSpec, N + M> Joint(const std::array<Forms::ControlSpec, N> &cadre,
                                                      const Forms::ControlSpec (&propres)[M])
{
    std::array<Forms::ControlSpec, N + M> tout{};
    for (std::size_t i = 0; i < N; ++i)
        tout[i] = cadre[i];
    for (std::size_t i = 0; i < M; ++i)
        tout[N + i] = propres[i];
    return tout;
}

// The sky-blue face of the shell's windows.
inline void FondBleuCiel(Forms::Form *fenetre)
{
    Videotheque::MosaiqueFond(fenetre, Videotheque::ImageRessource(QString::fromLatin1(Videotheque::FondBleuCiel)));
}

// The buttons `nom` (0 to nombre - 1) of a window, enabled at its activation and greyed at its
// deactivation: another window of the program over it (a slideshow, a chooser) keeps them
// from use until the window is active again.
inline void BoutonsActifs(Forms::Form *fenetre, const char *nom, int nombre, bool actifs)
{
    for (int i = 0; i < nombre; ++i)
        Forms::setEnabled(fenetre->control(nom, i), actifs);
}

// The gradient bar `ABar1` from under the title picture down to the top of the bottom panel.
inline void PlaceBarre(Forms::Form *fenetre, const char *panneau)
{
    QWidget *barre = fenetre->control(u"ABar1");
    const int haut = fenetre->control(u"imgTitleMain")->geometry().bottom() + 1;
    barre->setGeometry(barre->x(), haut, barre->width(), fenetre->control(panneau)->y() - haut);
}

// A loaded window of the program by its class name ("Form2", "FrmFond"); null when none is.
// The windows of later folders are reached so, without including their headers.
inline Forms::Form *FenetreChargee(const QString &classe)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *f = qobject_cast<Forms::Form *>(w);
        if (f && f->isLoaded() && f->className() == classe)
            return f;
    }
    return nullptr;
}

inline QString Bool01(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// Colours are stored as red + 256 x green + 65536 x blue.
inline QColor CouleurStockee(qint32 c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
inline qint32 CouleurAStocker(const QColor &c)
{
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

// The hourglass for the time of a step, the normal pointer back whatever happens.
class Sablier
{
public:
    Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sablier() { QApplication::restoreOverrideCursor(); }
    Sablier(const Sablier &) = delete;
    Sablier &operator=(const Sablier &) = delete;
};

} // namespace ConfigOutils
