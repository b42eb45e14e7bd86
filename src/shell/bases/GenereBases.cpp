// Builds the bases the program delivers in its Lib folder: the first-use base
// "BDD_Principale.mdb" (the schema and the one starting film) and the reference bases
// "BDD_Tessel.mdb" and "BDD_Brume.mdb". Run by the build.
#include "Engine.h"
#include "Error.h"
#include "Films.h"
#include "Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <functional>

namespace {

// Built beside the target and renamed, so that a failed run leaves no half-made base.
void Construit(const QString &cible, const std::function<void(Dao::Database &)> &remplit)
{
    const QString provisoire = cible + QStringLiteral(".tmp");
    QFile::remove(provisoire);
    {
        auto db = Dao::Database::create(provisoire);
        Schema::Cree(*db);
        Schema::RemplitTablesFixes(*db);
        remplit(*db);
        db->close();
    }
    QFile::remove(cible);
    if (!QFile::rename(provisoire, cible))
        throw cv::Error(3051, QStringLiteral("cannot write ") + cible);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: cv_bases_depart <Lib folder>\n";
        return 2;
    }
    const QDir lib(args.at(1));
    try {
        Construit(lib.filePath(QStringLiteral("BDD_Principale.mdb")), [](Dao::Database &db) { Schema::AjouteFilmModele(db); });
        Construit(lib.filePath(QStringLiteral("BDD_Tessel.mdb")),
                  [](Dao::Database &db) { BasesDepart::AjouteFilms(db, BasesDepart::FilmsTessel()); });
        Construit(lib.filePath(QStringLiteral("BDD_Brume.mdb")),
                  [](Dao::Database &db) { BasesDepart::AjouteFilms(db, BasesDepart::FilmsBrume()); });
    } catch (const cv::Error &e) {
        err << "start bases: " << e.number() << " " << e.description() << "\n";
        return 1;
    }
    return 0;
}
