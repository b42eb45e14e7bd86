#pragma once

#include "ControlTable.h"
#include "Form.h"

#include <QImage>
#include <QPointF>
#include <QStringList>

#include <functional>
#include <vector>

namespace Dao {
class Recordset;
}

namespace Forms {
class PictureBox;
}

// What the information sheet windows of a tape share (one film, or two to four): the card
// and title strip previews, the options in a window-level array with the title font, the
// Avery label choices, the printer, the font, the line thickness, the saved configuration
// with its confirmation, and the print on plain paper or on the two label sheets, each label
// sheet a print job of its own asked for first.
namespace Jaquettes {

class Surface;
struct FilmInfos;
struct PlacementInfos;

// The controls both windows place alike: the title bar, the side bar `ABar1` with `barre`,
// the card and strip previews at the left (the card's drawing area `hauteurFiche` twips
// high), the Avery frame under them, the hidden background box and the button panel at the
// foot. Each window adds its own options panel.
std::vector<Forms::ControlSpec> ControlesInfos(int largeur, int hauteur, int hauteurFiche, const char *barre);

class FenetreInfos : public Forms::Form
{
public:
    FenetreInfos(const Forms::FormSpec &desc, Forms::ControlTable controls, int nbSlots);

    // Draws both previews, or prints while Videotheque::ImpressionJaquette is set.
    virtual void ImprimJaquette() = 0;
    // Writes the options; true when every value was written.
    virtual bool SauveInfosJaquette() = 0;

    const std::vector<qint64> &options() const { return m_options; }
    QString policeInfos() const { return m_police; }
    QString numK7() const { return m_num; }
    const QImage &apercuFiche() const { return m_fiche; }
    const QImage &apercuBande() const { return m_bande; }

protected:
    // The handlers both windows have: print and close, the black-and-white box (slot
    // `slotNoirEtBlanc`, no redraw), the Avery boxes and the label settings, the printer, the
    // save, the font (a redraw when it changed) and the thickness `trait` (an up-down box).
    void brancheCommun(int slotNoirEtBlanc, const char16_t *trait);
    // A check box that stores 1 or 0 in `slot` and redraws.
    void caseOption(const char16_t *nom, int slot);
    // The colour dialog on swatch `index`; the colour goes to `slot`, then a redraw.
    void choisitCouleur(int index, int slot);
    void redessine();
    bool coche(const char16_t *nom) const;
    void afficheTrait();
    void affichePolice();
    // The card and the strip into their preview boxes.
    void apercus(const std::function<void(Surface &)> &fiche, const std::function<void(Surface &)> &bande);
    // The card, then the strip, on one page of plain paper, or each on its Avery sheet after
    // its question; `place` receives where each piece goes before it is drawn. `titres` name
    // the prints (their PDF files when no printer is installed, the user told where each went);
    // a label the stored margins would put off the sheet is refused with the reason.
    void imprime(bool noirEtBlanc, const QStringList &titres, PlacementInfos &place,
                 const std::function<void(Surface &)> &fiche, const std::function<void(Surface &)> &bande);

    // The rows of `k7` of the film `titre` whose kind is the film's own tape code `id`, in
    // index order.
    static void ParcourtK7(const QString &titre, const QString &id, const std::function<void(Dao::Recordset &)> &visite);

    // The words of a tape's codes joined by " - "; a code outside its list adds nothing.
    static QString MotsK7(const QStringList &mots);
    // The registry value of option slot `i`: "InfosJaquette" and the number.
    static QString NomOption(int i);
    // A name turned from "Nom, Prénom" to "Prénom Nom".
    static QString NomPrenom(const QString &nom);
    // The poster `fichier` of the images folder, or the placeholder picture.
    static QImage ImageAffiche(const QString &fichier);
    // The current film of the film table (its poster only with `affiche`).
    static FilmInfos FilmCourantInfos(bool affiche);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
    // Load: the printer's name, centred and framed; then the window's own loading.
    virtual void chargeFenetre() = 0;

    std::vector<qint64> m_options;
    QString m_police = QStringLiteral("Arial");
    QString m_num;
    bool m_charge = false;

private:
    void lanceImpression();
    void activeAvery();

    QImage m_fiche, m_bande;
};

} // namespace Jaquettes
