#pragma once

#include "FicheSaisie.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The look-up of a typed title in the other collections of the data folder and on the
// publisher's film server, and the reading of a film found there into the entry form.
namespace Newmov {

// The source name of the film server in the results and in their keys.
inline const QString SourceServeur = QStringLiteral("[Site Web Cinaria]");

// A film found. Optional values are absent (their detail line left out) when the base holds
// Null there; films of the server always have every value.
struct FilmTrouve
{
    QString titre;
    QString real;
    QString real2;
    std::optional<QString> annee;
    std::optional<QString> duree;
    std::optional<QString> genre;
    QString genre2;
    std::optional<QString> pays;
    QString pays2;
    QString pays3;
    std::optional<QString> avec;
};

// The detail lines shown under a found film, in order (director line always; the others when
// their value is present).
QStringList LignesDetail(const FilmTrouve &film);

// A source with at least one film found: a base of the data folder or the film server.
struct SourceTrouvee
{
    QString fichier; // the base's file name, or SourceServeur
    QString cle;     // the node's key: the file name without its extension, or SourceServeur
    QString texte;   // the node's text
    QList<FilmTrouve> films;
};

// The node text of a base of the data folder: "Base " and the first value of its descriptor
// (".dat" of the same name), the reference bases by their names, the file name otherwise;
// nothing for the empty template "BDD_DEFAULT.MDB" without descriptor.
std::optional<QString> NomAffichageBase(const QString &dossier, const QString &fichier);

// The ".mdb" files of the folder in name order, the active base left out.
QStringList BasesDuDossier(const QString &dossier, const QString &fichierActif);

// The films of one base whose title or title in the language of origin contains `texte`,
// without regard to case or accents, in title order. Nothing when the base cannot be opened
// or read. The base is opened read-only and closed again.
std::optional<QList<FilmTrouve>> ChercheDansBase(const QString &chemin, const QString &texte);

// Every base of the folder but the active one, in order, with its films found.
QList<SourceTrouvee> ChercheDansBases(const QString &dossier, const QString &fichierActif, const QString &texte);

// The films of a search answer of the server (11 slots per film from slot 1); none when the
// answer holds no slot 1 or an empty one. Values are trimmed.
QList<FilmTrouve> FilmsDuServeur(const std::optional<QStringList> &champs);

// Asks the film server for a page and leaves its "|" slots in Videotheque::ChampsPageWeb;
// nothing there (no slots) when the server answers with an error, not at all, or not within
// `delaiMs`. A server that cannot be reached also says so in a message. The query value is
// URL-encoded. True when a page was read.
bool RechercheWeb(const QString &texte, int delaiMs = -1);     // "rechfilms.php?filmscomprend=", capitals
bool RechercheWebData(const QString &titre, int delaiMs = -1); // "fichefilmdataavecpg.php?titrefilm="

// The film of another base as the entry form takes it; a picture not in `repImages` is left
// out ("MOVET.BMP" for the poster). Nothing when the base or the row cannot be read.
std::optional<FicheSaisie> FilmAutreBase(const QString &chemin, const QString &titre, const QString &repImages);

// The film record of the server (slots 1 to 33) as the entry form takes it; slots that the
// answer lacks leave the emptied form's values. Picture names that are not plain file names
// are dropped. `pg` stays "0" unless slot 33 is a class of the list.
FicheSaisie FilmDuServeur(const QStringList &champs);

// Names compared as the look-up does: upper case, accents dropped.
QString Plie(const QString &texte);

} // namespace Newmov
