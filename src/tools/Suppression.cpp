/*
 * Deletes one film with the rows tied to its title, or empties the movie table down to a single
 * placeholder film. Both functions run their statements inside one transaction, so a failing
 * statement rolls everything back and the exception goes on to the caller.
 */
#include "Suppression.h"

#include "Engine.h"

namespace Tools {

bool SupprimeFilm(Dao::Database &db, const QString &titre)
{
    db.beginTrans();
    try {
        // The film goes first because its row count tells whether the title exists: 0 ends the
        // call before any linked table is touched, while 2 films of the same title both go.
        const long films = db.execute(QStringLiteral("DELETE * FROM movie WHERE titre = ?"), {titre}, Dao::FailOnError);
        if (films == 0) {
            db.rollback();
            return false;
        }
        const char *const suites[] = {
            "DELETE * FROM k7 WHERE titre = ?",       "DELETE * FROM divx WHERE d_titre = ?",
            "DELETE * FROM histopret WHERE h_titre = ?", "DELETE * FROM listact WHERE titre = ?",
            "DELETE * FROM lstcompo WHERE titre = ?", "DELETE * FROM lstgenre WHERE titre = ?",
            "DELETE * FROM lstpays WHERE titre = ?",  "DELETE * FROM lstreal WHERE titre = ?",
        };
        // Kept out of the list because it binds the title twice: the film may stand on either side
        // of a link.
        db.execute(QStringLiteral("DELETE * FROM filmslies WHERE titre = ? OR titrelies = ?"), {titre, titre},
                   Dao::FailOnError);
        for (const char *sql : suites)
            db.execute(QString::fromLatin1(sql), {titre}, Dao::FailOnError);
        db.commitTrans();
    } catch (...) {
        // Also reached when the commit itself throws.
        db.rollback();
        throw;
    }
    return true;
}

void VideMdb(Dao::Database &db)
{
    db.beginTrans();
    try {
        db.execute(QStringLiteral("DELETE * FROM movie"), {}, Dao::FailOnError);
        // The two bound values fill titre and real, in that order. The six medium flags, k7 to
        // divx, are '0', so the support checks see no medium announced.
        db.execute(QStringLiteral("INSERT INTO movie (titre, titre_vo, real, real2, genre, genre2, compositeur, compo2, "
                                  "acteur1, acteur2, acteur3, acteur4, acteur5, acteur6, acteur7, acteur8, avec, annee, "
                                  "affiche, photo1, photo2, k7, cdv, dvd, dvdhd, dvdbr, divx, duree, pays, pays2, pays3, "
                                  "pret, audio_piste, audio_chksum, audio_compl, resume, note) VALUES (?, '', ?, '', "
                                  "'Logiciel', '', 'Inconnu', '', 'Inconnu', '', '', '', '', '', '', '', 'Inconnu', "
                                  "'2017', 'movet.bmp', '', '', '0', '0', '0', '0', '0', '0', '99', 'FRA', '', '', '0', "
                                  "0, 0, 0, '', '')"),
                   {QString::fromLatin1(TitreFilmVide), QStringLiteral("Velta, Cinaria")}, Dao::FailOnError);
        db.commitTrans();
    } catch (...) {
        db.rollback();
        throw;
    }
}

} // namespace Tools
