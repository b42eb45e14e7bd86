#include "Noms.h"

#include "JetText.h"
#include "Recordset.h"

namespace Videotheque {

QString CleNom(const QString &nom)
{
    return nom.trimmed().toCaseFolded();
}

bool MemeNom(const QString &a, const QString &b)
{
    return OrdreNoms::CompareNoms(a.trimmed(), b.trimmed()) == 0;
}

bool ChercheNom(Dao::Recordset &rs, const QString &colonne, const QString &nom)
{
    rs.seek(QStringLiteral("="), {cv::Value(nom)});
    if (rs.noMatch())
        return false;
    // The index finds every row whose name folds to the same letters; walk them for the one
    // that differs by letter case only.
    for (; !rs.eof(); rs.moveNext()) {
        const cv::Value v = rs.value(colonne);
        const QString lu = v.isNull() || v.isEmpty() ? QString() : v.toString();
        if (Dao::compareText(lu, nom) != 0)
            break;
        if (MemeNom(lu, nom))
            return true;
    }
    return false;
}

} // namespace Videotheque
