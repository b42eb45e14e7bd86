/*
 * Gives the information sheet windows their shared controls, handlers, preview drawing and
 * printing, while the derived window supplies the drawing itself through ImprimJaquette. Option
 * handlers write into m_options, m_police or the shared Videotheque::TraitJaquette, and most then
 * call redessine, which does nothing until m_charge is true. ImprimJaquette serves both purposes:
 * lanceImpression sets Videotheque::ImpressionJaquette around the call to ask for a print instead
 * of previews. The derived window passes the same kind of drawing callbacks to apercus or to
 * imprime, which decides the page, the origins and the questions asked. brancheCommun has to run
 * once the controls it looks up exist.
 */
#include "FenetreInfos.h"

#include "AffichageFiche.h"
#include "ArticlesTitres.h"
#include "Basic.h"
#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EtatJaquette.h"
#include "Etiquettes.h"
#include "FenetreJaquette.h"
#include "Fenetres.h"
#include "FicheInfos.h"
#include "FormatsTexte.h"
#include "Forms.h"
#include "JaqDivXCommun.h"
#include "LecteurImages.h"
#include "NewFen.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Remplissage.h"
#include "Sortie.h"
#include "SortieImpression.h"
#include "Surface.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>

#include <algorithm>

using namespace Forms;

namespace Jaquettes {

namespace {

QString Etiquette(const char *nom)
{
    return RegistreVideotheque::LitValeur(RegistreVideotheque::CleEtiquette, QString::fromUtf8(nom));
}

// The second print file of a label run: "name_titre.pdf" beside "name.pdf".
QString FichierPdf(const QString &suffixe)
{
    // With no print file set the result is empty, and with no suffix the name comes back
    // unchanged, which is how the first piece keeps the plain name.
    if (FichierPdfImpression.isEmpty() || suffixe.isEmpty())
        return FichierPdfImpression;
    QString f = FichierPdfImpression;
    // The suffix goes before a final ".pdf" in upper or lower case: "jaq.pdf" has 7 characters, so
    // "_titre" is inserted at 3 and gives "jaq_titre.pdf". A name without that ending gets the
    // suffix at its end.
    return f.insert(f.size() - (f.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? 4 : 0), suffixe);
}

} // namespace

// Sizes are in twips. The side bar starts at 450 and ends where the foot panel begins: for a
// height of 6000 it is 4980 high and stops at 5430, which is 6000 - 570. The strip stays at 3420
// whatever the card's height, so `hauteurFiche` can reach 2760 (630 + 2760 + 30 = 3420) before the
// card overlaps it.
std::vector<ControlSpec> ControlesInfos(int largeur, int hauteur, int hauteurFiche, const char *barre)
{
    using namespace StyleJaquette;
    const auto cadre = ConfigOutils::CadreFenetre(largeur / ConfigOutils::P);
    std::vector<ControlSpec> t(cadre.begin(), cadre.end());
    // clang-format off
    const ControlSpec communs[] = {
        {Kind::GradientBar, "ABar1", -1, 0, 450, 390, hauteur - 570 - 450, barre, {"Arial", 8.25, true},
         {.fore = Blanc, .back = qRgb(75, 112, 167)}},
        {Kind::PictureBox, "Picture1", -1, 600, 630, 4320 + 30, hauteurFiche + 30, nullptr, {}, {.back = Blanc, .style = Style::Border}},
        {Kind::PictureBox, "Picture2", -1, 600, 3420, 4257 + 30, 567 + 30, nullptr, {}, {.back = Blanc, .style = Style::Border}},
        {Kind::PictureBox, "Picture3", -1, 0, 0, 15, 15, nullptr, {}, {.visible = false}},
        {Kind::Frame, "SSFrame8", -1, 600, 4110, 4290, 780, "Impression étiquettes AVERY", Gras},
        {Kind::CheckBox, "Avery", -1, 90, 240, 2800, 210, "Impression sur étiquettes AVERY", Normal,
         {.container = "SSFrame8", .tooltip = "Autorise l'impression sur les étiquettes AVERY"}},
        {Kind::CheckBox, "AveryInfos", -1, 90, 480, 1450, 210, "Étiquette Infos", Normal,
         {.enabled = false, .container = "SSFrame8", .value = 1, .tooltip = "Imprime les Infos sur une étiquette AVERY"}},
        {Kind::CheckBox, "AveryTitre", -1, 1560, 480, 1350, 210, "Étiquette Titre", Normal,
         {.enabled = false, .container = "SSFrame8", .value = 1, .tooltip = "Imprime le Titre sur une étiquette AVERY"}},
        {Kind::CommandButton, "Command1", 0, 2950, 180, 1250, 270, "Étiquette", Normal,
         {.enabled = false, .container = "SSFrame8", .tooltip = "Configuration de l'étiquette 'Infos'"}},
        {Kind::CommandButton, "Command1", 1, 2950, 465, 1250, 270, "Titre", Normal,
         {.enabled = false, .container = "SSFrame8", .tooltip = "Configuration de l'étiquette 'Titre'"}},
        {Kind::Panel3D, "SSPanel3", -1, 0, hauteur - 570, largeur, 570},
        {Kind::PictureButton, "ButtonEx1", 0, largeur - 2400, 105, 1050, 360, "Imprimer", {nullptr, 8.25, true},
         {.fore = qRgb(0, 100, 0), .container = "SSPanel3", .tooltip = "Imprimer les infos jaquette"}},
        {Kind::PictureButton, "ButtonEx1", 1, largeur - 1230, 105, 1050, 360, "Annuler", {nullptr, 8.25, true},
         {.fore = qRgb(170, 0, 0), .container = "SSPanel3", .style = Style::Cancel, .tooltip = "Ferme la fenêtre"}},
    };
    // clang-format on
    t.insert(t.end(), std::begin(communs), std::end(communs));
    return t;
}

// Every slot starts at 0. Later accesses index the vector without a bounds check, so each slot
// number handed to the handlers must be below `nbSlots`.
FenetreInfos::FenetreInfos(const Forms::FormSpec &desc, Forms::ControlTable controls, int nbSlots)
    : Form(desc, controls), m_options(size_t(nbSlots), 0)
{
}

// Check3, Command3 to Command5 and the `trait` box are not among the rows listed in
// ControlesInfos; they are expected from the window's own panel. `trait` must name a QSpinBox,
// since its signal is connected directly.
void FenetreInfos::brancheCommun(int slotNoirEtBlanc, const char16_t *trait)
{
    onClick("ButtonEx1", [this](int i) {
        Videotheque::Bruitage(6);
        if (i == 0)
            lanceImpression();
        else
            unload();
    });
    onClick("Check3", [this, slotNoirEtBlanc](int) { m_options[size_t(slotNoirEtBlanc)] = coche(u"Check3") ? 1 : 0; });
    onClick("Avery", [this](int) { activeAvery(); });
    onClick("Command1", [](int i) {
        Videotheque::OuvreFenetre(i == 0 ? QStringLiteral("FrmEtiq1") : QStringLiteral("FrmEtiq2"),
                                  QStringLiteral("Les paramètres des étiquettes AVERY"));
    });
    onClick("Command3", [this](int) { ChoisitImprimanteJaquette(*this); });
    onClick("Command4", [this](int) { ConfirmeSauvegardeJaquette(*this, SauveInfosJaquette()); });
    // Only the family is kept from the dialog; the size is fixed at 11 here and any other size or
    // style chosen is dropped. A cancelled dialog, an empty family or the family already in use
    // changes nothing and costs no redraw.
    onClick("Command5", [this](int) {
        const auto choix = Dialogues::ChoisirPolice(designFont(m_police, 11), {}, this);
        if (choix && !choix->family().isEmpty() && choix->family() != m_police) {
            m_police = choix->family();
            affichePolice();
            redessine();
        }
    });
    // valueChanged also fires when code sets the box, so filling it during loading passes through
    // here as well. The thickness lives in a shared variable rather than in m_options, and imprime
    // limits it to its own range when printing.
    QObject::connect(ctl<QSpinBox>(trait), &QSpinBox::valueChanged, this, [this](int v) {
        Videotheque::TraitJaquette = qint16(v);
        afficheTrait();
    });
}

void FenetreInfos::caseOption(const char16_t *nom, int slot)
{
    // The handler keeps the pointer `nom`, not a copy of the text, so the name must outlive the
    // window; a string literal does.
    onClick(QString::fromUtf16(nom), [this, nom, slot](int) {
        m_options[size_t(slot)] = coche(nom) ? 1 : 0;
        redessine();
    });
}

void FenetreInfos::choisitCouleur(int index, int slot)
{
    // The slot is handed over as the colour's destination, and a result of false skips the redraw.
    if (ChoisitCouleurJaquette(*this, index, m_options[size_t(slot)]))
        redessine();
}

bool FenetreInfos::coche(const char16_t *nom) const { return ctl<QCheckBox>(nom)->isChecked(); }

void FenetreInfos::afficheTrait() { AfficheTraitJaquette(*this); }

void FenetreInfos::affichePolice()
{
    ctl<QLabel>(u"Label4")->setText(m_police);
    ctl<QLabel>(u"Label4")->setFont(designFont(m_police, 11));
}

// Only the enabled state changes: the two label boxes keep their ticks while greyed, which is why
// imprime tests Avery together with each of them. The table creates these controls disabled.
void FenetreInfos::activeAvery()
{
    const bool actif = coche(u"Avery");
    for (const char16_t *nom : {u"AveryInfos", u"AveryTitre"})
        Forms::setEnabled(control(nom), actif);
    Forms::setEnabled(control(u"Command1", 0), actif);
    Forms::setEnabled(control(u"Command1", 1), actif);
}

// Handlers can fire while the window is still filling its controls; the test keeps them from
// drawing half-loaded options. This class only reads m_charge, so the derived window has to set it
// when its loading is done.
void FenetreInfos::redessine()
{
    if (m_charge)
        ImprimJaquette();
}

// `visite` receives the recordset standing on the matching row and must leave it there, because
// the loop moves on from that position.
void FenetreInfos::ParcourtK7(const QString &titre, const QString &id, const std::function<void(Dao::Recordset &)> &visite)
{
    const QString cherche = Basic::Trim(titre);
    // Without an open film database or a tape code there is nothing to match, so no row is
    // visited.
    if (!Videotheque::BaseFilms || id.isEmpty())
        return;
    // Seek works only on a table-type recordset with its current index chosen first, hence the
    // order of these three calls.
    auto k7 = Videotheque::BaseFilms->openRecordset(QStringLiteral("k7"), Dao::RecordsetType::Table);
    k7->setIndex(QStringLiteral("titre"));
    k7->seek(QStringLiteral("="), {cherche});
    for (bool ok = !k7->noMatch(); ok && !k7->eof(); k7->moveNext()) {
        // The index keeps equal titles together, so the first different title ends the walk: with
        // rows "Alien", "Alien", "Brazil" and a search for "Alien", the third row stops it. Spaces
        // at the ends and letter case are ignored.
        if (Basic::Trim(ChampSupport(*k7, "titre")).compare(cherche, Qt::CaseInsensitive) != 0)
            break;
        // A row with another code is skipped without ending the walk. The field is trimmed but
        // `id` is not, and case counts, so `id` must arrive already trimmed.
        if (Basic::Trim(ChampSupport(*k7, "id")) == id)
            visite(*k7);
    }
}

// Blank words are dropped before joining, so no separator is left dangling: "PAL", "" and " Stéréo
// " give "PAL - Stéréo".
QString FenetreInfos::MotsK7(const QStringList &mots)
{
    QStringList presents;
    for (const QString &m : mots)
        if (!m.trimmed().isEmpty())
            presents << m.trimmed();
    return presents.join(QStringLiteral(" - "));
}

QString FenetreInfos::NomOption(int i) { return QStringLiteral("InfosJaquette") + QString::number(i); }

// A null or empty result of the inversion becomes an empty string, so callers need not test for
// null.
QString FenetreInfos::NomPrenom(const QString &nom)
{
    const cv::Value v = Videotheque::InversePrenomNom(cv::Value(nom));
    return v.isNull() || v.isEmpty() ? QString() : v.toString();
}

QImage FenetreInfos::ImageAffiche(const QString &fichier)
{
    return Images::Lit(Videotheque::CheminImage(fichier)).image;
}

FilmInfos FenetreInfos::FilmCourantInfos(bool affiche)
{
    FilmInfos f;
    f.titre = Videotheque::ArticleDevant(ChampFilm("titre")).trimmed();
    f.genre = ChampFilm("genre");
    f.pays = ChampFilm("pays");
    f.annee = ChampFilm("annee");
    f.duree = ChampFilm("duree");
    f.realisateurs = NomPrenom(ChampFilm("real"));
    f.avec = ChampFilm("avec");
    f.versionK7 = ChampFilm("k7");
    // RsFilms is read directly here, so a current film is checked for first. A null or empty field
    // leaves noirEtBlanc at the value FilmInfos starts with.
    if (FilmCourant()) {
        const cv::Value nb = Videotheque::RsFilms->value(QStringLiteral("coulnb"));
        f.noirEtBlanc = !nb.isNull() && !nb.isEmpty() && nb.toBool();
    }
    // Reading the picture file is skipped unless the caller wants the poster.
    if (affiche)
        f.affiche = ImageAffiche(ChampFilm("affiche"));
    return f;
}

void FenetreInfos::apercus(const std::function<void(Surface &)> &fiche, const std::function<void(Surface &)> &bande)
{
    auto apercu = [](PictureBox *boite, QImage &image, const std::function<void(Surface &)> &dessin) {
        // The image takes the size inside the box's border, and it is kept in the member so that
        // apercuFiche and apercuBande return exactly what the box shows.
        image = ImageApercu(boite->contentsRect().size());
        {
            // The inner block destroys the painter before the image is turned into a pixmap, so
            // all drawing on it has ended by then.
            QPainter peintre(&image);
            peintre.setRenderHint(QPainter::Antialiasing);
            peintre.setRenderHint(QPainter::TextAntialiasing);
            Surface s(peintre, 96);
            s.setDrawWidth(1);
            dessin(s);
        }
        boite->setPicture(QPixmap::fromImage(image));
    };
    apercu(ctl<PictureBox>(u"Picture1"), m_fiche, fiche);
    apercu(ctl<PictureBox>(u"Picture2"), m_bande, bande);
}

// With Avery off, both pieces go out in one job without a question. With Avery on there are two
// separate jobs, each piece on its label sheet if its box is ticked and on plain paper otherwise;
// cancelling or refusing one does not stop the other. `place` is completely filled before the
// first callback runs, since the drawings depend on it.
void FenetreInfos::imprime(bool noirEtBlanc, const QStringList &titres, PlacementInfos &place,
                           const std::function<void(Surface &)> &fiche, const std::function<void(Surface &)> &bande)
{
    namespace imp = Videotheque::impression;
    const bool avery = coche(u"Avery");
    const bool averyInfos = avery && coche(u"AveryInfos");
    const bool averyTitre = avery && coche(u"AveryTitre");
    const QString imprimante = Label1Imprimante(this);
    // The label as the settings place it, or the reason it would not lie on the sheet.
    struct Place
    {
        QPointF origine;
        QString horsFeuille;
    };
    // The position and the off-sheet check use the same three stored values, so the reason given
    // always concerns the label that would be drawn.
    const auto etiquette = [](const imp::FeuilleEtiquettes &f, QPointF (*position)(int, double, double)) {
        const int numero = int(Basic::Val(Etiquette(f.valeurPosition)));
        const double gauche = Basic::Val(Etiquette(f.valeurGauche));
        const double haut = Basic::Val(Etiquette(f.valeurHaut));
        return Place{position(numero, gauche, haut), imp::EtiquetteHorsFeuille(f, numero, gauche, haut)};
    };
    const Place infos = averyInfos ? etiquette(imp::FeuilleInfos(), PositionEtiquetteInfos) : Place{};
    // Off the labels the card starts at (0, 0) and the strip at (0, 9), with no off-sheet reason.
    // The strip keeps that origin even when it is alone on its plain page.
    const Place titre = averyTitre ? etiquette(imp::FeuilleTitres(), PositionEtiquetteTitre) : Place{QPointF(0, 9), {}};
    place.origineFiche = infos.origine;
    place.origineBande = titre.origine;
    // The line is kept between 1 and 15 points: a stored 0 prints as 1 and 20 prints as 15.
    auto trait = [](Surface &s) { s.setDrawWidthPoints(std::clamp<int>(Videotheque::TraitJaquette, 1, 15)); };
    const QString ficheDoc = NomDocument(QStringLiteral("Infos jaquette"), titres);
    const QString bandeDoc = NomDocument(QStringLiteral("Titre jaquette"), titres);
    place.cadreFiche = !averyInfos;
    place.cadreBande = !averyTitre;
    if (!avery) {
        SignaleImpression(ImprimeSurPapier(imprimante, ficheDoc, false, noirEtBlanc, FichierPdf({}),
                                           [&](Surface &s) {
                                               trait(s);
                                               fiche(s);
                                               bande(s);
                                           }),
                          this, QStringLiteral("la fiche d'informations"));
        return;
    }
    // Returns false so that it can stand as the answer in the conditions below: the reason is
    // shown and that piece is not printed.
    const auto refuse = [this](const QString &raison, const QString &titreMessage) {
        Dialogues::MsgBox(raison, Dialogues::vbExclamation, titreMessage, this);
        return false;
    };
    // A card on plain paper prints at once. For a label, the margins are checked before the
    // question, so the user is not asked to load a sheet that would not be used.
    const bool ficheDemandee =
        !averyInfos
        || (infos.horsFeuille.isEmpty()
                ? Dialogues::MsgBox(QStringLiteral("Insérez une planche d'étiquettes AVERY 'Inkjet J8671' dans l'imprimante, "
                                                   "puis cliquez sur OK pour imprimer les Infos"),
                                    Dialogues::vbOKCancel + Dialogues::vbInformation,
                                    QStringLiteral("Impression étiquette AVERY 'Infos'"), this)
                      == Dialogues::vbOK
                : refuse(infos.horsFeuille, QStringLiteral("Impression étiquette AVERY 'Infos'")));
    if (ficheDemandee)
        SignaleImpression(ImprimeSurPapier(imprimante, ficheDoc, false, noirEtBlanc, FichierPdf({}),
                                           [&](Surface &s) {
                                               trait(s);
                                               fiche(s);
                                           }),
                          this, QStringLiteral("la fiche d'informations"));
    // Unlike the card, the strip asks even for plain paper, because a label sheet may still be in
    // the printer after the first job.
    const bool bandeDemandee =
        averyTitre
            ? (titre.horsFeuille.isEmpty()
                   ? Dialogues::MsgBox(QStringLiteral("Insérez une planche d'étiquettes AVERY 'Inkjet J8674' dans "
                                                      "l'imprimante, puis cliquez sur OK pour imprimer le Titre"),
                                       Dialogues::vbOKCancel + Dialogues::vbInformation,
                                       QStringLiteral("Impression étiquette AVERY 'Titre'"), this)
                         == Dialogues::vbOK
                   : refuse(titre.horsFeuille, QStringLiteral("Impression étiquette AVERY 'Titre'")))
            : Dialogues::MsgBox(QStringLiteral("Insérez du papier ordinaire dans l'imprimante, puis cliquez sur OK pour "
                                               "imprimer le Titre"),
                                Dialogues::vbOKCancel + Dialogues::vbInformation, QStringLiteral("Impression 'Titre'"), this)
                  == Dialogues::vbOK;
    // The suffix gives the strip its own print file; with the card's name it would target the same
    // one.
    if (bandeDemandee)
        SignaleImpression(ImprimeSurPapier(imprimante, bandeDoc, false, noirEtBlanc, FichierPdf(QStringLiteral("_titre")),
                                           [&](Surface &s) {
                                               trait(s);
                                               bande(s);
                                           }),
                          this, QStringLiteral("la bande du titre"));
}

// The flag must be cleared again before anything else draws, or the next ImprimJaquette would
// print instead of refreshing the previews. The window closes in every case, even when the user
// cancelled each question.
void FenetreInfos::lanceImpression()
{
    Videotheque::ImpressionJaquette = true;
    Editions::Sablier(Editions::SablierActif);
    ImprimJaquette();
    Videotheque::ImpressionJaquette = false;
    Editions::Sablier(Editions::SablierInactif);
    unload();
}

// The flag is cleared before chargeFenetre so that a drawing made while loading goes to the
// previews. The busy cursor set here lasts until Form_Activate ends it.
void FenetreInfos::Form_Load()
{
    Editions::Sablier(Editions::SablierActif);
    Videotheque::ImpressionJaquette = false;
    Forms::setText(control(u"Label1"), Videotheque::impression::NomImprimanteAffiche());
    // The window's own loading may name it (by its number of films) before the frame shows the name.
    chargeFenetre();
    Videotheque::CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
}

void FenetreInfos::Form_Activate()
{
    ConfigOutils::FondBleuCiel(this);
    Editions::Sablier(Editions::SablierInactif);
}

// `cancel` is left as received, so this step never holds the window open. Only the position is
// saved; the options are written by SauveInfosJaquette, which Command4 calls.
void FenetreInfos::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    RegistreVideotheque::SauvePosition(this);
}

} // namespace Jaquettes
