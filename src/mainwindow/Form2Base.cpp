// The main window's base: loading it with its selection and counters, the film list bound to
// the selection, the search of a title and the status bar.

#include "Form2.h"

#include "BarreMemo.h"
#include "Base.h"
#include "Ctl.h"
#include "Form2Etat.h"
#include "Forms.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "RecordsetModel.h"
#include "Selection.h"
#include "Series.h"
#include "Widgets.h"

#include <QListView>

using namespace Videotheque;

namespace {

// The list of all films, in title order; the preview reads the other columns of its rows.
const QString RequeteTousLesFilms = QStringLiteral(
    "select titre, real, pays, pays2,pays3,k7,dvd,dvdbr,dvdhd,cdv,divx,affiche,annee, real2 from movie order by titre");

// The column `cpt` of the first row of an aggregate query; 0 when it returns no row.
long cpt(const QString &sql)
{
    auto rs = BaseFilms->openRecordset(sql, Dao::RecordsetType::Snapshot);
    if (!rs->hasCurrent())
        return 0;
    return long(rs->value(QStringLiteral("cpt")).toLongLong());
}

// The rows of a query, counted by the base rather than read here.
long lignes(const QString &sql)
{
    return cpt(QStringLiteral("select Count(*) AS cpt from (") + sql + QLatin1Char(')'));
}

// The counts of the groups "1" (French version) and "2" (original version) of a flag of
// `movie`; other values do not count.
long versions(const QString &sql, const QString &colonne)
{
    auto rs = BaseFilms->openRecordset(sql, Dao::RecordsetType::Snapshot);
    long total = 0;
    for (; rs->hasCurrent(); rs->moveNext()) {
        const QString v = rs->value(colonne).toString();
        if (v == QLatin1String("1") || v == QLatin1String("2"))
            total += long(rs->value(QStringLiteral("cpt")).toLongLong());
    }
    return total;
}

} // namespace

void Form2::ChargeBaseComplete()
{
    try {
        chargeBaseUneFois();
    } catch (const cv::Error &erreur) {
        // Whatever the user chose, the load runs once more; its failure reaches the caller.
        (void)ErreurOuvertureBase(erreur);
        chargeBaseUneFois();
    }
}

void Form2::chargeBaseUneFois()
{
    FermeBase();
    RsListAct.reset();
    RsGenres.reset();
    BaseFilms = Dao::Database::open(RepData + FichierBase,
                                    BaseEnEcriture ? Dao::OpenMode::Shared : Dao::OpenMode::ReadOnly);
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

void Form2::CompteCollection()
{
    const QString numBR = NumBluRaySepares ? QStringLiteral("numdvdbr") : QStringLiteral("numdvd");
    const QString numHD = NumDVDHDSepares ? QStringLiteral("numdvdhd") : QStringLiteral("numdvd");

    NbK7 = NbCassettes = NbFilmsVus = NbCDV = NbBluRay = NbDVDHD = NbDVD = 0;
    NbNumDVD = NbNumBluRay = NbNumDVDHD = NbDivX = NbNumDivX = NbFilmsBA = NbFilmsK7DivX = 0;
    NbFilmsMusique = NbPretsEnCours = NbEmprunteurs = NbDivXHD = 0;
    NbBluRay3D = NbBluRay4K = NbBluRay4K3D = NbBluRaySimple = 0;
    NbDivX4K = NbDivX4KLight = NbDivXHDLight = NbDivXSD = NbDVDSimpleFace = NbDVDDoubleFace = 0;

    NbK7 = versions(QStringLiteral("select k7,Count([k7]) AS cpt from movie where k7>'0' group by k7 order by k7"),
                    QStringLiteral("k7"));
    NbCassettes = lignes(QStringLiteral("select distinct num from k7 where id='1' or id='2'"));
    NbFilmsVus = cpt(QStringLiteral("select vu, count([vu]) as cpt from movie where vu='1' group by vu"));
    NbCDV = versions(QStringLiteral("select cdv,Count([cdv]) AS cpt from movie where cdv>'0' group by cdv order by cdv"),
                     QStringLiteral("cdv"));
    NbBluRay = cpt(QStringLiteral(
        "select dvdbr,Count([dvdbr]) AS cpt from movie where dvdbr='1' group by dvdbr order by dvdbr"));
    NbDVDHD = cpt(QStringLiteral(
        "select dvdhd,Count([dvdhd]) AS cpt from movie where dvdhd='1' group by dvdhd order by dvdhd"));
    NbDVD = cpt(QStringLiteral("select dvd,Count([dvd]) AS cpt from movie where dvd='1' group by dvd order by dvd"));
    NbNumDVD = lignes(QStringLiteral("select distinct numdvd from k7 where id='5'"));
    NbNumBluRay = lignes(QStringLiteral("select distinct ") + numBR + QStringLiteral(" from k7 where id='7'"));
    NbNumDVDHD = lignes(QStringLiteral("select distinct ") + numHD + QStringLiteral(" from k7 where id='6'"));
    NbDivX = cpt(QStringLiteral("select divx,Count([divx]) AS cpt from movie where divx='1' group by divx order by divx"));
    NbNumDivX = lignes(QStringLiteral("select * from divx where d_titre_dvd is null or trim(d_titre_dvd)=''"))
                + lignes(QStringLiteral("select distinct d_titre_dvd from divx where trim(d_titre_dvd)<>''"));
    NbFilmsBA = cpt(QStringLiteral("select Count([titre]) AS cpt from movie where trim(rep_ima)<>'' or "
                                   "(trim(titraf)<>'' and rep_dvd>'0') or trim(yt_idvideo)<>''"));
    NbFilmsK7DivX = cpt(QStringLiteral("select Count([titre]) AS cpt from movie where k7>'0' or divx>'0'"));
    NbFilmsMusique = qint32(cpt(QStringLiteral("select Count(*) AS cpt from movie where wavefic<>'' or audio_titre<>''")));
    NbPretsEnCours = qint32(cpt(QStringLiteral("select Count(*) AS cpt from histopret where h_encours='1'")));
    NbEmprunteurs = qint32(BaseFilms->openRecordset(QStringLiteral("adresse"), Dao::RecordsetType::Table)->recordCount());
    NbDivXHD = qint32(cpt(QStringLiteral("select Count(*) AS cpt from divx where hd>'0' and [hdlight]='0'")));
    NbBluRay3D = cpt(QStringLiteral("select Count(*) AS cpt from k7 where [id]='7' and [en3D]>'0' and [en4K]='0'"));
    NbBluRay4K = cpt(QStringLiteral("select Count(*) AS cpt from k7 where [id]='7' and [en4K]>'0' and [en3D]='0'"));
    NbBluRay4K3D = cpt(QStringLiteral("select Count(*) AS cpt from k7 where [id]='7' and [en4K]>'0' and [en3D]>'0'"));
    NbBluRaySimple = cpt(QStringLiteral("select Count(*) AS cpt from k7 where [id]='7' and [en4K]='0' and [en3D]='0'"));
    NbDivX4K = cpt(QStringLiteral("select Count(*) AS cpt from divx where [en4K]>'0' and [en4KLight]='0'"));
    NbDivX4KLight = cpt(QStringLiteral("select Count(*) AS cpt from divx where [en4K]>'0' and [en4KLight]='1'"));
    NbDivXHDLight = cpt(QStringLiteral("select Count(*) AS cpt from divx where [HD]>'0' and [HDlight]='1'"));
    NbDivXSD = cpt(QStringLiteral("select Count(*) AS cpt from divx where [HD]='0' and [en4k]='0'"));
    NbDVDSimpleFace = lignes(QStringLiteral("select * from k7 where id='5' and Face = '0'"));
    NbDVDDoubleFace = lignes(QStringLiteral("select * from k7 where id='5' and Face <> '0'"));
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
        const int gauche = Forms::left(progression);
        Forms::setWidth(progression,
                        std::max(0, Forms::left(control("ButtonEx1", 0)) - 300 - Forms::width(nbFilms) - gauche));
        Forms::setLeft(nbFilms, gauche + Forms::width(progression) + 80);
        // An empty base has no share: the bar stays empty rather than dividing by zero.
        const long part = NbFilms > 0 ? long(double(NbFilmsSelection) / double(NbFilms) * 100.0) : 0;
        Forms::setText(control("BarPourcent"), QStringLiteral("(") + QString::number(part) + QStringLiteral("%)"));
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
