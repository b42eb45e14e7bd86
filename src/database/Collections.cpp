/*
 * Builds the lists of collections offered by the settings and new-film windows, and runs the
 * notice that announces a new reference base. ListeBases pairs the descriptors of the data folder
 * with their base files, takes name and backup date from LitDescripteur and the count from
 * CompteFilms, and has ElementBase turn them into one line of text. A base or descriptor that
 * cannot be read costs its line some detail, not the whole list. The notice gets its base from
 * BaseReferenceAAnnoncer when it loads, then changes the setting that function reads, so that the
 * base is not announced again.
 */
#include "Collections.h"

#include "Basic.h"
#include "Engine.h"
#include "FichiersBornes.h"
#include "Forms.h"
#include "NewFen.h"
#include "Pictures.h"
#include "RegistreVideotheque.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include <optional>

namespace Videotheque {
namespace {

const QString Separateur = QStringLiteral("  |  ");

// Fields as Basic's `Input #` reads them: separated by commas or line ends, blanks around an
// unquoted field dropped, a quoted field taken as it stands.
QStringList champs(const QString &texte)
{
    // An empty field between two commas is kept, while blank lines and a comma at the very end add
    // none: "a,,b" gives three fields, "a," gives one. Each pass consumes at least one character,
    // so the loop ends.
    QStringList resultat;
    qsizetype i = 0;
    const qsizetype n = texte.size();
    while (i < n) {
        while (i < n && (texte[i] == QLatin1Char(' ') || texte[i] == QLatin1Char('\t')))
            ++i;
        if (i >= n)
            break;
        if (texte[i] == QLatin1Char('\r') || texte[i] == QLatin1Char('\n')) {
            ++i;
            continue;
        }
        QString champ;
        if (texte[i] == QLatin1Char('"')) {
            const qsizetype fin = texte.indexOf(QLatin1Char('"'), i + 1);
            // Without a closing quote the field runs to the end of the text; i then becomes n + 1,
            // which the i < n tests below allow for.
            const qsizetype stop = fin < 0 ? n : fin;
            champ = texte.mid(i + 1, stop - i - 1);
            i = stop + 1;
            // Whatever stands between the closing quote and the next comma or line feed is
            // dropped.
            while (i < n && texte[i] != QLatin1Char(',') && texte[i] != QLatin1Char('\n'))
                ++i;
        } else {
            const qsizetype debut = i;
            while (i < n && texte[i] != QLatin1Char(',') && texte[i] != QLatin1Char('\n') && texte[i] != QLatin1Char('\r'))
                ++i;
            champ = texte.mid(debut, i - debut).trimmed();
        }
        resultat << champ;
        if (i < n && texte[i] == QLatin1Char(','))
            ++i;
    }
    return resultat;
}

// The base's file as the data folder spells it, or nothing.
QString fichierPresent(const QString &nom)
{
    // Only the file name is kept: ListeBases joins it to the data folder again and puts it at the
    // end of the item.
    const QString trouve = Basic::TrouveFichier(RepData, nom);
    return trouve.isEmpty() ? QString() : QFileInfo(trouve).fileName();
}

} // namespace

// The bars cut an item into four fields, name, count, backup and file, and EnColonnes splits on
// them. Counts 0 and 1 take the singular, 2 gives "2 films", and toujoursPluriel makes 1 read "1
// films"; a negative count is replaced by words.
QString ElementBase(const QString &nom, long nbFilms, const QString &sauvegarde, const QString &fichier,
                    bool toujoursPluriel)
{
    const QString compte = nbFilms < 0 ? QStringLiteral("base illisible")
                                       : QString::number(nbFilms) + QStringLiteral(" film")
                                             + (toujoursPluriel || nbFilms > 1 ? QStringLiteral("s") : QString());
    return nom + QString(30, QLatin1Char(' ')) + Separateur + compte + Separateur + QStringLiteral("Sauvegarde : ")
           + sauvegarde + QString(50, QLatin1Char(' ')) + QLatin1Char('|') + fichier;
}

// Works in two passes, because a column's width is known only once every item has been split: the
// first trims the fields and keeps the widest size of each column, the second pads them.
QStringList EnColonnes(const QStringList &elements)
{
    QList<QStringList> lignes;
    QList<qsizetype> largeurs;
    for (const QString &e : elements) {
        QStringList champs = e.split(QLatin1Char('|'));
        for (qsizetype i = 0; i < champs.size(); ++i) {
            champs[i] = champs.at(i).trimmed();
            // Items may differ in their number of fields, so the widths grow with the longest item
            // met.
            if (largeurs.size() <= i)
                largeurs.append(0);
            largeurs[i] = std::max(largeurs.at(i), champs.at(i).size());
        }
        lignes.append(champs);
    }
    QStringList alignes;
    for (const QStringList &champs : std::as_const(lignes)) {
        QString ligne;
        // The last field gets no padding, since nothing is aligned after it. With the names
        // "Brume" and "Tessel" the first column is 6 wide, so "Brume" gains one blank before the
        // separator.
        for (qsizetype i = 0; i < champs.size(); ++i)
            ligne += i + 1 < champs.size() ? champs.at(i).leftJustified(largeurs.at(i)) + QStringLiteral("  |  ")
                                           : champs.at(i);
        alignes.append(ligne);
    }
    return alignes;
}

std::optional<Descripteur> LitDescripteur(const QString &chemin)
{
    // The read is bounded by TailleMaxCompagnon. When it fails the caller gets nothing, and
    // ListeBases then shows the base under its file name.
    const Systeme::Lecture lue = Systeme::LitFichierBorne(chemin, Systeme::TailleMaxCompagnon);
    if (!lue.ok())
        return std::nullopt;
    const QStringList liste = champs(Basic::LitTexte(lue.octets));
    if (liste.isEmpty())
        return std::nullopt;
    Descripteur d;
    // Each pair overwrites the one before: fields A, B, C, D give name C and backup D. A last
    // field without a partner replaces the name alone, so A, B, C give name C with backup B, and a
    // single field leaves the backup empty.
    for (qsizetype i = 0; i < liste.size(); i += 2) {
        d.nom = liste[i];
        if (i + 1 < liste.size())
            d.sauvegarde = liste[i + 1];
    }
    return d;
}

long CompteFilms(const QString &cheminBase)
{
    try {
        auto db = Dao::Database::open(cheminBase, Dao::OpenMode::ReadOnly);
        long n = 0;
        {
            // The recordset lives in a block of its own so that it is destroyed before the base is
            // closed.
            auto rs = db->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
            n = rs->recordCount();
        }
        db->close();
        return n;
    } catch (const cv::Error &) {
        // ElementBase shows this value as "base illisible", so one base that fails to open does
        // not end the listing.
        return -1;
    }
}

// Descriptors come first, in name order whatever their case, then the reference bases not yet
// listed. The selection is made last because it is an index into the finished list.
ListeDeBases ListeBases(FenetreBases fenetre)
{
    ListeDeBases liste;
    QStringList listes; // base files listed, in upper case
    const QDir dossier(RepData);
    const QStringList descripteurs =
        dossier.entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &dat : descripteurs) {
        // The last four characters, ".dat", give way to ".mdb": "Films.dat" looks for "Films.mdb".
        // A descriptor whose base is absent is passed over.
        const QString fichier = fichierPresent(dat.left(dat.size() - 4) + QStringLiteral(".mdb"));
        if (fichier.isEmpty())
            continue;
        // A descriptor with no field still lists its base, under its file name.
        Descripteur d = LitDescripteur(dossier.filePath(dat))
                            .value_or(Descripteur{QFileInfo(fichier).completeBaseName(), QString()});
        // The active base is recognised by the display name in its descriptor, not by its file
        // name. The test comes before CompteFilms, so a base left out here is not opened.
        if (fenetre == FenetreBases::Newmov && d.nom.trimmed().toUpper() == NomBase.trimmed().toUpper())
            continue;
        liste.elements << ElementBase(d.nom, CompteFilms(dossier.filePath(fichier)), d.sauvegarde, fichier);
        listes << fichier.toUpper();
    }

    // The reference bases come without a descriptor. The new-film window offers them as
    // sources; the settings list them too, so that they can be made active as the first-use
    // notice says. A reference base that has a descriptor of its own is listed once.
    for (const QString &reference : {QStringLiteral("Tessel"), QStringLiteral("Brume")}) {
        const QString nom = QStringLiteral("BDD_") + reference.toUpper() + QStringLiteral(".MDB");
        const QString present = fichierPresent(nom);
        if (present.isEmpty() || listes.contains(present.toUpper()))
            continue;
        // The name as the folder spells it, so that the caller opens it as it is.
        liste.elements << ElementBase(reference, CompteFilms(dossier.filePath(present)), QStringLiteral("00/00/0000"),
                                      present, fenetre == FenetreBases::Newmov);
    }

    // An empty list keeps choisi at -1, so the caller has to expect no selection.
    if (fenetre == FenetreBases::Newmov) {
        if (!liste.elements.isEmpty())
            liste.choisi = 0;
        return liste;
    }

    // ElementBase puts blanks after the name, so the added blank keeps an active base "Film" from
    // selecting "Films". The first item that begins this way is taken, and none leaves choisi at
    // -1.
    const QString debut = NomBase.toUpper() + QLatin1Char(' ');
    for (qsizetype i = 0; i < liste.elements.size(); ++i) {
        if (liste.elements[i].left(debut.size()).toUpper() == debut) {
            liste.choisi = int(i);
            break;
        }
    }
    return liste;
}

} // namespace Videotheque

namespace Videotheque {

QString BaseReferenceAAnnoncer()
{
    // The second test overwrites the first, which gives Brume priority when both settings are "2".
    // Once Form_Load has written "1" for Brume, the next call returns "Tessel".
    QString base;
    if (RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("Base Tessel"))
        == QLatin1String("2"))
        base = QStringLiteral("Tessel");
    if (RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("Base Brume"))
        == QLatin1String("2"))
        base = QStringLiteral("Brume");
    return base;
}

} // namespace Videotheque

namespace {

using namespace Forms;

constexpr int Px = TwipsPerPixel;
constexpr QRgb Blanc = qRgb(255, 255, 255);
constexpr QRgb BleuFonce = qRgb(0, 0, 128);
constexpr QRgb RougeFonce = qRgb(128, 0, 0);
// The title bar is 30 pixels high and the bottom panel 40.
constexpr int HautTitre = 30 * Px;
constexpr int LargeurFenetre = 6630;
constexpr int HauteurFenetre = 4845;
constexpr int HautPanneauBas = 40 * Px;

// Positions and sizes are in twips, hence the pixel counts multiplied by Px. A control with a
// container is placed relative to it: ButtonEx1 has its top at 6 pixels inside the 40-pixel
// SSPanel2. Form_Load looks the controls up by these names, so a renaming must be made in both
// places.
const ControlSpec ControlesTesselBrume[] = {
    {Kind::Image, "imgTitleMain", -1, 19 * Px, 0, LargeurFenetre - 19 * Px, HautTitre, nullptr, {}, {.style = Style::Stretch}},
    {Kind::Image, "imgTitleLeft", -1, 0, 0, 19 * Px, HautTitre},
    {Kind::Image, "imgTitleRight", -1, LargeurFenetre - 19 * Px, 0, 19 * Px, HautTitre},
    {Kind::Image, "imgTitleClose", -1, LargeurFenetre - 22 * Px, 8 * Px, 13 * Px, 13 * Px},
    {Kind::Label, "lblTitle", -1, 16 * Px, 7 * Px, 0, 0, nullptr, {"Arial", 9.75, true},
     {.fore = Blanc, .style = Style::Transparent | Style::AutoSize}},
    {Kind::GradientBar, "ABar1", -1, 0, HautTitre, 23 * Px, HauteurFenetre - HautTitre - HautPanneauBas,
     "Détection  Base de données", {"Arial", 8.25, true}},
    {Kind::Panel3D, "SSPanel1", -1, 38 * Px, 48 * Px, 380 * Px, 84 * Px, nullptr, {}, {.style = Style::Inset}},
    {Kind::Image, "Image1", -1, 12 * Px, 20 * Px, 32 * Px, 32 * Px, nullptr, {}, {.container = "SSPanel1", .style = Style::Stretch}},
    {Kind::Label, "Label1", -1, 56 * Px, 18 * Px, 130 * Px, 18 * Px, "Nom de la base : ", {},
     {.align = Align::Right, .container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "Label2", -1, 56 * Px, 46 * Px, 130 * Px, 18 * Px, "Nb de films : ", {},
     {.align = Align::Right, .container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "lblNomBase", -1, 190 * Px, 18 * Px, 180 * Px, 18 * Px, nullptr, {"Arial", 9, true},
     {.fore = BleuFonce, .container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "lblNbFilms", -1, 190 * Px, 46 * Px, 180 * Px, 18 * Px, nullptr, {"Arial", 9, true},
     {.fore = RougeFonce, .container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "lblMessage", -1, 38 * Px, 146 * Px, 380 * Px, 120 * Px, nullptr, {"Arial", 9},
     {.style = Style::WordWrap | Style::Transparent}},
    {Kind::Panel3D, "SSPanel2", -1, 0, HauteurFenetre - HautPanneauBas, LargeurFenetre, HautPanneauBas},
    {Kind::PictureButton, "ButtonEx1", -1, LargeurFenetre - 130 * Px, 6 * Px, 110 * Px, 28 * Px, "Fermer",
     {"Arial", 9, true}, {.fore = RougeFonce, .back = Blanc, .container = "SSPanel2", .style = Style::Cancel | Style::Default,
      .tooltip = "Fermer la fenêtre"}},
};

// The light sky tiles of the window's face.
QPixmap fondBleuCiel()
{
    QPixmap tuile = Pays().picture(QStringLiteral("fondbleuciel"));
    // A missing picture is replaced by a plain tile, so that Form_Activate still has something
    // with a size to repeat.
    if (tuile.isNull()) {
        tuile = QPixmap(64, 64);
        tuile.fill(QColor(214, 232, 248));
    }
    return tuile;
}

// The picture of the notice: a database, three stacked blue discs.
QPixmap ImageBase()
{
    QPixmap image(64, 64);
    image.fill(Qt::transparent);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bleu(8, 0, 56, 0);
    bleu.setColorAt(0, QColor(30, 70, 150));
    bleu.setColorAt(0.4, QColor(110, 170, 240));
    bleu.setColorAt(1, QColor(25, 60, 135));
    g.setPen(QPen(QColor(15, 35, 90), 1.5));
    // Drawn from the bottom up, with tops at 40, 25 and 10. The lower ellipse of each disc falls
    // exactly on the light lid of the one beneath (33 to 47 for the middle disc), so only the
    // topmost lid stays visible; the opposite order would show all three.
    for (int etage = 2; etage >= 0; --etage) {
        const double haut = 10 + etage * 15;
        g.setBrush(bleu);
        g.drawRect(QRectF(8, haut, 48, 15));
        g.drawEllipse(QRectF(8, haut + 8, 48, 14));
        g.setBrush(QColor(160, 205, 250));
        g.drawEllipse(QRectF(8, haut - 7, 48, 14));
    }
    return image;
}

} // namespace

BDDTesselBrume::BDDTesselBrume()
    : Form(FormSpec{"BDDTesselBrume", "Détection Base de données Tessel/Brume", LargeurFenetre, HauteurFenetre},
           ControlesTesselBrume)
{
    setWindowFlag(Qt::Tool);
    onClick("ButtonEx1", [this](int) { unload(UnloadMode::ControlMenu); });
    ctl<PictureBox>("Image1")->setPicture(ImageBase());
}

void BDDTesselBrume::Form_Load()
{
    Videotheque::CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    auto *barre = ctl<GradientBar>("ABar1");
    barre->setStartColour(QColor(75, 112, 167));
    barre->setEndColour(QColor(128, 255, 255));
    barre->setCaptionColour(Qt::white);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a title 30 pixels high
    // from row 0 ends at 29 and the bar starts at 30. The bar then fills the height down to
    // SSPanel2, replacing the one given in the table.
    const int basTitre = control("imgTitleMain")->geometry().bottom() + 1;
    barre->setGeometry(0, basTitre, barre->width(), control("SSPanel2")->y() - basTitre);

    m_base = Videotheque::BaseReferenceAAnnoncer();
    // With nothing to announce the labels stay empty and no setting is written.
    if (m_base.isEmpty())
        return;
    // RepData is joined without a separator, so it must already end with one.
    const long films = Videotheque::CompteFilms(Videotheque::RepData + QStringLiteral("BDD_") + m_base
                                                + QStringLiteral(".mdb"));
    ctl<QLabel>("lblNomBase")->setText(m_base);
    ctl<QLabel>("lblNbFilms")->setText(films < 0 ? QStringLiteral("base illisible") : QString::number(films));
    ctl<QLabel>("lblMessage")->setText(QStringLiteral("La base de données '") + m_base
                                       + QStringLiteral("' a été ajoutée à la liste de vos bases disponibles.")
                                       + QStringLiteral("\n\n")
                                       + QStringLiteral("Utilisez le module d'importation pour ajouter tout ou partie "
                                                        "des nouveaux films à votre propre base."));
    // BaseReferenceAAnnoncer looks for "2" only, so this ends the announcement of this base. It is
    // written on loading, whatever way the window is closed later, and even when the count failed.
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Base ") + m_base,
                                     QStringLiteral("1"));
}

void BDDTesselBrume::Form_Activate()
{
    Videotheque::MosaiqueFond(this, fondBleuCiel());
}

void BDDTesselBrume::Form_Unload(bool &cancel)
{
    // The flag is left as received: this window never holds back its own closing.
    Q_UNUSED(cancel);
    RegistreVideotheque::SauvePosition(this);
}
