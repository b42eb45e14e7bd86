#pragma once

#include <QString>

class QWidget;

// Prepared mails handed to the user's mail program, and the name of the running system for
// such mails.
namespace cleCNRA {

// The "mailto:" link: the recipient as given, then the copy, blind copy, subject and body that
// are not empty, each encoded, the first behind "?" and the others behind "&".
QString LienMail(const QString &destinataire, const QString &copie, const QString &copieCachee,
                 const QString &sujet, const QString &corps);

// Opens the link with the desktop's mail program. Nothing is told when none answers.
void EnvoieMail(QWidget *fenetre, const QString &destinataire, const QString &copie, const QString &copieCachee,
                const QString &sujet, const QString &corps);

// One field of the link in UTF-8 with every character outside the unreserved set of URIs
// percent-encoded, so that "&", "=", "?", "#", "%" and "+" cannot open or end a field. Line
// ends become CR LF, the form mail programs expect.
QString EncodeMailto(const QString &texte);

// The running system, such as "Debian GNU/Linux 12 (bookworm) (64 Bits)"; "Inconnue" when the
// system does not name itself.
QString VersionSysteme();
// The same from its parts: the architecture is "64 Bits" when its name holds "64", else
// "32 Bits"; an unknown architecture leaves the name alone.
QString VersionSysteme(const QString &nom, const QString &architecture);

} // namespace cleCNRA
