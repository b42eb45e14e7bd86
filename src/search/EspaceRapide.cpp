#include "EspaceRapide.h"

#include "FormatsTexte.h"
#include "Videotheque.h"

#include "Basic.h"
#include "Ctl.h"
#include "JetSql.h"
#include "JetText.h"
#include "Recordset.h"
#include "SqliteUtil.h"
#include "Systeme.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <limits>
#include <new>
#include <numeric>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include <QHash>
#include <QThread>
#include <QtEndian>

namespace Videotheque {

namespace {

// Films read between two looks at the time, and the time between two paints of the window.
constexpr int FilmsParPas = 500;

// Titles of the first look of a search (see ChercheRapide): a few screenfuls of the film list,
// read in a few milliseconds. Made on collections of at least `FilmsPourPremierCoup` films only:
// a smaller one is searched whole sooner than in two parts.
constexpr int TitresPremierCoup = 250;
constexpr int FilmsPourPremierCoup = 20000;

// Rows a walk in table order keeps waiting before it reads every film's rank: fewer are
// ranked among themselves, by their titles.
constexpr size_t RangsAttendus = 2000;

// Walks of a large collection at the same time, at most: one a core, but past this many the
// walks' threads wait on the program's two memory pools (eight took as long as four, and
// made the first look three times slower).
constexpr int LecturesMax = 4;

bool personne(const QString &v, const QString &s)
{
    if (v.isEmpty())
        return false;
    return v.toUpper().contains(s) || InversePrenomNom(v).toString().toUpper().contains(s);
}

// A cell as SQLite holds it, in UTF-8, read in place (valid until the next step).
QByteArrayView cellule(sqlite3_stmt *st, int col)
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, col));
    return p ? QByteArrayView(p, sqlite3_column_bytes(st, col)) : QByteArrayView();
}

QString enTexte(QByteArrayView v) { return QString::fromUtf8(v); }

// Upper-cases UTF-8 text in `out` as QString::toUpper would: ASCII, and the two bytes of each
// Latin-1 character (accented letters lose 0x20 from their second byte). False for any other
// text (µ, ß and ÿ leave Latin-1 or grow), which then goes through QString.
bool majuscules(QByteArrayView v, QByteArray &out)
{
    const auto *p = reinterpret_cast<const unsigned char *>(v.data());
    const qsizetype n = v.size();
    out.resize(n);
    char *o = out.data();
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            o[i] = char(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
            continue;
        }
        if ((c != 0xC2 && c != 0xC3) || i + 1 == n)
            return false;
        const unsigned char d = p[i + 1];
        if (d < 0x80 || d > 0xBF || (c == 0xC2 && d == 0xB5) || (c == 0xC3 && (d == 0x9F || d == 0xBF)))
            return false;
        o[i] = char(c);
        o[i + 1] = char(c == 0xC3 && d >= 0xA0 && d != 0xB7 ? d - 0x20 : d);
        ++i;
    }
    return true;
}

// Neither end is a blank QString::trimmed would take off (nor a control character, nor a
// two-byte character: those go through QString).
bool sansBlancAuxBouts(QByteArrayView v)
{
    const auto premier = static_cast<unsigned char>(v.front());
    const auto dernier = static_cast<unsigned char>(v.back());
    return premier > ' ' && premier != 0xC2 && dernier > ' ' && (v.size() < 2 || static_cast<unsigned char>(v[v.size() - 2]) != 0xC2);
}

// An upper-cased name "NOM, PRÉNOM" read "PRÉNOM NOM", appended to `out`: false for a name
// without a comma.
bool prenomPuisNom(QByteArrayView u, QByteArray &out)
{
    const qsizetype virgule = u.indexOf(',');
    if (virgule < 0)
        return false;
    QByteArrayView prenom = u.sliced(virgule + 1);
    while (!prenom.isEmpty() && prenom.front() == ' ')
        prenom = prenom.sliced(1);
    while (!prenom.isEmpty() && prenom.back() == ' ')
        prenom.chop(1);
    out.append(prenom).append(' ').append(u.first(virgule));
    return true;
}

// The searched text compared with the cells as they are read: a field holds it as stored, or
// upper-cased. The UTF-8 bytes answer as the decoded text would; an upper-cased field of
// ASCII and Latin-1 is upper-cased in a buffer of its own; other text goes through QString.
class Cherche
{
public:
    explicit Cherche(const QString &s) : m_s(s), m_octets(s.toUtf8()), m_exact(QString::fromUtf8(m_octets) == s) {}

    // An empty field (or none) holds nothing.
    bool dans(QByteArrayView v) const
    {
        if (v.isEmpty())
            return false;
        return m_exact ? v.indexOf(m_octets) >= 0 : enTexte(v).contains(m_s);
    }
    bool dansMajuscules(QByteArrayView v)
    {
        if (v.isEmpty())
            return false;
        if (!m_exact || !majuscules(v, m_tampon))
            return enTexte(v).toUpper().contains(m_s);
        return QByteArrayView(m_tampon).indexOf(m_octets) >= 0;
    }
    // A name holds the text as written or first name first ("Nom, Prénom" read "Prénom Nom").
    bool personne(QByteArrayView v)
    {
        if (v.isEmpty())
            return false;
        if (!m_exact || !majuscules(v, m_tampon))
            return Videotheque::personne(enTexte(v), m_s);
        const QByteArrayView u(m_tampon);
        if (u.indexOf(m_octets) >= 0)
            return true;
        // Emptied, not freed: its buffer serves every name of the walk.
        m_inverse.resize(0);
        return prenomPuisNom(u, m_inverse) && QByteArrayView(m_inverse).indexOf(m_octets) >= 0;
    }

    // Where the text's bytes answer as the decoded text would.
    bool exact() const { return m_exact; }
    const QByteArray &octets() const { return m_octets; }
    // A field already upper-cased, as its bytes or as the text they decode to.
    bool dansMajusculesFaites(QByteArrayView u) const
    {
        if (u.isEmpty())
            return false;
        return m_exact ? u.indexOf(m_octets) >= 0 : enTexte(u).contains(m_s);
    }

private:
    QString m_s;
    QByteArray m_octets;
    bool m_exact;
    QByteArray m_tampon;
    QByteArray m_inverse;
};

// The form a list compares its names in, as UTF-8 in `cle`: trimmed and upper-cased, or as
// written.
void cleDe(QByteArrayView v, bool replie, QByteArray &cle)
{
    if (replie && sansBlancAuxBouts(v) && majuscules(v, cle))
        return;
    cle = (replie ? enTexte(v).trimmed().toUpper() : enTexte(v)).toUtf8();
}

// The names met in a walk (or the forms a list compares them in), each once: one buffer of
// records one after the other (what is known of the name, its length, its bytes), and an open
// table of their hashes, 8 bytes a case, each case the hash and the place of its record, so
// that a name met again costs the table's case and its record; bytes are compared only where
// the hashes agree.
class NomsLus
{
public:
    struct Nom
    {
        bool personne = false;
        bool dans[3] = {};
        // Where in each list's candidates the name stands (a number written as bytes: the
        // records have no alignment).
        unsigned char indice[3][4] = {};
    };

    // No name hashes to 0, the mark of an empty case.
    static quint32 hache(QByteArrayView v) { return quint32(qHash(v, 0)) | 1; }

    // The names of a film are looked for together: their cases asked of memory first, then the
    // records the cases point to, while the other names' are on their way (a table larger than
    // the caches waits for memory at each name otherwise).
    void demandeCase(quint32 h) const
    {
        if (!m_cases.empty())
            __builtin_prefetch(&m_cases[h & (m_cases.size() - 1)]);
    }
    void demandeFiche(quint32 h) const
    {
        if (m_cases.empty())
            return;
        const Case &c = m_cases[h & (m_cases.size() - 1)];
        if (c.hash == h)
            __builtin_prefetch(m_octets.constData() + c.place);
    }

    // The name of these bytes (valid until the next call); `nouveau` when met for the first
    // time; `place` its record's, which `octets` reads back.
    Nom &trouve(QByteArrayView v, bool &nouveau, quint32 &place) { return trouve(v, hache(v), nouveau, place); }
    Nom &trouve(QByteArrayView v, quint32 h, bool &nouveau, quint32 &place)
    {
        if ((m_nombre + 1) * 2 > m_cases.size())
            agrandit();
        const size_t masque = m_cases.size() - 1;
        for (size_t i = h & masque;; i = (i + 1) & masque) {
            Case &c = m_cases[i];
            if (c.hash == 0) {
                c.hash = h;
                c.place = quint32(m_octets.size());
                const auto taille = quint32(v.size());
                m_octets.resize(m_octets.size() + qsizetype(Entete + taille));
                char *e = m_octets.data() + c.place;
                std::memcpy(e + sizeof(Nom), &taille, sizeof taille);
                std::memcpy(e + Entete, v.data(), taille);
                ++m_nombre;
                nouveau = true;
                place = c.place;
                return *new (e) Nom{};
            }
            if (c.hash != h)
                continue;
            char *e = m_octets.data() + c.place;
            quint32 taille = 0;
            std::memcpy(&taille, e + sizeof(Nom), sizeof taille);
            if (taille == quint32(v.size()) && std::memcmp(e + Entete, v.data(), taille) == 0) {
                nouveau = false;
                place = c.place;
                return *std::launder(reinterpret_cast<Nom *>(e));
            }
        }
    }
    Nom &trouve(QByteArrayView v, bool &nouveau)
    {
        quint32 place = 0;
        return trouve(v, nouveau, place);
    }

    Nom &nom(quint32 place) { return *std::launder(reinterpret_cast<Nom *>(m_octets.data() + place)); }

    QByteArrayView octets(quint32 place) const
    {
        const char *e = m_octets.constData() + place;
        quint32 taille = 0;
        std::memcpy(&taille, e + sizeof(Nom), sizeof taille);
        return QByteArrayView(e + Entete, taille);
    }

    // Forgets every name, the memory kept for the next walk.
    void vide()
    {
        std::fill(m_cases.begin(), m_cases.end(), Case{});
        m_nombre = 0;
        m_octets.resize(0);
    }

private:
    static_assert(alignof(Nom) == 1 && std::is_trivially_copyable_v<Nom>);
    static constexpr size_t Entete = sizeof(Nom) + sizeof(quint32);
    struct Case
    {
        quint32 hash = 0;
        quint32 place = 0;
    };

    void agrandit()
    {
        std::vector<Case> anciennes(std::max<size_t>(m_cases.size() * 2, 4096));
        anciennes.swap(m_cases);
        const size_t masque = m_cases.size() - 1;
        for (const Case &c : anciennes) {
            if (c.hash == 0)
                continue;
            size_t i = c.hash & masque;
            while (m_cases[i].hash != 0)
                i = (i + 1) & masque;
            m_cases[i] = c;
        }
    }

    std::vector<Case> m_cases;
    size_t m_nombre = 0;
    QByteArray m_octets;
};

// Whether UTF-8 bytes in their order are these texts in QString's order: valid, and no
// character from U+E000 on (UTF-16 puts those after the characters beyond U+FFFF).
bool ordreOctetsSur(QByteArrayView v)
{
    for (const char c : v)
        if (static_cast<unsigned char>(c) >= 0xEE)
            return false;
    return v.isValidUtf8();
}

// Sorts the names of these records by their bytes: each with its first sixteen bytes as two
// numbers (a shorter name padded with zeros, which keeps the order), the rest read only where
// those agree (names of one surname share their first eight).
template<typename Octets>
void trieOctets(std::vector<quint32> &places, Octets &&octetsDe)
{
    struct Cle
    {
        quint64 debut, suite;
        QByteArrayView v;
        quint32 place;
    };
    std::vector<Cle> cles;
    cles.reserve(places.size());
    for (const quint32 place : places) {
        const QByteArrayView v = octetsDe(place);
        uchar seize[16] = {};
        std::memcpy(seize, v.data(), size_t(std::min<qsizetype>(v.size(), 16)));
        cles.push_back({qFromBigEndian<quint64>(seize), qFromBigEndian<quint64>(seize + 8), v, place});
    }
    std::sort(cles.begin(), cles.end(), [](const Cle &a, const Cle &b) {
        if (a.debut != b.debut)
            return a.debut < b.debut;
        if (a.suite != b.suite)
            return a.suite < b.suite;
        return a.v.size() > 16 && b.v.size() > 16 ? a.v.sliced(16) < b.v.sliced(16) : a.v.size() < b.v.size();
    });
    for (size_t i = 0; i < cles.size(); ++i)
        places[i] = cles[i].place;
}

} // namespace

// The names met (each once), each list's candidates (the places of their records among the
// names met, each with the first place in title order it was met at: the film's, then the
// field's), and the forms a list compares its names in.
struct EspaceRapide::Tables
{
    NomsLus noms;
    NomsLus vus[3];
    QByteArray cle;
    std::vector<quint32> trouves[3];
    std::vector<quint64> rangs[3];
    // Of each candidate, the form its list compares it in: its hash, and where its bytes end
    // in `formes` (one after the other).
    QByteArray formes[3];
    std::vector<quint32> finsFormes[3], hachesFormes[3];

    void vide()
    {
        noms.vide();
        for (int l = 0; l < 3; ++l) {
            vus[l].vide();
            trouves[l].clear();
            rangs[l].clear();
            formes[l].resize(0);
            finsFormes[l].clear();
            hachesFormes[l].clear();
        }
    }
};

EspaceRapide::EspaceRapide() : tables(std::make_unique<Tables>()) {}


namespace {

const char *const ColonnesOptions[] = {"resume", "roman", "divers", "affiche", "photo1", "photo2", "titre_cd",
                                       "rep_ima", "audio_titre", "wavefic", "wavefic2", "wavefic3", "wavefic4",
                                       "wavefic5"};

// The statement reads only the films that may hold the text: InStr folds case and accents,
// so it keeps every film the exact comparisons below would keep (and a few they drop). A
// name is also compared first name first: each blank-free piece of the text then lies
// within one word of the stored name. An actor counts only when the cast holds the text too.
// No condition when InStr may miss the text, or a piece, in a field whose upper case holds
// it (a ligature's "FI" among others): every film is read.
Dao::Params conditionsRapides(const QString &s, bool avecOptions, QStringList &conditions)
{
    const QStringList morceaux = s.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!Dao::instrFindsUpperCased(s)
        || !std::all_of(morceaux.begin(), morceaux.end(), [](const QString &m) { return Dao::instrFindsUpperCased(m); }))
        return {};
    Dao::Params valeurs;
    auto cherche = [&](const QString &colonne, const QString &texte) {
        valeurs.push_back(texte);
        return QStringLiteral("instr([%1], ?) > 0").arg(colonne);
    };
    auto nom = [&](const QString &colonne) {
        QStringList tous;
        for (const QString &m : morceaux)
            tous << cherche(colonne, m);
        return QLatin1Char('(') + tous.join(QStringLiteral(" and ")) + QLatin1Char(')');
    };
    QStringList colonnes{QStringLiteral("titre"), QStringLiteral("titre_vo")};
    if (avecOptions)
        for (const char *c : ColonnesOptions)
            colonnes << QLatin1String(c);
    for (const QString &c : colonnes)
        conditions << cherche(c, s);
    for (const char *c : {"real", "real2", "compositeur", "compo2"})
        conditions << nom(QLatin1String(c));
    QStringList acteurs;
    for (int i = 1; i <= 8; ++i)
        acteurs << nom(QStringLiteral("acteur%1").arg(i));
    conditions << QLatin1Char('(') + cherche(QStringLiteral("avec"), s) + QStringLiteral(" and (")
                      + acteurs.join(QStringLiteral(" or ")) + QStringLiteral("))");
    return valeurs;
}


enum Liste { Acteurs, Realisateurs, Compositeurs };

quint32 indiceDe(const NomsLus::Nom &n, int l)
{
    quint32 i = 0;
    std::memcpy(&i, n.indice[l], sizeof i);
    return i;
}

// A name that holds the text met in list `l` at `rang`: a candidate of the list, at the
// first place it was met at.
void candidat(EspaceRapide::Tables &t, NomsLus::Nom &n, quint32 place, int l, quint64 rang)
{
    if (n.dans[l]) {
        quint64 &r = t.rangs[l][indiceDe(n, l)];
        r = std::min(r, rang);
        return;
    }
    n.dans[l] = true;
    const auto i = quint32(t.trouves[l].size());
    std::memcpy(n.indice[l], &i, sizeof i);
    t.trouves[l].push_back(place);
    t.rangs[l].push_back(rang);
}

// A list's names: of the candidates of one form (trimmed and upper-cased, or as written for
// the composers), the one met first in title order; in that order.
std::vector<quint32> retenus(EspaceRapide::Tables &t, int l)
{
    const std::vector<quint64> &rangs = t.rangs[l];
    std::vector<quint32> ordre(rangs.size());
    std::iota(ordre.begin(), ordre.end(), 0u);
    std::sort(ordre.begin(), ordre.end(), [&](quint32 a, quint32 b) { return rangs[a] != rangs[b] ? rangs[a] < rangs[b] : a < b; });
    t.vus[l].vide();
    std::vector<quint32> places;
    places.reserve(ordre.size());
    for (const quint32 i : ordre) {
        const quint32 place = t.trouves[l][i];
        cleDe(t.noms.octets(place), l != Compositeurs, t.cle);
        bool pasVu = false;
        t.vus[l].trouve(t.cle, pasVu);
        if (pasVu)
            places.push_back(place);
    }
    return places;
}

// The form each candidate of a walk is compared in, made by the walk's own thread.
void formesDesCandidats(EspaceRapide::Tables &t)
{
    for (int l = 0; l < 3; ++l) {
        QByteArray &formes = t.formes[l];
        formes.resize(0);
        t.finsFormes[l].clear();
        t.hachesFormes[l].clear();
        t.finsFormes[l].reserve(t.trouves[l].size());
        t.hachesFormes[l].reserve(t.trouves[l].size());
        for (const quint32 place : t.trouves[l]) {
            const QByteArrayView v = t.noms.octets(place);
            if (l == Compositeurs) {
                formes.append(v);
            } else {
                cleDe(v, true, t.cle);
                formes.append(t.cle);
            }
            const auto fin = quint32(formes.size());
            const quint32 debut = t.finsFormes[l].empty() ? 0 : t.finsFormes[l].back();
            t.finsFormes[l].push_back(fin);
            t.hachesFormes[l].push_back(NomsLus::hache(QByteArrayView(formes).sliced(debut, fin - debut)));
        }
    }
}

// A name kept in a list: the walk's tables and the place of its record there, with the first
// place in title order that any walk met its form at.
struct Retenu
{
    quint64 rang;
    quint32 table, place;
};

// Which of `n` shares a form goes to: the high bits of its hash (the low ones choose its
// case in a table).
quint32 partDe(quint32 hache, quint32 n) { return quint32((quint64(hache) * n) >> 32); }

// Share `part` of `n` of a list's forms, over every walk's candidates: of each form, the name
// met first in title order. `vus` is this share's table.
std::vector<Retenu> retenusDeLaPart(const std::vector<EspaceRapide::Tables *> &toutes, int l, quint32 part, quint32 n,
                                    NomsLus &vus)
{
    vus.vide();
    std::vector<Retenu> gardes;
    for (size_t k = 0; k < toutes.size(); ++k) {
        const EspaceRapide::Tables &t = *toutes[k];
        const QByteArrayView formes(t.formes[l]);
        for (size_t i = 0; i < t.trouves[l].size(); ++i) {
            const quint32 h = t.hachesFormes[l][i];
            if (partDe(h, n) != part)
                continue;
            const quint32 debut = i == 0 ? 0 : t.finsFormes[l][i - 1];
            bool nouveau = false;
            quint32 place = 0;
            NomsLus::Nom &forme = vus.trouve(formes.sliced(debut, t.finsFormes[l][i] - debut), h, nouveau, place);
            const Retenu candidat{t.rangs[l][i], quint32(k), t.trouves[l][i]};
            if (nouveau) {
                const auto j = quint32(gardes.size());
                std::memcpy(forme.indice[0], &j, sizeof j);
                gardes.push_back(candidat);
            } else {
                Retenu &g = gardes[indiceDe(forme, 0)];
                if (candidat.rang < g.rang)
                    g = candidat;
            }
        }
    }
    return gardes;
}

// One share of a list's names, in their order (by their bytes, or as first met), each with
// its bytes and its place in title order. Their texts are made as they are merged, by one
// thread: made by every share's at once, their allocations waited on one another.
struct PartDesNoms
{
    std::vector<Retenu> gardes;
    std::vector<QByteArrayView> octets;
    // Their bytes' order is QString's.
    bool enOctets = true;
};

PartDesNoms partDesNoms(const std::vector<EspaceRapide::Tables *> &toutes, int l, quint32 part, quint32 n, bool nomsTries)
{
    PartDesNoms r;
    std::vector<Retenu> gardes = retenusDeLaPart(toutes, l, part, n, toutes[part]->vus[l]);
    const auto octetsDe = [&](quint32 i) { return toutes[gardes[i].table]->noms.octets(gardes[i].place); };
    std::vector<quint32> ordre(gardes.size());
    std::iota(ordre.begin(), ordre.end(), 0u);
    r.enOctets = nomsTries && std::all_of(ordre.begin(), ordre.end(), [&](quint32 i) { return ordreOctetsSur(octetsDe(i)); });
    if (r.enOctets)
        trieOctets(ordre, octetsDe);
    else
        std::sort(ordre.begin(), ordre.end(), [&](quint32 a, quint32 b) { return gardes[a].rang < gardes[b].rang; });
    r.gardes.reserve(ordre.size());
    r.octets.reserve(ordre.size());
    for (const quint32 i : ordre) {
        r.gardes.push_back(gardes[i]);
        r.octets.push_back(octetsDe(i));
    }
    return r;
}

// A list's names from its shares: merged by their bytes where that is QString's order (no
// text compared), else in the order met (and then sorted as texts when asked).
void fusionne(std::span<PartDesNoms> parts, bool nomsTries, QStringList &liste)
{
    const bool enOctets = nomsTries && std::all_of(parts.begin(), parts.end(), [](const PartDesNoms &p) { return p.enOctets; });
    size_t total = 0;
    for (const PartDesNoms &p : parts)
        total += p.octets.size();
    liste.clear();
    liste.reserve(qsizetype(total));
    // The shares' heads in a heap, the first name on top.
    std::vector<size_t> tete(parts.size());
    const auto apres = [&](size_t a, size_t b) {
        return enOctets ? parts[b].octets[tete[b]] < parts[a].octets[tete[a]]
                        : parts[b].gardes[tete[b]].rang < parts[a].gardes[tete[a]].rang;
    };
    std::vector<size_t> tas;
    for (size_t k = 0; k < parts.size(); ++k)
        if (!parts[k].octets.empty())
            tas.push_back(k);
    std::make_heap(tas.begin(), tas.end(), apres);
    while (!tas.empty()) {
        std::pop_heap(tas.begin(), tas.end(), apres);
        const size_t k = tas.back();
        liste << enTexte(parts[k].octets[tete[k]++]);
        if (tete[k] == parts[k].octets.size())
            tas.pop_back();
        else
            std::push_heap(tas.begin(), tas.end(), apres);
    }
    if (nomsTries && !enOctets)
        std::sort(liste.begin(), liste.end());
}

// Each film's place in title order (along the title index, which holds the rowids: no film
// row is read), by rowid, in rowid order as the walks of the table go.
using RangsTitres = std::vector<std::pair<qint64, quint32>>;
RangsTitres litRangs(sqlite3 *db)
{
    Dao::detail::Stmt st(db, QStringLiteral("select rowid from movie order by titre"));
    RangsTitres v;
    quint32 rang = 0;
    while (st.step())
        v.push_back({st.int64(0), rang++});
    std::sort(v.begin(), v.end());
    return v;
}

// The rank of each row of a walk in rowid order; a row come since the ranks were read goes
// after every other.
class Curseur
{
public:
    Curseur(const RangsTitres &rangs, qint64 depuis)
        : m_rangs(rangs), m_i(size_t(std::lower_bound(rangs.begin(), rangs.end(), std::pair<qint64, quint32>{depuis, 0}) - rangs.begin()))
    {
    }
    quint32 rang(qint64 rowid)
    {
        while (m_i < m_rangs.size() && m_rangs[m_i].first < rowid)
            ++m_i;
        return m_i < m_rangs.size() && m_rangs[m_i].first == rowid ? m_rangs[m_i].second : quint32(m_rangs.size());
    }

private:
    const RangsTitres &m_rangs;
    size_t m_i;
};

// A connection of its own for a walk: the engine's functions and collation, read only,
// without the catalogue the engine's connections read first (20 to 30 ms each).
class Lecture
{
public:
    explicit Lecture(const QString &chemin)
    {
        Dao::PrepareSqlite();
        if (sqlite3_open_v2(QFile::encodeName(chemin).constData(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr)
            != SQLITE_OK) {
            sqlite3_close_v2(m_db);
            m_db = nullptr;
            return;
        }
        sqlite3_busy_timeout(m_db, 5000);
        Dao::JetSql::registerFunctions(m_db);
    }
    ~Lecture() { sqlite3_close_v2(m_db); }
    Lecture(const Lecture &) = delete;
    Lecture &operator=(const Lecture &) = delete;
    sqlite3 *handle() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
};

} // namespace

namespace {

// What the window reads ahead of its searches could not be kept: too large, or not read whole.
enum class EtatFiches { Aucune, Lues, TropGrandes, Echec };

// Past this many bytes the films' fields are not kept ahead (about 1,700,000 films of casts
// the program wrote): the window then reads the table at each search, as a search with the
// option does.
constexpr qsizetype FichesMax = qsizetype(160) << 20;
// What a film usually takes there (its names' numbers, its fields' bounds, its titles): a
// collection that would go past the bound is not read.
constexpr qsizetype OctetsParFilm = 96;

// The number SQLite changes on this connection when another one writes to the base; -1
// when it cannot be read. Reading it ends at once: no read is held.
qint64 versionDe(sqlite3 *db)
{
    sqlite3_stmt *st = nullptr;
    qint64 v = -1;
    if (sqlite3_prepare_v2(db, "pragma data_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        v = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return v;
}

// The rowids cut in `parties` parts of the same width (a split of the work, not of the
// result): where each part begins (the first from the lowest there may be, the last to the
// highest); none when the table cannot be read. Min and max are asked apart, each read at one
// end of the table (together, SQLite reads every row); unsigned, the rowids may span the whole
// range.
std::vector<qint64> debutsDesParties(sqlite3 *db, int parties)
{
    sqlite3_stmt *st = nullptr;
    std::vector<qint64> debuts;
    if (sqlite3_prepare_v2(db, "select (select min(rowid) from movie), (select max(rowid) from movie)", -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW) {
        const qint64 bas = sqlite3_column_int64(st, 0), haut = sqlite3_column_int64(st, 1);
        const quint64 largeur = (quint64(haut) - quint64(bas) + 1) / quint64(parties);
        for (int k = 0; k < parties; ++k)
            debuts.push_back(qint64(quint64(bas) + largeur * quint64(k)));
    }
    sqlite3_finalize(st);
    return debuts;
}

// The fields a search without the option compares, in the order they are read.
enum ChampFiche { FRowid, FTitre, FTitreVo, FAvec, FNoms };
constexpr int NomsParFilm = 12;
// A film's names are kept one after the other, each its field's number (0 and 1 the
// directors, 2 and 3 the composers, then the eight actors) above its own number.
constexpr int BitsDuNom = 28;
constexpr quint32 MasqueDuNom = (quint32(1) << BitsDuNom) - 1;
constexpr quint32 champDe(quint32 nom) { return nom >> BitsDuNom; }
constexpr quint32 numeroDe(quint32 nom) { return nom & MasqueDuNom; }

// How a film's cast is kept: as stored, upper-cased, or not at all (made again from its
// actors' names).
enum : quint8 { CastStocke, CastMajuscule, CastRefait };

// Of each name (numbered from 1, in the order added), its upper-cased form first name first
// where made on bytes: the pieces of a cast the program wrote ("Prénom Nom, Prénom Nom").
class FormesCast
{
public:
    void ajoute(QByteArrayView nom)
    {
        const bool surOctets = majuscules(nom, m_maj);
        if (surOctets && !prenomPuisNom(m_maj, m_octets))
            m_octets.append(m_maj);
        m_fins.push_back(quint32(m_octets.size()));
        m_surOctets.push_back(surOctets);
    }
    // The actors among a film's names joined as a cast, upper-cased: false when one of them
    // is not made on bytes.
    bool distribution(std::span<const quint32> noms, QByteArray &out) const
    {
        out.resize(0);
        bool premier = true;
        for (const quint32 nom : noms) {
            const quint32 id = numeroDe(nom);
            if (champDe(nom) < 4)
                continue;
            if (!m_surOctets[id])
                return false;
            if (!premier)
                out.append(", ");
            premier = false;
            out.append(QByteArrayView(m_octets).sliced(m_fins[id - 1], m_fins[id] - m_fins[id - 1]));
        }
        return true;
    }

private:
    QByteArray m_octets, m_maj;
    std::vector<quint32> m_fins{0};
    std::vector<bool> m_surOctets{false};
};

} // namespace

// The films' fields a search without the option compares, read ahead of the searches: so a
// search reads no row of the table, as long as the base is as it was read (a write by any
// other connection, another program's included, changes the number SQLite keeps for each of
// the readers, and the fields are read again).
struct EspaceRapide::Fiches
{
    // The films in title order (the collation's, those without a title first): each one's
    // title, original title and cast one after the other in `octets`, `bornes` holding where
    // each starts, three a film, and the end. The cast is kept upper-cased where its bytes
    // are, else as stored, or not at all where it is its actors' names (`cast`).
    QByteArray octets;
    std::vector<quint32> bornes;
    std::vector<quint8> cast;
    // Each film's names (those not empty, in their fields' order, see `champDe`), from
    // `debutsNoms` (one a film, and the end).
    std::vector<quint32> noms, debutsNoms;
    // The films in the order of their titles as texts (the sorted list's).
    std::vector<quint32> ordreTexte;

    // The names, numbered from 1 (0 holds nothing): their bytes, texts, the number of the
    // form a list of directors or actors compares them in (trimmed and upper-cased), their
    // numbers in text order, and, where made on their bytes, their upper-cased forms as
    // written and first name first.
    QByteArray octetsNoms;
    std::vector<quint32> finsNoms{0};
    QStringList textes{QString()};
    std::vector<quint32> formes{0}, nomsEnOrdreTexte;
    struct Comparable
    {
        quint32 debut = 0, taille = 0, debutInverse = 0, tailleInverse = 0;
        bool virgule = false, surOctets = false;
    };
    QByteArray octetsComparables;
    std::vector<Comparable> comparables{Comparable{}};
    quint32 nombreFormes = 0;

    // The readers' numbers when the fields were read.
    std::vector<std::pair<sqlite3 *, qint64>> versions;

    size_t nombreFilms() const { return cast.size(); }
    size_t nombreNoms() const { return finsNoms.size() - 1; }
    QByteArrayView champ(size_t film, int k) const
    {
        const size_t i = film * 3 + size_t(k);
        return QByteArrayView(octets).sliced(bornes[i], bornes[i + 1] - bornes[i]);
    }
    QByteArrayView nom(quint32 id) const
    {
        return QByteArrayView(octetsNoms).sliced(finsNoms[id - 1], finsNoms[id] - finsNoms[id - 1]);
    }
    // A cast made again from its actors' names, upper-cased, as `FormesCast` made it.
    void distribution(std::span<const quint32> noms, QByteArray &out) const
    {
        out.resize(0);
        bool premier = true;
        for (const quint32 nom : noms) {
            if (champDe(nom) < 4)
                continue;
            if (!premier)
                out.append(", ");
            premier = false;
            const Comparable &c = comparables[numeroDe(nom)];
            out.append(c.virgule ? QByteArrayView(octetsComparables).sliced(c.debutInverse, c.tailleInverse)
                                 : QByteArrayView(octetsComparables).sliced(c.debut, c.taille));
        }
    }
    // The base is as it was read: no other connection wrote since.
    bool aJour() const
    {
        return !versions.empty()
               && std::all_of(versions.begin(), versions.end(), [](const auto &v) { return versionDe(v.first) == v.second; });
    }
};

namespace {

// One rowid part of the table as a reader read it: its rows in rowid order, their fields as
// in `Fiches`, their names by numbers of the part's own.
struct PartFiches
{
    std::vector<qint64> rowids;
    QByteArray octets;
    std::vector<quint32> bornes;
    std::vector<quint8> cast;
    std::vector<quint32> noms, debutsNoms;
    NomsLus locaux;
    std::vector<quint32> placesLocales;
    FormesCast formesCast;
    qint64 version = -1;
};

// Reads the rows of rowids from `depuis` (up to `jusque` excluded, when there is one).
// False when the read failed, was stopped, or `total` (the bytes of every part) went past
// the bound.
bool litPartFiches(sqlite3 *db, qint64 depuis, std::optional<qint64> jusque, PartFiches &p, const std::atomic<bool> &arret,
                   std::atomic<qsizetype> &total, qsizetype octetsMax)
{
    p.version = versionDe(db);
    if (p.version < 0)
        return false;
    QByteArray sql = "select rowid, titre, titre_vo, avec, real, real2, compositeur, compo2";
    for (int i = 1; i <= 8; ++i)
        sql += ", acteur" + QByteArray::number(i);
    sql += jusque ? " from movie where rowid >= ?1 and rowid < ?2 order by rowid" : " from movie where rowid >= ?1 order by rowid";
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return false;
    }
    sqlite3_bind_int64(st, 1, depuis);
    if (jusque)
        sqlite3_bind_int64(st, 2, *jusque);
    QByteArray majuscule, distribution;
    qsizetype comptes = 0;
    // The part's bytes told to `total`: false past the bound.
    const auto compte = [&] {
        const qsizetype ajoutes = p.octets.size() + qsizetype((p.noms.size() + p.bornes.size() + p.debutsNoms.size()) * sizeof(quint32))
                                  + qsizetype(p.rowids.size() * sizeof(qint64)) - comptes;
        comptes += ajoutes;
        return total.fetch_add(ajoutes) + ajoutes <= octetsMax;
    };
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        p.rowids.push_back(sqlite3_column_int64(st, FRowid));
        for (const int k : {FTitre, FTitreVo}) {
            p.bornes.push_back(quint32(p.octets.size()));
            p.octets.append(cellule(st, k));
        }
        p.bornes.push_back(quint32(p.octets.size()));
        const size_t premierNom = p.noms.size();
        p.debutsNoms.push_back(quint32(premierNom));
        for (int k = 0; k < NomsParFilm; ++k) {
            const QByteArrayView v = cellule(st, FNoms + k);
            if (v.isEmpty())
                continue;
            bool nouveau = false;
            quint32 place = 0;
            NomsLus::Nom &n = p.locaux.trouve(v, nouveau, place);
            if (nouveau) {
                p.placesLocales.push_back(place);
                const auto id = quint32(p.placesLocales.size());
                std::memcpy(n.indice[0], &id, sizeof id);
                p.formesCast.ajoute(v);
            }
            p.noms.push_back(quint32(k) << BitsDuNom | indiceDe(n, 0));
        }
        // A cast that is its actors' names first name first, as the program writes it, is
        // not kept: it is made again from them when a search needs it.
        const QByteArrayView cast = cellule(st, FAvec);
        const bool enMajuscules = majuscules(cast, majuscule);
        if (enMajuscules && p.formesCast.distribution(std::span(p.noms).subspan(premierNom), distribution)
            && QByteArrayView(distribution) == QByteArrayView(majuscule)) {
            p.cast.push_back(CastRefait);
        } else {
            p.octets.append(enMajuscules ? QByteArrayView(majuscule) : cast);
            p.cast.push_back(enMajuscules ? CastMajuscule : CastStocke);
        }
        if (p.rowids.size() % 1024 == 0 && (arret.load(std::memory_order_relaxed) || !compte()))
            break;
    }
    sqlite3_finalize(st);
    p.bornes.push_back(quint32(p.octets.size()));
    p.debutsNoms.push_back(quint32(p.noms.size()));
    return rc == SQLITE_DONE && compte() && p.octets.size() < qsizetype(std::numeric_limits<quint32>::max())
           && p.placesLocales.size() <= MasqueDuNom;
}

// Sorts these numbers by the texts of their bytes (QString's order): by the bytes where
// that is the same order, else as texts.
template<typename Octets>
void trieCommeTextes(std::vector<quint32> &ordre, Octets &&octetsDe)
{
    if (std::all_of(ordre.begin(), ordre.end(), [&](quint32 i) { return ordreOctetsSur(octetsDe(i)); })) {
        trieOctets(ordre, octetsDe);
        return;
    }
    std::vector<QString> textes;
    textes.reserve(ordre.size());
    for (const quint32 i : ordre)
        textes.push_back(enTexte(octetsDe(i)));
    std::vector<quint32> places(ordre.size());
    std::iota(places.begin(), places.end(), 0u);
    std::stable_sort(places.begin(), places.end(), [&](quint32 a, quint32 b) { return textes[a] < textes[b]; });
    std::vector<quint32> r;
    r.reserve(ordre.size());
    for (const quint32 k : places)
        r.push_back(ordre[k]);
    ordre = std::move(r);
}

// Reads the films' fields ahead on these readers: the first reads the films' ranks in title
// order while the others read the table in parts of its rowids at the same time.
std::unique_ptr<EspaceRapide::Fiches> litFiches(const std::vector<sqlite3 *> &dbs, const std::atomic<bool> &arret, qsizetype octetsMax,
                                               EtatFiches &etat)
{
    etat = EtatFiches::Echec;
    if (dbs.empty())
        return nullptr;
    auto f = std::make_unique<EspaceRapide::Fiches>();
    std::vector<sqlite3 *> lecteurs(dbs.begin() + (dbs.size() > 1 ? 1 : 0), dbs.end());
    const qint64 versionRangs = versionDe(dbs.front());
    {
        sqlite3_stmt *st = nullptr;
        qint64 films = -1;
        if (sqlite3_prepare_v2(dbs.front(), "select count(*) from movie", -1, &st, nullptr) == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW)
            films = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        if (films < 0)
            return nullptr;
        if (films > octetsMax / OctetsParFilm) {
            etat = EtatFiches::TropGrandes;
            return nullptr;
        }
    }
    const auto parties = qint64(lecteurs.size());
    const std::vector<qint64> debuts = debutsDesParties(lecteurs.front(), int(parties));
    if (debuts.empty())
        return nullptr;
    std::vector<PartFiches> parts(lecteurs.size());
    std::atomic<qsizetype> total{0};
    RangsTitres rangs;
    bool rangsLus = true;
    {
        std::vector<std::future<bool>> fils;
        for (qint64 k = 0; k < parties; ++k) {
            const qint64 depuis = k == 0 ? std::numeric_limits<qint64>::min() : debuts[size_t(k)];
            const std::optional<qint64> jusque = k + 1 < parties ? std::optional<qint64>(debuts[size_t(k + 1)]) : std::nullopt;
            fils.push_back(std::async(std::launch::async, [&, k, depuis, jusque] {
                return litPartFiches(lecteurs[size_t(k)], depuis, jusque, parts[size_t(k)], arret, total, octetsMax);
            }));
        }
        const auto ranks = [&] {
            try {
                rangs = litRangs(dbs.front());
            } catch (...) {
                rangsLus = false;
            }
        };
        if (dbs.size() > 1)
            ranks();
        bool toutes = true;
        for (auto &fil : fils)
            toutes = fil.get() && toutes;
        if (dbs.size() == 1)
            ranks();
        if (!toutes || !rangsLus || arret.load()) {
            if (total.load() > octetsMax)
                etat = EtatFiches::TropGrandes;
            return nullptr;
        }
    }
    // Every row read has its rank, and none is missing: else the base changed meanwhile.
    size_t n = 0;
    for (const PartFiches &p : parts)
        n += p.rowids.size();
    if (n != rangs.size())
        return nullptr;
    std::vector<std::pair<quint32, quint32>> deRang(n);
    {
        size_t j = 0;
        for (quint32 k = 0; k < parts.size(); ++k)
            for (quint32 i = 0; i < parts[k].rowids.size(); ++i, ++j) {
                if (rangs[j].first != parts[k].rowids[i])
                    return nullptr;
                deRang[rangs[j].second] = {k, i};
            }
    }
    // The names numbered once for all the parts.
    NomsLus tous;
    std::vector<std::vector<quint32>> versTous(parts.size());
    for (size_t k = 0; k < parts.size(); ++k) {
        PartFiches &p = parts[k];
        versTous[k].resize(p.placesLocales.size() + 1, 0);
        for (size_t l = 0; l < p.placesLocales.size(); ++l) {
            const QByteArrayView v = p.locaux.octets(p.placesLocales[l]);
            bool nouveau = false;
            NomsLus::Nom &nom = tous.trouve(v, nouveau);
            if (nouveau) {
                f->octetsNoms.append(v);
                f->finsNoms.push_back(quint32(f->octetsNoms.size()));
                const auto id = quint32(f->finsNoms.size() - 1);
                std::memcpy(nom.indice[0], &id, sizeof id);
            }
            versTous[k][l + 1] = indiceDe(nom, 0);
        }
        p.locaux = NomsLus();
    }
    // The films in title order (their bytes left in the parts' order, one part after the
    // other), then in text order, made on a thread of their own while the names are made
    // ready for the searches here.
    auto films = std::async(std::launch::async, [&] {
        f->octets.resize(std::accumulate(parts.begin(), parts.end(), qsizetype(0),
                                         [](qsizetype t, const PartFiches &p) { return t + p.octets.size(); }));
        f->bornes.resize(n * 3 + 1);
        f->cast.resize(n);
        f->noms.resize(std::accumulate(parts.begin(), parts.end(), size_t(0),
                                       [](size_t t, const PartFiches &p) { return t + p.noms.size(); }));
        f->debutsNoms.resize(n + 1);
        char *octets = f->octets.data();
        quint32 *bornes = f->bornes.data();
        quint32 *noms = f->noms.data();
        quint32 fin = 0, finNoms = 0;
        for (size_t r = 0; r < n; ++r) {
            const auto [k, i] = deRang[r];
            const PartFiches &p = parts[k];
            // The bytes in title order, where a search reads them one film after the other.
            // A row's cast ends where the next row of its part begins (or the part ends).
            const quint32 debut = p.bornes[i * 3];
            for (size_t c = 0; c < 3; ++c)
                bornes[r * 3 + c] = fin + p.bornes[i * 3 + c] - debut;
            const quint32 taille = p.bornes[i * 3 + 3] - debut;
            std::memcpy(octets + fin, p.octets.constData() + debut, taille);
            fin += taille;
            f->cast[r] = p.cast[i];
            f->debutsNoms[r] = finNoms;
            const std::vector<quint32> &vers = versTous[k];
            for (quint32 j = p.debutsNoms[i]; j < p.debutsNoms[i + 1]; ++j)
                noms[finNoms++] = (p.noms[j] & ~MasqueDuNom) | vers[numeroDe(p.noms[j])];
        }
        bornes[n * 3] = fin;
        f->debutsNoms[n] = finNoms;
        f->ordreTexte.resize(n);
        std::iota(f->ordreTexte.begin(), f->ordreTexte.end(), 0u);
        trieCommeTextes(f->ordreTexte, [&](quint32 i) { return f->champ(i, 0); });
    });
    // Whatever happens here, the films' thread ends before what it reads goes.
    struct Attend
    {
        std::future<void> &fil;
        ~Attend()
        {
            if (fil.valid())
                fil.wait();
        }
    } attend{films};
    f->versions.push_back({dbs.front(), versionRangs});
    for (size_t k = 0; k < parts.size(); ++k)
        if (lecteurs[k] != dbs.front())
            f->versions.push_back({lecteurs[k], parts[k].version});
    // What the searches need of each name, made once.
    const size_t noms = f->nombreNoms();
    NomsLus formes;
    QByteArray cle, maj;
    f->textes.reserve(qsizetype(noms + 1));
    f->formes.reserve(noms + 1);
    f->comparables.reserve(noms + 1);
    for (quint32 id = 1; id <= noms; ++id) {
        const QByteArrayView v = f->nom(id);
        f->textes << enTexte(v);
        cleDe(v, true, cle);
        bool nouveau = false;
        NomsLus::Nom &forme = formes.trouve(cle, nouveau);
        if (nouveau) {
            const quint32 numero = ++f->nombreFormes;
            std::memcpy(forme.indice[0], &numero, sizeof numero);
        }
        f->formes.push_back(indiceDe(forme, 0));
        EspaceRapide::Fiches::Comparable c;
        if (majuscules(v, maj)) {
            c.surOctets = true;
            c.debut = quint32(f->octetsComparables.size());
            c.taille = quint32(maj.size());
            f->octetsComparables.append(maj);
            c.debutInverse = quint32(f->octetsComparables.size());
            c.virgule = prenomPuisNom(maj, f->octetsComparables);
            c.tailleInverse = quint32(f->octetsComparables.size()) - c.debutInverse;
        }
        f->comparables.push_back(c);
    }
    std::vector<quint32> ordre(noms);
    std::iota(ordre.begin(), ordre.end(), 1u);
    trieCommeTextes(ordre, [&](quint32 id) { return f->nom(id); });
    f->nomsEnOrdreTexte = std::move(ordre);
    films.get();
    etat = EtatFiches::Lues;
    return f;
}

} // namespace

struct EspaceRapide::Lecteurs
{
    QString chemin;
    // The readers, and the fields read ahead on them.
    struct Prets
    {
        std::vector<std::unique_ptr<Lecture>> ouverts;
        std::unique_ptr<Fiches> fiches;
        EtatFiches etat = EtatFiches::Aucune;
    };
    std::future<Prets> travail;
    Prets prets;
    std::atomic<bool> arret{false};
    qsizetype octetsMax = FichesMax;

    Lecteurs() = default;
    Lecteurs(const Lecteurs &) = delete;
    Lecteurs &operator=(const Lecteurs &) = delete;
    // A read under way is stopped, then waited for.
    ~Lecteurs()
    {
        arret.store(true);
        if (travail.valid())
            travail.wait();
    }

    static std::vector<sqlite3 *> handlesDe(const Prets &p)
    {
        std::vector<sqlite3 *> v;
        for (const auto &l : p.ouverts)
            if (l->handle())
                v.push_back(l->handle());
        return v;
    }
    // Once the fields are read, what the reading took meanwhile goes back to the system: the
    // readers' pages and the parts' buffers.
    static void rendMemoire(const Prets &p)
    {
        for (sqlite3 *db : handlesDe(p))
            sqlite3_db_release_memory(db);
        Systeme::RendMemoireLibre();
    }
    // Waits for what is under way, `pas` told meanwhile.
    void attend(const std::function<void(int)> &pas)
    {
        if (!travail.valid())
            return;
        while (pas && travail.wait_for(std::chrono::milliseconds(MsEntreEvenements)) != std::future_status::ready)
            pas(0);
        try {
            prets = travail.get();
        } catch (...) {
            prets = {};
        }
    }
    // The connections opened, once they all are; those that could not be opened left out.
    std::vector<sqlite3 *> handles()
    {
        attend({});
        return handlesDe(prets);
    }
    // The fields read again, on a thread of their own.
    void relit()
    {
        attend({});
        prets.fiches.reset();
        travail = std::async(std::launch::async, [this, p = std::move(prets)]() mutable {
            p.fiches = litFiches(handlesDe(p), arret, octetsMax, p.etat);
            rendMemoire(p);
            return std::move(p);
        });
    }
};

EspaceRapide::~EspaceRapide() = default;

void EspaceRapide::OuvreLecteurs(const QString &chemin, qsizetype octetsMax, std::function<void()> avantFiches)
{
    FermeLecteurs();
    lecteurs = std::make_unique<Lecteurs>();
    lecteurs->chemin = chemin;
    if (octetsMax > 0)
        lecteurs->octetsMax = octetsMax;
    // One for each walk and one for the ranks.
    const int nombre = std::clamp(QThread::idealThreadCount(), 1, LecturesMax) + 1;
    lecteurs->travail = std::async(std::launch::async, [chemin, nombre, &arret = lecteurs->arret, octetsMax = lecteurs->octetsMax,
                                                        avantFiches = std::move(avantFiches)] {
        Lecteurs::Prets p;
        for (int i = 0; i < nombre; ++i) {
            auto l = std::make_unique<Lecture>(chemin);
            if (!l->handle())
                break;
            // The schema is read at the first statement prepared: here rather than in the
            // search. The statement ends at once, and its read with it.
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(l->handle(), "select rowid from movie limit 0", -1, &st, nullptr);
            sqlite3_finalize(st);
            p.ouverts.push_back(std::move(l));
        }
        if (avantFiches)
            avantFiches();
        p.fiches = litFiches(Lecteurs::handlesDe(p), arret, octetsMax, p.etat);
        Lecteurs::rendMemoire(p);
        return p;
    });
}

void EspaceRapide::FermeLecteurs()
{
    // A connection still being opened is waited for, then closed.
    lecteurs.reset();
}

bool EspaceRapide::LecteursPrets() const
{
    return !lecteurs || !lecteurs->travail.valid()
           || lecteurs->travail.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

namespace {

// The search on the fields read ahead: the same comparisons as the walk's, each name
// compared once, the films taken in title order for the names they give (of each form, the
// one met first), and in text order when asked.
TrouvesRapides chercheDansFiches(const EspaceRapide::Fiches &f, const QString &s, const OptionsRapides &options)
{
    using Fiches = EspaceRapide::Fiches;
    Cherche cherche(s);
    const size_t nombreNoms = f.nombreNoms();
    std::vector<quint8> tient(nombreNoms + 1, 0);
    const QByteArrayView comparables(f.octetsComparables);
    for (quint32 id = 1; id <= nombreNoms; ++id) {
        const Fiches::Comparable &c = f.comparables[id];
        if (c.surOctets && cherche.exact()) {
            tient[id] = c.taille > 0
                        && (comparables.sliced(c.debut, c.taille).indexOf(cherche.octets()) >= 0
                            || (c.virgule && comparables.sliced(c.debutInverse, c.tailleInverse).indexOf(cherche.octets()) >= 0));
        } else {
            tient[id] = cherche.personne(f.nom(id));
        }
    }
    const auto films = quint32(f.nombreFilms());
    // Of each form, the name met first: directors and actors by their trimmed and
    // upper-cased form, composers as written. The films are cut in pieces of the title order,
    // each on a thread of its own with its own comparisons; each piece keeps the names met
    // first in it, and the pieces, put one after the other, keep those met first in all.
    struct Morceau
    {
        std::vector<quint32> gardes[3];
    };
    const auto morceau = [&](quint32 debut, quint32 fin) {
        Morceau m;
        Cherche sienne(s);
        std::vector<quint8> vuRealisateur(f.nombreFormes + 1, 0), vuActeur(f.nombreFormes + 1, 0), vuCompositeur(nombreNoms + 1, 0);
        QByteArray refaite;
        const auto garde = [&](std::vector<quint8> &vus, quint32 cle, int l, quint32 id) {
            if (vus[cle])
                return;
            vus[cle] = 1;
            m.gardes[l].push_back(id);
        };
        for (quint32 i = debut; i < fin; ++i) {
            const std::span<const quint32> noms(f.noms.data() + f.debutsNoms[i], f.debutsNoms[i + 1] - f.debutsNoms[i]);
            // The cast is compared only when one of its actors may be kept.
            int distribution = -1;
            for (const quint32 nom : noms) {
                const quint32 id = numeroDe(nom), champ = champDe(nom);
                if (!tient[id])
                    continue;
                if (champ < 2) {
                    garde(vuRealisateur, f.formes[id], Realisateurs, id);
                    continue;
                }
                if (champ < 4) {
                    garde(vuCompositeur, id, Compositeurs, id);
                    continue;
                }
                if (vuActeur[f.formes[id]])
                    continue;
                if (distribution < 0) {
                    switch (f.cast[i]) {
                    case CastRefait:
                        f.distribution(noms, refaite);
                        distribution = sienne.dansMajusculesFaites(refaite);
                        break;
                    case CastMajuscule:
                        distribution = sienne.dansMajusculesFaites(f.champ(i, 2));
                        break;
                    default:
                        distribution = sienne.dansMajuscules(f.champ(i, 2));
                    }
                }
                if (!distribution)
                    break;
                garde(vuActeur, f.formes[id], Acteurs, id);
            }
        }
        return m;
    };
    const quint32 pieces = films >= quint32(FilmsPourPremierCoup) ? quint32(std::clamp(QThread::idealThreadCount(), 1, LecturesMax)) : 1;
    std::vector<std::future<Morceau>> morceaux;
    for (quint32 k = 0; k < pieces; ++k)
        morceaux.push_back(std::async(pieces > 1 ? std::launch::async : std::launch::deferred, morceau,
                                      quint32(quint64(films) * k / pieces), quint32(quint64(films) * (k + 1) / pieces)));
    // The films meanwhile, here.
    const auto filmsDe = [&](quint32 debut, quint32 fin) {
        Cherche sienne(s);
        QStringList trouves;
        for (quint32 j = debut; j < fin; ++j) {
            const quint32 i = options.filmsEnOrdreTexte ? f.ordreTexte[j] : j;
            if (!sienne.dans(f.champ(i, 0)) && !sienne.dans(f.champ(i, 1)))
                continue;
            const QByteArrayView t = f.champ(i, 0);
            trouves << (t.isEmpty() ? QString() : enTexte(t));
        }
        return trouves;
    };
    TrouvesRapides r;
    r.films = filmsDe(0, films);
    std::vector<quint32> gardes[3];
    {
        std::vector<quint8> vus[3] = {std::vector<quint8>(f.nombreFormes + 1, 0), std::vector<quint8>(f.nombreFormes + 1, 0),
                                      std::vector<quint8>(nombreNoms + 1, 0)};
        for (auto &m : morceaux) {
            const Morceau lu = m.get();
            for (int l = 0; l < 3; ++l)
                for (const quint32 id : lu.gardes[l]) {
                    quint8 &vu = vus[l][l == Compositeurs ? id : f.formes[id]];
                    if (!vu) {
                        vu = 1;
                        gardes[l].push_back(id);
                    }
                }
        }
    }
    QStringList *listes[3] = {&r.acteurs, &r.realisateurs, &r.compositeurs};
    for (int l = 0; l < 3; ++l) {
        std::vector<quint32> &g = gardes[l];
        listes[l]->reserve(qsizetype(g.size()));
        if (options.nomsTries) {
            // Those kept, taken along the names in text order.
            std::vector<bool> garde(nombreNoms + 1, false);
            for (const quint32 id : g)
                garde[id] = true;
            for (const quint32 id : f.nomsEnOrdreTexte)
                if (garde[id])
                    *listes[l] << f.textes[qsizetype(id)];
        } else {
            for (const quint32 id : g)
                *listes[l] << f.textes[qsizetype(id)];
        }
    }
    return r;
}

// The ranks a walk in table order gives its rows: read by the walk itself once enough rows
// wait (`parLaMarche`), else read elsewhere at the same time, `prets` once they are there.
struct Rangs
{
    RangsTitres v;
    bool parLaMarche = true;
    std::atomic<bool> prets{false};
    std::shared_future<void> lus;
};

} // namespace

TrouvesRapides ChercheRapide(Dao::Database &base, const QString &texte, bool avecOptions,
                             const std::function<void(int)> &pas,
                             const std::function<void(const TrouvesRapides &)> &premiers, const OptionsRapides &options)
{
    EspaceRapide *espace = options.espace;
    const QString s = texte.trimmed().toUpper();
    // The window's fields read ahead, when the base is as they were read; read again once
    // when it changed (as long as the table's walk). A search asked while they are still
    // being read walks the table at once, on connections of its own: the first reading of a
    // large collection takes longer than a walk.
    const bool lecteursIci = espace && espace->lecteurs && espace->lecteurs->chemin == base.path() && !base.isForeign();
    if (!avecOptions && !options.unSeulLecteur && lecteursIci && espace->LecteursPrets()) {
        EspaceRapide::Lecteurs &l = *espace->lecteurs;
        for (int essai = 0; essai < 2; ++essai) {
            l.attend(pas);
            if (l.prets.fiches && l.prets.fiches->aJour()) {
                TrouvesRapides r = chercheDansFiches(*l.prets.fiches, s, options);
                if (pas)
                    pas(int(l.prets.fiches->nombreFilms()));
                return r;
            }
            if (essai > 0 || l.prets.etat == EtatFiches::TropGrandes || l.prets.ouverts.empty())
                break;
            l.relit();
        }
    }
    QStringList lues{QStringLiteral("titre"), QStringLiteral("titre_vo"), QStringLiteral("real"), QStringLiteral("real2"),
                     QStringLiteral("compositeur"), QStringLiteral("compo2"), QStringLiteral("avec")};
    for (int i = 1; i <= 8; ++i)
        lues << QStringLiteral("acteur%1").arg(i);
    if (avecOptions)
        for (const char *c : ColonnesOptions)
            lues << QLatin1String(c);
    QStringList conditions;
    const Dao::Params valeurs = s.isEmpty() ? Dao::Params{} : conditionsRapides(s, avecOptions, conditions);
    const QString colonnes = lues.join(QStringLiteral("], ["));
    const QString ou = conditions.isEmpty() ? QString() : QLatin1Char('(') + conditions.join(QStringLiteral(" or ")) + QLatin1Char(')');
    enum { Titre, TitreVo, Real, Real2, Compositeur, Compo2, Avec, Acteur1, Options = Acteur1 + 8 };
    const int RowId = int(lues.size());
    TrouvesRapides r;
    std::optional<EspaceRapide> propre;
    if (!espace)
        espace = &propre.emplace();
    EspaceRapide::Tables &t = *espace->tables;
    t.vide();
    // What one walk keeps: its films (each with its rank in title order and its rowid), and
    // the names it found in its tables. The same names come back film after film: each, as
    // stored, is compared once. The rows read before their ranks are known wait, with the
    // names they gave.
    // A film's title is kept as its bytes in its walk's buffer: the walks' threads make no
    // text of each (their allocations would wait on one another's).
    struct Film
    {
        quint32 rang;
        qint64 rowid;
        qsizetype debut, taille;
    };
    struct Attente
    {
        qint64 rowid;
        bool sansTitre;
        QString titre;
    };
    struct Occurrence
    {
        quint32 enregistrement, ligne;
        quint8 liste, champ;
    };
    struct Marche
    {
        Cherche cherche;
        EspaceRapide::Tables &t;
        std::vector<Film> films;
        QByteArray titres;
        std::vector<Attente> attente;
        std::vector<Occurrence> occurrences;
        // The rows read along the title index, by all the walks on it.
        quint32 surIndex = 0;
    };
    const auto titreDe = [](const Marche &m, const Film &f) {
        return f.taille ? enTexte(QByteArrayView(m.titres).sliced(f.debut, f.taille)) : QString();
    };
    // The first look's places come before every other: the table's walks rank theirs after.
    constexpr quint64 ApresPremiers = quint64(1) << 32;
    // Ranks the rows waiting, by the ranks read when there are, else among themselves in title
    // order (the collation's, the rows without a title first in rowid order), and gives their
    // names their places.
    const auto classe = [&](Marche &m, const RangsTitres *lus, size_t filmsDepuis) {
        std::vector<quint32> rang(m.attente.size());
        if (lus) {
            Curseur c(*lus, std::numeric_limits<qint64>::min());
            for (size_t k = 0; k < m.attente.size(); ++k)
                rang[k] = c.rang(m.attente[k].rowid);
        } else {
            std::vector<quint32> ordre(m.attente.size());
            std::iota(ordre.begin(), ordre.end(), 0u);
            std::stable_sort(ordre.begin(), ordre.end(), [&](quint32 a, quint32 b) {
                const Attente &x = m.attente[a], &y = m.attente[b];
                if (x.sansTitre || y.sansTitre)
                    return x.sansTitre && !y.sansTitre;
                return Dao::compareText(x.titre, y.titre) < 0;
            });
            for (size_t i = 0; i < ordre.size(); ++i)
                rang[ordre[i]] = quint32(i);
        }
        for (size_t i = filmsDepuis; i < m.films.size(); ++i)
            m.films[i].rang = rang[m.films[i].rang];
        for (const Occurrence &o : m.occurrences)
            candidat(m.t, m.t.noms.nom(o.enregistrement), o.enregistrement, o.liste, (ApresPremiers + rang[o.ligne]) * 16 + o.champ);
        m.attente.clear();
        m.occurrences.clear();
    };
    QStringList *listes[3] = {&r.acteurs, &r.realisateurs, &r.compositeurs};
    const auto enTextes = [&](QStringList &liste, const std::vector<quint32> &places) {
        liste.clear();
        liste.reserve(qsizetype(places.size()));
        for (const quint32 place : places)
            liste << enTexte(t.noms.octets(place));
    };
    int lus = 0;
    // The parts of a large collection read every row without the statement's filter: read on
    // every core, the cells' own tests cost less than SQLite's calls to InStr (the option's
    // long fields apart).
    bool filtreDesParties = true;
    // The walk only reads, and nothing writes while it runs (the window starts nothing else
    // meanwhile): SQLite's statement itself, its cells compared where SQLite holds them.
    // `borne` restricts it to some rows. With `rangs`, the table is read in rowid order
    // (nothing sorted) from `depuis`, each row ranked by its rowid; until the ranks are there
    // the rows wait (a short walk that reads them itself ranks its few rows among
    // themselves at the end). Without `rangs`, along the title index, each row ranked in the
    // order read. `avance`: the walk that tells `pas`. Gives the number of ranks.
    auto parcourt = [&](sqlite3 *db, Marche &m, const QString &borne, const Dao::Params &valeursBorne, Rangs *rangs,
                        qint64 depuis, bool avance) {
        QStringList filtres;
        if (!borne.isEmpty())
            filtres << borne;
        if (!ou.isEmpty() && (!rangs || filtreDesParties))
            filtres << ou;
        Dao::detail::Stmt st(db,
                             Dao::JetSql::rewrite(QStringLiteral("select [%1], rowid from movie%2 order by %3")
                                                      .arg(colonnes,
                                                           filtres.isEmpty() ? QString()
                                                                             : QStringLiteral(" where ") + filtres.join(QStringLiteral(" and ")),
                                                           rangs ? QStringLiteral("rowid") : QStringLiteral("[titre]"))));
        Dao::Params p = valeursBorne;
        p.insert(p.end(), valeurs.begin(), valeurs.end());
        st.bindAll(p);
        sqlite3_stmt *ligne = st.get();
        std::optional<Curseur> curseur;
        if (rangs && rangs->prets.load(std::memory_order_acquire))
            curseur.emplace(rangs->v, depuis);
        const size_t filmsDepuis = m.films.size();
        while (st.step()) {
            const qint64 rowid = sqlite3_column_int64(ligne, RowId);
            const QByteArrayView titre = cellule(ligne, Titre);
            quint32 rang = 0;
            if (curseur) {
                rang = curseur->rang(rowid);
            } else if (rangs) {
                rang = quint32(m.attente.size());
                // Their titles rank them only when the walk reads no ranks of its own.
                m.attente.push_back({rowid, sqlite3_column_type(ligne, Titre) == SQLITE_NULL,
                                     rangs->parLaMarche ? enTexte(titre) : QString()});
            } else {
                rang = m.surIndex++;
            }
            const quint64 place = (rangs ? ApresPremiers + rang : rang) * 16;
            bool trouve = m.cherche.dans(titre) || m.cherche.dans(cellule(ligne, TitreVo));
            for (int i = 0; !trouve && avecOptions && i < int(std::size(ColonnesOptions)); ++i)
                trouve = m.cherche.dansMajuscules(cellule(ligne, Options + i));
            if (trouve) {
                m.films.push_back({rang, rowid, m.titres.size(), titre.size()});
                m.titres.append(titre);
            }
            // The film's names, in the order they are taken: directors, composers, and the
            // actors when the cast holds the text.
            const int nombre = m.cherche.dansMajuscules(cellule(ligne, Avec)) ? 12 : 4;
            QByteArrayView v[12];
            quint32 h[12] = {};
            for (int i = 0; i < nombre; ++i) {
                v[i] = cellule(ligne, i < 2 ? Real + i : i < 4 ? Compositeur + i - 2 : Acteur1 + i - 4);
                if (!v[i].isEmpty()) {
                    h[i] = NomsLus::hache(v[i]);
                    m.t.noms.demandeCase(h[i]);
                }
            }
            for (int i = 0; i < nombre; ++i)
                if (h[i])
                    m.t.noms.demandeFiche(h[i]);
            for (int i = 0; i < nombre; ++i) {
                // An empty name is no one's.
                if (!h[i])
                    continue;
                bool nouveau = false;
                quint32 enregistrement = 0;
                NomsLus::Nom &n = m.t.noms.trouve(v[i], h[i], nouveau, enregistrement);
                if (nouveau)
                    n.personne = m.cherche.personne(v[i]);
                if (!n.personne)
                    continue;
                const int l = i < 2 ? Realisateurs : i < 4 ? Compositeurs : Acteurs;
                if (curseur || !rangs)
                    candidat(m.t, n, enregistrement, l, place + quint64(i));
                else
                    m.occurrences.push_back({enregistrement, rang, quint8(l), quint8(i)});
            }
            if (rangs && !curseur) {
                if (rangs->parLaMarche && m.attente.size() >= RangsAttendus) {
                    rangs->v = litRangs(db);
                    rangs->prets.store(true, std::memory_order_release);
                }
                if (rangs->prets.load(std::memory_order_acquire)) {
                    classe(m, &rangs->v, filmsDepuis);
                    curseur.emplace(rangs->v, rowid + 1);
                }
            }
            if (avance && pas && ++lus % FilmsParPas == 0)
                pas(lus);
        }
        if (rangs && !curseur) {
            if (rangs->parLaMarche) {
                // The few rows of a short walk ranked among themselves.
                const auto n = quint32(m.attente.size());
                classe(m, nullptr, filmsDepuis);
                return n;
            }
            rangs->lus.get();
            classe(m, &rangs->v, filmsDepuis);
        }
        return quint32(rangs ? rangs->v.size() : 0);
    };
    Marche marche{Cherche(s), t, {}, {}, {}, {}, 0};
    auto titreAuRang = [&](qint64 rang) -> std::optional<QString> {
        Dao::detail::Stmt st(base.handle(), QStringLiteral("select titre from movie order by titre limit 1 offset %1").arg(rang - 1));
        if (st.step())
            return st.text(0);
        return std::nullopt;
    };
    // A large collection is read in parts: what it holds is shown sooner, and read in
    // several walks at the same time.
    const bool grande = (premiers || !options.unSeulLecteur) && titreAuRang(FilmsPourPremierCoup).has_value();
    filtreDesParties = avecOptions || !grande;
    // Parts of the rowids are walked at the same time on connections of their own (each
    // opened by its thread), each in a thread with its own tables, while one more reads the
    // films' ranks; a part whose connection cannot be opened is walked here afterwards.
    // The window's kept connections when they are on this base: the first reads the ranks.
    Rangs rangs;
    std::promise<void> rangsLus;
    std::vector<sqlite3 *> gardees;
    std::optional<Lecture> lecteurRangs;
    sqlite3 *dbRangs = nullptr;
    if (grande && !options.unSeulLecteur && !base.isForeign()) {
        if (lecteursIci && espace->LecteursPrets())
            gardees = espace->lecteurs->handles();
        if (!gardees.empty()) {
            dbRangs = gardees.front();
        } else {
            lecteurRangs.emplace(base.path());
            dbRangs = lecteurRangs->handle(); // none: one walk reads them all
        }
    }
    std::vector<Marche> autres;
    std::vector<std::future<bool>> fils;
    std::future<void> filRangs;
    std::vector<qint64> bornes{0};
    int parties = 1;
    bool enFils = false;
    if (dbRangs) {
        rangs.parLaMarche = false;
        rangs.lus = rangsLus.get_future().share();
        filRangs = std::async(std::launch::async, [&rangs, &rangsLus, db = dbRangs] {
            try {
                rangs.v = litRangs(db);
            } catch (...) {
                rangsLus.set_exception(std::current_exception());
                throw;
            }
            rangs.prets.store(true, std::memory_order_release);
            rangsLus.set_value();
        });
        const int voulues = options.parties > 0 ? options.parties : std::clamp(QThread::idealThreadCount(), 1, LecturesMax);
        if (std::vector<qint64> debuts = debutsDesParties(base.handle(), voulues); !debuts.empty()) {
            parties = voulues;
            bornes = std::move(debuts);
        }
        // Every part on a thread of its own: this one makes the first look meanwhile, and
        // lets the window paint.
        enFils = parties > 1;
        const int premiere = enFils ? 0 : 1;
        espace->autres.resize(std::max(espace->autres.size(), size_t(parties - premiere)));
        autres.reserve(size_t(parties - premiere));
        for (int k = premiere; k < parties; ++k) {
            auto &tables = espace->autres[size_t(k - premiere)];
            if (!tables)
                tables = std::make_unique<EspaceRapide::Tables>();
            tables->vide();
            autres.push_back(Marche{Cherche(s), *tables, {}, {}, {}, {}, 0});
        }
    }
    // Part `k` of the rowids (the first from the lowest there may be, the last to the highest).
    const auto partie = [&](sqlite3 *db, Marche &m, int k, bool avance) {
        const auto i = size_t(k);
        if (k == 0)
            return parties > 1 ? parcourt(db, m, QStringLiteral("rowid < ?"), {bornes[1]}, &rangs, std::numeric_limits<qint64>::min(), avance)
                               : parcourt(db, m, QString(), {}, &rangs, std::numeric_limits<qint64>::min(), avance);
        return parcourt(db, m, k + 1 < parties ? QStringLiteral("rowid >= ? and rowid < ?") : QStringLiteral("rowid >= ?"),
                        k + 1 < parties ? Dao::Params{bornes[i], bornes[i + 1]} : Dao::Params{bornes[i]}, &rangs, bornes[i],
                        avance);
    };
    const auto marcheDe = [&](int k) -> Marche & { return autres[size_t(enFils ? k : k - 1)]; };
    // The parts from the start, each on its own core: the first look below is made meanwhile.
    const QString chemin = base.path();
    // Whatever ends the search, a failed read included, waits for its threads first.
    struct Fin
    {
        std::vector<std::future<bool>> &fils;
        ~Fin()
        {
            for (auto &f : fils)
                if (f.valid())
                    f.wait();
        }
    } fin{fils};
    for (int k = enFils ? 0 : 1; k < parties; ++k) {
        const size_t suivante = fils.size() + 1;
        fils.push_back(std::async(std::launch::async, [&, k, gardee = suivante < gardees.size() ? gardees[suivante] : nullptr] {
            std::optional<Lecture> sienne;
            sqlite3 *db = gardee ? gardee : sienne.emplace(chemin).handle();
            if (!db)
                return false;
            partie(db, marcheDe(k), k, false);
            formesDesCandidats(marcheDe(k).t);
            return true;
        }));
    }
    // The first titles of the title index are looked at first, on that index: what they hold
    // is shown at once, before the walk of all the others. The films without a title come
    // first, then the first titles along the index (a condition on a title or none would have
    // SQLite read the whole table).
    std::vector<qint64> vusDAbord;
    if (premiers && grande) {
        const std::optional<QString> borne = titreAuRang(TitresPremierCoup);
        parcourt(base.handle(), marche, QStringLiteral("[titre] is null"), {}, nullptr, 0, true);
        if (borne)
            parcourt(base.handle(), marche, QStringLiteral("[titre] <= ?"), {*borne}, nullptr, 0, true);
        for (const Film &f : marche.films) {
            r.films << titreDe(marche, f);
            vusDAbord.push_back(f.rowid);
        }
        for (int l = 0; l < 3; ++l)
            enTextes(*listes[l], retenus(t, l));
        if (!r.films.isEmpty() || !r.acteurs.isEmpty() || !r.realisateurs.isEmpty() || !r.compositeurs.isEmpty())
            premiers(r);
    }
    std::sort(vusDAbord.begin(), vusDAbord.end());
    const size_t premiersFilms = marche.films.size();
    // The rows of the first look are walked again with the others: their films are passed
    // over, their names were met there first.
    quint32 nombreRangs = 0;
    if (!enFils)
        nombreRangs = partie(base.handle(), marche, 0, true);
    formesDesCandidats(t);
    for (size_t i = 0; i < fils.size(); ++i) {
        // The window paints while the threads read.
        while (pas && fils[i].wait_for(std::chrono::milliseconds(MsEntreEvenements)) != std::future_status::ready)
            pas(lus);
        const int k = enFils ? int(i) : int(i) + 1;
        if (!fils[i].get()) {
            partie(base.handle(), marcheDe(k), k, true);
            formesDesCandidats(marcheDe(k).t);
        }
    }
    if (filRangs.valid())
        filRangs.get();
    if (dbRangs)
        nombreRangs = quint32(rangs.v.size());
    // The kept connections keep no pages from one search to the next.
    for (sqlite3 *db : gardees)
        sqlite3_db_release_memory(db);
    // The films in title order: those of the first look, then the others by their ranks.
    std::vector<std::pair<const Marche *, const Film *>> parRang(nombreRangs);
    QStringList venus;
    const auto range = [&](const Marche &m, size_t depuis) {
        for (size_t i = depuis; i < m.films.size(); ++i) {
            const Film &f = m.films[i];
            if (std::binary_search(vusDAbord.begin(), vusDAbord.end(), f.rowid))
                continue;
            if (f.rang >= nombreRangs)
                venus << titreDe(m, f);
            else
                parRang[f.rang] = {&m, &f};
        }
    };
    r.films.clear();
    size_t nombreFilms = marche.films.size();
    for (const Marche &m : autres)
        nombreFilms += m.films.size();
    r.films.reserve(qsizetype(nombreFilms));
    for (size_t i = 0; i < premiersFilms; ++i)
        r.films << titreDe(marche, marche.films[i]);
    range(marche, premiersFilms);
    for (const Marche &m : autres)
        range(m, 0);
    for (const auto &[m, f] : parRang)
        if (m)
            r.films << titreDe(*m, *f);
    r.films += venus;
    // The names: each list's forms shared out between threads by their hashes, each share
    // kept of every walk's candidates at once (the walks' forms made by their own threads),
    // put in order and made texts by its thread; the shares then merged.
    std::vector<EspaceRapide::Tables *> toutes{&t};
    for (Marche &m : autres)
        toutes.push_back(&m.t);
    const auto nombreParts = quint32(toutes.size());
    std::vector<PartDesNoms> partsDesNoms(size_t(nombreParts) * 3);
    const auto part = [&](quint32 p) {
        for (int l = 0; l < 3; ++l)
            partsDesNoms[size_t(l) * nombreParts + p] = partDesNoms(toutes, l, p, nombreParts, options.nomsTries);
    };
    {
        std::vector<std::future<void>> enCours;
        for (quint32 p = 1; p < nombreParts; ++p)
            enCours.push_back(std::async(std::launch::async, part, p));
        part(0);
        for (auto &f : enCours)
            f.get();
    }
    for (int l = 0; l < 3; ++l)
        fusionne(std::span(partsDesNoms).subspan(size_t(l) * nombreParts, nombreParts), options.nomsTries, *listes[l]);
    if (options.filmsEnOrdreTexte)
        Forms::sortTexts(r.films);
    if (pas)
        pas(lus);
    return r;
}

} // namespace Videotheque
