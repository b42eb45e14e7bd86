#include "VerifSupports.h"

#include "Engine.h"
#include "JetText.h"
#include "SqliteUtil.h"
#include "Transaction.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <unordered_set>
#include <vector>

namespace Tools {

namespace {

QString Texte(const cv::Value &v)
{
    return v.isNull() || v.isEmpty() ? QString() : v.toString();
}

long Nombre(Dao::Database &db, const QString &sql, const Dao::Params &params = {})
{
    auto rs = db.openRecordset(sql, Dao::RecordsetType::Snapshot, params);
    return rs->eof() ? 0 : long(rs->field(0).value().toString().toLongLong());
}

// The scans read their rows forward, straight from SQLite (the base is the window's alone,
// and the repairs wait for the end of the scan): a recordset kept every row and its values.
Dao::detail::Stmt Lecture(Dao::Database &db, const QString &sql)
{
    return Dao::detail::Stmt(db.handle(), db.parse(sql).sql);
}

// The share of the rows read, against the table's last row number (as many as its rows while
// none was deleted; an index may give the rows in another order): each statement of a scan is
// one part of it, from `debut` to `fin`.
class Suivi
{
public:
    explicit Suivi(const Avance &avance) : m_avance(avance) {}
    void partie(Dao::Database &db, const char *table, double debut, double fin)
    {
        m_debut = debut;
        m_fin = fin;
        m_dernier = m_avance ? Nombre(db, QStringLiteral("SELECT max(rowid) FROM ") + QLatin1String(table)) : 0;
        m_lignes = 0;
        if (m_avance)
            m_avance(debut);
    }
    void ligne()
    {
        if (m_avance && ++m_lignes % 4096 == 0 && m_dernier > 0)
            m_avance(m_debut + (m_fin - m_debut) * qMin(1.0, double(m_lignes) / double(m_dernier)));
    }
    void termine()
    {
        if (m_avance)
            m_avance(1.0);
    }

private:
    const Avance &m_avance;
    double m_debut = 0, m_fin = 1;
    long m_dernier = 0;
    int m_lignes = 0;
};

QString Libelle(const QString &code)
{
    if (code == QLatin1String("1") || code == QLatin1String("2"))
        return QStringLiteral("K7");
    if (code == QLatin1String("3") || code == QLatin1String("4"))
        return QStringLiteral("CDV");
    if (code == QLatin1String("5"))
        return QStringLiteral("DVD");
    if (code == QLatin1String("6"))
        return QStringLiteral("DVDHD");
    if (code == QLatin1String("7"))
        return QStringLiteral("Blu-Ray");
    if (code == QLatin1String("8"))
        return QStringLiteral("DivX");
    return {};
}


} // namespace

int Total(const Compteurs &c)
{
    return std::accumulate(c.begin(), c.end(), 0);
}

bool checkNewNum(Dao::Database &db, int support)
{
    const QString code = support == 1 ? QStringLiteral("7") : QStringLiteral("6");
    const QString propre = support == 1 ? QStringLiteral("numdvdbr") : QStringLiteral("numdvdhd");
    if (Nombre(db, QStringLiteral("SELECT count(*) FROM k7 WHERE id = ? AND ") + propre + QStringLiteral(" > 0"), {code}) > 0)
        return true;
    return Nombre(db, QStringLiteral("SELECT count(*) FROM k7 WHERE id = ? AND numdvd > 0"), {code}) == 0;
}

namespace {

// A cell's text as Texte reads its value: a stored text in place, anything else through the
// engine's value.
QString Cellule(const Dao::detail::Stmt &st, int col)
{
    sqlite3_stmt *s = st.get();
    switch (sqlite3_column_type(s, col)) {
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, col)), sqlite3_column_bytes(s, col));
    case SQLITE_NULL:
        return {};
    default:
        return Texte(st.value(col));
    }
}

// A cell's text folded as foldText folds Cellule's text (trimmed first when asked), read in
// place from its bytes: the titles are compared by these keys.
const std::string &Plie(const Dao::detail::Stmt &st, int col, std::string &cle, bool trimmed = false)
{
    cle.clear();
    sqlite3_stmt *s = st.get();
    switch (sqlite3_column_type(s, col)) {
    case SQLITE_TEXT:
        Dao::appendFoldedUtf8(cle, reinterpret_cast<const char *>(sqlite3_column_text(s, col)), sqlite3_column_bytes(s, col), trimmed);
        break;
    case SQLITE_NULL:
        break;
    default: {
        const QString t = Texte(st.value(col));
        cle = Dao::foldText(trimmed ? t.trimmed() : t).toStdString();
        break;
    }
    }
    return cle;
}

// A flag as the scans compare it: 0 for Null, its one character, or 1 for any other text
// (equal to none of the values looked for).
char Drapeau(const Dao::detail::Stmt &st, int col)
{
    sqlite3_stmt *s = st.get();
    switch (sqlite3_column_type(s, col)) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_TEXT:
        if (sqlite3_column_bytes(s, col) == 1 && sqlite3_column_text(s, col)[0] < 0x80)
            return char(sqlite3_column_text(s, col)[0]);
        return 1;
    default: {
        const QString t = Texte(st.value(col));
        return t.size() == 1 && t.at(0).unicode() < 0x80 ? char(t.at(0).unicode()) : char(1);
    }
    }
}

// A medium code: 0 when empty or Null, its one ASCII character, or 1 for any other text
// (none of the codes).
char Code(const Dao::detail::Stmt &st, int col)
{
    sqlite3_stmt *s = st.get();
    if (sqlite3_column_type(s, col) == SQLITE_TEXT && sqlite3_column_bytes(s, col) == 0)
        return 0;
    return Drapeau(st, col);
}

// A flag as a query compares it with a value: a stored text of that one character.
bool Vaut(sqlite3_stmt *s, int col, char valeur)
{
    return sqlite3_column_type(s, col) == SQLITE_TEXT && sqlite3_column_bytes(s, col) == 1
           && char(sqlite3_column_text(s, col)[0]) == valeur;
}

} // namespace

namespace {

// A finding of a support row and whether its title is Null (such rows come first in the
// reports).
struct ConstatRang
{
    Constat constat;
    bool titreNul = false;
};

// The findings of support rows in the title order of the reports (the rows were read in the
// table's order: only the few findings are sorted), row order among equal titles.
void Trie(std::vector<ConstatRang> &constats, std::vector<Constat> &liste)
{
    std::stable_sort(constats.begin(), constats.end(), [](const ConstatRang &a, const ConstatRang &b) {
        if (a.titreNul != b.titreNul)
            return a.titreNul;
        if (const int c = Dao::compareText(a.constat.titre, b.constat.titre))
            return c < 0;
        return a.constat.ligne < b.constat.ligne;
    });
    for (ConstatRang &c : constats)
        liste.push_back(std::move(c.constat));
    constats.clear();
}

struct Parties
{
    bool comptes = false, manquants = false, isoles = false, sansNumero = false;
};

// The counts and scans asked for, in one reading of each table: the films, the support rows,
// the video files, then the supports the films announce looked up. `etape` hears each of these
// four parts (0 to 3) as it starts, `avance` the share of it done; without `etape`, `avance`
// hears the share of the whole.
Verification Verifie(Dao::Database &db, Parties p, bool numBR, bool numHD, const Avance &avance,
                     const std::function<void(int)> &etape)
{
    Verification v;
    const bool films = p.comptes || p.manquants || p.isoles;
    const bool parts[] = {films, true, films, p.manquants};
    const int nombre = int(std::count(std::begin(parts), std::end(parts), true));
    int rang = 0;
    Suivi suivi(avance);
    const auto partie = [&](int i, const char *table) {
        if (etape) {
            etape(i);
            suivi.partie(db, table, 0, 1);
        } else {
            suivi.partie(db, table, double(rang) / nombre, double(rang + 1) / nombre);
        }
        ++rang;
    };
    std::string cle;

    // The films: their flags by folded title (the last film of a title), in the order of the
    // support codes' columns (k7, cdv, dvd, dvdhd, dvdbr, divx); those announcing a support,
    // counted, and kept with their title for the look-up at the end.
    using Drapeaux = std::array<char, 6>;
    Dao::FoldedSet titresFilms;
    std::vector<Drapeaux> drapeaux;
    struct Annonce
    {
        Drapeaux d;
        size_t fin; // of its title in `titresAnnonces`
    };
    std::vector<Annonce> annonces;
    std::string titresAnnonces;
    if (films) {
        partie(0, "movie");
        auto st = Lecture(db, QStringLiteral("SELECT titre, k7, cdv, dvd, dvdhd, dvdbr, divx FROM movie"));
        while (st.step()) {
            sqlite3_stmt *s = st.get();
            suivi.ligne();
            const Drapeaux d{Drapeau(st, 1), Drapeau(st, 2), Drapeau(st, 3), Drapeau(st, 4), Drapeau(st, 5), Drapeau(st, 6)};
            if (p.isoles) {
                if (const auto [numero, nouveau] = titresFilms.insert(Plie(st, 0, cle)); nouveau)
                    drapeaux.push_back(d);
                else
                    drapeaux[size_t(numero)] = d;
            }
            // As a query compares the flags: a stored one-character text (dvdbr, dvdhd, dvd,
            // divx, k7, cdv).
            const bool k7 = Vaut(s, 1, '1') || Vaut(s, 1, '2'), cdv = Vaut(s, 2, '1') || Vaut(s, 2, '2');
            const bool annonce[] = {Vaut(s, 5, '1'), Vaut(s, 4, '1'), Vaut(s, 3, '1'), Vaut(s, 6, '1'), k7, cdv};
            if (std::none_of(std::begin(annonce), std::end(annonce), [](bool b) { return b; }))
                continue;
            if (p.comptes) {
                ++v.comptes.filmsAvecSupports;
                if (sqlite3_column_type(s, 0) != SQLITE_NULL)
                    for (size_t i = 0; i < 6; ++i)
                        v.comptes.references[i] += annonce[i];
            }
            if (p.manquants) {
                if (sqlite3_column_type(s, 0) == SQLITE_TEXT)
                    titresAnnonces.append(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)), size_t(sqlite3_column_bytes(s, 0)));
                else
                    titresAnnonces += Cellule(st, 0).toStdString();
                annonces.push_back({d, titresAnnonces.size()});
            }
        }
    }
    const auto film = [&](const std::string &titre) {
        const qsizetype i = titresFilms.find(titre);
        return i < 0 ? nullptr : &drapeaux[size_t(i)];
    };
    // A Null flag is neither equal nor different: it gives no finding.
    const auto differe = [](char f, char attendu) { return f != 0 && f != attendu; };

    // The support rows: by medium code ("1" to "7", "8" the video files; 0 any other code) the
    // folded titles, looked up at the end; each medium's rows with a title and the distinct
    // values of its number column (Null and 0 each one value, as SQLite's DISTINCT counts them).
    std::array<Dao::FoldedSet, 9> supports;
    struct Valeurs
    {
        std::unordered_set<qint64> nombres;
        QSet<QString> autres;
        bool nul = false;
        int total() const { return int(nombres.size()) + int(autres.size()) + (nul ? 1 : 0); }
    };
    std::array<Valeurs, 6> valeurs;
    // The statement's number column of each medium (num 3, numcdv 4, numdvd 5, numdvdhd 6, numdvdbr 7).
    const int colonnes[] = {numBR ? 7 : 5, numHD ? 6 : 5, 5, -1, 3, 4};
    std::vector<ConstatRang> isoles, sansNumero;
    {
        partie(1, "k7");
        auto st = Lecture(db, QStringLiteral("SELECT rowid, id, titre, num, numcdv, numdvd, numdvdhd, numdvdbr FROM k7"));
        while (st.step()) {
            sqlite3_stmt *s = st.get();
            suivi.ligne();
            const char code = Code(st, 1);
            const bool titreNul = sqlite3_column_type(s, 2) == SQLITE_NULL;
            if (p.comptes && sqlite3_column_type(s, 1) == SQLITE_TEXT) {
                // Only a stored one-character text names a medium here.
                const int i = code == '7' ? 0 : code == '6' ? 1 : code == '5' ? 2 : code == '1' || code == '2' ? 4
                                                                              : code == '3' || code == '4' ? 5 : -1;
                if (i >= 0) {
                    v.comptes.reels[size_t(i)] += !titreNul;
                    Valeurs &n = valeurs[size_t(i)];
                    const int col = colonnes[i];
                    switch (sqlite3_column_type(s, col)) {
                    case SQLITE_NULL: n.nul = true; break;
                    case SQLITE_INTEGER: n.nombres.insert(st.int64(col)); break;
                    case SQLITE_FLOAT:
                        if (const double d = sqlite3_column_double(s, col); d == double(qint64(d))) {
                            n.nombres.insert(qint64(d));
                            break;
                        }
                        [[fallthrough]];
                    default:
                        n.autres.insert(QString::number(sqlite3_column_type(s, col)) + QChar(0x1f) + st.value(col).toString());
                        break;
                    }
                }
            }
            if (p.manquants || p.isoles)
                Plie(st, 2, cle);
            if (p.manquants)
                supports[size_t(code >= '1' && code <= '8' ? code - '0' : 0)].insert(cle);
            if (p.isoles) {
                const Drapeaux *f = film(cle);
                int colonne = -1;
                if (!f || !code)
                    colonne = 6;
                else if (code == '1' || code == '2')
                    colonne = differe((*f)[0], code) ? 4 : -1;
                else if (code == '3' || code == '4')
                    colonne = differe((*f)[1], char(code - 2)) ? 5 : -1;
                else if (code == '5')
                    colonne = differe((*f)[2], '1') ? 2 : -1;
                else if (code == '6')
                    colonne = differe((*f)[3], '1') ? 1 : -1;
                else if (code == '7')
                    colonne = differe((*f)[4], '1') ? 0 : -1;
                if (colonne >= 0) {
                    ++v.isoles[size_t(colonne)];
                    isoles.push_back({{Cellule(st, 2), code ? Cellule(st, 1) : QString(), f ? 0 : 1, st.int64(0)}, titreNul});
                }
            }
            if (p.sansNumero) {
                // A row of a known medium whose own number column holds 0 (Null is none), or a
                // row of no known medium.
                int colonne = -1; // the number's column in the statement
                int case_ = 6;
                char sorte = 0;
                switch (code) {
                case '5': colonne = 5, case_ = 2, sorte = code; break;
                case '6': colonne = 6, case_ = 1, sorte = code; break;
                case '7': colonne = 7, case_ = 0, sorte = code; break;
                case '1':
                case '2': colonne = 3, case_ = 4, sorte = '1'; break;
                case '3':
                case '4': colonne = 4, case_ = 5, sorte = '3'; break;
                default: break;
                }
                if (colonne >= 0) {
                    const int type = sqlite3_column_type(s, colonne);
                    if (type == SQLITE_NULL || (type == SQLITE_INTEGER ? st.int64(colonne) != 0
                                                                        : st.value(colonne).toString().toLongLong() != 0))
                        continue;
                }
                ++v.sansNumero[size_t(case_)];
                sansNumero.push_back({{Cellule(st, 2), sorte ? QString(QLatin1Char(sorte)) : QString(), 0, st.int64(0)}, titreNul});
            }
        }
    }
    if (p.comptes)
        for (size_t i = 0; i < 6; ++i)
            if (i != 3)
                v.comptes.uniques[i] = valeurs[i].total();
    Trie(isoles, v.listeIsoles);
    Trie(sansNumero, v.listeSansNumero);

    // The video files.
    if (films) {
        partie(2, "divx");
        if (p.comptes) {
            v.comptes.reels[3] = int(Nombre(db, QStringLiteral("SELECT count(d_titre) FROM divx")));
            v.comptes.uniques[3] = int(Nombre(db, QStringLiteral("SELECT count(*) FROM (SELECT DISTINCT d_titre FROM divx)")));
        }
        if (p.manquants || p.isoles) {
            auto st = Lecture(db, QStringLiteral("SELECT rowid, d_titre FROM divx"));
            while (st.step()) {
                suivi.ligne();
                Plie(st, 1, cle);
                if (p.manquants)
                    supports[8].insert(cle);
                if (!p.isoles)
                    continue;
                const Drapeaux *f = film(cle);
                const int colonne = !f ? 6 : differe((*f)[5], '1') ? 3 : -1;
                if (colonne < 0)
                    continue;
                ++v.isoles[size_t(colonne)];
                isoles.push_back({{Cellule(st, 1), QStringLiteral("8"), f ? 0 : 1, st.int64(0)},
                                  sqlite3_column_type(st.get(), 1) == SQLITE_NULL});
            }
            Trie(isoles, v.listeIsoles);
        }
    }

    // The supports the films announce, each looked up by the film's trimmed title, in the
    // films' order.
    if (p.manquants) {
        if (etape)
            etape(3);
        if (avance)
            avance(etape ? 0.0 : double(rang) / nombre);
        static const QString codes[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                        QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")};
        size_t debut = 0;
        for (const Annonce &a : annonces) {
            const char *titre = titresAnnonces.data() + debut;
            const auto octets = qsizetype(a.fin - debut);
            debut = a.fin;
            cle.clear();
            Dao::appendFoldedUtf8(cle, titre, octets, true);
            const auto teste = [&](int code, int colonne) {
                if (!supports[size_t(code)].contains(cle)) {
                    ++v.manquants[size_t(colonne)];
                    v.listeManquants.push_back({QString::fromUtf8(titre, octets).trimmed(), codes[code - 1], 0});
                }
            };
            const Drapeaux &d = a.d;
            if (d[2] == '1')
                teste(5, 2);
            if (d[4] == '1')
                teste(7, 0);
            if (d[3] == '1')
                teste(6, 1);
            if (d[5] == '1')
                teste(8, 3);
            if (d[0] == '1' || d[0] == '2')
                teste(d[0] - '0', 4);
            if (d[1] == '1' || d[1] == '2')
                teste(d[1] - '0' + 2, 5);
        }
    }
    suivi.termine();
    return v;
}

Compteurs Signale(const Compteurs &n, const std::vector<Constat> &liste, const RecoitConstat &constat)
{
    if (constat)
        for (const Constat &c : liste)
            constat(c);
    return n;
}

} // namespace

Verification Verifie(Dao::Database &db, bool numBR, bool numHD, const Avance &avance, const std::function<void(int)> &etape)
{
    return Verifie(db, {true, true, true, true}, numBR, numHD, avance, etape);
}

ComptesSupports CompteSupports(Dao::Database &db, bool numBR, bool numHD, const Avance &avance)
{
    return Verifie(db, {.comptes = true}, numBR, numHD, avance, {}).comptes;
}

Compteurs ChercheSupportsManquants(Dao::Database &db, const RecoitConstat &constat, const Avance &avance)
{
    const Verification v = Verifie(db, {.manquants = true}, true, true, avance, {});
    return Signale(v.manquants, v.listeManquants, constat);
}

Compteurs ChercheSupportsIsoles(Dao::Database &db, const RecoitConstat &constat, const Avance &avance)
{
    const Verification v = Verifie(db, {.isoles = true}, true, true, avance, {});
    return Signale(v.isoles, v.listeIsoles, constat);
}

Compteurs ChercheSupportsSansNumero(Dao::Database &db, const RecoitConstat &constat, const Avance &avance)
{
    const Verification v = Verifie(db, {.sansNumero = true}, true, true, avance, {});
    return Signale(v.sansNumero, v.listeSansNumero, constat);
}

QString LigneManquant(const Constat &c)
{
    const QString raison = c.raison == 0   ? QStringLiteral("introuvable dans la table des supports")
                           : c.raison == 1 ? QStringLiteral("film introuvable")
                                           : QString();
    return QStringLiteral("Support ") + Libelle(c.code) + QStringLiteral(" détecté dans la fiche du film '") + c.titre.trimmed()
           + QStringLiteral("' mais ") + raison + QStringLiteral(" !");
}

QString LigneIsole(const Constat &c)
{
    const QString raison = c.raison == 0   ? QStringLiteral("non référencé dans la fiche du film")
                           : c.raison == 1 ? QStringLiteral("film introuvable")
                                           : QString();
    return QStringLiteral("Support ") + Libelle(c.code) + QStringLiteral(" détecté pour '") + c.titre.trimmed()
           + QStringLiteral("' mais ") + raison + QStringLiteral(" !");
}

QString LigneSansNumero(const Constat &c)
{
    return QStringLiteral("Support ") + Libelle(c.code) + QStringLiteral(" sans n° détecté pour '") + c.titre.trimmed()
           + QStringLiteral("' !");
}

bool AjouteLigne(const QString &fichier, const QString &ligne)
{
    return AjouteLignes(fichier, {ligne});
}

bool AjouteLignes(const QString &fichier, const QStringList &lignes)
{
    if (lignes.isEmpty())
        return true;
    QFile f(fichier);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    QByteArray octets;
    for (const QString &ligne : lignes)
        octets += ligne.toUtf8() + "\r\n";
    return f.write(octets) == octets.size();
}

namespace {

bool Physique(const QString &code)
{
    return code.size() == 1 && code >= QLatin1String("1") && code <= QLatin1String("7");
}

// The film's flag column of a medium code and the value that announces the support.
QString ColonneFilm(const QString &code)
{
    if (code == QLatin1String("1") || code == QLatin1String("2"))
        return QStringLiteral("k7");
    if (code == QLatin1String("3") || code == QLatin1String("4"))
        return QStringLiteral("cdv");
    if (code == QLatin1String("5"))
        return QStringLiteral("dvd");
    if (code == QLatin1String("6"))
        return QStringLiteral("dvdhd");
    if (code == QLatin1String("7"))
        return QStringLiteral("dvdbr");
    if (code == QLatin1String("8"))
        return QStringLiteral("divx");
    return {};
}

QString ValeurFilm(const QString &code)
{
    return code == QLatin1String("2") || code == QLatin1String("4") ? QStringLiteral("2") : QStringLiteral("1");
}

// The number column of a code's series.
QString ColonneNumero(const QString &code, Numerotation n)
{
    if (code == QLatin1String("1") || code == QLatin1String("2"))
        return QStringLiteral("num");
    if (code == QLatin1String("3") || code == QLatin1String("4"))
        return QStringLiteral("numcdv");
    if (code == QLatin1String("6"))
        return n.numHD ? QStringLiteral("numdvdhd") : QStringLiteral("numdvd");
    if (code == QLatin1String("7"))
        return n.numBR ? QStringLiteral("numdvdbr") : QStringLiteral("numdvd");
    return QStringLiteral("numdvd");
}

const QStringList ColonnesNumero{QStringLiteral("num"), QStringLiteral("numcdv"), QStringLiteral("numdvd"),
                                 QStringLiteral("numdvdhd"), QStringLiteral("numdvdbr")};

// The number a support row holds in column `c`: `numero` in the column of its series, 0 in the others.
const cv::Value &NumeroDeColonne(const QString &c, const QString &colonne, const cv::Value &numero)
{
    static const cv::Value zero(0);
    return c == colonne ? numero : zero;
}

// Gives a support row the number `numero` in the column of its series, 0 in the others.
void Numerote(Dao::Database &db, qint64 ligne, const QString &colonne, int numero)
{
    QStringList affectations;
    Dao::Params valeurs;
    for (const QString &c : ColonnesNumero) {
        affectations << c + QStringLiteral(" = ?");
        valeurs.push_back(NumeroDeColonne(c, colonne, numero));
    }
    valeurs.push_back(cv::Value(ligne));
    db.execute(QStringLiteral("UPDATE k7 SET ") + affectations.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?"),
               valeurs, Dao::FailOnError);
}

void SupprimeLigne(Dao::Database &db, const Constat &c)
{
    const QString table = c.code == QLatin1String("8") ? QStringLiteral("divx") : QStringLiteral("k7");
    db.execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE rowid = ?"), {c.ligne}, Dao::FailOnError);
}

void MarqueFilm(Dao::Database &db, const QString &titre, const QString &code, const QString &valeur)
{
    db.execute(QStringLiteral("UPDATE movie SET ") + ColonneFilm(code) + QStringLiteral(" = ? WHERE titre = ?"),
               {valeur, titre}, Dao::FailOnError);
}

QString LigneReparation(const QString &code, const QString &action, const QString &titre)
{
    return QStringLiteral("Support ") + Libelle(code) + action + QStringLiteral(" film '") + titre.trimmed() + u'\'';
}

// Today as the supports store it: the short French date, and the seconds from 01/01/1970 to
// today 00:00 (written in 64 bits, so dates after 2038 stay right).
QString Achat()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

QString Ajout()
{
    return QString::number(QDateTime(QDate::currentDate(), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
}

} // namespace

int DernierNumero(Dao::Database &db, const QString &code, Numerotation n)
{
    return int(Nombre(db, QStringLiteral("SELECT max(") + ColonneNumero(code, n) + QStringLiteral(") FROM k7")));
}

bool RechercheSiSupportPresent(Dao::Database &db, const QString &titre, const QString &code)
{
    if (code == QLatin1String("8"))
        return Nombre(db, QStringLiteral("SELECT count(*) FROM divx WHERE d_titre = ?"), {titre}) >= 2;
    return Nombre(db, QStringLiteral("SELECT count(*) FROM k7 WHERE titre = ? AND id = ?"), {titre, code}) >= 2;
}

void createSupport(Dao::Database &db, const QString &titre, const QString &code, int numero, Numerotation n)
{
    const bool k7 = code == QLatin1String("1") || code == QLatin1String("2");
    const bool cdv = code == QLatin1String("3") || code == QLatin1String("4");
    const bool dvd = code == QLatin1String("5");
    const bool br = code == QLatin1String("7");
    const QString colonne = ColonneNumero(code, n);
    Dao::Params v{titre.trimmed(), code};
    for (const QString &c : ColonnesNumero)
        v.push_back(NumeroDeColonne(c, colonne, numero));
    const cv::Value zone = cdv ? cv::Value() : cv::Value((dvd || br) ? QStringLiteral("2") : QStringLiteral("0"));
    const QString stereo = k7 ? QStringLiteral("5") : cdv ? QStringLiteral("0") : QStringLiteral("1");
    const QString un = dvd ? QStringLiteral("1") : QStringLiteral("0");
    const QString langues = cdv ? QStringLiteral("00") : QStringLiteral("0001");
    v.insert(v.end(), {zone, QStringLiteral("0"), stereo, QStringLiteral("0"), un, un, QString(), QString(), Achat(), QString(),
                       QString(), langues, QStringLiteral("00"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"),
                       QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), 1, QStringLiteral("10"), Ajout()});
    db.execute(QStringLiteral("INSERT INTO k7 (titre, id, num, numcdv, numdvd, numdvdhd, numdvdbr, zone, source, stereo, ld, "
                              "formats, system, type_k7, prix, achat, Bonus1, Bonus2, langues, soustitres, coffret, coffret_nb, "
                              "face, repaint, en3D, en4K, ordre, notec, dtajout) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                              "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               v, Dao::FailOnError);
}

void createSupportDivX(Dao::Database &db, const QString &titre)
{
    db.execute(QStringLiteral("INSERT INTO divx (d_dt, d_ficname, d_path, d_divers, d_nbcd, d_tcd1, d_tcd2, d_tfic, d_titre, "
                              "d_aq, d_titre_dvd, d_vo, repaint, hd, dtajout) VALUES (?, '', '', '', 1, 0, 0, '', ?, '5', '', "
                              "'0', '0', '0', ?)"),
               {Achat(), titre, Ajout()}, Dao::FailOnError);
}

QString RepareSupportIsole(Dao::Database &db, const Constat &c, bool supprimerIsoles, Numerotation n)
{
    // A support of no film, one that names no medium, or a duplicate is deleted.
    if (c.raison == 1 || supprimerIsoles || !(Physique(c.code) || c.code == QLatin1String("8"))
        || RechercheSiSupportPresent(db, c.titre, c.code)) {
        SupprimeLigne(db, c);
        return LigneReparation(c.code, QStringLiteral(" supprimé pour le"), c.titre);
    }
    MarqueFilm(db, c.titre, c.code, ValeurFilm(c.code));
    if (c.code == QLatin1String("8"))
        return LigneReparation(c.code, QStringLiteral(" attaché au"), c.titre);
    const int numero = DernierNumero(db, c.code, n) + 1;
    Numerote(db, c.ligne, ColonneNumero(c.code, n), numero);
    return LigneReparation(c.code, QStringLiteral(" n°%1 attaché au").arg(numero), c.titre);
}

QString RepareSupportManquant(Dao::Database &db, const Constat &c, bool creerManquants, Numerotation n)
{
    if (!creerManquants) {
        if (!ColonneFilm(c.code).isEmpty())
            MarqueFilm(db, c.titre, c.code, QStringLiteral("0"));
        return LigneReparation(c.code, QStringLiteral(" supprimé de la fiche du"), c.titre);
    }
    if (c.code == QLatin1String("8")) {
        createSupportDivX(db, c.titre);
        return LigneReparation(c.code, QStringLiteral(" n° créé pour le"), c.titre);
    }
    if (!Physique(c.code))
        return {};
    const int numero = DernierNumero(db, c.code, n) + 1;
    createSupport(db, c.titre, c.code, numero, n);
    return LigneReparation(c.code, QStringLiteral(" n°%1 créé pour le").arg(numero), c.titre);
}

QString NumeroteSupport(Dao::Database &db, const Constat &c)
{
    // A row of no known medium has no series to be numbered in: it is left as it is, and the
    // check that follows the repair still lists it.
    if (!Physique(c.code))
        return {};
    const Numerotation propre{true, true};
    const int numero = DernierNumero(db, c.code, propre) + 1;
    Numerote(db, c.ligne, ColonneNumero(c.code, propre), numero);
    return LigneReparation(c.code, QStringLiteral(" n°%1 mis à jour pour le").arg(numero), c.titre);
}

int RepareSupports(Dao::Database &db, ChoixReparation choix, Numerotation n, const QString &journal,
                   const std::function<void(int)> &etape)
{
    int repares = 0;
    int rang = 0;
    const auto passe = [&](auto cherche, auto repare) {
        if (etape)
            etape(rang);
        ++rang;
        // The findings first: the scan reads its tables whole, and the repairs change them.
        std::vector<Constat> constats;
        cherche(db, [&](const Constat &c) { constats.push_back(c); }, Avance());
        QStringList lignes;
        Dao::Transaction t(db);
        for (const Constat &c : constats)
            if (const QString ligne = repare(c); !ligne.isEmpty())
                lignes << ligne;
        t.commit();
        AjouteLignes(journal, lignes);
        repares += int(lignes.size());
    };
    passe(ChercheSupportsIsoles, [&](const Constat &c) { return RepareSupportIsole(db, c, choix.supprimerIsoles, n); });
    passe(ChercheSupportsManquants, [&](const Constat &c) { return RepareSupportManquant(db, c, choix.creerManquants, n); });
    passe(ChercheSupportsSansNumero, [&](const Constat &c) { return NumeroteSupport(db, c); });
    return repares;
}

} // namespace Tools
