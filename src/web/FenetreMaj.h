#pragma once

#include "Form.h"

#include <QString>

class QTextBrowser;

// The notice of a new program version shown at start-up: the publisher's page about it, and
// three choices: ignore this version for good, see the project's release page, or quit.
class frmMaj : public Forms::Form
{
    Q_OBJECT
public:
    frmMaj();

    // Shows the notice modally for Videotheque::DerniereVersion; registered as the opener of
    // the update window.
    static void Affiche();
    static void Enregistre();

    // Puts back the values of today's online check ("WebOnLine", "WebNbFilms", "WebDerMaj") so
    // the next start checks the web site again.
    static void RazReg();
    // The page about the new version and the release page opened for it.
    static QString AdressePage();
    static QString AdresseVersions(const QString &version);

    // Loads the page (done once the window is shown).
    void ChargePage();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;

private:
    void ButtonEx1_Click(int index);
    void termine();

    QTextBrowser *m_page = nullptr;
    bool m_pageChargee = false;
    bool m_fin = false;
};
