#include "Collections.h"

#include "Basic.h"
#include "Engine.h"
#include "Videotheque.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace Videotheque {
namespace {

const QString Separateur = QStringLiteral("  |  ");

// Fields as Basic's `Input #` reads them: separated by commas or line ends, blanks around an
// unquoted field dropped, a quoted field taken as it stands.
QStringList champs(const QString &texte)
{
    QStringList resultat;
    qsizetype i = 0;
    const qsizetype n = texte.size();
    while (i < n) {
        while (i < n && (texte[i] == QLatin1Char(' ') || texte[i] == QLatin1Char('\t')))
            ++i;
        if (i >= n)
            break;
        if (texte[i] == QLatin1Char('\r') || texte[i] == QLatin1Char('\n')) {
            ++i;
            continue;
        }
        QString champ;
        if (texte[i] == QLatin1Char('"')) {
            const qsizetype fin = texte.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = fin < 0 ? n : fin;
            champ = texte.mid(i + 1, stop - i - 1);
            i = stop + 1;
            while (i < n && texte[i] != QLatin1Char(',') && texte[i] != QLatin1Char('\n'))
                ++i;
        } else {
            const qsizetype debut = i;
            while (i < n && texte[i] != QLatin1Char(',') && texte[i] != QLatin1Char('\n') && texte[i] != QLatin1Char('\r'))
                ++i;
            champ = texte.mid(debut, i - debut).trimmed();
        }
        resultat << champ;
        if (i < n && texte[i] == QLatin1Char(','))
            ++i;
    }
    return resultat;
}

// The base's file as the data folder spells it, or nothing.
QString fichierPresent(const QString &nom)
{
    const QString trouve = Basic::TrouveFichier(RepData, nom);
    return trouve.isEmpty() ? QString() : QFileInfo(trouve).fileName();
}

} // namespace

QString ElementBase(const QString &nom, long nbFilms, const QString &sauvegarde, const QString &fichier,
                    bool toujoursPluriel)
{
    const QString compte = nbFilms < 0 ? QStringLiteral("base illisible")
                                       : QString::number(nbFilms) + QStringLiteral(" film")
                                             + (toujoursPluriel || nbFilms > 1 ? QStringLiteral("s") : QString());
    return nom + QString(30, QLatin1Char(' ')) + Separateur + compte + Separateur + QStringLiteral("Sauvegarde : ")
           + sauvegarde + QString(50, QLatin1Char(' ')) + QLatin1Char('|') + fichier;
}

std::optional<Descripteur> LitDescripteur(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QStringList liste = champs(Basic::LitTexte(f.readAll()));
    if (liste.isEmpty())
        return std::nullopt;
    Descripteur d;
    for (qsizetype i = 0; i < liste.size(); i += 2) {
        d.nom = liste[i];
        if (i + 1 < liste.size())
            d.sauvegarde = liste[i + 1];
    }
    return d;
}

long CompteFilms(const QString &cheminBase)
{
    try {
        auto db = Dao::Database::open(cheminBase, Dao::OpenMode::ReadOnly);
        long n = 0;
        {
            auto rs = db->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
            n = rs->recordCount();
        }
        db->close();
        return n;
    } catch (const cv::Error &) {
        return -1;
    }
}

ListeDeBases ListeBases(FenetreBases fenetre)
{
    ListeDeBases liste;
    const QDir dossier(RepData);
    const QStringList descripteurs =
        dossier.entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &dat : descripteurs) {
        const QString fichier = fichierPresent(dat.left(dat.size() - 4) + QStringLiteral(".mdb"));
        if (fichier.isEmpty())
            continue;
        // A descriptor with no field still lists its base, under its file name.
        Descripteur d = LitDescripteur(dossier.filePath(dat))
                            .value_or(Descripteur{QFileInfo(fichier).completeBaseName(), QString()});
        if (fenetre == FenetreBases::Newmov && d.nom.trimmed().toUpper() == NomBase.trimmed().toUpper())
            continue;
        liste.elements << ElementBase(d.nom, CompteFilms(dossier.filePath(fichier)), d.sauvegarde, fichier);
    }

    if (fenetre == FenetreBases::Newmov) {
        for (const QString &reference : {QStringLiteral("Tessel"), QStringLiteral("Brume")}) {
            const QString nom = QStringLiteral("BDD_") + reference.toUpper() + QStringLiteral(".MDB");
            const QString present = fichierPresent(nom);
            if (present.isEmpty())
                continue;
            // The name as the folder spells it, so that the caller opens it as it is.
            liste.elements << ElementBase(reference, CompteFilms(dossier.filePath(present)),
                                          QStringLiteral("00/00/0000"), present, true);
        }
        if (!liste.elements.isEmpty())
            liste.choisi = 0;
        return liste;
    }

    const QString debut = NomBase.toUpper() + QLatin1Char(' ');
    for (qsizetype i = 0; i < liste.elements.size(); ++i) {
        if (liste.elements[i].left(debut.size()).toUpper() == debut) {
            liste.choisi = int(i);
            break;
        }
    }
    return liste;
}

} // namespace Videotheque
