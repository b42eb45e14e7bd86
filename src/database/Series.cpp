/*
 * Decides which `k7` column numbers a disc kind, and shifts the places of films sharing a support
 * when one is inserted. The series test and the column choice are separate: the first reads the
 * rows, the second only the NumBluRaySepares and NumDVDHDSepares settings. Renumbering walks an
 * index to collect the new places, then writes them in one transaction. All queries go through the
 * shared BaseFilms, which must be open.
 */
#include "Series.h"

#include "Videotheque.h"

#include "Basic.h"

#include <utility>
#include <vector>

namespace Videotheque {

namespace {

struct GenreRenumerotation
{
    const char *index;
    const char *colonne;
    const char *id1;
    const char *id2; // second id of the kind, or null
};

// Rows must stay in the order of RenumK7 to RenumDVDHD, since the kind less RenumK7 is the
// position: RenumBluRay, 3, takes genres[2]. A kind outside that range gives null.
const GenreRenumerotation *genreRenumerotation(short genre)
{
    static const GenreRenumerotation genres[] = {
        {"k7ordre", "num", "1", "2"},
        {"dvdordre", "numdvd", "5", nullptr},
        {"dvdbrordre", "numdvdbr", "7", nullptr},
        {"dvdhdordre", "numdvdhd", "6", nullptr},
    };
    if (genre < RenumK7 || genre > RenumDVDHD)
        return nullptr;
    return &genres[genre - RenumK7];
}

bool auMoinsUneLigne(const QString &sql)
{
    auto rs = BaseFilms->openRecordset(sql, Dao::RecordsetType::Snapshot);
    return !rs->eof();
}

} // namespace

bool SeriePropre(short genre)
{
    const QString colonne = genre == 1 ? QStringLiteral("numdvdbr") : QStringLiteral("numdvdhd");
    const QString code = genre == 1 ? QStringLiteral("7") : QStringLiteral("6");
    // A base kept on a layout older than the own series has no number in them.
    const bool colonnePresente = !BaseFilms->absentColumn(QStringLiteral("k7"), colonne);
    // The column test comes first so that the query never names a missing column. Example for kind
    // 1: a Blu-Ray with numdvd 12 and no numdvdbr above 0 fails here, then makes the line below
    // return false.
    if (colonnePresente && auMoinsUneLigne(QStringLiteral("select %1,id from k7 where id='%2' and %1>0").arg(colonne, code)))
        return true;
    return !auMoinsUneLigne(QStringLiteral("select numdvd,id from k7 where id='%1' and numdvd>0").arg(code));
}

// Takes both the kinds of SeriePropre (1, 2) and the `id` values stored in `k7` (7, 6).
QString ColonneNumero(short genre)
{
    switch (genre) {
    case 1:
    case 7:
        return NumBluRaySepares ? QStringLiteral("numdvdbr") : QStringLiteral("numdvd");
    case 2:
    case 6:
        return NumDVDHDSepares ? QStringLiteral("numdvdhd") : QStringLiteral("numdvd");
    default:
        return {};
    }
}

void RenumeroteOrdre(short numero, short ordreDepart, const QString &titre, short genre)
{
    Q_UNUSED(titre); // every caller passes TitreEnCours, which is what is left out
    const GenreRenumerotation *g = genreRenumerotation(genre);
    if (!g || !BaseEnEcriture)
        return;
    auto rs = BaseFilms->openRecordset(QStringLiteral("k7"), Dao::RecordsetType::Table);
    if (rs->eof())
        return;
    const QString colonne = QLatin1String(g->colonne);
    rs->setIndex(QLatin1String(g->index));
    // Lands on the first row numbered `numero` or higher; if that number is absent, the loop below
    // stops at once and nothing is written.
    rs->seek(QStringLiteral(">="), {int(numero)});
    if (rs->noMatch())
        return;

    // Rows are collected first and rewritten afterwards: a new place moves a row along the
    // index being walked. No bound on their number, whatever a support is meant to hold.
    const QString titreCourant = Basic::Trim(TitreEnCours);
    std::vector<std::pair<Dao::Bookmark, int>> places;
    int prochain = ordreDepart;
    for (; !rs->eof() && rs->value(colonne).toLongLong() == numero; rs->moveNext()) {
        const QString id = rs->value(QStringLiteral("id")).toString();
        // Skipped, not ended: other kinds can share the number, such as a Blu-Ray that holds a
        // numdvd.
        if (id != QLatin1String(g->id1) && !(g->id2 && id == QLatin1String(g->id2)))
            continue;
        const cv::Value ordre = rs->value(QStringLiteral("ordre"));
        if (ordre.isBlank() || ordre.toLongLong() < ordreDepart)
            continue;
        if (Basic::Trim(rs->value(QStringLiteral("titre")).toString()) == titreCourant)
            continue;
        // Places are handed out without gaps. With ordreDepart 2, other films at 1, 2 and 5 end at
        // 1, 3 and 4: the first is skipped above, the rest take ++prochain.
        places.emplace_back(rs->bookmark(), ++prochain);
    }
    if (places.empty())
        return;

    // All places change or none do; the error still reaches the caller after the rollback.
    BaseFilms->beginTrans();
    try {
        for (const auto &[signet, ordre] : places) {
            rs->setBookmark(signet);
            rs->edit();
            rs->setValue(QStringLiteral("ordre"), ordre);
            rs->update();
        }
        BaseFilms->commitTrans();
    } catch (...) {
        BaseFilms->rollback();
        throw;
    }
}

} // namespace Videotheque
