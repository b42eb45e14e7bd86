#pragma once

#include "Form.h"

#include <QString>

// The about window: the product name drawn with a letter-spacing animation, the version, a
// slowly scrolling notice, the maker's address, the author, a mail to the author prepared in
// the user's mail program, and the program icon that opens the tribute slideshows.
class frmAbout : public Forms::Form
{
    Q_OBJECT
public:
    frmAbout();

    // "Version 2.79" for version 2.7.9: minor version and revision written side by side.
    static QString TexteVersion(const QString &version);
    // The title of the background and main windows: name, rights notice and version.
    static QString TitreProgramme(const QString &version);

    // The extra spacing of the drawn name, in pixels: 40 down to 0 every ten seconds.
    int strCharSpace = 0;

    // One step of each timer, as the timers run them.
    void Timer1_Timer();
    void Timer2_Timer();
    void tmrProgTimer_Timer();
    // The mail to the author (second button).
    void EcritAuteur();
    // Its subject and body.
    static QString SujetMail(const QString &texteVersion);
    static QString CorpsMail(const QString &nom, const QString &adresse);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
    void Form_Deactivate() override;

private:
    void DessineNom();
    void MajTitres();
};

// The author and the maker, as the about window and the help program show them.
namespace APropos {
inline constexpr auto NomAuteur = "Ovrin";
inline constexpr auto AdresseAuteur1 = "Atelier Ovrin";
inline constexpr auto AdresseAuteur2 = "12, passage des Lanternes";
inline constexpr auto AdresseAuteur3 = "35000 Rennes";
inline constexpr auto CourrielAuteur = "auteur@cinaria-velta.example";
inline constexpr auto CourrielSupport = "support@cinaria-velta.example";
inline constexpr auto SiteEditeur = "https://www.cinaria-velta.example/";
inline constexpr auto Droits = "© 2004-2026 Ovrin";
} // namespace APropos
