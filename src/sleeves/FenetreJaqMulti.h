#pragma once

#include "Form.h"
#include "JaqDivXCommun.h"
#include "JaqMultiEtat.h"

#include <QImage>
#include <QPointF>
#include <QStringList>

#include <optional>

// The window of the sleeves of three to twelve films: one design for three or four films on a
// disc (`frmjaqdvdtri`, "Jaquette DVD TroisQuatre") or on a tape (`frmjaqtri`, "Jaquette
// TroisQuatre"), and for five to twelve films on a disc (`frmjaqbrmulti`, "Jaquette BR
// Multi"). The preview on the left follows every change of the films' order, the colours,
// the font and the case; "Imprimer" prints the same drawing on one A4 landscape sheet and
// closes. The options are read from the window's own settings when it opens and written only
// by "Sauvegarder la configuration"; the program's current film is the same when it closes.
namespace Jaquettes {

class Surface;

enum class GenreJaqMulti {
    DisqueTroisQuatre, // frmjaqdvdtri
    CassetteTroisQuatre, // frmjaqtri
    DisqueMulti, // frmjaqbrmulti
};

class FenetreJaqMulti : public Forms::Form
{
    Q_OBJECT
public:
    // `code`: 1 DVD, 2 DVD HD, 3 Blu-Ray; 100 to 102 the same media for a custom sleeve. The
    // tape window is given 0 and knows a custom sleeve by the "*" of TitresChoisis.
    FenetreJaqMulti(GenreJaqMulti genre, qint16 code);

    // Reads the options from the window's settings and shows them.
    void InitJaquette();
    // Writes the options; true when every value was written.
    bool SauveInfosJaquette();
    // Paints the swatches with the slots they show under the current "en haut" / "en bas".
    void AfficheCouleur();
    // Stores `couleur` in the slot swatch `nuancier` shows (nothing for a swatch above 12).
    void SauveInfosCouleur(int nuancier, qint64 couleur);

    // Redraws the preview (nothing while the window loads).
    void ImprimJaquette();
    // Prints the sleeve and closes; false, with the reason told, when the printer or the PDF
    // file refused (the window then stays open).
    bool ImprimeEtFerme();

    // The film order: the selected title one place down or up; a title dropped on the preview
    // at `position` (pixels of the preview box). Each move rewrites TitresChoisis.
    void descend();
    void monte();
    void deposeTitre(const QString &titre, QPointF position);

    // For the openers and the tests.
    QStringList titres() const;
    EtatJaqMulti etat() const;
    GenreJaqMulti genre() const { return m_genre; }
    const QImage &apercu() const { return m_apercu; }
    // The last film's support data of the last drawing.
    const ResultatJaqMulti &resultat() const { return m_resultat; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

    bool disque() const { return m_genre != GenreJaqMulti::CassetteTroisQuatre; }
    bool m_chargement = true;

private:
    void relieControles();
    void chargeFilms();
    void choisitTaille(int i);
    void choisitCentre(int i);
    void choisitBoitier(int i);
    void placeCote(const char *nom, const char *jumeau, int i);
    void deplace(int sens);
    void recopieTitres();
    void remplitListe(const QStringList &titres, int choisi);
    ResultatJaqMulti dessine(Surface &s, const EtatJaqMulti &e, bool papier) const;

    GenreJaqMulti m_genre;
    int m_iType = 1;
    QString m_sSupport = QStringLiteral("DVD");
    int m_iSupport = 5;
    bool m_bPerso = false;
    int m_iBoitier = 0;
    int m_iNbFilms = 0;
    int m_centre = 3;       // centre picture chosen (3: none)
    bool m_anneeVisible = false;
    std::optional<SignetFilms> m_vSignet;
    QImage m_apercu;
    ResultatJaqMulti m_resultat;
};

} // namespace Jaquettes
