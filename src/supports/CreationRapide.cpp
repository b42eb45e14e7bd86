/*
 * Creates supports in bulk for a list of films, either one per film or one shared by all. The
 * table Kinds drives the per-kind differences: name, flag column and limit of films.
 * CreeSupportsRapides checks the whole request first, then writes film by film, each in its own
 * transaction, through AjouteSupportRapide for numbered kinds (table k7) or AjouteDivxRapide for
 * DivX (table divx). Both finish in marqueFilm, which updates the film's row. The other functions
 * supply the offered films, the next number or disc title, and the texts shown before and after.
 */
#include "CreationRapide.h"

#include "Basic.h"
#include "Error.h"
#include "FicheDivx.h"
#include "FicheSupport.h"
#include "MarqueModif.h"
#include "Reglages.h"
#include "Transaction.h"
#include "Videotheque.h"

#include <QDate>
#include <QDateTime>
#include <QSet>

namespace Videotheque::supports {

namespace {

// One row of Kinds. The genre number is the row's index, so the rows must stay in the order of the
// genre constants.
struct Kind
{
    const char *nom;
    const char *drapeau; // the film's flag column
    bool drapeauExact;   // offered only when the flag is "0" (else: anything but "1")
    int limite;
    const char *liste;   // end of the offered list's caption
};

constexpr Kind Kinds[GenresRapides] = {
    {"Blu-Ray", "dvdbr", false, 12, " films sans support Blu-Ray"},
    {"DVD HD", "dvdhd", false, 4, " films sans support DVD HD"},
    {"DVD", "dvd", false, 4, " films sans support DVD"},
    {"K7", "k7", true, 4, " films sans support K7"},
    {"DivX", "divx", true, 6, " films sans support DivX"},
};

const Kind &kind(int genre)
{
    // A wrong genre stops a debug build; in a release build, where the assertion is gone, the
    // clamp keeps the index inside the table.
    Q_ASSERT(genre >= 0 && genre < GenresRapides);
    return Kinds[std::clamp(genre, 0, GenresRapides - 1)];
}

// Indexed directly by the quality and resolution options, so the order here must follow those
// constants.
const char *const Qualites[] = {"HD", "HDLight", "4K", "4KLight", "SD"};
const char *const Resolutions[] = {"2160", "1080", "720"};

// " HD 1080p", " 4KLight 2160p", "" for SD: the quality text of the announcement.
QString texteQualite(const OptionsRapides &o)
{
    // SD is left out along with values outside the list, and this test also guards the array index
    // below.
    if (o.qualite < RapideHD || o.qualite >= RapideSD)
        return {};
    QString q = QLatin1Char(' ') + QLatin1String(Qualites[o.qualite]);
    if (o.resolution >= Rapide2160 && o.resolution <= Rapide720)
        q += QLatin1Char(' ') + QLatin1String(Resolutions[o.resolution]) + QLatin1Char('p');
    return q;
}

// The display word: the kind's name with the Blu-Ray and DVD suffixes.
QString motRapide(int genre, const OptionsRapides &o)
{
    QString w = QLatin1String(kind(genre).nom);
    if (genre == RapideBluRay) {
        // Both options together have to be tested first, or a 4K 3D disc would be named by one of
        // them alone.
        if (o.en3D && o.en4K)
            w += QStringLiteral(" 4K3D");
        else if (o.en4K)
            w += QStringLiteral(" 4K");
        else if (o.en3D)
            w += QStringLiteral(" 3D");
    } else if (genre == RapideDvd && o.copie) {
        // Joined without a space, giving "DVDCopie".
        w += QStringLiteral("Copie");
    }
    return w;
}

QString aujourdhui()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

QString un(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// The film's flag, seen rule and stamp, after its row is written.
void marqueFilm(Dao::Database &db, const QString &titre, const char *drapeau, const QString &marque)
{
    // A column name cannot be a bound parameter, so it is put into the SQL text. It must come from
    // the program's own constants, as it does in both callers, while the title stays a parameter.
    db.execute(QStringLiteral("UPDATE movie SET [%1] = '1' WHERE titre = ?").arg(QLatin1String(drapeau)), {titre},
               Dao::FailOnError);
    // A film already marked '1' keeps its mark. NULL is named apart because vu <> '1' is not true
    // for a NULL in SQL, and such rows would be missed.
    db.execute(QStringLiteral("UPDATE movie SET vu = ? WHERE titre = ? AND (vu IS NULL OR vu <> '1')"),
               {un(VuNouveauSupport), titre}, Dao::FailOnError);
    db.execute(QStringLiteral("UPDATE movie SET dtmodif = ?, dtmodiftxt = ? WHERE titre = ?"),
               {TexteHorodatage(QDateTime::currentDateTime()), marque, titre}, Dao::FailOnError);
}

bool filmExiste(Dao::Database &db, const QString &titre)
{
    // The snapshot is read only to learn whether it has a row.
    auto rs = db.openRecordset(QStringLiteral("SELECT titre FROM movie WHERE titre = ?"), Dao::RecordsetType::Snapshot,
                               {titre});
    return !rs->eof();
}

} // namespace

QString NomGenreRapide(int genre)
{
    return QLatin1String(kind(genre).nom);
}

QString IdGenreRapide(int genre)
{
    // DivX falls in the default and has no id, since its rows go to the divx table rather than to
    // k7.
    switch (genre) {
    case RapideBluRay: return BluRay;
    case RapideDvdHD: return DvdHD;
    case RapideDvd: return Dvd;
    case RapideK7: return K7VF;
    default: return {};
    }
}

int LimiteCommune(int genre)
{
    return kind(genre).limite;
}

QString IconeRapide(int genre, const OptionsRapides &o)
{
    switch (genre) {
    case RapideBluRay:
        return o.en4K ? (o.en3D ? QStringLiteral("dvdbr4k3d") : QStringLiteral("dvdbr4k"))
                      : (o.en3D ? QStringLiteral("dvdbr3d") : QStringLiteral("dvdbr"));
    case RapideDvdHD: return QStringLiteral("dvdhd");
    case RapideDvd: return o.copie ? QStringLiteral("dvdcopie") : QStringLiteral("dvd");
    case RapideK7: return QStringLiteral("Video_tape");
    default: break;
    }
    // Reached by DivX, and by any genre without a case above; SD or an unknown quality gets the
    // plain icon.
    switch (o.qualite) {
    case RapideHD: return QStringLiteral("divxhd");
    case RapideHDLight: return QStringLiteral("divxhdlight");
    case Rapide4K: return QStringLiteral("divx4K");
    case Rapide4KLight: return QStringLiteral("divx4Klight");
    default: return QStringLiteral("divx");
    }
}

QString LibelleSupport(int genre, const OptionsRapides &o)
{
    if (genre != RapideDivx)
        return motRapide(genre, o);
    QString l = QStringLiteral("DivX");
    // Unlike texteQualite, SD is named here: the result is "DivX SD", while the announcement says
    // just "DivX". A 1080 HD disc gives "DivX HD 1080p".
    if (o.qualite >= RapideHD && o.qualite <= RapideSD)
        l += QLatin1Char(' ') + QLatin1String(Qualites[o.qualite]);
    if (o.qualite != RapideSD && o.resolution >= Rapide2160 && o.resolution <= Rapide720)
        l += QLatin1Char(' ') + QLatin1String(Resolutions[o.resolution]) + QLatin1Char('p');
    return l;
}

QStringList FilmsSansSupport(Dao::Database &db, int genre)
{
    const Kind &k = kind(genre);
    // Both inserted pieces come from Kinds. With the exact test a film is offered only on '0';
    // with the other, on values different from '1'.
    const QString sql = QStringLiteral("SELECT titre FROM movie WHERE [%1] %2 ORDER BY titre")
                            .arg(QLatin1String(k.drapeau), k.drapeauExact ? QStringLiteral("= '0'") : QStringLiteral("<> '1'"));
    QStringList titres;
    auto rs = db.openRecordset(sql, Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        titres << rs->field(0).value().toString();
    return titres;
}

int ProchainNumeroRapide(Dao::Database &db, int genre)
{
    // DivX discs are known by title, and 0 stands for "no number" here as in CreeSupportsRapides.
    if (genre == RapideDivx)
        return 0;
    auto rs = db.openRecordset(QStringLiteral("SELECT MAX([%1]) FROM k7").arg(ColonneDe(IdGenreRapide(genre))),
                               Dao::RecordsetType::Snapshot);
    const cv::Value v = rs->eof() ? cv::Value() : rs->field(0).value();
    // MAX over an empty table returns one row holding null, which gives 1. A highest number of 41
    // gives 42, and a negative one is treated as 0.
    return v.isBlank() ? 1 : int(std::max<qint64>(v.toLongLong(), 0) + 1);
}

Annonce AnnonceRapide(int genre, const OptionsRapides &o, int n, bool commun, int premier)
{
    Annonce a;
    const QString w = motRapide(genre, o);
    const QString q = genre == RapideDivx ? texteQualite(o) : QString();
    const bool numerote = genre != RapideDivx;
    // With no film chosen, only the frame caption and the next number are filled in; the sentence
    // stays empty.
    if (n <= 0) {
        a.cadre = QStringLiteral("Liste des ") + w + q + QStringLiteral(" à créer");
        a.suivant = numerote ? premier : 0;
        return a;
    }
    // Films sharing one support use one number. Three films from number 10 take 10 to 12 with 13
    // next when separate, but only 10 with 11 next when shared.
    const int supports = commun ? 1 : n;
    const QString c = commun ? QStringLiteral(" (Multi-titres)") : QStringLiteral(" (Unique)");
    if (numerote) {
        if (supports == 1) {
            a.phrase = QStringLiteral("Création du ") + w + c + QStringLiteral(" n°") + QString::number(premier);
            a.cadre = w + c + QStringLiteral(" à créer");
        } else {
            a.phrase = QStringLiteral("Création de %1 %2 du n°%3 au n°%4").arg(supports).arg(w).arg(premier).arg(premier + supports - 1);
            a.cadre = QStringLiteral("Liste des %1 %2 à créer").arg(supports).arg(w);
        }
        a.suivant = premier + supports;
    } else if (supports == 1) {
        a.phrase = QStringLiteral("Création du ") + w + q + c;
        a.cadre = w + q + c + QStringLiteral(" à créer");
    } else {
        a.phrase = QStringLiteral("Création de %1 %2%3").arg(supports).arg(w, q);
        a.cadre = QStringLiteral("Liste des %1 %2%3 à créer").arg(supports).arg(w, q);
    }
    return a;
}

QString ChercheDerDivXTitre(Dao::Database &db, const QString &base)
{
    QString b = base;
    // A title ending in the degree sign takes its number directly, "Disque n°" giving "Disque
    // n°1", while "Disque" becomes "Disque 1".
    if (!Basic::Trim(b).endsWith(QChar(0x00B0)))
        b += QLatin1Char(' ');
    QSet<QString> pris;
    auto rs = db.openRecordset(QStringLiteral("SELECT DISTINCT d_titre_dvd FROM divx WHERE d_titre_dvd IS NOT NULL"),
                               Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        pris.insert(Basic::Trim(rs->field(0).value().toString()).toUpper());
    // The first free number wins, so gaps are filled: with 1 and 3 taken, the result ends in 2. If
    // all 500 are taken, the empty text tells the caller that none was found.
    for (int i = 1; i <= 500; ++i) {
        const QString candidat = Basic::Trim(b + QString::number(i));
        if (!pris.contains(candidat.toUpper()))
            return candidat;
    }
    return {};
}

bool AjouteSupportRapide(Dao::Database &db, int genre, const QString &titre, int numero, int ordre,
                         const OptionsRapides &o)
{
    // DivX is not accepted here; it has its own function and table.
    Q_ASSERT(genre >= RapideBluRay && genre <= RapideK7);
    if (!filmExiste(db, titre))
        return false;
    const QString id = IdGenreRapide(genre);
    const bool k7 = genre == RapideK7;
    // 3D and 4K are Blu-Ray options only.
    const bool en4K = genre == RapideBluRay && o.en4K;
    const bool en3D = genre == RapideBluRay && o.en3D;
    const QString colonne = ColonneDe(id);

    // These two lists grow in step, since the INSERT pairs them by position. A column added
    // without its value would shift all that follow.
    QStringList colonnes{QStringLiteral("titre"), QStringLiteral("id")};
    Dao::Params valeurs{titre, id};
    for (const QString &c : ColonnesNumero()) {
        colonnes << c;
        // Every number column is written, but only the one of this kind gets the number; the
        // others get 0.
        valeurs.emplace_back(qint64(c == colonne ? numero : 0));
    }
    // Adds a column and its value together, which keeps the two lists the same length.
    const auto ajoute = [&](const char *c, const cv::Value &v) {
        colonnes << QLatin1String(c);
        valeurs.push_back(v);
    };
    // The place on a support starts at 1, so a lower value is raised.
    ajoute("ordre", std::max(ordre, 1));
    ajoute("zone", QString::number(genre == RapideBluRay || genre == RapideDvd ? 2 : 0));
    ajoute("source", QStringLiteral("0"));
    ajoute("stereo", QString::number(k7 ? 5 : (en4K ? 7 : 1)));
    ajoute("ld", QStringLiteral("0"));
    ajoute("formats", QString::number(genre == RapideDvd ? 1 : 0));
    ajoute("system", QString::number(genre == RapideDvd ? 1 : 0));
    ajoute("type_k7", QString());
    ajoute("prix", QString());
    // One reading of the day for both fields: a midnight between two would date them apart.
    const QString achat = aujourdhui();
    ajoute("achat", achat);
    // These columns are left out of a tape's row, which then takes whatever the table gives by
    // default.
    if (!k7) {
        ajoute("Bonus1", QString());
        ajoute("Bonus2", QString());
        // Two codes of two digits, 00 and 01, which the sleeve vocabulary prints as "Français,
        // Anglais".
        ajoute("langues", QStringLiteral("0001"));
        ajoute("soustitres", QStringLiteral("00"));
    }
    ajoute("coffret", QStringLiteral("0"));
    ajoute("coffret_nb", QStringLiteral("1"));
    // This column depends on the kind: the copy flag for a DVD, "6" for a 4K Blu-Ray, "0" for the
    // rest.
    ajoute("face", genre == RapideDvd ? un(o.copie) : (en4K ? QStringLiteral("6") : QStringLiteral("0")));
    ajoute("repaint", QStringLiteral("0"));
    ajoute("en3D", un(en3D));
    ajoute("en4K", un(en4K));
    ajoute("notec", k7 ? QStringLiteral("0") : QStringLiteral("10"));
    ajoute("dtajout", SecondesAchat(achat));
    // One placeholder per column, counted once the list is complete, so the statement always fits
    // the values.
    QStringList marques(colonnes.size(), QStringLiteral("?"));
    db.execute(QStringLiteral("INSERT INTO k7 ([%1]) VALUES (%2)").arg(colonnes.join(QStringLiteral("], [")), marques.join(QStringLiteral(", "))),
               valeurs, Dao::FailOnError);

    // The stamp kept on the film is spelled in its own way: "Blu-Ray 4K 3D" here, where motRapide
    // gives "Blu-Ray 4K3D".
    QString marque = QLatin1String(kind(genre).nom);
    if (genre == RapideBluRay)
        marque = en4K && en3D ? QStringLiteral("Blu-Ray 4K 3D")
                 : en3D       ? QStringLiteral("Blu-Ray 3D")
                 : en4K       ? QStringLiteral("Blu-Ray 4K")
                              : QStringLiteral("Blu-Ray");
    // Runs after the insert, so an insert that throws leaves the film's flag untouched.
    marqueFilm(db, titre, kind(genre).drapeau, marque);
    return true;
}

bool AjouteDivxRapide(Dao::Database &db, const QString &titre, const QString &titreDisque, const OptionsRapides &o)
{
    if (!filmExiste(db, titre))
        return false;
    // All four start at "0", which is what an SD disc keeps.
    QString hd = QStringLiteral("0"), hdLight = QStringLiteral("0"), en4K = QStringLiteral("0"),
            en4KLight = QStringLiteral("0");
    if (o.qualite == RapideHD || o.qualite == RapideHDLight) {
        // The editor's resolution codes: 4 2160, 3 1080, 2 720, 1 (480) when none is chosen.
        hd = QString::number(o.resolution >= Rapide2160 && o.resolution <= Rapide720 ? 4 - o.resolution : 1);
        hdLight = un(o.qualite == RapideHDLight);
    } else if (o.qualite == Rapide4K || o.qualite == Rapide4KLight) {
        // hd stays "0" for 4K, and the stamp chosen further down relies on that to tell the two
        // families apart.
        en4K = QStringLiteral("1");
        en4KLight = un(o.qualite == Rapide4KLight);
    }
    // An empty disc title means the film has a disc to itself: d_tcd1 is then 0, and otherwise
    // DisqueMultiTitre.
    const QString disque = Basic::Trim(titreDisque);
    const QString achat = aujourdhui();
    db.execute(QStringLiteral("INSERT INTO divx (d_titre, d_titre_dvd, d_tcd1, d_tcd2, d_nbcd, d_aq, d_vo, d_ficname, "
                              "d_path, d_tfic, d_divers, d_dt, repaint, hd, hdLight, en4K, en4kLight, dtajout) "
                              "VALUES (?, ?, ?, 0, 1, '5', '0', '', '', '', '', ?, '0', ?, ?, ?, ?, ?)"),
               {titre, disque, disque.isEmpty() ? 0 : int(DisqueMultiTitre), achat, hd, hdLight, en4K, en4KLight,
                SecondesAchat(achat)},
               Dao::FailOnError);
    QString marque = QStringLiteral("DivX");
    // The stamp is worked out from the values just written rather than from the options, so it
    // agrees with the row.
    if (en4K == QLatin1String("1"))
        marque = en4KLight == QLatin1String("1") ? QStringLiteral("DivX 4KLight") : QStringLiteral("DivX 4K");
    else if (hd != QLatin1String("0"))
        marque = hdLight == QLatin1String("1") ? QStringLiteral("DivX HDLight") : QStringLiteral("DivX HD");
    marqueFilm(db, titre, "divx", marque);
    return true;
}

BilanRapide CreeSupportsRapides(Dao::Database &db, int genre, const QStringList &titres, bool commun, int premier,
                                const OptionsRapides &o, const QString &titreDisque,
                                const std::function<void(int, const QString &, int)> &avant)
{
    BilanRapide b;
    const bool numerote = genre != RapideDivx;
    b.premier = numerote ? premier : 0;
    // A disc title has a meaning only for a shared DivX. In the other cases it is dropped, which
    // makes AjouteDivxRapide write a single-film disc.
    b.titreDisque = genre == RapideDivx && commun ? Basic::Trim(titreDisque) : QString();
    // Used for checks made before any write, so a refusal means that nothing has changed in the
    // database.
    const auto refuse = [&](const QString &texte) {
        b.erreur = true;
        b.message = texte;
        return b;
    };
    if (!BaseEnEcriture)
        return refuse(QStringLiteral("La base est ouverte en lecture seule : aucun support n'est créé."));
    if (commun && titres.size() > LimiteCommune(genre))
        return refuse(QStringLiteral("Un support commun reçoit au plus %1 films.").arg(LimiteCommune(genre)));
    // The last number is worked out from the full list: three separate films from 5 need up to 7,
    // a shared support only 5. Skipped films can make the real series shorter, never longer.
    if (numerote && (premier < 1 || premier + (commun ? 0 : int(titres.size()) - 1) > NumeroMaximum))
        return refuse(QStringLiteral("Les numéros de support vont de 1 à %1 : la série est pleine.").arg(NumeroMaximum));
    for (int i = 0; i < titres.size(); ++i) {
        const QString titre = Basic::Trim(titres.at(i));
        // Only the films written take a number or a place: a skipped title leaves no gap.
        const int numero = numerote ? (commun ? premier : premier + b.crees) : 0;
        // Films on a shared support are placed 1, 2, 3 in the order written; a film alone on its
        // support has place 1.
        const int ordre = commun ? b.crees + 1 : 1;
        // Checked here, before the callback, so that progress is not announced for a film about to
        // be skipped.
        if (!filmExiste(db, titre)) {
            b.sautes << titre;
            continue;
        }
        if (avant)
            avant(i, titre, numero);
        try {
            // One transaction per film ties the new support to the film's flag and stamp. Films
            // committed earlier stay when a later one fails.
            Dao::Transaction t(db);
            const bool fait = numerote ? AjouteSupportRapide(db, genre, titre, numero, ordre, o)
                                       : AjouteDivxRapide(db, titre, b.titreDisque, o);
            t.commit();
            // The film was found above but no longer at the time of writing. Nothing was written
            // for it, so its number goes to the next film.
            if (!fait) {
                b.sautes << titre;
                continue;
            }
        } catch (const cv::Error &e) {
            // The first database error ends the series, and the films after it are not tried.
            b.erreur = true;
            b.message = QStringLiteral("La création s'est arrêtée sur « %1 » : %2 (erreur %3).")
                            .arg(titre, e.description())
                            .arg(e.number());
            break;
        }
        b.dernier = numero;
        // Counted only after the commit. The next number and place come from this count, so it
        // must not move for a film that failed or was skipped.
        ++b.crees;
    }
    // Set even when the series stopped on an error, because the films already created have changed
    // the base.
    if (b.crees > 0)
        SupportsModifies = true;
    const QString bilan = MessageBilan(genre, o, commun, b);
    // After an error, the report of what was created comes first and the error second; with
    // nothing to report, the error stands alone.
    b.message = b.erreur ? (bilan.isEmpty() ? b.message : bilan + QStringLiteral("\n\n") + b.message) : bilan;
    return b;
}

QString MessageBilan(int genre, const OptionsRapides &o, bool commun, const BilanRapide &b)
{
    const int n = b.crees;
    // With nothing created, a message appears only if titles were skipped; otherwise the empty
    // text leaves room for an error message.
    if (n == 0)
        return b.sautes.isEmpty() ? QString() : QStringLiteral("Aucun support n'a été créé.");
    const QString label = LibelleSupport(genre, o);
    const QString f = QString::number(b.premier);
    // Numbers follow one another without gaps, so the last is found by counting: 3 supports from
    // 12 end at 14. The DivX and shared texts do not use it.
    const QString dernier = QString::number(b.premier + n - 1);
    QString m;
    if (commun) {
        // The tape has its own sentences because "K7" is feminine in French ("La K7", "créée"),
        // while the other kinds share the masculine ones.
        if (genre == RapideK7)
            m = QStringLiteral(" La K7 n°%1 a été créée avec %2 films.").arg(f).arg(n);
        else if (genre == RapideDivx)
            m = QStringLiteral(" Le DVD multi-titres DivX '%1' a été créé avec %2 films.").arg(b.titreDisque).arg(n);
        else
            m = QStringLiteral(" Le %1 n°%2 a été créé avec %3 films.").arg(label, f).arg(n);
    } else if (n == 1) {
        if (genre == RapideK7)
            m = QStringLiteral("La K7 n°%1 a été créée avec succès.").arg(f);
        else if (genre == RapideDivx)
            m = QStringLiteral("Le %1 a été créé avec succès.").arg(label);
        else
            m = QStringLiteral("Le %1 n°%2 a été créé avec succès.").arg(label, f);
    } else if (genre == RapideK7) {
        m = QStringLiteral("%1 K7 ont été créées avec succès.\nDu n°%2 au n°%3.").arg(n).arg(f, dernier);
    } else if (genre == RapideDivx) {
        m = QStringLiteral("%1 %2 ont été créés avec succès.").arg(n).arg(label);
    } else {
        m = QStringLiteral("%1 %2 ont été créés avec succès.\nDu n°%3 au n°%4.").arg(n).arg(label, f, dernier);
    }
    // Skipped titles are listed after the success text, so a partly completed series shows both.
    if (!b.sautes.isEmpty())
        m += QStringLiteral("\n\nFilm(s) absent(s) de la base, non traité(s) : ") + b.sautes.join(QStringLiteral(", "));
    return m;
}

} // namespace Videotheque::supports
