#include "FilmsImprimes.h"

#include "Engine.h"
#include "FicheCourante.h"
#include "JetText.h"
#include "LibellesSupports.h"
#include "OutilsImpression.h"
#include "Series.h"
#include "SqliteUtil.h"
#include "Videotheque.h"

#include <QStringList>

namespace Videotheque::impression {

namespace {

// Past this many films a list reads the three tables at once.
constexpr long FilmsUnParUn = 64;

// The base compares titles by their folded form: equal folded forms, equal titles.
QByteArray Cle(const char *utf8, int n)
{
    return Dao::foldText(QString::fromUtf8(utf8, n)).toUtf8();
}

// The index a seek walks, when it is the plain one on these columns: the first row of a key
// is then the first written of the rows with that key.
bool IndexSimple(const Dao::TableDef &t, const char *nom, std::initializer_list<const char *> colonnes)
{
    const Dao::IndexDef *ix = t.index(QString::fromLatin1(nom));
    if (!ix || !ix->where.isEmpty() || ix->fields.size() != colonnes.size())
        return false;
    auto c = colonnes.begin();
    for (const Dao::IndexField &f : ix->fields) {
        if (f.name.compare(QLatin1String(*c++), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

// The columns read from `table`, each as stored (a column of an older layout that the base
// only stands in for gives up the reading at once); the first ones are texts.
struct Lecture
{
    Dao::detail::Stmt st;
    std::vector<Dao::DataType> types;
    qsizetype lignes = 0;
};

std::optional<Lecture> Lit(Dao::Database &db, const QString &table, const QStringList &colonnes, int textes,
                           bool dansLOrdre = true)
{
    if (!db.hasTable(table))
        return std::nullopt;
    const Dao::TableDef t = db.tableDef(table);
    Lecture l;
    QStringList noms;
    for (const QString &c : colonnes) {
        const Dao::FieldDef *f = t.field(c);
        if (!f || db.absentColumn(table, c))
            return std::nullopt;
        if (int(l.types.size()) < textes && f->type != Dao::DataType::Text && f->type != Dao::DataType::Memo)
            return std::nullopt;
        l.types.push_back(f->type);
        noms << Dao::detail::quoteIdent(f->name);
    }
    // The last written first: the first written of a key is then the one left in memory.
    // Without order SQLite may read a covering index instead of the table.
    l.st = Dao::detail::Stmt(db.handle(), QStringLiteral("SELECT %1 FROM %2%3")
                                              .arg(noms.join(u','), Dao::detail::quoteIdent(table),
                                                   dansLOrdre ? QStringLiteral(" ORDER BY rowid DESC") : QString()));
    Dao::detail::Stmt nombre(db.handle(), QStringLiteral("SELECT count(*) FROM %1").arg(Dao::detail::quoteIdent(table)));
    l.lignes = nombre.step() ? qsizetype(nombre.int64(0)) : 0;
    return l;
}

} // namespace

FilmsImprimes::FilmsImprimes(bool personnes, bool supports, bool numeros, int transactionsPropres)
    : m_personnes(personnes), m_supports(supports), m_numeros(numeros), m_transactionsPropres(transactionsPropres)
{
}

FilmsImprimes::~FilmsImprimes() = default;

// A director or composer as printed: its text (a name of another type reads as it prints).
void FilmsImprimes::Personnes::ajoute(const Dao::detail::Stmt &st, int colonne, Dao::DataType type)
{
    const bool nulle = sqlite3_column_type(st.get(), colonne) == SQLITE_NULL;
    nulles.push_back(nulle);
    if (nulle) {
    } else if (type == Dao::DataType::Text || type == Dao::DataType::Memo) {
        textes.append(reinterpret_cast<const char *>(sqlite3_column_text(st.get(), colonne)), sqlite3_column_bytes(st.get(), colonne));
    } else {
        textes += st.value(colonne, type).toString().toUtf8();
    }
    fins.push_back(quint32(textes.size()));
}

cv::Value FilmsImprimes::Personnes::valeur(std::size_t i) const
{
    if (nulles[i])
        return cv::Value::null();
    const quint32 debut = i == 0 ? 0 : fins[i - 1];
    return QString::fromUtf8(textes.constData() + debut, qsizetype(fins[i] - debut));
}

void FilmsImprimes::Numeros::ajoute(std::size_t film, int genre, const QString &numero)
{
    if (film >= dernier.size())
        dernier.resize(film + 1, Aucun);
    textes += numero.toUtf8();
    numeros.push_back({quint32(textes.size()), dernier[film], quint8(genre)});
    dernier[film] = quint32(numeros.size() - 1);
}

QString FilmsImprimes::Numeros::de(std::size_t film, int genre) const
{
    for (quint32 i = film < dernier.size() ? dernier[film] : Aucun; i != Aucun; i = numeros[i].suivant) {
        if (numeros[i].genre == genre) {
            const quint32 debut = i == 0 ? 0 : numeros[i - 1].fin;
            return QString::fromUtf8(textes.constData() + debut, qsizetype(numeros[i].fin - debut));
        }
    }
    return {};
}

bool FilmsImprimes::chercheUnParUn(const QString &titre, FilmImprime &film) const
{
    if (!PlaceFilm(titre))
        return false;
    Dao::Recordset &f = Films();
    if (m_personnes) {
        film.real = f.value(QStringLiteral("real"));
        film.compositeur = f.value(QStringLiteral("compositeur"));
    }
    if (m_supports)
        film.supports = Texte(m_numeros ? ListeSupportsNumeros() : ListeSupports());
    return true;
}

bool FilmsImprimes::chargeTout(Dao::Database &base)
{
    // The tables are walked whole (the films' 50 MB at 100,000 films): on a connection of
    // their own, whose small cache goes with it, they leave the base's cache to the pages the
    // window and the next printouts read. That connection sees only what is committed: the
    // base's own one reads them while a transaction other than the list's is open, and once
    // the list's rows have reached the file (the base is then held until the commit).
    const std::unique_ptr<Dao::Database> lecteur =
        base.transactionDepth() <= m_transactionsPropres ? LecteurDeParcours(base) : nullptr;
    Dao::Database &db = lecteur ? *lecteur : base;
    // The films: the first written of each title (the index's order among equal titles),
    // the only one where the index refuses a second film of a title.
    if (!db.hasTable(QStringLiteral("movie")) || !IndexSimple(db.tableDef(QStringLiteral("movie")), "titre", {"titre"}))
        return false;
    const bool unique = db.tableDef(QStringLiteral("movie")).index(QStringLiteral("titre"))->unique;
    QStringList colonnes{QStringLiteral("titre")};
    if (m_supports)
        colonnes << QStringLiteral("divx");
    if (m_personnes)
        colonnes << QStringLiteral("real") << QStringLiteral("compositeur");
    auto films = Lit(db, QStringLiteral("movie"), colonnes, 1, !unique);
    if (!films)
        return false;
    // The number column of each kind "1" to "7", as `SupportsFilmCourant` reads them.
    const QStringList numeros{QStringLiteral("num"),   QStringLiteral("num"),    QStringLiteral("numcdv"), QStringLiteral("numcdv"),
                              QStringLiteral("numdvd"), ColonneNumero(2), ColonneNumero(1)};
    std::optional<Lecture> disques, fichiers;
    if (m_supports) {
        if (!db.hasTable(QStringLiteral("k7")) || !IndexSimple(db.tableDef(QStringLiteral("k7")), "idtitre", {"id", "titre"}))
            return false;
        QStringList k7{QStringLiteral("id"), QStringLiteral("titre")};
        k7 << numeros;
        disques = Lit(db, QStringLiteral("k7"), k7, 2);
        if (!disques)
            return false;
        if (db.hasTable(QStringLiteral("divx"))) {
            if (!IndexSimple(db.tableDef(QStringLiteral("divx")), "divxtitre", {"d_titre"}))
                return false;
            fichiers = Lit(db, QStringLiteral("divx"), {QStringLiteral("d_titre"), QStringLiteral("hd")}, 1);
            if (!fichiers)
                return false;
        }
    }
    // A Null title equals no title asked: its row is never found.
    const auto texte = [](const Dao::detail::Stmt &st, int col, int &n) {
        const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st.get(), col));
        n = t ? sqlite3_column_bytes(st.get(), col) : 0;
        return t;
    };
    int n = 0;
    m_titres.reserve(films->lignes);
    m_films.reserve(size_t(films->lignes));
    if (m_personnes) {
        m_personnesFilms.paire.reserve(size_t(films->lignes));
        m_personnesFilms.fins.reserve(2 * size_t(films->lignes));
        m_personnesFilms.nulles.reserve(2 * size_t(films->lignes));
    }
    while (films->st.step()) {
        const char *t = texte(films->st, 0, n);
        if (!t)
            continue;
        Film f;
        int col = 1;
        if (m_supports) {
            f.fichierVideo = films->st.value(col, films->types[size_t(col)]).toString() == QLatin1String("1");
            ++col;
        }
        // A later row of a title read (an earlier one written) takes its place.
        const std::size_t place = std::size_t(m_titres.add(Cle(t, n)));
        if (place == m_films.size()) {
            m_films.emplace_back();
            if (m_personnes)
                m_personnesFilms.paire.emplace_back();
        }
        m_films[place] = f;
        if (m_personnes) {
            m_personnesFilms.paire[place] = quint32(m_personnesFilms.fins.size() / 2);
            m_personnesFilms.ajoute(films->st, col, films->types[size_t(col)]);
            m_personnesFilms.ajoute(films->st, col + 1, films->types[size_t(col) + 1]);
        }
    }
    // A disc counts only with its film: those of titles the base has no film of are left out.
    if (disques) {
        if (m_numeros) {
            // At their size at once: grown by doubling they were held twice while they grew.
            m_numerosDisques.dernier.assign(m_films.size(), Numeros::Aucun);
            m_numerosDisques.numeros.reserve(std::size_t(disques->lignes));
        }
        while (disques->st.step()) {
            const char *id = texte(disques->st, 0, n);
            if (!id || n != 1 || *id < '1' || *id > '7')
                continue;
            const int genre = *id - '1';
            const char *t = texte(disques->st, 1, n);
            if (!t)
                continue;
            const qsizetype place = m_titres.place(Cle(t, n));
            if (place < 0)
                continue;
            m_films[std::size_t(place)].genres |= quint8(1u << genre);
            if (m_numeros)
                m_numerosDisques.ajoute(std::size_t(place), genre, disques->st.value(2 + genre, disques->types[size_t(2 + genre)]).toString());
        }
    }
    if (fichiers) {
        m_titresFichiers.reserve(fichiers->lignes);
        while (fichiers->st.step()) {
            const char *t = texte(fichiers->st, 0, n);
            if (!t)
                continue;
            const std::size_t place = std::size_t(m_titresFichiers.add(Cle(t, n)));
            const bool hd = QualiteSuperieureAZero(fichiers->st.value(1, fichiers->types[1]));
            if (place == m_fichiersHD.size())
                m_fichiersHD.push_back(hd);
            else
                m_fichiersHD[place] = hd;
        }
    }
    return true;
}

bool FilmsImprimes::cherche(const QString &titre, FilmImprime &film)
{
    if (!m_enMemoire && !m_impossible && ++m_cherches > FilmsUnParUn) {
        m_enMemoire = chargeTout(*BaseFilms);
        m_impossible = !m_enMemoire;
        if (!m_enMemoire) {
            m_titres = {};
            m_films = {};
            m_personnesFilms = {};
            m_numerosDisques = {};
            m_titresFichiers = {};
            m_fichiersHD = {};
        }
    }
    if (!m_enMemoire)
        return chercheUnParUn(titre, film);
    const QByteArray cle = Dao::foldText(titre).toUtf8();
    const qsizetype place = m_titres.place(cle);
    if (place < 0)
        return false;
    const Film &f = m_films[std::size_t(place)];
    if (m_personnes) {
        const std::size_t paire = m_personnesFilms.paire[std::size_t(place)];
        film.real = m_personnesFilms.valeur(2 * paire);
        film.compositeur = m_personnesFilms.valeur(2 * paire + 1);
    }
    if (m_supports) {
        SupportsDuFilm s;
        quint32 genres = f.genres;
        for (std::size_t i = 0; i < s.numeros.size(); ++i) {
            if (genres & (1u << i))
                s.numeros[i] = m_numeros ? cv::Value(m_numerosDisques.de(std::size_t(place), int(i))) : cv::Value();
        }
        s.fichierVideo = f.fichierVideo;
        if (s.fichierVideo) {
            // The video file is looked for under the title without its outer blanks (blanks
            // fold to themselves).
            const qsizetype hd = m_titresFichiers.place(SansBlancs(cle));
            s.fichierVideoHD = hd >= 0 && m_fichiersHD[std::size_t(hd)];
        }
        if (m_numeros) {
            film.supports = Texte(ListeSupportsNumeros(s));
        } else {
            // Without the numbers a text depends on the kinds alone: a few dozen texts.
            genres |= (s.fichierVideo ? 1u << 7 : 0) | (s.fichierVideoHD ? 1u << 8 : 0);
            auto texte = m_textes.constFind(genres);
            if (texte == m_textes.constEnd())
                texte = m_textes.insert(genres, Texte(ListeSupports(s)));
            film.supports = *texte;
        }
    }
    return true;
}

} // namespace Videotheque::impression
