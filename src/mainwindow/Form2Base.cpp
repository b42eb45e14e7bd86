// The main window's base: loading it with its selection and counters, the film list bound to
// the selection, the search of a title and the status bar.

#include "Form2.h"

#include "BarreMemo.h"
#include "Base.h"
#include "Ctl.h"
#include "Form2Etat.h"
#include "Forms.h"
#include "JetErrors.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "RecordsetModel.h"
#include "Schema.h"
#include "Selection.h"
#include "Series.h"
#include "Widgets.h"
#include "Upgrade.h"

#include <QHash>
#include <QListView>
#include <QScopeGuard>

#include <chrono>
#include <utility>

using namespace Videotheque;

namespace {

// The list of all films, in title order; the preview reads the other columns of its rows.
const QString RequeteTousLesFilms = QStringLiteral(
    "select titre, real, pays, pays2,pays3,k7,dvd,dvdbr,dvdhd,cdv,divx,affiche,annee, real2 from movie order by titre");

} // namespace

void Form2::ChargeBaseComplete(bool comptageDiffere)
{
    try {
        chargeBaseUneFois(comptageDiffere);
    } catch (const cv::Error &erreur) {
        // Whatever the user chose, the load runs once more; its failure reaches the caller.
        (void)ErreurOuvertureBase(erreur);
        chargeBaseUneFois(comptageDiffere);
    }
}

void Form2::chargeBaseUneFois(bool comptageDiffere)
{
    abandonneComptage();
    FermeBase();
    RsListAct.reset();
    RsGenres.reset();
    BaseFilms = Dao::Database::open(RepData + FichierBase,
                                    BaseEnEcriture ? Dao::OpenMode::Shared : Dao::OpenMode::ReadOnly);
    // A base whose upgrade was declined is read as it is.
    DeclareColonnesAbsentes(*BaseFilms);
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    RsFilms->setIndex(QStringLiteral("titre"));

    if (ModeSelection == SelectionTous) {
        LibelleSelection = QStringLiteral("Tous les films");
        DBOpenfilms();
    } else {
        OuvreSelectionFilms();
    }

    NumBluRaySepares = SeriePropre(1);
    NumDVDHDSepares = SeriePropre(2);
    if (comptageDiffere && this == Instance())
        lanceComptage();
    else
        CompteCollection();

    RsListAct = BaseFilms->openRecordset(QStringLiteral("listact"), Dao::RecordsetType::Table);
    RsListAct->setIndex(QStringLiteral("acteur"));
    RsPays = BaseFilms->openRecordset(QStringLiteral("pays"), Dao::RecordsetType::Table);
    RsGenres = BaseFilms->openRecordset(QStringLiteral("genre"), Dao::RecordsetType::Table);
    RsGenres->setIndex(QStringLiteral("genre"));

    NbFilms = RsFilms->recordCount();
    // The list of all films holds every film: counted once, not by reading 100,000 rows.
    if (ModeSelection == SelectionTous)
        NbFilmsSelection = NbFilms;
    RelireSelection = true;

    if (!TitreEnCours.isEmpty()) {
        RsFilms->seek(QStringLiteral("="), {TitreEnCours});
        if (RsFilms->noMatch() && NbFilms > 0) {
            RsFilms->moveFirst();
            TitreEnCours = RsFilms->value(QStringLiteral("titre")).toString();
        }
    } else if (RsSelection && RsSelection->hasCurrent()) {
        TitreEnCours = RsSelection->value(QStringLiteral("titre")).toString();
    }

    AfficheEtat();
    AfficheCompteurs();
    MajListeFilms = false;
    m_generationChargee = BaseFilms->generation();
}

bool Form2::BaseEcriteDepuisChargement() const
{
    return BaseFilms && BaseFilms->generation() != m_generationChargee;
}

// The side bar of counters, on screens wider than 1024 pixels with the normal font size.
void Form2::AfficheCompteurs()
{
    if (!(width() > BarreMemo::LargeurMinimale && RegistreVideotheque::PolicesNormales())) {
        Forms::setVisible(control("BarCtl1"), false);
        return;
    }
    if (!hasControl("grdFrame1", 0))
        BarreMemo::initBarMemo(*this, TypeBarMemo);
    else
        BarreMemo::AffichelblMemoNb(*this);
}

void Form2::DBOpenfilms()
{
    if (RsSelection && LieSelection)
        LieSelection(nullptr);
    RsSelection = BaseFilms->openRecordset(RequeteTousLesFilms, Dao::RecordsetType::Snapshot);
    if (LieSelection)
        LieSelection(RsSelection.get());
    SupportsModifies = false;
}

namespace {

// The rows of the table that meet `condition`, as a column of a one-pass count.
QString nombre(const QString &condition, const char *nom)
{
    return QStringLiteral("Sum(CASE WHEN ") + condition + QStringLiteral(" THEN 1 ELSE 0 END) AS ")
           + QLatin1String(nom);
}

// The rows "select distinct <numero> ... where <condition>" would give: Count(distinct)
// leaves the empty number out, where the distinct list has it as a row of its own.
QString disques(const QString &condition, const QString &numero, const char *nom)
{
    return QStringLiteral("Count(distinct CASE WHEN ") + condition + QStringLiteral(" THEN ") + numero
           + QStringLiteral(" END) + Max(CASE WHEN (") + condition + QStringLiteral(") and ") + numero
           + QStringLiteral(" is null THEN 1 ELSE 0 END) AS ") + QLatin1String(nom);
}

// The counts of the collection, each named "<table>.<column>".
using Comptes = QHash<QString, qint64>;


// Every counter in one pass over each table: at 100,000 films a pass costs as much as one
// counter did. Each column keeps the condition of its counter; the answer names each column
// "<table>.<column>". Reads `base` only, so that a reader thread can run it.
Comptes compteCollection(Dao::Database &base, bool numBluRaySepares, bool numDVDHDSepares, bool fichiersVideo)
{
    const QString numBR = numBluRaySepares ? QStringLiteral("numdvdbr") : QStringLiteral("numdvd");
    const QString numHD = numDVDHDSepares ? QStringLiteral("numdvdhd") : QStringLiteral("numdvd");
    Comptes c;
    // A reader stopped between two statements stops at the next one.
    const quint64 interruptions = base.interruptions();
    const auto arreteSiInterrompu = [&] {
        if (base.interruptions() != interruptions)
            throw Dao::jetError(Dao::Err::OperationAnnulee);
    };
    const auto somme = [&](const char *table, const QStringList &colonnes) {
        arreteSiInterrompu();
        auto rs = base.openRecordset(QStringLiteral("select ") + colonnes.join(QStringLiteral(", "))
                                         + QStringLiteral(" from ") + QLatin1String(table),
                                     Dao::RecordsetType::Snapshot);
        // Sum gives Null on an empty table: every column then reads 0.
        for (int i = 0; i < rs->fieldCount(); ++i) {
            Dao::Field &colonne = rs->field(i);
            c.insert(QLatin1String(table) + u'.' + colonne.name(), rs->hasCurrent() ? colonne.value().toLongLong() : 0);
        }
    };
    // One read transaction: the counts agree with each other, and a writer waits for the
    // reader once rather than between its statements.
    base.beginTrans();
    somme("movie",
          {nombre(QStringLiteral("k7='1' or k7='2'"), "k7"), nombre(QStringLiteral("vu='1'"), "vus"),
           nombre(QStringLiteral("cdv='1' or cdv='2'"), "cdv"), nombre(QStringLiteral("dvdbr='1'"), "br"),
           nombre(QStringLiteral("dvdhd='1'"), "hd"), nombre(QStringLiteral("dvd='1'"), "dvd"),
           nombre(QStringLiteral("divx='1'"), "divx"),
           nombre(QStringLiteral("titre is not null and (trim(rep_ima)<>'' or (trim(titraf)<>'' and rep_dvd>'0') "
                                 "or trim(yt_idvideo)<>'')"),
                  "ba"),
           nombre(QStringLiteral("wavefic<>'' or audio_titre<>''"), "musique")});
    somme("k7",
          {disques(QStringLiteral("id='1' or id='2'"), QStringLiteral("num"), "k7"),
           disques(QStringLiteral("id='5'"), QStringLiteral("numdvd"), "dvd"),
           disques(QStringLiteral("id='7'"), numBR, "br"), disques(QStringLiteral("id='6'"), numHD, "hd"),
           nombre(QStringLiteral("id='7' and en3D>'0' and en4K='0'"), "br3d"),
           nombre(QStringLiteral("id='7' and en4K>'0' and en3D='0'"), "br4k"),
           nombre(QStringLiteral("id='7' and en4K>'0' and en3D>'0'"), "br4k3d"),
           nombre(QStringLiteral("id='7' and en4K='0' and en3D='0'"), "brsimple"),
           nombre(QStringLiteral("id='5' and Face='0'"), "simple"),
           nombre(QStringLiteral("id='5' and Face<>'0'"), "double")});
    // Files without a disc title are a disc each; the others count once per title.
    somme("divx",
          {nombre(QStringLiteral("d_titre_dvd is null or trim(d_titre_dvd)=''"), "seuls"),
           QStringLiteral("Count(distinct CASE WHEN trim(d_titre_dvd)<>'' THEN d_titre_dvd END) AS titres"),
           nombre(QStringLiteral("hd>'0' and hdlight='0'"), "hd"),
           nombre(QStringLiteral("en4K>'0' and en4KLight='0'"), "k4"),
           nombre(QStringLiteral("en4K>'0' and en4KLight='1'"), "k4light"),
           nombre(QStringLiteral("HD>'0' and HDlight='1'"), "hdlight"),
           nombre(QStringLiteral("HD='0' and en4k='0'"), "sd")});
    somme("histopret", {nombre(QStringLiteral("h_encours='1'"), "encours")});
    // The films of the collection: those of the list of all films with a support, whatever
    // flags their rows hold.
    arreteSiInterrompu();
    {
        auto rs = base.openRecordset(QStringLiteral("select Count(*) from movie as m where ")
                                         + Schema::ConditionAvecSupportTous(fichiersVideo),
                                     Dao::RecordsetType::Snapshot);
        c.insert(QStringLiteral("movie.collection"), rs->hasCurrent() ? rs->field(0).value().toLongLong() : 0);
    }
    arreteSiInterrompu();
    c.insert(QStringLiteral("adresse.lignes"), base.openRecordset(QStringLiteral("adresse"), Dao::RecordsetType::Table)->recordCount());
    base.commitTrans();
    return c;
}

// The counters of the main window's state, from the counts.
void appliqueComptes(const Comptes &c)
{
    NbK7 = long(c.value(QStringLiteral("movie.k7")));
    NbFilmsVus = long(c.value(QStringLiteral("movie.vus")));
    NbCDV = long(c.value(QStringLiteral("movie.cdv")));
    NbBluRay = long(c.value(QStringLiteral("movie.br")));
    NbDVDHD = long(c.value(QStringLiteral("movie.hd")));
    NbDVD = long(c.value(QStringLiteral("movie.dvd")));
    NbDivX = long(c.value(QStringLiteral("movie.divx")));
    NbFilmsBA = long(c.value(QStringLiteral("movie.ba")));
    NbFilmsK7DivX = long(c.value(QStringLiteral("movie.collection")));
    NbFilmsMusique = qint32(c.value(QStringLiteral("movie.musique")));
    NbCassettes = long(c.value(QStringLiteral("k7.k7")));
    NbNumDVD = long(c.value(QStringLiteral("k7.dvd")));
    NbNumBluRay = long(c.value(QStringLiteral("k7.br")));
    NbNumDVDHD = long(c.value(QStringLiteral("k7.hd")));
    NbBluRay3D = long(c.value(QStringLiteral("k7.br3d")));
    NbBluRay4K = long(c.value(QStringLiteral("k7.br4k")));
    NbBluRay4K3D = long(c.value(QStringLiteral("k7.br4k3d")));
    NbBluRaySimple = long(c.value(QStringLiteral("k7.brsimple")));
    NbDVDSimpleFace = long(c.value(QStringLiteral("k7.simple")));
    NbDVDDoubleFace = long(c.value(QStringLiteral("k7.double")));
    NbNumDivX = long(c.value(QStringLiteral("divx.seuls")) + c.value(QStringLiteral("divx.titres")));
    NbDivXHD = qint32(c.value(QStringLiteral("divx.hd")));
    NbDivX4K = long(c.value(QStringLiteral("divx.k4")));
    NbDivX4KLight = long(c.value(QStringLiteral("divx.k4light")));
    NbDivXHDLight = long(c.value(QStringLiteral("divx.hdlight")));
    NbDivXSD = long(c.value(QStringLiteral("divx.sd")));
    NbPretsEnCours = qint32(c.value(QStringLiteral("histopret.encours")));
    NbEmprunteurs = qint32(c.value(QStringLiteral("adresse.lignes")));
}

} // namespace

void Form2::CompteCollection()
{
    if (Form2 *f = Instance())
        f->abandonneComptage();
    appliqueComptes(compteCollection(*BaseFilms, NumBluRaySepares, NumDVDHDSepares, DivXDansVideotheque));
}

// The window of the run counts on a second connection of its own while it shows its first
// film: at 100,000 films the counts take longer than everything else the load does.
void Form2::lanceComptage()
{
    std::shared_ptr<Dao::Database> lecteur;
    try {
        lecteur = BaseFilms->openReader();
    } catch (const cv::Error &) {
    }
    if (!lecteur) {
        CompteCollection();
        return;
    }
    const bool br = NumBluRaySepares, hd = NumDVDHDSepares, fichiers = DivXDansVideotheque;
    const quint64 numero = ++m_numeroComptage;
    m_lecteur = lecteur;
    // A write of the window that finds the base held by the counts stops them rather than
    // waiting for them (they would read the rows before the write); they are counted again.
    BaseFilms->setBusyHook([lu = m_lecteur] {
        if (const auto l = lu.lock())
            l->interrupt();
    });
    m_comptage = std::async(std::launch::async, [this, lecteur = std::move(lecteur), br, hd, fichiers, numero]() mutable {
        // The window hears of the end whatever the reader met.
        const auto signale = qScopeGuard([this, numero] {
            QMetaObject::invokeMethod(this, [this, numero] { termineComptage(numero); }, Qt::QueuedConnection);
        });
        const auto base = std::move(lecteur);
        return compteCollection(*base, br, hd, fichiers);
    });
}

void Form2::termineComptage(quint64 numero)
{
    // The end of counts followed by others: those are waited for by their own end.
    if (numero == m_numeroComptage)
        termineComptage();
}

void Form2::termineComptage()
{
    if (!m_comptage.valid())
        return;
    try {
        appliqueComptes(m_comptage.get());
    } catch (const cv::Error &e) {
        m_recompteApres = false;
        if (e.number() == Dao::Err::OperationAnnulee && BaseFilms) {
            // Stopped by a write of the window: counted again after it, on the reader thread.
            lanceComptage();
            return;
        }
        // The second connection failed: the window's own one counts.
        CompteCollection();
    }
    if (std::exchange(m_recompteApres, false) && BaseFilms)
        lanceComptage();
    if (BaseFilms)
        AfficheCompteurs();
}

void Form2::abandonneComptage()
{
    // Counts no one will read: stopped, not waited for to their end (asked again until they
    // end: a stop asked between two of their statements finds none to stop).
    while (m_comptage.valid() && m_comptage.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        if (const auto lecteur = m_lecteur.lock())
            lecteur->interrupt();
        m_comptage.wait_for(std::chrono::milliseconds(2));
    }
    m_comptage = {};
    m_recompteApres = false;
}

void Form2::RecompteCollection()
{
    if (!BaseFilms)
        return;
    if (this != Instance()) {
        appliqueComptes(compteCollection(*BaseFilms, NumBluRaySepares, NumDVDHDSepares, DivXDansVideotheque));
        AfficheCompteurs();
        return;
    }
    if (m_comptage.valid()) {
        m_recompteApres = true;
        return;
    }
    lanceComptage();
    AfficheCompteurs();
}

void Form2::AttendsCompteurs()
{
    if (Form2 *f = Instance())
        while (f->m_comptage.valid())
            f->termineComptage();
}

quint64 Form2::ComptagesLances()
{
    const Form2 *f = Instance();
    return f ? f->m_numeroComptage : 0;
}

bool Form2::ComptageEnCours()
{
    const Form2 *f = Instance();
    return f && f->m_comptage.valid();
}

void Form2::ChercheFilm()
{
    Form_Click();
    if (!RsSelection || !RsSelection->hasCurrent() || !RsFilms)
        return;
    const QString titre = RsSelection->value(QStringLiteral("titre")).toString();
    RsFilms->seek(QStringLiteral("="), {titre});
    if (!RsFilms->noMatch())
        AfficheFiche();
}

void Form2::AfficheEtat()
{
    QWidget *barre = control("BarreEtat");
    if (RelireSelection) {
        QWidget *libelle = control("Label27");
        auto *progression = ctl<Forms::TextProgressBar>("Bar1");
        QWidget *nbFilms = control("BarNBFilm");
        Forms::setText(libelle, LibelleSelection.trimmed());
        progression->setRange(0, int(NbFilms));
        progression->setValue(int(std::min(NbFilms, NbFilmsSelection)));
        progression->setText(QStringLiteral(" "));
        Forms::setText(nbFilms, QString::number(NbFilms));
        Forms::setText(control("BarNBSel"), QString::number(NbFilmsSelection));
        // An empty base has no share: the bar stays empty rather than dividing by zero.
        const long part = NbFilms > 0 ? long(double(NbFilmsSelection) / double(NbFilms) * 100.0) : 0;
        Forms::setText(control("BarPourcent"), QStringLiteral("(") + QString::number(part) + QStringLiteral("%)"));
        ajusteCompteursEtat();
        const int gauche = Forms::left(progression);
        Forms::setWidth(progression,
                        std::max(0, Forms::left(control("ButtonEx1", 0)) - 300 - Forms::width(nbFilms) - gauche));
        Forms::setLeft(nbFilms, gauche + Forms::width(progression) + 80);
        placePartSelection();
        Forms::setTop(libelle, (Forms::height(barre) - Forms::height(libelle)) / 2);
    }
    Forms::setVisible(barre, true);
    barre->setFocusPolicy(Qt::StrongFocus);
    barre->setFocus();
}

// Data1 takes the new selection; DBList1 shows its titles through a model of its own that
// reads the rows as the list scrolls. nullptr: the selection is about to close.
void Form2::lieSelection(Dao::Recordset *rs)
{
    auto *liste = listeFilms();
    if (!liste)
        return;
    Forms::RecordsetModel *ancien = m_modele;
    m_modele = nullptr;
    m_listeAJour = false;
    if (rs)
        m_modele = new Forms::RecordsetModel(rs->clone(), {QStringLiteral("titre")}, liste);
    liste->setModel(m_modele);
    if (m_modele) {
        connect(liste->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
            if (m_listeAJour)
                DBList1_Click();
        });
    }
    delete ancien;
}

QListView *Form2::listeFilms() const
{
    return ctl<QListView>("DBList1");
}

Forms::RecordsetModel *Form2::modeleFilms() const
{
    return m_modele;
}

// In the list of all films, ordered by title, a film's row is the number of titles before it:
// the base counts them on its index, where a search by title would read the list again.
bool Form2::surFilmCourant(const QString &titre)
{
    if (ModeSelection != SelectionTous || !BaseFilms)
        return false;
    try {
        auto avant = BaseFilms->openRecordset(QStringLiteral("select Count(*) AS cpt from movie where titre < ?"),
                                              Dao::RecordsetType::Snapshot, {titre});
        RsSelection->setAbsolutePosition(long(avant->value(QStringLiteral("cpt")).toLongLong()));
    } catch (const cv::Error &) {
        return false;
    }
    return RsSelection->hasCurrent()
           && RsSelection->value(QStringLiteral("titre")).toString().compare(titre, Qt::CaseInsensitive) == 0;
}

void Form2::SelectionneFilmListe(const QString &titre)
{
    if (!RsSelection || titre.isEmpty())
        return;
    const bool dejaLa = RsSelection->hasCurrent()
                        && RsSelection->value(QStringLiteral("titre")).toString().compare(titre, Qt::CaseInsensitive) == 0;
    if (!dejaLa && !surFilmCourant(titre)) {
        RsSelection->findFirst(QStringLiteral("titre = ?"), {titre});
        if (RsSelection->noMatch())
            return;
    }
    m_listeAJour = false;
    if (Forms::isVisible(control("SSPanel4")))
        synchroniseListe();
}

// The list's highlight on Data1's row. Rows are read up to it, once: the model keeps them.
void Form2::synchroniseListe()
{
    QListView *liste = listeFilms();
    if (!m_modele || !liste || !RsSelection || !RsSelection->hasCurrent())
        return;
    const int ligne = m_modele->findBookmark(RsSelection->bookmark());
    if (ligne < 0)
        return;
    const QModelIndex index = m_modele->index(ligne, 0);
    m_listeAJour = false;
    liste->setCurrentIndex(index);
    liste->scrollTo(index, QAbstractItemView::PositionAtCenter);
    m_listeAJour = true;
}
