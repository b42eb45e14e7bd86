#include "Apercu.h"
#include "BaseImpression.h"
#include "Dialogues.h"
#include "Brouillon.h"
#include "Etat.h"
#include "FilmsImprimes.h"
#include "Listes.h"
#include "Printer.h"
#include "Sortie.h"
#include "TestMain.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

using namespace Videotheque;
using namespace Videotheque::impression;

// The films of a long list, read once in memory, print as those of a short list looked up one
// by one through RsFilms: the same film for a title, the same supports text (with and without
// the numbers), the same directors, on a base whose rows hold what a seek settles (titles that
// differ by case or accents, two discs of a kind, two video files, outer blanks).
class TestFilmsImprimes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void commeFilmParFilm_data();
    void commeFilmParFilm();
    void longueListeComplete();
    void distributionDesFiches();
    void fichesRelues();
    void resultatParSignets_data();
    void resultatParSignets();
    void apercuPendantLaListe_data();
    void apercuPendantLaListe();

private:
    QStringList m_remplissage;
};

namespace {

// The films looked for past the ordinary ones, and what each is there for.
const QStringList Particuliers{
    QStringLiteral("ÉTÉ MEURTRIER (L')"), // its tape and DVD rows spelt "ete meurtrier (l')"
    QStringLiteral("DEUX DVD"),           // two DVD rows: the first written gives the number
    QStringLiteral("deux fichiers"),      // asked in another case; two video files, the first not HD
    QStringLiteral("FICHIER ABSENT"),     // a video file flag without a `divx` row
    QStringLiteral("FICHIER HD"),         // its video file titled in small letters
    QStringLiteral("BLU-RAY SERIE"),      // DVD HD and Blu-Ray numbers in their own series
    QStringLiteral("CODES INCONNUS"),     // support rows of code "8" and "" count for nothing
    QStringLiteral("SANS REALISATEUR"),   // Null director, empty composer
    QStringLiteral("INTROUVABLE"),        // no such film
};

// Directors and composers (when read) as stored, then the supports text.
QString Decrit(bool trouve, const FilmImprime &f, bool personnes)
{
    if (!trouve)
        return QStringLiteral("(absent)");
    if (!personnes)
        return f.supports;
    const auto t = [](const cv::Value &v) { return v.isNull() ? QStringLiteral("Null") : QLatin1Char('"') + v.toString() + QLatin1Char('"'); };
    return t(f.real) + QLatin1Char('|') + t(f.compositeur) + QLatin1Char('|') + f.supports;
}

} // namespace

void TestFilmsImprimes::initTestCase()
{
    RegistreVideotheque::OuvreCles();
    RepData = cvtest::DossierDonnees();
    BruitageActif = false;
    Utilisateur = QStringLiteral("Paul");
    const QString chemin = RepData + QStringLiteral("BDD_FilmsImprimes.mdb");
    {
        cvtest::BaseBuilder b(chemin);
        // Enough ordinary films for a list to be read in memory.
        for (int i = 0; i < 100; ++i) {
            const QString titre = QStringLiteral("FILM %1").arg(i, 3, 10, QLatin1Char('0'));
            m_remplissage << titre;
            b.film(titre, {{"real", "Nom, Prénom"}, {"k7", "1"}}).k7(titre, "1", i + 1);
        }
        b.film(QStringLiteral("ÉTÉ MEURTRIER (L')"), {{"real", "Becker, Jean"}, {"compositeur", "Delerue, Georges"}})
            .k7(QStringLiteral("ete meurtrier (l')"), "1", 41)
            .k7(QStringLiteral("Été Meurtrier (L')"), "5", 42);
        b.film(QStringLiteral("DEUX DVD"), {{"real", "Un,"}}).k7(QStringLiteral("DEUX DVD"), "5", 51).k7(QStringLiteral("deux dvd"), "5", 52);
        b.film(QStringLiteral("DEUX FICHIERS"), {{"divx", "1"}})
            .divx(QStringLiteral("Deux Fichiers"), {{"hd", "0"}})
            .divx(QStringLiteral("DEUX FICHIERS"), {{"hd", "3"}});
        b.film(QStringLiteral("FICHIER ABSENT"), {{"divx", "1"}});
        b.film(QStringLiteral("FICHIER HD"), {{"divx", "1"}}).divx(QStringLiteral("fichier hd"), {{"hd", "2"}});
        b.film(QStringLiteral("BLU-RAY SERIE"), {{"dvdbr", "1"}, {"dvdhd", "1"}})
            .k7(QStringLiteral("BLU-RAY SERIE"), "7", 0, {{"numdvd", 0}, {"numdvdbr", 71}})
            .k7(QStringLiteral("BLU-RAY SERIE"), "6", 0, {{"numdvd", 0}, {"numdvdhd", 61}});
        b.film(QStringLiteral("CODES INCONNUS"))
            .k7(QStringLiteral("CODES INCONNUS"), "8", 81)
            .k7(QStringLiteral("CODES INCONNUS"), "", 82)
            .k7(QStringLiteral("CODES INCONNUS"), "2", 83);
        b.film(QStringLiteral("SANS REALISATEUR"), {{"compositeur", ""}});
        // Casts whose names are turned and trimmed: from their bytes, or from their text when
        // an end is not plain ASCII.
        b.film(QStringLiteral("DISTRIBUTION 1"), {{"acteur1", "Weaver, Sigourney"}, {"acteur2", "Madonna"}});
        b.film(QStringLiteral("DISTRIBUTION 2"), {{"acteur1", "Nom,"}, {"acteur2", ",Prénom"}, {"acteur3", "  Blancs  ,  Autour  "}});
        b.film(QStringLiteral("DISTRIBUTION 3"),
               {{"acteur1", "Bouchez, Élodie"}, {"acteur2", "Çédille"}, {"acteur3", ""}, {"acteur4", "Ford, Harrison"}});
        b.film(QStringLiteral("DISTRIBUTION 4"), {{"acteur1", "\tTab, Un"}, {"acteur2", "Deux\u00A0"}});
        b.film(QStringLiteral("DISTRIBUTION 5"), {{"acteur1", "Seul,"}, {"acteur2", "Ford, Harrison"}});
        b.ferme();
    }
    BaseFilms = Dao::Database::open(chemin);
    BaseEnEcriture = true;
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->moveFirst();
}

void TestFilmsImprimes::commeFilmParFilm_data()
{
    QTest::addColumn<bool>("personnes");
    QTest::addColumn<bool>("numeros");
    QTest::addColumn<bool>("seriesSeparees");
    QTest::newRow("titres simples") << false << false << false;
    QTest::newRow("titres avec numeros") << false << true << false;
    QTest::newRow("numeros en series separees") << false << true << true;
    QTest::newRow("fiches") << true << false << false;
}

void TestFilmsImprimes::commeFilmParFilm()
{
    QFETCH(bool, personnes);
    QFETCH(bool, numeros);
    QFETCH(bool, seriesSeparees);
    NumDVDHDSepares = NumBluRaySepares = seriesSeparees;
    const bool supports = !personnes;
    // The short list: each film looked up one by one.
    QStringList attendus;
    {
        FilmsImprimes courte(personnes, supports, numeros);
        for (const QString &t : Particuliers) {
            FilmImprime f;
            const bool trouve = courte.cherche(t, f);
            attendus << t + QStringLiteral(" = ") + Decrit(trouve, f, personnes);
        }
    }
    // The long list: the same films past the ordinary ones, read in memory.
    FilmsImprimes longue(personnes, supports, numeros);
    for (const QString &t : m_remplissage) {
        FilmImprime f;
        QVERIFY(longue.cherche(t, f));
    }
    QStringList vus;
    for (const QString &t : Particuliers) {
        FilmImprime f;
        const bool trouve = longue.cherche(t, f);
        vus << t + QStringLiteral(" = ") + Decrit(trouve, f, personnes);
    }
    QCOMPARE(vus, attendus);
    // What the one-by-one reading gives, for the cases that settle it.
    if (numeros && !seriesSeparees) {
        QCOMPARE(attendus.at(0), QStringLiteral("ÉTÉ MEURTRIER (L') =  {K7 41}, {DVD 42}"));
        QCOMPARE(attendus.at(1), QStringLiteral("DEUX DVD =  {DVD 51}"));
        QCOMPARE(attendus.at(2), QStringLiteral("deux fichiers =  {DivX}"));
        QCOMPARE(attendus.at(3), QStringLiteral("FICHIER ABSENT =  {DivX}"));
        QCOMPARE(attendus.at(4), QStringLiteral("FICHIER HD =  {DivX HD}"));
        QCOMPARE(attendus.at(6), QStringLiteral("CODES INCONNUS =  {K7 83}"));
        QCOMPARE(attendus.at(8), QStringLiteral("INTROUVABLE = (absent)"));
    }
    if (numeros && seriesSeparees)
        QCOMPARE(attendus.at(5), QStringLiteral("BLU-RAY SERIE =  {DVDHD 61}, {DVDBR 71}"));
    if (personnes)
        QCOMPARE(attendus.at(7), QStringLiteral("SANS REALISATEUR = Null|\"\"|"));
}

// The whole list written to `jaquette` by either reading: the same rows.
void TestFilmsImprimes::longueListeComplete()
{
    NumDVDHDSepares = NumBluRaySepares = false;
    DemandeListe d;
    d.type = 4;
    d.texteEntete = QStringLiteral(" ");
    const auto lignes = [] {
        return cvtest::Lignes(*BaseFilms, QStringLiteral("SELECT titre, real, compo, champindex FROM jaquette ORDER BY rowid"));
    };
    {
        Brouillon b;
        QCOMPARE(RemplitListe(d, b).lignes, cvtest::Lignes(*BaseFilms, QStringLiteral("SELECT count(*) FROM movie")).at(0).at(0).toLong());
    }
    const QList<QStringList> longue = lignes();
    // Each film alone (a list of one film: looked up one by one), numbered as in the list.
    for (int i = 0; i < longue.size(); ++i) {
        std::unique_ptr<Dao::Recordset> seul = BaseFilms->openRecordset(QStringLiteral("SELECT ? AS titre"),
                                                                         Dao::RecordsetType::Snapshot, {longue.at(i).at(0)});
        DemandeListe un = d;
        un.type = 3;
        un.source = seul.get();
        {
            Brouillon b;
            RemplitListe(un, b);
        }
        QStringList attendue = lignes().value(0);
        attendue[1] = QString::number(i + 1);
        QCOMPARE(longue.at(i), attendue);
    }
}

// The cast of a card: each name as "Prénom Nom" without outer white space, the empty ones
// left out, in the order of the columns.
void TestFilmsImprimes::distributionDesFiches()
{
    const QStringList titres{QStringLiteral("DISTRIBUTION 1"), QStringLiteral("DISTRIBUTION 2"), QStringLiteral("DISTRIBUTION 3"),
                             QStringLiteral("DISTRIBUTION 4"), QStringLiteral("DISTRIBUTION 5")};
    QStringList selects;
    Dao::Params p;
    for (const QString &t : titres) {
        selects << QStringLiteral("SELECT ? AS titre");
        p.push_back(t);
    }
    std::unique_ptr<Dao::Recordset> source =
        BaseFilms->openRecordset(selects.join(QStringLiteral(" UNION ALL ")), Dao::RecordsetType::Snapshot, p);
    DemandeListe d;
    d.type = 3;
    d.disposition = Disposition::Fiches;
    d.infosSupport = false;
    d.source = source.get();
    {
        Brouillon b;
        QCOMPARE(RemplitListe(d, b).lignes, 5L);
    }
    const QSet<QString> noms{QStringLiteral("titre"), QStringLiteral("film.acteurs")};
    BaseBrouillon brouillon;
    const Impression::Donnees lues = LitBrouillon(brouillon.base(), BaseFilms.get(), &noms);
    const qsizetype acteurs = lues.colonnes.indexOf(QStringLiteral("film.acteurs"));
    QVERIFY(acteurs >= 0);
    QStringList vues;
    for (qsizetype i = 0; i < lues.nombre(); ++i)
        vues << lues.valeur(i, acteurs);
    QCOMPARE(vues, (QStringList{QStringLiteral("Sigourney Weaver, Madonna"), QStringLiteral("Nom, Prénom, Autour   Blancs"),
                                QStringLiteral("Élodie Bouchez, Çédille, Harrison Ford"), QStringLiteral("Un \tTab, Deux"),
                                QStringLiteral("Seul, Harrison Ford")}));
}

// The cards' film columns read again when needed (every film along the table for the layout,
// then a page's films) give the values read with the rows, and the same printout: summaries
// that wrap on one to many lines or are empty (their element left out), casts turned from
// their bytes or their text, a row whose film is not there.
void TestFilmsImprimes::fichesRelues()
{
    const QString mots = QStringLiteral("une histoire de cinéma où chacun cherche longtemps sa place dans la ville, "
                                        "puis revient vers les siens après bien des détours");
    for (int i = 0; i < m_remplissage.size(); ++i) {
        QString resume;
        for (int r = 0; r < i % 7; ++r)
            resume += (r ? QStringLiteral(" ") : QString()) + mots;
        if (i % 11 == 3)
            resume = QStringLiteral("Avant-guerre : un récit à mi-chemin"); // a hyphen: laid out by Qt
        BaseFilms->execute(QStringLiteral("UPDATE movie SET resume = ?, annee = ?, duree = ?, acteur1 = ? WHERE titre = ?"),
                           {resume.isEmpty() ? cv::Value::null() : cv::Value(resume), QString::number(1930 + i),
                            i % 5 ? cv::Value(QString::number(80 + i)) : cv::Value::null(),
                            i % 3 ? cv::Value(QStringLiteral("Acteur, Numéro %1").arg(i)) : cv::Value(QStringLiteral(" Élan, Ève")),
                            m_remplissage.at(i)});
    }
    DemandeListe d;
    d.type = 4;
    d.texteEntete = QStringLiteral(" ");
    d.disposition = Disposition::Fiches;
    d.infosSupport = false;
    {
        Brouillon b;
        RemplitListe(d, b);
        b.ajoute({{QStringLiteral("titre"), QStringLiteral("INTROUVABLE")}, {QStringLiteral("champindex"), QStringLiteral("Z")}});
        b.valide();
    }
    const auto modele = Impression::LitModele(CheminModele(ModeleFichesResume));
    QVERIFY(modele);
    const QSet<QString> noms = Impression::Emplacements(*modele);
    BaseBrouillon base;
    const Impression::Donnees lues = LitBrouillon(base.base(), BaseFilms.get(), &noms);
    const Impression::Donnees relues = LitBrouillon(base.base(), BaseFilms.get(), &noms, true);
    QVERIFY(!lues.differees);
    QVERIFY(relues.differees);
    QCOMPARE(relues.colonnes, lues.colonnes);
    QCOMPARE(relues.nombre(), lues.nombre());
    QVERIFY(lues.nombre() > 100);
    const auto &colonnes = relues.differees->colonnes;
    QCOMPARE(qsizetype(colonnes.size()), qsizetype(5)); // annee, genre, duree, resume, the cast
    // Every row along the table, then a few rows as a page asks for them.
    const auto compare = [&](const std::vector<qsizetype> *lignes) {
        QHash<qsizetype, QStringList> vus;
        relues.differees->lit(lignes, [&](qsizetype l, std::size_t k, const char *t, qsizetype n) {
            QStringList &v = vus[l];
            QCOMPARE(qsizetype(k), v.size());
            v << QString::fromUtf8(t, n);
        });
        QCOMPARE(vus.size(), lignes ? qsizetype(lignes->size()) : lues.nombre());
        for (auto it = vus.cbegin(); it != vus.cend(); ++it) {
            QStringList attendus;
            for (const qsizetype c : colonnes)
                attendus << lues.valeur(it.key(), c);
            QCOMPARE(it.value(), attendus);
        }
    };
    compare(nullptr);
    const std::vector<qsizetype> page{3, 4, 5, lues.nombre() - 1};
    compare(&page);
    // The same pages with the same texts.
    QTemporaryDir dossier;
    QStringList textes;
    for (const Impression::Donnees *donnees : {&lues, &relues}) {
        const QString pdf = dossier.filePath(QStringLiteral("fiches%1.pdf").arg(textes.size()));
        Impression::Printer p;
        p.choisitPdf(pdf);
        QString erreur;
        QVERIFY2(DessineEtat(ModeleFichesResume, p, false, nullptr, &erreur, donnees), qPrintable(erreur));
        textes << cvtest::TextePdf(pdf);
    }
    QVERIFY(textes.at(0).contains(QStringLiteral("Numéro 98")));
    QVERIFY(textes.at(0).contains(QStringLiteral("Avant-guerre")));
    QVERIFY(textes.at(0).contains(QStringLiteral("Page 1 / ")));
    QCOMPARE(textes.at(1), textes.at(0));
}

void TestFilmsImprimes::resultatParSignets_data()
{
    QTest::addColumn<QString>("sql");
    // Most films of their span (read along the table), in an order that is not the table's.
    QTest::newRow("en parcourant") << QStringLiteral("SELECT * FROM movie WHERE titre LIKE 'FILM*' ORDER BY titre DESC");
    // A few films far apart (each read by its rowid).
    QTest::newRow("un par un") << QStringLiteral("SELECT * FROM movie WHERE titre IN ('FILM 003', 'DISTRIBUTION 2', 'FILM 097', "
                                                 "'FILM EFFACE') ORDER BY titre");
}

// A search result's titles read from the film table by its bookmarks write the rows its walk
// writes: in its order, a film deleted since the search passed over.
void TestFilmsImprimes::resultatParSignets()
{
    QFETCH(QString, sql);
    BaseFilms->execute(QStringLiteral("INSERT INTO movie (titre) VALUES ('FILM EFFACE')"));
    std::unique_ptr<Dao::Recordset> resultat = BaseFilms->openRecordset(sql, Dao::RecordsetType::Dynaset);
    resultat->moveLast();
    const long trouves = resultat->recordCount();
    resultat->moveFirst();
    resultat->moveNext();
    const QString courant = resultat->value(QStringLiteral("titre")).toString();
    BaseFilms->execute(QStringLiteral("DELETE FROM movie WHERE titre = 'FILM EFFACE'"));
    DemandeListe d;
    d.type = 3;
    d.texteEntete = QStringLiteral(" ");
    d.source = resultat.get();
    QList<QList<QStringList>> lignes;
    for (const bool signets : {false, true}) {
        d.sourceDeFilms = signets;
        {
            Brouillon b;
            RemplitListe(d, b);
        }
        lignes << cvtest::Lignes(*BaseFilms, QStringLiteral("SELECT titre, real, compo, champindex FROM jaquette ORDER BY rowid"));
        QCOMPARE(resultat->value(QStringLiteral("titre")).toString(), courant); // the source left where it was
    }
    QCOMPARE(lignes.at(0).size(), trouves - 1);
    QCOMPARE(lignes.at(1), lignes.at(0));
}

void TestFilmsImprimes::apercuPendantLaListe_data()
{
    QTest::addColumn<int>("disposition");
    QTest::newRow("titres") << int(Disposition::TitresSimples);
    QTest::newRow("fiches") << int(Disposition::Fiches);
}

// The preview of a long list shows its first pages while the rest is written: "…" after their
// count, no print yet; then the whole list, its pages those the filled tables give. Closed
// while the list is written, it ends the list quietly. So does the preview of the filled tables.
void TestFilmsImprimes::apercuPendantLaListe()
{
    QFETCH(int, disposition);
    if (!cvtest::Lignes(*BaseFilms, QStringLiteral("SELECT count(*) FROM movie WHERE titre LIKE 'SUITE %'")).at(0).at(0).toInt()) {
        // Enough films for the list to go on past its first pages.
        BaseFilms->beginTrans();
        for (int i = 0; i < 600; ++i)
            BaseFilms->execute(QStringLiteral("INSERT INTO movie (titre, resume) VALUES (?, ?)"),
                               {QStringLiteral("SUITE %1").arg(i, 3, 10, QLatin1Char('0')),
                                QStringLiteral("Un résumé de quelques mots pour la fiche numéro %1").arg(i)});
        BaseFilms->commitTrans();
    }
    DemandeListe d;
    d.type = 4;
    d.texteEntete = QStringLiteral(" ");
    d.disposition = Disposition(disposition);
    d.infosSupport = false;
    const long films = cvtest::Lignes(*BaseFilms, QStringLiteral("SELECT count(*) FROM movie")).at(0).at(0).toLong();
    const auto remplit = [&](Brouillon &b) { return RemplitListe(d, b); };
    const auto jaquette = [] { return cvtest::Lignes(*BaseFilms, QStringLiteral("SELECT count(*) FROM jaquette")).at(0).at(0).toLong(); };

    // The pages of the filled tables.
    int attendues = 0;
    {
        Brouillon b;
        RemplitListe(d, b);
        b.valide();
        const auto modele = Impression::LitModele(CheminModele(ModeleDeDisposition(d.disposition, d.avecResume)));
        QVERIFY(modele);
        const QSet<QString> noms = Impression::Emplacements(*modele);
        BaseBrouillon base;
        const Impression::Donnees lues =
            LitBrouillon(base.base(), modele->liaison.isEmpty() ? nullptr : BaseFilms.get(), &noms, true);
        Impression::Printer p;
        Impression::PrepareImprimante(*modele, p);
        p.choisitPdf(QDir::temp().filePath(QStringLiteral("apercuPendantLaListe.pdf")));
        Impression::DocumentEtat document(*modele, lues, p);
        document.miseEnPage();
        attendues = document.nombre();
    }
    QVERIFY(attendues > 3);

    struct Vu
    {
        QString enCours, fin;
        bool imprimable = true;
        int premiere = 0;
    } vu;
    bool fermer = false;
    QTimer guet;
    guet.setInterval(0);
    connect(&guet, &QTimer::timeout, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *a = qobject_cast<Impression::Apercu *>(w);
            if (!a || !a->isVisible())
                continue;
            auto *imprimer = a->findChild<QAction *>(QStringLiteral("printer"));
            if (!a->complet()) {
                if (vu.enCours.isEmpty()) {
                    a->grab();
                    vu.enCours = a->texteNombrePages();
                    vu.imprimable = imprimer && imprimer->isEnabled();
                    vu.premiere = a->pagesDessinees();
                }
                if (fermer)
                    a->reject();
                return;
            }
            vu.fin = a->texteNombrePages();
            if (imprimer && imprimer->isEnabled())
                vu.fin += QStringLiteral(" imprimable");
            a->reject();
        }
    });
    guet.start();
    {
        Dialogues::Script rien; // no message
        QVERIFY(ImprimeAvec(remplit, true, nullptr));
    }
    QVERIFY2(vu.enCours.endsWith(QStringLiteral("…")), qPrintable(vu.enCours));
    QVERIFY(vu.enCours != QStringLiteral("/ 0…"));
    QVERIFY(!vu.imprimable);
    QVERIFY(vu.premiere >= 1);
    QCOMPARE(vu.fin, QStringLiteral("/ %1 imprimable").arg(attendues));
    QCOMPARE(jaquette(), films);

    vu = {};
    fermer = true;
    {
        Dialogues::Script rien;
        QVERIFY(!ImprimeAvec(remplit, true, nullptr));
    }
    QVERIFY(!vu.enCours.isEmpty());
    QVERIFY(vu.fin.isEmpty());
    QCOMPARE(jaquette(), 0L);

    // The filled tables' preview (a window's second « Aperçu »): its first pages, then the whole.
    {
        Brouillon b;
        RemplitListe(d, b);
        b.valide();
    }
    vu = {};
    fermer = false;
    {
        Dialogues::Script rien;
        QVERIFY(ImprimeEtat(ModeleDeDisposition(d.disposition, d.avecResume), true, nullptr));
    }
    QVERIFY2(vu.enCours.endsWith(QStringLiteral("…")), qPrintable(vu.enCours));
    QVERIFY(!vu.imprimable);
    QCOMPARE(vu.fin, QStringLiteral("/ %1 imprimable").arg(attendues));
    QCOMPARE(jaquette(), films);
}

CV_TEST_MAIN(TestFilmsImprimes)
#include "tst_filmsimprimes.moc"
