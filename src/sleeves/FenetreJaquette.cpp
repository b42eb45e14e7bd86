/*
 * Gives the single-film sleeve windows their common working parts: reading the current film and
 * its `k7` rows, gathering the data of a drawing, wiring the option controls and sending a drawing
 * to the preview box or to paper. The options live in Videotheque globals rather than in the
 * window, so the handlers write there and redessine then runs the window's own ImprimJaquette.
 * Printing takes the same path with Videotheque::ImpressionJaquette raised first; dessine reads
 * that flag to choose the destination and lowers it at the end.
 */
#include "FenetreJaquette.h"

#include "ArticlesTitres.h"
#include "Basic.h"
#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EtatJaquette.h"
#include "FicheEtat.h"
#include "FrmPays.h"
#include "JaqDivXCommun.h"
#include "Pictures.h"
#include "Printer.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Remplissage.h"
#include "SortieImpression.h"
#include "Surface.h"
#include "Videotheque.h"
#include "Vocabulaire.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>

using namespace Forms;

namespace Jaquettes {

namespace {

QString Texte(const cv::Value &v) { return v.isNull() || v.isEmpty() ? QString() : v.toString(); }

QImage ImageDe(const QPixmap &p) { return p.isNull() ? QImage() : p.toImage(); }

} // namespace

bool FilmCourant()
{
    // The pointer is tested first because the other tests go through it. A failed search counts as
    // no film, even when the table is at neither end.
    return Videotheque::RsFilms && !Videotheque::RsFilms->eof() && !Videotheque::RsFilms->bof()
           && !Videotheque::RsFilms->noMatch();
}

QString ChampFilm(const char *nom)
{
    return FilmCourant() ? Texte(Videotheque::RsFilms->value(QString::fromLatin1(nom))) : QString();
}

QString ChampSupport(Dao::Recordset &k7, const char *nom) { return Texte(k7.value(QString::fromLatin1(nom))); }

// The visitor receives the live recordset, not a copy of the row. It must leave the position
// alone, since the loop moves on from wherever the visitor left it.
void ParcourtSupports(const std::function<bool(Dao::Recordset &)> &visite)
{
    if (!Videotheque::BaseFilms)
        return;
    auto k7 = Videotheque::BaseFilms->openRecordset(QStringLiteral("k7"), Dao::RecordsetType::Table);
    k7->setIndex(QStringLiteral("titre"));
    const QString titre = Basic::Trim(Videotheque::TitreEnCours);
    k7->seek(QStringLiteral("="), {titre});
    // The index keeps equal titles together, so the first different title ends the walk: with rows
    // "Alien", "Alien", "Brazil" and "Alien" sought, two rows are visited. A failed seek visits
    // none.
    for (bool ok = !k7->noMatch(); ok && !k7->eof(); k7->moveNext()) {
        if (Basic::Trim(ChampSupport(*k7, "titre")).compare(titre, Qt::CaseInsensitive) != 0)
            break;
        if (!visite(*k7))
            break;
    }
}

// Words keep fixed places, with nothing filtered out here: sound is at index 3 with the format and
// at index 2 without it. Callers that pick by position must allow for `format`.
QStringList MotsCodesK7(Dao::Recordset &k7, bool format)
{
    QStringList mots{Mot(Liste::SourceK7, ChampSupport(k7, "source")), Mot(Liste::SystemeK7, ChampSupport(k7, "system"))};
    if (format)
        mots << Mot(Liste::FormatK7, ChampSupport(k7, "formats"));
    mots << Mot(Liste::SonK7, ChampSupport(k7, "stereo")) << Mot(Liste::VersionK7, ChampSupport(k7, "ld"));
    return mots;
}

bool FilmPret()
{
    const QString titre = Basic::Trim(Videotheque::TitreEnCours);
    // A valid row is not enough, since the table may stand on another film; its title must also
    // match TitreEnCours, ignoring case and outer spaces. An empty title is refused before any
    // comparison.
    if (!titre.isEmpty() && FilmCourant()
        && Basic::Trim(ChampFilm("titre")).compare(titre, Qt::CaseInsensitive) == 0)
        return true;
    Dialogues::MsgBox(QStringLiteral("Le film '") + Videotheque::ArticleDevant(titre)
                          + QStringLiteral("' n'est pas dans la base de données."),
                      Dialogues::vbExclamation, QStringLiteral(" Impression de la Jaquette "));
    return false;
}

// Mixes two sources: the stored fields of the film table, and the captions and pictures of `Form2`
// when that window is loaded. Without it only the title and year are filled in their place, and
// genres, countries, credits and pictures keep their defaults.
FicheJaquette FicheCourante()
{
    FicheJaquette f;
    f.anneeFilm = ChampFilm("annee");
    f.pg = ChampFilm("pg");
    f.muet = ChampFilm("muet") == QLatin1String("1");
    f.versionK7 = ChampFilm("k7");
    if (FilmCourant()) {
        // Null or empty leaves the film marked as colour; toBool is asked only of a real value.
        const cv::Value nb = Videotheque::RsFilms->value(QStringLiteral("coulnb"));
        f.noirEtBlanc = !nb.isNull() && !nb.isEmpty() && nb.toBool();
    }
    for (int i = 0; i < 3; ++i)
        f.fichiers[size_t(i)] = Videotheque::FichiersImages[size_t(i)];
    if (Forms::Form *fiche = ConfigOutils::FenetreChargee(QStringLiteral("Form2"))) {
        // A control that is not found yields an empty text, so the record can still be built.
        auto texte = [fiche](const char *nom, int index = -1) {
            QObject *o = fiche->objectIfAny(QString::fromLatin1(nom), index);
            return o ? Forms::text(o) : QString();
        };
        auto image = [fiche](const char *nom) {
            auto *p = fiche->ctlIfAny<PictureBox>(QString::fromLatin1(nom));
            return p ? ImageDe(p->picture()) : QImage();
        };
        f.titre = texte("ltitre");
        f.titreVo = texte("ltitre_vo");
        f.genres = texte("lgenre");
        for (int i = 0; i < 3; ++i)
            f.pays[size_t(i)] = texte("labv", i);
        f.annee = texte("lannee");
        f.duree = texte("lduree");
        f.realisateurs = texte("Lreal");
        f.compositeurs = texte("lcompo");
        f.roman = texte("lroman");
        f.affiche = image("pic1");
        f.photo1 = image("pic2");
        f.photo2 = image("Pic3");
    } else {
        f.titre = Videotheque::ArticleDevant(Videotheque::TitreEnCours);
        f.annee = f.anneeFilm;
    }
    // The cast and the summary as stored: the record's labels show them cut to their place,
    // and the sleeve cuts them into its own lines.
    f.avec = ChampFilm("avec");
    f.resume = ChampFilm("resume");
    return f;
}

FenetreJaquette::FenetreJaquette(const Forms::FormSpec &desc, Forms::ControlTable controls) : Form(desc, controls) {}

bool FenetreJaquette::coche(const char *nom) const { return ctl<QCheckBox>(QString::fromLatin1(nom))->isChecked(); }

// The check boxes store 1 or 0 in CouleursJaquette, the array whose slots 0 to 10 hold the swatch
// colours. Slots passed here must therefore lie above 10, or ticking a box would overwrite a
// colour.
void FenetreJaquette::brancheCommun(int slotNumero, int slotCheck2, int slotCentrer, int slotNoirEtBlanc)
{
    onClick("ButtonEx1", [this](int i) {
        Videotheque::Bruitage(6);
        if (i == 0)
            lanceImpression();
        else
            unload();
    });
    // The handler keeps `nom` as a bare pointer and uses it long after this call, so it must be a
    // string literal or something that lives as long.
    auto caseACocher = [this](const char *nom, int slot, bool redessiner) {
        onClick(nom, [this, nom, slot, redessiner](int) {
            Videotheque::CouleursJaquette[size_t(slot)] = coche(nom) ? 1 : 0;
            if (redessiner)
                redessine();
        });
    };
    caseACocher("Check1", slotNumero, true);
    caseACocher("Check2", slotCheck2, true);
    if (slotCentrer >= 0)
        caseACocher("Check4", slotCentrer, true);
    // No redraw: dessine hands black and white to the paper output only, and its preview branch
    // ignores it.
    caseACocher("Check3", slotNoirEtBlanc, false);
    // Unlike the slots above, this choice goes to the registry at once, without waiting for
    // Command4; lisAnneeTitre reads the same value back.
    onClick("Check5", [this](int) {
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("JaquetteAnneeTitre"),
                                         coche("Check5") ? QStringLiteral("1") : QStringLiteral("0"));
        redessine();
    });
    onClick("SSRibbon1", [this](int i) { choisitCouleur(i); });
    onClick("Command3", [this](int) { choisitImprimante(); });
    onClick("Command4", [this](int) {
        ConfirmeSauvegardeJaquette(*this, SauveInfosJaquette());
    });
    onClick("Command5", [this](int) { choisitPolice(); });
    QObject::connect(ctl<QSpinBox>(u"UpDown2"), &QSpinBox::valueChanged, this, [this](int v) {
        Videotheque::TraitJaquette = qint16(v);
        afficheTrait();
    });
}

void FenetreJaquette::afficheTrait() { AfficheTraitJaquette(*this); }

void FenetreJaquette::affichePolice() { AffichePoliceJaquette(*this); }

void FenetreJaquette::afficheCouleurs()
{
    // The slots hold Windows colour values, which couleurWindows converts for the swatch.
    for (int i = 0; i <= 10; ++i)
        ctl<Ribbon>(u"SSRibbon1", i)->setColour(Surface::couleurWindows(Videotheque::CouleursJaquette[size_t(i)]));
}

void FenetreJaquette::lisAnneeTitre()
{
    ctl<QCheckBox>(u"Check5")->setChecked(
        Basic::Val(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("JaquetteAnneeTitre")))
        != 0);
}

DonneesJaquette FenetreJaquette::donneesCommunes() const
{
    DonneesJaquette d;
    d.couleurs = Videotheque::CouleursJaquette;
    d.police = Videotheque::PoliceJaquette;
    // Limits only the copy given to the drawing: a stored 0 draws as 1 and a stored 40 as 15,
    // while the global keeps its value.
    d.trait = std::clamp<int>(Videotheque::TraitJaquette, 1, 15);
    d.impression = Videotheque::ImpressionJaquette;
    d.fiche = FicheCourante();
    OptionsDisque &o = d.options;
    // Enabled and ticked are passed separately, so the drawing can tell a ticked but disabled box
    // from an active one.
    o.numeroActif = Forms::isEnabled(control(u"Check1"));
    o.numero = coche("Check1");
    o.sansAnnee = coche("Check5");
    o.nomUtilisateur = Videotheque::Utilisateur;
    o.titreAppli = Videotheque::TitreAppli;
    Videotheque::RemplitPays();
    for (int i = 0; i < 6; ++i)
        d.images.pg[size_t(i)] = ImageDe(Forms::Pays().picture(QStringLiteral("pg"), i));
    for (int i = 0; i < 2; ++i)
        d.images.pgblanc[size_t(i)] = ImageDe(Forms::Pays().picture(QStringLiteral("pgblanc"), i));
    return d;
}

// `dessin` must work on whichever Surface it receives, as the same function serves paper and
// preview. SortieJaquette points to that Surface during the drawing; it is a local object, so the
// pointer is valid only until `dessin` returns.
void FenetreJaquette::dessine(bool paysage, bool noirEtBlanc, const std::function<void(Surface &)> &dessin)
{
    if (Videotheque::ImpressionJaquette) {
        const ResultatImpression r =
            ImprimeSurPapier(Label1Imprimante(this),
                             NomDocument(QStringLiteral("Jaquette"), supportDocument(),
                                         {Videotheque::ArticleDevant(Videotheque::TitreEnCours)}),
                             paysage, noirEtBlanc, FichierPdfImpression, [&](Surface &s) {
                Videotheque::SortieJaquette = &s;
                dessin(s);
            });
        // A failed print empties the path, so that of an earlier success does not linger.
        m_pdf = r.reussi ? r.fichierPdf : QString();
        SignaleImpression(r, this);
    } else {
        auto *boite = ctl<PictureBox>(u"Picture1");
        // A new image at the box's current size for each preview, so nothing of the previous
        // drawing shows through.
        m_apercu = ImageApercu(boite->size());
        {
            QPainter peintre(&m_apercu);
            peintre.setRenderHint(QPainter::Antialiasing);
            peintre.setRenderHint(QPainter::TextAntialiasing);
            Surface s(peintre, 96);
            Videotheque::SortieJaquette = &s;
            dessin(s);
        }
        boite->setPicture(QPixmap::fromImage(m_apercu));
    }
    // Lowered after either branch, so the next call draws the preview unless lanceImpression
    // raises the flag again.
    Videotheque::ImpressionJaquette = false;
    Videotheque::SortieJaquette = nullptr;
}

void FenetreJaquette::redessine()
{
    // While the window loads, setting its controls can fire the handlers; without this test each
    // one would draw from half-loaded options.
    if (m_charge)
        ImprimJaquette();
}

// Calls ImprimJaquette directly, not through redessine, so m_charge plays no part. The flag must
// be raised before the call, because dessine and donneesCommunes both read it during the drawing.
void FenetreJaquette::lanceImpression()
{
    Videotheque::ImpressionJaquette = true;
    Editions::Sablier(Editions::SablierActif);
    ImprimJaquette();
    Editions::Sablier(Editions::SablierInactif);
    unload();
}

void FenetreJaquette::choisitCouleur(int index)
{
    // Swatches run from 0 to 10; an index of 11 would reach a slot that is not a swatch colour.
    if (index < 0 || index > 10)
        return;
    ChoisitCouleurJaquette(*this, index);
    redessine();
}

void FenetreJaquette::choisitPolice()
{
    ChoisitPoliceJaquette(*this);
    redessine();
}

void FenetreJaquette::choisitImprimante()
{
    ChoisitImprimanteJaquette(*this);
    redessine();
}

} // namespace Jaquettes
