#pragma once

// The video-file record of a film: the one `divx` row whose `d_titre` is the film's title (the
// file, its folder and size, the discs it was burnt on, language, picture quality, purchase
// date). This header gives the row as a value, the rules that tie its quality boxes together,
// what a file's name tells of its quality and language, and the save in one transaction.
#include "Database.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace Videotheque::supports {

// Codes of `d_vo`.
enum LangueDivx { LangueVF = 0, LangueMulti = 1, LangueVO = 2, LangueVOST = 3 };
// Codes of `d_tcd1` and `d_tcd2`; `DisqueMultiTitre` only in `d_tcd1`.
enum DisqueDivx { DisqueCD650 = 0, DisqueCD700 = 1, DisqueDVD = 2, DisqueMultiTitre = 3 };
// Resolution codes as `hd` stores them while HD is ticked: 1 480, 2 720, 3 1080, 4 2160.
enum ResolutionDivx { SansResolution = 0, R480 = 1, R720 = 2, R1080 = 3, R2160 = 4 };

// The picture quality boxes of the editor and the rules that tie them. Each setter is what a
// tick or a selection does; a rule never undoes the box the user ticked.
struct QualiteDivx
{
    bool hd = false, hdLight = false, en4K = false, en4KLight = false;
    // "4K UHD" may be ticked: an HD tag of the file name takes it away until "HD" is ticked
    // again or a 4K tag is read.
    bool possible4K = true;
    // "4K UHD" was just unticked: the HD resolutions stay offered, "1080" chosen, though neither
    // box is ticked, until "HD" or "4K UHD" changes again.
    bool apres4K = false;
    int resolution = SansResolution; // the selected resolution option, a ResolutionDivx
    int note = 3;                    // `d_aq`, 1 to 5

    void cocheHD(bool coche);
    void coche4K(bool coche);
    void cocheHDLight(bool coche) { hdLight = coche && hd; }
    void coche4KLight(bool coche) { en4KLight = coche && en4K; }
    // Selecting a resolution marks the picture as very good (note 5).
    void choisitResolution(int code);

    // The options that may be chosen: none without HD or 4K, 2160 alone with 4K, the others
    // with HD (or just after 4K was unticked).
    bool resolutionPossible(int code) const;
    // The icon key of the quality: "divx", "divxhd", "divxhdlight", "divx4k", "divx4klight".
    QString image() const;
    // A resolution option is shown selected.
    bool resolutionMontree() const { return hd || en4K || apres4K; }

    bool operator==(const QualiteDivx &) const = default;
};

// The `divx` row as a value. Texts are stored trimmed.
struct FicheDivx
{
    QString titre;
    QString fichier; // d_ficname: the name without its folder
    QString dossier; // d_path: the folder ending with "\" or "[Répertoires des DivX]"
    QString taille;  // d_tfic, as TailleEnTexte writes it
    QString divers;  // d_divers
    QString achat;   // d_dt: "dd/mm/yyyy" or a month and a year; today when blank at the save
    int nbCd = 1;    // d_nbcd: 1 or 2
    int disque1 = DisqueCD700, disque2 = DisqueCD700; // d_tcd1, d_tcd2
    QString titreDvd; // d_titre_dvd: the multi-title disc, "" when not on one
    int langue = LangueVF;
    bool repaint = false;
    QualiteDivx qualite;
    QString dtajout; // the seconds of the purchase date, as stored (kept when `achat` is no date)

    // What the editor shows for a film without a record: "CD 700 Mo", one disc, note 3,
    // "Français", today's date, no quality.
    static FicheDivx Nouvelle(const QString &titre);
};

// The film's record, or nothing. Null or out-of-range stored values leave the defaults; the
// stored quality note is kept as it stands even when a resolution is stored.
std::optional<FicheDivx> LitDivx(Dao::Database &db, const QString &titre);

// The folder text of a chosen file: "[Répertoires des DivX]" when it is the video-files folder
// (case ignored), else the folder itself.
QString DossierStocke(const QString &dossier, const QString &repDivX);
// The file a record names: the folder with "[Répertoires des DivX]" (case ignored) replaced by
// the video-files folder, then the name. Empty when both are blank.
QString CheminDuFichier(const QString &dossier, const QString &fichier, const QString &repDivX);
// The size of a file as `d_tfic` holds it, at most LargeurTaille characters ("0 Octets" when it
// cannot be read).
inline constexpr int LargeurTaille = 10;
QString TailleDuFichier(const QString &chemin);

// What a file's name tells: the quality boxes and the language after the tags it carries
// ("720", "1080", "2160"/"4K"/"UHD"/"HDR", "LIGHT", "HDLIGHT", "4KLIGHT", "VOSTFR", "FRENCH",
// "MULTI", "FR.EN" ...), upper case ignored. What no tag names is left as given.
void DevineDepuisNom(const QString &nom, QualiteDivx &qualite, int &langue);

// The stamp text of a saved record: "DivX 4KLight", "DivX 4K", "DivX HDLight", "DivX HD", "DivX".
QString MarqueDivx(const QualiteDivx &q);

// Multi-title video discs: the films' files burnt together on one DVD known by its title
// (`d_titre_dvd`), at most FilmsParDisque films.
inline constexpr int FilmsParDisque = 6;
// The discs, each once (case and outer blanks ignored), in title order.
QStringList DisquesMultiTitres(Dao::Database &db);
// The films on disc `disque` (case and outer blanks ignored), in title order.
QStringList FilmsDuDisque(Dao::Database &db, const QString &disque);
// Whether film `titre` may be put on disc `disque`: fewer than FilmsParDisque other films on it.
bool DisqueAccepte(Dao::Database &db, const QString &disque, const QString &titre);

// The records whose folder is `dossier` (case ignored); 0 for a blank folder.
int CompteDossier(Dao::Database &db, const QString &dossier);
// Replaces folder `origine` by `nouveau` in every record that holds it, after the two questions
// ("Remplacement du dossier du fichier"), in one transaction on BaseFilms. A blank origin, a
// read-only base or a refusal of the base is told and writes nothing. The records changed.
int RemplaceDossier(const QString &origine, const QString &nouveau, QWidget *parent = nullptr);
// The folder options: every folder that begins with `ancien` (case ignored) begins with
// `nouveau` instead; the video-files folder token and other folders are left alone. In one
// transaction; the records changed (0 when `ancien` is blank or both are the same folder).
int RemplacePrefixeDossier(Dao::Database &db, const QString &ancien, const QString &nouveau);

struct ResultatDivx
{
    bool enregistre = false;
    QString message;
};

// Saves the current film's (TitreEnCours) record on BaseFilms: the row (added or edited), the
// film's `divx` flag, `vu` and stamp, in one transaction. Asks first when no file is named. A
// read-only base or an error of the base is told and leaves the base as it was; success alone
// sets SupportsModifies and tells "Enregistrement terminé avec succès.".
ResultatDivx EnregistreDivx(const FicheDivx &fiche, QWidget *parent = nullptr);

} // namespace Videotheque::supports
