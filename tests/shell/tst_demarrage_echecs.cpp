// The start-up on a base it cannot take into use: it ends with its French message, leaves the
// base as it was, and lets the next start take the single-instance lock at once.
#include "BaseBuilder.h"
#include "Basic.h"
#include "Demarrage.h"
#include "Dialogues.h"
#include "Reglages.h"
#include "ShellTest.h"
#include "Systeme.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Dialogues;
using namespace Videotheque;

class TestDemarrageEchecs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void finEnOrdre_data();
    void finEnOrdre();
    void sansDemandeDeRegeneration();
};

namespace {

QString DossierData() { return shelltest::DossierDataDefaut(); }

// The settings of a computer where the program already ran, with nothing due at start-up.
void PrepareReglages()
{
    shelltest::EffaceReglages();
    shelltest::ServicesInjoignables();
    EcritReglage(QStringLiteral("PU"), QStringLiteral("1"));
    EcritReglage(QStringLiteral("Sauvegardes Date"), QString::number(Basic::NumeroJour()));
    EcritReglage(QStringLiteral("Base Tessel"), QStringLiteral("1"));
    EcritReglage(QStringLiteral("Base Brume"), QStringLiteral("1"));
    EcritReglage(QStringLiteral("Astuces du jour"), QStringLiteral("0"));
    EcritReglage(QStringLiteral("Data BDD"), QStringLiteral("BDD_Essai.mdb"));
    EcritReglage(QStringLiteral("Data Name"), QStringLiteral("Essai"));
    QDir(DossierData()).removeRecursively();
    QDir().mkpath(DossierData());
    for (const char *base : {"BDD_Tessel.mdb", "BDD_Brume.mdb"})
        QFile::copy(Systeme::DossierLib() + QLatin1Char('/') + QString::fromLatin1(base),
                    DossierData() + QString::fromLatin1(base));
}

// Tables, columns and the films: what the start-up must not change.
QStringList Contenu(const QString &chemin)
{
    QStringList contenu;
    auto db = Dao::Database::open(chemin, Dao::OpenMode::ReadOnly);
    for (const Dao::TableDef &t : db->tableDefs()) {
        QStringList colonnes;
        for (const Dao::FieldDef &f : t.fields)
            colonnes << f.name + u':' + QString::number(int(f.type)) + u':' + QString::number(f.size);
        contenu << t.name + u'(' + colonnes.join(u',') + u')';
    }
    for (auto rs = db->openRecordset(QStringLiteral("select titre from movie order by titre"), Dao::RecordsetType::Snapshot);
         !rs->eof(); rs->moveNext())
        contenu << rs->value(QStringLiteral("titre")).toString();
    return contenu;
}

QByteArray Empreinte(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

enum class Base { StructureInconnue, EchecEnCours };

} // namespace

Q_DECLARE_METATYPE(Base)

void TestDemarrageEchecs::finEnOrdre_data()
{
    QTest::addColumn<Base>("base");
    QTest::addColumn<QList<int>>("reponses");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("octetsIdentiques"); // else the menu's Load brought the countries up to date
    QTest::newRow("unknown layout") << Base::StructureInconnue << QList<int>{int(vbOK)}
                                    << "n'a pas une structure connue : la table 'divx' est absente" << true;
    // divx.hd is added, then creating `stars` fails on the stored query of that name.
    QTest::newRow("upgrade failing midway") << Base::EchecEnCours << QList<int>{int(vbYes), int(vbOK), int(vbOK)}
                                            << "La mise à jour de la base de données 'Essai' a échoué" << true;
}

void TestDemarrageEchecs::finEnOrdre()
{
    QFETCH(Base, base);
    QFETCH(QList<int>, reponses);
    QFETCH(QString, message);
    QFETCH(bool, octetsIdentiques);
    PrepareReglages();
    const QString chemin = DossierData() + QStringLiteral("BDD_Essai.mdb");
    {
        cvtest::BaseBuilder b(chemin);
        b.film(QStringLiteral("ALIEN")).k7(QStringLiteral("ALIEN"), QStringLiteral("5"), 1);
        switch (base) {
        case Base::StructureInconnue:
            b.retireTable(QStringLiteral("divx"));
            break;
        case Base::EchecEnCours:
            b.retireColonne(QStringLiteral("divx"), QStringLiteral("hd")).retireTable(QStringLiteral("stars"));
            b.db().createQueryDef(QStringLiteral("stars"), QStringLiteral("select titre from movie"));
            break;
        }
        b.ferme();
    }
    const QByteArray avant = Empreinte(chemin);
    const QStringList contenuAvant = Contenu(chemin);

    for (int essai = 0; essai < 2; ++essai) {
        Script script;
        for (int r : reponses)
            script.repond(r);
        QVERIFY(!Videotheque::Main(1280, 96));
        QVERIFY(!script.questions().isEmpty());
        const QString dernier = script.questions().constLast().texte;
        QVERIFY2(dernier.contains(message), qPrintable(dernier));
        QVERIFY2(dernier.contains(QStringLiteral("(erreur ")), qPrintable(dernier));
        QCOMPARE(script.questions().constLast().icone, int(vbCritical));
        if (octetsIdentiques)
            QCOMPARE(Empreinte(chemin), avant);
        QCOMPARE(Contenu(chemin), contenuAvant);
        QVERIFY(!QFileInfo::exists(chemin + QStringLiteral("-journal")));
        // The lock is free again: a second start may take it at once.
        Systeme::InstanceUnique suivante(QStringLiteral("cinaria-velta"));
        QVERIFY(suivante.acquise());
    }
}

// A base whose opening the user declines to recreate or regenerate ends the program without a
// film counted: the exit's rule (the file against 4,500 bytes a film) must not take it for a
// base grown past its films and ask for a regeneration at the next start.
void TestDemarrageEchecs::sansDemandeDeRegeneration()
{
    PrepareReglages();
    const QString chemin = DossierData() + QStringLiteral("BDD_Essai.mdb");
    {
        cvtest::BaseBuilder b(chemin);
        // A collection's worth of bytes: far more than a base without films holds.
        for (int i = 0; i < 200; ++i)
            b.film(QStringLiteral("FILM %1").arg(i), {{QStringLiteral("resume"), QString(4000, QLatin1Char('a' + i % 26))}});
        b.retireRequete(QStringLiteral("titres"));
        b.ferme();
    }
    QVERIFY(QFileInfo(chemin).size() > 500000);
    Script script;
    script.repond(vbNo).repond(vbNo);
    (void)Videotheque::Main(1280, 96);
    QCOMPARE(script.reponsesRestantes(), 0);
    QVERIFY(script.questions().first().texte.contains(QStringLiteral("Voulez-vous recréer cette base")));
    // The end the start menu asked for, once back in the event loop.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(!LitReglage(QStringLiteral("Derniere Utilisation")).isEmpty());
    QCOMPARE(LitReglage(QStringLiteral("Regeneration Base")), QString());
}

CV_TEST_MAIN(TestDemarrageEchecs)
#include "tst_demarrage_echecs.moc"
