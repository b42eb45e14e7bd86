#include "Collection.h"

#include "Database.h"
#include "Schema.h"

#include <QFile>

#include <random>

namespace BancCollection {

namespace {

const char *const Mots[] = {"NUIT", "SOLEIL", "RETOUR", "OMBRE", "VOYAGE", "MYSTÈRE", "FLEUVE", "ÉTÉ", "PORTE",
                            "JARDIN", "TRAIN", "MER", "SILENCE", "DERNIER", "GRAND", "PETIT", "ÉTOILE", "VILLE"};
const char *const Articles[] = {"", "", " (LE)", " (LA)", " (LES)", " (L')"};
const char *const Noms[] = {"Durand, Paul", "Martin, Anne", "Lefèvre, Jean", "Moreau, Claire", "Garnier, Luc",
                            "Rossi, Marco", "Kurosawa, Akira", "Lang, Fritz", "Varda, Agnès", "Renoir, Jean"};
const char *const Pays[] = {"FRA", "USA", "ITA", "JPN", "GBR", "ALL"};

// Disc and tape numbers live in 16-bit columns: a large collection numbers its discs in
// turn from 1 to 32767 again, as several boxes of discs would.
constexpr int NumeroMax = 32767;
int numero(int n) { return n % NumeroMax + 1; }

} // namespace

QString titre(int n)
{
    return QStringLiteral("%1 %2 %3%4")
        .arg(QString::fromUtf8(Mots[n % 18]), QString::fromUtf8(Mots[(n / 18) % 18]))
        .arg(n)
        .arg(QString::fromLatin1(Articles[n % 6]));
}

void genere(const QString &chemin, int films, bool places)
{
    QFile::remove(chemin);
    auto db = Dao::Database::create(chemin);
    Schema::Cree(*db);
    std::mt19937 rnd(42);
    auto ecrit = [&](const QString &sql, const Dao::Params &valeurs) { db->execute(sql, valeurs, Dao::FailOnError); };
    db->beginTrans();
    const char *const libelles[] = {"France", "Etats-Unis", "Italie", "Japon", "Royaume-Uni", "Allemagne"};
    for (int i = 0; i < 6; ++i)
        ecrit(QStringLiteral("INSERT INTO pays (lib_, abv_) VALUES (?, ?)"),
              {QString::fromUtf8(libelles[i]), QString::fromLatin1(Pays[i])});
    for (int n = 0; n < films; ++n) {
        const QString t = titre(n);
        const bool dvd = rnd() % 3 != 0, br = rnd() % 4 == 0, divx = rnd() % 5 == 0, k7 = rnd() % 6 == 0;
        ecrit(QStringLiteral("INSERT INTO movie (titre, titre_vo, real, genre, pays, annee, duree, avec, resume, "
                             "compositeur, k7, dvd, dvdbr, divx, vu, note, pg, affiche) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {t, t.left(20), QString::fromUtf8(Noms[rnd() % 10]), QStringLiteral("Drame"),
               QString::fromLatin1(Pays[rnd() % 6]), QString::number(1930 + int(rnd() % 90)),
               QString::number(80 + int(rnd() % 90)), QStringLiteral("Anne Martin, Paul Durand, Claire Moreau, Luc Garnier"),
               QStringLiteral("Un homme revient dans la ville de son enfance et découvre que rien n'est "
                              "comme il l'avait laissé. Une histoire de famille et de secrets."),
               QString::fromUtf8(Noms[rnd() % 10]), k7 ? QStringLiteral("1") : QStringLiteral("0"),
               dvd ? QStringLiteral("1") : QStringLiteral("0"), br ? QStringLiteral("1") : QStringLiteral("0"),
               divx ? QStringLiteral("1") : QStringLiteral("0"), QString::number(rnd() % 2), QString::number(rnd() % 6),
               QString::number(rnd() % 5), QStringLiteral("affiche%1.png").arg(n % 12)});
        // Each row has its place on its disc, as the program gives it: a base without places
        // would be mended at every start, which is not what a collection in use costs.
        const cv::Value place = places ? cv::Value(n / NumeroMax + 1) : cv::Value::null();
        if (dvd)
            ecrit(QStringLiteral("INSERT INTO k7 (titre, id, numdvd, face, ordre) VALUES (?, '5', ?, '0', ?)"),
                  {t, numero(n), place});
        if (br)
            ecrit(QStringLiteral("INSERT INTO k7 (titre, id, numdvdbr, en3D, en4K, ordre) VALUES (?, '7', ?, '0', '0', ?)"),
                  {t, numero(n), place});
        if (k7)
            ecrit(QStringLiteral("INSERT INTO k7 (titre, id, num, ordre) VALUES (?, '1', ?, ?)"),
                  {t, numero(n / 3), places ? cv::Value(3 * (n / 3 / NumeroMax) + n % 3 + 1) : cv::Value::null()});
        if (divx)
            ecrit(QStringLiteral("INSERT INTO divx (d_titre, hd, hdlight, en4K, en4KLight) VALUES (?, '1', '0', '0', '0')"),
                  {t});
    }
    db->commitTrans();
    db->close();
}

} // namespace BancCollection
