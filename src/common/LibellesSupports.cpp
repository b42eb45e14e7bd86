/*
 * Builds the French words for a film's supports from codes, flags and numbers passed as arguments,
 * with no state of its own. Small private helpers choose the words and add the numbers, and the
 * public functions pick the helper and the number column by kind. Flags are compared as exact
 * texts, so a value that no test expects falls through to a default or an empty result and raises
 * nothing. The lists for one film share a single builder, with or without numbers.
 */
#include "LibellesSupports.h"

#include <QStringList>

namespace Videotheque {

namespace {

// Flags are compared as texts; a Null never equals anything (an If on Null is false).
bool vaut(const cv::Value &v, const char *texte)
{
    return !v.isNull() && v.toString() == QLatin1String(texte);
}

// A Null number reads as the empty text, so the label then stops after the sign: «K7 n°».
QString numero(const QString &libelle, const cv::Value &n)
{
    return libelle + QStringLiteral(" n°") + n.toString();
}

// Both flags must be exactly "0" or "1". With a Null in either one no test holds, and the label
// made from the empty word is only « n°25».
QString motBluRay(const cv::Value &en4K, const cv::Value &en3D)
{
    if (vaut(en4K, "0") && vaut(en3D, "0"))
        return QStringLiteral("Blu-Ray");
    if (vaut(en4K, "0") && vaut(en3D, "1"))
        return QStringLiteral("Blu-Ray 3D");
    if (vaut(en4K, "1") && vaut(en3D, "0"))
        return QStringLiteral("Blu-Ray 4K");
    if (vaut(en4K, "1") && vaut(en3D, "1"))
        return QStringLiteral("Blu-Ray 4K 3D");
    return {};
}

// The order decides when several flags are set: `hd` "1", `hdLight` "1" and `en4K` "1" give «DivX
// HDLight», while the same row with `hdLight` "0" and `en4kLight` "0" gives «DivX 4K», not «DivX
// HD».
QString motFichierVideo(const cv::Value &hd, const cv::Value &hdLight, const cv::Value &en4K,
                        const cv::Value &en4kLight)
{
    if (QualiteSuperieureAZero(hd) && vaut(hdLight, "1"))
        return QStringLiteral("DivX HDLight");
    if (vaut(en4K, "1") && vaut(en4kLight, "0"))
        return QStringLiteral("DivX 4K");
    if (vaut(en4K, "1") && vaut(en4kLight, "1"))
        return QStringLiteral("DivX 4KLight");
    if (QualiteSuperieureAZero(hd) && vaut(hdLight, "0"))
        return QStringLiteral("DivX HD");
    return QStringLiteral("DivX");
}

// The words of the printed lists, kind "1" to "7".
constexpr const char *MotsListe[7] = {"K7", "K7", "CDV", "CDV", "DVD", "DVDHD", "DVDBR"};

cv::Value composeListe(const SupportsDuFilm &supports, bool avecNumeros)
{
    QStringList entrees;
    for (std::size_t i = 0; i < supports.numeros.size(); ++i) {
        // Tests whether the film has a row of this kind, not whether the number is Null: a row
        // with a Null number is still listed, as «{K7 }» when numbers are asked for.
        if (!supports.numeros[i])
            continue;
        QString entree = QLatin1String(MotsListe[i]);
        if (avecNumeros)
            entree += QLatin1Char(' ') + supports.numeros[i]->toString();
        entrees << QLatin1Char('{') + entree + QLatin1Char('}');
    }
    // The video file has no number in either list, and `fichierVideoHD` counts only when
    // `fichierVideo` is set.
    if (supports.fichierVideo)
        entrees << (supports.fichierVideoHD ? QStringLiteral("{DivX HD}") : QStringLiteral("{DivX}"));
    // The blank is put before the joined text, so a film without entries gives exactly one blank.
    return QLatin1Char(' ') + entrees.join(QStringLiteral(", "));
}

} // namespace

// A text comparison, not a numeric one: "1" and "10" are above "0", but "-1" is not, because the
// minus sign sorts before the digits.
bool QualiteSuperieureAZero(const cv::Value &hd)
{
    // Null and Empty read as the empty text, which sorts before "0".
    return hd.toString() > QLatin1String("0");
}

cv::Value LibelleSupport(const cv::Value &code, const cv::Value &en3D, const cv::Value &face,
                         const cv::Value &hd, const cv::Value &num, const cv::Value &numcdv,
                         const cv::Value &numdvd, const cv::Value &numdvdbr,
                         const cv::Value &numdvdhd, const cv::Value &en4KDisque,
                         const cv::Value &hdLight, const cv::Value &en4KFichier,
                         const cv::Value &en4kLight, SeriesSeparees series)
{
    const QString genre = code.toString();
    if (genre == QLatin1String("1"))
        return numero(QStringLiteral("K7"), num);
    if (genre == QLatin1String("2"))
        return numero(QStringLiteral("K7Vo"), num);
    if (genre == QLatin1String("3"))
        return numero(QStringLiteral("CDV"), numcdv);
    if (genre == QLatin1String("4"))
        return numero(QStringLiteral("CDVVo"), numcdv);
    if (genre == QLatin1String("5")) {
        // A pressed disc has `face` "0"; a Null face counts as one.
        const bool copie = !face.isNull() && !vaut(face, "0");
        return numero(copie ? QStringLiteral("DVDCopie") : QStringLiteral("DVD"), numdvd);
    }
    // The number must come from the series in use: when these discs have no series of their own,
    // they are numbered among the DVDs.
    if (genre == QLatin1String("6"))
        return numero(QStringLiteral("DVD HD"), series.dvdHd ? numdvdhd : numdvd);
    if (genre == QLatin1String("7"))
        return numero(motBluRay(en4KDisque, en3D), series.bluRay ? numdvdbr : numdvd);
    if (genre == QLatin1String("8"))
        return motFichierVideo(hd, hdLight, en4KFichier, en4kLight);
    return {};
}

cv::Value LibelleSupportPret(qint16 code, qint16 article)
{
    // These codes are not the kinds "1" to "7" used above: 2 is a CDV here, but a tape there.
    static const char *const mots[] = {"K7", "CDV", "DVD", "DVDHD", "DVDBR", "DivX"};
    // Keeps `code - 1` within the six words.
    if (code < 1 || code > 6)
        return {};
    const QString mot = QLatin1String(mots[code - 1]);
    if (article != 1)
        return mot;
    return (code == 1 ? QStringLiteral("La ") : QStringLiteral("Le ")) + mot;
}

cv::Value ListeSupports(const SupportsDuFilm &supports)
{
    return composeListe(supports, false);
}

cv::Value ListeSupportsNumeros(const SupportsDuFilm &supports)
{
    return composeListe(supports, true);
}

} // namespace Videotheque
