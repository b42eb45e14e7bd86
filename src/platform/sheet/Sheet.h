#pragma once

#include <QColor>
#include <QString>

#include <memory>

// Spreadsheets: one-sheet .xlsx workbooks written through libxlsxwriter, cells addressed by row
// and column from 1 as the spreadsheet programs number them.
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
    // Writes the file; the empty text on success, else the French reason.
    QString ferme();

private:
    struct Etat;
    std::unique_ptr<Etat> m_etat;
};

} // namespace Sheet
