// Imports every film of a source into a base, emptying it first with every option on, and,
// when asked, dies by SIGKILL just before the n-th disk write (CrashVfs.h). Without a kill it
// prints "ecritures=<count>" and ends normally.
//
//   cv_import_child <base> <source> <n>
#include "CrashVfs.h"

#include "Engine.h"
#include "ExecutionImport.h"
#include "Videotheque.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <numeric>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 4)
        return 3;
    cvtest::InstalleCoupure(std::atol(argv[3]));
    const QFileInfo base(QString::fromLocal8Bit(argv[1]));
    Videotheque::RepData = base.absolutePath() + QLatin1Char('/');
    Videotheque::RepUtilisateur = Videotheque::RepData;
    Videotheque::FichierBase = base.fileName();
    try {
        Videotheque::BaseFilms = Dao::Database::open(base.absoluteFilePath());
        const auto ouverture = Importation::LitSource(QString::fromLocal8Bit(argv[2]));
        if (!ouverture.ok)
            return 5;
        Importation::OptionsImport o;
        o.supports = o.divx = o.prets = o.notes = o.vu = true;
        o.vider = true;
        std::vector<int> films(size_t(ouverture.source.nbFilms()));
        std::iota(films.begin(), films.end(), 0);
        const auto r = Importation::ImporteFilms(ouverture.source, o, films);
        if (!r.termine)
            return 6;
    } catch (const cv::Error &e) {
        std::fprintf(stderr, "erreur %ld : %s\n", e.number(), e.what());
        return 4;
    }
    Videotheque::BaseFilms.reset();
    std::printf("ecritures=%ld\n", cvtest::EcrituresFaites());
    return 0;
}
