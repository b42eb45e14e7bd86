#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace Dao {
class Database;
}

// The film lists of the list export: the selection of a base (every film, or the films held on
// at least one support), its columns (title and supports, or the main fields of the record as
// well) with the wording of the supports, and the three writers: text, spreadsheet, XML.
namespace Tools {

struct ColonneExport
{
    QString champ;      // field of `movie`
    QString nom;        // the column's name: the field's name in capitals
    int largeurEntete;  // text format: characters before the TAB on the header lines
    int largeurValeur;  // and on the film lines
};

// The columns of the selection, with their text widths from the fields' declared sizes.
QList<ColonneExport> ColonnesExport(Dao::Database &db, bool ficheComplete);

// One film of the selection: a value per column, nullopt for a missing value.
using LigneExport = QList<std::optional<QString>>;

// The films an export writes, given one after the other in their order: `nombre` of them.
class FilmsExport
{
public:
    virtual ~FilmsExport() = default;
    virtual int nombre() const = 0;
    // The next film, valid until the next call; null after the last.
    virtual const LigneExport *suivante() = 0;
};

// The selection read as it is written, in title order, with the supports worded, one film at
// a time (the whole selection is never held). `dvdtheque`: only the films with at least one
// support flag other than "0". Nothing may write the base while it is read.
class SelectionExport : public FilmsExport
{
public:
    SelectionExport(Dao::Database &db, const QList<ColonneExport> &colonnes, bool dvdtheque);
    ~SelectionExport() override;
    SelectionExport(const SelectionExport &) = delete;
    SelectionExport &operator=(const SelectionExport &) = delete;
    int nombre() const override;
    const LigneExport *suivante() override;

private:
    struct Etat;
    std::unique_ptr<Etat> m_etat;
};

// Reads the whole selection at once (see SelectionExport).
QList<LigneExport> LitSelection(Dao::Database &db, const QList<ColonneExport> &colonnes, bool dvdtheque);
// The number of films of the selection, without reading them.
int CompteSelection(Dao::Database &db, bool dvdtheque);

// The wording of a film's DVD, Blu-Ray and video-file supports.
QString ChercherDVDCopie(Dao::Database &db, const QString &titre);
QString ChercherDVDBR(Dao::Database &db, const QString &titre);
QString ChercherDivXHD4K(Dao::Database &db, const QString &titre);

// Called before each film is written with its rank from 1; the writers end with the number of
// films written, or -1 and `erreur` set. Each takes the films as they are read, or a list.
using ProgresExport = std::function<void(int rang)>;
int ExporteTXT(const QString &chemin, const QString &nomBase, const QList<ColonneExport> &colonnes, FilmsExport &films,
               const ProgresExport &progres, QString *erreur);
int ExporteXLSX(const QString &chemin, const QString &nomBase, const QList<ColonneExport> &colonnes, FilmsExport &films,
                const ProgresExport &progres, QString *erreur);
int ExporteXML(const QString &chemin, const QString &nomBase, const QList<ColonneExport> &colonnes, FilmsExport &films,
               const ProgresExport &progres, QString *erreur);
int ExporteTXT(const QString &chemin, const QString &nomBase, const QList<ColonneExport> &colonnes,
               const QList<LigneExport> &films, const ProgresExport &progres, QString *erreur);
int ExporteXLSX(const QString &chemin, const QString &nomBase, const QList<ColonneExport> &colonnes,
                const QList<LigneExport> &films, const ProgresExport &progres, QString *erreur);
int ExporteXML(const QString &chemin, const QString &nomBase, const QList<ColonneExport> &colonnes,
               const QList<LigneExport> &films, const ProgresExport &progres, QString *erreur);

// "Cinaria_Velta_Base_" and the base name, every character that cannot stand in an XML name
// replaced by "_".
QString ElementRacine(const QString &nomBase);

} // namespace Tools
