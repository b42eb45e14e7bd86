#include "FrmInfJ1.h"

#include "AffichageFiche.h"
#include "ArticlesTitres.h"
#include "Basic.h"
#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EtatJaquette.h"
#include "FenetreJaquette.h"
#include "Fenetres.h"
#include "FormatsTexte.h"
#include "NewFen.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Remplissage.h"
#include "SortieImpression.h"
#include "Surface.h"
#include "Videotheque.h"
#include "Vocabulaire.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>

using namespace Forms;

namespace Jaquettes {

namespace {

using ConfigOutils::P;

using namespace StyleJaquette;
constexpr int Largeur = 11400;
constexpr int Hauteur = 5520;
constexpr int TwipsCm = 567; // the preview boxes' drawing areas in twips per centimetre

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 390, 4500, "Impression  Infos  jaquette  simple", {"Arial", 8.25, true},
     {.fore = Blanc, .back = qRgb(75, 112, 167)}},
    {Kind::PictureBox, "Picture1", -1, 600, 630, 4320 + 30, 2619 + 30, nullptr, {}, {.back = Blanc, .style = Style::Border}},
    {Kind::PictureBox, "Picture2", -1, 600, 3420, 4257 + 30, 567 + 30, nullptr, {}, {.back = Blanc, .style = Style::Border}},
    {Kind::PictureBox, "Picture3", -1, 0, 0, 15, 15, nullptr, {}, {.visible = false}},
    {Kind::Frame, "SSFrame8", -1, 600, 4110, 4290, 780, "Impression Etiquettes AVERY", Gras},
    {Kind::CheckBox, "Avery", -1, 90, 240, 2800, 210, "Impression sur étiquettes AVERY", Normal,
     {.container = "SSFrame8", .tooltip = "Autorise l'impression sur les étiquettes AVERY"}},
    {Kind::CheckBox, "AveryInfos", -1, 90, 480, 1450, 210, "Etiquette Infos", Normal,
     {.enabled = false, .container = "SSFrame8", .value = 1, .tooltip = "Imprime les Infos sur une etiquette AVERY"}},
    {Kind::CheckBox, "AveryTitre", -1, 1560, 480, 1350, 210, "Etiquette Titre", Normal,
     {.enabled = false, .container = "SSFrame8", .value = 1, .tooltip = "Imprime le Titre sur une etiquette AVERY"}},
    {Kind::CommandButton, "Command1", 0, 2950, 180, 1250, 270, "Etiquette", Normal,
     {.enabled = false, .container = "SSFrame8", .tooltip = "Configuration de l'étiquette 'Infos'"}},
    {Kind::CommandButton, "Command1", 1, 2950, 465, 1250, 270, "Titre", Normal,
     {.enabled = false, .container = "SSFrame8", .tooltip = "Configuration de l'étiquette 'Titre'"}},

    {Kind::Panel3D, "SSPanel2", -1, 5100, 540, 6120, 4350},
    {Kind::Frame, "SSFrame6", -1, 120, 120, 2880, 1140, "Divers", Gras, {.container = "SSPanel2"}},
    {Kind::CheckBox, "Check1", -1, 120, 270, 2600, 240, "Imprimer n° K7", Normal, {.container = "SSFrame6"}},
    {Kind::CheckBox, "Check2", -1, 120, 540, 2600, 240, "Imprimer Utilisateur", Normal, {.container = "SSFrame6"}},
    {Kind::CheckBox, "Check4", -1, 120, 810, 2600, 240, "Imprimer Affichette", Normal, {.container = "SSFrame6"}},
    {Kind::Frame, "SSFrame4", -1, 3120, 120, 2880, 780, "Police du Titre", Gras, {.container = "SSPanel2"}},
    {Kind::CommandButton, "Command5", -1, 120, 300, 900, 375, "Polices", Normal, {.container = "SSFrame4"}},
    {Kind::Label, "Label4", -1, 1140, 330, 1680, 360, "Arial", {"Arial", 11}, {.container = "SSFrame4"}},
    {Kind::Frame, "SSFrame3", 0, 3120, 960, 2880, 540, "Epaisseur Trait", Gras, {.container = "SSPanel2"}},
    {Kind::UpDown, "UpDown2", -1, 120, 210, 720, 270, nullptr, Normal, {.container = "SSFrame3", .min = 1, .max = 15, .value = 1, .containerIndex = 0}},
    {Kind::Label, "Label5", -1, 960, 240, 300, 210, "1", Gras, {.fore = Bleu, .align = Align::Right, .container = "SSFrame3", .containerIndex = 0}},
    {Kind::Label, "Label6", -1, 1320, 240, 450, 210, "Pt", Gras, {.fore = Bleu, .container = "SSFrame3", .containerIndex = 0}},
    {Kind::Frame, "SSFrame2", 0, 120, 1380, 2880, 1260, "Couleur des Cadres", Gras, {.container = "SSPanel2"}},
    {Kind::Frame, "SSFrame2", 1, 3120, 1560, 2880, 2220, "Couleur des Textes", Gras, {.container = "SSPanel2"}},
    {Kind::CommandButton, "Command4", -1, 120, 2760, 2880, 405, "Sauvegarder la configuration", Normal, {.container = "SSPanel2"}},
    {Kind::CommandButton, "Command3", -1, 120, 3300, 1155, 360, "Imprimantes", Normal, {.container = "SSPanel2"}},
    {Kind::CheckBox, "Check3", -1, 120, 3780, 2800, 240, "Impression Noir et blanc", Normal, {.container = "SSPanel2"}},
    {Kind::Label, "Label1", -1, 1380, 3360, 1620, 240, nullptr, Normal, {.fore = Bleu, .container = "SSPanel2"}},

    {Kind::Panel3D, "SSPanel3", -1, 0, Hauteur - 570, Largeur, 570},
    {Kind::PictureButton, "ButtonEx1", 0, Largeur - 2400, 105, 1050, 360, "Imprimer", {nullptr, 8.25, true},
     {.fore = qRgb(0, 100, 0), .container = "SSPanel3", .tooltip = "Imprimer les infos jaquette"}},
    {Kind::PictureButton, "ButtonEx1", 1, Largeur - 1230, 105, 1050, 360, "Annuler", {nullptr, 8.25, true},
     {.fore = qRgb(170, 0, 0), .container = "SSPanel3", .tooltip = "Ferme la fenêtre"}},
};
struct Nuancier { int index; int frame; int y; const char *libelle; };
const Nuancier Nuanciers[] = {
    {0, 0, 270, "Cadre Fiche"}, {1, 0, 600, "Ligne Infos Support"}, {2, 0, 930, "Cadre Titre"},
    {3, 1, 270, "Titre Fiche"}, {4, 1, 600, "Titre n°2"}, {5, 1, 930, "Infos support"},
    {6, 1, 1260, "Rubriques fiche"}, {7, 1, 1590, "Données fiche"}, {8, 1, 1920, "Utilisateur n°2"},
};
// clang-format on

std::vector<ControlSpec> Table()
{
    const auto cadre = ConfigOutils::CadreFenetre(Largeur / P);
    std::vector<ControlSpec> t(cadre.begin(), cadre.end());
    t.insert(t.end(), std::begin(Propres), std::end(Propres));
    for (const Nuancier &n : Nuanciers) {
        t.push_back({Kind::Ribbon, "SSRibbon1", n.index, 150, n.y, 270, 270, nullptr, {},
                     {.container = "SSFrame2", .containerIndex = n.frame}});
        t.push_back({Kind::Label, "Label2", n.index, 540, n.y + 30, 2250, 240, n.libelle, Normal,
                     {.container = "SSFrame2", .containerIndex = n.frame}});
    }
    return t;
}
const std::vector<ControlSpec> &Controles()
{
    static const std::vector<ControlSpec> t = Table();
    return t;
}

QString Valeur(int i) { return QStringLiteral("InfosJaquette") + QString::number(i); }

QString Etiquette(const char *nom)
{
    return RegistreVideotheque::LitValeur(RegistreVideotheque::CleEtiquette, QString::fromLatin1(nom));
}

// The name turned from "Nom, Prénom" to "Prénom Nom".
QString Prenom(const QString &nom)
{
    const cv::Value v = Videotheque::InversePrenomNom(cv::Value(nom));
    return v.isNull() || v.isEmpty() ? QString() : v.toString();
}

QImage ImageAffiche(const QString &fichier)
{
    QImageReader lecteur(Videotheque::CheminImage(fichier));
    lecteur.setAutoTransform(true);
    return lecteur.read();
}

} // namespace

frminfj1::frminfj1() : Form({"frminfj1", "Impression Infos jaquette simple", Largeur, Hauteur}, Controles())
{
    using namespace SlotsInfos;
    onClick("ButtonEx1", [this](int i) {
        Videotheque::Bruitage(6);
        if (i == 0)
            lanceImpression();
        else
            unload();
    });
    const std::pair<const char16_t *, int> cases[] = {{u"Check1", Numero}, {u"Check2", Utilisateur}, {u"Check4", Affichette}};
    for (const auto &[nom, slot] : cases)
        onClick(QString::fromUtf16(nom), [this, nom = nom, slot = slot](int) {
            m_options[size_t(slot)] = coche(nom) ? 1 : 0;
            redessine();
        });
    onClick("Check3", [this](int) { m_options[NoirEtBlanc] = coche(u"Check3") ? 1 : 0; });
    onClick("Avery", [this](int) { activeAvery(); });
    onClick("Command1", [](int i) {
        Videotheque::OuvreFenetre(i == 0 ? QStringLiteral("FrmEtiq1") : QStringLiteral("FrmEtiq2"),
                                  QStringLiteral("Les paramètres des étiquettes AVERY"));
    });
    onClick("SSRibbon1", [this](int i) {
        if (i < 0 || i > 8)
            return;
        auto *ruban = ctl<Ribbon>(u"SSRibbon1", i);
        if (const auto choix = Dialogues::ChoisirCouleur(ruban->colour(), {}, this)) {
            m_options[size_t(i)] = qint64(choix->red()) | (qint64(choix->green()) << 8) | (qint64(choix->blue()) << 16);
            ruban->setColour(Surface::couleurWindows(m_options[size_t(i)]));
            redessine();
        }
        ruban->setValue(false);
    });
    onClick("Command3", [this](int) {
        const QString nom = Dialogues::ChoisirImprimante(Forms::text(control(u"Label1")), this);
        if (!nom.isEmpty())
            Forms::setText(control(u"Label1"), nom);
    });
    onClick("Command4", [this](int) {
        if (SauveInfosJaquette())
            Dialogues::MsgBox(QStringLiteral("La sauvegarde a été effectuée avec succès"), Dialogues::vbInformation,
                              QStringLiteral("Sauvegarde de la configuration"), this);
        else
            Dialogues::MsgBox(QStringLiteral("La configuration n'a pas pu être enregistrée."), Dialogues::vbExclamation,
                              QStringLiteral("Sauvegarde de la configuration"), this);
    });
    onClick("Command5", [this](int) {
        const auto choix = Dialogues::ChoisirPolice(designFont(m_police, 11), {}, this);
        if (choix && !choix->family().isEmpty() && choix->family() != m_police) {
            m_police = choix->family();
            ctl<QLabel>(u"Label4")->setText(m_police);
            ctl<QLabel>(u"Label4")->setFont(designFont(m_police, 11));
            redessine();
        }
    });
    QObject::connect(ctl<QSpinBox>(u"UpDown2"), &QSpinBox::valueChanged, this, [this](int v) {
        Videotheque::TraitJaquette = qint16(v);
        afficheTrait();
    });
}

void frminfj1::Affiche()
{
    if (FilmPret())
        frminfj1().showModal();
}

bool frminfj1::coche(const char16_t *nom) const { return ctl<QCheckBox>(nom)->isChecked(); }

void frminfj1::afficheTrait()
{
    const int t = std::clamp<int>(Videotheque::TraitJaquette, 1, 15);
    Forms::setText(control(u"Label5"), QString::number(t));
    Forms::setText(control(u"Label6"), t == 1 ? QStringLiteral("Pt") : QStringLiteral("Pts"));
}

void frminfj1::activeAvery()
{
    const bool actif = coche(u"Avery");
    for (const char16_t *nom : {u"AveryInfos", u"AveryTitre"})
        Forms::setEnabled(control(nom), actif);
    Forms::setEnabled(control(u"Command1", 0), actif);
    Forms::setEnabled(control(u"Command1", 1), actif);
}

QString frminfj1::RecupInfosK7(const QString &titre)
{
    QString texte;
    m_num.clear();
    const QString id = Basic::Trim(ChampFilm("k7"));
    const QString cherche = Basic::Trim(titre);
    if (!Videotheque::BaseFilms || id.isEmpty())
        return texte;
    auto k7 = Videotheque::BaseFilms->openRecordset(QStringLiteral("k7"), Dao::RecordsetType::Table);
    k7->setIndex(QStringLiteral("titre"));
    k7->seek(QStringLiteral("="), {cherche});
    for (bool ok = !k7->noMatch(); ok && !k7->eof(); k7->moveNext()) {
        if (Basic::Trim(ChampSupport(*k7, "titre")).compare(cherche, Qt::CaseInsensitive) != 0)
            break;
        if (Basic::Trim(ChampSupport(*k7, "id")) != id)
            continue;
        // The last row of the film's own version wins.
        const QStringList mots{Mot(Liste::SourceK7, ChampSupport(*k7, "source")),
                               Mot(Liste::SystemeK7, ChampSupport(*k7, "system")),
                               Mot(Liste::FormatK7, ChampSupport(*k7, "formats")),
                               Mot(Liste::SonK7, ChampSupport(*k7, "stereo")),
                               Mot(Liste::VersionK7, ChampSupport(*k7, "ld"))};
        const QString prix = Basic::Trim(ChampSupport(*k7, "prix"));
        texte = (mots.join(QStringLiteral(" - ")) + QLatin1Char(' ') + Basic::Trim(ChampSupport(*k7, "type_k7"))
                 + QLatin1Char(' ') + (prix.isEmpty() ? QString() : prix + QStringLiteral(" €")) + QLatin1Char(' ')
                 + Basic::Trim(ChampSupport(*k7, "achat")))
                    .trimmed();
        if (m_options[SlotsInfos::Numero] != 0) {
            const QString num = Basic::Trim(ChampSupport(*k7, "num"));
            m_num = num.isEmpty() ? QStringLiteral("0") : num;
        }
    }
    bool ok = false;
    const int numero = m_num.toInt(&ok);
    return ok && numero != 0 ? QStringLiteral("K7 n°") + m_num + QStringLiteral(" - ") + texte : texte;
}

void frminfj1::InitJaquette()
{
    using namespace SlotsInfos;
    afficheTrait();
    ctl<QSpinBox>(u"UpDown2")->setValue(std::clamp<int>(Videotheque::TraitJaquette, 1, 15));
    m_options.fill(0);
    for (int i = 0; i <= Dernier; ++i) {
        const QString texte = RegistreVideotheque::LitValeur(RegistreVideotheque::CleJaquette, Valeur(i));
        if (i == Police)
            m_police = texte.isEmpty() ? QStringLiteral("Arial") : texte;
        else if (i == Affichette)
            m_options[size_t(i)] = texte.isEmpty() ? 1 : (Basic::Val(texte) != 0 ? 1 : 0);
        else
            m_options[size_t(i)] = qint64(Basic::Val(texte));
    }
    ctl<QLabel>(u"Label4")->setText(m_police);
    ctl<QLabel>(u"Label4")->setFont(designFont(m_police, 11));
    for (int i = 0; i <= 8; ++i)
        ctl<Ribbon>(u"SSRibbon1", i)->setColour(Surface::couleurWindows(m_options[size_t(i)]));
    ctl<QCheckBox>(u"Check3")->setChecked(m_options[NoirEtBlanc] != 0);
    ctl<QCheckBox>(u"Check1")->setChecked(m_options[Numero] != 0);
    ctl<QCheckBox>(u"Check2")->setChecked(m_options[Utilisateur] != 0);
    ctl<QCheckBox>(u"Check4")->setChecked(m_options[Affichette] != 0);
    m_charge = true;
    redessine();
}

bool frminfj1::SauveInfosJaquette()
{
    bool ok = true;
    for (int i = 0; i <= SlotsInfos::Dernier; ++i) {
        const QString texte = i == SlotsInfos::Police ? m_police : QString::number(m_options[size_t(i)]);
        ok = RegistreVideotheque::EcritValeur(RegistreVideotheque::CleJaquette, Valeur(i), texte) == 0 && ok;
    }
    return ok;
}

DonneesInfos frminfj1::donnees() const
{
    DonneesInfos d;
    d.options = m_options;
    d.police = m_police;
    d.impression = Videotheque::ImpressionJaquette;
    d.titre = Videotheque::ArticleDevant(ChampFilm("titre")).trimmed();
    d.titreVo = ChampFilm("titre_vo");
    d.genre = ChampFilm("genre");
    d.pays = ChampFilm("pays");
    d.annee = ChampFilm("annee");
    d.duree = ChampFilm("duree");
    d.realisateurs = Prenom(ChampFilm("real"));
    d.compositeurs = Prenom(ChampFilm("compositeur"));
    d.avec = ChampFilm("avec");
    d.resume = ChampFilm("resume");
    d.versionK7 = ChampFilm("k7");
    if (FilmCourant()) {
        const cv::Value nb = Videotheque::RsFilms->value(QStringLiteral("coulnb"));
        d.noirEtBlanc = !nb.isNull() && !nb.isEmpty() && nb.toBool();
    }
    if (m_options[SlotsInfos::Affichette] != 0)
        d.affiche = ImageAffiche(ChampFilm("affiche"));
    d.utilisateur = Videotheque::Utilisateur;
    return d;
}

void frminfj1::ImprimJaquette()
{
    DonneesInfos d = donnees();
    const QString titre = ChampFilm("titre");
    d.infosK7 = const_cast<frminfj1 *>(this)->RecupInfosK7(titre);
    d.numK7 = m_num;
    if (!Videotheque::ImpressionJaquette) {
        auto apercu = [](PictureBox *boite, QImage &image, const std::function<void(Surface &)> &dessin) {
            image = ImageApercu(boite->contentsRect().size());
            {
                QPainter peintre(&image);
                peintre.setRenderHint(QPainter::Antialiasing);
                peintre.setRenderHint(QPainter::TextAntialiasing);
                Surface s(peintre, 96);
                s.setDrawWidth(1);
                dessin(s);
            }
            boite->setPicture(QPixmap::fromImage(image));
        };
        apercu(ctl<PictureBox>(u"Picture1"), m_fiche, [&](Surface &s) { DessineFiche(s, d); });
        apercu(ctl<PictureBox>(u"Picture2"), m_bande,
               [&](Surface &s) { DessineBande(s, d, LargeurBandeApercu, HauteurBandeApercu); });
        return;
    }
    // Printing: the card, then the strip, on one page of plain paper or on two label sheets.
    const bool avery = coche(u"Avery");
    const bool averyInfos = avery && coche(u"AveryInfos");
    const bool averyTitre = avery && coche(u"AveryTitre");
    const bool noirEtBlanc = m_options[SlotsInfos::NoirEtBlanc] != 0;
    const QString imprimante = Label1Imprimante(this);
    if (averyInfos) {
        d.origineFiche = PositionEtiquetteInfos(int(Basic::Val(Etiquette("Infos Position"))),
                                                Basic::Val(Etiquette("Infos Marge Gauche")),
                                                Basic::Val(Etiquette("Infos Marge Haut")));
        d.cadreFiche = false;
    }
    d.origineBande = averyTitre ? PositionEtiquetteTitre(int(Basic::Val(Etiquette("Titre Position"))),
                                                         Basic::Val(Etiquette("Titre Marge Gauche")),
                                                         Basic::Val(Etiquette("Titre Marge Haut")))
                                : QPointF(0, 9);
    d.cadreBande = !averyTitre;
    auto trait = [&](Surface &s) { s.setDrawWidthPoints(std::clamp<int>(Videotheque::TraitJaquette, 1, 15)); };
    auto signale = [this](const ResultatImpression &r) {
        if (!r.reussi)
            Dialogues::MsgBox(r.erreur, Dialogues::vbExclamation, QStringLiteral(" Impression des Infos "), this);
    };
    auto pdf = [](const QString &suffixe) {
        if (FichierPdfImpression.isEmpty() || suffixe.isEmpty())
            return FichierPdfImpression;
        QString f = FichierPdfImpression;
        return f.insert(f.size() - (f.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? 4 : 0), suffixe);
    };
    if (!avery) {
        signale(ImprimeSurPapier(imprimante, false, noirEtBlanc, pdf({}), [&](Surface &s) {
            trait(s);
            DessineFiche(s, d);
            DessineBande(s, d, LargeurBande, HauteurBande);
        }));
        Videotheque::ImpressionJaquette = false;
        return;
    }
    const bool fiche = !averyInfos
                       || Dialogues::MsgBox(QStringLiteral("Insérez une planche d'étiquettes AVERY 'Inkjet J8671' dans "
                                                           "l'imprimante, puis cliquez sur OK pour imprimer les Infos"),
                                            Dialogues::vbOKCancel + Dialogues::vbInformation,
                                            QStringLiteral("Impression Etiquette AVERY 'Infos'"), this)
                              == Dialogues::vbOK;
    if (fiche)
        signale(ImprimeSurPapier(imprimante, false, noirEtBlanc, pdf({}), [&](Surface &s) {
            trait(s);
            DessineFiche(s, d);
        }));
    const bool bande =
        averyTitre
            ? Dialogues::MsgBox(QStringLiteral("Insérez une planche d'étiquettes AVERY 'Inkjet J8674' dans l'imprimante, "
                                               "puis cliquez sur OK pour imprimer le Titre"),
                                Dialogues::vbOKCancel + Dialogues::vbInformation,
                                QStringLiteral("Impression Etiquette AVERY 'Titre'"), this)
                  == Dialogues::vbOK
            : Dialogues::MsgBox(QStringLiteral("Insérez du papier ordinaire dans l'imprimante, puis cliquez sur OK pour "
                                               "imprimer le Titre"),
                                Dialogues::vbOKCancel + Dialogues::vbInformation, QStringLiteral("Impression 'Titre'"), this)
                  == Dialogues::vbOK;
    if (bande)
        signale(ImprimeSurPapier(imprimante, false, noirEtBlanc, pdf(QStringLiteral("_titre")), [&](Surface &s) {
            trait(s);
            DessineBande(s, d, LargeurBande, HauteurBande);
        }));
    Videotheque::ImpressionJaquette = false;
}

void frminfj1::redessine()
{
    if (m_charge)
        ImprimJaquette();
}

void frminfj1::lanceImpression()
{
    Videotheque::ImpressionJaquette = true;
    Editions::Sablier(Editions::SablierActif);
    ImprimJaquette();
    Editions::Sablier(Editions::SablierInactif);
    unload();
}

void frminfj1::Form_Load()
{
    Editions::Sablier(Editions::SablierActif);
    Videotheque::ImpressionJaquette = false;
    Forms::setText(control(u"Label1"), NomImprimante());
    Videotheque::CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    InitJaquette();
}

void frminfj1::Form_Activate()
{
    ConfigOutils::FondBleuCiel(this);
    Editions::Sablier(Editions::SablierInactif);
}

void frminfj1::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    RegistreVideotheque::SauvePosition(this);
}

} // namespace Jaquettes
