/*
 * Shows three films drawn at random from the movie table, restricted to the ticked media and the
 * chosen genre. Form_Load() prepares the controls, then Form_Activate() and the search button both
 * go through Rechfilms(), which builds the query, draws distinct positions in its result and fills
 * one panel per film. The titles shown are kept in m_titres beside the panels; a click on a panel
 * hands its title over through TitreEnCours and RelireSelection, then closes the window. VideTbl()
 * empties panels and titles together, so the two stay in step.
 */
#include "Hasard.h"

#include "AffichageFiche.h"
#include "ArticlesTitres.h"
#include "FormatsTexte.h"
#include "Francais.h"
#include "LecteurImages.h"
#include "NewFen.h"
#include "RegistreVideotheque.h"
#include "Remplissage.h"
#include "Videotheque.h"

#include "Ctl.h"
#include "Dialogues.h"
#include "Forms.h"
#include "Pictures.h"
#include "Recordset.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>

namespace Videotheque {

using namespace Forms;

namespace {

constexpr int Px = TwipsPerPixel;
constexpr QRgb Blanc = qRgb(255, 255, 255);
constexpr QRgb BleuFonce = qRgb(0, 0, 128);
constexpr QRgb RougeFonce = qRgb(128, 0, 0);
// Window size in pixels; the table and the constructor multiply it by Px.
constexpr int L = 760, H = 640;
constexpr FontSpec Gras{"Arial", 8.25, true};
// Serves both as the first entry of the genre list and as the value that the query builder takes
// for no filter, so the two can't drift apart.
const QString TousLesGenres = QStringLiteral("Tous les genres");
// Colonnes, Icones and Libelles are read with the index of the check box, so the three must keep
// the same order and length. Entry 4, for example, is column k7, icon video_tape and caption K7.
constexpr const char *Colonnes[] = {"dvdbr", "dvdhd", "dvd", "divx", "k7", "cdv"};
constexpr const char *Icones[] = {"dvdbr", "dvdhd", "dvd", "divx", "video_tape", "cdv"};
constexpr const char *Libelles[] = {"Blu-Ray", "DVD HD", "DVD", "DivX", "K7", "CDV"};
// A poster fits in 855 x 1290 twips.
constexpr int AfficheLargeur = 855, AfficheHauteur = 1290;
// Pixel height of a film panel. Panels are spaced by this plus 8, and the height of Frame4 is
// worked out from it: 3 x 138 + 24 = 438.
constexpr int HautPanneau = 130;

Props dans(const char *c, int index = -1, Props p = {})
{
    p.container = c;
    p.containerIndex = index;
    return p;
}

// Here the rows are written directly in twips, with Px in each figure, apart from the small hidden
// Picture4. Containers come before the controls they hold.
std::vector<ControlSpec> construit()
{
    std::vector<ControlSpec> t{
        {Kind::Image, "imgTitleMain", -1, 19 * Px, 0, (L - 19) * Px, 30 * Px, nullptr, {}, {.style = Style::Stretch}},
        {Kind::Image, "imgTitleLeft", -1, 0, 0, 19 * Px, 30 * Px},
        {Kind::Image, "imgTitleRight", -1, (L - 19) * Px, 0, 19 * Px, 30 * Px},
        {Kind::Image, "imgTitleClose", -1, (L - 22) * Px, 8 * Px, 13 * Px, 13 * Px},
        {Kind::Label, "lblTitle", -1, 16 * Px, 7 * Px, 0, 0, nullptr, {"Arial", 9.75, true},
         {.fore = Blanc, .style = Style::Transparent | Style::AutoSize}},
        {Kind::GradientBar, "ABar1", -1, 0, 30 * Px, 23 * Px, (H - 30 - 44) * Px, nullptr, {"Arial", 9, true}},
        {Kind::PictureBox, "Picture4", -1, 0, 0, 15, 15, nullptr, {}, {.visible = false}},
        {Kind::Frame, "Frame1", -1, 30 * Px, 36 * Px, (L - 38) * Px, 96 * Px, "Critères de recherche "},
        {Kind::Frame, "Frame2", -1, 8 * Px, 18 * Px, 440 * Px, 70 * Px, "Supports", {}, dans("Frame1")},
        {Kind::Frame, "Frame3", -1, 456 * Px, 18 * Px, 150 * Px, 70 * Px, "Genres", {}, dans("Frame1")},
        {Kind::ComboBox, "Combo1", -1, 8 * Px, 28 * Px, 134 * Px, 22 * Px, nullptr, {},
         dans("Frame3", -1, {.style = Style::DropDownList})},
        {Kind::PictureButton, "ButtonEx1", 1, 614 * Px, 40 * Px, 100 * Px, 30 * Px, "Rechercher", Gras,
         dans("Frame1", -1, {.fore = BleuFonce, .back = Blanc})},
        {Kind::Frame, "Frame4", -1, 30 * Px, 138 * Px, (L - 38) * Px, (3 * (HautPanneau + 8) + 24) * Px, "Films"},
        {Kind::Panel3D, "SSPanel1", -1, 0, (H - 44) * Px, L * Px, 44 * Px},
        {Kind::PictureButton, "ButtonEx1", 0, (L - 140) * Px, 8 * Px, 120 * Px, 28 * Px, "Fermer", Gras,
         dans("SSPanel1", -1, {.fore = RougeFonce, .back = Blanc})},
    };
    // Six columns of 72, the last ending at 438 in a frame 440 wide: a seventh medium would need a
    // wider frame.
    for (int i = 0; i < 6; ++i) {
        t.push_back({Kind::Image, "Image1", i, (8 + i * 72) * Px, 20 * Px, 24 * Px, 24 * Px, nullptr, {},
                     dans("Frame2", -1, {.style = Style::Stretch})});
        t.push_back({Kind::CheckBox, "Check1", i, (8 + i * 72) * Px, 46 * Px, 70 * Px, 18 * Px, Libelles[i], {},
                     dans("Frame2")});
    }
    // Builds the three film panels. Each label or picture has the index of its panel, which is
    // what lets a click on it be traced back to the film.
    for (int i = 0; i < 3; ++i) {
        const int y = 20 + i * (HautPanneau + 8);
        t.push_back({Kind::PictureBox, "Picture1", i, 8 * Px, y * Px, (L - 56) * Px, HautPanneau * Px, nullptr, {},
                     dans("Frame4", -1, {.back = qRgb(255, 255, 240), .style = Style::Border})});
        t.push_back({Kind::Image, "Image2", i, 8 * Px, 24 * Px, 57 * Px, 86 * Px, nullptr, {},
                     dans("Picture1", i, {.style = Style::Stretch})});
        t.push_back({Kind::Label, "Label1", i, 80 * Px, 4 * Px, 420 * Px, 18 * Px, nullptr, {"Arial", 10, true},
                     dans("Picture1", i, {.fore = BleuFonce, .style = Style::Transparent})});
        t.push_back({Kind::Label, "Label2", i, 80 * Px, 24 * Px, 420 * Px, 16 * Px, nullptr, {},
                     dans("Picture1", i, {.style = Style::Transparent})});
        t.push_back({Kind::Label, "Label4", i, 510 * Px, 6 * Px, 50 * Px, 16 * Px, nullptr, Gras,
                     dans("Picture1", i, {.style = Style::Transparent})});
        t.push_back({Kind::Label, "Label5", i, 566 * Px, 6 * Px, 70 * Px, 16 * Px, nullptr, {},
                     dans("Picture1", i, {.style = Style::Transparent})});
        t.push_back({Kind::Label, "Label3", i, 80 * Px, 42 * Px, 520 * Px, 58 * Px, nullptr, {},
                     dans("Picture1", i, {.style = Style::Transparent | Style::WordWrap})});
        t.push_back({Kind::Label, "Label6", i, 80 * Px, 104 * Px, 520 * Px, 16 * Px, nullptr, {},
                     dans("Picture1", i, {.fore = RougeFonce, .style = Style::Transparent})});
        // The three flags of panel i have the indexes 3 * i to 3 * i + 2, so panel 2 owns 6, 7 and
        // 8. The click handler gets the panel back by dividing by 3.
        for (int k = 0; k < 3; ++k)
            t.push_back({Kind::Image, "Image3", 3 * i + k, (610 + k * 30) * Px, 30 * Px, 24 * Px, 16 * Px, nullptr, {},
                         dans("Picture1", i, {.style = Style::Stretch})});
        t.push_back({Kind::Image, "Image5", i, 652 * Px, 60 * Px, 24 * Px, 24 * Px, nullptr, {},
                     dans("Picture1", i, {.style = Style::Stretch})});
    }
    return t;
}

// Builds the rows on the first call and keeps them for the life of the program.
ControlTable Controles()
{
    static const std::vector<ControlSpec> table = construit();
    return table;
}

} // namespace

// Turns the choices into SQL plus its parameters. With DVD and K7 ticked and the genre Drame, the
// condition reads: where (dvd<>'0' or k7<>'0') and (trim(genre)=? or trim(genre2)=?), with Drame
// bound twice. With no medium ticked there is no condition on media at all, so films are not
// excluded for want of one.
RequeteHasard ConstruitRequeteHasard(const std::array<bool, 6> &supports, const QString &genre)
{
    QStringList medias;
    for (size_t i = 0; i < supports.size(); ++i) {
        // The column names come from the fixed array, never from what the user typed or chose.
        if (supports[i])
            medias << QString::fromLatin1(Colonnes[i]) + QStringLiteral("<>'0'");
    }
    const QString g = genre.trimmed();
    RequeteHasard r;
    QString condition;
    if (!medias.isEmpty())
        condition = QStringLiteral("where (") + medias.join(QStringLiteral(" or ")) + QLatin1Char(')');
    if (!g.isEmpty() && g != TousLesGenres) {
        // The first condition present brings the where and the next one joins with and, so the
        // genre works with or without media.
        condition += (condition.isEmpty() ? QStringLiteral("where ") : QStringLiteral(" and "))
                     + QStringLiteral("(trim(genre)=? or trim(genre2)=?)");
        // One value for each question mark, in order; the genre is bound and not pasted into the
        // text, so an apostrophe in it does no harm.
        r.parametres = {g, g};
    }
    // Reached only when neither a medium nor a genre restricts the search.
    if (condition.isEmpty())
        condition = QStringLiteral("where titre<>''");
    r.sql = QStringLiteral("select * from movie ") + condition + QStringLiteral(" order by titre");
    return r;
}

// Draws k different positions from 0 to n - 1, in the order drawn. A position already taken is
// thrown away and drawn again, which is cheap for the three films asked for here but would slow
// down for a k close to a large n.
std::vector<int> TiragePositions(int n, int k, QRandomGenerator &generateur)
{
    std::vector<int> r;
    // Without this limit the loop would never end when n is below k: two films can't give three
    // different positions. With n = 0 the loop doesn't run and the result is empty.
    k = std::min(k, n);
    while (int(r.size()) < k) {
        const int p = int(generateur.bounded(n));
        if (std::find(r.begin(), r.end(), p) == r.end())
            r.push_back(p);
    }
    return r;
}

// Wires the controls; the data is loaded later, in Form_Load(). When GraineHasard holds a seed,
// the draws can be repeated; otherwise the clock in milliseconds, cut to 32 bits, provides it. The
// generator is a member, so successive searches carry on its sequence instead of starting it
// again.
frmDice::frmDice()
    : Form(FormSpec{"frmDice", "Recherche aléatoire ", L * Px, H * Px}, Controles()),
      m_generateur(GraineHasard ? *GraineHasard : quint32(QDateTime::currentMSecsSinceEpoch()))
{
    onClick(u"ButtonEx1", [this](int i) {
        if (i == 1)
            Rechfilms();
        else
            close();
    });
    // activated is sent when the user picks an entry, not when the program sets the index, so
    // filling the list doesn't start a search.
    connect(ctl<QComboBox>(u"Combo1"), &QComboBox::activated, this, [this] { Rechfilms(); });
    // Changing the media empties the panels, as the films shown no longer match the boxes; a new
    // draw waits for the search button or a genre choice.
    onClick(u"Check1", [this](int) { VideTbl(); });
    for (const char *n : {"Picture1", "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Image2", "Image5"})
        onClick(QString::fromLatin1(n), [this](int i) { ChoisitPanneau(i); });
    // Flags are numbered across the panels: flag 7 gives 7 / 3 = 2, the third panel.
    onClick(u"Image3", [this](int i) { ChoisitPanneau(i / 3); });
}

frmDice::~frmDice() = default;

void frmDice::Form_Load()
{
    setCaption(QStringLiteral("Recherche aléatoire "));
    auto *barre = ctl<GradientBar>(u"ABar1");
    barre->setCaption(caption());
    CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, true);
    // Measured after HabilleFenetre(), so that the side bar follows the title image as it then
    // stands. QRect::bottom() is the last row inside the rectangle, hence the + 1.
    const int basTitre = control(u"imgTitleMain")->geometry().bottom() + 1;
    barre->setGeometry(0, basTitre, barre->width(), control(u"SSPanel1")->y() - basTitre);
    Forms::setText(control(u"Frame4"), QStringLiteral("Recherche aléatoire de 3 films au choix à regarder"));
    // All media are ticked before the first search, which therefore takes in a film held on at
    // least one of them.
    for (int i = 0; i < 6; ++i)
        ctl<QCheckBox>(u"Check1", i)->setChecked(true);
    ChargeIco();
}

void frmDice::Form_Activate()
{
    MosaiqueFond(this, Pays().picture(QStringLiteral("fondbleuciel")));
    // Each activation handled here makes a fresh draw and replaces the films shown.
    Rechfilms();
}

// The reference that could refuse the closing is left unnamed and untouched, so this window never
// holds it back.
void frmDice::Form_Unload(bool &)
{
    RegistreVideotheque::SauvePosition(this);
}

// Loads the media icons and the genre list. The entry for all genres goes in first and is selected
// at the end, so the list is usable even without a database.
void frmDice::ChargeIco()
{
    for (int i = 0; i < 6; ++i)
        ctl<PictureBox>(u"Image1", i)->setPicture(Icons().icon(QString::fromLatin1(Icones[i])));
    auto *genres = ctl<QComboBox>(u"Combo1");
    genres->clear();
    genres->addItem(TousLesGenres);
    if (BaseFilms) {
        try {
            auto rs = BaseFilms->openRecordset(QStringLiteral("select lib_ from genre order by lib_"),
                                               Dao::RecordsetType::Snapshot);
            for (; !rs->eof(); rs->moveNext())
                genres->addItem(rs->value(QStringLiteral("lib_")).toString());
        } catch (const cv::Error &) {
            // No genre table: "Tous les genres" alone.
        }
    }
    genres->setCurrentIndex(0);
}

// Must empty m_titres along with the display: a title left there would let a click on a blank
// panel choose a film that is no longer shown.
void frmDice::VideTbl()
{
    Forms::setText(control(u"Frame4"), QStringLiteral("Films"));
    for (int i = 0; i < 3; ++i) {
        for (const char *n : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"})
            Forms::setText(control(QString::fromLatin1(n), i), {});
        ctl<PictureBox>(u"Image2", i)->setPicture({});
        ctl<PictureBox>(u"Image5", i)->setPicture({});
        for (int k = 0; k < 3; ++k)
            ctl<PictureBox>(u"Image3", 3 * i + k)->setPicture({});
        m_titres[size_t(i)].clear();
    }
}

// Runs a whole search: empties the panels, queries, draws up to three films and fills their
// panels. The early returns each put the pointer back to normal themselves, so a new one must do
// so too.
void frmDice::Rechfilms()
{
    Editions::Sablier(Editions::SablierActif);
    VideTbl();
    if (!BaseFilms) {
        Editions::Sablier(Editions::SablierInactif);
        return;
    }
    std::array<bool, 6> supports{};
    for (int i = 0; i < 6; ++i)
        supports[size_t(i)] = ctl<QCheckBox>(u"Check1", i)->isChecked();
    const RequeteHasard q = ConstruitRequeteHasard(supports, ctl<QComboBox>(u"Combo1")->currentText());
    auto rs = BaseFilms->openRecordset(q.sql, Dao::RecordsetType::Snapshot, q.parametres);
    int n = 0;
    if (!rs->eof()) {
        // A DAO recordset gives its full count only once the last record has been reached. The eof
        // test comes first because an empty result has no last record to move to.
        rs->moveLast();
        n = int(rs->recordCount());
    }
    if (n == 0) {
        // The pointer is restored before the message box, which holds the window until it is
        // answered.
        Editions::Sablier(Editions::SablierInactif);
        Dialogues::MsgBox(QStringLiteral("Aucun film trouvé"), Dialogues::vbInformation, QStringLiteral("Recherche aléatoire"));
        return;
    }
    Forms::setText(control(u"Frame4"), QStringLiteral("Sélection en cours..."));
    // Gives fewer than three positions when the query finds fewer films; the panels left over stay
    // as VideTbl() emptied them.
    const std::vector<int> positions = TiragePositions(n, 3, m_generateur);
    for (size_t i = 0; i < positions.size(); ++i) {
        // DAO counts absolute positions from 0, which matches the range 0 to n - 1 of the draw.
        rs->setAbsolutePosition(positions[i]);
        const int p = int(i);
        const QString titre = rs->value(QStringLiteral("titre")).toString();
        // Keeps the title exactly as stored, while the label shows it as rearranged by
        // ArticleDevant(). The stored form is the one handed on when the panel is chosen.
        m_titres[i] = titre;
        Forms::setText(control(u"Label1", p), ArticleDevant(titre));
        QString reals = QStringLiteral("de ") + InversePrenomNom(rs->value(QStringLiteral("real"))).toString();
        const cv::Value real2 = rs->value(QStringLiteral("real2"));
        // A second director is added only when the field is neither null nor blank, so that no
        // stray "et" follows the first name.
        if (!real2.isNull() && !real2.toString().trimmed().isEmpty())
            reals += QStringLiteral(" et ") + InversePrenomNom(real2).toString();
        Forms::setText(control(u"Label2", p), reals);
        Forms::setText(control(u"Label3", p), rs->value(QStringLiteral("resume")).toString());
        Forms::setText(control(u"Label4", p), rs->value(QStringLiteral("annee")).toString());
        Forms::setText(control(u"Label5", p), rs->value(QStringLiteral("duree")).toString() + QStringLiteral(" mn"));
        Forms::setText(control(u"Label6", p), QStringLiteral("avec : ") + rs->value(QStringLiteral("avec")).toString());
        const char *pays[] = {"pays", "pays2", "pays3"};
        for (int k = 0; k < 3; ++k) {
            const QString code = rs->value(QString::fromLatin1(pays[k])).toString().trimmed();
            auto *drapeau = ctl<PictureBox>(u"Image3", 3 * p + k);
            // The country code doubles as the icon name. A code that is blank or has no icon
            // clears the flag.
            drapeau->setPicture(!code.isEmpty() && Icons().contains(code) ? Icons().icon(code) : QPixmap());
            if (k == 0)
                drapeau->setToolTip(code);
        }
        const cv::Value nb = rs->value(QStringLiteral("coulnb"));
        // A null value counts as colour.
        ctl<PictureBox>(u"Image5", p)->setPicture(
            Icons().icon(!nb.isNull() && nb.toBool() ? QStringLiteral("ecran_nb") : QStringLiteral("ecran_coul")));
        const QString affiche = rs->value(QStringLiteral("affiche")).toString().trimmed();
        // A film with no poster, or whose file is not on disk, gets the image movet.bmp instead.
        OkBmp(!affiche.isEmpty() && QFileInfo::exists(RepImages + affiche) ? affiche : QStringLiteral("movet.bmp"), p);
    }
    // Both plural forms depend on how many films there are: one film found gives neither "Les" nor
    // "sur les", while two or more give both, since the draw then holds at least two.
    Forms::setText(control(u"Frame4"), (positions.size() > 1 ? QStringLiteral("Les ") : QString())
                                           + Francais::Nombre(positions.size(), QStringLiteral("film trouvé"),
                                                              QStringLiteral("films trouvés"))
                                           + (n > 1 ? QStringLiteral(" sur les ") : QStringLiteral(" sur "))
                                           + Francais::Nombre(n, QStringLiteral("sélectionné")));
    Editions::Sablier(Editions::SablierInactif);
}

// Loads a poster into a panel, shrunk to fit and centred in the space left of the texts. The
// picture stays hidden while it changes size, and remains so if the file can't be read.
void frmDice::OkBmp(const QString &fichier, int panneau)
{
    auto *affiche = ctl<PictureBox>(u"Image2", panneau);
    Forms::setVisible(affiche, false);
    QImage image = Images::Lit(CheminImage(fichier)).image;
    if (image.isNull()) {
        affiche->setPicture({});
        return;
    }
    double w = Forms::toTwips(image.width()), h = Forms::toTwips(image.height());
    // Width first, then height, each step scaling the other side to keep the proportions. At 15
    // twips to the pixel, 400 x 800 pixels is 6000 x 12000 twips: the width limit makes it 855 x
    // 1710, then the height limit about 645 x 1290. A smaller image is not enlarged.
    if (w > AfficheLargeur) {
        h /= w / AfficheLargeur;
        w = AfficheLargeur;
    }
    if (h > AfficheHauteur) {
        w /= h / AfficheHauteur;
        h = AfficheHauteur;
    }
    affiche->setPicture(QPixmap::fromImage(image));
    QWidget *ligne = control(u"Label2", panneau);
    // The pixmap keeps its full size; the control, created with the Stretch style, does the
    // scaling. With Label2 at 1200 twips and a width of 855, the left margin is (1200 - 855) / 2 =
    // 172.
    Forms::move(affiche, (Forms::left(ligne) - int(w)) / 2, Forms::top(ligne), int(w), int(h));
    Forms::setVisible(affiche, true);
}

void frmDice::ChoisitPanneau(int panneau)
{
    // Keeps the index within the three entries of m_titres before it is used.
    if (panneau < 0 || panneau > 2)
        return;
    // A panel that shows no film chooses nothing: the current film stays.
    if (m_titres[size_t(panneau)].isEmpty())
        return;
    // Both values are set before close(), so they are in place by the time the window goes away.
    TitreEnCours = m_titres[size_t(panneau)];
    RelireSelection = true;
    close();
}

} // namespace Videotheque
