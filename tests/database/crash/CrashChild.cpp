// Runs one writing operation on a base and, when asked, dies by SIGKILL just before the n-th
// disk write (CrashVfs.h). Without a kill it prints "ecritures=<count>" and ends normally.
//
//   cv_crash_child <operation> <base> <n>
//
// Operations: ajout (a Text(5) column added to k7), suppression (k7.notec dropped), table (a
// table with a unique index created), ecriture (2000 films written in one transaction), compactage
// (the base compacted in place), miseajour (the schema upgrade, questions answered Yes/OK).
#include "CrashVfs.h"

#include "Dialogues.h"
#include "Engine.h"
#include "Upgrade.h"
#include "Videotheque.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

int Execute(const QString &operation, const QString &chemin)
{
    if (operation == QLatin1String("compactage")) {
        Dao::CompactInPlace(chemin);
        return 0;
    }
    if (operation == QLatin1String("miseajour")) {
        const QFileInfo f(chemin);
        Videotheque::RepData = f.absolutePath() + QLatin1Char('/');
        Videotheque::FichierBase = f.fileName();
        Videotheque::NomBase = QStringLiteral("Essai");
        Dialogues::Script script;
        script.repond(Dialogues::vbYes).repond(Dialogues::vbOK);
        return Videotheque::MiseANiveauBase() ? 0 : 2;
    }
    auto db = Dao::Database::open(chemin);
    if (operation == QLatin1String("ajout")) {
        db->appendField(QStringLiteral("k7"), Dao::FieldDef::text(QStringLiteral("essai"), 5));
    } else if (operation == QLatin1String("suppression")) {
        db->deleteField(QStringLiteral("k7"), QStringLiteral("notec"));
    } else if (operation == QLatin1String("table")) {
        db->execute(QStringLiteral("CREATE TABLE essai (code TEXT(5), libelle TEXT(40), nb LONG, "
                                   "CONSTRAINT code UNIQUE (code))"));
    } else if (operation == QLatin1String("ecriture")) {
        db->beginTrans();
        for (int i = 0; i < 2000; ++i)
            db->execute(QStringLiteral("INSERT INTO movie (titre, resume, vu, pg) VALUES (?, ?, '0', '0')"),
                        {QStringLiteral("Essai %1").arg(i), QString(900, QChar(u'a' + i % 26))});
        db->commitTrans();
    } else {
        return 3;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 4)
        return 3;
    cvtest::InstalleCoupure(std::atol(argv[3]));
    int rc = 0;
    try {
        rc = Execute(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    } catch (const cv::Error &e) {
        std::fprintf(stderr, "erreur %ld : %s\n", e.number(), e.what());
        return 4;
    }
    std::printf("ecritures=%ld\n", cvtest::EcrituresFaites());
    return rc;
}
