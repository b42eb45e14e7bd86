#pragma once

// What the record routines share to reach a window's controls and the open recordsets: a
// missing control or a recordset that is not open is a fault of the caller, raised as a
// run-time error (cv::Error) rather than left to crash.

#include "Error.h"
#include "Form.h"
#include "Recordset.h"
#include "Videotheque.h"

#include <memory>

namespace Videotheque::detail {

inline constexpr long ErrObjetNonDefini = 91;
inline constexpr long ErrControleIntrouvable = 730;

// The control `nom` (member `index` of an array) of the window, of kind T.
template<class T> T &controle(const Forms::Form &fenetre, const Forms::Name &nom, int index = -1)
{
    // A missing control is reported by the error below, so the lookup itself stays quiet.
    if (T *c = fenetre.ctlIfAny<T>(nom, index))
        return *c;
    const QString libelle = index < 0 ? nom.text() : QStringLiteral("%1(%2)").arg(nom.text()).arg(index);
    throw cv::Error(ErrControleIntrouvable,
                    QStringLiteral("Le contrôle « %1 » est introuvable sur la fenêtre %2.")
                        .arg(libelle, fenetre.className()));
}

[[noreturn]] inline void objetNonDefini()
{
    throw cv::Error(ErrObjetNonDefini, QStringLiteral("Variable objet ou variable de bloc With non définie"));
}

// The recordset behind a module variable, which must be open.
inline Dao::Recordset &ouvert(const std::unique_ptr<Dao::Recordset> &rs)
{
    if (!rs || !rs->isOpen())
        objetNonDefini();
    return *rs;
}

// The open collection, BaseFilms.
inline Dao::Database &base()
{
    if (!BaseFilms)
        objetNonDefini();
    return *BaseFilms;
}

} // namespace Videotheque::detail
