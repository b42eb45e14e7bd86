// The regeneration of a large collection, phase by phase, with the time per film so that two
// sizes show whether it grows linearly with the films:
//
//   bench_tools [--films N]...      (several --films give one line each, e.g. 10000 and 100000)
#include "Engine.h"
#include "Outils.h"
#include "Regeneration.h"
#include "Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <random>

namespace {

const char *const Mots[] = {"NUIT", "SOLEIL", "RETOUR", "OMBRE", "VOYAGE", "MYSTÈRE", "FLEUVE", "ÉTÉ", "PORTE",
                            "JARDIN", "TRAIN", "MER", "SILENCE", "DERNIER", "GRAND", "PETIT", "ÉTOILE", "VILLE"};
const char *const Pays[] = {"FRA", "USA", "ITA", "JPN", "GBR", "ALL", "XXX"};
const char *const Mois[] = {"Janvier", "Fevrier", "Mars", "Avril", "Mai", "Juin", "Juillet", "Aout", "Septembre"};

// A collection in the program's layout with the damage a regeneration mends: repeated second
// names, actors with gaps and repeats, unknown countries, flags without rows, orphan rows.
void Genere(const QString &chemin, int films)
{
    QFile::remove(chemin);
    auto db = Dao::Database::create(chemin);
    Schema::Cree(*db);
    std::mt19937 rnd(42);
    db->beginTrans();
    for (const char *code : Pays)
        if (QLatin1String(code) != QLatin1String("XXX"))
            db->execute(QStringLiteral("INSERT INTO pays (abv_, lib_, nbf_) VALUES (?, ?, 0)"),
                        {QString::fromLatin1(code), QString::fromLatin1(code)});
    db->execute(QStringLiteral("INSERT INTO pays (abv_, lib_, nbf_) VALUES ('INC', 'Inconnu', 0)"));
    auto nom = [&](int n) { return QStringLiteral("Nom%1, Prénom%2").arg(n % 4000).arg(n % 17); };
    for (int i = 0; i < films; ++i) {
        const QString titre = QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(Mots[i % 18]), QString::fromUtf8(Mots[(i / 18) % 18])).arg(i);
        const int r = int(rnd() % 100000);
        db->execute(QStringLiteral("INSERT INTO movie (titre, real, real2, genre, genre2, pays, pays2, pays3, acteur1, "
                                   "acteur2, acteur3, acteur4, annee, compositeur, vu, pg, k7, cdv, dvd, dvdhd, dvdbr, "
                                   "divx, pret) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '0', '0', ?, '0', ?, "
                                   "'0', ?, ?, '0')"),
                    {titre, nom(r), r % 5 == 0 ? nom(r) : QString(), QStringLiteral("Genre%1").arg(r % 40),
                     QStringLiteral("Genre%1").arg((r / 7) % 40), QString::fromLatin1(Pays[r % 7]),
                     QString::fromLatin1(Pays[(r / 7) % 7]), QString(), nom(r * 3), QString(), nom(r * 3 + 1), nom(r * 3),
                     QString::number(1950 + r % 70), nom(r * 5), QStringLiteral("1"), QStringLiteral("1"),
                     r % 3 ? QStringLiteral("1") : QStringLiteral("0"), r % 4 ? QStringLiteral("1") : QStringLiteral("0")});
        db->execute(QStringLiteral("INSERT INTO k7 (titre, id, num, numdvd, achat) VALUES (?, '5', 0, ?, ?)"),
                    {titre, i, QStringLiteral("%1 %2").arg(QString::fromLatin1(Mois[r % 9])).arg(1975 + r % 45)});
        if (r % 4)
            db->execute(QStringLiteral("INSERT INTO divx (d_titre, d_dt) VALUES (?, ?)"),
                        {titre.left(40), QStringLiteral("%1/%2/%3").arg(1 + r % 28, 2, 10, QLatin1Char('0'))
                                             .arg(1 + r % 12, 2, 10, QLatin1Char('0')).arg(1985 + r % 35)});
        if (i % 50 == 0)
            db->execute(QStringLiteral("INSERT INTO k7 (titre, id, num) VALUES (?, '1', 0)"),
                        {QStringLiteral("ORPHELIN %1").arg(i)});
    }
    db->commitTrans();
    db->close();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QList<int> tailles;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i)
        if (args.at(i) == QLatin1String("--films"))
            tailles << args.at(i + 1).toInt();
    if (tailles.isEmpty())
        tailles = {10000, 100000};
    QTemporaryDir dossier;
    std::printf("%8s %10s %10s %10s %10s %12s\n", "films", "phase 1", "phase 2", "phase 3", "total s", "us / film");
    for (int films : tailles) {
        const QString chemin = dossier.filePath(QStringLiteral("BDD_Banc.mdb"));
        Genere(chemin, films);
        QElapsedTimer t;
        t.start();
        auto db = Dao::Database::open(chemin, Dao::OpenMode::Exclusive);
        Tools::NettoieBase(*db);
        db->close();
        db.reset();
        const qint64 t1 = t.restart();
        Tools::CompacteBase(chemin);
        const qint64 t2 = t.restart();
        db = Dao::Database::open(chemin);
        const int n = Tools::RegenereBase(*db);
        db->close();
        const qint64 t3 = t.elapsed();
        const double total = double(t1 + t2 + t3);
        std::printf("%8d %8lld ms %8lld ms %8lld ms %10.2f %12.1f\n", n, static_cast<long long>(t1),
                    static_cast<long long>(t2), static_cast<long long>(t3), total / 1000.0, total * 1000.0 / qMax(1, n));
        std::fflush(stdout);
    }
    return 0;
}
