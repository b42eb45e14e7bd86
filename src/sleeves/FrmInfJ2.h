#pragma once

#include "FenetreInfos.h"
#include "FicheInfos.h"

#include <QStringList>

// frminfj2: the information sheet of a tape holding two to four films (slots 1 to 4 of
// TitresChoisis): the card and the title strip share their height between the films, one
// band each in list order; a film's colours belong to its band.
namespace Jaquettes {

class frminfj2 : public FenetreInfos
{
public:
    frminfj2();
    // Shows the window for the titles of TitresChoisis that are films of the base; none, and
    // the user is told.
    static void Affiche();

    void InitJaquette();
    bool SauveInfosJaquette() override;
    void ImprimJaquette() override;
    // The colours of the film shown by the tabs (`BaseOnglet` to `BaseOnglet` + 3) on the
    // film swatches.
    void AffTab();
    // The technical line of the film `titre` (the film table stands on it): the words of its
    // tape row; sets the tape number when it is asked.
    QString RecupInfosK7(const QString &titre);

    // Film order: the selected title one place down or up; a title dropped on the card
    // preview at `y` pixels goes to the band under it.
    void descend();
    void monte();
    void deposeTitre(const QString &titre, double y);

    QStringList titres() const;
    int nbTitres() const { return m_nbTitres; }
    int baseOnglet() const { return m_baseOnglet; }
    DonneesInfosMulti donnees();

protected:
    void chargeFenetre() override;
    void Form_Activate() override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void deplace(int sens);
    int dernier() const { return SlotsInfosMulti::Dernier(m_nbTitres); }

    int m_nbTitres = 0;
    int m_baseOnglet = 10;
};

} // namespace Jaquettes
