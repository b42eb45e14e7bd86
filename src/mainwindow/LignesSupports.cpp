/*
 * Turns a film's database rows into what a tree of films shows: the picture number of the film and
 * the lines under its node. A Lecteurs holds one open recordset each for movie, k7 and divx, and
 * the functions share the row each stands on. The caller positions movie with film() first,
 * because the picture choice and the film's own lines read that row without seeking; k7 and divx
 * are moved by the functions here. ChercheSupportsPourList adds the carriers, then the video file,
 * then the trailers and music.
 */
#include "LignesSupports.h"

#include "Basic.h"
#include "Series.h"
#include "Videotheque.h"

#include <QHash>
#include <QTreeWidgetItem>

namespace Listes {

namespace {

// Null and empty both come back as an empty string, so callers need a single isEmpty test.
QString texte(Dao::Recordset &rs, const char *champ)
{
    const cv::Value v = rs.value(QString::fromLatin1(champ));
    return v.isNull() || v.isEmpty() ? QString() : v.toString();
}

QString trimmed(Dao::Recordset &rs, const char *champ) { return Basic::Trim(texte(rs, champ)); }

// A stored one-digit code read as a number (Null and empty read 0).
int code(Dao::Recordset &rs, const char *champ) { return int(Basic::Val(trimmed(rs, champ))); }

// A field holding nothing but spaces counts as blank too.
bool blanc(Dao::Recordset &rs, const char *champ) { return trimmed(rs, champ).isEmpty(); }

// First letter of each word in capitals, the others small.
QString motsCapitalises(const QString &s)
{
    // Lowering the whole string first leaves the loop with capitals to add and none to remove: "MY
    // FILE-two" becomes "My File-Two".
    QString r = s.toLower();
    bool debut = true;
    for (QChar &c : r) {
        if (debut && c.isLetter())
            c = c.toUpper();
        // A digit counts as part of a word, so the letter after it stays small: "3gp" is left as
        // it is.
        debut = !c.isLetterOrNumber();
    }
    return r;
}

// Tells supportSuivant whether the walk is still on the same title; case and outer spaces do not
// count as a change of title.
bool memeTitre(const QString &a, const QString &b)
{
    return QString::compare(Basic::Trim(a), Basic::Trim(b), Qt::CaseInsensitive) == 0;
}

// A number without a text still adds the separator, as TexteDetail then returns an empty string.
QString detail(int numero) { return QStringLiteral(" - ") + TexteDetail(numero); }

} // namespace

// Compares as text, not as a number: "1" and "10" are above "0", while "0", "-1" and a value
// starting with a space are not.
bool AuDessusDeZero(const cv::Value &v)
{
    return !v.isNull() && !v.isEmpty() && QString::compare(v.toString(), QStringLiteral("0")) > 0;
}

// Callers add a field's stored code to the first number of its series: stereo 2 on a tape gives 15
// + 2 = 17, "Dolby". The table is built once, on the first call, and an unknown number gives an
// empty string.
QString TexteDetail(int numero)
{
    static const QHash<int, QString> textes = [] {
        QHash<int, QString> t;
        auto serie = [&t](int debut, std::initializer_list<const char *> mots) {
            for (const char *m : mots)
                t.insert(debut++, QString::fromUtf8(m));
        };
        // The texts take consecutive numbers from the one given, so their order is the order of
        // the stored codes and must not change.
        serie(1, {"Originale", "Copie", "TV"});
        // This series fills 7 to 14, the next 15 to 21, and the one after starts at 22. They
        // touch, so one more text in either of the first two would share a number with its
        // neighbour, and the later insert would replace the earlier.
        serie(7, {"VHS", "SVHS", "Hi8", "8 mm", "Super 8", "Betamax", "V2000", "MPEG"});
        serie(15, {"Hifi Stéréo", "Nicam Stéréo", "Dolby", "Dolby Surround", "THX", "Mono", "AC-3"});
        serie(22, {"VN", "VL"});
        serie(55, {"DTS", "Dolby Digital 5.1", "Dolby Surround", "THX", "Hifi Stéréo", "Mono",
                   "DTS / Dolby Digital 5.1"});
        serie(112, {"Hifi Stéréo", "Dolby", "Dolby Surround", "THX", "Mono"});
        // Fills 150 to 158. There is room for one more text at 159; a second would fall on 160 and
        // be replaced by "1080p".
        serie(150, {"Dolby TrueHD", "DTS HD", "DTS 5.1", "Dolby Plus", "Dolby 5.1", "Dolby 2.0", "Stereo",
                    "Dolby Atmos", "Dolby DTS:X"});
        serie(160, {"1080p", "720p", "480p", "1080i", "720i", "480i", "2160p", "2160i"});
        return t;
    }();
    return textes.value(numero);
}

// --- Lecteurs ---------------------------------------------------------------------------------

Lecteurs::Lecteurs(Dao::Database &db) : m_db(db)
{
    m_movie = db.openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    // A seek searches the current index, so each table gets its index here, before the first
    // lookup.
    m_movie->setIndex(QStringLiteral("titre"));
    m_k7 = db.openRecordset(QStringLiteral("k7"), Dao::RecordsetType::Table);
    m_k7->setIndex(QStringLiteral("titre"));
    m_divx = db.openRecordset(QStringLiteral("divx"), Dao::RecordsetType::Table);
    m_divx->setIndex(QStringLiteral("divxtitre"));
}

// The result is also kept in m_surFilm, so that code reading the movie row later can tell whether
// the last lookup found a film.
bool Lecteurs::film(const QString &titre)
{
    m_movie->seek(QStringLiteral("="), {Basic::Trim(titre)});
    m_surFilm = !m_movie->noMatch();
    return m_surFilm;
}

bool Lecteurs::premierSupport(const QString &titre)
{
    m_k7->seek(QStringLiteral("="), {Basic::Trim(titre)});
    return !m_k7->noMatch();
}

// Call it after premierSupport, or a previous supportSuivant, has returned true for the same
// title. The index keeps the rows of one title together, so the first different title ends the
// run.
bool Lecteurs::supportSuivant(const QString &titre)
{
    m_k7->moveNext();
    // The end is tested first, since past the last row there is no title to read.
    return !m_k7->eof() && memeTitre(texte(*m_k7, "titre"), titre);
}

bool Lecteurs::fichierVideo(const QString &titre)
{
    m_divx->seek(QStringLiteral("="), {Basic::Trim(titre)});
    return !m_divx->noMatch();
}

// --- Pictures -----------------------------------------------------------------------------------

namespace {

// The first `k7` row of the title whose kind is `id`; false when there is none.
bool premierDuGenre(Lecteurs &l, const QString &titre, const char *id)
{
    // On success the loop leaves k7 on the matching row, and the callers read its other fields
    // from there.
    for (bool ok = l.premierSupport(titre); ok; ok = l.supportSuivant(titre)) {
        if (trimmed(l.k7(), "id") == QLatin1String(id))
            return true;
    }
    return false;
}

} // namespace

// Looks at the title's first DVD row (kind 5) alone. Face "0" or blank means an original, and
// other values mean a copy: face "4", a TNT source, returns true.
bool ChercherDVDCopiePourList(Lecteurs &l, const QString &titre)
{
    if (!premierDuGenre(l, titre, "5"))
        return false;
    const QString face = trimmed(l.k7(), "face");
    return !face.isEmpty() && face != QLatin1String("0");
}

// Opens three recordsets for a single answer. A caller that already has a Lecteurs, or that loops
// over titles, should use the other overload.
bool ChercherDVDCopiePourList(const QString &titre)
{
    if (!Videotheque::BaseFilms)
        return false;
    Lecteurs l(*Videotheque::BaseFilms);
    return ChercherDVDCopiePourList(l, titre);
}

// Picture of the title's first Blu-ray row (kind 7): 37 for 3D, 47 for 4K, 48 for both, otherwise
// 29. For 3D alone or 4K alone the other field must hold an explicit "0": en3D "1" with a blank
// en4k gives 29.
int ChercherDVDBR3DPourList(Lecteurs &l, const QString &titre)
{
    if (!premierDuGenre(l, titre, "7"))
        return 29;
    const QString d3 = trimmed(l.k7(), "en3D"), k4 = trimmed(l.k7(), "en4k");
    const bool un3 = d3 == QLatin1String("1"), zero3 = d3 == QLatin1String("0");
    const bool un4 = k4 == QLatin1String("1"), zero4 = k4 == QLatin1String("0");
    if (un3 && zero4)
        return 37;
    if (un3 && un4)
        return 48;
    if (zero3 && un4)
        return 47;
    return 29;
}

// Later tests override earlier ones, so their order matters: with HD "3" and en4k "1" the number
// goes from 14 to 34 and then 46, and en4KLight "1" takes it on to 50.
int ChercherDivXHD4KPourList(Lecteurs &l, const QString &titre)
{
    if (!l.fichierVideo(titre))
        return 14;
    Dao::Recordset &d = l.divx();
    const bool hd = AuDessusDeZero(d.value(QStringLiteral("HD")));
    const bool k4 = trimmed(d, "en4k") == QLatin1String("1");
    int image = 14;
    if (hd)
        image = 34;
    if (k4)
        image = 46;
    if (hd && trimmed(d, "hdLight") == QLatin1String("1"))
        image = 49;
    if (k4 && trimmed(d, "en4KLight") == QLatin1String("1"))
        image = 50;
    return image;
}

// The order of the tests is the order of precedence: a film held on Blu-ray and on tape gets the
// Blu-ray picture. The flags come from the current movie row, so film() must have been called for
// this same title; the title itself serves the k7 and divx lookups.
int ChoixIcoFilm(Lecteurs &l, const QString &titre)
{
    if (!l.surFilm())
        return 20;
    Dao::Recordset &m = l.movie();
    auto est = [&m](const char *champ, const char *valeur) { return trimmed(m, champ) == QLatin1String(valeur); };
    if (est("dvdbr", "1"))
        return ChercherDVDBR3DPourList(l, titre);
    if (est("dvdhd", "1"))
        return 30;
    if (est("dvd", "1"))
        return ChercherDVDCopiePourList(l, titre) ? 35 : 15;
    if (est("divx", "1"))
        return ChercherDivXHD4KPourList(l, titre);
    if (est("k7", "1"))
        return 16;
    if (est("k7", "2"))
        return 27;
    if (est("cdv", "1"))
        return 18;
    if (est("cdv", "2"))
        return 28;
    const cv::Value affiche = m.value(QStringLiteral("affiche"));
    // MOVET.BMP, in either case and with or without outer spaces, counts as having no image of its
    // own and gives 20 like an empty field.
    if (!affiche.isNull() && !affiche.isEmpty() && Basic::Trim(affiche.toString()).toUpper() != QLatin1String("MOVET.BMP"))
        return 21;
    return 20;
}

// Here the caller's code picks the format instead of the movie flags. Codes 13x and 14x still
// consult the movie row to choose between two pictures, and fall to 27 or 28 when no film is
// current. The parameter hides the code() helper inside this function.
int ChoixIco2(Lecteurs &l, int code, const QString &titre)
{
    switch (code) {
    case 10: return ChercherDVDBR3DPourList(l, titre);
    case 11: return 30;
    case 12:
    case 121: return ChercherDVDCopiePourList(l, titre) ? 35 : 15;
    case 13:
    case 131:
    case 132: return l.surFilm() && trimmed(l.movie(), "k7") == QLatin1String("1") ? 16 : 27;
    case 14:
    case 141:
    case 142: return l.surFilm() && trimmed(l.movie(), "cdv") == QLatin1String("1") ? 18 : 28;
    default: return 1;
    }
}

// --- Lines under a film -------------------------------------------------------------------------

namespace {

void ligne(Arbre &a, QTreeWidgetItem *parent, const QString &cle, const QString &t, int image)
{
    a.ajoute(parent, Genre::Ligne, cle, t, image);
}

// Walks the title's k7 rows and adds a line for each one of kind 1 to 7, leaving k7 past the
// title's last row.
void supports(Arbre &a, Lecteurs &l, QTreeWidgetItem *parent, const QString &cleParent, const QString &titre)
{
    // The number columns of kinds 6 and 7 have names obtained at run time, so they are fetched
    // once, before the loop.
    const QString colHD = Videotheque::ColonneNumero(6), colBR = Videotheque::ColonneNumero(7);
    for (bool ok = l.premierSupport(titre); ok; ok = l.supportSuivant(titre)) {
        Dao::Recordset &k = l.k7();
        const QString id = trimmed(k, "id");
        QString libelle, details;
        int image = 0;
        if (id == QLatin1String("1") || id == QLatin1String("2")) {
            libelle = (id == QLatin1String("1") ? QStringLiteral("K7 n°") : QStringLiteral("K7vo n°")) + texte(k, "num");
            image = id == QLatin1String("1") ? 16 : 27;
            // Each code is shifted to its own series: formats 0, source 1, stereo 2 and ld 0 give
            // 7, 2, 17 and 22, hence " - VHS - Copie - Dolby - VN".
            details = detail(code(k, "formats") + 7) + detail(code(k, "source") + 1) + detail(code(k, "stereo") + 15)
                      + detail(code(k, "ld") + 22);
        } else if (id == QLatin1String("3") || id == QLatin1String("4")) {
            libelle = (id == QLatin1String("3") ? QStringLiteral("CDV n°") : QStringLiteral("CDVvo n°")) + texte(k, "numcdv");
            image = id == QLatin1String("3") ? 18 : 28;
            const int s = code(k, "stereo");
            // The series at 112 has five texts, for codes 0 to 4.
            details = s > 4 ? QStringLiteral(" - Erreur") : detail(s + 112);
        } else if (id == QLatin1String("5")) {
            libelle = QStringLiteral("DVD n°") + texte(k, "numdvd");
            image = 35;
            QString f = trimmed(k, "face");
            // A blank face is an original, the same reading as in ChercherDVDCopiePourList, so the
            // line and the film's picture agree.
            if (f.isEmpty())
                f = QStringLiteral("0");
            static const QHash<QString, QString> origines = {
                {QStringLiteral("1"), QStringLiteral(" - Copie")},       {QStringLiteral("0"), QStringLiteral(" - Original")},
                {QStringLiteral("2"), QStringLiteral(" - Source DivX")}, {QStringLiteral("3"), QStringLiteral(" - Source ADSL")},
                {QStringLiteral("4"), QStringLiteral(" - Source TNT")},  {QStringLiteral("5"), QStringLiteral(" - Source TNT Sat")},
                {QStringLiteral("6"), QStringLiteral(" - Source Sat")},  {QStringLiteral("7"), QStringLiteral(" - Source Câble")}};
            // A face outside the table adds no origin text, and the line keeps the copy picture,
            // 35.
            details = origines.value(f);
            if (f == QLatin1String("0"))
                image = 15;
            details += detail(code(k, "stereo") + 55);
        } else if (id == QLatin1String("6") || id == QLatin1String("7")) {
            if (id == QLatin1String("6")) {
                libelle = QStringLiteral("DVD HD n°") + texte(k, colHD.toLatin1().constData());
                image = 30;
            } else {
                const QString d3 = trimmed(k, "en3D"), k4 = trimmed(k, "en4k");
                const bool un3 = d3 == QLatin1String("1"), un4 = k4 == QLatin1String("1");
                const bool zero3 = d3 == QLatin1String("0"), zero4 = k4 == QLatin1String("0");
                QString mot = QStringLiteral("Blu-Ray n°");
                image = 29;
                // Same choice as in ChercherDVDBR3DPourList; change both together, or a film and
                // its line will show different pictures.
                if (un3 && un4) {
                    mot = QStringLiteral("Blu-Ray 4K 3D n°");
                    image = 48;
                } else if (un3 && zero4) {
                    mot = QStringLiteral("Blu-Ray 3D n°");
                    image = 37;
                } else if (zero3 && un4) {
                    mot = QStringLiteral("Blu-Ray 4K n°");
                    image = 47;
                }
                libelle = mot + texte(k, colBR.toLatin1().constData());
            }
            // For these two kinds face holds the resolution, not the origin as on a DVD: face 0
            // and stereo 1 give 160 and 151, " - 1080p - DTS HD".
            details = detail(code(k, "face") + 160) + detail(code(k, "stereo") + 150);
        } else {
            continue;
        }
        // The key takes the label without the details, so it does not depend on the format or
        // sound codes.
        ligne(a, parent, cleParent + titre + libelle, libelle + details, image);
    }
}

void fichierVideo(Arbre &a, Lecteurs &l, QTreeWidgetItem *parent, const QString &cleParent, const QString &titre)
{
    if (!l.fichierVideo(titre))
        return;
    Dao::Recordset &d = l.divx();
    QString libelle = QStringLiteral("Divx");
    int image = 14;
    const bool hd = AuDessusDeZero(d.value(QStringLiteral("HD")));
    const bool k4 = AuDessusDeZero(d.value(QStringLiteral("en4k")));
    if (hd || k4) {
        if (hd) {
            const bool light = AuDessusDeZero(d.value(QStringLiteral("hdlight")));
            image = light ? 49 : 34;
            // Indexed by the HD code: 3 gives "Divx HD 1080". A code outside 1 to 4 keeps the
            // label without a size.
            static const char *const tailles[] = {"", " 480", " 720", " 1080", " 2160"};
            const int n = code(d, "HD");
            libelle = QStringLiteral("Divx ") + (light ? QStringLiteral("HDLight") : QStringLiteral("HD"))
                      + QString::fromLatin1(n >= 1 && n <= 4 ? tailles[n] : "");
        }
        // Runs after the HD branch and replaces both its label and its picture, so a file marked
        // HD and 4K is shown as 4K.
        if (k4) {
            const bool light = AuDessusDeZero(d.value(QStringLiteral("en4KLight")));
            image = light ? 50 : 46;
            libelle = QStringLiteral("Divx ") + (light ? QStringLiteral("4KLight") : QStringLiteral("4K")) + QStringLiteral(" 2160");
        }
    }
    QString details;
    static const char *const langues[] = {"VF", "Multi", "Vo", "VOST"};
    const QString vo = trimmed(d, "d_vo");
    // Blank means the first language, "VF". Text that is not a single digit gives -1, which, like
    // 4 to 9, adds no language.
    const int langue = vo.isEmpty() ? 0 : (vo.size() == 1 && vo[0].isDigit() ? vo.toInt() : -1);
    if (langue >= 0 && langue <= 3)
        details += QStringLiteral(" - ") + QString::fromLatin1(langues[langue]);
    const QString fichier = trimmed(d, "d_ficname");
    // Shows just the extension, after the last dot: "film.AVI" adds " - Avi".
    if (!fichier.isEmpty() && fichier.contains(QLatin1Char('.')))
        details += QStringLiteral(" - ") + motsCapitalises(fichier.mid(fichier.lastIndexOf(QLatin1Char('.')) + 1));
    if (!blanc(d, "d_tfic"))
        details += QStringLiteral(" - ") + trimmed(d, "d_tfic");
    if (!blanc(d, "d_titre_dvd"))
        details += QStringLiteral(" - DVD Multi-titres : '") + trimmed(d, "d_titre_dvd") + QStringLiteral("'  ");
    ligne(a, parent, cleParent + titre + libelle, libelle + details, image);
}

// Takes no title: it describes whichever film the movie recordset stands on, and its keys are the
// parent's key plus the line's text.
void lignesDuFilm(Arbre &a, Lecteurs &l, QTreeWidgetItem *parent, const QString &cleParent)
{
    if (!l.surFilm())
        return;
    Dao::Recordset &m = l.movie();
    auto ajoute = [&](const QString &t, int image) { ligne(a, parent, cleParent + t, t, image); };
    if (!blanc(m, "rep_ima")) {
        const QString v = trimmed(m, "rep_ima");
        // A path, written with either separator, shows its file's name.
        const qsizetype separateur = std::max(v.lastIndexOf(QLatin1Char('\\')), v.lastIndexOf(QLatin1Char('/')));
        // Capitals are redone for a name cut from a path, so "clips/ALIEN.avi" shows "Alien.Avi";
        // a bare name is shown as stored.
        const QString nom = separateur >= 0 ? motsCapitalises(v.mid(separateur + 1)) : v;
        QString t = QStringLiteral("Bande-Annonce : ") + nom;
        if (!blanc(m, "titre_cd"))
            t += QStringLiteral(" (") + trimmed(m, "titre_cd") + QLatin1Char(')');
        ajoute(t, 36);
    }
    const cv::Value titraf = m.value(QStringLiteral("titraf")), repDvd = m.value(QStringLiteral("rep_dvd"));
    if (!titraf.isNull() && !repDvd.isNull()) {
        // rep_dvd is read as a count of trailers. Text that does not start with a number reads 0
        // and adds no line.
        const long n = long(Basic::Val(Basic::Trim(repDvd.toString())));
        if (n > 0)
            ajoute(QStringLiteral("Allociné : %1 ").arg(n) + (n == 1 ? QStringLiteral("Bande-Annonce") : QStringLiteral("Bandes Annonces")), 51);
    }
    if (!blanc(m, "yt_idvideo"))
        ajoute(blanc(m, "yt_title") ? QStringLiteral("YouTube : 1 Bande-Annonce") : QStringLiteral("YouTube : ") + texte(m, "yt_title"), 52);
    // A Null in the first field skips all five, whereas an empty first field still lets the other
    // four be looked at.
    if (!m.value(QStringLiteral("wavefic")).isNull()) {
        for (const char *champ : {"wavefic", "wavefic2", "wavefic3", "wavefic4", "wavefic5"}) {
            if (!blanc(m, champ))
                ajoute(QStringLiteral("Musique : ") + trimmed(m, champ), 11);
        }
    }
    if (!blanc(m, "audio_titre")) {
        QString t = trimmed(m, "audio_titre");
        // The track number is added only when audio_compl is "0".
        if (trimmed(m, "audio_compl") == QLatin1String("0"))
            t += QStringLiteral(" (Piste ") + texte(m, "audio_piste") + QLatin1Char(')');
        ajoute(QStringLiteral("CD Audio : ") + t, 6);
    }
}

} // namespace

// Call l.film(titre) first: the last group of lines comes from the current movie row, whatever
// title is passed here. Nothing is added when the tree has no node for the parent key.
void ChercheSupportsPourList(Arbre &a, Lecteurs &l, const QString &cleParent, const QString &titre)
{
    QTreeWidgetItem *parent = a.noeud(cleParent);
    if (!parent)
        return;
    supports(a, l, parent, cleParent, titre);
    fichierVideo(a, l, parent, cleParent, titre);
    lignesDuFilm(a, l, parent, cleParent);
}

// An empty table gives an empty string, while a code that is not found comes back unchanged, so
// the caller still has something to show. The table is opened again on each call.
QString ChercheNomPays(Dao::Database &db, const QString &code)
{
    auto rs = db.openRecordset(QStringLiteral("pays"), Dao::RecordsetType::Table);
    // Both ends at once means there are no rows.
    if (rs->eof() && rs->bof())
        return {};
    rs->setIndex(QStringLiteral("abv"));
    rs->seek(QStringLiteral("="), {Basic::Trim(code)});
    return rs->noMatch() ? code : texte(*rs, "lib_");
}

} // namespace Listes
