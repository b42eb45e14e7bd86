// Who has the base open: reading the engine's lock file.
#include "BaseBuilder.h"
#include "Dialogues.h"
#include "Ldb.h"
#include "LockFile.h"
#include "TestMain.h"
#include "VerrouFactice.h"
#include "Videotheque.h"

#include <QFile>
#include <QtTest>


namespace {

using cvtest::VerrouFactice;

QByteArray champ(const QByteArray &nom)
{
    return VerrouFactice::champ(nom);
}

QByteArray entree(const QByteArray &ordinateur)
{
    return VerrouFactice::entree(ordinateur);
}

} // namespace

class TestLdb : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void liste_data();
    void liste();
    void sansFichier();
    void connexionsReelles();
    void autresConnexions_data();
    void autresConnexions();
    void avis_data();
    void avis();
};

void TestLdb::init()
{
    Videotheque::RepData = cvtest::DossierDonnees();
    Videotheque::FichierBase = QStringLiteral("BDD_Principale.mdb");
    Videotheque::NomBase = QStringLiteral("Principale");
}

// Each row gives the bytes of a lock file, the numbers of the entries in use, counted from 0, and
// the list expected. An entry is two 32-byte name fields, computer then user.
void TestLdb::liste_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QList<int>>("vivantes");
    QTest::addColumn<QString>("attendu");

    // Alone, this computer's entry is taken for the reader's own connection, so there is nobody to
    // report.
    QTest::newRow("one entry in use, this computer's") << entree("SALON") << QList<int>{0} << QString();
    QTest::newRow("two programs on this computer")
        << entree("SALON") + entree("SALON") << QList<int>{0, 1} << QStringLiteral("SALON (ce PC), SALON (ce PC)");
    // The test asks as "Salon": the comparison ignores case, but the name is shown as stored.
    QTest::newRow("stored case kept, mark added")
        << entree("POSTE1") + entree("salon") << QList<int>{0, 1} << QStringLiteral("POSTE1, salon (ce PC)");
    // Entry 1 is still in the file but no longer in use; being written there is not enough to be
    // listed.
    QTest::newRow("an ended entry between two live ones")
        << entree("POSTE1") + entree("BUREAU") + entree("SALON") << QList<int>{0, 2}
        << QStringLiteral("POSTE1, SALON (ce PC)");
    QTest::newRow("every entry ended") << entree("POSTE1") + entree("BUREAU") << QList<int>{} << QString();
    // A cut entry counts once something of its second field is present: "Adm" is enough here,
    // while in the next row the name field alone is not, although entry 1 is in use.
    QTest::newRow("100 bytes: the partial entry is tested")
        << entree("POSTE1") + champ("POSTE2") + QByteArray("Adm") << QList<int>{0, 1}
        << QStringLiteral("POSTE1, POSTE2");
    QTest::newRow("96 bytes: a partial entry without its second half is not")
        << entree("POSTE1") + champ("POSTE2") << QList<int>{0, 1} << QStringLiteral("POSTE1");
    // The 32 letters fill the field with no zero to end them, so the reading has to stop at the
    // field's end and not run on into Admin.
    QTest::newRow("a name field without its zero byte")
        << QByteArray(32, 'A') + champ("Admin") << QList<int>{0} << QString(32, QLatin1Char('A'));
    // A fixed pattern keeps the row repeatable: 37 and 256 share no factor, so the bytes 11, 48,
    // 85 and so on pass through all 256 values. 1000 bytes make 15 whole entries and 40 bytes
    // over.
    QByteArray bruit;
    for (int i = 0; i < 1000; ++i)
        bruit.append(char((i * 37 + 11) % 256));
    QTest::newRow("garbage, nobody connected") << bruit << QList<int>{} << QString();
}

void TestLdb::liste()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QList<int>, vivantes);
    QFETCH(QString, attendu);
    const QString chemin = LireLDB::FichierVerrou();
    QCOMPARE(chemin, Videotheque::RepData + QStringLiteral("BDD_Principale.ldb"));
    {
        VerrouFactice verrou(chemin, contenu, vivantes);
        QCOMPARE(LireLDB::UtilisateursVerrou(chemin, QStringLiteral("Salon")), attendu);
    }
    QFile::remove(chemin);
}

void TestLdb::sansFichier()
{
    QFile::remove(LireLDB::FichierVerrou());
    QCOMPARE(LireLDB::UtilisateursBase(), QString());
}

void TestLdb::connexionsReelles()
{
    const QString base = Videotheque::RepData + Videotheque::FichierBase;
    cvtest::BaseBuilder(base).film("ALIEN");
    const QString moi = Dao::LockFile::computerName() + QStringLiteral(" (ce PC)");
    // One connection alone yields an empty list; with the second open, both are listed, the
    // reader's own included. Leaving the block lets go of seconde, and the list is empty again.
    auto premiere = Dao::Database::open(base);
    QCOMPARE(LireLDB::UtilisateursBase(), QString());
    {
        auto seconde = Dao::Database::open(base);
        QCOMPARE(LireLDB::UtilisateursBase(), moi + QStringLiteral(", ") + moi);
    }
    QCOMPARE(LireLDB::UtilisateursBase(), QString());
    premiere->close();
}

// The schema check's question, asked while its own connection holds entry `propre`: every
// other live entry counts, this computer's included.
void TestLdb::autresConnexions_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QList<int>>("vivantes");
    // Number of the entry to leave out, -1 when there is none.
    QTest::addColumn<int>("propre");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("its own entry alone") << entree("SALON") << QList<int>{0} << 0 << QString();
    QTest::newRow("another program of this computer")
        << entree("SALON") + entree("SALON") << QList<int>{0, 1} << 1 << QStringLiteral("SALON (ce PC)");
    QTest::newRow("another computer, its own entry first")
        << entree("SALON") + entree("POSTE1") << QList<int>{0, 1} << 0 << QStringLiteral("POSTE1");
    QTest::newRow("an ended entry of this computer") << entree("SALON") + entree("SALON") << QList<int>{1} << 1
                                                     << QString();
    // liste() expects nothing for this same lone entry; here no entry is the caller's own, so
    // SALON has to be named.
    QTest::newRow("no entry of its own (a read-only folder)")
        << entree("SALON") << QList<int>{0} << -1 << QStringLiteral("SALON (ce PC)");
}

void TestLdb::autresConnexions()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QList<int>, vivantes);
    QFETCH(int, propre);
    QFETCH(QString, attendu);
    const QString chemin = LireLDB::FichierVerrou();
    {
        VerrouFactice verrou(chemin, contenu, vivantes);
        QCOMPARE(LireLDB::AutresConnexionsVerrou(chemin, QStringLiteral("Salon"), propre), attendu);
    }
    QFile::remove(chemin);
}

void TestLdb::avis_data()
{
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("lignes");
    const QString crlf = QStringLiteral("\r\n");
    // The list is cut at its comma and each computer gets a line of its own, opened by CRLF and a
    // dash.
    QTest::newRow("two computers") << "POSTE1, SALON (ce PC)"
                                   << crlf + QStringLiteral("- POSTE1") + crlf + QStringLiteral("- SALON (ce PC)");
    QTest::newRow("one computer: one line") << "POSTE1" << crlf + QStringLiteral("- POSTE1");
}

void TestLdb::avis()
{
    QFETCH(QString, liste);
    QFETCH(QString, lignes);
    const QString crlf = QStringLiteral("\r\n");
    Dialogues::Script script;
    // The answer is queued before the call, so the box is answered by the script, which also
    // records what it was asked.
    script.repond(Dialogues::vbOK);
    LireLDB::AvertitLectureSeule(liste);
    QCOMPARE(script.questions().size(), 1);
    const Dialogues::Question q = script.questions().at(0);
    QCOMPARE(q.titre, QStringLiteral("Cinaria Velta - Informations Base de données"));
    QCOMPARE(q.icone, int(Dialogues::vbInformation));
    QCOMPARE(q.boutons, int(Dialogues::vbOKOnly));
    QCOMPARE(q.texte, QStringLiteral("La base de données 'Principale' est actuellement en cours d'utilisation sur :")
                          + lignes + crlf + crlf
                          + QStringLiteral("La base de données va donc être ouverte en lecture seule. Toutes "
                                           "modifications des informations seront, de ce fait, impossible.")
                          + crlf);
}

CV_TEST_MAIN(TestLdb)
#include "tst_ldb.moc"
