/*
 * Reads what a sleeve prints from the tables movie and k7 and returns it as plain structures.
 * LitFilmJaquette fills the film's record and the line of its disc; LitFilmCassette builds on that
 * result, adds the fields of the tape sleeve and puts the cassette's line in place of the disc's.
 * The k7 readers seek the first row of a title and walk on while the title stays the same, so the
 * last matching row wins. A title absent from movie comes back with `trouve` false and only its
 * titles filled.
 */
#include "JaqDblFilms.h"

#include "ArticlesTitres.h"
#include "Basic.h"
#include "Database.h"
#include "FormatsTexte.h"
#include "JaqDblRoutines.h"
#include "Recordset.h"
#include "Series.h"
#include "Vocabulaire.h"

#include <QFileInfo>

namespace Jaquettes {

namespace {

QString texte(Dao::Recordset &rs, const char *champ)
{
    const cv::Value v = rs.value(QLatin1String(champ));
    return v.isNull() ? QString() : v.toString();
}

// A blank `b` leaves `a` as it is, separator included, so nested calls skip a gap: "France", ""
// and "Italie" give "France, Italie".
QString joint(const QString &a, const QString &b, const QString &sep = QStringLiteral(", "))
{
    return Basic::Trim(b).isEmpty() ? a : a + sep + b;
}

QString personne(Dao::Recordset &rs, const char *champ)
{
    const cv::Value v = rs.value(QLatin1String(champ));
    if (v.isNull())
        return QString();
    return Videotheque::InversePrenomNom(v).toString();
}

// The source of a DVD's copy, by its `face` code.
QString SourceDVD(const QString &code)
{
    static const char *const mots[] = {"Original",   "Copie",          "Source DivX", "Source ADSL",
                                       "Source TNT", "Source TNT Sat", "Source Sat",  "Source Câble"};
    // A code that is not a whole number from 0 to 7 gives an empty text, which the caller takes as
    // unknown.
    bool ok = false;
    const int c = Basic::Trim(code).toInt(&ok);
    return ok && c >= 0 && c < 8 ? QString::fromUtf8(mots[c]) : QString();
}

// The colourised-copy flag of a support row, "0" when empty.
QString repaint(Dao::Recordset &k7)
{
    return k7.value(QStringLiteral("repaint")).isNull() ? QStringLiteral("0") : texte(k7, "repaint");
}

} // namespace

// Answers for supports 5, 6 and 7 only; with another value no row matches and the result stays
// empty.
InfosDisque RecupInfosDisque(Dao::Database &base, const QString &titre, int iSupport)
{
    InfosDisque r;
    const QString cle = Basic::Trim(titre);
    auto k7 = base.openRecordset(QStringLiteral("k7"), Dao::RecordsetType::Table);
    k7->setIndex(QStringLiteral("titre"));
    k7->seek(QStringLiteral("="), {cle});
    if (k7->noMatch())
        return r;
    QString source;
    // Relies on the title index, which keeps the rows of one title together; the walk ends at the
    // first other title, case aside.
    for (; !k7->eof() && Basic::Trim(texte(*k7, "titre")).compare(cle, Qt::CaseInsensitive) == 0; k7->moveNext()) {
        const QString id = Basic::Trim(texte(*k7, "id"));
        if (iSupport == 5 && id == QLatin1String("5")) {
            // A null code counts as "0", so a DVD row without a source reads "Original".
            const QString face = k7->value(QStringLiteral("face")).isNull() ? QStringLiteral("0") : texte(*k7, "face");
            const QString stereo = k7->value(QStringLiteral("stereo")).isNull() ? QStringLiteral("0") : texte(*k7, "stereo");
            const QString mot = SourceDVD(face);
            if (!mot.isEmpty())
                source = mot; // an unknown code keeps the word of the title's previous DVD
            r.texte = Basic::Trim(source + QStringLiteral(" - ") + Mot(Liste::SonDVD, stereo));
            r.numero = k7->value(QStringLiteral("numdvd")).isNull() ? QStringLiteral("0") : texte(*k7, "numdvd");
            r.repaint = repaint(*k7);
        } else if ((iSupport == 6 && id == QLatin1String("6")) || (iSupport == 7 && id == QLatin1String("7"))) {
            // The column holding the number depends on the support; when none is known the number
            // stays empty.
            const QString colonne = Videotheque::ColonneNumero(static_cast<short>(iSupport));
            r.numero = colonne.isEmpty() ? QString() : texte(*k7, colonne.toLatin1().constData());
            r.texte = Basic::Trim(Mot(Liste::ResolutionHD, texte(*k7, "face")) + QStringLiteral(" - ")
                                  + Mot(Liste::SonHD, texte(*k7, "stereo")));
            r.repaint = repaint(*k7);
        }
    }
    return r;
}

FilmJaquette LitFilmJaquette(Dao::Database &base, const QString &titre, int iSupport,
                             const QString &repImages, bool sansAnneeTitre)
{
    FilmJaquette f;
    // The stored form is the key for the searches; the displayed title gets its article moved and
    // perhaps its year removed, and would no longer match the index.
    f.titreStocke = Basic::Trim(titre);
    f.titre = Videotheque::ArticleDevant(f.titreStocke);
    auto movie = base.openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    movie->setIndex(QStringLiteral("titre"));
    movie->seek(QStringLiteral("="), {f.titreStocke});
    if (movie->noMatch())
        return f;
    f.trouve = true;
    Dao::Recordset &m = *movie;
    f.annee = texte(m, "annee");
    // The year must be read before this, as it is what sansAnnee is given to remove.
    if (sansAnneeTitre)
        f.titre = sansAnnee(f.titre, f.annee);
    f.genres = joint(texte(m, "genre"), texte(m, "genre2"));
    f.couleur = m.value(QStringLiteral("coulnb")).toBool() ? QStringLiteral("noir et blanc") : QStringLiteral("couleurs");
    f.pays = joint(joint(texte(m, "pays"), texte(m, "pays2")), texte(m, "pays3"));
    f.realisateurs = joint(personne(m, "real"), personne(m, "real2"));
    f.compositeurs = joint(personne(m, "compositeur"), personne(m, "compo2"));
    f.titreVo = Basic::Trim(texte(m, "titre_vo"));
    f.duree = texte(m, "duree");
    f.avec = texte(m, "avec");
    f.roman = Basic::Trim(texte(m, "roman"));
    f.resume = texte(m, "resume");
    f.affiche = fichierAffiche(repImages, Basic::Trim(texte(m, "affiche")));
    f.versionK7 = texte(m, "k7");
    // Val turns the stored text into a number, so the three codes are compared by value and not by
    // spelling.
    const double k7 = Basic::Val(f.versionK7);
    if (k7 == 3 || k7 == 4 || k7 == 6)
        f.version = QStringLiteral("Version Originale");
    const InfosDisque d = RecupInfosDisque(base, f.titreStocke, iSupport);
    // A missing last word leaves a dangling dash: "Original - " is trimmed to "Original -", and
    // taking off two characters gives "Original".
    f.infosSupport = d.texte.endsWith(QLatin1Char('-')) ? d.texte.left(d.texte.size() - 2) : d.texte;
    f.numSupport = d.numero;
    return f;
}

InfosCassette RecupInfosCassette(Dao::Database &base, const QString &titre, const QString &versionK7, bool coupure)
{
    const QString version = Basic::Trim(versionK7);
    // An empty or "0" version means there is no cassette to look for, and the table is not opened.
    if (version.isEmpty() || version == QLatin1String("0"))
        return {};
    // The lambda holds `version` by reference, which is enough because LigneCassette calls it only
    // while it runs. The "!" marks where Face breaks the text into two rows.
    return LigneCassette(base, titre, [&version](const QString &id) { return id == version; },
                         coupure ? QStringLiteral("!") : QStringLiteral(" - "));
}

// `compte` receives each row's trimmed id and decides whether the row counts; each accepted row
// overwrites the one before.
InfosCassette LigneCassette(Dao::Database &base, const QString &titre, const std::function<bool(const QString &id)> &compte,
                            const QString &separateur)
{
    InfosCassette r;
    const QString cle = Basic::Trim(titre);
    auto k7 = base.openRecordset(QStringLiteral("k7"), Dao::RecordsetType::Table);
    k7->setIndex(QStringLiteral("titre"));
    k7->seek(QStringLiteral("="), {cle});
    if (k7->noMatch())
        return r;
    for (; !k7->eof() && Basic::Trim(texte(*k7, "titre")).compare(cle, Qt::CaseInsensitive) == 0; k7->moveNext()) {
        if (!compte(Basic::Trim(texte(*k7, "id"))))
            continue;
        const QStringList mots{Mot(Liste::SourceK7, texte(*k7, "source")), Mot(Liste::SystemeK7, texte(*k7, "system")),
                               Mot(Liste::FormatK7, texte(*k7, "formats")), Mot(Liste::SonK7, texte(*k7, "stereo")),
                               Mot(Liste::VersionK7, texte(*k7, "ld"))};
        const QString prix = Basic::Trim(texte(*k7, "prix"));
        // Five words a to e, separator "!", type "E180" and price 5 give "a - b - c - d - e!E180 5
        // €". The outer Trim removes the spaces left by an empty price or purchase field.
        r.texte = Basic::Trim(mots.join(QStringLiteral(" - ")) + separateur
                              + Basic::Trim(texte(*k7, "type_k7")) + QLatin1Char(' ')
                              + (prix.isEmpty() ? QString() : prix + QStringLiteral(" €")) + QLatin1Char(' ')
                              + Basic::Trim(texte(*k7, "achat")));
        r.numero = k7->value(QStringLiteral("num")).isNull() ? QStringLiteral("0") : texte(*k7, "num");
        r.repaint = repaint(*k7);
    }
    return r;
}

FilmJaquette LitFilmCassette(Dao::Database &base, const QString &titre, const QString &repImages,
                             bool sansAnneeTitre, bool coupure)
{
    // Support 0 matches no disc row, so the support text and number stay empty until the
    // cassette's are set below.
    FilmJaquette f = LitFilmJaquette(base, titre, 0, repImages, sansAnneeTitre);
    if (!f.trouve)
        return f;
    auto movie = base.openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    movie->setIndex(QStringLiteral("titre"));
    movie->seek(QStringLiteral("="), {f.titreStocke});
    // noMatch is not tested again: the same key was found just above, and a missing film has
    // already returned.
    Dao::Recordset &m = *movie;
    f.muet = Basic::Trim(texte(m, "muet")) == QLatin1String("1");
    // These fields hold the first value alone, where LitFilmJaquette joins several into one text.
    f.premierGenre = texte(m, "genre");
    f.realisateur = personne(m, "real");
    f.compositeur = personne(m, "compositeur");
    f.premierPays = texte(m, "pays");
    auto photo = [&](const char *champ) {
        const QString nom = Basic::Trim(texte(m, champ));
        if (nom.isEmpty() || nom.compare(QLatin1String("MOVET.BMP"), Qt::CaseInsensitive) == 0)
            return QString();
        const QString chemin = fichierAffiche(repImages, nom);
        // The path is kept only if it bears the file name asked for, case aside. Any other answer
        // counts as no photo, which Face uses to give the poster more room.
        return QFileInfo(chemin).fileName().compare(nom, Qt::CaseInsensitive) == 0 ? chemin : QString();
    };
    f.photo1 = photo("photo1");
    f.photo2 = photo("photo2");
    const InfosCassette c = RecupInfosCassette(base, f.titreStocke, texte(m, "k7"), coupure);
    f.infosSupport = c.texte.endsWith(QLatin1Char('-')) ? c.texte.left(c.texte.size() - 2) : c.texte;
    f.numSupport = c.numero;
    // Must follow the cassette lookup; a null flag arrives as "0" and so means not colourised.
    f.colorise = c.repaint == QLatin1String("1");
    return f;
}

// True when the title carries its own film's year in brackets: "Titre (1950)" passes if the record
// says 1950 and fails if it says 1951. An unknown title gives false.
bool TitreAvecAnnee(Dao::Database &base, const QString &titre)
{
    auto movie = base.openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    movie->setIndex(QStringLiteral("titre"));
    movie->seek(QStringLiteral("="), {Basic::Trim(titre)});
    if (movie->noMatch())
        return false;
    return titre.contains(QLatin1Char('(') + texte(*movie, "annee") + QLatin1Char(')'));
}

} // namespace Jaquettes
