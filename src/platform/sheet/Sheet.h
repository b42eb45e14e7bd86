#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

// Spreadsheets: one-sheet .xlsx workbooks written through libxlsxwriter, cells addressed by row
// and column from 1 as the spreadsheet programs number them. Rows are written in their order
// (each goes to the file when a later one is begun; a cell of an earlier row is refused), the
// cells of a row in any order; texts are kept in their cells.
namespace Sheet {

// The look of a cell's text; an empty face keeps the sheet's default font.
struct Police
{
    QString face;
    double taille = 0; // points; 0 keeps the default size
    bool gras = false;
    QColor couleur;    // invalid keeps the default colour
};

class Classeur
{
public:
    // Starts a workbook to be written at `chemin` (replaced when it exists) with one sheet.
    explicit Classeur(const QString &chemin, const QString &feuille = QStringLiteral("Feuil1"));
    ~Classeur();
    Classeur(const Classeur &) = delete;
    Classeur &operator=(const Classeur &) = delete;

    // A text cell; an empty text leaves the cell empty.
    void ecrit(int ligne, int colonne, const QString &texte, const Police &police = {});
    // A number cell, which a spreadsheet sorts and sums as a number.
    void ecritNombre(int ligne, int colonne, double nombre, const Police &police = {});
    // A date cell shown "dd/mm/yyyy", with the time "hh:mm" when it has one.
    void ecritDate(int ligne, int colonne, const QDateTime &moment, const Police &police = {});
    // Writes the file; the empty text on success, else the French reason.
    QString ferme();

private:
    struct Etat;
    struct Ecriture;
    // The cell's place and format, or nothing when the cell cannot be written.
    std::optional<Ecriture> prepare(int ligne, int colonne, const Police &police, const char *nombres);
    std::unique_ptr<Etat> m_etat;
};

} // namespace Sheet
