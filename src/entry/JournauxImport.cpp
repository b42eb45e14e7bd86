/*
 * Appends lines to the two import logs in the user folder, or deletes a log when the text is "1",
 * and looks up country names in the active base. Failures stay silent here: a log that cannot be
 * opened or a database error ends in no line or an empty name.
 */
#include "JournauxImport.h"

#include "PageWeb.h"
#include "Videotheque.h"

#include <QFile>

namespace Newmov {

namespace {

void journal(const QString &fichier, const QString &texte, const QString &ligne)
{
    const QString chemin = Videotheque::RepUtilisateur + fichier;
    if (texte == QLatin1String("1")) {
        QFile::remove(chemin);
        return;
    }
    QFile f(chemin);
    if (!f.open(QIODevice::Append))
        return;
    f.write((ligne + QStringLiteral("\r\n")).toUtf8());
}

} // namespace

QString LigneZones(const QString &texte, const QString &a, const QString &b, const QString &c)
{
    constexpr int Zone = 14;
    QString ligne = texte;
    for (const QString &valeur : {a, b, c}) {
        // The zone start lies strictly beyond the text: a line of 20 characters is padded to 28,
        // and one of exactly 14 also goes to 28, so a blank always parts two values.
        const qsizetype debut = (ligne.size() / Zone + 1) * Zone;
        ligne = ligne.leftJustified(debut, QLatin1Char(' ')) + valeur;
    }
    return ligne;
}

void FicAjoutIgnore(const QString &texte)
{
    journal(FichierImportIgnores, texte, texte);
}

void FicAjoutOk(const QString &texte)
{
    const auto champ = [](int i) {
        const auto &c = Videotheque::ChampsPageWeb;
        // A missing list or slot gives an empty name, so the line is still written.
        return c && i < c->size() ? c->at(i) : QString();
    };
    journal(FichierImportOk, texte, LigneZones(texte, champ(14), champ(15), champ(16)));
}

QString RechercheLibellePays(const QString &code)
{
    if (code.trimmed().isEmpty() || !Videotheque::BaseFilms)
        return {};
    try {
        auto rs = Videotheque::BaseFilms->openRecordset(QStringLiteral("pays"), Dao::RecordsetType::Table);
        rs->setIndex(QStringLiteral("abv"));
        rs->seek(QStringLiteral("="), {cv::Value(code)});
        if (rs->noMatch())
            return {};
        const cv::Value lib = rs->value(QStringLiteral("lib_"));
        return lib.isNull() ? QString() : lib.toString();
    } catch (const cv::Error &) {
        return {};
    }
}

} // namespace Newmov
