// Builds the template base "BDD_Default.mdb" from the schema: every table, index and stored
// query, the one placeholder film a base needs to open, the country list and the six rating
// labels. Run by the build.
#include "Engine.h"
#include "Error.h"
#include "Schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: cv_gabarit <BDD_Default.mdb>\n";
        return 2;
    }
    const QString cible = args.at(1);
    // Built beside the target and renamed, so that a failed run leaves no half-made template.
    const QString provisoire = cible + QStringLiteral(".tmp");
    QFile::remove(provisoire);
    try {
        {
            auto db = Dao::Database::create(provisoire);
            Schema::Cree(*db);
            Schema::AjouteFilmModele(*db);
            Schema::RemplitTablesFixes(*db);
            db->close();
        }
        QFile::remove(cible);
        if (!QFile::rename(provisoire, cible)) {
            err << "cannot write " << cible << "\n";
            return 1;
        }
    } catch (const cv::Error &e) {
        err << "template base: " << e.number() << " " << e.description() << "\n";
        QFile::remove(provisoire);
        return 1;
    }
    return 0;
}
