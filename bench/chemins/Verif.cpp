#include "Verif.h"

#include "Ctl.h"
#include "Engine.h"
#include "FrmVerif.h"
#include "JetText.h"
#include "Mesure.h"
#include "SqliteUtil.h"
#include "VerifSupports.h"

#include <QFile>
#include <QLabel>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace BancVerif {

void Abime(const QString &chemin, int films)
{
    auto db = Dao::Database::open(chemin);
    // About 300 of each fault whatever the collection's size; every class of rows below is its
    // own remainder of the rowid, so the faults do not cover one another.
    const int pas = std::max(films / 300, 40);
    const QString p = QString::number(pas), q = QString::number(pas / 4);
    const QString script = QStringLiteral(
        "BEGIN;"
        // Video CD and DVD HD flags where the collection has none: some '0', the others Null.
        "UPDATE movie SET cdv = '0', dvdhd = '0' WHERE rowid % 3 = 0;"
        // Missing: support rows gone, flags without rows, a tape in original language whose row
        // is a French one (missing and isolated both).
        "DELETE FROM k7 WHERE rowid % P = 1;"
        "DELETE FROM divx WHERE rowid % P = 2;"
        "UPDATE movie SET dvdhd = '1' WHERE rowid % P = 3;"
        "UPDATE movie SET cdv = '2' WHERE rowid % P = 4;"
        "UPDATE movie SET k7 = '2' WHERE k7 = '1' AND rowid % Q = 5;"
        // Isolated: films that no longer announce their row, rows of no film, rows of a medium
        // the film does not announce under a title differing by case or accents.
        "UPDATE movie SET dvd = '0' WHERE dvd = '1' AND rowid % P = 6;"
        "UPDATE movie SET dvdbr = '0' WHERE dvdbr = '1' AND rowid % P = 7;"
        "INSERT INTO k7 (titre, id, numdvd) SELECT 'Perdu ' || rowid, '5', rowid % 500 + 1 FROM movie WHERE rowid % P = 8;"
        "INSERT INTO k7 (titre, id, numcdv) SELECT upper(titre), '4', 7 FROM movie WHERE cdv = '0' AND rowid % P = 9;"
        "INSERT INTO k7 (titre, id, numcdv) SELECT titre, '3', 9 FROM movie WHERE cdv IS NULL AND rowid % P = 10;"
        "INSERT INTO divx (d_titre) SELECT lower(titre) FROM movie WHERE divx = '0' AND rowid % P = 11;"
        "INSERT INTO k7 (titre, id, numdvdhd) SELECT replace(titre, 'e', 'É'), '6', 3 FROM movie WHERE dvdhd = '0' AND rowid % P = 12;"
        "INSERT INTO divx (d_titre) SELECT 'Fichier perdu ' || rowid FROM movie WHERE rowid % P = 13;"
        // No fault: the rows' titles differ from their film's by case or accents only.
        "UPDATE k7 SET titre = upper(titre) WHERE rowid % P = 14;"
        "UPDATE k7 SET titre = replace(titre, 'e', 'è') WHERE rowid % P = 15;"
        "UPDATE divx SET d_titre = upper(d_titre) WHERE rowid % P = 16;"
        // A film title ending with a blank: its supports are found from the film (its title
        // trimmed), not the film from its supports.
        "UPDATE movie SET titre = titre || ' ' WHERE rowid % P = 17;"
        // Rows without a title.
        "INSERT INTO k7 (titre, id, numdvd) VALUES (NULL, '5', 0), (NULL, '7', 4);"
        "INSERT INTO divx (d_titre) VALUES (NULL);"
        // Unnumbered, and rows of no medium.
        "UPDATE k7 SET numdvd = 0 WHERE id = '5' AND rowid % P = 19;"
        "UPDATE k7 SET numdvdbr = 0 WHERE id = '7' AND rowid % P = 20;"
        "UPDATE k7 SET num = 0 WHERE id = '1' AND rowid % Q = 3;"
        "UPDATE k7 SET id = '0' WHERE rowid % P = 21;"
        "UPDATE k7 SET id = NULL WHERE rowid % P = 22;"
        "UPDATE k7 SET id = '' WHERE rowid % P = 23;"
        "COMMIT;")
                               .replace(QStringLiteral("% P"), QStringLiteral("% ") + p)
                               .replace(QStringLiteral("% Q"), QStringLiteral("% ") + q);
    char *erreur = nullptr;
    if (sqlite3_exec(db->handle(), script.toUtf8().constData(), nullptr, nullptr, &erreur) != SQLITE_OK) {
        const QString message = QString::fromUtf8(erreur);
        sqlite3_free(erreur);
        throw cv::Error(0, QStringLiteral("Dégâts de la vérification : ") + message);
    }
}

Comptes Lit(frmVerif &f)
{
    static const char *const lignes[] = {"label1", "label4", "label5", "label6", "label7", "label8"};
    const auto nombre = [](const QString &t) {
        QString chiffres;
        for (const QChar c : t)
            if (c.isDigit())
                chiffres += c;
        return chiffres.isEmpty() ? -1L : chiffres.toLong();
    };
    Comptes c;
    for (int l = 0; l < 6; ++l)
        for (int col = 0; col < 7; ++col)
            c.lignes[size_t(l)][size_t(col)] = f.hasControl(lignes[l], col) ? nombre(f.ctl<QLabel>(lignes[l], col)->text()) : SansCase;
    c.films = nombre(f.ctl<QLabel>(u"Label9")->text());
    c.listes = {Mesure::lignesTexte(f.RepDest + f.Ficdest2), Mesure::lignesTexte(f.RepDest + f.FicDest3), Mesure::lignesTexte(f.RepDest + f.FicDest4)};
    return c;
}

namespace {

// A cell's text: stored text in place, other values as SQLite writes them; Null an empty text.
std::string_view Octets(sqlite3_stmt *s, int col)
{
    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(s, col));
    return t ? std::string_view(t, size_t(sqlite3_column_bytes(s, col))) : std::string_view();
}

QString Texte(sqlite3_stmt *s, int col)
{
    if (sqlite3_column_type(s, col) == SQLITE_NULL)
        return {};
    const std::string_view o = Octets(s, col);
    return QString::fromUtf8(o.data(), qsizetype(o.size()));
}

// A flag or a medium code: 0 for Null or empty, its one ASCII character, 1 for anything else.
char Caractere(sqlite3_stmt *s, int col)
{
    if (sqlite3_column_type(s, col) == SQLITE_NULL)
        return 0;
    const std::string_view o = Octets(s, col);
    return o.empty() ? 0 : o.size() == 1 && uchar(o[0]) < 0x80 ? o[0] : 1;
}

// The distinct values of a number column, as SQLite's DISTINCT tells them apart.
struct Distincts
{
    std::vector<bool> petits = std::vector<bool>(65536);
    std::set<qint64> grands;
    std::set<std::pair<int, std::string>> autres;
    bool nul = false;
    long compte = 0;
    void ajoute(sqlite3_stmt *s, int col)
    {
        const int type = sqlite3_column_type(s, col);
        qint64 n = 0;
        if (type == SQLITE_NULL) {
            compte += !nul;
            nul = true;
            return;
        }
        if (type == SQLITE_INTEGER)
            n = sqlite3_column_int64(s, col);
        else if (type == SQLITE_FLOAT && sqlite3_column_double(s, col) == double(sqlite3_column_int64(s, col)))
            n = sqlite3_column_int64(s, col);
        else {
            compte += autres.emplace(type, std::string(Octets(s, col))).second;
            return;
        }
        if (n >= -32768 && n < 32768) {
            if (!petits[size_t(n + 32768)]) {
                petits[size_t(n + 32768)] = true;
                ++compte;
            }
        } else {
            compte += grands.insert(n).second;
        }
    }
};

struct Trouve
{
    Tools::Constat constat;
    bool titreNul = false;
};

// In title order (Null titles first, then the collation's order), row order among equals.
void Trie(std::vector<Trouve> &t)
{
    std::stable_sort(t.begin(), t.end(), [](const Trouve &a, const Trouve &b) {
        if (a.titreNul != b.titreNul)
            return a.titreNul;
        if (const int c = Dao::compareText(a.constat.titre, b.constat.titre))
            return c < 0;
        return a.constat.ligne < b.constat.ligne;
    });
}

} // namespace

Comptes Brute(sqlite3 *db)
{
    Comptes c;
    auto &[references, reels, uniques, manquants, isoles, sansNumero] = c.lignes;
    std::string plie;
    // The films: their flags (k7, cdv, dvd, dvdhd, dvdbr, divx) by folded title; for those
    // announcing a support, their row, flags and trimmed folded title, looked up once the
    // supports are known.
    using Drapeaux = std::array<char, 6>;
    Dao::FoldedSet films;
    std::vector<Drapeaux> drapeaux;
    struct Annonce
    {
        qint64 ligne;
        Drapeaux d;
        size_t fin; // of its folded title in `titres`
    };
    std::vector<Annonce> annonces;
    std::string titres;
    {
        Dao::detail::Stmt st(db, QStringLiteral("SELECT rowid, titre, k7, cdv, dvd, dvdhd, dvdbr, divx FROM movie"));
        while (st.step()) {
            sqlite3_stmt *s = st.get();
            const Drapeaux d{Caractere(s, 2), Caractere(s, 3), Caractere(s, 4), Caractere(s, 5), Caractere(s, 6), Caractere(s, 7)};
            const std::string_view titre = Octets(s, 1);
            plie.clear();
            Dao::appendFoldedUtf8(plie, titre.data(), qsizetype(titre.size()));
            const auto [numero, nouveau] = films.insert(plie);
            if (nouveau)
                drapeaux.push_back(d);
            else
                drapeaux[size_t(numero)] = d;
            const bool k7 = d[0] == '1' || d[0] == '2', cdv = d[1] == '1' || d[1] == '2';
            const std::array<bool, 6> annonce{d[4] == '1', d[3] == '1', d[2] == '1', d[5] == '1', k7, cdv};
            if (std::none_of(annonce.begin(), annonce.end(), [](bool b) { return b; }))
                continue;
            ++c.films;
            const bool avecTitre = sqlite3_column_type(s, 1) != SQLITE_NULL;
            for (size_t i = 0; i < 6; ++i)
                references[i] += annonce[i] && avecTitre;
            Dao::appendFoldedUtf8(titres, titre.data(), qsizetype(titre.size()), true);
            annonces.push_back({st.int64(0), d, titres.size()});
        }
    }
    // Column of the counts for a medium code.
    const auto colonneCode = [](char code) {
        switch (code) {
        case '7': return 0;
        case '6': return 1;
        case '5': return 2;
        case '1': case '2': return 4;
        case '3': case '4': return 5;
        default: return -1;
        }
    };
    const auto differe = [](char v, char attendu) { return v != 0 && v != attendu; };
    std::array<Dao::FoldedSet, 9> parCode; // folded titles by code, 8 the video files, 0 no code
    // Distinct numbers by column (Blu-Ray and DVD HD in both series until the mode is known).
    std::array<Distincts, 6> numeros;
    Distincts brDvd, hdDvd;
    bool brPropre = false, brDvdNumerote = false, hdPropre = false, hdDvdNumerote = false;
    std::vector<Trouve> isolesTrouves, sansNumeroTrouves;
    {
        // id, titre, then the number columns num 3, numcdv 4, numdvd 5, numdvdhd 6, numdvdbr 7.
        Dao::detail::Stmt st(db, QStringLiteral("SELECT rowid, id, titre, num, numcdv, numdvd, numdvdhd, numdvdbr FROM k7"));
        while (st.step()) {
            sqlite3_stmt *s = st.get();
            const char code = Caractere(s, 1);
            const std::string_view titre = Octets(s, 2);
            plie.clear();
            Dao::appendFoldedUtf8(plie, titre.data(), qsizetype(titre.size()));
            parCode[size_t(code >= '1' && code <= '8' ? code - '0' : 0)].insert(plie);
            const bool titreNul = sqlite3_column_type(s, 2) == SQLITE_NULL;
            const auto constat = [&](const QString &sorte, int raison) {
                return Trouve{{Texte(s, 2), sorte, raison, st.int64(0)}, titreNul};
            };
            // Counts: only a stored one-character text names a medium there.
            const bool texte = sqlite3_column_type(s, 1) == SQLITE_TEXT;
            const int col = colonneCode(code);
            if (texte && col >= 0) {
                reels[size_t(col)] += !titreNul;
                const auto positif = [&](int n) {
                    const int t = sqlite3_column_type(s, n);
                    return t == SQLITE_TEXT || t == SQLITE_BLOB || ((t == SQLITE_INTEGER || t == SQLITE_FLOAT) && sqlite3_column_double(s, n) > 0);
                };
                if (col == 0) {
                    numeros[0].ajoute(s, 7);
                    brDvd.ajoute(s, 5);
                    brPropre = brPropre || positif(7);
                    brDvdNumerote = brDvdNumerote || positif(5);
                } else if (col == 1) {
                    numeros[1].ajoute(s, 6);
                    hdDvd.ajoute(s, 5);
                    hdPropre = hdPropre || positif(6);
                    hdDvdNumerote = hdDvdNumerote || positif(5);
                } else {
                    numeros[size_t(col)].ajoute(s, col == 2 ? 5 : col == 4 ? 3 : 4);
                }
            }
            // Isolated: no film of that title, no code, or a film that does not announce it.
            const QString id = code ? Texte(s, 1) : QString();
            const qsizetype film = films.find(plie);
            int isole = -1, raison = 0;
            if (film < 0)
                isole = 6, raison = 1;
            else if (!code)
                isole = 6;
            else if (code >= '1' && code <= '7') {
                const Drapeaux &d = drapeaux[size_t(film)];
                const int drapeau[] = {-1, 0, 0, 1, 1, 2, 3, 4};
                const char attendu[] = {0, '1', '2', '1', '2', '1', '1', '1'};
                if (differe(d[size_t(drapeau[code - '0'])], attendu[code - '0']))
                    isole = colonneCode(code);
            }
            if (isole >= 0) {
                ++isoles[size_t(isole)];
                isolesTrouves.push_back(constat(id, raison));
            }
            // Unnumbered: the medium's own number column holds 0 (Null is no finding); a row
            // of no medium always.
            const int propre = col == 0 ? 7 : col == 1 ? 6 : col == 2 ? 5 : col == 4 ? 3 : col == 5 ? 4 : -1;
            if (propre < 0) {
                ++sansNumero[6];
                sansNumeroTrouves.push_back(constat(QString(), 0));
                continue;
            }
            const int t = sqlite3_column_type(s, propre);
            if (t == SQLITE_NULL
                || (t == SQLITE_INTEGER ? sqlite3_column_int64(s, propre) != 0
                                        : QByteArray::fromStdString(std::string(Octets(s, propre))).toLongLong() != 0))
                continue;
            ++sansNumero[size_t(col)];
            const char sorte = col == 4 ? '1' : col == 5 ? '3' : code;
            sansNumeroTrouves.push_back(constat(QString(QLatin1Char(sorte)), 0));
        }
    }
    const bool numBR = brPropre || !brDvdNumerote, numHD = hdPropre || !hdDvdNumerote;
    for (size_t i = 0; i < 6; ++i)
        if (i != 3)
            uniques[i] = i == 0 && !numBR ? brDvd.compte : i == 1 && !numHD ? hdDvd.compte : numeros[i].compte;
    Trie(isolesTrouves);
    {
        Dao::FoldedSet distincts;
        bool nul = false;
        std::vector<Trouve> fichiers;
        Dao::detail::Stmt st(db, QStringLiteral("SELECT rowid, d_titre FROM divx"));
        while (st.step()) {
            sqlite3_stmt *s = st.get();
            const bool titreNul = sqlite3_column_type(s, 1) == SQLITE_NULL;
            reels[3] += !titreNul;
            const std::string_view titre = Octets(s, 1);
            plie.clear();
            Dao::appendFoldedUtf8(plie, titre.data(), qsizetype(titre.size()));
            parCode[8].insert(plie);
            if (titreNul)
                nul = true;
            else
                distincts.insert(plie);
            const qsizetype film = films.find(plie);
            int isole = -1;
            if (film < 0)
                isole = 6;
            else if (differe(drapeaux[size_t(film)][5], '1'))
                isole = 3;
            if (isole >= 0) {
                ++isoles[size_t(isole)];
                fichiers.push_back({{Texte(s, 1), QStringLiteral("8"), isole == 6 ? 1 : 0, st.int64(0)}, titreNul});
            }
        }
        uniques[3] = long(distincts.size()) + (nul ? 1 : 0);
        Trie(fichiers);
        isolesTrouves.insert(isolesTrouves.end(), fichiers.begin(), fichiers.end());
    }
    Trie(sansNumeroTrouves);
    // Missing: each film's announced supports against the rows, in the films' order.
    struct Manque
    {
        qint64 ligne;
        char code;
    };
    std::vector<Manque> manques;
    size_t debut = 0;
    for (const Annonce &a : annonces) {
        const std::string_view cle(titres.data() + debut, a.fin - debut);
        debut = a.fin;
        const auto teste = [&](bool drapeau, char code, int col) {
            if (drapeau && !parCode[size_t(code - '0')].contains(cle)) {
                ++manquants[size_t(col)];
                manques.push_back({a.ligne, code});
            }
        };
        teste(a.d[2] == '1', '5', 2);
        teste(a.d[4] == '1', '7', 0);
        teste(a.d[3] == '1', '6', 1);
        teste(a.d[5] == '1', '8', 3);
        teste(a.d[0] == '1' || a.d[0] == '2', a.d[0], 4);
        teste(a.d[1] == '1' || a.d[1] == '2', char(a.d[1] + 2), 5);
    }
    sansNumero[3] = -1; // "N/A"
    // The few findings' lines, the missing ones' titles read back by their film's row.
    Dao::detail::Stmt titre(db, QStringLiteral("SELECT titre FROM movie WHERE rowid = ?"));
    for (const Manque &m : manques) {
        titre.reset();
        titre.bind(1, cv::Value(m.ligne));
        titre.step();
        c.listes[0] << Tools::LigneManquant({Texte(titre.get(), 0).trimmed(), QString(QLatin1Char(m.code)), 0});
    }
    for (const Trouve &t : isolesTrouves)
        c.listes[1] << Tools::LigneIsole(t.constat);
    for (const Trouve &t : sansNumeroTrouves)
        c.listes[2] << Tools::LigneSansNumero(t.constat);
    return c;
}

QStringList Ecarts(const Comptes &vus, const Comptes &bruts)
{
    QStringList ecarts;
    for (size_t l = 0; l < 6; ++l)
        for (size_t col = 0; col < 7; ++col)
            if (vus.lignes[l][col] != SansCase && vus.lignes[l][col] != bruts.lignes[l][col])
                ecarts << QStringLiteral("ligne %1 colonne %2, fenêtre %3, SQLite seul %4")
                              .arg(l)
                              .arg(col)
                              .arg(vus.lignes[l][col])
                              .arg(bruts.lignes[l][col]);
    if (vus.films != bruts.films)
        ecarts << QStringLiteral("films avec supports, fenêtre %1, SQLite seul %2").arg(vus.films).arg(bruts.films);
    static const char *const listes[] = {"manquants", "isolés", "sans n°"};
    for (size_t i = 0; i < 3; ++i) {
        const QStringList &a = vus.listes[i], &b = bruts.listes[i];
        if (a == b)
            continue;
        qsizetype k = 0;
        while (k < a.size() && k < b.size() && a[k] == b[k])
            ++k;
        ecarts << QStringLiteral("liste des %1 : %2 lignes, SQLite seul %3; ligne %4 : « %5 » contre « %6 »")
                      .arg(QString::fromUtf8(listes[i]))
                      .arg(a.size())
                      .arg(b.size())
                      .arg(k + 1)
                      .arg(k < a.size() ? a[k] : QString(), k < b.size() ? b[k] : QString());
    }
    return ecarts;
}

} // namespace BancVerif
