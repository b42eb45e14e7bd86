/*
 * Supplies the title and support routines with their context: the current film of RsFilms, the
 * open base and the number series settings. SupportsFilmCourant gathers what the `k7` and `divx`
 * tables hold for the film, and both list functions format that one result. RsFilms must therefore
 * stand on the wanted film before these are called.
 */
#include "FicheCourante.h"

#include "AffichageFicheOutils.h"
#include "ArticlesTitres.h"
#include "Basic.h"
#include "Series.h"
#include "Videotheque.h"

namespace Videotheque {

QString TitreNu(const QString &titre)
{
    return TitreNu(titre, detail::ouvert(RsFilms).value(QStringLiteral("annee")));
}

cv::Value LibelleSupport(const cv::Value &code, const cv::Value &en3D, const cv::Value &face, const cv::Value &hd,
                         const cv::Value &num, const cv::Value &numcdv, const cv::Value &numdvd,
                         const cv::Value &numdvdbr, const cv::Value &numdvdhd, const cv::Value &en4KDisque,
                         const cv::Value &hdLight, const cv::Value &en4KFichier, const cv::Value &en4kLight)
{
    return LibelleSupport(code, en3D, face, hd, num, numcdv, numdvd, numdvdbr, numdvdhd, en4KDisque, hdLight,
                          en4KFichier, en4kLight, SeriesSeparees{NumDVDHDSepares, NumBluRaySepares});
}

SupportsDuFilm SupportsFilmCourant()
{
    Dao::Recordset &film = detail::ouvert(RsFilms);
    // The title is the link to `k7`, passed to the index as the film's row holds it.
    const cv::Value titre = film.value(QStringLiteral("titre"));
    // The number column of each kind "1" to "7".
    const std::array<QString, 7> colonnes{QStringLiteral("num"),   QStringLiteral("num"),
                                          QStringLiteral("numcdv"), QStringLiteral("numcdv"),
                                          QStringLiteral("numdvd"), ColonneNumero(2),
                                          ColonneNumero(1)};
    SupportsDuFilm supports;
    {
        auto k7 = detail::base().openRecordset(QStringLiteral("k7"), Dao::RecordsetType::Table);
        k7->setIndex(QStringLiteral("idtitre"));
        for (std::size_t i = 0; i < colonnes.size(); ++i) {
            // The index key is the kind, then the title: position 0 seeks kind "1", position 6
            // kind "7". The order of `colonnes` must follow the kinds, or a number would be read
            // from another support's column.
            k7->seek(QStringLiteral("="), {QString::number(i + 1), titre});
            // A kind without a row leaves its slot as it was initialised.
            if (!k7->noMatch())
                supports.numeros[i] = k7->value(colonnes[i]);
        }
    }
    supports.fichierVideo = film.value(QStringLiteral("divx")).toString() == QLatin1String("1");
    // The `divx` table is opened only when the film has a video file, so a leftover row cannot
    // make an absent file count as HD.
    supports.fichierVideoHD = supports.fichierVideo && DivXEnHD(titre);
    return supports;
}

cv::Value ListeSupports()
{
    return ListeSupports(SupportsFilmCourant());
}

cv::Value ListeSupportsNumeros()
{
    return ListeSupportsNumeros(SupportsFilmCourant());
}

bool DivXEnHD(const cv::Value &titre)
{
    auto divx = detail::base().openRecordset(QStringLiteral("divx"), Dao::RecordsetType::Table);
    // An empty table answers at once, before any index is set or sought.
    if (divx->eof())
        return false;
    divx->setIndex(QStringLiteral("divxtitre"));
    divx->seek(QStringLiteral("="), {Basic::Trim(titre.toString())});
    // The row is read only after a match; a title without a row is not HD.
    return !divx->noMatch() && QualiteSuperieureAZero(divx->value(QStringLiteral("hd")));
}

} // namespace Videotheque
