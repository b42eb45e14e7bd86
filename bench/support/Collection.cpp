#include "Collection.h"

#include "Database.h"
#include "Schema.h"

#include <QDate>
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

// The cast: 900 family names (two syllables) by 45 first names, 40,500 actors, a few known
// ones in many films and most in one or two, as in a collection in use.
const char *const Debuts[] = {"Ber", "Lan", "Mor", "Du", "Fon", "Gar", "Le", "Mar", "Ro", "Vi", "Cha", "Del", "Fa", "Gi", "Ma",
                              "Pe", "Ri", "Sa", "Tis", "Vau", "Bo", "Cas", "Dé", "Hé", "Jo", "Lu", "Né", "Pré", "Tho", "Zé"};
const char *const Fins[] = {"nard", "din", "rel", "pont", "taine", "nier", "val", "tin", "ssi", "ger",
                            "lot", "mas", "chet", "rin", "gnac", "lier", "bert", "vin", "zet", "mond",
                            "ard", "son", "lès", "ville", "court", "tier", "det", "geot", "ron", "quet"};
const char *const Prenoms[] = {"Paul", "Anne", "Jean", "Claire", "Luc", "Marco", "Akira", "Fritz", "Agnès", "Hélène",
                               "Gérard", "Jérôme", "Zoé", "Michel", "Sophie", "Isabelle", "Thomas", "Julie", "Pierre", "Marie",
                               "Louis", "Catherine", "Henri", "Lucie", "Antoine", "Céline", "Yves", "Nathalie", "Bruno", "Élise",
                               "Denis", "Camille", "Olivier", "Léa", "Victor", "Emma", "Hugo", "Inès", "Robert", "Simone",
                               "John", "Mary", "James", "Grace", "Kenji"};
constexpr int Acteurs = 30 * 30 * 45;
constexpr int ActeursMax = 8;

// Actor k as stored ("Name, First name") and as the film's "with" line shows it.
QString acteur(int k)
{
    return QString::fromUtf8(Debuts[k % 30]) + QString::fromUtf8(Fins[(k / 30) % 30]) + QStringLiteral(", ")
           + QString::fromUtf8(Prenoms[k / 900]);
}

QString acteurAffiche(int k)
{
    return QString::fromUtf8(Prenoms[k / 900]) + QLatin1Char(' ') + QString::fromUtf8(Debuts[k % 30])
           + QString::fromUtf8(Fins[(k / 30) % 30]);
}

// Three to eight actors, distinct; the product of two draws makes the first actors of the
// pool the most frequent.
QList<int> distribution(std::mt19937 &rnd)
{
    QList<int> cast;
    const int n = 3 + int(rnd() % (ActeursMax - 2));
    while (cast.size() < n) {
        const int k = int(quint64(rnd() % Acteurs) * quint64(rnd() % Acteurs) / Acteurs);
        if (!cast.contains(k))
            cast << k;
    }
    return cast;
}

// Disc and tape numbers live in 16-bit columns: a large collection numbers its discs in
// turn from 1 to 32767 again, as several boxes of discs would.
constexpr int NumeroMax = 32767;
int numero(int n) { return n % NumeroMax + 1; }

// Times as the program stores them: seconds from 01/01/1970 00:00, local time read as UTC.
constexpr qint64 Jour = 86400;
const QDate Epoque(1970, 1, 1);
constexpr qint64 PremierAjout = 9862 * Jour; // 01/01/1997: before 2001 a time has 9 digits
constexpr qint64 DernierAjout = 20788 * Jour; // 01/12/2026

// The dates of a film as a collection in use holds them: films added over the years in the
// order of their rows (a few old ones with no time), each support bought on the day the film
// was added or some weeks before (a few with no purchase date), the film's last change later.
struct Dates
{
    QString ajout, modif;
    qint64 jourAchat = -1; // days from 1970, or none
};

Dates datesDuFilm(std::mt19937 &rnd, int n, int films)
{
    Dates d;
    if (rnd() % 32 == 0)
        return d;
    const qint64 ajout = PremierAjout + (DernierAjout - PremierAjout) * n / std::max(films, 1) + qint64(rnd() % (3 * Jour));
    d.ajout = QString::number(ajout);
    d.modif = QString::number(ajout + qint64(rnd() % (400 * Jour)));
    if (rnd() % 10 != 0)
        d.jourAchat = ajout / Jour - qint64(rnd() % 60);
    return d;
}

cv::Value achat(const Dates &d)
{
    return d.jourAchat < 0 ? cv::Value::null() : cv::Value(Epoque.addDays(d.jourAchat).toString(QStringLiteral("dd/MM/yyyy")));
}

cv::Value secondesAchat(const Dates &d)
{
    return d.jourAchat < 0 ? cv::Value::null() : cv::Value(QString::number(d.jourAchat * Jour));
}

cv::Value texteOuNul(const QString &t) { return t.isEmpty() ? cv::Value::null() : cv::Value(t); }

} // namespace

QString titre(int n)
{
    return QStringLiteral("%1 %2 %3%4")
        .arg(QString::fromUtf8(Mots[n % 18]), QString::fromUtf8(Mots[(n / 18) % 18]))
        .arg(n)
        .arg(QString::fromLatin1(Articles[n % 6]));
}

void genere(const QString &chemin, int films, bool places, int premier)
{
    QFile::remove(chemin);
    auto db = Dao::Database::create(chemin);
    Schema::Cree(*db);
    std::mt19937 rnd(42);
    // The dates draw from their own stream: the films and supports stay those of a seed of 42.
    std::mt19937 rndDates(1997);
    std::mt19937 rndCast(1895);
    auto ecrit = [&](const QString &sql, const Dao::Params &valeurs) { db->execute(sql, valeurs, Dao::FailOnError); };
    db->beginTrans();
    const char *const libelles[] = {"France", "Etats-Unis", "Italie", "Japon", "Royaume-Uni", "Allemagne"};
    for (int i = 0; i < 6; ++i)
        ecrit(QStringLiteral("INSERT INTO pays (lib_, abv_) VALUES (?, ?)"),
              {QString::fromUtf8(libelles[i]), QString::fromLatin1(Pays[i])});
    for (int n = premier; n < premier + films; ++n) {
        const QString t = titre(n);
        const bool dvd = rnd() % 3 != 0, br = rnd() % 4 == 0, divx = rnd() % 5 == 0, k7 = rnd() % 6 == 0;
        const Dates dates = datesDuFilm(rndDates, n - premier, films);
        const QList<int> cast = distribution(rndCast);
        QStringList avec;
        for (int k : cast)
            avec << acteurAffiche(k);
        Dao::Params film{t, t.left(20), QString::fromUtf8(Noms[rnd() % 10]), QStringLiteral("Drame"),
               QString::fromLatin1(Pays[rnd() % 6]), QString::number(1930 + int(rnd() % 90)),
               QString::number(80 + int(rnd() % 90)), avec.join(QStringLiteral(", ")),
               QStringLiteral("Un homme revient dans la ville de son enfance et découvre que rien n'est "
                              "comme il l'avait laissé. Une histoire de famille et de secrets."),
               QString::fromUtf8(Noms[rnd() % 10]), k7 ? QStringLiteral("1") : QStringLiteral("0"),
               dvd ? QStringLiteral("1") : QStringLiteral("0"), br ? QStringLiteral("1") : QStringLiteral("0"),
               divx ? QStringLiteral("1") : QStringLiteral("0"), QString::number(rnd() % 2), QString::number(rnd() % 6),
               QString::number(rnd() % 5), QStringLiteral("affiche%1.png").arg(n % 12), texteOuNul(dates.ajout),
               texteOuNul(dates.modif)};
        for (int i = 0; i < ActeursMax; ++i)
            film.push_back(i < cast.size() ? cv::Value(acteur(cast.at(i))) : cv::Value::null());
        ecrit(QStringLiteral("INSERT INTO movie (titre, titre_vo, real, genre, pays, annee, duree, avec, resume, "
                             "compositeur, k7, dvd, dvdbr, divx, vu, note, pg, affiche, dtajout, dtmodif, "
                             "acteur1, acteur2, acteur3, acteur4, acteur5, acteur6, acteur7, acteur8) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              film);
        // Each row has its place on its disc, as the program gives it: a base without places
        // would be mended at every start, which is not what a collection in use costs.
        const cv::Value place = places ? cv::Value(n / NumeroMax + 1) : cv::Value::null();
        if (dvd)
            ecrit(QStringLiteral("INSERT INTO k7 (titre, id, numdvd, face, ordre, achat, dtajout) VALUES (?, '5', ?, '0', ?, ?, ?)"),
                  {t, numero(n), place, achat(dates), secondesAchat(dates)});
        if (br)
            ecrit(QStringLiteral("INSERT INTO k7 (titre, id, numdvdbr, en3D, en4K, ordre, achat, dtajout) "
                                 "VALUES (?, '7', ?, '0', '0', ?, ?, ?)"),
                  {t, numero(n), place, achat(dates), secondesAchat(dates)});
        if (k7)
            ecrit(QStringLiteral("INSERT INTO k7 (titre, id, num, ordre, achat, dtajout) VALUES (?, '1', ?, ?, ?, ?)"),
                  {t, numero(n / 3), places ? cv::Value(3 * (n / 3 / NumeroMax) + n % 3 + 1) : cv::Value::null(),
                   achat(dates), secondesAchat(dates)});
        if (divx)
            ecrit(QStringLiteral("INSERT INTO divx (d_titre, hd, hdlight, en4K, en4KLight, d_dt, dtajout) "
                                 "VALUES (?, '1', '0', '0', '0', ?, ?)"),
                  {t, achat(dates), secondesAchat(dates)});
    }
    db->commitTrans();
    db->close();
}

} // namespace BancCollection
