/*
 * Fills the scratch tables through RemplitListe, reads them back with plain SQL and compares them
 * with literal rows, then takes whole printouts to a PDF whose text is searched. A Brouillon is
 * scoped around each fill: its end closes the transaction, so the tables are read after the block.
 * The cases share one collection base through the globals BaseFilms, RsFilms and TitreEnCours, and
 * it is not rebuilt between them. A case that adds supports or films, changes a film's flags or
 * moves the index of RsFilms therefore puts things back before it ends. Messages to the user are
 * answered by a Dialogues::Script set up before the call that shows them.
 */
#include "BaseImpression.h"
#include "Brouillon.h"
#include "Dialogues.h"
#include "Listes.h"
#include "Printer.h"
#include "Sortie.h"
#include "Systeme.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <stdexcept>

using namespace Videotheque;
using namespace Videotheque::impression;

// The list printouts on a small fixed base: for each print type, the rows written to
// `jaquette` (titre | real | compo | champindex) and the header of `infosed`; the scratch
// tables on a read-only base and on a base whose tables are too narrow; the report drawn to a
// PDF and read back.
class TestListesImpression : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs these slots in the order they are declared, initTestCase once before the
    // others. A slot ending in _data fills the table of the slot of the same name, which then runs
    // once per row, with init called before each run.
    void initTestCase();
    void init();
    void lignesParType_data();
    void lignesParType();
    void filmCourantRemisEnPlace();
    void infosDivx_data();
    void infosDivx();
    void supports_data();
    void supports();
    void supportsAuDelaDesPremieresLignes();
    void datesIllisibles();
    void colonnesAssezLarges();
    void baseEnLectureSeule();
    void rienATrouverEtDeuxImpressions();
    void lignesEnUneTransaction();
    void etatEnPdf();
    void colonnesNommeesSeules();
    void modelesEnPdf_data();
    void modelesEnPdf();

private:
    static QList<QStringList> Jaquette(Dao::Database &db);
    static QStringList Entete(Dao::Database &db);
};

// The rows come in rowid order, that is the order in which they were written, so comparing lists
// also checks the sort. The base is a parameter because the scratch tables are not always in
// BaseFilms: baseEnLectureSeule reads the private one. Callers rely on the column positions, 0 for
// titre and 2 for compo.
QList<QStringList> TestListesImpression::Jaquette(Dao::Database &db)
{
    return cvtest::Lignes(db, QStringLiteral("SELECT titre, real, compo, champindex FROM jaquette ORDER BY rowid"));
}

QStringList TestListesImpression::Entete(Dao::Database &db)
{
    const auto l = cvtest::Lignes(db, QStringLiteral("SELECT txted, txted2, util FROM infosed"));
    // An empty `infosed` gives an empty list, so callers that pick one text use value(), which
    // then returns an empty string, where at() would go out of range.
    return l.isEmpty() ? QStringList() : l.first();
}

void TestListesImpression::initTestCase()
{
    cvtest::PrepareImpression();
}

void TestListesImpression::init()
{
    // A base already open for writing is kept as the preceding run left it. The reopening serves
    // after baseEnLectureSeule: a failed check leaves that test at once, before its last line
    // opens the writable base again, and the next case must still be able to write.
    if (!BaseFilms || BaseFilms->isReadOnly())
        cvtest::OuvreBaseImpression();
}

// Each expected line is titre|real|compo|champindex joined by bars. With the titles-only layout,
// real holds the rank and compo the supports text or a single blank: "ALIEN|1| | 'Ridley Scott'"
// is film 1, no supports asked for, and the director turned round and quoted. With the cards
// layout, real and compo hold the director and the composer.
void TestListesImpression::lignesParType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("nomChamp");
    QTest::addColumn<QString>("valeurChamp");
    QTest::addColumn<QString>("entete");
    QTest::addColumn<int>("disposition");
    QTest::addColumn<bool>("infos");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QStringList>("infosed");
    // The test table holds plain ints, so the layouts are cast here and turned back into
    // Disposition by lignesParType.
    const int simples = int(Disposition::TitresSimples);
    const int fiches = int(Disposition::Fiches);
    const QString p = QStringLiteral("Paul");

    // The walk stops at GLADIATOR, whose director differs by case only.
    QTest::newRow("1 realisateur") << 1 << "real" << "Scott, Ridley" << "du réalisateur" << simples << false
                                   << QStringList{"ALIEN|1| | 'Ridley Scott'", "BLADE RUNNER|2| | 'Ridley Scott'"}
                                   << QStringList{"du réalisateur", "", p};
    QTest::newRow("1 annee en fiches") << 1 << "annee" << "1979" << "de l'année" << fiches << true
                                       << QStringList{"ALIEN|Ridley Scott|Jerry Goldsmith| '1979'"}
                                       << QStringList{"de l'année", "", p};
    QTest::newRow("1 valeur sans autre film") << 1 << "genre" << "PEPLUM" << "du genre" << simples << false
                                              << QStringList{"GLADIATOR|1| | 'PEPLUM'"} << QStringList{"du genre", "", p};
    // A field of type 2 given with a value keeps the caller's heading and leaves txted2 empty. Its
    // champindex is 'CD1' without the leading blank that the type 1 lines have.
    QTest::newRow("2 CD-ROM") << 2 << "titre_cd" << "CD1" << "du CD-Rom " << simples << false
                              << QStringList{"ALIEN|1| |'CD1'", "BLADE RUNNER|2| |'CD1'"} << QStringList{"du CD-Rom ", "", p};
    // For a support flag the heading passed in is replaced: "de la vidéothèque" becomes "en DVD
    // Copie", and txted2 gets the matching selection text. There is no value to show, so
    // champindex stays empty.
    QTest::newRow("2 DVD copie") << 2 << "reckdvdcopie" << "" << "de la vidéothèque" << simples << false
                                 << QStringList{"BLADE RUNNER|1| |"} << QStringList{"en DVD Copie", "Sélection : DVD Copie", p};
    QTest::newRow("2 DVD avec supports numerotes")
        << 2 << "reckdvd" << "" << "de la vidéothèque" << simples << true
        << QStringList{"ALIEN|1| {K7 12}, {DVD 3}, {DivX}|"} << QStringList{"en DVD", "Sélection : DVD", p};
    QTest::newRow("2 Blu-Ray 4K 3D") << 2 << "reckdvdbr4K3D" << "" << "" << simples << false
                                     << QStringList{"BLADE RUNNER|1| |"}
                                     << QStringList{"en Blu-Ray 4K 3D", "Sélection : Blu-Ray 4K 3D", p};
    // A selection without any film still writes its header. It is ImprimeListe, not the fill, that
    // tells the user nothing was found, as rienATrouverEtDeuxImpressions checks.
    QTest::newRow("2 Blu-Ray simple sans film") << 2 << "reckdvdbr" << "" << "" << simples << false << QStringList{}
                                                << QStringList{"en Blu-Ray", "Sélection : Blu-Ray", p};
    QTest::newRow("2 collection garde son entete")
        << 2 << "reck70" << "" << "de la vidéothèque" << simples << false
        << QStringList{"ALIEN|1| |", "BLADE RUNNER|2| |", "TEMPS MODERNES (LES)|3| |"}
        << QStringList{"de la vidéothèque", "Sélection : Tous les films avec supports", p};
    // GLADIATOR has a video file only.
    QTest::newRow("2 collection avec fichiers video")
        << 2 << "reck701" << "" << "de la vidéothèque" << simples << false
        << QStringList{"ALIEN|1| |", "BLADE RUNNER|2| |", "GLADIATOR|3| |", "TEMPS MODERNES (LES)|4| |"}
        << QStringList{"de la vidéothèque", "Sélection : Tous les films avec supports", p};
    QTest::newRow("4 tous les films") << 4 << "" << "" << " " << simples << false
                                      << QStringList{"ALIEN|1| |", "BLADE RUNNER|2| |", "GLADIATOR|3| |",
                                                     "TEMPS MODERNES (LES)|4| |", "ZORRO|5| |"}
                                      << QStringList{" ", "Sélection : 'Tous les films'", p};
    // The film whose links are followed is TitreEnCours, which lignesParType sets to ALIEN before
    // the fill. ALIEN is named in the selection text but is not itself a line of the list.
    QTest::newRow("5 films lies") << 5 << "" << "" << "liés" << simples << false << QStringList{"BLADE RUNNER|1| |"}
                                  << QStringList{"liés", "Sélection : Films liés au film ALIEN", p};
    QTest::newRow("8 muets") << 8 << "" << "" << "muets" << simples << false << QStringList{"TEMPS MODERNES (LES)|1| |"}
                             << QStringList{"muets", "Sélection : Films Muets", p};
    QTest::newRow("12 vus") << 12 << "" << "" << " " << simples << false << QStringList{"ALIEN|1| |", "GLADIATOR|2| |"}
                            << QStringList{" ", "Sélection : Films vus", p};
    // ZORRO is neither here nor in the list of type 12 above, so seen and unseen films (2 + 2) do
    // not add up to the five films of type 4.
    QTest::newRow("13 non vus: ni 1 ni 0 dans aucune") << 13 << "" << "" << " " << simples << false
                                                       << QStringList{"BLADE RUNNER|1| |", "TEMPS MODERNES (LES)|2| |"}
                                                       << QStringList{" ", "Sélection : Films non vus", p};
    QTest::newRow("16 moins de 12 ans") << 16 << "" << "" << " " << simples << false
                                        << QStringList{"ALIEN|1| |", "BLADE RUNNER|2| |"}
                                        << QStringList{" ", "Sélection : Interdit aux moins de 12 ans", p};
    QTest::newRow("19 classe X") << 19 << "" << "" << " " << simples << false << QStringList{"ZORRO|1| |"}
                                 << QStringList{" ", "Sélection : Interdit aux moins de 18 ans - Classé X", p};
    // For type 6, nomChamp chooses the support and real holds the support's number instead of a
    // rank, so two films can show the same one, here 12. The expected template is ModeleNumeros
    // whatever the layout, which is why -1 can stand in that column.
    QTest::newRow("6 K7 par numero") << 6 << "1" << "" << "de la vidéothèque triée par n° de K7" << -1 << false
                                     << QStringList{"ALIEN|12| |", "TEMPS MODERNES (LES)|12| |"}
                                     << QStringList{"de la vidéothèque triée par n° de K7",
                                                    "Sélection : 'Tous les films ayant un n° de K7'", p};
    // BLADE RUNNER has a DVD numbered 7 and a Blu-Ray numbered 8 in one common series. Asking for
    // DVDs must give the 7 alone; the 8 belongs to the next row's list.
    QTest::newRow("6 DVD sans les Blu-Ray de la serie") << 6 << "3" << "" << "x" << -1 << false
                                                        << QStringList{"ALIEN|3| |", "BLADE RUNNER|7| |"}
                                                        << QStringList{"x", "Sélection : 'Tous les films ayant un n° de DVD'", p};
    QTest::newRow("6 Blu-Ray dans la serie des DVD") << 6 << "5" << "" << "x" << -1 << false
                                                     << QStringList{"BLADE RUNNER|8| |"}
                                                     << QStringList{"x", "Sélection : 'Tous les films ayant un n° de Blu-Ray'", p};
}

void TestListesImpression::lignesParType()
{
    QFETCH(int, type);
    QFETCH(QString, nomChamp);
    QFETCH(QString, valeurChamp);
    QFETCH(QString, entete);
    QFETCH(int, disposition);
    QFETCH(bool, infos);
    QFETCH(QStringList, lignes);
    QFETCH(QStringList, infosed);
    // Set for every row, though it is the linked films of type 5 that need it, so that no row
    // depends on what another test left in this global.
    TitreEnCours = QStringLiteral("ALIEN");
    DemandeListe d;
    d.type = type;
    d.nomChamp = nomChamp;
    d.valeurChamp = valeurChamp;
    d.texteEntete = entete;
    d.disposition = Disposition(disposition);
    d.infosSupport = infos;
    ResultatListe r;
    {
        // The result is copied out of the block because the Brouillon has to close before the
        // tables are read: what is compared is what remains after its transaction, not rows still
        // pending in it.
        Brouillon b;
        r = RemplitListe(d, b);
    }
    QStringList vues;
    for (const QStringList &l : Jaquette(*BaseFilms))
        vues << l.join(QLatin1Char('|'));
    QCOMPARE(vues, lignes);
    // The count is checked apart from the rows, since callers use it without reading the table
    // again.
    QCOMPARE(r.lignes, long(lignes.size()));
    QCOMPARE(Entete(*BaseFilms), infosed);
    QCOMPARE(r.modele, type == 6 ? ModeleNumeros : ModeleDeDisposition(Disposition(disposition), true));
}

// RsFilms is shared with the rest of the program, so a fill must leave its index, its bookmark and
// its current film as they were. The film of 1936 is chosen because it is not one of the two Scott
// films listed: a cursor left on the last line written would show.
void TestListesImpression::filmCourantRemisEnPlace()
{
    RsFilms->setIndex(QStringLiteral("annee"));
    RsFilms->seek(QStringLiteral("="), {QStringLiteral("1936")});
    // Without a match there would be no defined current film, and the comparisons after the fill
    // would prove nothing.
    QVERIFY(!RsFilms->noMatch());
    const Dao::Bookmark signet = RsFilms->bookmark();
    DemandeListe d;
    d.type = 1;
    d.nomChamp = QStringLiteral("real");
    d.valeurChamp = QStringLiteral("Scott, Ridley");
    {
        Brouillon b;
        QCOMPARE(RemplitListe(d, b).lignes, 2L);
    }
    QCOMPARE(RsFilms->index(), QStringLiteral("annee"));
    QCOMPARE(RsFilms->bookmark(), signet);
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), QStringLiteral("TEMPS MODERNES (LES)"));
    // init does not restore the index, so the order by title is set again here for the tests that
    // follow.
    RsFilms->setIndex(QStringLiteral("titre"));
}

// The expected texts show how the codes read. For d_aq, 1 to 5 go from "Très mauvaise qualité" to
// "Très bonne qualité"; for d_vo, 0 to 3 give VF, Multi, VO and VO/ST; for a disc size, 0 is 650,
// 1 is 700 and 2 is printed as 000.
void TestListesImpression::infosDivx_data()
{
    QTest::addColumn<QString>("champs"); // name=value;...
    QTest::addColumn<bool>("hd");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("un CD de 700") << "d_nbcd=1;d_tcd1=1;d_aq=4;d_vo=0" << false
                                  << "1 CD (700 Mo) - Bonne qualité - Langue : VF";
    // Two discs of the same size name it once. The next row, with sizes 0 and 1, names both as
    // "650 et 700 Mo".
    QTest::newRow("deux CD pareils") << "d_nbcd=2;d_tcd1=1;d_tcd2=1;d_aq=5;d_vo=1" << false
                                     << "2 CD (700 Mo) - Très bonne qualité - Langue : Multi";
    QTest::newRow("deux CD differents") << "d_nbcd=2;d_tcd1=0;d_tcd2=1;d_aq=3;d_vo=2" << false
                                        << "2 CD (650 et 700 Mo) - Qualité moyenne - Langue : VO";
    QTest::newRow("un DVD") << "d_nbcd=1;d_tcd1=2;d_aq=1;d_vo=3" << false << "1 CD (000 Mo) - Très mauvaise qualité - Langue : VO/ST";
    // The size code 3 replaces the whole disc part, count included, by the title of the shared
    // disc, trimmed of its outer blanks.
    QTest::newRow("multi-titres") << "d_nbcd=2;d_tcd1=3;d_titre_dvd= COMPIL ;d_aq=2;d_vo=0" << false
                                  << "(Multi-titres 'COMPIL') - Mauvaise qualité - Langue : VF";
    // An empty disc count reads as 1 and an unknown size as "?". Unknown quality and language
    // leave their text empty but keep their separators, hence the double blank after the first
    // dash.
    QTest::newRow("codes inconnus") << "d_nbcd=;d_tcd1=9;d_aq=;d_vo=7" << false << "1 CD (? Mo) -  - Langue : ";
    // The type of file is taken from the extension and written with one capital, so
    // "gladiator.MKV" gives "Mkv". Unlike the disc text above, a part without a value goes with
    // its separator: in the next row "film" has no extension and the size is a blank, and the line
    // stops at the language.
    QTest::newRow("HD complet") << "hd=3;d_vo=1;d_ficname=gladiator.MKV;d_tfic=4 Go" << true << "Divx HD 1080 - Multi - Mkv - 4 Go";
    QTest::newRow("HD sans fichier ni taille") << "hd=3;d_vo=0;d_ficname=film;d_tfic= " << true << "Divx HD 1080 - VF";
    // The extension starts at the last dot, "a.b.mp4" giving "Mp4". With both 4K flags set, the
    // Light one decides the text.
    QTest::newRow("4K Light") << "hd=4;en4klight=1;en4k=1;d_vo=2;d_ficname=a.b.mp4" << true << "Divx 4KLight 2160 - VO - Mp4";
}

void TestListesImpression::infosDivx()
{
    QFETCH(QString, champs);
    QFETCH(bool, hd);
    QFETCH(QString, attendu);
    Impression::Ligne l;
    for (const QString &c : champs.split(QLatin1Char(';'))) {
        const qsizetype i = c.indexOf(QLatin1Char('='));
        // The pair is cut at its first equals sign. "d_nbcd=" thus inserts the key with an empty
        // value, which is not the same case as a key left out, and "d_tfic= " keeps its blank for
        // InfosDivxHD to deal with. A value cannot hold a semicolon, which separates the pairs.
        l.insert(c.left(i), c.mid(i + 1));
    }
    QCOMPARE(hd ? InfosDivxHD(l) : InfosDivx(l), attendu);
}

void TestListesImpression::supports_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("medias"); // the search window's ticked boxes
    QTest::addColumn<bool>("parDates");
    QTest::addColumn<bool>("ascendant");
    QTest::addColumn<int>("limite");
    QTest::addColumn<QStringList>("trouves"); // the titles of the search result
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QString>("txted");
    QTest::addColumn<QString>("txted2");
    // Times: 1200000000 2008/01/10, 1300000000 2011/03/13, 1400000000 2014/05/13,
    // 1500000000 2017/07/14, 1550000000 2019/02/12, 1600000000 2020/09/13 (twice: purchase
    // text descending, "Mars 2020" before "Avril 2020").
    const QString tri = QStringLiteral("Sélection : 'Supports triés par dates'");
    const QString choisis = QStringLiteral(" supports sélectionnés");
    QTest::newRow("11 descendant") << 11 << "" << true << false << 0 << QStringList{}
                                   << QStringList{"2020/09/13 - ALIEN {K7}|", "2020/09/13 - BLADE RUNNER {Blu-Ray}|",
                                                  "2019/02/12 - ALIEN {DivX}|", "2017/07/14 - ALIEN {DVD}|",
                                                  "2014/05/13 - BLADE RUNNER {DVD}|", "2011/03/13 - TEMPS MODERNES (LES) {K7}|",
                                                  "2008/01/10 - GLADIATOR {DivX}|"}
                                   << choisis << tri;
    // The limit applies after the sort: ascending with a limit of 2 keeps the two oldest of the
    // seven supports. The row above shows that a limit of 0 means no limit.
    QTest::newRow("11 ascendant limite a 2") << 11 << "" << true << true << 2 << QStringList{}
                                             << QStringList{"2008/01/10 - GLADIATOR {DivX}|",
                                                            "2011/03/13 - TEMPS MODERNES (LES) {K7}|"}
                                             << choisis << tri;
    // The titles are not in the order of any expected list: the order of the search result has no
    // say in that of the supports.
    const QStringList tous{"ALIEN", "BLADE RUNNER", "TEMPS MODERNES (LES)", "GLADIATOR", "ZORRO"};
    // Tapes of both codes, by date; the "vo" box only changes the heading.
    QTest::newRow("10 K7 vo par dates") << 10 << "k7,vok7" << true << true << 0 << tous
                                        << QStringList{"2011/03/13 - TEMPS MODERNES (LES)|", "2020/09/13 - ALIEN|"}
                                        << choisis + " en K7 vo" << "Sélection : 'Supports triés par dates des supports'";
    // Sorted by number, a line starts with the number instead of the date, and with one medium
    // asked for it has no tag in braces. The Blu-Ray numbered 8 in the same series stays out.
    QTest::newRow("10 DVD par numero descendant") << 10 << "dvd" << false << false << 0 << QStringList{"ALIEN", "BLADE RUNNER"}
                                                  << QStringList{"7 - BLADE RUNNER|", "3 - ALIEN|"}
                                                  << choisis + " en DVD" << "Sélection : 'Supports triés par n°'";
    QTest::newRow("10 Blu-Ray 3D dans la serie des DVD") << 10 << "dvdbr,br3d" << false << true << 0 << tous
                                                         << QStringList{"8 - BLADE RUNNER|"} << choisis + " en Blu-Ray 3D"
                                                         << "Sélection : 'Supports triés par n°'";
    // One union query, every line dated and tagged, no medium in the heading.
    QTest::newRow("10 DVD et fichiers video") << 10 << "dvd,divx" << false << false << 0
                                              << QStringList{"ALIEN", "BLADE RUNNER", "GLADIATOR"}
                                              << QStringList{"2019/02/12 - ALIEN {DivX}|", "2017/07/14 - ALIEN {DVD}|",
                                                             "2014/05/13 - BLADE RUNNER {DVD}|",
                                                             "2008/01/10 - GLADIATOR {DivX}|"}
                                              << choisis << tri;
    // The result's titles are trimmed, never folded: "alien" is not ALIEN.
    QTest::newRow("10 fichiers video HD, titres exacts") << 10 << "divx,divxhd" << false << true << 0
                                                         << QStringList{" GLADIATOR ", "alien"}
                                                         << QStringList{"2008/01/10 - GLADIATOR|"} << choisis + " en DivX HD"
                                                         << tri;
    // The supports of films outside the result do not count towards the limit.
    QTest::newRow("10 DVD et K7 limite a 2") << 10 << "dvd,k7" << true << true << 2 << QStringList{"ALIEN", "BLADE RUNNER"}
                                             << QStringList{"2014/05/13 - BLADE RUNNER {DVD}|", "2017/07/14 - ALIEN {DVD}|"}
                                             << choisis << tri;
    // ZORRO has no DVD, so the fill succeeds with no line: its error text stays empty and the
    // header is written all the same.
    QTest::newRow("10 aucun support des films trouves") << 10 << "dvd" << true << true << 0 << QStringList{"ZORRO"}
                                                        << QStringList{} << choisis
                                                        << "Sélection : 'Supports triés par dates des supports'";
}

void TestListesImpression::supports()
{
    QFETCH(int, type);
    QFETCH(QString, medias);
    QFETCH(bool, parDates);
    QFETCH(bool, ascendant);
    QFETCH(int, limite);
    QFETCH(QStringList, trouves);
    QFETCH(QStringList, lignes);
    QFETCH(QString, txted);
    QFETCH(QString, txted2);
    DemandeListe d;
    d.type = type;
    d.parDates = parDates;
    d.ascendant = ascendant;
    d.limite = limite;
    d.disposition = Disposition::Aucune;
    const QStringList m = medias.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The search is for whole entries of the list, not parts of the text, so "dvdbr" does not tick
    // the DVD box, nor "vok7" the tape box, nor "divxhd" the video file box.
    d.medias.dvd = m.contains(QLatin1String("dvd"));
    d.medias.dvdbr = m.contains(QLatin1String("dvdbr"));
    d.medias.k7 = m.contains(QLatin1String("k7"));
    d.medias.divx = m.contains(QLatin1String("divx"));
    d.medias.voK7 = m.contains(QLatin1String("vok7"));
    d.medias.br3D = m.contains(QLatin1String("br3d"));
    d.medias.divxHD = m.contains(QLatin1String("divxhd"));
    // The search result: a recordset with a `titre` field, as the search window holds it.
    std::unique_ptr<Dao::Recordset> resultat;
    // Lists of type 11 have no titles here and keep the default source, as they cover every
    // support of the collection.
    if (!trouves.isEmpty()) {
        QStringList selects;
        Dao::Params p;
        for (const QString &t : trouves) {
            // One SELECT per title, joined by UNION ALL so that no title is merged with another:
            // two titles give "SELECT ? AS titre UNION ALL SELECT ? AS titre". The titles are
            // bound as parameters, which keeps the outer blanks of " GLADIATOR " as they are.
            selects << QStringLiteral("SELECT ? AS titre");
            p.push_back(t);
        }
        resultat = BaseFilms->openRecordset(selects.join(QStringLiteral(" UNION ALL ")), Dao::RecordsetType::Snapshot, p);
        // The request holds a bare pointer. The recordset is owned by the variable declared
        // outside this block, so it stays open until the fill is over.
        d.source = resultat.get();
    }
    {
        Brouillon b;
        const ResultatListe r = RemplitListe(d, b);
        QCOMPARE(r.modele, ModeleNumerosDates);
        QVERIFY(r.erreur.isEmpty());
        QCOMPARE(r.lignes, long(lignes.size()));
    }
    // A support line takes up titre and, when too long for it, goes on in compo. The bar between
    // the two shows where the cut falls; the lines expected here fit in titre, hence the bar at
    // their end.
    QStringList vues;
    for (const QStringList &l : Jaquette(*BaseFilms))
        vues << l.at(0) + QLatin1Char('|') + l.at(2);
    QCOMPARE(vues, lignes);
    const QStringList e = Entete(*BaseFilms);
    QCOMPARE(e.value(0), txted);
    QCOMPARE(e.value(1), txted2);
}

// The first rows of a supports list come from a statement of their own, the others from a
// second one: around the seam no support is written twice or left out, however many share a
// date and a title that compares alike; a search result given by its bookmarks (many films of
// its span read along the titles' index, a few one by one) keeps only its own films' supports.
void TestListesImpression::supportsAuDelaDesPremieresLignes()
{
    sqlite3 *db = BaseFilms->handle();
    const auto execute = [db](const QString &sql) { QCOMPARE(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK); };
    // The 470 inserts that follow (210 supports, then 130 films with a support each) form one
    // transaction; SQLite would otherwise commit them one by one.
    execute(QStringLiteral("BEGIN"));
    // 2001/09/09, before every support of the collection; the titles alike but for their case
    // and accents.
    QStringList memeDate;
    const QStringList formes{QStringLiteral("ÉTÉ %1"), QStringLiteral("été %1"), QStringLiteral("Ete %1")};
    // 70 rounds of 3 spellings make 210 supports of one date. As i % 7 leaves 7 titles, 30 of them
    // compare alike for each title and 10 are identical to the letter, so rows that the sort
    // cannot tell apart lie on both sides of almost any seam.
    for (int i = 0; i < 70; ++i) {
        for (const QString &f : formes) {
            execute(QStringLiteral("INSERT INTO k7 (titre, id, numdvd, dtajout, achat) VALUES ('%1', '5', 1, '1000000000', 'Mai')").arg(f.arg(i % 7)));
            memeDate << QStringLiteral("2001/09/09 - ") + f.arg(i % 7) + QStringLiteral(" {DVD}|");
        }
    }
    // A hundred films of 1999, each with a DVD of that date (one under its title and a blank),
    // and films of 1998 with theirs.
    QStringList de1999;
    for (int i = 0; i < 130; ++i) {
        const QString titre = QStringLiteral("FILM %1").arg(i, 3, 10, QLatin1Char('0'));
        execute(QStringLiteral("INSERT INTO movie (titre, annee) VALUES ('%1', '%2')").arg(titre, i < 100 ? QStringLiteral("1999") : QStringLiteral("1998")));
        // Film 5 has its support under "FILM 005 ", with a final blank. It must still be matched
        // to the film "FILM 005", and its line shows the title as the support has it.
        execute(QStringLiteral("INSERT INTO k7 (titre, id, numdvd, dtajout) VALUES ('%1', '5', %2, '1000000000')")
                    .arg(i == 5 ? titre + QLatin1Char(' ') : titre)
                    .arg(i + 10));
        // Films 100 to 129 are of 1998: their supports have the same date but must not appear when
        // the search result is that of 1999.
        if (i < 100)
            de1999 << QStringLiteral("2001/09/09 - ") + (i == 5 ? titre + QLatin1Char(' ') : titre) + QLatin1Char('|');
    }
    execute(QStringLiteral("COMMIT"));
    // The request is taken by value and the Brouillon closes before the rows are read, so the same
    // request can be filled again with another source.
    const auto lignes = [](DemandeListe d) {
        {
            Brouillon b;
            RemplitListe(d, b);
        }
        QStringList vues;
        for (const QStringList &l : Jaquette(*BaseFilms))
            vues << l.at(0) + QLatin1Char('|') + l.at(2);
        return vues;
    };

    DemandeListe parDates;
    parDates.type = 11;
    parDates.disposition = Disposition::Aucune;
    QStringList vues = lignes(parDates);
    // The 210 supports with like titles, the 130 of the numbered films and the 7 of the collection
    // that supports_data lists. A row repeated or lost at the seam changes this total of 347.
    QCOMPARE(vues.size(), 210 + 130 + 7);
    // The order among spellings that compare alike is left open, so both lists are sorted first.
    // Duplicates survive the sort, so one row written twice in place of another is still seen.
    QStringList debut = vues.mid(0, 210), attendu = memeDate;
    debut.sort();
    attendu.sort();
    QCOMPARE(debut, attendu);
    QCOMPARE(vues.at(210), QStringLiteral("2001/09/09 - FILM 000 {DVD}|"));

    DemandeListe resultat;
    resultat.type = 10;
    resultat.parDates = true;
    resultat.medias.dvd = true;
    resultat.sourceDeFilms = true;
    resultat.disposition = Disposition::Aucune;
    for (const char *filtre : {"annee = '1999'", "titre IN ('ALIEN', 'FILM 099')"}) {
        auto source = BaseFilms->openRecordset(QStringLiteral("SELECT * FROM movie WHERE %1 ORDER BY titre").arg(QLatin1String(filtre)),
                                               Dao::RecordsetType::Dynaset);
        // The recordset lives for one turn of the loop, so the pointer is set again before each
        // fill.
        resultat.source = source.get();
        vues = lignes(resultat);
        if (QByteArray(filtre).startsWith("annee"))
            QCOMPARE(vues, de1999);
        else
            QCOMPARE(vues, (QStringList{QStringLiteral("2001/09/09 - FILM 099|"), QStringLiteral("2017/07/14 - ALIEN|")}));
    }
    // Sent through BaseFilms and not the raw handle used above: "DELETE *" and the * wildcard are
    // Access forms that SQLite does not take as such. Both deletions are needed, since later tests
    // count exactly five films.
    BaseFilms->execute(QStringLiteral("DELETE * FROM k7 WHERE dtajout = '1000000000'"));
    BaseFilms->execute(QStringLiteral("DELETE * FROM movie WHERE titre LIKE 'FILM *'"));
}

void TestListesImpression::datesIllisibles()
{
    BaseFilms->execute(QStringLiteral("UPDATE k7 SET dtajout = '' WHERE titre = 'ZORRO'"));
    BaseFilms->execute(QStringLiteral("INSERT INTO k7 (titre, id, num, dtajout) VALUES ('ZORRO', '1', 30, 'hier')"));
    DemandeListe d;
    d.type = 11;
    d.disposition = Disposition::Aucune;
    // Kept from before the attempt, because the header to find afterwards is the one left by
    // whichever printout came last.
    const QStringList avant = Entete(*BaseFilms);
    Dialogues::Script script;
    // The answer has to be queued before ImprimeListe is called, as the message is shown during
    // the call. The script also records the questions, which are checked next.
    script.repond(Dialogues::vbOK);
    QVERIFY(!ImprimeListe(d, false));
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().at(0).titre, QStringLiteral("Classement par dates"));
    QVERIFY(script.questions().at(0).texte.startsWith(QStringLiteral("Erreur de sélection dans les dates des supports.\n")));
    // No row of the list kept, the header as it was.
    QCOMPARE(Jaquette(*BaseFilms).size(), 0);
    QCOMPARE(Entete(*BaseFilms), avant);
    // The support dated "hier" would make any later list by dates stop in the same way.
    BaseFilms->execute(QStringLiteral("DELETE * FROM k7 WHERE titre = 'ZORRO'"));
}

void TestListesImpression::colonnesAssezLarges()
{
    // The template's jaquette is narrow (25 characters of compo): the supports text of a film
    // with every kind of support, with its numbers, is longer.
    BaseFilms->execute(QStringLiteral("INSERT INTO k7 (titre, id, numcdv, dtajout) VALUES ('ALIEN', '3', 1234, '1')"));
    BaseFilms->execute(QStringLiteral("INSERT INTO k7 (titre, id, numdvd, dtajout) VALUES ('ALIEN', '6', 2345, '1')"));
    BaseFilms->execute(QStringLiteral("INSERT INTO k7 (titre, id, numdvd, dtajout) VALUES ('ALIEN', '7', 3456, '1')"));
    BaseFilms->execute(QStringLiteral("UPDATE divx SET hd = '2' WHERE d_titre = 'ALIEN'"));
    DemandeListe d;
    d.type = 2;
    d.nomChamp = QStringLiteral("reckdvd");
    d.infosSupport = true;
    {
        Brouillon b;
        QCOMPARE(RemplitListe(d, b).lignes, 1L);
    }
    // 68 characters, against the 25 of the template's column. The comparison is on the whole text,
    // so a column that was not widened, or a text cut to fit, fails here. It also fixes the order
    // of the supports, with the video file last.
    const QString attendu = QStringLiteral(" {K7 12}, {CDV 1234}, {DVD 3}, {DVDHD 2345}, {DVDBR 3456}, {DivX HD}");
    QCOMPARE(Jaquette(*BaseFilms).value(0).value(2), attendu);
    // The date '1' was given to the three added supports so that this finds them and leaves
    // ALIEN's own tape and DVD, which have other dates.
    BaseFilms->execute(QStringLiteral("DELETE * FROM k7 WHERE dtajout = '1'"));
    // Left at 2, the flag would print {DivX HD} where etatEnPdf expects {DivX}.
    BaseFilms->execute(QStringLiteral("UPDATE divx SET hd = '0' WHERE d_titre = 'ALIEN'"));
}

void TestListesImpression::baseEnLectureSeule()
{
    {
        Brouillon b; // leaves the active base's jaquette empty
    }
    // This comes after the Brouillon above because emptying `jaquette` needs a writable base; the
    // check further down that it has no row depends on that.
    cvtest::OuvreBaseImpression(Dao::OpenMode::ReadOnly);
    DemandeListe d;
    d.type = 8;
    d.texteEntete = QStringLiteral("muets");
    {
        Brouillon b;
        QVERIFY(b.prive());
        QCOMPARE(RemplitListe(d, b).lignes, 1L);
    }
    // The rows are in the private base; the collection base is untouched.
    QCOMPARE(Jaquette(*BaseFilms).size(), 0);
    {
        // Opened once the Brouillon has closed, which shows that the private rows outlast it and
        // can be found again by whoever draws the report.
        BaseBrouillon prive;
        QVERIFY(prive.prive());
        QCOMPARE(Jaquette(prive.base()).value(0).value(0), QStringLiteral("TEMPS MODERNES (LES)"));
    }
    // And the report is drawn from them.
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    QVERIFY(ImprimeEtat(ModeleNumeros, false));
    const QString pdf = Systeme::DossierDocuments() + QStringLiteral("/Liste des films.pdf");
    QVERIFY(cvtest::TextePdf(pdf).contains(QStringLiteral("TEMPS MODERNES (LES)")));
    // etatEnPdf looks for a file of the same name in the same folder, and must not find this one
    // in place of its own.
    QVERIFY(QFile::remove(pdf));
    cvtest::OuvreBaseImpression();
}

void TestListesImpression::rienATrouverEtDeuxImpressions()
{
    DemandeListe d;
    d.type = 4;
    {
        Brouillon b;
        RemplitListe(d, b);
    }
    QCOMPARE(Jaquette(*BaseFilms).size(), 5);
    // The next printout finds nothing: no row of the first one is left, the user is told.
    d.type = 2;
    d.nomChamp = QStringLiteral("reckdvdbr");
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    // The preview is asked for, yet the answer is false and the one message shown is that of the
    // empty selection: no window opens on an empty report. The field is the one for which
    // lignesParType also expects no line.
    QVERIFY(!ImprimeListe(d, true));
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().at(0).texte, QStringLiteral("Aucun film sélectionné"));
    QCOMPARE(script.questions().at(0).titre, QStringLiteral("Sélection des films"));
    QCOMPARE(Jaquette(*BaseFilms).size(), 0);
}

// The rows of a printout are written together: one commit for them all (each row waited for
// the disk on its own, minutes for a list of 100,000 films); a fill that fails leaves none.
void TestListesImpression::lignesEnUneTransaction()
{
    // The scratch tables' layout, given them once.
    {
        Brouillon b;
    }
    // Counting starts after a first Brouillon has opened and closed, so that writes made to lay
    // out the scratch tables are not counted with those of the printout.
    int commits = 0;
    sqlite3_commit_hook(
        BaseFilms->handle(),
        [](void *n) {
            ++*static_cast<int *>(n);
            // SQLite turns the commit into a rollback when this hook returns anything but zero.
            return 0;
        },
        &commits);
    DemandeListe d;
    d.type = 4;
    {
        Brouillon b;
        QCOMPARE(RemplitListe(d, b).lignes, 5L);
        // The explicit commit comes while the Brouillon is still open, and the count is read after
        // it has closed, so the closing must not add a second commit.
        b.valide();
    }
    // The emptying of the last printout's rows, the rows and the header: one write to disk.
    QCOMPARE(commits, 1);
    QCOMPARE(Jaquette(*BaseFilms).size(), 5);
    // Written at the closing too.
    {
        Brouillon b;
        RemplitListe(d, b);
    }
    QCOMPARE(Jaquette(*BaseFilms).size(), 5);
    // A fill that stops on an error leaves no row.
    try {
        Brouillon b;
        RemplitListe(d, b);
        // The exception destroys the Brouillon on its way out, and that closing must not commit as
        // the normal one just above does. The five rows of the printout before are not brought
        // back either: the table ends up empty.
        throw std::runtime_error("arrêt");
    } catch (const std::runtime_error &) {
    }
    QCOMPARE(Jaquette(*BaseFilms).size(), 0);
    // The hook holds the address of a local variable, so it has to be taken off the connection,
    // which stays open, before this function returns.
    sqlite3_commit_hook(BaseFilms->handle(), nullptr, nullptr);
}

void TestListesImpression::etatEnPdf()
{
    DemandeListe d;
    d.type = 1;
    d.nomChamp = QStringLiteral("real");
    d.valeurChamp = QStringLiteral("Scott, Ridley");
    d.texteEntete = QStringLiteral("du réalisateur");
    d.infosSupport = true;
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    QVERIFY(ImprimeListe(d, false));
    QCOMPARE(script.questions().size(), 1);
    const QString pdf = Systeme::DossierDocuments() + QStringLiteral("/Liste des films.pdf");
    QVERIFY(script.questions().at(0).texte.contains(pdf));
    const QString t = cvtest::TextePdf(pdf);
    QVERIFY2(t.contains(QStringLiteral("Liste des films du réalisateur")), qPrintable(t));
    QVERIFY(t.contains(QStringLiteral("'Ridley Scott'")));
    QVERIFY(t.contains(QStringLiteral("ALIEN")));
    // A list of type 1 prints the supports without their numbers; the same film in a list of type
    // 2 reads {K7 12}, {DVD 3}.
    QVERIFY(t.contains(QStringLiteral("{K7}, {DVD}, {DivX}")));
    QVERIFY(t.contains(QStringLiteral("BLADE RUNNER")));
    // Its director differs from the value asked for by case only, so it must not be printed, nor
    // counted in the total of 2.
    QVERIFY(!t.contains(QStringLiteral("GLADIATOR")));
    QVERIFY(t.contains(QStringLiteral("Total : 2 film(s)")));
    QVERIFY(t.contains(QStringLiteral("Collection de Paul")));
    QVERIFY(t.contains(QStringLiteral("Page 1 / 1")));
}

// The rows a report is drawn from hold the columns its template names, the linked film's
// among them, and nothing else of the film (every column of every film before).
void TestListesImpression::colonnesNommeesSeules()
{
    DemandeListe d;
    d.type = 4;
    d.texteEntete = QStringLiteral(" ");
    d.disposition = Disposition::Fiches;
    d.infosSupport = false;
    {
        Brouillon b;
        RemplitListe(d, b);
        // Commits the rows, so that the separate BaseBrouillon opened below reads a finished list.
        b.valide();
    }
    const auto modele = Impression::LitModele(CheminModele(ModeleFichesResume));
    QVERIFY(modele);
    const QSet<QString> noms = Impression::Emplacements(*modele);
    QVERIFY(noms.contains(QStringLiteral("movie.annee")));
    QVERIFY(noms.contains(QStringLiteral("film.acteurs")));
    BaseBrouillon base;
    const Impression::Donnees lues = LitBrouillon(base.base(), BaseFilms.get(), &noms);
    QCOMPARE(lues.nombre(), 5);
    // Checks one direction only, that nothing is read which the template does not name. That the
    // named columns are there is checked through their positions below.
    for (const QString &c : lues.colonnes)
        QVERIFY2(noms.contains(c), qPrintable(c));
    QVERIFY(!lues.colonnes.contains(QStringLiteral("movie.titre_cd")));
    const qsizetype titre = lues.colonnes.indexOf(QStringLiteral("titre"));
    const qsizetype annee = lues.colonnes.indexOf(QStringLiteral("movie.annee"));
    const qsizetype acteurs = lues.colonnes.indexOf(QStringLiteral("film.acteurs"));
    // indexOf gives -1 for a missing column, so the positions are checked before they are used to
    // read values.
    QVERIFY(titre >= 0 && annee >= 0 && acteurs >= 0);
    QCOMPARE(lues.valeur(0, titre), QStringLiteral("ALIEN"));
    QCOMPARE(lues.valeur(0, annee), QStringLiteral("1979"));
    QCOMPARE(lues.valeur(4, titre), QStringLiteral("ZORRO"));
    // Without names, every column of the film is there, as before.
    const Impression::Donnees toutes = LitBrouillon(base.base(), BaseFilms.get());
    QVERIFY(toutes.colonnes.contains(QStringLiteral("movie.titre_cd")));
    QCOMPARE(toutes.valeur(0, toutes.colonnes.indexOf(QStringLiteral("movie.titre_cd"))), QStringLiteral("CD1"));
}

// Each report template drawn over scratch rows of its printout, read back from the PDF (texts
// with their blanks run together): the columns of a row read in the order they were cut to be
// read, groups and counts land where they belong.
void TestListesImpression::modelesEnPdf_data()
{
    QTest::addColumn<QString>("modele");
    // The columns are places on the page, not what their names say, and are not read in this
    // order. For a loan, compo, divxtxt and titre follow one another: "D'Artagnan, Charles", " -
    // ALIEN" and " {DVD}   - retour le 09/05/2024" read as one sentence, with the date of real
    // apart. The loans listed by title use the same template with compo empty.
    QTest::addColumn<QStringList>("lignes"); // titre|real|compo|divxtxt|champindex, the missing ones empty
    QTest::addColumn<QString>("entete");     // txted|txted2|util
    QTest::addColumn<QStringList>("attendus");
    QTest::addColumn<QStringList>("absents");
    QTest::newRow("prets historique complet")
        << ModelePret
        << QStringList{" {DVD}   - retour le 09/05/2024|Le 01/05/2024|D'Artagnan, Charles| - ALIEN|",
                       " {K7}   (en cours)|Le 03/06/2024|Martin, Paul| - BLADE RUNNER|"}
        << " Films en prêt|Historique complet|Paul"
        << QStringList{"Films en prêt Historique complet", "D'Artagnan, Charles - ALIEN {DVD} - retour le 09/05/2024",
                       "Le 01/05/2024", "Martin, Paul - BLADE RUNNER {K7} (en cours)", "Total : 2 prêt(s)"}
        << QStringList{"2024D'Artagnan", "2 prêt(s) Total"};
    QTest::newRow("prets par titres")
        << ModelePret << QStringList{"  - Martin, Paul|Le 02/03/2024||  BLADE RUNNER {K7}  |"}
        << " Films en prêt|Liste complète|Paul"
        << QStringList{"Films en prêt Liste complète", "BLADE RUNNER {K7} - Martin, Paul Le 02/03/2024"}
        << QStringList{};
    // A support line longer than 50 characters is cut in two columns and read as one.
    QTest::newRow("supports ligne coupee")
        << ModeleNumerosDates
        << QStringList{"2020/09/13 - AVENTURES EXTRAORDINAIRES D'ADELE BLA||NC-SEC (LES) {DVD}",
                       "2008/01/10 - GLADIATOR {DivX}|"}
        << " supports sélectionnés|Sélection : 'Supports triés par dates'|Paul"
        << QStringList{"Liste des supports sélectionnés", "2020/09/13 - AVENTURES EXTRAORDINAIRES D'ADELE BLANC-SEC (LES) {DVD}",
                       "Total : 2 support(s)"}
        << QStringList{};
    // The rows are grouped by champindex, and the name comes back in the line closing the group
    // with its own count: 2 for Sigourney Weaver, 1 for Harrison Ford, 3 in all.
    QTest::newRow("acteurs par groupes")
        << ModeleActeurs
        << QStringList{"ALIEN|Ridley Scott|Jerry Goldsmith||Sigourney Weaver", "ZORRO|Fred Niblo|||Sigourney Weaver",
                       "BLADE RUNNER|Ridley Scott|||Harrison Ford"}
        << "de l'acteur||Paul"
        << QStringList{"Liste des films de l'acteur", "Sigourney Weaver", "ALIEN Ridley Scott Jerry Goldsmith",
                       "2 film(s) Sigourney Weaver", "1 film(s) Harrison Ford", "Total : 3 film(s)"}
        << QStringList{};
    // The row's real is empty, so the 1 before GLADIATOR is a number the template supplies itself.
    QTest::newRow("fichiers video")
        << ModeleDivx << QStringList{"GLADIATOR|||Divx HD 1080 - Multi - Mkv - 4 Go|"} << "en DivX||Paul"
        << QStringList{"Liste des films en DivX", "1 GLADIATOR Divx HD 1080 - Multi - Mkv - 4 Go", "Total : 1 film(s)"}
        << QStringList{};
    // Here txted is the whole heading, while the templates for actors and video files print "Liste
    // des films" before it.
    QTest::newRow("CD par groupes")
        << ModeleCD << QStringList{"ALIEN|1|||CD1", "BLADE RUNNER|1|||CD1", "GLADIATOR|1|||CD2"}
        << "Liste des CD-Rom||Paul" << QStringList{"Liste des CD-Rom", "CD1", "CD2", "BLADE RUNNER 1", "Total : 3 ligne(s)"}
        << QStringList{};
}

void TestListesImpression::modelesEnPdf()
{
    QFETCH(QString, modele);
    QFETCH(QStringList, lignes);
    QFETCH(QString, entete);
    QFETCH(QStringList, attendus);
    QFETCH(QStringList, absents);
    {
        Brouillon b;
        // Empty parts are kept, so "de l'acteur||Paul" still has three. A heading needs both its
        // bars, since the parts are taken with at().
        const QStringList e = entete.split(QLatin1Char('|'));
        b.entete(e.at(0), e.at(1), e.at(2));
        for (const QString &l : lignes) {
            // Missing parts come out empty through value(), so a line may stop early, but a text
            // cannot itself contain a bar.
            const QStringList c = l.split(QLatin1Char('|'));
            b.ajoute({{QStringLiteral("titre"), c.value(0)},
                      {QStringLiteral("real"), c.value(1)},
                      {QStringLiteral("compo"), c.value(2)},
                      {QStringLiteral("divxtxt"), c.value(3)},
                      {QStringLiteral("champindex"), c.value(4)}});
        }
    }
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("etat.pdf"));
    Impression::Printer p;
    p.choisitPdf(pdf);
    QString erreur;
    QVERIFY2(DessineEtat(modele, p, false, nullptr, &erreur), qPrintable(erreur));
    // Runs of blanks become one, so an expected text has single blanks even where the row has
    // three, as in "{DVD}   - retour".
    const QString t = cvtest::TextePdf(pdf).simplified();
    for (const QString &a : attendus)
        QVERIFY2(t.contains(a), qPrintable(a + QStringLiteral("\n---\n") + t));
    // These catch texts read in the wrong order, which the expected ones alone could miss: "2
    // prêt(s) Total" would mean the count is read before its label.
    for (const QString &a : absents)
        QVERIFY2(!t.contains(a), qPrintable(a + QStringLiteral("\n---\n") + t));
}

// Supplies the program's entry point. The moc output is included after it because the Q_OBJECT
// class is defined in this source and not in a header.
CV_TEST_MAIN(TestListesImpression)
#include "tst_listesimpression.moc"
