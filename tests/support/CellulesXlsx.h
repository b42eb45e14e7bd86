#pragma once

#include <QHash>
#include <QString>

namespace cvtest {

// One cell of a written .xlsx sheet, read back from the archive with the system's unzip.
struct CelluleXlsx
{
    bool texte = false; // a shared-string cell
    QString valeur;     // the text of a text cell, the stored number of a number or date cell
    int style = 0;      // the cell's format index (a date has one)
};

// The cells of the first sheet by reference ("A1", "AF5"); empty when the file cannot be read.
QHash<QString, CelluleXlsx> CellulesXlsx(const QString &chemin);

// The reference of a column from 1 ("A", "Z", "AA") and row.
QString RefXlsx(int colonne, int ligne);

} // namespace cvtest
