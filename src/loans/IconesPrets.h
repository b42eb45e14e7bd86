#pragma once

#include <QPixmap>
#include <QString>

namespace Videotheque::prets {

// The pictures of the loan windows, drawn once into the icon store: "user_pret" (a borrower
// and a medium going out), "users_pret" (coming back), "users_folder" (the address book),
// "users_print" (a printed list).
QPixmap IconePret(const QString &nom);

// The dark blue tile of the loan windows' background ("fondbleufonce").
QPixmap FondPrets();

} // namespace Videotheque::prets
