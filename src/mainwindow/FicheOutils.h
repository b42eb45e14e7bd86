#pragma once

// What the record's routines share: controls by name, fields of the current film, icons.

#include "AffichageFicheOutils.h"
#include "Basic.h"
#include "Ctl.h"
#include "Forms.h"
#include "Pictures.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QLabel>

namespace Fiche::detail {

using Videotheque::detail::controle;
using Videotheque::detail::ouvert;

inline QLabel &etiquette(Forms::Form &f, const char *nom, int index = -1)
{
    return controle<QLabel>(f, nom, index);
}

inline Forms::PictureBox &image(Forms::Form &f, const char *nom, int index = -1)
{
    return controle<Forms::PictureBox>(f, nom, index);
}

inline QWidget &widget(Forms::Form &f, const char *nom, int index = -1)
{
    return controle<QWidget>(f, nom, index);
}

// The open base.
inline Dao::Database &base()
{
    if (!Videotheque::BaseFilms)
        throw cv::Error(Videotheque::detail::ErrObjetNonDefini,
                        QStringLiteral("Variable objet ou variable de bloc With non définie"));
    return *Videotheque::BaseFilms;
}

// A text field of the current film, trimmed; Null reads as the empty text.
inline QString texte(Dao::Recordset &rs, const QString &nom)
{
    return Basic::Trim(rs.value(nom).toString());
}
inline QString texte(Dao::Recordset &rs, const char *nom)
{
    return texte(rs, QString::fromLatin1(nom));
}

// Hides a panel of the window that is showing; a window without it has nothing to hide.
inline void masqueSiVisible(Forms::Form &f, const char *nom)
{
    if (QWidget *w = f.controlIfAny(nom); w && Forms::isVisible(w))
        Forms::setVisible(w, false);
}

// A flag or count held as text, read as a number as Val does ("", Null: 0).
inline double nombre(Dao::Recordset &rs, const char *nom)
{
    return Basic::Val(texte(rs, nom));
}

// The program's picture store, filled on first use.
Forms::PictureStore &magasin();

// An icon resource by name (the kit's fallback when there is none).
QPixmap icone(const QString &nom);

} // namespace Fiche::detail
