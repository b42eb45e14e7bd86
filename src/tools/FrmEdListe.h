#pragma once

#include "Cadence.h"
#include "Form.h"

// The list export window: a base, its films (every film or those on a support), the columns
// (title and supports, or the main fields as well), the format (text, spreadsheet, XML) and
// the file, with counters of the films to export, exported and in the base.
class frmEdListe : public Forms::Form
{
    Q_OBJECT
public:
    explicit frmEdListe(QWidget *outils = nullptr);
    ~frmEdListe() override;

    void initdb(const QString &nom);
    void AffLCD();
    void sfichier();
    // Runs the export of the current choices; the number of films written, -1 when none.
    int LanceExportation();

    QString FicDest;
    QString RepDest;
    int NbFilmsTot = 0;
    int Export_Type = 0;
    int Export_Films = 1;
    int Format = 0; // 0 TXT, 1 XLS, 2 XML
    int NbFilmsAExporter = 0;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;

private:
    void Progres(int rang);
    Forms::Cadence m_cadence;
};
