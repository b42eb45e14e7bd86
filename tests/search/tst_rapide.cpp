// The quick search's walk and the random pick on the small fixed collection.
#include "BaseRecherche.h"
#include "FormatsTexte.h"
#include "Hasard.h"
#include "RechercheRapide.h"

#include "Ctl.h"
#include "JetSql.h"
#include "FormRunner.h"
#include "LignesLues.h"
#include "Recordset.h"
#include "TestMain.h"
#include "TextList.h"

#include <QCheckBox>
#include <QListWidget>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QFile>

#include <sqlite3.h>

#include <chrono>
#include <future>

using namespace Videotheque;

namespace {

// Calls `vu` at each paint of a widget.
class Peinture : public QObject
{
public:
    Peinture(QWidget *w, std::function<void()> vu) : m_vu(std::move(vu)) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            m_vu();
        return false;
    }

private:
    std::function<void()> m_vu;
};

// The quick search made as its user reads it: every film in title order, its title and VO
// title as stored, its names upper-cased and also first name first, each list taking a name
// unless it holds one of the same form already (trimmed and upper-cased; composers as written).
TrouvesRapides rechercheLue(const QString &texte)
{
    const QString s = texte.trimmed().toUpper();
    const auto contient = [&](const QString &v) { return !v.isEmpty() && v.contains(s); };
    const auto personne = [&](const QString &v) {
        return !v.isEmpty() && (v.toUpper().contains(s) || InversePrenomNom(v).toString().toUpper().contains(s));
    };
    const auto ajoute = [](QStringList &liste, const QString &v, bool replie) {
        for (const QString &e : liste)
            if (replie ? e.trimmed().toUpper() == v.trimmed().toUpper() : e == v)
                return;
        liste << v;
    };
    TrouvesRapides r;
    auto rs = BaseFilms->openRecordset(QStringLiteral("select * from movie order by titre"), Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const auto champ = [&](const QString &c) { return rs->value(c).toString(); };
        if (contient(champ(QStringLiteral("titre"))) || contient(champ(QStringLiteral("titre_vo"))))
            r.films << champ(QStringLiteral("titre"));
        for (const char *c : {"real", "real2"})
            if (personne(champ(QLatin1String(c))))
                ajoute(r.realisateurs, champ(QLatin1String(c)), true);
        for (const char *c : {"compositeur", "compo2"})
            if (personne(champ(QLatin1String(c))))
                ajoute(r.compositeurs, champ(QLatin1String(c)), false);
        if (!contient(champ(QStringLiteral("avec")).toUpper()))
            continue;
        for (int i = 1; i <= 8; ++i)
            if (personne(champ(QStringLiteral("acteur%1").arg(i))))
                ajoute(r.acteurs, champ(QStringLiteral("acteur%1").arg(i)), true);
    }
    return r;
}

// The columns of a table of searches: the text, the option, the four lists expected.
void colonnesRecherche()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("options");
    QTest::addColumn<QStringList>("films");
    QTest::addColumn<QStringList>("realisateurs");
    QTest::addColumn<QStringList>("compositeurs");
    QTest::addColumn<QStringList>("acteurs");
}

// The search of the table's row, in `r`, against the lists the row expects.
void chercheCommeAttendu(TrouvesRapides &r)
{
    QFETCH(QString, texte);
    QFETCH(bool, options);
    QFETCH(QStringList, films);
    QFETCH(QStringList, realisateurs);
    QFETCH(QStringList, compositeurs);
    QFETCH(QStringList, acteurs);
    r = ChercheRapide(*BaseFilms, texte, options);
    QCOMPARE(r.films, films);
    QCOMPARE(r.realisateurs, realisateurs);
    QCOMPARE(r.compositeurs, compositeurs);
    QCOMPARE(r.acteurs, acteurs);
}

// Counts the sorts SQLite made on a connection, for the statements that name "movie".
class TrisFaits
{
public:
    explicit TrisFaits(sqlite3 *db) : m_db(db) { sqlite3_trace_v2(m_db, SQLITE_TRACE_PROFILE, &TrisFaits::fin, this); }
    ~TrisFaits() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    TrisFaits(const TrisFaits &) = delete;
    TrisFaits &operator=(const TrisFaits &) = delete;
    int tris() const { return m_tris; }

private:
    static int fin(unsigned, void *moi, void *p, void *)
    {
        auto *st = static_cast<sqlite3_stmt *>(p);
        if (QByteArray(sqlite3_sql(st)).toLower().contains("movie"))
            static_cast<TrisFaits *>(moi)->m_tris += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_SORT, 0);
        return 0;
    }
    sqlite3 *m_db;
    int m_tris = 0;
};

// The same search by a window whose connections and fields were read ahead: it reads no row
// of the base's own connection. `lues` receives the rows it read there.
// The four lists of a search, in one value a test compares at once.
QList<QStringList> listes(const TrouvesRapides &t)
{
    return {t.films, t.acteurs, t.realisateurs, t.compositeurs};
}

TrouvesRapides parFiches(const QString &texte, int &lues, OptionsRapides o = {})
{
    EspaceRapide espace;
    espace.OuvreLecteurs(BaseFilms->path());
    while (!espace.LecteursPrets())
        QThread::msleep(1);
    o.espace = &espace;
    cvtest::LignesLues lu(BaseFilms->handle(), "movie");
    TrouvesRapides r = ChercheRapide(*BaseFilms, texte, false, {}, {}, o);
    lues = lu.lignes();
    return r;
}

} // namespace

class TstRapide : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        cvtest::OuvreBaseRecherche();
        BaseFilms->execute(QStringLiteral("UPDATE movie SET compositeur = 'Vangelis', acteur1 = 'Weaver, Sigourney', "
                                          "compo2 = 'vangelis ' WHERE titre = 'BLADE RUNNER'"),
                           {}, Dao::FailOnError);
        BaseFilms->execute(QStringLiteral("UPDATE movie SET acteur1 = 'Weaver, Sigourney', titre_vo = 'Alien' "
                                          "WHERE titre = 'ALIEN'"),
                           {}, Dao::FailOnError);
    }
    void cleanupTestCase() { cvtest::FermeBaseRecherche(); }

    void rapide_data()
    {
        colonnesRecherche();
        QTest::newRow("nom de famille") << "scott" << false << QStringList{} << QStringList{"Scott, Ridley"}
                                        << QStringList{} << QStringList{};
        QTest::newRow("prénom puis nom") << "Ridley Scott" << false << QStringList{}
                                         << QStringList{"Scott, Ridley"} << QStringList{} << QStringList{};
        QTest::newRow("titre") << "runner" << false << QStringList{"BLADE RUNNER"} << QStringList{} << QStringList{}
                               << QStringList{};
        QTest::newRow("titre VO en minuscules jamais trouvé") << "lien" << false << QStringList{"ALIEN"}
                                                               << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("compositeur écrit deux fois autrement") << "vangelis" << false << QStringList{}
                                                                 << QStringList{}
                                                                 << QStringList{"Vangelis", "vangelis "}
                                                                 << QStringList{};
        QTest::newRow("acteur par le résumé des acteurs") << "weaver" << false << QStringList{} << QStringList{}
                                                           << QStringList{} << QStringList{"Weaver, Sigourney"};
        QTest::newRow("acteur, prénom puis nom") << "Sigourney Weaver" << false << QStringList{} << QStringList{}
                                                 << QStringList{} << QStringList{"Weaver, Sigourney"};
        QTest::newRow("option : résumé") << "épice" << true << QStringList{"DUNE"} << QStringList{} << QStringList{}
                                         << QStringList{};
        QTest::newRow("option absente") << "épice" << false << QStringList{} << QStringList{} << QStringList{}
                                        << QStringList{};
        QTest::newRow("accent distinct") << "ETE" << false << QStringList{} << QStringList{} << QStringList{}
                                         << QStringList{};
    }

    void rapide()
    {
        TrouvesRapides r;
        chercheCommeAttendu(r);
        QFETCH(QString, texte);
        QFETCH(bool, options);
        if (options)
            return;
        // The same from the fields a window read ahead.
        int lues = -1;
        const TrouvesRapides f = parFiches(texte, lues);
        QCOMPARE(lues, 0);
        QCOMPARE(listes(f), listes(r));
    }

    void nomsCompares_data()
    {
        QTest::addColumn<QString>("texte");
        for (const char *t : {"e", "é", "ss", "Zoé Hélène", "ève", "µ", "ÿ", "ø", "renée zoé"})
            QTest::newRow(t) << QString::fromUtf8(t);
    }

    void nomsCompares()
    {
        // The names are read as UTF-8 and compared as the texts they are: the lists hold the
        // same names, in the same order, as the texts upper-cased and trimmed would give; asked
        // sorted (the window), each list in QString's order, which is not the UTF-8 bytes' order
        // for characters beyond U+FFFF against those from U+E000 on.
        const QStringList acteurs[] = {
            {"Hélène, Zoé", "hélène, zoé", "  Éric  ", "Éric", "\u00A0Éric", "Straße, Erna", "STRASSE, ERNA", "Ève"},
            {"ève", "ÿvette", "Ÿvette", "µe Müller", "Ægir, Øle", "æGIR, øLE", "Renée,Zoé ", "Zoé ,  Renée"},
            {"\U0001D49Cnne, Eve", "\uFB01ne, Eve", "Zed, Eve", "Abel, Eve", "\uE000ve", "Ève", "Wen", "Aube"}};
        const QString reals[][2] = {{"  Hélène, Zoé", "HÉLÈNE, ZOÉ "}, {"Éric Ïle", "éric ïle"}, {"\U0001D49Cbe", "\uFB02e"}};
        BaseFilms->beginTrans();
        for (int f = 0; f < 3; ++f) {
            Dao::Params p{QStringLiteral("ZZ DISTRIBUTION %1").arg(f), acteurs[f].join(QStringLiteral(", ")) + QStringLiteral(", Zoé Hélène, Renée Zoé"),
                          reals[f][0],
                          reals[f][1], reals[f][0], reals[f][1]};
            for (const QString &a : acteurs[f])
                p.push_back(a);
            BaseFilms->execute(QStringLiteral("INSERT INTO movie (titre, avec, real, real2, compositeur, compo2, acteur1, acteur2, "
                                              "acteur3, acteur4, acteur5, acteur6, acteur7, acteur8) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                               p, Dao::FailOnError);
        }
        BaseFilms->commitTrans();
        const auto efface = qScopeGuard([] {
            BaseFilms->execute(QStringLiteral("DELETE FROM movie WHERE titre IN ('ZZ DISTRIBUTION 0', 'ZZ DISTRIBUTION 1', "
                                              "'ZZ DISTRIBUTION 2')"),
                               {}, Dao::FailOnError);
        });
        QFETCH(QString, texte);
        const QString s = texte.trimmed().toUpper();
        auto personne = [&](const QString &v) {
            return !v.isEmpty() && (v.toUpper().contains(s) || InversePrenomNom(v).toString().toUpper().contains(s));
        };
        QStringList attendus[3];
        QSet<QString> vus[3];
        auto ajoute = [&](int l, const QString &v, bool replie) {
            if (!personne(v) || vus[l].contains(replie ? v.trimmed().toUpper() : v))
                return;
            vus[l].insert(replie ? v.trimmed().toUpper() : v);
            attendus[l] << v;
        };
        auto rs = BaseFilms->openRecordset(QStringLiteral("select * from movie order by titre"), Dao::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            auto champ = [&](const QString &c) { return rs->value(c).toString(); };
            for (const char *c : {"real", "real2"})
                ajoute(1, champ(QLatin1String(c)), true);
            for (const char *c : {"compositeur", "compo2"})
                ajoute(2, champ(QLatin1String(c)), false);
            if (champ(QStringLiteral("avec")).toUpper().contains(s))
                for (int i = 1; i <= 8; ++i)
                    ajoute(0, champ(QStringLiteral("acteur%1").arg(i)), true);
        }
        const TrouvesRapides r = ChercheRapide(*BaseFilms, texte, false);
        QCOMPARE(r.acteurs, attendus[0]);
        QCOMPARE(r.realisateurs, attendus[1]);
        QCOMPARE(r.compositeurs, attendus[2]);
        QVERIFY(!attendus[0].isEmpty());
        // Sorted, with the tables of a window that searched something else before.
        for (QStringList &a : attendus)
            std::sort(a.begin(), a.end());
        EspaceRapide espace;
        ChercheRapide(*BaseFilms, QStringLiteral("a"), false, {}, {}, {.espace = &espace, .nomsTries = true});
        const TrouvesRapides tries = ChercheRapide(*BaseFilms, texte, false, {}, {}, {.espace = &espace, .nomsTries = true});
        QCOMPARE(tries.acteurs, attendus[0]);
        QCOMPARE(tries.realisateurs, attendus[1]);
        QCOMPARE(tries.compositeurs, attendus[2]);
        QCOMPARE(tries.films, r.films);
        // The same from the fields a window read ahead, in the order met and sorted.
        int lues = -1;
        const TrouvesRapides rencontres = parFiches(texte, lues);
        QCOMPARE(lues, 0);
        QCOMPARE(listes(rencontres), listes(r));
        const TrouvesRapides triees = parFiches(texte, lues, {.nomsTries = true});
        QCOMPARE(triees.acteurs, attendus[0]);
        QCOMPARE(triees.realisateurs, attendus[1]);
        QCOMPARE(triees.compositeurs, attendus[2]);
    }

    void fichesLuesDAvance_data()
    {
        QTest::addColumn<QString>("texte");
        for (const char *t : {"e", "", "z", "ZZ F", "é", "ss", "fi", "Ｚ", "jean becker", "becker, jean", "nina", "i, n", "rien de tel"})
            QTest::newRow(t) << QString::fromUtf8(t);
    }

    void fichesLuesDAvance()
    {
        // The fields a window reads ahead give what the search gives as its user reads it:
        // titles without a title or outside the bytes' order, bytes that are no UTF-8, a cast
        // that does not hold the text (its actors left out), names of one form in several
        // spellings; and what another program writes between two searches.
        BaseFilms->beginTrans();
        const char *const sql = "INSERT INTO movie (titre, titre_vo, real, real2, compositeur, compo2, avec, acteur1, acteur2, acteur3) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
        const QStringList lignes[] = {
            {"ZZ FÉE", "Fairy", "Becker, Jean", " becker, jean", "Sarde, Philippe", "SARDE, PHILIPPE", "Isabelle Adjani, Nina Ombre",
             "Adjani, Isabelle", "Ombre, Nina", ""},
            {QString(), "\uFB01lm", "Straße, Jörg", "", "Straße, Jörg", "", "Jörg Straße", "Straße, Jörg", "", ""},
            {"ZZ FＺＥ", "", "Ｚed, Eve", "", "", "", "Eve Ｚed", "Ｚed, Eve", "ＺED, EVE", ""},
            {QString::fromUtf8("ZZ F\U0001D49CE"), "", "", "", "", "", "Personne", "Ombre, Nina", "Fée, Zoé", ""},
            {QString::fromUtf8("ZZ F\uE000E"), "", "", "", "", "", "Zoé Fée", "fée, zoé ", "Fée, Zoé", "Becker, Jean"},
            {"ZZ FE (LE)", "", "BECKER, JEAN", "", "", "", "", "", "", ""},
            // A text across two names of the cast: "I, N" holds only as "ROSSI, NINA" is written.
            {"ZZ FIN", "", "", "", "", "", "Isabelle Adjani, Nina Rossi", "Adjani, Isabelle", "Rossi, Nina", ""}};
        for (const QStringList &l : lignes) {
            Dao::Params p;
            for (const QString &v : l)
                p.push_back(v.isNull() ? cv::Value() : cv::Value(v));
            BaseFilms->execute(QString::fromLatin1(sql), p, Dao::FailOnError);
        }
        // Bytes that are no UTF-8, as another program may write them.
        BaseFilms->execute(QStringLiteral("INSERT INTO movie (titre, real, avec, acteur1) VALUES "
                                          "(CAST(x'5A5A2046C3284B' AS TEXT), CAST(x'5A65C3A92C20C328' AS TEXT), 'Zé', 'Zé, Zé')"),
                           {}, Dao::FailOnError);
        BaseFilms->commitTrans();
        const auto efface = qScopeGuard([] {
            BaseFilms->execute(QStringLiteral("DELETE FROM movie WHERE titre IS NULL OR (titre >= 'ZZ F' AND titre < 'ZZ G') "
                                              "OR titre = 'ZZ NEUF'"),
                               {}, Dao::FailOnError);
        });
        QFETCH(QString, texte);
        const auto trie = [](TrouvesRapides r) {
            for (QStringList *l : {&r.films, &r.acteurs, &r.realisateurs, &r.compositeurs})
                std::sort(l->begin(), l->end());
            return r;
        };
        const auto compare = [](const TrouvesRapides &a, const TrouvesRapides &b) {
            return a.films == b.films && a.acteurs == b.acteurs && a.realisateurs == b.realisateurs && a.compositeurs == b.compositeurs;
        };
        const auto montre = [](const TrouvesRapides &r) {
            return (r.films.join(u'|') + u'/' + r.acteurs.join(u'|') + u'/' + r.realisateurs.join(u'|') + u'/' + r.compositeurs.join(u'|'))
                .toUtf8();
        };
        EspaceRapide espace;
        espace.OuvreLecteurs(BaseFilms->path());
        QTRY_VERIFY_WITH_TIMEOUT(espace.LecteursPrets(), 60000);
        for (const bool change : {false, true}) {
            if (change) {
                // Another program writes to the base between two searches of the window.
                sqlite3 *autre = nullptr;
                QCOMPARE(sqlite3_open(QFile::encodeName(BaseFilms->path()).constData(), &autre), SQLITE_OK);
                // With the engine's functions, which the base's checks call.
                Dao::JetSql::registerFunctions(autre);
                const int rc = sqlite3_exec(autre,
                                            "UPDATE movie SET titre = 'ZZ FEU', acteur1 = 'Feuillade, Louis', avec = 'Louis Feuillade' "
                                            "WHERE titre = 'ZZ FE (LE)'; INSERT INTO movie (titre, real) VALUES ('ZZ NEUF', 'Neuf, Zoé')",
                                            nullptr, nullptr, nullptr);
                sqlite3_close(autre);
                QCOMPARE(rc, SQLITE_OK);
            }
            const TrouvesRapides attendue = rechercheLue(texte);
            cvtest::LignesLues lues(BaseFilms->handle(), "movie");
            const TrouvesRapides r = ChercheRapide(*BaseFilms, texte, false, {}, {}, {.espace = &espace});
            QVERIFY2(compare(r, attendue), montre(r) + "\n" + montre(attendue));
            const TrouvesRapides t =
                ChercheRapide(*BaseFilms, texte, false, {}, {}, {.espace = &espace, .nomsTries = true, .filmsEnOrdreTexte = true});
            QVERIFY2(compare(t, trie(attendue)), montre(t) + "\n" + montre(trie(attendue)));
            QCOMPARE(lues.lignes(), 0);
            // The walk gives the same, in text order when asked.
            QVERIFY(compare(ChercheRapide(*BaseFilms, texte, false, {}, {}, {.nomsTries = true, .filmsEnOrdreTexte = true}), t));
        }
    }

    void fichesTropGrandes()
    {
        // Fields past the window's bound are not kept, whether the count of films already says
        // so or the reading finds them larger (long casts that are not their actors' names):
        // each search reads the table and gives what the reading ahead would have given.
        BaseFilms->beginTrans();
        for (int i = 0; i < 4; ++i)
            BaseFilms->execute(QStringLiteral("INSERT INTO movie (titre, avec, acteur1) VALUES (?, ?, ?)"),
                               {QStringLiteral("ZZ LONGUE %1").arg(i), QStringLiteral("Une distribution écrite à la main, ").repeated(6),
                                QStringLiteral("Main, Une")},
                               Dao::FailOnError);
        BaseFilms->commitTrans();
        const auto efface = qScopeGuard([] {
            BaseFilms->execute(QStringLiteral("DELETE FROM movie WHERE titre >= 'ZZ LONGUE' AND titre < 'ZZ LONGUF'"), {}, Dao::FailOnError);
        });
        int films = 0;
        {
            auto rs = BaseFilms->openRecordset(QStringLiteral("select count(*) as n from movie"), Dao::RecordsetType::Snapshot);
            films = int(rs->value(QStringLiteral("n")).toLongLong());
        }
        for (const QString &texte : {QStringLiteral("e"), QStringLiteral("main")}) {
            int lues = -1;
            const TrouvesRapides attendue = parFiches(texte, lues);
            QCOMPARE(lues, 0);
            // 96 bytes a film: refused at the count, or by the reading itself.
            for (const qsizetype borne : {qsizetype(1), qsizetype(films) * 96}) {
                EspaceRapide espace;
                espace.OuvreLecteurs(BaseFilms->path(), borne);
                QTRY_VERIFY(espace.LecteursPrets());
                for (int recherche = 0; recherche < 2; ++recherche) {
                    cvtest::LignesLues lu(BaseFilms->handle(), "movie");
                    const TrouvesRapides r = ChercheRapide(*BaseFilms, texte, false, {}, {}, {.espace = &espace});
                    QVERIFY2(lu.lignes() > 0, qPrintable(QString::number(borne)));
                    QCOMPARE(listes(r), listes(attendue));
                }
            }
        }
    }

    void beaucoupDeNoms()
    {
        // More names than the first table holds: each kept once, in the films' order.
        QStringList attendus;
        BaseFilms->beginTrans();
        for (int i = 0; i < 700; ++i) {
            const QString nom = QStringLiteral("Nom%1, Élise").arg(i);
            BaseFilms->execute(QStringLiteral("INSERT INTO movie (titre, avec, acteur1, acteur2) VALUES (?, ?, ?, ?)"),
                               {QStringLiteral("ZZ NOMS %1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Élise"), nom,
                                nom.toLower()},
                               Dao::FailOnError);
            attendus << nom;
        }
        BaseFilms->commitTrans();
        const auto efface = qScopeGuard([] {
            BaseFilms->execute(QStringLiteral("DELETE FROM movie WHERE titre >= 'ZZ NOMS' AND titre < 'ZZ NOMT'"), {},
                               Dao::FailOnError);
        });
        QCOMPARE(ChercheRapide(*BaseFilms, QStringLiteral("élise"), false).acteurs, attendus);
    }

    void majusculesPlusLongues_data()
    {
        colonnesRecherche();
        const QStringList aucun;
        QTest::newRow("titre VO en ligature, comparé tel qu'écrit ; acteur en ligature")
            << "fin" << false << aucun << aucun << aucun << QStringList{"Ru\uFB03n, Éloi"};
        QTest::newRow("réalisateur en ligature") << "griffith" << false << aucun << QStringList{"Gri\uFB03th, David"} << aucun
                                                 << aucun;
        QTest::newRow("réalisateur en ligature, prénom puis nom")
            << "David Griffith" << false << aucun << QStringList{"Gri\uFB03th, David"} << aucun << aucun;
        QTest::newRow("acteur et résumé des acteurs en ligature")
            << "ruffin" << false << aucun << aucun << aucun << QStringList{"Ru\uFB03n, Éloi"};
        QTest::newRow("acteur par la fin de la ligature") << "Ilm" << false << aucun << aucun << aucun
                                                          << QStringList{"\uFB01lm, Ève"};
        QTest::newRow("compositeur hors du plan de base") << "\U00010428\U0001042F" << false << aucun << aucun
                                                          << QStringList{"\U00010428\U0001042F\U0001043B"} << aucun;
        QTest::newRow("option : résumé en ligature") << "fille" << true << QStringList{"ZZ LIGATURES 1"} << aucun
                                                     << aucun << aucun;
        QTest::newRow("option : ß du résumé") << "strasse" << true << QStringList{"ZZ LIGATURES 1"} << aucun << aucun
                                             << aucun;
        QTest::newRow("option : chiffre romain") << "\u2171" << true << QStringList{"ZZ LIGATURES 1"} << aucun << aucun
                                                 << aucun;
        QTest::newRow("option : n apostrophe") << "\u02BCn" << true << QStringList{"ZZ LIGATURES 2"} << aucun << aucun
                                               << aucun;
        QTest::newRow("option : lettre grecque à deux accents") << "\u03B9\u0308" << true << QStringList{"ZZ LIGATURES 2"}
                                                                << aucun << aucun << aucun;
        QTest::newRow("option : lettre entourée") << "\u24D0" << true << QStringList{"ZZ LIGATURES 2"} << aucun << aucun
                                                  << aucun;
    }

    void majusculesPlusLongues()
    {
        // The statement's filter keeps every film the comparisons of the upper-cased fields
        // keep, letters whose upper case InStr does not fold to included: ligatures that
        // upper-case to two letters, letters beyond the first plane, those of no case InStr
        // knows of.
        BaseFilms->beginTrans();
        BaseFilms->execute(QStringLiteral("INSERT INTO movie (titre, titre_vo, real, resume, divers) VALUES (?, ?, ?, ?, ?)"),
                           {QStringLiteral("ZZ LIGATURES 1"), QStringLiteral("\uFB01n"), QStringLiteral("Gri\uFB03th, David"),
                            QStringLiteral("Une \uFB01lle de Straße."), QStringLiteral("Partie \u2171")},
                           Dao::FailOnError);
        BaseFilms->execute(QStringLiteral("INSERT INTO movie (titre, compositeur, avec, acteur1, acteur2, photo1, roman, rep_ima) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                           {QStringLiteral("ZZ LIGATURES 2"), QStringLiteral("\U00010428\U0001042F\U0001043B"),
                            QStringLiteral("Éloi Ru\uFB03n, Ève \uFB01lm"), QStringLiteral("Ru\uFB03n, Éloi"),
                            QStringLiteral("\uFB01lm, Ève"), QStringLiteral("\u0149.jpg"), QStringLiteral("\u0390"),
                            QStringLiteral("\u24D0.avi")},
                           Dao::FailOnError);
        BaseFilms->commitTrans();
        const auto efface = qScopeGuard([] {
            BaseFilms->execute(QStringLiteral("DELETE FROM movie WHERE titre IN ('ZZ LIGATURES 1', 'ZZ LIGATURES 2')"), {},
                               Dao::FailOnError);
        });
        TrouvesRapides r;
        chercheCommeAttendu(r);
        if (QTest::currentTestFailed())
            return;
        QFETCH(QString, texte);
        QFETCH(bool, options);
        if (!options) {
            const TrouvesRapides lue = rechercheLue(texte);
            QCOMPARE(r.realisateurs, lue.realisateurs);
            QCOMPARE(r.compositeurs, lue.compositeurs);
            QCOMPARE(r.acteurs, lue.acteurs);
        }
    }

    void litLesSeulsFilmsCandidats_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("options");
        QTest::addColumn<int>("maximum");
        QTest::newRow("un titre") << "runner" << false << 1;
        QTest::newRow("prénom puis nom : ses trois films") << "Ridley Scott" << false << 3;
        QTest::newRow("un résumé") << "épice" << true << 1;
        QTest::newRow("rien") << "zzzz" << true << 0;
    }

    void litLesSeulsFilmsCandidats()
    {
        // A search on a large collection must not hand every film over (a copy of each row
        // kept in memory, a walk of several seconds): only the films that may hold the text.
        QFETCH(QString, texte);
        QFETCH(bool, options);
        QFETCH(int, maximum);
        cvtest::LignesLues lues(BaseFilms->handle(), "movie");
        ChercheRapide(*BaseFilms, texte, options);
        QVERIFY2(lues.lignes() <= maximum, qPrintable(QString::number(lues.lignes())));
    }

    void premiereVue()
    {
        // A small collection is searched whole at once.
        int petite = 0;
        QCOMPARE(ChercheRapide(*BaseFilms, QString(), false, {}, [&](const TrouvesRapides &) { ++petite; }).films.size(), 8);
        QCOMPARE(petite, 0);
        // A large collection: the films of the first titles come first, then the whole
        // result, the same as a single walk gives.
        BaseFilms->beginTrans();
        for (int i = 0; i < 20100; ++i)
            BaseFilms->execute(QStringLiteral("INSERT INTO movie (titre, real) VALUES (?, ?)"),
                               {QStringLiteral("ZIGZAG %1").arg(20099 - i, 5, 10, QLatin1Char('0')),
                                i % 2 ? QStringLiteral("Zigler, Anna") : QString()},
                               Dao::FailOnError);
        // A film without a title comes before every title.
        BaseFilms->execute(QStringLiteral("INSERT INTO movie (real) VALUES ('Zigler, Bob')"), {}, Dao::FailOnError);
        BaseFilms->commitTrans();
        const auto efface = qScopeGuard([] {
            BaseFilms->execute(QStringLiteral("DELETE FROM movie WHERE (titre >= 'ZIGZAG' AND titre < 'ZIGZAH') OR titre IS NULL"), {},
                               Dao::FailOnError);
        });
        for (const QString &texte : {QStringLiteral("zig"), QString()}) {
            const TrouvesRapides entier = ChercheRapide(*BaseFilms, texte, false);
            QList<TrouvesRapides> vues;
            const TrouvesRapides r = ChercheRapide(*BaseFilms, texte, false, {}, [&](const TrouvesRapides &p) { vues << p; });
            QCOMPARE(r.films, entier.films);
            QCOMPARE(r.realisateurs, entier.realisateurs);
            QCOMPARE(vues.size(), 1);
            const QStringList &premiers = vues.first().films;
            QVERIFY2(premiers.size() >= 240 && premiers.size() < entier.films.size(), qPrintable(QString::number(premiers.size())));
            QCOMPARE(premiers, entier.films.mid(0, premiers.size()));
        }
        QCOMPARE(ChercheRapide(*BaseFilms, QStringLiteral("zig"), false).films.first(), QStringLiteral("ZIGZAG 00000"));
        QCOMPARE(ChercheRapide(*BaseFilms, QStringLiteral("zig"), false).realisateurs, (QStringList{"Zigler, Bob", "Zigler, Anna"}));
        // Nothing among the first titles: nothing shown before the end.
        int appels = 0;
        const TrouvesRapides loin = ChercheRapide(*BaseFilms, QStringLiteral("zigzag 20099"), false, {},
                                                  [&](const TrouvesRapides &) { ++appels; });
        QCOMPARE(loin.films, QStringList{"ZIGZAG 20099"});
        QCOMPARE(appels, 0);
        // The window, its fields read ahead, reads no row at its search.
        frmQuick f;
        f.load();
        f.show();
        Forms::setText(f.control(u"Text1"), QStringLiteral("zig"));
        auto *films = f.ctl<Forms::TextList>(u"List1");
        QTRY_VERIFY(f.PreteAChercher());
        {
            cvtest::LignesLues lues(BaseFilms->handle(), "movie");
            f.ChercheFilms();
            QCOMPARE(lues.lignes(), 0);
            QCOMPARE(films->count(), 20100);
        }
        // With the option the table is read at the search: the window paints the first films
        // before it reads the rest.
        f.ctl<QCheckBox>(u"Check1")->setChecked(true);
        QCOMPARE(films->count(), 0);
        cvtest::LignesLues lues(BaseFilms->handle(), "movie");
        int luesALaPeinture = -1, montres = 0;
        Peinture peinture(films->viewport(), [&] {
            if (luesALaPeinture < 0 && films->count() > 0) {
                luesALaPeinture = lues.lignes();
                montres = films->count();
            }
        });
        f.ChercheFilms();
        QVERIFY2(luesALaPeinture >= 0 && luesALaPeinture < 300, qPrintable(QString::number(luesALaPeinture)));
        QVERIFY2(montres >= 240 && montres < films->count(), qPrintable(QString::number(montres)));
        QCOMPARE(films->count(), 20100);
    }

    void memesListesQuUneLectureDansLOrdre_data()
    {
        QTest::addColumn<int>("nombre");
        QTest::newRow("quelques films") << 60;
        QTest::newRow("plus de films que la lecture n'en garde en attente") << 2600;
        QTest::newRow("grande collection, deux lectures") << 20100;
    }

    void memesListesQuUneLectureDansLOrdre()
    {
        // The films are read in the table's order and ranked by the title index: the lists
        // must be those of a walk in title order, the same spelling kept of the names that
        // differ only by blanks or letter case, accents apart, Null and empty fields, several
        // names in one field. The rows are written in an order other than their titles'.
        QFETCH(int, nombre);
        const QString titres[] = {"ÉTÉ", "ete", "L'HIVER", "Été indien", "ZOÉ"};
        const QString realisateurs[] = {"Dupont, Jean", "DUPONT, JEAN", " Dupont,  Jean ", "Dupônt, Jean", QString(), "",
                                        "Dupont, Jean, fils", "Jean Dupont", "Coen, Joel & Ethan"};
        const QString compositeurs[] = {"Vangelis", "vangelis ", "VANGELIS", "Vangélis", QString(), "", "Legrand, Michel"};
        const QString acteurs[] = {"Weaver, Sigourney", "weaver, sigourney", "Weaver , Sigourney", " WEAVER, Sigourney",
                                   "Wéaver, Sigourney", QString(), "", "Hurt, John, Jr", "Jean Dupont", "Zoé, Eve"};
        const QString avec[] = {"Sigourney Weaver, John Hurt", "", QString(), "jean dupont, eve zoé", "Weaver"};
        qint64 dernier = 0;
        {
            auto rs = BaseFilms->openRecordset(QStringLiteral("select max(rowid) as m from movie"), Dao::RecordsetType::Snapshot);
            dernier = rs->value(QStringLiteral("m")).toLongLong();
        }
        BaseFilms->beginTrans();
        for (int i = 0; i < nombre; ++i) {
            QString titre = QStringLiteral("%1 %2").arg(titres[(i * 3) % 5]).arg((i * 7919) % 100003, 6, 10, QLatin1Char('0'));
            if (i % 23 == 5)
                titre = QString();
            else if (i == 7)
                titre = QStringLiteral("");
            // A null text is a Null field.
            const auto champ = [](const QString &v) { return v.isNull() ? cv::Value() : cv::Value(v); };
            Dao::Params p{champ(titre), champ(i % 4 ? QString() : QStringLiteral("Summer of Été %1").arg(i)),
                          champ(realisateurs[(i * 3) % 9]), champ(realisateurs[(i * 5 + 4) % 9]),
                          champ(compositeurs[(i * 5 + 1) % 7]), champ(compositeurs[(i * 3 + 2) % 7]), champ(avec[i % 5])};
            for (int k = 1; k <= 8; ++k)
                p.push_back(champ(acteurs[(i * (2 * k + 1) + k) % 10]));
            BaseFilms->execute(QStringLiteral("INSERT INTO movie (titre, titre_vo, real, real2, compositeur, compo2, avec, acteur1, "
                                              "acteur2, acteur3, acteur4, acteur5, acteur6, acteur7, acteur8) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                               p, Dao::FailOnError);
        }
        BaseFilms->commitTrans();
        const auto efface = qScopeGuard([dernier] {
            BaseFilms->execute(QStringLiteral("DELETE FROM movie WHERE rowid > ?"), {dernier}, Dao::FailOnError);
        });
        for (const char *mot : {"e", "dupont", "jean dupont", "Dupont, Jean", "weaver", "sigourney weaver", "vangelis", "é",
                                "été 00", "", "fils"}) {
            const QString texte = QString::fromUtf8(mot);
            const TrouvesRapides lue = rechercheLue(texte);
            QVERIFY2(!lue.films.isEmpty() || !lue.realisateurs.isEmpty() || !lue.acteurs.isEmpty() || !lue.compositeurs.isEmpty(), mot);
            EspaceRapide espace;
            int vues = 0;
            const TrouvesRapides manieres[] = {
                ChercheRapide(*BaseFilms, texte, false),
                ChercheRapide(*BaseFilms, texte, false, {}, {}, {.unSeulLecteur = true}),
                ChercheRapide(*BaseFilms, texte, false, {}, [&](const TrouvesRapides &) { ++vues; }, {.espace = &espace}),
                ChercheRapide(*BaseFilms, texte, false, {}, {}, {.espace = &espace, .nomsTries = true})};
            for (size_t m = 0; m < std::size(manieres); ++m) {
                const TrouvesRapides &r = manieres[m];
                const auto trie = [&](QStringList l) {
                    if (m == 3)
                        std::sort(l.begin(), l.end());
                    return l;
                };
                const QByteArray ou = QStringLiteral("'%1', manière %2").arg(texte).arg(m).toUtf8();
                QVERIFY2(r.films == lue.films, ou.constData());
                QVERIFY2(r.realisateurs == trie(lue.realisateurs), ou.constData());
                QVERIFY2(r.compositeurs == trie(lue.compositeurs), ou.constData());
                QVERIFY2(r.acteurs == trie(lue.acteurs), ou.constData());
            }
        }
    }

    void neTrieAucunFilm()
    {
        // The films are read in the table's order, nothing sorted: sorting every film's row
        // by its title took most of a search's time on a large collection.
        for (const QString &texte : {QStringLiteral("e"), QString()}) {
            TrisFaits tris(BaseFilms->handle());
            const TrouvesRapides r = ChercheRapide(*BaseFilms, texte, false);
            QVERIFY(!r.films.isEmpty());
            QCOMPARE(tris.tris(), 0);
        }
    }

    void deuxLecteurs_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("avecPremiers");
        QTest::addColumn<bool>("tries");
        QTest::newRow("nom des deux moitiés") << "zag" << false << false;
        QTest::newRow("avec la première vue") << "zag" << true << false;
        QTest::newRow("noms triés") << "zag" << true << true;
        QTest::newRow("tout") << "" << false << false;
        QTest::newRow("loin dans la seconde moitié") << "zigzag 2009" << true << false;
    }

    void deuxLecteurs()
    {
        // A large collection is read in parts at once, each but the first on a connection of
        // its own: the result is the one walk's, the first form met of each name kept (in the
        // first half when both hold one), the second half's own names after.
        const QString formes[][2] = {{"Zagreb, Ana", "zagreb, ana "}, {"Lazare, Zag", "Lazare, Zag"}, {"Zagal, Eva", "ZAGAL, EVA"}};
        BaseFilms->beginTrans();
        for (int i = 0; i < 20100; ++i) {
            const int moitie = i < 10050 ? 0 : 1;
            const QString &acteur = formes[i % 3][moitie];
            const QString seulement = moitie ? QStringLiteral("Zagorin, Boris %1").arg(i % 7) : QString();
            BaseFilms->execute(QStringLiteral("INSERT INTO movie (titre, avec, acteur1, acteur2, compositeur, real) "
                                              "VALUES (?, ?, ?, ?, ?, ?)"),
                               {QStringLiteral("ZIGZAG %1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Zag et les autres"),
                                acteur, seulement, formes[(i + 1) % 3][moitie], i % 5 ? QString() : acteur},
                               Dao::FailOnError);
        }
        BaseFilms->execute(QStringLiteral("INSERT INTO movie (real, avec, acteur1) VALUES ('Zagal, Eva', 'Zag', 'ZAGREB, ANA')"), {},
                           Dao::FailOnError);
        BaseFilms->commitTrans();
        const auto efface = qScopeGuard([] {
            BaseFilms->execute(QStringLiteral("DELETE FROM movie WHERE (titre >= 'ZIGZAG' AND titre < 'ZIGZAH') OR titre IS NULL"), {},
                               Dao::FailOnError);
        });
        QFETCH(QString, texte);
        QFETCH(bool, avecPremiers);
        QFETCH(bool, tries);
        const TrouvesRapides une = ChercheRapide(*BaseFilms, texte, false, {}, {}, {.unSeulLecteur = true});
        QVERIFY(une.films.size() > 0);
        EspaceRapide espace;
        int lignes = 0;
        TrouvesRapides deux;
        {
            cvtest::LignesLues lues(BaseFilms->handle(), "movie");
            deux = ChercheRapide(*BaseFilms, texte, false, {}, avecPremiers ? [](const TrouvesRapides &) {} : std::function<void(const TrouvesRapides &)>(),
                                 {.espace = &espace, .nomsTries = tries});
            lignes = lues.lignes();
        }
        // The second half was read elsewhere.
        QVERIFY2(lignes < 15000, qPrintable(QString::number(lignes)));
        QCOMPARE(deux.films, une.films);
        const std::pair<const QStringList *, const QStringList *> listes[] = {
            {&deux.acteurs, &une.acteurs}, {&deux.realisateurs, &une.realisateurs}, {&deux.compositeurs, &une.compositeurs}};
        for (auto [lu, attendu] : listes) {
            QStringList a = *attendu;
            if (tries)
                std::sort(a.begin(), a.end());
            QCOMPARE(*lu, a);
        }
        if (texte == QLatin1String("zag")) {
            QCOMPARE(une.acteurs.mid(0, 3), (QStringList{"ZAGREB, ANA", "Lazare, Zag", "Zagal, Eva"}));
            QVERIFY(une.acteurs.contains(QStringLiteral("Zagorin, Boris 6")));
            QCOMPARE(une.compositeurs.size(), 5);
        }
    }

    void parties_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("tries");
        QTest::newRow("noms dans l'ordre rencontré") << "zag" << false;
        QTest::newRow("noms triés") << "zag" << true;
        QTest::newRow("noms triés, hors de l'ordre des octets") << "Ｚ" << true;
        QTest::newRow("tout") << "" << true;
    }

    void parties()
    {
        // However many parts the table is read in (one a core), and wherever their bounds
        // fall (a deleted row among them), the lists are those of one walk: of each form of
        // a name, the spelling met first in title order, whichever part read it. The titles
        // go down as the rows go up, so the first part holds the last titles.
        const QString formes[][3] = {{"Zagreb, Ana", "zagreb, ana ", "ZAGREB, ANA"},
                                     {"Lazare, Zag", "LAZARE, ZAG", " Lazare, Zag"},
                                     {"Zagal, Eva", "ZAGAL, EVA", "zagal,  eva"},
                                     {"Ｚoe, Ali", "ＺOE, ALI", "Ｚoe, Ali "}};
        constexpr int Films = 20400;
        BaseFilms->beginTrans();
        for (int i = 0; i < Films; ++i) {
            const int tiers = i * 3 / Films;
            const QString &acteur = formes[i % 4][tiers];
            BaseFilms->execute(QStringLiteral("INSERT INTO movie (titre, avec, acteur1, acteur2, compositeur, real) "
                                              "VALUES (?, ?, ?, ?, ?, ?)"),
                               {QStringLiteral("ZIGZAG %1").arg(Films - i, 5, 10, QLatin1Char('0')),
                                QStringLiteral("Zag et Ｚoe"), acteur, QStringLiteral("Zagorin, Boris %1").arg(i % 11),
                                formes[(i + 1) % 4][2 - tiers], i % 5 ? QString() : formes[(i + 2) % 4][(tiers + 1) % 3]},
                               Dao::FailOnError);
        }
        BaseFilms->commitTrans();
        const auto efface = qScopeGuard([] {
            BaseFilms->execute(QStringLiteral("DELETE FROM movie WHERE titre >= 'ZIGZAG' AND titre < 'ZIGZAH'"), {},
                               Dao::FailOnError);
        });
        QFETCH(QString, texte);
        QFETCH(bool, tries);
        const TrouvesRapides une = ChercheRapide(*BaseFilms, texte, false, {}, {}, {.unSeulLecteur = true});
        QVERIFY(!une.acteurs.isEmpty());
        for (const int parties : {1, 2, 3, 5, 8}) {
            // The row at each bound of these parts deleted (the bounds are cut from the
            // rowids' extent, which the last row keeps).
            qint64 bas = 0, haut = 0;
            {
                auto rs = BaseFilms->openRecordset(QStringLiteral("select min(rowid) as b, max(rowid) as h from movie"),
                                                   Dao::RecordsetType::Snapshot);
                bas = rs->value(QStringLiteral("b")).toLongLong();
                haut = rs->value(QStringLiteral("h")).toLongLong();
            }
            for (int k = 1; k < parties; ++k)
                BaseFilms->execute(QStringLiteral("DELETE FROM movie WHERE rowid = ? AND titre >= 'ZIGZAG'"),
                                   {bas + (haut - bas + 1) / parties * k}, Dao::FailOnError);
            const TrouvesRapides attendue = ChercheRapide(*BaseFilms, texte, false, {}, {}, {.unSeulLecteur = true});
            for (const bool avecPremiers : {false, true}) {
                EspaceRapide espace;
                const TrouvesRapides r = ChercheRapide(
                    *BaseFilms, texte, false, {},
                    avecPremiers ? [](const TrouvesRapides &) {} : std::function<void(const TrouvesRapides &)>(),
                    {.espace = &espace, .nomsTries = tries, .parties = parties});
                const QByteArray ou = QStringLiteral("%1 parties%2").arg(parties).arg(avecPremiers ? ", première vue" : "").toUtf8();
                QVERIFY2(r.films == attendue.films, ou.constData());
                const std::pair<const QStringList *, const QStringList *> listes[] = {
                    {&r.acteurs, &attendue.acteurs}, {&r.realisateurs, &attendue.realisateurs},
                    {&r.compositeurs, &attendue.compositeurs}};
                for (auto [lu, attendu] : listes) {
                    QStringList a = *attendu;
                    if (tries)
                        std::sort(a.begin(), a.end());
                    QVERIFY2(*lu == a, qPrintable(QStringLiteral("%1 : %2 au lieu de %3")
                                                      .arg(QString::fromUtf8(ou), lu->join(u'|'), a.join(u'|'))));
                }
            }
        }
        if (texte == QLatin1String("zag")) {
            // The last titles were written first: the first form met in title order is the
            // last third's.
            QVERIFY(une.acteurs.contains(QStringLiteral("ZAGREB, ANA")));
            QVERIFY(!une.acteurs.contains(QStringLiteral("Zagreb, Ana")));
            QVERIFY(une.compositeurs.contains(QStringLiteral("Zagreb, Ana")));
        }
    }

    void lecteursGardesEntreDeuxRecherches()
    {
        // The connections a window keeps for its searches see what was written between two
        // of them (none holds a read of the base as it was); a search asked while they still
        // read the fields ahead does not wait for them: it walks the table on connections of
        // its own; closed, the searches open their own again.
        constexpr int Films = 20100;
        BaseFilms->beginTrans();
        for (int i = 0; i < Films; ++i)
            BaseFilms->execute(QStringLiteral("INSERT INTO movie (titre, acteur1, avec) VALUES (?, ?, ?)"),
                               {QStringLiteral("GARDÉ %1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Gardien, Paul %1").arg(i % 7),
                                QStringLiteral("Paul Gardien")},
                               Dao::FailOnError);
        BaseFilms->commitTrans();
        const auto efface = qScopeGuard([] {
            BaseFilms->execute(QStringLiteral("DELETE FROM movie WHERE titre >= 'GARD' AND titre < 'GARE'"), {}, Dao::FailOnError);
        });
        const QString texte = QStringLiteral("gard");
        const auto attendue = [&] { return ChercheRapide(*BaseFilms, texte, false, {}, {}, {.unSeulLecteur = true}); };
        // The reading ahead held until the searches asked meanwhile have ended (bounded: a
        // search that waited for it would end once it is let go, and fail below).
        std::promise<void> laisse;
        std::shared_future<void> laissee = laisse.get_future().share();
        EspaceRapide espace;
        espace.OuvreLecteurs(BaseFilms->path(), 0, [laissee] { laissee.wait_for(std::chrono::seconds(60)); });
        auto libere = qScopeGuard([&] { laisse.set_value(); });
        TrouvesRapides r;
        int lues = 0;
        const auto compare = [&] {
            const TrouvesRapides a = attendue();
            cvtest::LignesLues lu(BaseFilms->handle(), "movie");
            r = ChercheRapide(*BaseFilms, texte, false, {}, {}, {.espace = &espace});
            lues = lu.lignes();
            return r.films == a.films && r.acteurs == a.acteurs;
        };
        for (int recherche = 0; recherche < 2; ++recherche) {
            QVERIFY(compare());
            QCOMPARE(r.films.size(), Films);
            QVERIFY(lues > 0);
            QVERIFY(!espace.LecteursPrets());
        }
        libere.dismiss();
        laisse.set_value();
        QTRY_VERIFY_WITH_TIMEOUT(espace.LecteursPrets(), 60000);
        QVERIFY(compare());
        QCOMPARE(lues, 0);
        BaseFilms->execute(QStringLiteral("UPDATE movie SET titre = 'GARDE-FOU', acteur1 = 'Gardénia, Rose' WHERE titre = 'GARDÉ 00007'"),
                           {}, Dao::FailOnError);
        BaseFilms->execute(QStringLiteral("INSERT INTO movie (titre, acteur1, avec) VALUES ('GARDE NEUVE', 'Gardon, Léa', 'Léa Gardon')"), {},
                           Dao::FailOnError);
        QVERIFY(compare());
        QVERIFY(r.films.contains(QStringLiteral("GARDE-FOU")));
        QVERIFY(r.films.contains(QStringLiteral("GARDE NEUVE")));
        QVERIFY(!r.films.contains(QStringLiteral("GARDÉ 00007")));
        QVERIFY(r.acteurs.contains(QStringLiteral("Gardon, Léa")));
        BaseFilms->execute(QStringLiteral("DELETE FROM movie WHERE titre = 'GARDE NEUVE'"), {}, Dao::FailOnError);
        espace.FermeLecteurs();
        QVERIFY(espace.LecteursPrets());
        QVERIFY(compare());
        QVERIFY(!r.films.contains(QStringLiteral("GARDE NEUVE")));
    }

    void pasDeSecondeRechercheSimultanee()
    {
        frmQuick f;
        f.load();
        f.show();
        Forms::setText(f.control(u"Text1"), QStringLiteral("a"));
        int appels = 0;
        // The walk yields: a second search asked meanwhile starts nothing.
        QTimer::singleShot(0, &f, [&] {
            ++appels;
            QVERIFY(f.RechercheEnCours());
            f.ChercheFilms();
        });
        f.ChercheFilms();
        QCOMPARE(appels, 1);
        QVERIFY(!f.RechercheEnCours());
    }

    void listesRempliesDUnCoup()
    {
        // The sorted lists of a large result are filled at once: item by item, the view laid
        // itself out again at each film (seconds at 100,000 films before the window answered).
        frmQuick f;
        f.load();
        f.show();
        auto *films = f.ctl<Forms::TextList>(u"List1");
        QSignalSpy insertions(films->model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy remplacements(films->model(), &QAbstractItemModel::modelReset);
        f.ChercheFilms(); // an empty text lists every film, director and composer
        const TrouvesRapides r = ChercheRapide(*BaseFilms, QString(), false);
        QCOMPARE(insertions.count() + remplacements.count(), 1);
        QStringList tries = r.films;
        std::sort(tries.begin(), tries.end());
        QStringList montres;
        for (int i = 0; i < films->count(); ++i)
            montres << films->text(i);
        QCOMPARE(montres, tries);
        QCOMPARE(f.ctl<Forms::TextList>(u"List3")->count(), r.realisateurs.size());
    }

    // A double click on a film found (a title or none) opens its card: the window closes on
    // it; a double click on no row does nothing.
    void doubleClicSurUnFilm_data()
    {
        QTest::addColumn<int>("ligne");
        QTest::newRow("first film") << 0;
        QTest::newRow("third film") << 2;
        QTest::newRow("below the films") << -1;
    }

    void doubleClicSurUnFilm()
    {
        QFETCH(int, ligne);
        frmQuick f;
        f.load();
        f.show();
        const QString avant = TitreEnCours; // the film the main window shows
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.ChercheFilms(); // an empty text lists every film
        auto *films = f.ctl<Forms::TextList>(u"List1");
        QVERIFY(films->count() > 3);
        // The arrow keys move the current film as in any list box.
        films->setFocus();
        films->setCurrentRow(0);
        QTest::keyClick(films, Qt::Key_Down);
        QCOMPARE(films->currentRow(), 1);
        QCOMPARE(Forms::text(films), films->text(1));
        films->setCurrentRow(-1);
        const QPoint ou = ligne >= 0 ? films->visualRect(films->model()->index(ligne, 0)).center()
                                     : QPoint(5, films->viewport()->height() - 3);
        QVERIFY(ligne >= 0 || !films->indexAt(ou).isValid());
        QTest::mouseClick(films->viewport(), Qt::LeftButton, {}, ou);
        QTest::mouseDClick(films->viewport(), Qt::LeftButton, {}, ou);
        if (ligne >= 0) {
            QCOMPARE(films->currentRow(), ligne);
            QCOMPARE(TitreEnCours, films->text(ligne));
            QVERIFY(!f.isVisible());
        } else {
            QCOMPARE(TitreEnCours, avant);
            QVERIFY(f.isVisible());
        }
    }

    void legendesEntieres()
    {
        frmQuick f;
        f.load();
        f.show();
        f.ChercheFilms(); // an empty text lists every film, director and composer
        QCOMPARE(Forms::text(f.control(u"Frame2")),
                 QStringLiteral("Liste des 8 films trouvés (recherche dans Titre et Titre Vo)"));
        // The count may take five digits on a large collection.
        Forms::setText(f.control(u"Frame2"), QStringLiteral("Liste des 99999 Films trouvés (recherche dans Titre et Titre Vo)"));
        const QStringList coupes = cvtest::TextesCoupes(&f);
        QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(QStringLiteral(" | "))));
    }

    // Escape closes the window, as "Fermer" does, from the text box or from a list.
    void echapFerme_data()
    {
        QTest::addColumn<QString>("controle");
        QTest::newRow("text box") << "Text1";
        QTest::newRow("history list") << "List6";
        QTest::newRow("films found") << "List1";
    }

    void echapFerme()
    {
        QFETCH(QString, controle);
        frmQuick f;
        bool ouverte = false;
        bool fermeeParEchap = false;
        cvtest::FormRunner::whenModal([&](QWidget *) {
            ouverte = f.isVisible();
            QWidget *w = f.control(controle);
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Escape);
            fermeeParEchap = !f.isLoaded() && !f.isVisible();
            if (!fermeeParEchap)
                f.unload();
        });
        f.showModal();
        QVERIFY(ouverte);
        QVERIFY(fermeeParEchap);
    }

    void requeteHasard_data()
    {
        QTest::addColumn<QList<bool>>("supports");
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QStringList>("attendus");
        QTest::newRow("tous les supports") << QList<bool>{true, true, true, true, true, true} << "Tous les genres"
                                           << QStringList{"ALIEN", "BLADE RUNNER", "CASABLANCA", "DUNE",
                                                          "ÉTÉ D'AMOUR (L')", "FARGO", "GLADIATOR", "HEAT"};
        QTest::newRow("Blu-Ray et DVD") << QList<bool>{true, false, true, false, false, false} << "Tous les genres"
                                        << QStringList{"ALIEN", "BLADE RUNNER", "ÉTÉ D'AMOUR (L')", "FARGO"};
        QTest::newRow("aucun support, un genre second") << QList<bool>{false, false, false, false, false, false}
                                                        << "Romance" << QStringList{"CASABLANCA"};
        QTest::newRow("genre avec apostrophe") << QList<bool>{false, false, false, false, false, false}
                                               << "Film d'horreur" << QStringList{};
        QTest::newRow("K7 : français ou VO") << QList<bool>{false, false, false, false, true, true}
                                             << "Tous les genres" << QStringList{"ALIEN", "CASABLANCA", "HEAT"};
    }

    void requeteHasard()
    {
        QFETCH(QList<bool>, supports);
        QFETCH(QString, genre);
        QFETCH(QStringList, attendus);
        std::array<bool, 6> s{};
        for (int i = 0; i < 6; ++i)
            s[size_t(i)] = supports[i];
        const RequeteHasard q = ConstruitRequeteHasard(s, genre);
        auto rs = BaseFilms->openRecordset(q.sql, Dao::RecordsetType::Snapshot, q.parametres);
        QStringList t;
        for (; !rs->eof(); rs->moveNext())
            t << rs->value(QStringLiteral("titre")).toString();
        QCOMPARE(t, attendus);
    }

    void tirage()
    {
        // Reproducible with a fixed seed, always different positions, every position reached.
        QRandomGenerator a(42), b(42);
        QCOMPARE(TiragePositions(8, 3, a), TiragePositions(8, 3, b));
        QRandomGenerator g(7);
        std::array<int, 8> vus{};
        for (int essai = 0; essai < 4000; ++essai) {
            const std::vector<int> p = TiragePositions(8, 3, g);
            QCOMPARE(int(p.size()), 3);
            QVERIFY(p[0] != p[1] && p[1] != p[2] && p[0] != p[2]);
            for (int x : p)
                ++vus[size_t(x)];
        }
        for (int n : vus)
            QVERIFY2(n > 1200 && n < 1800, qPrintable(QString::number(n)));
        QCOMPARE(int(TiragePositions(2, 3, g).size()), 2);
    }

    void fenetreHasard()
    {
        GraineHasard = 3;
        QString tire;
        {
            frmDice f;
            f.load();
            f.Rechfilms();
            QStringList titres;
            for (int i = 0; i < 3; ++i)
                titres << f.TitrePanneau(i);
            QCOMPARE(Forms::text(f.control(u"Frame4")), QStringLiteral("Les 3 films trouvés sur les 8 sélectionnés"));
            frmDice g;
            g.load();
            g.Rechfilms();
            for (int i = 0; i < 3; ++i)
                QCOMPARE(g.TitrePanneau(i), titres[i]);
            tire = titres[1];
            // A click on an empty panel keeps the current title.
            TitreEnCours = QStringLiteral("FARGO");
            f.VideTbl();
            f.ChoisitPanneau(0);
            QCOMPARE(TitreEnCours, QStringLiteral("FARGO"));
            g.ChoisitPanneau(1);
            QCOMPARE(TitreEnCours, tire);
        }
        GraineHasard.reset();
    }
};

CV_TEST_MAIN(TstRapide)
#include "tst_rapide.moc"
