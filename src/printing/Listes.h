#pragma once

#include "Etat.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace Dao {
class Recordset;
}

// The list printouts of the list print window: one routine per print type fills the scratch
// tables from the active base (Videotheque::BaseFilms, RsFilms) and names the report template.
namespace Videotheque::impression {

class Brouillon;

// The layout options of the list print window ("Titres simples" ...); Aucune when none is
// selected (the support lists).
enum class Disposition { Aucune = -1, TitresSimples = 0, Fiches = 1, ResumeInfos = 2, InfosDivx = 3 };

// The media of the search window that a support list of its result reads.
struct MediasRecherche
{
    bool dvd = false, dvdbr = false, dvdhd = false, k7 = false, cdv = false, divx = false;
    bool voK7 = false, voCdv = false, br3D = false, divxHD = false;
    int nombre() const { return int(dvd) + int(dvdbr) + int(dvdhd) + int(k7) + int(cdv) + int(divx); }
};

// What a printout reads of the list print window and of the windows beneath it.
struct DemandeListe
{
    int type = 0; // print type 1 to 19
    QString nomChamp;
    QString valeurChamp;
    QString texteEntete;
    bool infosSupport = true;
    Disposition disposition = Disposition::TitresSimples;
    bool avecResume = true;
    // Support lists (types 10 and 11): "Nb max à imprimer :" read as a number, 0 for all.
    int limite = 0;
    bool parDates = false;
    bool ascendant = true;
    // Type 3: the films walked (the main window's selection or the search result); type 10:
    // the search result.
    Dao::Recordset *source = nullptr;
    // The source is a dynaset of `movie` alone (the search result): its titles are read from
    // the table by its bookmarks.
    bool sourceDeFilms = false;
    MediasRecherche medias;
};

// How a printout ended.
struct ResultatListe
{
    QString modele;          // the template to print with
    long lignes = 0;         // rows written to `jaquette`
    QString messageVide;     // told when no row was written
    QString titreVide;
    int styleVide = 48;      // its message box style (an exclamation)
    QString erreur;          // a selection that could not be read (told, nothing printed)
    QString titreErreur;
};

// The template of the layout options for the film lists.
QString ModeleDeDisposition(Disposition d, bool avecResume);

// The key table of ChargeFrm2: the key of a code 1 to 25, and the label of a "reck" key.
QString CleListe(int code);
QString LibelleCle(const QString &cle);

// The video-file information texts of print types 7 and 9 from the fields of a `divx` row.
QString InfosDivx(const Impression::Ligne &divx);
QString InfosDivxHD(const Impression::Ligne &divx);

// Fills the scratch tables for `d` (the rows and the header), RsFilms put back where it was.
// Errors of the base are cv::Error.
ResultatListe RemplitListe(const DemandeListe &d, Brouillon &b);

// The whole of a printout: hourglass, the scratch tables filled by `remplit`, then the report
// (preview or printer), or the message when nothing was found; an error of the base is told.
// True when a report was shown or printed; `resultat` receives how the filling ended.
using Remplissage = std::function<ResultatListe(Brouillon &)>;
bool ImprimeAvec(const Remplissage &remplit, bool apercu, QWidget *parent = nullptr, ResultatListe *resultat = nullptr);

bool ImprimeListe(const DemandeListe &d, bool apercu, QWidget *parent = nullptr);

} // namespace Videotheque::impression
