#pragma once

#include "Form.h"

#include <QDateTime>
#include <QString>

class QTextBrowser;

// The help program's one window: the help pages of the Lib folder in a browser, and the
// support request prepared for the user's mail program. Ending the window ends the program.
class frmAide : public Forms::Form
{
    Q_OBJECT
public:
    frmAide();

    // "Aide Cinaria Velta v 2.3" for major 2 and minor 3.
    static QString Titre(int majeure, int mineure);
    // The start page: "Aide/index.htm" of the Lib folder.
    static QString PageAccueil();

    // The body of the support request, lines ended by CR LF, the last one left open for the
    // user's description.
    static QString CorpsDemande(const QDateTime &quand, const QString &version, const QString &systeme,
                                const QString &nom, const QString &adresse);
    // The "mailto:" link of the request.
    static QString LienDemande(const QString &corps);

    // "Contacter le support": asks the name and the address, then opens the mail program.
    void ButtonEx2_Click();

    QTextBrowser *Web1() const { return m_web; }

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    QTextBrowser *m_web = nullptr;
};

// The support address and the subject of the request.
namespace Aide {
inline const QString SujetDemande = QStringLiteral("Cinaria Velta - Demande de support");
} // namespace Aide
