/*
 * Gives the printing windows their shared behaviour: the button row, the printer picture,
 * digit-only boxes, and what happens on activation, Escape and closing. A derived window opts into
 * the first three by calling the protected helpers once its controls exist, and overrides Imprime
 * for the button row to act on.
 */
#include "FenetreImpression.h"

#include "Bruitage.h"
#include "Ctl.h"
#include "ConfigOutils.h"
#include "Form2Icones.h"
#include "Pictures.h"
#include "RegistreVideotheque.h"
#include "Widgets.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace Videotheque::impression {

void FenetreImpression::brancheBoutons()
{
    onClick("ButtonEx1", [this](int i) {
        Bruitage(6);
        if (i == 2) {
            Imprime(true);
        } else if (i == 0) {
            // Printing comes before the closing, while the window's controls can still be read; a
            // preview leaves the window open.
            Imprime(false);
            unload();
        } else {
            unload();
        }
    });
}

void FenetreImpression::chiffresSeulement(const char16_t *nom)
{
    QObject *o = control(nom);
    o->installEventFilter(this);
    m_chiffres << o;
    // Every digit shows: the box widens into the room on its right, as a caption does.
    o->setProperty("cvWidenToText", true);
    if (auto *t = qobject_cast<QLineEdit *>(o))
        connect(t, &QLineEdit::textChanged, t, [t] { Forms::widenToCaption(t); });
}

void FenetreImpression::imageImprimante(const char16_t *nom)
{
    // Must come before the lookup, which needs the artwork in place.
    Form2Icones::Installe();
    const QPixmap image = Forms::Icons().icon(QStringLiteral("prt1"));
    QWidget *w = control(nom);
    if (auto *boite = qobject_cast<Forms::PictureBox *>(w))
        boite->setPicture(image);
    else if (auto *bouton = qobject_cast<Forms::PictureButton *>(w))
        bouton->setPicture(image);
}

void FenetreImpression::Form_Activate()
{
    ConfigOutils::FondBleuCiel(this);
}

void FenetreImpression::Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift);
    if (keyCode == Qt::Key_Escape) {
        keyCode = 0;
        unload();
    }
}

// The cancel flag is left untouched, so nothing here holds the window open.
void FenetreImpression::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    RegistreVideotheque::SauvePosition(this);
}

bool FenetreImpression::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::KeyPress && m_chiffres.contains(watched)) {
        const auto *k = static_cast<QKeyEvent *>(e);
        const QString t = k->text();
        // Backspace needs its own test because its text is not printable. Arrows, with no text,
        // and Tab, a control character, pass through; "a" is swallowed and "5" is kept.
        if (k->key() == Qt::Key_Backspace || (!t.isEmpty() && t.at(0).isPrint() && !(t.at(0) >= u'0' && t.at(0) <= u'9')))
            return true;
    }
    return Form::eventFilter(watched, e);
}

} // namespace Videotheque::impression
