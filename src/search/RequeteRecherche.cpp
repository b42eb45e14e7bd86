/*
 * Turns the criteria of the multi-criteria search into one parameterised SELECT on `movie`, and
 * handles the closing sort clause separately so that it can be swapped later. ConstruitRequete
 * reads the film's own columns through filtreFilms, then calls one groupe function for each ticked
 * support and one for video files. Each returns a Conditions object, which holds SQL text and its
 * values side by side. The pieces are then joined in the order filter, video file, supports, and
 * the values must follow that same order. A single Lecture travels through the range readers, and
 * a message left in it makes the result an error without SQL.
 */
#include "RequeteRecherche.h"

#include "FormatsTexte.h"

#include "Basic.h"

#include <QDate>
#include <QRegularExpression>

namespace Videotheque::Recherche {

namespace {

// Conditions joined by " and ", each with the values bound to its `?`, in text order.
class Conditions
{
public:
    // The caller passes one value for each `?` of the condition, from left to right. Nothing
    // checks the count, so a mismatch would shift the values of the conditions added after it.
    void ajoute(const QString &condition, const Dao::Params &valeurs = {})
    {
        // The separator goes only between two conditions, so the text can follow "where" or an
        // opening bracket directly.
        if (!m_sql.isEmpty())
            m_sql += QStringLiteral(" and ");
        m_sql += condition;
        m_parametres.insert(m_parametres.end(), valeurs.begin(), valeurs.end());
    }
    // An empty set is skipped, which avoids a dangling " and ". The other set's text enters
    // without brackets, so one that contains a bare "or" needs entoure() first.
    void ajoute(const Conditions &autre)
    {
        if (!autre.vide())
            ajoute(autre.m_sql, autre.m_parametres);
    }
    bool vide() const { return m_sql.isEmpty(); }
    QString sql() const { return m_sql; }
    const Dao::Params &parametres() const { return m_parametres; }
    // An empty set stays empty: "()" would be invalid SQL and would make vide() answer false.
    void entoure() { if (!vide()) m_sql = QLatin1Char('(') + m_sql + QLatin1Char(')'); }

private:
    QString m_sql;
    // Bound by position, in the order of the `?` in m_sql.
    Dao::Params m_parametres;
};

// "?, ?, ?" for a list of codes, with the codes as texts.
QString marques(qsizetype n)
{
    // For n = 3 this gives "?,?,?". For n = 0 the text is empty, so callers test for an empty list
    // before writing "in (...)".
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(","));
}

// The shift turns a position in a list into the stored code: with decalage 1, items 0 and 2 become
// "1" and "3". The values are texts because listeCodes compares them with cstr(column).
Dao::Params codes(const QList<int> &items, int decalage = 0)
{
    Dao::Params p;
    for (int i : items)
        p.emplace_back(QString::number(i + decalage));
    return p;
}

// A one-digit coded column: its text is one of the chosen codes (an empty column is none).
void listeCodes(Conditions &g, const QString &colonne, const QList<int> &items, int decalage = 0)
{
    // Nothing chosen means no restriction on this column, and it keeps "in ()" out of the query.
    if (items.isEmpty())
        return;
    g.ajoute(QStringLiteral("cstr(%1) in (%2)").arg(colonne, marques(items.size())), codes(items, decalage));
}

// Languages are two-digit codes run together: a code counts only where a pair starts, so
// "0012" holds 00 and 12 but not 01.
constexpr int PairesLangues = 10; // the columns hold 20 characters

// The chosen codes become one delimited text, and each pair of the column is looked up in it
// between bars. Items 0 and 12 give "|00|12|"; a column holding "0712" yields |07|, which is
// absent, then |12|, which is found, so the row matches. One common language is enough, since the
// pair tests are joined by "or".
void listeLangues(Conditions &g, const QString &colonne, const QList<int> &items)
{
    if (items.isEmpty())
        return;
    QString ensemble = QStringLiteral("|");
    for (int i : items)
        ensemble += QStringLiteral("%1|").arg(i, 2, 10, QLatin1Char('0'));
    QStringList paires;
    Dao::Params p;
    // Pairs start at positions 1, 3, 5 up to 19. Past the end of a shorter column mid gives an
    // empty text, and the resulting "||" does not occur in the set, so missing pairs match
    // nothing.
    for (int k = 0; k < PairesLangues; ++k) {
        paires << QStringLiteral("instr(1,?,'|' & mid(%1,%2,2) & '|')<>0").arg(colonne).arg(2 * k + 1);
        // Each of the ten tests has its own `?`, so the same set is bound ten times.
        p.emplace_back(ensemble);
    }
    g.ajoute(QStringLiteral("(len(%1)>=2 and (%2))").arg(colonne, paires.join(QStringLiteral(" or "))), p);
}

// Shared by all the range readers of one search. A later unreadable range replaces the message of
// an earlier one; ConstruitRequete only looks once everything has been read.
struct Lecture
{
    QString erreur;
};

// Nine digits at most, so toLongLong cannot overflow in plageNumeros. Signs, decimals and inner
// spaces are refused.
bool chiffres(const QString &t)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,9}$"));
    return re.match(t).hasMatch();
}

// A number range; an empty side leaves that side open.
void plageNumeros(Conditions &g, const QString &colonne, const Plage &p, Lecture &l)
{
    if (!p.active())
        return;
    const QString bas = p.bas.trimmed(), haut = p.haut.trimmed();
    // Both sides are checked before any condition is built, so a bad range adds nothing to the
    // group.
    for (const QString &t : {bas, haut}) {
        if (!t.isEmpty() && !chiffres(t)) {
            l.erreur = QStringLiteral("Le numéro '") + t + QStringLiteral("' n'est pas un nombre entier.");
            return;
        }
    }
    // "10" and "20" on k7.num give (k7.num>=? and k7.num<=?) with 10 and 20; "10" alone gives
    // (k7.num>=?). If both sides are blank after trimming, c stays empty and the group is
    // unchanged.
    Conditions c;
    if (!bas.isEmpty())
        c.ajoute(colonne + QStringLiteral(">=?"), {bas.toLongLong()});
    if (!haut.isEmpty())
        c.ajoute(colonne + QStringLiteral("<=?"), {haut.toLongLong()});
    c.entoure();
    g.ajoute(c);
}

// A day range on a column of seconds: the whole last day included.
void plageDates(Conditions &g, const QString &colonne, const Plage &p, Lecture &l)
{
    // Unlike a number range, an active day range needs both ends: an empty side is no date for
    // SecondesDuJour and ends in the error message.
    if (!p.active())
        return;
    const auto s = SecondesDuJour(p.bas), e = SecondesDuJour(p.haut);
    for (const auto &[texte, valeur] : {std::pair{p.bas, s}, std::pair{p.haut, e}}) {
        if (!valeur) {
            l.erreur = QStringLiteral("La date '") + texte.trimmed()
                       + QStringLiteral("' n'est pas une date valide (format : jj/mm/aaaa).");
            return;
        }
    }
    // The upper bound is exclusive and lies 86400 seconds after the start of the last day. With
    // the same day on both sides, s equals e and the range runs from s to s + 86399.
    g.ajoute(QStringLiteral("(val(%1) >=? and val(%1) <?)").arg(colonne), {*s, *e + 86400});
}

// The leading number of a zone item ("2 - Europe ..." gives 2).
QString numeroZone(const QString &texte)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d+)"));
    // A text without a leading number is used as it stands, trimmed.
    const auto m = re.match(texte);
    return m.hasMatch() ? m.captured(1) : texte.trimmed();
}

void zone(Conditions &g, const QString &texte)
{
    if (!texte.trimmed().isEmpty())
        g.ajoute(QStringLiteral("cstr(k7.zone)=?"), {numeroZone(texte)});
}

void bonus(Conditions &g, const QString &texte)
{
    // The text is bound twice, once for each column, and a hit in either one is enough.
    if (!texte.trimmed().isEmpty())
        g.ajoute(QStringLiteral("(instr(1,cstr(k7.bonus1),?)<>0 or instr(1,cstr(k7.bonus2),?)<>0)"),
                 {texte, texte});
}

// Two boxes that exclude each other. Both ticked means either value will do, as does neither;
// adding both conditions would ask one column for two values at once and find nothing.
void paire(Conditions &g, bool a, bool b, const QString &siA, const QString &siB)
{
    if (a && b)
        return;
    if (a)
        g.ajoute(siA);
    if (b)
        g.ajoute(siB);
}

void colorise(Conditions &g, const Criteres &c)
{
    // Only value 3 concerns the support, hence the k7 table; filtreFilms handles 1 and 2 on the
    // film itself.
    if (c.couleur == 3)
        g.ajoute(QStringLiteral("k7.repaint='1'"));
}

// The optional keeps a mark of 0, which is searched for, apart from no mark at all, which adds
// nothing.
void note(Conditions &g, const std::optional<int> &n)
{
    if (n)
        g.ajoute(QStringLiteral("k7.notec=?"), {QString::number(*n)});
}

Conditions groupeBande(const Criteres &c, Lecture &l)
{
    Conditions g;
    const Bande &b = c.bande;
    plageNumeros(g, QStringLiteral("k7.num"), b.numeros, l);
    plageDates(g, QStringLiteral("k7.dtajout"), b.dates, l);
    paire(g, b.normale, b.lente, QStringLiteral("k7.ld='0'"), QStringLiteral("k7.ld='1'"));
    // Added whatever the criteria, so the group has at least one condition and ConstruitRequete
    // can put it in brackets without testing for an empty text.
    g.ajoute(b.vo ? QStringLiteral("k7.id='2'") : QStringLiteral("k7.id='1'"));
    listeCodes(g, QStringLiteral("k7.formats"), b.formats);
    listeCodes(g, QStringLiteral("k7.source"), b.source);
    listeCodes(g, QStringLiteral("k7.system"), b.systeme);
    listeCodes(g, QStringLiteral("k7.stereo"), b.son);
    colorise(g, c);
    return g;
}

Conditions groupeDvd(const Criteres &c, Lecture &l)
{
    Conditions g;
    const Disque &d = c.disqueDvd;
    zone(g, d.zone);
    bonus(g, d.bonus);
    plageNumeros(g, QStringLiteral("k7.numdvd"), d.numeros, l);
    plageDates(g, QStringLiteral("k7.dtajout"), d.dates, l);
    // The fixed id restricts the group to DVD rows of k7, a table shared by the supports, and
    // keeps the group from being empty.
    g.ajoute(QStringLiteral("(k7.id='5')"));
    listeCodes(g, QStringLiteral("k7.face"), d.face);
    listeCodes(g, QStringLiteral("k7.formats"), d.formats);
    listeCodes(g, QStringLiteral("k7.system"), d.systeme);
    listeCodes(g, QStringLiteral("k7.stereo"), d.son);
    listeLangues(g, QStringLiteral("k7.langues"), d.langues);
    listeLangues(g, QStringLiteral("k7.soustitres"), d.soustitres);
    colorise(g, c);
    note(g, d.note);
    return g;
}

// Blu-Ray and DVD HD share one pattern; only Blu-Ray has the 3D and 4K boxes.
Conditions groupeHauteDefinition(const Criteres &c, const Disque &d, const QString &colonne, const char *code,
                                 bool bluRay, Lecture &l)
{
    Conditions g;
    zone(g, d.zone);
    bonus(g, d.bonus);
    // A column name cannot be bound to a `?`, so it is joined into the text. It comes from Series,
    // not from the criteria.
    plageNumeros(g, QStringLiteral("k7.") + colonne, d.numeros, l);
    plageDates(g, QStringLiteral("k7.dtajout"), d.dates, l);
    paire(g, d.pal, d.ntsc, QStringLiteral("(k7.system='0')"), QStringLiteral("(k7.system='1')"));
    if (bluRay && d.en3D)
        g.ajoute(QStringLiteral("(k7.en3D='1')"));
    if (bluRay && d.en4K)
        g.ajoute(QStringLiteral("(k7.en4K='1')"));
    // The code is a literal given by ConstruitRequete, "7" for Blu-Ray and "6" for DVD HD, so it
    // is written into the text without a bound value.
    g.ajoute(QStringLiteral("(k7.id='%1')").arg(QLatin1String(code)));
    listeCodes(g, QStringLiteral("k7.formats"), d.formats);
    listeCodes(g, QStringLiteral("k7.face"), d.face);
    listeCodes(g, QStringLiteral("k7.stereo"), d.son);
    listeLangues(g, QStringLiteral("k7.langues"), d.langues);
    listeLangues(g, QStringLiteral("k7.soustitres"), d.soustitres);
    colorise(g, c);
    note(g, d.note);
    return g;
}

Conditions groupeCdv(const Criteres &c, Lecture &l)
{
    Conditions g;
    const Cdv &v = c.videoCd;
    plageNumeros(g, QStringLiteral("k7.numcdv"), v.numeros, l);
    plageDates(g, QStringLiteral("k7.dtajout"), v.dates, l);
    listeCodes(g, QStringLiteral("k7.system"), v.systeme);
    // The ids here are 4 and 3, while filtreFilms tests movie.cdv for 2 and 1: the two tables code
    // the same choice differently.
    g.ajoute(v.vo ? QStringLiteral("k7.id='4'") : QStringLiteral("k7.id='3'"));
    listeCodes(g, QStringLiteral("k7.stereo"), v.son);
    listeLangues(g, QStringLiteral("k7.langues"), v.langues);
    colorise(g, c);
    return g;
}

// a asks for the plain quality and b for the light one. Plain alone needs colLeger at '0', light
// alone needs it above '0', and both together leave it out. With neither, the empty result tells
// groupeFichier that there is no condition.
QString qualite(bool a, bool b, const QString &col, const QString &colLeger)
{
    if (a && b)
        return QStringLiteral("(divx.%1>'0')").arg(col);
    if (a)
        return QStringLiteral("(divx.%1>'0' and divx.%2='0')").arg(col, colLeger);
    if (b)
        return QStringLiteral("(divx.%1>'0' and divx.%2>'0')").arg(col, colLeger);
    return {};
}

// HD and 4K are alternatives, so they are built apart and joined by "or"; the remaining criteria
// are then added with "and". The result may be empty, which ConstruitRequete tests.
Conditions groupeFichier(const Criteres &c, Lecture &l)
{
    const Fichier &f = c.fichier;
    Conditions g;
    Conditions h;
    const QString hd = qualite(f.hd, f.hdLight, QStringLiteral("hd"), QStringLiteral("hdlight"));
    if (!hd.isEmpty()) {
        h.ajoute(hd);
        if (!f.resolutions.isEmpty()) {
            // The shift of 1 is there because '0' in divx.hd means no HD: the first resolution of
            // the list is stored as '1'. Resolutions count only when an HD box is ticked.
            listeCodes(h, QStringLiteral("divx.hd"), f.resolutions, 1);
            h.entoure();
        }
    }
    const QString k = qualite(f.en4K, f.en4KLight, QStringLiteral("en4k"), QStringLiteral("en4klight"));
    // Only h can hold bound values, since the 4K text has no `?`, so passing h's values alone
    // keeps text and values in step.
    if (!h.vide() && !k.isEmpty())
        g.ajoute(QLatin1Char('(') + h.sql() + QStringLiteral(" or ") + k + QLatin1Char(')'), h.parametres());
    else if (!h.vide())
        g.ajoute(h);
    else if (!k.isEmpty())
        g.ajoute(k);
    plageDates(g, QStringLiteral("divx.dtajout"), f.dates, l);
    listeCodes(g, QStringLiteral("divx.d_vo"), f.langues);
    // An index outside the list, such as -1, means no extension was chosen.
    if (f.extension >= 0 && f.extension < ItemsExtensions.size()) {
        const QString ext = ItemsExtensions.at(f.extension);
        // The length is taken from the extension itself: one of three characters is compared with
        // the last three of the file name.
        g.ajoute(QStringLiteral("right(divx.d_ficname,%1)=?").arg(ext.size()), {ext});
    }
    if (!f.titreDvd.trimmed().isEmpty())
        g.ajoute(QStringLiteral("instr(1,divx.d_titre_dvd,?)<>0"), {f.titreDvd.trimmed()});
    if (!f.commentaire.trimmed().isEmpty())
        g.ajoute(QStringLiteral("instr(1,divx.d_divers,?)<>0"), {f.commentaire.trimmed()});
    g.entoure();
    return g;
}

// The name may stand in either column. As two calls are joined by "and", a film must carry both
// names when two are given, in either order.
void personne(Conditions &filtre, const QString &texte, const char *col1, const char *col2)
{
    const QString d = texte.trimmed();
    if (!d.isEmpty())
        filtre.ajoute(QStringLiteral("(%1=? or %2=?)").arg(QLatin1String(col1), QLatin1String(col2)), {d, d});
}

void motCle(Conditions &filtre, const QString &texte, const char *colonne)
{
    const QString d = texte.trimmed();
    if (!d.isEmpty())
        filtre.ajoute(QStringLiteral("instr(1,%1,?)<>0").arg(QLatin1String(colonne)), {d});
}

// Conditions on the columns of `movie`, joined by "and". The ticked supports are tested here
// through the film's own flags, while their details are left to the groups.
Conditions filtreFilms(const Criteres &c, Lecture &l)
{
    Conditions f;
    plageDates(f, c.dateModification ? QStringLiteral("dtmodif") : QStringLiteral("dtajout"), c.datesFiche, l);
    personne(f, c.real1, "real", "real2");
    personne(f, c.real2, "real", "real2");
    personne(f, c.genre1, "genre", "genre2");
    personne(f, c.genre2, "genre", "genre2");
    personne(f, c.compo1, "compositeur", "compo2");
    personne(f, c.compo2, "compositeur", "compo2");
    // Both actors must appear when two are given. The name passes through InversePrenomNom before
    // being looked for anywhere in `avec`.
    for (const QString &a : {c.acteur1, c.acteur2}) {
        if (!a.trimmed().isEmpty())
            f.ajoute(QStringLiteral("instr(1,avec,?)<>0"), {InversePrenomNom(a).toString().trimmed()});
    }
    if (!c.anneeDe.trimmed().isEmpty())
        f.ajoute(QStringLiteral("annee >=?"), {c.anneeDe.trimmed()});
    if (!c.anneeA.trimmed().isEmpty())
        f.ajoute(QStringLiteral("annee <=?"), {c.anneeA.trimmed()});
    motCle(f, c.cleTitre, "titre");
    if (!c.note.trimmed().isEmpty())
        f.ajoute(QStringLiteral("(note=?)"), {c.note.trimmed()});
    // Each country chosen must be in one of the three columns, so two countries find only films
    // that carry both.
    for (const QString &p : c.pays) {
        const QString code = p.trimmed();
        if (!code.isEmpty())
            f.ajoute(QStringLiteral("(pays=? or pays2=? or pays3=?)"), {code, code, code});
    }
    if (c.vus != c.nonVus)
        f.ajoute(c.vus ? QStringLiteral("vu='1'") : QStringLiteral("vu='0'"));
    // Position 0 or below means no choice; after it, the stored code is one less than the
    // position, so 3 looks for '2'.
    if (c.pg >= 1)
        f.ajoute(QStringLiteral("pg=?"), {QString::number(c.pg - 1)});
    if (c.avecAffiche)
        f.ajoute(QStringLiteral("(trim(affiche)<>'' and ucase(trim(affiche))<>'MOVET.BMP')"));
    if (c.photos)
        f.ajoute(QStringLiteral("trim(photo1)<>''"));
    // The counterpart of avecAffiche: MOVET.BMP counts as no poster in both. The null test is
    // needed because comparing a null column with a text is not true in SQL.
    if (c.sansAffiche)
        f.ajoute(QStringLiteral("(affiche is null or trim(affiche)='' or ucase(trim(affiche))='MOVET.BMP')"));
    if (c.divx)
        f.ajoute(QStringLiteral("divx='1'"));
    if (c.musiques)
        f.ajoute(QStringLiteral("(trim(audio_titre)<>'' or trim(wavefic)<>'')"));
    // The general box accepts a trailer from any of the three sources and makes the separate boxes
    // irrelevant. Without it, each separate box ticked is a further requirement.
    if (c.ba) {
        f.ajoute(QStringLiteral("(trim(rep_ima)<>'' or (trim(titraf)<>'' and rep_dvd>'0') or (trim(yt_idvideo)<>''))"));
    } else {
        if (c.baLocale)
            f.ajoute(QStringLiteral("(trim(rep_ima)<>'')"));
        if (c.baAllocine)
            f.ajoute(QStringLiteral("(trim(titraf)<>'' and rep_dvd>'0')"));
        if (c.baYoutube)
            f.ajoute(QStringLiteral("(trim(yt_idvideo)<>'')"));
    }
    if (c.dvd)
        f.ajoute(QStringLiteral("dvd='1'"));
    if (c.dvdbr)
        f.ajoute(QStringLiteral("dvdbr='1'"));
    if (c.dvdhd)
        f.ajoute(QStringLiteral("dvdhd='1'"));
    if (c.muet)
        f.ajoute(QStringLiteral("muet='1'"));
    if (c.k7)
        f.ajoute(c.bande.vo ? QStringLiteral("k7='2'") : QStringLiteral("k7='1'"));
    if (c.cdv)
        f.ajoute(c.videoCd.vo ? QStringLiteral("cdv='2'") : QStringLiteral("cdv='1'"));
    // One format among those ticked is enough: WAV and MP3 give "in (?,?)" with two values.
    Dao::Params ext;
    for (const auto &[coche, nom] : {std::pair{c.wav, "WAV"}, std::pair{c.m4a, "M4A"}, std::pair{c.mp3, "MP3"},
                                     std::pair{c.wma, "WMA"}}) {
        if (coche)
            ext.emplace_back(QString::fromLatin1(nom));
    }
    if (!ext.empty())
        f.ajoute(QStringLiteral("ucase(trim(ext_mus)) in (%1)").arg(marques(qsizetype(ext.size()))), ext);
    if (c.couleur == 1)
        f.ajoute(QStringLiteral("(coulnb=0)"));
    else if (c.couleur == 2)
        f.ajoute(QStringLiteral("(coulnb<>0)"));
    if (!c.cdAudio.trimmed().isEmpty())
        f.ajoute(QStringLiteral("trim(audio_titre)=?"), {c.cdAudio.trimmed()});
    if (!c.cdRom.trimmed().isEmpty())
        f.ajoute(QStringLiteral("trim(titre_cd)=?"), {c.cdRom.trimmed()});
    motCle(f, c.cleResume, "resume");
    motCle(f, c.cleTitreVo, "titre_vo");
    motCle(f, c.cleRoman, "roman");
    motCle(f, c.cleInfos, "divers");
    return f;
}

} // namespace

// The pattern insists on two-digit days and months and a four-digit year; QDate then refuses days
// that do not exist, such as 31/02/2024. Years before 1970 are refused too. The result is the
// start of the day, to which plageDates adds a day for its upper bound.
std::optional<qint64> SecondesDuJour(const QString &texte)
{
    static const QRegularExpression forme(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    const QString t = texte.trimmed();
    if (!forme.match(t).hasMatch())
        return std::nullopt;
    const QDate jour = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!jour.isValid() || jour.year() < 1970)
        return std::nullopt;
    return Basic::Horodatage(QDateTime(jour, QTime(0, 0)));
}

// The leading space lets the clause be appended directly to a query. ChangeTri recognises these
// exact texts, so a query keeps its sort replaceable only while they stay the same.
QString ClauseTri(Tri tri)
{
    switch (tri) {
    case Tri::AnneeAsc: return QStringLiteral(" ORDER BY ANNEE ASC, TITRE");
    case Tri::AnneeDesc: return QStringLiteral(" ORDER BY ANNEE DESC, TITRE");
    case Tri::Titre: break;
    }
    return QStringLiteral(" ORDER BY TITRE");
}

// Cuts off a known clause and appends the new one: a query ending in " ORDER BY ANNEE DESC, TITRE"
// ends in " ORDER BY TITRE" after a change to Tri::Titre. No clause is the ending of another, so
// the order of the loop does not matter. Without a known clause, the new one is simply added.
QString ChangeTri(const QString &sql, Tri tri)
{
    for (Tri t : {Tri::AnneeDesc, Tri::AnneeAsc, Tri::Titre}) {
        const QString clause = ClauseTri(t);
        if (sql.endsWith(clause))
            return sql.left(sql.size() - clause.size()) + ClauseTri(tri);
    }
    return sql + ClauseTri(tri);
}

Requete ConstruitRequete(const Criteres &c, const Series &series)
{
    Lecture l;
    const Conditions filtre = filtreFilms(c, l);

    std::vector<Conditions> groupes;
    if (c.k7)
        groupes.push_back(groupeBande(c, l));
    if (c.dvd)
        groupes.push_back(groupeDvd(c, l));
    if (c.dvdbr)
        groupes.push_back(groupeHauteDefinition(c, c.disqueBr, series.colonneBluRay, "7", true, l));
    if (c.dvdhd)
        groupes.push_back(groupeHauteDefinition(c, c.disqueHd, series.colonneDvdHd, "6", false, l));
    if (c.cdv)
        groupes.push_back(groupeCdv(c, l));
    const Conditions fichier = c.divx ? groupeFichier(c, l) : Conditions{};

    Requete r;
    // Tested after all the ranges are read and before any SQL is written, so an error leaves sql
    // and parametres empty.
    if (!l.erreur.isEmpty()) {
        r.erreur = l.erreur;
        return r;
    }
    // The film's own columns come first, so the index and the row answer most films; only the
    // films that pass them are looked for among the supports and video files, each by its
    // title on their table's index.
    QString sql = QStringLiteral("select * from movie where ");
    // Must be called in the order the pieces enter the text, because the `?` are matched by
    // position.
    auto ajoute = [&r](const Dao::Params &p) { r.parametres.insert(r.parametres.end(), p.begin(), p.end()); };
    // "where" needs a condition even when no criterion is set; this one keeps every film that has
    // a title.
    if (filtre.vide()) {
        sql += QStringLiteral("titre<>''");
    } else {
        sql += filtre.sql();
        ajoute(filtre.parametres());
    }
    // Ticking the video files without any detail leaves this empty, and the divx='1' of
    // filtreFilms then does the work alone.
    if (!fichier.vide()) {
        sql += QStringLiteral(" and exists (select 1 from divx where divx.d_titre=movie.titre and ") + fichier.sql()
               + QLatin1Char(')');
        ajoute(fichier.parametres());
    }
    // A single k7 row has to satisfy one whole group, and one matching group is enough.
    if (!groupes.empty()) {
        QStringList ou;
        for (const Conditions &g : groupes) {
            ou << QStringLiteral("(") + g.sql() + QLatin1Char(')');
            ajoute(g.parametres());
        }
        // The brackets around the alternatives are needed: "and" binds tighter than "or", so
        // without them the title link would hold for the first group only.
        sql += QStringLiteral(" and exists (select 1 from k7 where k7.titre=movie.titre and (")
               + ou.join(QStringLiteral(" or ")) + QStringLiteral("))");
    }
    r.sql = sql + ClauseTri(c.tri);
    return r;
}

} // namespace Videotheque::Recherche
