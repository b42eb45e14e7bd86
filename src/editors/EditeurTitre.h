#pragma once

#include "CadreEditeur.h"

// `frmtitre`: the current film's title, title in the language of origin and silent flag. A
// new title follows the film into every table that holds it, in one transaction; the old one
// leaves the viewing history, and the film recordset and the selection are put back on the
// film under its new title.
class frmtitre : public Videotheque::editeurs::CadreEditeur
{
    Q_OBJECT
public:
    frmtitre();
    // The confirmation; the window stays open when the title is refused.
    void ValideTitre();
    // The current film's loan history under the title `nouveau`; the confirmation
    // renames the loans itself, with every other table.
    void MajPret(QString &nouveau);
    static void Enregistre();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift) override;
    void Form_KeyPress(int &keyAscii) override;
    bool evenementControle(QObject *watched, QEvent *e) override;
    void valide() override { ValideTitre(); }

private:
    void quitteTitre();
    void articles(bool clic);
    void annee();
    QString anneeFilm() const;

    QString m_voAvant;
    bool m_active = false;
};
