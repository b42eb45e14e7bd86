#pragma once

// The side bar of the main window: five gradient frames of counters (supports, media, loans,
// the open base, the web site) to the right of the command bar, built only on windows wider
// than 1024 pixels. The row geometry is computed apart from the widgets, in twips with
// fractions kept, so that it can be checked on its own.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <map>

namespace Forms {
class Form;
}

namespace BarreMemo {

constexpr float Ecart = 40; // the row gap, in twips

// What the layout reads of the controls, in twips: a caption (`lblMemo` index) and a row
// picture (item of the row icon list, from 1).
struct Mesures
{
    std::function<QSizeF(int libelle)> libelle;
    std::function<QSizeF(int image)> image;
};

// Places of the supports frame's rows, relative to the frame: icons by `Imglbl` index,
// captions by `lblMemo` index, counters by `lblMemoNb` index.
struct Cadre0
{
    std::map<int, QRectF> icones;
    std::map<int, QPointF> libelles;
    std::map<int, QPointF> compteurs;
};

Cadre0 DisposeCadre0(const Mesures &mesures);

// The bar is built only when the window is wider than this, in pixels.
constexpr int LargeurMinimale = 1024;
bool Affichable(int largeurPixels);

// The text of counter `lblMemoNb(index)` from the collection counters ("" for an index the
// bar does not have).
QString TexteCompteur(int index);

// A date "dd/mm/yyyy" (or year first, as the film server may give it) written as
// "Mardi 15 Décembre 2026"; "Inconnue" when it is unset
// ("00/00/0000" or empty) or not a date.
QString DateEnClair(const QString &date);

// Lays out the whole bar in `style` (1 Normal, 2 Postit, 3 Argenté) and fills it; nothing
// at all (the style is not kept) on a window not wider than 1024 pixels.
void initBarMemo(Forms::Form &fenetre, int style);
// Rewrites every counter and the texts of the base and web frames from the shared state.
void AffichelblMemoNb(Forms::Form &fenetre);
// Recounts the collection, resets the supports frame's height and refreshes the counters.
void initBar(Forms::Form &fenetre);

// The mouse over the bar: a click on caption `index` opens its list or panel (or refreshes the
// web site's state); hovering underlines the captions that open something.
void lblMemo_Click(Forms::Form &fenetre, int index);
void lblMemo_MouseMove(Forms::Form &fenetre, int index);
// The mouse over the supports frame's decoration: the underline of its first rows goes.
void Image25_MouseMove(Forms::Form &fenetre);
// The mouse over frame `cadre` outside its captions, and a click on it.
void grdFrame1_Survol(Forms::Form &fenetre, int cadre);
void grdFrame1_Click(Forms::Form &fenetre, int cadre);
// Hooks those to the bar's controls (once, when they are built).
void BrancheClics(Forms::Form &fenetre);

} // namespace BarreMemo
