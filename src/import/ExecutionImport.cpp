#include "ExecutionImport.h"

#include "ArticlesTitres.h"
#include "Basic.h"
#include "CacheAgrandi.h"
#include "Error.h"
#include "FicheSaisie.h"
#include "Form2Etat.h"
#include "Import.h"
#include "JetText.h"
#include "JournauxImport.h"
#include "Noms.h"
#include "Recordset.h"
#include "Schema.h"
#include "Series.h"
#include "Transaction.h"
#include "Upgrade.h"
#include "Videotheque.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace Importation {
namespace {

const QString Janvier1980 = QStringLiteral("Janvier 1980");
constexpr int NumeroMaximum = 32767; // the support number columns hold 16 bits

struct Annulation
{
};

QString cle(const QString &texte) { return Dao::foldText(texte.trimmed()); }

bool memeNom(const QString &a, const char *b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

bool estVide(const cv::Value &v) { return v.isNull() || v.isEmpty() || v.toString().trimmed().isEmpty(); }

QString texteDe(const cv::Value &v) { return v.isNull() || v.isEmpty() ? QString() : v.toString().trimmed(); }

// A name table (directors, genres, composers, actors, countries, years) as the run sees it:
// each name met, its row, and the films the run has added to it that its count does not hold
// yet. A name is sought in the base once a run and its count written once, at the end,
// instead of a seek and a rewrite of its row for every film that names it.
struct TableNoms
{
    Dao::Recordset *noms = nullptr;
    QString libelle;  // the column sought (the code, for countries)
    QString compteur; // the number of films
    struct Vu
    {
        Dao::Bookmark ligne = 0;
        qint64 enAttente = 0;
    };
    std::map<QString, Vu, Videotheque::OrdreNoms> vus; // one entry per name (Videotheque::MemeNom)

    void ouvre(Dao::Recordset &rs, const QString &index)
    {
        noms = &rs;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const QString champ = rs.field(i).name();
            const QString m = champ.toUpper();
            if (m == QLatin1String("NBF_") || m == QLatin1String("NBF"))
                compteur = champ;
            else if (m == QLatin1String("ABV_") || (libelle.isEmpty() && (m == QLatin1String("LIB_") || m == QLatin1String("LIB"))))
                libelle = champ;
        }
        rs.setIndex(index);
        vus.clear();
    }

    // Whether the base (or this run) has the name; found in the base, it is kept.
    bool connu(const QString &nom)
    {
        if (vus.count(nom))
            return true;
        if (!Videotheque::ChercheNom(*noms, libelle, nom))
            return false;
        vus.emplace(nom, Vu{noms->bookmark(), 0});
        return true;
    }

    void ecritComptes()
    {
        for (const auto &[nom, vu] : vus) {
            if (vu.enAttente == 0)
                continue;
            noms->setBookmark(vu.ligne);
            noms->edit();
            noms->setValue(compteur, cv::Value(noms->value(compteur).toLongLong() + vu.enAttente));
            noms->update();
        }
    }
};

// Where a source support goes: the base's number column and its index, the source's column
// and the film's flag.
struct Medium
{
    QString colCourante;
    QString colSource;
    QString drapeau;
    QString valeurDrapeau;
};

// The film flag of a support code.
bool drapeauDuCode(const QString &code, Medium &m)
{
    static const std::map<QString, std::array<const char *, 2>> table{
        {QStringLiteral("1"), {"k7", "1"}},   {QStringLiteral("2"), {"k7", "2"}},  {QStringLiteral("3"), {"cdv", "1"}},
        {QStringLiteral("4"), {"cdv", "2"}},  {QStringLiteral("5"), {"dvd", "1"}}, {QStringLiteral("6"), {"dvdhd", "1"}},
        {QStringLiteral("7"), {"dvdbr", "1"}},
    };
    const auto it = table.find(code);
    if (it == table.end())
        return false;
    m.drapeau = QString::fromLatin1(it->second[0]);
    m.valeurDrapeau = QString::fromLatin1(it->second[1]);
    return true;
}

// Undoes an edit left open by a failed write, so the next film starts clean.
void annuleEdition(Dao::Recordset *rs)
{
    if (rs && rs->isOpen() && rs->editMode() != Dao::EditMode::None)
        rs->cancelUpdate();
}

class Execution
{
public:
    Execution(const Source &s, const OptionsImport &o, Dao::Database &db) : m_s(s), m_o(o), m_db(db) {}

    void prepare()
    {
        m_importeSupports = m_o.supports && m_s.avecK7;
        m_importeDivX = m_o.divx && m_s.avecDivX && !m_s.divx.lignes.empty();
        m_importePrets = m_o.prets && m_s.avecPrets && !m_s.histopret.lignes.empty()
                         && (m_importeSupports || m_importeDivX);
        m_importeNotes = m_o.notes && m_s.avecNotes;
        m_importeVu = m_o.vu && m_s.avecVu;
        m_numBluRaySepares = Videotheque::SeriePropre(1);
        m_numDVDHDSepares = Videotheque::SeriePropre(2);
        Videotheque::NumBluRaySepares = m_numBluRaySepares;
        Videotheque::NumDVDHDSepares = m_numDVDHDSepares;
        const auto range = [](const TableSource &t, const char *colonne, std::map<QString, std::vector<size_t>> &out) {
            const int c = t.colonne(QString::fromLatin1(colonne));
            if (c < 0)
                return;
            for (size_t i = 0; i < t.lignes.size(); ++i)
                out[cle(texteDe(t.lignes[i][size_t(c)]))].push_back(i);
        };
        range(m_s.k7, "titre", m_k7);
        range(m_s.divx, "d_titre", m_divx);
        range(m_s.histopret, "h_titre", m_prets);
        std::map<QString, std::vector<size_t>> adresses;
        range(m_s.adresse, "a_nom", adresses);
        for (const auto &[nom, lignes] : adresses)
            m_adresses[nom] = lignes.front();
        for (const QString &c : m_s.movie.colonnes)
            m_majusculesFilm << c.toUpper();
        m_films = m_db.openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
        m_films->setIndex(QStringLiteral("titre"));
        using namespace Videotheque;
        m_real.ouvre(*RsImportReal, QStringLiteral("real"));
        m_genre.ouvre(*RsImportGenre, QStringLiteral("genre"));
        m_compo.ouvre(*RsImportComposit, QStringLiteral("composit"));
        m_pays.ouvre(*RsImportPays, QStringLiteral("abv"));
        m_acteur.ouvre(*RsImportActeur, QStringLiteral("acteur"));
        m_annee.ouvre(*RsImportAnnee, QStringLiteral("annee"));
    }

    // The films each name gained in the run, into its count.
    void ecritComptes()
    {
        for (TableNoms *t : {&m_real, &m_genre, &m_compo, &m_pays, &m_acteur, &m_annee})
            t->ecritComptes();
    }

    CompteursImport compteurs() const { return m_c; }
    const QStringList &titresAjoutes() const { return m_titres; }

    // One film in a savepoint of its own: a row the base refuses leaves out this film only.
    DevenirFilm filmProtege(int film)
    {
        m_retour = {};
        const CompteursImport avant = m_c;
        try {
            Dao::Transaction t(m_db);
            const DevenirFilm d = ajoutData(film);
            t.commit();
            return d;
        } catch (const cv::Error &) {
            using namespace Videotheque;
            for (auto *rs : {m_films.get(), RsImportK7.get(), RsImportDivx.get(), RsImportHistoPret.get(),
                             RsImportAdresse.get(), RsImportReal.get(), RsImportGenre.get(), RsImportComposit.get(),
                             RsImportActeur.get(), RsImportPays.get(), RsImportAnnee.get(), RsImportListAct.get(),
                             RsImportLstReal.get(), RsImportLstGenre.get(), RsImportLstCompo.get(),
                             RsImportLstPays.get()})
                annuleEdition(rs);
            defaitFilm();
            m_c = avant;
            m_c.ignores += 1;
            Newmov::FicAjoutIgnore(m_s.titre(film));
            return DevenirFilm::Refuse;
        }
    }

private:
    struct Entree
    {
        QString nom;
        QString majuscules;
        cv::Value valeur;
    };

    static void met(std::vector<Entree> &fiche, const QString &nom, const cv::Value &v)
    {
        for (Entree &e : fiche) {
            if (e.nom.compare(nom, Qt::CaseInsensitive) == 0) {
                e.valeur = v;
                return;
            }
        }
        fiche.push_back({nom, nom.toUpper(), v});
    }

    // A field's number in a recordset of the run, its name looked up once a run.
    int champ(Dao::Recordset &rs, const QString &nom)
    {
        auto &noms = m_champs[&rs];
        auto it = noms.find(nom);
        if (it == noms.end())
            it = noms.insert(nom, rs.fieldIndex(nom));
        return *it;
    }

    // Sets a field the recordset has; a column it does not have stays behind.
    void pose(Dao::Recordset &rs, const QString &nom, const cv::Value &v)
    {
        if (const int i = champ(rs, nom); i >= 0)
            rs.field(i).setValue(v);
    }

    // The time of addition, in the base's local seconds, worked out once a second.
    const QString &maintenant()
    {
        const qint64 s = QDateTime::currentSecsSinceEpoch();
        if (s != m_seconde) {
            m_seconde = s;
            m_maintenant = QString::number(Newmov::SecondesLocales(QDateTime::fromSecsSinceEpoch(s)));
        }
        return m_maintenant;
    }

    std::vector<Entree> ficheSource(int film) const
    {
        std::vector<Entree> fiche;
        const auto &ligne = m_s.movie.lignes[size_t(film)];
        const cv::Value zero(QStringLiteral("0"));
        for (int i = 0; i < m_s.movie.colonnes.size(); ++i) {
            const QString &nom = m_s.movie.colonnes.at(i);
            const QString &n = m_majusculesFilm.at(i);
            cv::Value v = ligne[size_t(i)];
            if (v.isText())
                v = cv::Value(v.toString().trimmed());
            if (!m_importeSupports
                && (n == QLatin1String("K7") || n == QLatin1String("CDV") || n == QLatin1String("DVD")
                    || n == QLatin1String("DVDHD") || n == QLatin1String("DVDBR")))
                v = zero;
            else if (n == QLatin1String("DIVX") && !m_importeDivX)
                v = zero;
            else if (n == QLatin1String("PRET") && !m_importePrets)
                v = zero;
            else if (n == QLatin1String("NOTE") && !m_importeNotes)
                v = cv::Value(QString());
            else if (n == QLatin1String("VU") && !m_importeVu)
                v = zero;
            fiche.push_back({nom, n, v});
        }
        const cv::Value vide{QString()};
        const auto manque = [&](bool present, const char *nom, const cv::Value &v) {
            if (!present)
                met(fiche, QString::fromLatin1(nom), v);
        };
        manque(m_s.avecReal2, "real2", vide);
        manque(m_s.avecPays2, "pays2", vide);
        manque(m_s.avecPays3, "pays3", vide);
        manque(m_s.avecGenre2, "genre2", vide);
        manque(m_s.avecCompo2, "compo2", vide);
        manque(m_s.avecDtAjout, "dtajout", vide);
        manque(m_s.avecDtModif, "dtmodif", vide);
        manque(m_s.avecDtModifTxt, "dtmodiftxt", vide);
        if (m_s.ancienneVersion) {
            for (const char *n : {"cdv", "dvd", "dvdhd", "dvdbr"})
                met(fiche, QString::fromLatin1(n), zero);
        }
        manque(m_s.avecNotes, "note", vide);
        manque(m_s.avecVu, "vu", zero);
        manque(m_s.avecPG, "pg", zero);
        manque(m_s.avecMuet, "muet", zero);
        manque(m_s.avecYT, "yt_idvideo", vide);
        manque(m_s.avecYT, "yt_title", vide);
        manque(m_s.avecYT, "yt_image", vide);
        return fiche;
    }

    bool titreExiste(const QString &titre)
    {
        m_films->seek(QStringLiteral("="), {cv::Value(titre)});
        return !m_films->noMatch();
    }

    // The first free numbered title, within the width of the title column; empty when none.
    QString titreNumerote(const QString &titre)
    {
        const QString affiche = Videotheque::ArticleDevant(titre).trimmed();
        for (int n = 1; n <= 9999; ++n) {
            const QString suffixe = QStringLiteral(" (%1)").arg(n);
            QString base = affiche;
            QString essai = base + suffixe;
            QString candidat = Videotheque::ArticleEnFin(essai);
            if (candidat.size() > Schema::LargeurTitre)
                base = affiche.left(43).trimmed();
            // A long article or number may need a shorter start still.
            while (candidat.size() > Schema::LargeurTitre && !base.isEmpty()) {
                essai = base + suffixe;
                candidat = Videotheque::ArticleEnFin(essai);
                if (candidat.size() > Schema::LargeurTitre)
                    base = base.left(base.size() - 1).trimmed();
            }
            if (candidat.size() > Schema::LargeurTitre)
                return {};
            if (!titreExiste(candidat))
                return candidat;
        }
        return {};
    }

    struct NomDiffere
    {
        TableNoms *table;
        Dao::Recordset *liens;
        cv::Value valeur;
    };

    DevenirFilm ajoutData(int film)
    {
        using namespace Videotheque;
        std::vector<Entree> fiche = ficheSource(film);
        QString titre = m_s.titre(film);
        if (titre.isEmpty() || titre.size() > Schema::LargeurTitre) {
            m_c.ignores += 1;
            Newmov::FicAjoutIgnore(titre);
            return DevenirFilm::Refuse;
        }
        bool renomme = false;
        if (titreExiste(titre)) {
            if (m_o.ignoreDoublons) {
                m_c.ignores += 1;
                Newmov::FicAjoutIgnore(titre);
                return DevenirFilm::Ignore;
            }
            titre = titreNumerote(titre);
            if (titre.isEmpty()) {
                m_c.ignores += 1;
                Newmov::FicAjoutIgnore(m_s.titre(film));
                return DevenirFilm::Refuse;
            }
            renomme = true;
        }

        std::map<QString, QString> drapeaux;
        const cv::Value zero(QStringLiteral("0"));
        // The film's names are linked once its supports are placed: most films refused for want
        // of a free disc number are refused there, and their names would have been written for
        // nothing, then taken back.
        std::vector<NomDiffere> noms;
        const auto differe = [&](TableNoms &t, Dao::Recordset *liens, cv::Value &v) {
            if (estVide(v))
                return;
            v = cv::Value(v.toString().trimmed());
            noms.push_back({&t, liens, v});
        };
        m_films->addNew();
        for (Entree &e : fiche) {
            const QString &n = e.majuscules;
            cv::Value v = e.valeur;
            if (n == QLatin1String("TITRE")) {
                v = cv::Value(titre);
            } else if (n == QLatin1String("REAL") || n == QLatin1String("REAL2")) {
                differe(m_real, RsImportLstReal.get(), v);
            } else if (n == QLatin1String("GENRE") || n == QLatin1String("GENRE2")) {
                differe(m_genre, RsImportLstGenre.get(), v);
            } else if (n == QLatin1String("COMPOSITEUR") || n == QLatin1String("COMPO2")) {
                differe(m_compo, RsImportLstCompo.get(), v);
            } else if (n == QLatin1String("PAYS") || n == QLatin1String("PAYS2") || n == QLatin1String("PAYS3")) {
                if (!estVide(v) && !m_pays.connu(texteDe(v)))
                    v = cv::Value(Newmov::PaysInconnu);
                differe(m_pays, RsImportLstPays.get(), v);
            } else if (n == QLatin1String("ANNEE")) {
                cv::Value annee(texteDe(v));
                differe(m_annee, nullptr, annee);
                MajListeAnnees = true;
            } else if (n.size() == 7 && n.startsWith(QLatin1String("ACTEUR")) && n.back() >= QLatin1Char('1')
                       && n.back() <= QLatin1Char('8')) {
                differe(m_acteur, RsImportListAct.get(), v);
                MajListeNoms = true;
            } else if (n == QLatin1String("DIVX")) {
                if (renomme)
                    v = zero;
                else if (texteDe(v) == QLatin1String("1") && m_importeDivX)
                    ajoutDataDivX(titre);
            } else if (n == QLatin1String("PRET")) {
                // The counter tells films lent, not their loans.
                if (renomme)
                    v = zero;
                else if (texteDe(v) == QLatin1String("1"))
                    m_c.prets += 1;
            } else if (n == QLatin1String("K7")) {
                if (renomme || !m_importeSupports)
                    v = zero;
                else if (texteDe(v) != QLatin1String("0"))
                    v = cv::Value(ajoutNewVersionK7(titre, v));
            } else if (n == QLatin1String("CDV") || n == QLatin1String("DVD") || n == QLatin1String("DVDHD")
                       || n == QLatin1String("DVDBR")) {
                if (renomme || !m_importeSupports)
                    v = zero;
            } else if (n == QLatin1String("DTAJOUT")) {
                v = cv::Value(maintenant());
            } else if (n == QLatin1String("DTMODIF") || n == QLatin1String("DTMODIFTXT")) {
                v = cv::Value(QString());
            }
            // A column the base does not have stays behind.
            pose(*m_films, e.nom, v);
        }

        // The film's row is written once, after what decides its marks.
        if (m_importeSupports && !renomme) {
            if (m_s.ancienneVersion)
                ajoutSupportAncienneVersion(titre, drapeaux);
            else
                ajoutSupportNouvelleVersion(titre, drapeaux);
        }
        // Every loan of the film comes along, whatever support it was of; the lent mark stays
        // the source's.
        if (m_importePrets && !renomme)
            ajoutPrets(titre);
        for (NomDiffere &n : noms)
            lien(*n.table, n.liens, titre, n.valeur);
        for (const auto &[colonne, valeur] : drapeaux)
            m_films->setValue(colonne, cv::Value(valeur));
        m_films->update();
        m_titres << titre;
        m_c.films += 1;
        return renomme ? DevenirFilm::Renomme : DevenirFilm::Ajoute;
    }

    // The film's name `v` (trimmed in place) counted in its table, added there when new, and
    // the film linked to it when the table has links.
    void lien(TableNoms &t, Dao::Recordset *liens, const QString &titre, cv::Value &v)
    {
        if (estVide(v))
            return;
        const QString nom = v.toString().trimmed();
        v = cv::Value(nom);
        const auto it = t.vus.find(nom);
        m_retour.noms.emplace_back(&t, nom, it == t.vus.end() ? std::nullopt : std::optional(it->second));
        if (it != t.vus.end()) {
            it->second.enAttente += 1;
        } else if (t.connu(nom)) {
            t.vus.at(nom).enAttente += 1;
        } else {
            t.noms->addNew();
            t.noms->setValue(t.libelle, v);
            t.noms->setValue(t.compteur, cv::Value(1));
            t.noms->update();
            t.vus.emplace(nom, TableNoms::Vu{t.noms->lastModified(), 0});
        }
        if (liens) {
            liens->addNew();
            liens->setValue(QStringLiteral("nom"), v);
            liens->setValue(QStringLiteral("titre"), cv::Value(titre));
            liens->update();
        }
    }

    // Old layout: the film's code of the first support row of the title, with video CD and
    // original-language tape swapped; kept for that row and given back as the film's flag.
    QString ajoutNewVersionK7(const QString &titre, const cv::Value &valeur)
    {
        if (!m_s.ancienneVersion)
            return texteDe(valeur);
        const auto it = m_k7.find(cle(titre));
        if (it == m_k7.end())
            return texteDe(valeur);
        QString code = texteDe(valeur);
        if (code == QLatin1String("2"))
            code = QStringLiteral("3");
        else if (code == QLatin1String("3"))
            code = QStringLiteral("2");
        noteId(it->second.front());
        m_idAncien[it->second.front()] = code;
        return code == QLatin1String("1") || code == QLatin1String("2") ? code : QStringLiteral("0");
    }

    // The numbers a number column of the base holds, read once per run and kept as supports
    // are written: a support placed looks its number up here instead of asking the base.
    std::set<int> &numeros(const QString &colonne)
    {
        const QString nom = colonne.toLower();
        auto it = m_numeros.find(nom);
        if (it == m_numeros.end()) {
            std::set<int> pris;
            auto rs = m_db.openRecordset(QStringLiteral("SELECT DISTINCT [%1] FROM k7 WHERE [%1] > 0").arg(colonne),
                                         Dao::RecordsetType::Snapshot);
            for (; !rs->eof(); rs->moveNext())
                pris.insert(int(rs->field(0).value().toLongLong()));
            it = m_numeros.emplace(nom, std::move(pris)).first;
        }
        return it->second;
    }

    // The number the source support gets in the base (0 stays 0: no number, no clash).
    int place(const Medium &m, int n)
    {
        if (n <= 0)
            return 0;
        const std::pair<QString, int> clef{m.colSource.toLower(), n};
        // A support placed earlier in the run keeps all its films together.
        if (const auto it = m_places.find(clef); it != m_places.end())
            return it->second.second;
        std::set<int> &pris = numeros(m.colCourante);
        notePlace(clef);
        if (!pris.count(n)) {
            m_places[clef] = {m.colCourante.toLower(), n};
            return n;
        }
        const long nouveau = (pris.empty() ? 0 : *pris.rbegin()) + 1;
        if (nouveau > NumeroMaximum)
            throw cv::Error(3349, QStringLiteral("Plus de numéro libre pour ce support."));
        if (!m_o.renumeroteCourante) {
            m_places[clef] = {m.colCourante.toLower(), int(nouveau)};
            return int(nouveau);
        }
        const QString col = QLatin1Char('[') + m.colCourante + QLatin1Char(']');
        m_db.execute(QStringLiteral("UPDATE k7 SET ") + col + QStringLiteral(" = ? WHERE ") + col + QStringLiteral(" = ?"),
                     {cv::Value(qint64(nouveau)), cv::Value(n)}, Dao::FailOnError);
        numeroPris(m.colCourante, n, false);
        numeroPris(m.colCourante, int(nouveau), true);
        // A disc brought earlier in this run that has just moved takes its later films along.
        for (auto &[cleSource, placee] : m_places) {
            if (placee.first == m.colCourante.toLower() && placee.second == n) {
                notePlace(cleSource);
                placee.second = int(nouveau);
            }
        }
        m_places[clef] = {m.colCourante.toLower(), n};
        return n;
    }

    // A film refused is undone in the base by its savepoint; what it changed in the run's own
    // tables is noted before each change and put back here.
    void notePlace(const std::pair<QString, int> &clef)
    {
        const auto it = m_places.find(clef);
        m_retour.places.emplace_back(clef, it == m_places.end() ? std::nullopt : std::optional(it->second));
    }

    // A number taken or freed in a column whose numbers are kept, noted so that a refused film
    // gives it back.
    void numeroPris(const QString &colonne, int numero, bool pris)
    {
        const auto it = m_numeros.find(colonne.toLower());
        if (it == m_numeros.end())
            return;
        const bool change = pris ? it->second.insert(numero).second : it->second.erase(numero) > 0;
        if (change)
            m_retour.numeros.emplace_back(it->first, numero, pris);
    }

    void noteId(size_t ligne)
    {
        const auto it = m_idAncien.find(ligne);
        m_retour.ids.emplace_back(ligne, it == m_idAncien.end() ? std::nullopt : std::optional(it->second));
    }

    void defaitFilm()
    {
        for (auto r = m_retour.places.rbegin(); r != m_retour.places.rend(); ++r) {
            if (r->second)
                m_places[r->first] = *r->second;
            else
                m_places.erase(r->first);
        }
        for (auto r = m_retour.ids.rbegin(); r != m_retour.ids.rend(); ++r) {
            if (r->second)
                m_idAncien[r->first] = *r->second;
            else
                m_idAncien.erase(r->first);
        }
        for (auto r = m_retour.noms.rbegin(); r != m_retour.noms.rend(); ++r) {
            auto &[table, nom, vu] = *r;
            if (vu)
                table->vus.insert_or_assign(nom, *vu);
            else
                table->vus.erase(nom);
        }
        // Its supports are gone with its savepoint: their numbers are given back, the others
        // kept (reading a whole number column again after each refusal cost as much as the rest
        // of an import into a large base).
        for (auto r = m_retour.numeros.rbegin(); r != m_retour.numeros.rend(); ++r) {
            auto &[colonne, numero, pris] = *r;
            if (pris)
                m_numeros[colonne].erase(numero);
            else
                m_numeros[colonne].insert(numero);
        }
        m_retour = {};
    }

    void ecritSupport(size_t ligne, const Medium &m, const QString &code, int numero,
                      std::map<QString, QString> &drapeaux)
    {
        Dao::Recordset &k = *Videotheque::RsImportK7;
        const auto pose = [&](const QString &colonne, const cv::Value &v) { this->pose(k, colonne, v); };
        k.addNew();
        pose(QStringLiteral("numdvdbr"), cv::Value(0));
        pose(QStringLiteral("numdvdhd"), cv::Value(0));
        if (!m_s.ancienneVersion)
            pose(QStringLiteral("numdvd"), cv::Value(0));
        QString achat;
        bool avecAchat = false;
        for (int i = 0; i < m_s.k7.colonnes.size(); ++i) {
            const QString nom = m_s.k7.colonnes.at(i);
            if (memeNom(nom, "numtmp"))
                continue;
            cv::Value v = m_s.k7.lignes[ligne][size_t(i)];
            if (nom.compare(m.colCourante, Qt::CaseInsensitive) == 0) {
                v = cv::Value(numero);
            } else if (memeNom(nom, "achat")) {
                avecAchat = true;
                achat = estVide(v) ? Janvier1980 : texteDe(v);
                v = cv::Value(achat);
            } else if (memeNom(nom, "id")) {
                v = cv::Value(code);
            }
            pose(nom, v);
        }
        pose(QStringLiteral("id"), cv::Value(code));
        pose(m.colCourante, cv::Value(numero));
        if (m.colSource.compare(m.colCourante, Qt::CaseInsensitive) != 0)
            pose(m.colSource, cv::Value(0));
        if (avecAchat) {
            if (const QString s = SecondesMoisAchat(achat); !s.isEmpty())
                pose(QStringLiteral("dtajout"), cv::Value(s));
        }
        k.update();
        if (numero > 0)
            numeroPris(m.colCourante, numero, true);
        m_c.supports += 1;
        drapeaux[m.drapeau] = m.valeurDrapeau;
    }

    void ajoutSupportNouvelleVersion(const QString &titre, std::map<QString, QString> &drapeaux)
    {
        const auto it = m_k7.find(cle(titre));
        if (it == m_k7.end())
            return;
        for (size_t ligne : it->second) {
            const QString id = m_s.k7.texte(ligne, QStringLiteral("id"));
            Medium m;
            // A row of no known kind has no number series to go into.
            if (!drapeauDuCode(id, m))
                continue;
            if (id == QLatin1String("1") || id == QLatin1String("2")) {
                m.colCourante = m.colSource = QStringLiteral("num");
            } else if (id == QLatin1String("3") || id == QLatin1String("4")) {
                m.colCourante = m.colSource = QStringLiteral("numcdv");
            } else if (id == QLatin1String("5")) {
                m.colCourante = m.colSource = QStringLiteral("numdvd");
            } else if (id == QLatin1String("6")) {
                m.colCourante = m_numDVDHDSepares ? QStringLiteral("numdvdhd") : QStringLiteral("numdvd");
                m.colSource = m_s.numDVDHDSepares ? QStringLiteral("numdvdhd") : QStringLiteral("numdvd");
            } else {
                m.colCourante = m_numBluRaySepares ? QStringLiteral("numdvdbr") : QStringLiteral("numdvd");
                m.colSource = m_s.numBluRaySepares ? QStringLiteral("numdvdbr") : QStringLiteral("numdvd");
            }
            const int n = int(m_s.k7.valeur(ligne, m.colSource).toLongLong());
            ecritSupport(ligne, m, id, place(m, n), drapeaux);
        }
    }

    void ajoutSupportAncienneVersion(const QString &titre, std::map<QString, QString> &drapeaux)
    {
        const auto it = m_k7.find(cle(titre));
        if (it == m_k7.end())
            return;
        const size_t ligne = it->second.front();
        Medium m;
        m.colCourante = QStringLiteral("num");
        for (const char *c : {"num", "numdvd", "numcdv"}) {
            const cv::Value v = m_s.k7.valeur(ligne, QString::fromLatin1(c));
            if (!estVide(v) && v.toLongLong() > 0) {
                m.colCourante = QString::fromLatin1(c);
                break;
            }
        }
        m.colSource = m.colCourante;
        QString code = m_idAncien.count(ligne) ? m_idAncien.at(ligne) : QStringLiteral("0");
        if (code == QLatin1String("0"))
            code = QStringLiteral("1");
        if (!drapeauDuCode(code, m))
            return;
        const int n = int(m_s.k7.valeur(ligne, m.colSource).toLongLong());
        ecritSupport(ligne, m, code, place(m, n), drapeaux);
    }

    bool ajoutDataDivX(const QString &titre)
    {
        const auto it = m_divx.find(cle(titre));
        if (it == m_divx.end())
            return false;
        const size_t ligne = it->second.front();
        Dao::Recordset &d = *Videotheque::RsImportDivx;
        const auto pose = [&](const QString &colonne, const cv::Value &v) { this->pose(d, colonne, v); };
        d.addNew();
        QString fichier;
        QString achat;
        bool avecAchat = false;
        std::set<QString> qualites;
        for (int i = 0; i < m_s.divx.colonnes.size(); ++i) {
            const QString nom = m_s.divx.colonnes.at(i);
            cv::Value v = m_s.divx.lignes[ligne][size_t(i)];
            const QString bas = nom.trimmed().toLower();
            if (bas == QLatin1String("hd") || bas == QLatin1String("hdlight") || bas == QLatin1String("en4k")
                || bas == QLatin1String("en4klight")) {
                qualites.insert(bas);
            } else if (bas == QLatin1String("d_titre")) {
                v = cv::Value(titre);
            } else if (bas == QLatin1String("d_path") && m_s.ancienneVersion) {
                const QString chemin = texteDe(v);
                const int p = chemin.lastIndexOf(QLatin1Char('\\'));
                if (p >= 0) {
                    fichier = chemin.mid(p + 1);
                    v = cv::Value(chemin.left(p + 1));
                }
            } else if (bas == QLatin1String("d_dt")) {
                avecAchat = true;
                achat = estVide(v) ? Janvier1980 : texteDe(v);
                v = cv::Value(achat);
            }
            pose(nom.trimmed(), v);
        }
        if (m_s.ancienneVersion)
            pose(QStringLiteral("d_ficname"), cv::Value(fichier));
        for (const char *q : {"hd", "hdLight", "en4K", "en4KLight"}) {
            if (!qualites.count(QString::fromLatin1(q).toLower()))
                pose(QString::fromLatin1(q), cv::Value(QStringLiteral("0")));
        }
        if (avecAchat) {
            if (const QString s = SecondesMoisAchat(achat); !s.isEmpty())
                pose(QStringLiteral("dtajout"), cv::Value(s));
        }
        d.update();
        m_c.divx += 1;
        return true;
    }

    // The film's loans, with the borrowers the base does not know yet.
    void ajoutPrets(const QString &titre)
    {
        using namespace Videotheque;
        const auto it = m_prets.find(cle(titre));
        if (it == m_prets.end())
            return;
        for (size_t ligne : it->second) {
            QString code = m_s.histopret.texte(ligne, QStringLiteral("h_type_support"));
            if (m_s.ancienneVersion) {
                if (code == QLatin1String("5"))
                    code = QStringLiteral("3");
                else if (code == QLatin1String("7"))
                    code = QStringLiteral("6");
            }
            const QString nom = m_s.histopret.texte(ligne, QStringLiteral("h_nom"));
            if (!nom.isEmpty()) {
                RsImportAdresse->setIndex(QStringLiteral("nom"));
                RsImportAdresse->seek(QStringLiteral("="), {cv::Value(nom)});
                const auto a = m_adresses.find(cle(nom));
                if (RsImportAdresse->noMatch() && a != m_adresses.end())
                    copieLigne(m_s.adresse, a->second, *RsImportAdresse, {});
            }
            copieLigne(m_s.histopret, ligne, *RsImportHistoPret,
                       {{QStringLiteral("h_titre"), cv::Value(titre)}, {QStringLiteral("h_type_support"), cv::Value(code)}});
        }
    }

    void copieLigne(const TableSource &t, size_t ligne, Dao::Recordset &cible,
                    const std::map<QString, cv::Value> &remplace)
    {
        cible.addNew();
        for (int i = 0; i < t.colonnes.size(); ++i) {
            const QString &nom = t.colonnes.at(i);
            if (champ(cible, nom) < 0)
                continue;
            const auto r = remplace.find(nom.toLower());
            pose(cible, nom, r != remplace.end() ? r->second : t.lignes[ligne][size_t(i)]);
        }
        cible.update();
    }

    const Source &m_s;
    const OptionsImport &m_o;
    Dao::Database &m_db;
    bool m_importeSupports = false, m_importeDivX = false, m_importePrets = false;
    bool m_importeNotes = false, m_importeVu = false;
    bool m_numDVDHDSepares = false, m_numBluRaySepares = false;
    std::unique_ptr<Dao::Recordset> m_films;
    // Source support (its number column, its number) -> (the base's column, its number there).
    std::map<std::pair<QString, int>, std::pair<QString, int>> m_places;
    std::map<size_t, QString> m_idAncien; // old layout: the code found for a source row
    std::map<QString, std::set<int>> m_numeros; // see numeros()
    struct Retour
    {
        std::vector<std::pair<std::pair<QString, int>, std::optional<std::pair<QString, int>>>> places;
        std::vector<std::pair<size_t, std::optional<QString>>> ids;
        std::vector<std::tuple<TableNoms *, QString, std::optional<TableNoms::Vu>>> noms;
        std::vector<std::tuple<QString, int, bool>> numeros; // column, number, taken (or freed)
    };
    Retour m_retour; // what the film being imported changed, to put back if it is refused
    std::map<QString, std::vector<size_t>> m_k7, m_divx, m_prets;
    std::map<QString, size_t> m_adresses;
    TableNoms m_real, m_genre, m_compo, m_pays, m_acteur, m_annee;
    QStringList m_majusculesFilm; // the source's film columns, upper case
    std::map<const Dao::Recordset *, QHash<QString, int>> m_champs; // see champ()
    qint64 m_seconde = -1;
    QString m_maintenant; // see maintenant()
    CompteursImport m_c;
    QStringList m_titres;
};

// A copy of the base beside it, taken before it is emptied, under the first free backup name.
QString copieAvantVidage(const Dao::Database &db)
{
    const QFileInfo base(db.path());
    for (int n = 1; n <= Videotheque::CopiesSauvegardeMax; ++n) {
        const QString cible = base.absoluteDir().filePath(Videotheque::NomCopieSauvegarde(base.fileName(), n));
        if (QFileInfo::exists(cible))
            continue;
        const QString provisoire = cible + QStringLiteral(".part");
        QFile::remove(provisoire);
        if (!QFile::copy(base.absoluteFilePath(), provisoire))
            return {};
        if (!QFile::rename(provisoire, cible)) {
            QFile::remove(provisoire);
            return {};
        }
        return cible;
    }
    return {};
}

} // namespace

bool FilmAvecSupport(const Source &s, int film)
{
    const auto val = [&](const char *c) {
        const QString t = s.movie.texte(size_t(film), QString::fromLatin1(c));
        return t.isEmpty() ? QStringLiteral("0") : t;
    };
    if (val("divx") == QLatin1String("1"))
        return true;
    if (s.ancienneVersion)
        return val("k7") != QLatin1String("0");
    for (const char *c : {"k7", "cdv", "dvd", "dvdhd", "dvdbr"}) {
        if (val(c) != QLatin1String("0"))
            return true;
    }
    return false;
}

void VideMdb(Dao::Database &db)
{
    for (const char *sql : {"DELETE * FROM [movie]", "DELETE * FROM [jaquette]", "DELETE * FROM [acteur]",
                            "DELETE * FROM [real]", "DELETE * FROM [genre]", "DELETE * FROM [annee]",
                            "DELETE * FROM [listact]", "DELETE * FROM [lstreal]", "DELETE * FROM [lstcompo]",
                            "DELETE * FROM [lstgenre]", "DELETE * FROM [lstpays]", "update [pays] set [nbf_] = 0",
                            "DELETE * FROM [composit]", "DELETE * FROM [K7]", "DELETE * FROM [divx]",
                            "DELETE * from histopret", "DELETE * FROM [adresse]", "DELETE * FROM [filmslies]"})
        db.execute(QString::fromLatin1(sql), {}, Dao::FailOnError);
}

QString SecondesMoisAchat(const QString &achat)
{
    static const QRegularExpression moisAnnee(QStringLiteral("^\\s*(\\S+)\\s+(\\d{4})\\s*$"));
    const auto m = moisAnnee.match(achat);
    if (!m.hasMatch())
        return {};
    const int mois = Basic::MoisNumero(m.captured(1));
    if (mois == 0)
        return {};
    const QDate d(m.captured(2).toInt(), mois, 1);
    return QString::number(QDateTime(d, QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
}

ResultatImport ImporteFilms(const Source &source, const OptionsImport &options, const std::vector<int> &films,
                            const SuiviImport &suivi)
{
    using namespace Videotheque;
    ResultatImport r;
    Dao::Database *db = BaseFilms.get();
    if (!db || !db->isOpen()) {
        r.erreur = QStringLiteral("Aucune base de données n'est ouverte.");
        return r;
    }
    if (db->isReadOnly()) {
        r.erreur = QStringLiteral("La base de données active est ouverte en lecture seule : importation impossible.");
        return r;
    }
    if (MemeFichier(source.chemin, db->path())) {
        r.erreur = QStringLiteral("Cette base est la base active. Vous ne pouvez pas l'utiliser.");
        return r;
    }
    Newmov::FicAjoutOk(QStringLiteral("1"));
    Newmov::FicAjoutIgnore(QStringLiteral("1"));
    if (options.vider) {
        r.copieSauvegarde = copieAvantVidage(*db);
        if (r.copieSauvegarde.isEmpty()) {
            r.erreur = QStringLiteral("La copie de sauvegarde de la base n'a pas pu être faite : la base n'a pas été vidée "
                                      "et rien n'a été importé.");
            return r;
        }
    }
    Execution run(source, options, *db);
    try {
        // The whole run is one transaction: its pages stay in memory until the commit.
        const CacheAgrandi cache(*db);
        Dao::Transaction t(*db);
        if (options.vider)
            VideMdb(*db);
        OuvreTablesImport();
        run.prepare();
        const int total = int(films.size());
        for (int i = 0; i < total; ++i) {
            const int film = films[size_t(i)];
            if (suivi && !suivi(i, total, source.titre(film), run.compteurs()))
                throw Annulation{};
            if (options.queAvecSupports && !FilmAvecSupport(source, film)) {
                r.devenirs.push_back(DevenirFilm::SansSupport);
                continue;
            }
            r.devenirs.push_back(run.filmProtege(film));
        }
        run.ecritComptes();
        FermeTablesImport();
        t.commit();
        r.termine = true;
    } catch (const Annulation &) {
        r.annule = true;
    } catch (const cv::Error &e) {
        r.erreur = QStringLiteral("L'importation a échoué (%1 : %2). La base de données est restée comme avant "
                                  "l'importation.")
                       .arg(e.number())
                       .arg(e.description());
    }
    FermeTablesImport();
    if (!r.termine) {
        r.devenirs.clear();
        Newmov::FicAjoutIgnore(QStringLiteral("1"));
        return r;
    }
    r.compteurs = run.compteurs();
    r.titresAjoutes = run.titresAjoutes();
    if (r.compteurs.films > 0 || options.vider) {
        MajListeFilms = true;
        if (RsFilms && RsFilms->isOpen()) {
            RsFilms->setIndex(QStringLiteral("titre"));
            RsFilms->moveFirst();
            if (!RsFilms->eof())
                TitreEnCours = RsFilms->value(QStringLiteral("titre")).toString();
        }
    }
    return r;
}

} // namespace Importation
