/*
 * Builds a "mailto:" link from the parts of a mail and hands it to the desktop, and words the
 * system's name for such mails. EnvoieMail relies on LienMail, which passes each optional field
 * through EncodeMailto.
 */
#include "Courriel.h"

#include "Systeme.h"

#include <QRegularExpression>
#include <QSysInfo>
#include <QUrl>

namespace cleCNRA {

QString EncodeMailto(const QString &texte)
{
    // "\r\n" stands first in the pattern so that a pair counts as one line end: both "a\nb" and
    // "a\r\nb" give "a%0D%0Ab".
    static const QRegularExpression finsDeLigne(QStringLiteral("\r\n|\r|\n"));
    QString normalise = texte;
    normalise.replace(finsDeLigne, QStringLiteral("\r\n"));
    return QString::fromLatin1(QUrl::toPercentEncoding(normalise));
}

QString LienMail(const QString &destinataire, const QString &copie, const QString &copieCachee,
                 const QString &sujet, const QString &corps)
{
    const std::pair<const char *, const QString *> champs[] = {
        {"CC=", &copie}, {"BCC=", &copieCachee}, {"Subject=", &sujet}, {"Body=", &corps}};
    QString requete;
    for (const auto &[marque, valeur] : champs) {
        if (valeur->isEmpty())
            continue;
        // An empty requete marks the first field written, whichever it is: with only the subject
        // "A&B" and the body "x", the result is "?Subject=A%26B&Body=x".
        requete += (requete.isEmpty() ? QLatin1Char('?') : QLatin1Char('&')) + QLatin1String(marque)
                   + EncodeMailto(*valeur);
    }
    return QStringLiteral("mailto:") + destinataire + requete;
}

void EnvoieMail(QWidget *fenetre, const QString &destinataire, const QString &copie, const QString &copieCachee,
                const QString &sujet, const QString &corps)
{
    Q_UNUSED(fenetre); // the desktop opens the mail program on its own
    Systeme::OuvreUrl(LienMail(destinataire, copie, copieCachee, sujet, corps));
}

QString VersionSysteme(const QString &nom, const QString &architecture)
{
    if (nom.trimmed().isEmpty())
        return QStringLiteral("Inconnue");
    if (architecture.trimmed().isEmpty())
        return nom;
    const QString bits = architecture.contains(QLatin1String("64")) ? QStringLiteral("64 Bits")
                                                                    : QStringLiteral("32 Bits");
    return nom + QStringLiteral(" (") + bits + QLatin1Char(')');
}

QString VersionSysteme()
{
    QString nom = QSysInfo::prettyProductName();
    // Qt answers with a text starting with "Unknown" when it cannot tell the system; emptying it
    // makes the two-argument form return "Inconnue".
    if (nom.startsWith(QLatin1String("Unknown")))
        nom.clear();
    return VersionSysteme(nom, QSysInfo::currentCpuArchitecture());
}

} // namespace cleCNRA
