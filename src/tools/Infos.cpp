/*
 * Shows one base's figures in a window: settings and file counts first, then the film total and
 * newest titles, then eight slower counts. Choosing a name in the list, or loading the window,
 * runs LitDataGen, which opens the base in BaseOutils only for the length of the call. The slower
 * counts run on a worker thread with a connection of their own, and their result comes back
 * through m_comptes. The worker touches no control: it queues a call to AttendsComptes on the
 * window's thread, which collects and shows the result. Closing or destroying the window first
 * waits for that worker.
 */
#include "Infos.h"

#include "Basic.h"
#include "Cadre.h"
#include "Comptage.h"
#include "ConfigOutils.h"
#include "Engine.h"
#include "FilesModule.h"
#include "Outils.h"
#include "Pictures.h"
#include "RegistreVideotheque.h"
#include "Schema.h"
#include "Widgets.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QScopeGuard>

using namespace Forms;
using namespace Videotheque;

namespace {

constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
constexpr Props Legende{.style = Style::Transparent};
constexpr Props Boite{.fore = qRgb(0, 255, 0), .back = qRgb(0, 0, 0), .style = Style::Border};
constexpr Props BoiteCompte{.fore = qRgb(0, 255, 0), .back = qRgb(0, 0, 0), .align = Align::Center, .style = Style::Border};

// Controls are found again by these names as text, so a rename here must be repeated in each ctl
// or control call. The last panel ends at the foot of the window: 5910 + 525 = 6435, the height
// given to the constructor. The button names that panel as its container.
const ControlSpec ControlesPropres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 345, 5400, "Informations  Cinaria  Velta", {"Arial", 8.25, true}},
    {Kind::Label, "Label15", -1, 600, 570, 2300, 255, "Base Active ", Gras, Legende},
    {Kind::ComboBox, "Combo2", -1, 2900, 520, 7740, 330, nullptr, Gras,
     {.fore = qRgb(255, 0, 0), .back = qRgb(255, 255, 255), .style = Style::DropDownList}},
    {Kind::Label, "Label16", -1, 600, 1155, 2300, 255, "Fichier de la base ", Gras, Legende},
    {Kind::Label, "Label23", -1, 2900, 1140, 7740, 270, nullptr, Gras, Boite},
    {Kind::Label, "Label17", -1, 600, 1470, 2300, 255, "Répertoire principal ", Gras, Legende},
    {Kind::Label, "lRepori", -1, 2900, 1455, 7740, 270, nullptr, Gras, Boite},
    {Kind::Label, "Label18", -1, 600, 1770, 2300, 255, "Dernier film lu ", Gras, Legende},
    {Kind::Label, "Lderfilm", -1, 2900, 1755, 7740, 270, nullptr, Gras, Boite},
    {Kind::Label, "Label19", -1, 600, 2085, 2300, 255, "Version", Gras, Legende},
    {Kind::Label, "Lversion", -1, 2900, 2070, 735, 270, nullptr, Gras, BoiteCompte},
    {Kind::Label, "Label20", -1, 5000, 2085, 2300, 255, "Dernière utilisation", Gras, Legende},
    {Kind::Label, "Lderutil", -1, 7300, 2070, 1770, 270, nullptr, Gras, BoiteCompte},
    {Kind::Label, "Label21", -1, 600, 2420, 2300, 255, "Derniers films saisis", Gras, Legende},
    {Kind::ComboBox, "Combo1", -1, 2900, 2370, 7725, 330, nullptr, Gras, {.style = Style::DropDownList}},
    {Kind::Label, "Label1", -1, 600, 2790, 2300, 255, "Nb de films total", Gras, Legende},
    {Kind::Label, "Lnbfilms", -1, 2900, 2760, 850, 270, nullptr, Gras, BoiteCompte},
    {Kind::Label, "Label2", -1, 600, 3180, 2300, 255, "Films avec affiche", Gras, Legende},
    {Kind::Label, "Lnbfaff", -1, 2900, 3150, 850, 270, nullptr, Gras, BoiteCompte},
    {Kind::Label, "Label3", -1, 5000, 3180, 2300, 255, "Nb Réalisateurs", Gras, Legende},
    {Kind::Label, "Lnbreal", -1, 7300, 3150, 850, 270, nullptr, Gras, BoiteCompte},
    {Kind::Label, "Label4", -1, 600, 3540, 2300, 255, "Nb de Bandes Annonces", Gras, Legende},
    {Kind::Label, "Lnbba", -1, 2900, 3510, 850, 270, nullptr, Gras, BoiteCompte},
    {Kind::Label, "Label5", -1, 5000, 3540, 2300, 255, "Nb d'acteurs", Gras, Legende},
    {Kind::Label, "Lnbact", -1, 7300, 3510, 850, 270, nullptr, Gras, BoiteCompte},
    {Kind::Label, "Label6", -1, 600, 3915, 2300, 255, "Nb de Musiques", Gras, Legende},
    {Kind::Label, "LnbMus", -1, 2900, 3885, 850, 270, nullptr, Gras, BoiteCompte},
    {Kind::Label, "Label7", -1, 5000, 3915, 2300, 255, "Nb de Compositeurs", Gras, Legende},
    {Kind::Label, "LnbCompo", -1, 7300, 3885, 850, 270, nullptr, Gras, BoiteCompte},
    {Kind::Label, "Label8", -1, 600, 4470, 2300, 255, "Films de la vidéothèque", Gras, Legende},
    {Kind::Label, "Lnbk7", -1, 2900, 4440, 850, 270, nullptr, Gras, BoiteCompte},
    {Kind::Label, "Label9", -1, 5000, 4470, 2300, 255, "Nb de films en prêt", Gras, Legende},
    {Kind::Label, "LnbPrets", -1, 7300, 4440, 850, 270, nullptr, Gras, BoiteCompte},
    {Kind::Label, "Label10", -1, 600, 5040, 2300, 255, "Répertoire Images", Gras, Legende},
    {Kind::Label, "lrepbmp", -1, 2900, 5010, 5840, 270, nullptr, Gras, Boite},
    {Kind::Label, "Label11", -1, 8800, 5040, 1120, 255, "Nb Affiches", Gras, Legende},
    {Kind::Label, "LnbAff", -1, 9960, 5010, 790, 270, nullptr, Gras, BoiteCompte},
    {Kind::Label, "Label13", -1, 600, 5430, 2300, 255, "Répertoire Musiques", Gras, Legende},
    {Kind::Label, "Label14", -1, 2900, 5400, 5840, 270, nullptr, Gras, Boite},
    {Kind::Label, "Label22", -1, 8800, 5430, 1120, 255, "Nb Musiques", Gras, Legende},
    {Kind::Label, "Label12", -1, 9960, 5400, 790, 270, nullptr, Gras, BoiteCompte},
    {Kind::Panel3D, "SSPanel1", -1, 0, 5910, 10890, 525},
    {Kind::PictureButton, "ButtonEx1", -1, 9800, 75, 900, 375, "Fermer", Gras,
     {.fore = qRgb(192, 0, 0), .back = qRgb(255, 255, 255), .container = "SSPanel1"}},
};
const auto Controles = ConfigOutils::Joint(ConfigOutils::CadreFenetre(726), ControlesPropres);

// The last "0" of the pattern keeps a digit for an empty count, so zero shows as "0" and stays
// distinct from the "-" of a failed count.
QString Nombre(qint64 n)
{
    return Basic::Format(cv::Value(n), QStringLiteral("###,##0"));
}


// The boxes counted on the second connection and their statements: each count without the
// order of its stored query (the films with a poster were read row by row in title order:
// 0.5 s at 100,000 films); the films with a support (those of "reck701") with the supports'
// titles gathered once (0.8 s).
const char *const BoitesComptees[] = {"Lnbk7", "Lnbfaff", "Lnbba", "Lnbreal", "Lnbact", "LnbCompo", "LnbMus", "LnbPrets"};

// Statement i fills box i of BoitesComptees: the two lists must keep the same length and order, or
// a count lands in another box.
QStringList RequetesComptees()
{
    // In the conditions written out here, nz turns a null into empty text before trim, so null,
    // empty and blank fields all count as absent. The test on rep_dvd compares text, not numbers.
    return {QStringLiteral("SELECT titre FROM movie AS m WHERE ") + Schema::ConditionAvecSupportTous(true),
            QStringLiteral("SELECT * FROM [avec affiche]"),
            QStringLiteral("SELECT * FROM movie WHERE trim(nz(rep_ima, '')) <> '' OR (trim(nz(titraf, '')) <> '' AND rep_dvd > '0')"),
            QStringLiteral("SELECT * FROM real"),
            QStringLiteral("SELECT * FROM acteur"),
            QStringLiteral("SELECT * FROM composit"),
            QStringLiteral("SELECT * FROM movie WHERE trim(nz(audio_titre, '')) <> '' OR trim(nz(wavefic, '')) <> ''"),
            QStringLiteral("SELECT * FROM histopret WHERE h_encours = '1'")};
}

// Runs on the worker thread or, when there is no second connection, on the window's own thread. It
// must therefore use only the connection it is given and no control.
std::vector<std::optional<qint64>> Compte(Dao::Database &db)
{
    std::vector<std::optional<qint64>> comptes;
    for (const QString &sql : RequetesComptees()) {
        // Errors are caught for each statement, not around the loop. If the third one fails, index
        // 2 holds an empty optional and the other seven counts keep their places.
        try {
            comptes.push_back(CompteLignes(db, sql));
        } catch (const cv::Error &) {
            comptes.push_back(std::nullopt);
        }
    }
    return comptes;
}

// The tooltip repeats the text because a long path or title may not fit in its box.
void Montre(QLabel *l, const QString &texte)
{
    l->setText(texte);
    l->setToolTip(texte);
}

} // namespace

infos::infos(QWidget *outils) : Form({"infos", "Informations Cinaria Velta", 10890, 6435, {}, qRgb(192, 192, 192)}, Controles, outils)
{
    onClick(u"ButtonEx1", [this](int) { unload(); });
    onClick(u"imgTitleClose", [this](int) { unload(); });
    // Qt emits activated only for a choice made by the user, so the setCurrentIndex of Form_Load
    // does not start a second reading.
    connect(ctl<QComboBox>(u"Combo2"), &QComboBox::activated, this,
            [this] { LitDataGen(ctl<QComboBox>(u"Combo2")->currentText()); });
}

// The worker's closure holds a pointer to this window, so the wait has to come while the object is
// still whole. A call it has already queued is dropped by Qt together with its receiver.
infos::~infos()
{
    if (m_comptes.valid())
        m_comptes.wait();
}

// Blocks until the worker ends. get() leaves the future invalid, so the counts are shown once and
// a later call, such as the worker's own queued one, returns at once.
void infos::AttendsComptes()
{
    if (!m_comptes.valid())
        return;
    // Starts as eight empty optionals: if get() throws, these are what is shown, a "-" in each
    // box.
    Comptes comptes(std::size(BoitesComptees));
    try {
        comptes = m_comptes.get();
    } catch (...) {
        // The second connection failed: every count says so.
    }
    montreComptes(comptes);
}

void infos::montreComptes(const Comptes &comptes)
{
    for (size_t i = 0; i < std::size(BoitesComptees); ++i)
        ctl<QLabel>(BoitesComptees[i])->setText(i < comptes.size() && comptes[i] ? Nombre(*comptes[i]) : QStringLiteral("-"));
}

void infos::Form_Load()
{
    Tools::HabilleOutils(this, 1000, -500, QColor(128, 255, 255), "SSPanel1");
    auto *combo = ctl<QComboBox>(u"Combo2");
    RemplitListeBases(combo);
    // findText gives -1 when the base worked on is not in the table. The list then shows no
    // choice, and the next line passes the name itself instead of the empty current text.
    combo->setCurrentIndex(combo->findText(NomBaseOutils, Qt::MatchExactly));
    LitDataGen(combo->currentIndex() >= 0 ? combo->currentText() : NomBaseOutils);
    Montre(ctl<QLabel>(u"lRepori"), QDir::toNativeSeparators(RepRacineOutils));
    Montre(ctl<QLabel>(u"lrepbmp"), QDir::toNativeSeparators(RepImagesOutils));
}

void infos::Form_Activate()
{
    Tools::FondOutils(this);
    control(u"ButtonEx1")->setFocus();
}

void infos::Form_Unload(bool &)
{
    // Waits without showing anything, since the boxes are about to go.
    if (m_comptes.valid())
        m_comptes.wait();
    BaseOutils.reset();
}

// Blocks the window for the file counts, for any earlier worker and for the film total; only the
// eight slower counts are left to the background.
void infos::LitDataGen(const QString &nom)
{
    const auto lit = [](const char *valeur) {
        return RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglagesOutils, QString::fromLatin1(valeur));
    };
    if (nom == NomBaseOutils)
        Montre(ctl<QLabel>(u"Lderfilm"), lit("Dernier Film"));
    // A name in the table gives its own file. The name from the settings is accepted even without
    // a row and falls back on the file from the settings. Any other name leaves before the current
    // base and its counts are touched.
    if (const LigneBase *ligne = LigneDuNom(nom))
        FichierBaseChoisieOutils = ligne->fichier;
    else if (nom != NomBaseOutils)
        return;
    else
        FichierBaseChoisieOutils = FichierBaseOutils;
    Montre(ctl<QLabel>(u"Label23"), QDir::toNativeSeparators(RepDataOutils + FichierBaseChoisieOutils));
    ctl<QLabel>(u"Lversion")->setText(lit("Version"));
    ctl<QLabel>(u"Lderutil")->setText(lit("Derniere utilisation"));
    Montre(ctl<QLabel>(u"Label14"), QDir::toNativeSeparators(RepMusiquesOutils));
    // One count per mask, added up. The folder comes from the settings, so the total does not
    // depend on the base chosen.
    int images = 0;
    for (const char *masque : {"*.gif", "*.jpg", "*.jpeg", "*.bmp"})
        images += FilesModule::CompteFichiers(RepImagesOutils, QString::fromLatin1(masque));
    ctl<QLabel>(u"LnbAff")->setText(Nombre(images));
    int musiques = 0;
    for (const char *masque : {"*.wav", "*.mid", "*.mp3", "*.wma"})
        musiques += FilesModule::CompteFichiers(RepMusiquesOutils, QString::fromLatin1(masque));
    ctl<QLabel>(u"Label12")->setText(Nombre(musiques));

    // The earlier worker must be finished before m_comptes receives a new future: assigning over
    // one made by std::async would block there anyway, and its result would be lost.
    AttendsComptes(); // those of the base shown before
    auto *recents = ctl<QComboBox>(u"Combo1");
    recents->clear();
    // The eight background boxes plus Lnbfilms: the error path below marks all nine.
    const char *const comptes[] = {"Lnbfilms", "Lnbk7", "Lnbfaff", "Lnbba", "Lnbreal", "Lnbact", "LnbCompo", "LnbMus", "LnbPrets"};
    BaseOutils.reset();
    try {
        BaseOutils = OuvreBaseOutils(RepDataOutils + FichierBaseChoisieOutils);
        Dao::Database &db = *BaseOutils;
        const qint64 films = CompteLignes(db, QStringLiteral("SELECT * FROM movie"));
        ctl<QLabel>(u"Lnbfilms")->setText(Nombre(films));
        // Newest first by dtajout, with the title settling equal dates.
        auto rs = db.openRecordset(QStringLiteral("SELECT TOP 31 titre FROM movie ORDER BY dtajout DESC, titre"),
                                   Dao::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext())
            recents->addItem(rs->value(QStringLiteral("titre")).toString());
        // The recordset is released before the connection it was opened on.
        rs.reset();
        recents->setEnabled(recents->count() > 0);
        recents->setCurrentIndex(recents->count() > 0 ? 0 : -1);
        // Blank means still being counted; "-" means the count failed.
        for (const char *boite : BoitesComptees)
            ctl<QLabel>(boite)->setText(QString());
        std::unique_ptr<Dao::Database> lecteur = db.openReader();
        if (!lecteur) {
            montreComptes(Compte(db)); // no second connection (a real Access file): this one counts
        } else {
            // Each launch takes a new number. If base A started 1 and base B 2, a late call from A
            // carries 1, differs from m_lot and does nothing; otherwise it would block the window
            // until B's counts were done.
            const int lot = ++m_lot;
            // The closure owns the reader, so the worker does not depend on BaseOutils, which is
            // reset below while it runs. launch::async forces a thread; a deferred task would
            // count only when get() is called, on the window's thread.
            m_comptes = std::async(std::launch::async, [this, lot, lecteur = std::move(lecteur)] {
                // The window hears of the end whatever the reader met (not of counts another
                // base's have replaced).
                const auto signale = qScopeGuard([this, lot] {
                    // Controls may be touched only on the window's thread, hence the queued call.
                    // It is posted as the closure exits, slightly before the future is ready, so
                    // AttendsComptes may still wait a moment.
                    QMetaObject::invokeMethod(
                        this,
                        [this, lot] {
                            // m_lot is read here, on the window's thread, which is also the one
                            // that changes it.
                            if (lot == m_lot)
                                AttendsComptes();
                        },
                        Qt::QueuedConnection);
                });
                return Compte(*lecteur);
            });
        }
    } catch (const cv::Error &e) {
        // A base missing or unreadable: its counts say so and the window stays usable.
        for (const char *boite : comptes)
            ctl<QLabel>(boite)->setText(QStringLiteral("-"));
        // The list may be partly filled if the error came while reading titles, so it is disabled
        // whatever it holds.
        recents->setEnabled(false);
        ctl<QLabel>(u"Label23")->setToolTip(e.description());
    }
    // Reached after success and failure alike, so the base does not stay open while the window is
    // idle.
    BaseOutils.reset();
}
