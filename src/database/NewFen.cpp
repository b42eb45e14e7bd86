#include "NewFen.h"

#include "Ctl.h"
#include "Form.h"
#include "Pictures.h"
#include "RegistreVideotheque.h"
#include "WindowServices.h"
#include "Widgets.h"

#include <QLabel>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>

namespace NewFen {

namespace {

// Set on a window once its title pictures drag it and its close picture closes it.
constexpr const char *CadreBranche = "cvCadreBranche";

// Title-bar layout: distance of each button's left edge from the window's right edge, and
// the buttons' top; the caption's place.
constexpr int TopBoutons = 8;
constexpr int RetraitFermer = 22;
constexpr int RetraitAgrandir = 39;
constexpr int RetraitReduire = 56;
constexpr int RetraitAide = 73;
constexpr int GaucheTitre = 16;
constexpr int TopTitre = 7;

void posePicture(Forms::Form *fenetre, const QString &controle, const QString &image)
{
    if (auto *pb = fenetre->ctl<Forms::PictureBox>(controle))
        pb->setPicture(Forms::Pays().picture(image));
}

void place(QWidget *w, int gauche, int top, int largeur = -1)
{
    if (!w)
        return;
    w->setGeometry(gauche, top, largeur < 0 ? w->width() : std::max(0, largeur), w->height());
}

void branche(Forms::Form *fenetre)
{
    if (fenetre->property(CadreBranche).toBool())
        return;
    fenetre->setProperty(CadreBranche, true);
    if (QWidget *titre = fenetre->control(u"imgTitleMain"))
        Forms::makeDragHandle(titre);
    // The close picture does what the window's own close button would: a close request that
    // the window's QueryUnload may refuse.
    fenetre->onClick(u"imgTitleClose", [fenetre](int) { fenetre->close(); });
    // A caption given after the framing (a window that names its film at each activation)
    // shows in the title bar too, while the bar shows the caption: a text put there on
    // purpose, as a notice scrolling through it, stays.
    if (auto *etiquette = qobject_cast<QLabel *>(fenetre->control(u"lblTitle"))) {
        QObject::connect(fenetre, &QWidget::windowTitleChanged, etiquette,
                         [etiquette, montre = fenetre->caption()](const QString &legende) mutable {
                             if (etiquette->text() == montre) {
                                 Forms::setText(etiquette, legende);
                                 etiquette->adjustSize();
                             }
                             montre = legende;
                         });
    }
}

void habille(Forms::Form *fenetre, bool aide, bool agrandir, bool reduire, bool rouge)
{
    // Every framed window's table declares these; a window without them is a design slip.
    for (const char16_t *nom : {u"imgTitleLeft", u"imgTitleMain", u"imgTitleRight", u"imgTitleClose", u"lblTitle"}) {
        if (!fenetre->control(nom))
            qWarning("NewFen: %s has no control %s", qPrintable(fenetre->className()),
                     qPrintable(QString::fromUtf16(nom)));
    }
    // 2. The title pictures.
    const QString suffixe = rouge ? QStringLiteral("Red") : QString();
    for (const char *piece : {"imgTitleLeft", "imgTitleRight", "imgTitleMain", "imgTitleClose"}) {
        const QString nom = QString::fromLatin1(piece);
        posePicture(fenetre, nom, nom + suffixe);
    }
    const bool agrandirPose = agrandir && !rouge;
    const bool reduirePose = reduire && !rouge;
    const bool aidePose = aide && !rouge;
    if (agrandirPose)
        posePicture(fenetre, QStringLiteral("imgTitleMaxRestore"), QStringLiteral("imgTitleMaxRestore"));
    if (reduirePose)
        posePicture(fenetre, QStringLiteral("imgTitleMinimize"), QStringLiteral("imgTitleMinimize"));
    if (aidePose)
        posePicture(fenetre, QStringLiteral("imgTitleHelp"), QStringLiteral("imgTitleHelp"));

    // 3-4. The forms kit works in pixels at 15 twips each: the window's size is W x H.
    const int w = fenetre->width();

    // 5. The grey face.
    fenetre->setFaceColour(QColor(FaceRouge, FaceVert, FaceBleu));

    // 6. The caption, sized to its text.
    QWidget *etiquette = fenetre->control(u"lblTitle");
    if (etiquette) {
        if (auto *l = qobject_cast<QLabel *>(etiquette)) {
            QFont police = l->font();
            police.setStretch(QFont::Unstretched);
            l->setFont(police);
            l->setToolTip(QString());
        }
        Forms::setText(etiquette, fenetre->caption());
        etiquette->adjustSize();
        etiquette->move(GaucheTitre, TopTitre);
    }

    // 7. The rounded shape.
    ArrondiCoins(fenetre);

    // 8. The title bar: the middle piece under its two ends, the caption and the buttons on top.
    QWidget *gauche = fenetre->control(u"imgTitleLeft");
    QWidget *milieu = fenetre->control(u"imgTitleMain");
    QWidget *droite = fenetre->control(u"imgTitleRight");
    QWidget *fermer = fenetre->control(u"imgTitleClose");
    place(gauche, 0, 0);
    place(droite, w - LargeurBout, 0);
    place(milieu, LargeurBout, 0, w - LargeurBout);
    place(fermer, w - RetraitFermer, TopBoutons);
    std::array<QWidget *, 3> options{};
    if (agrandirPose)
        place(options[0] = fenetre->control(u"imgTitleMaxRestore"), w - RetraitAgrandir, TopBoutons);
    if (reduirePose)
        place(options[1] = fenetre->control(u"imgTitleMinimize"), w - RetraitReduire, TopBoutons);
    if (aidePose)
        place(options[2] = fenetre->control(u"imgTitleHelp"), w - RetraitAide, TopBoutons);
    // 9. A caption longer than the bar's room (up to its right end piece and its buttons) is set in
    // narrower letters, down to 80%; what still does not fit ends with "…", whole in its tooltip.
    if (auto *l = qobject_cast<QLabel *>(etiquette)) {
        int fin = std::min(w - LargeurBout, fermer ? fermer->x() : w);
        for (const QWidget *o : options)
            if (o)
                fin = std::min(fin, o->x());
        const int place = fin - GaucheTitre - 2;
        if (place > 0 && l->width() > place) {
            QFont police = l->font();
            police.setStretch(std::max(80, 100 * place / l->width()));
            l->setFont(police);
            l->adjustSize();
            if (l->width() > place) {
                l->setToolTip(fenetre->caption());
                l->setText(l->fontMetrics().elidedText(fenetre->caption(), Qt::ElideRight, place));
                l->resize(place, l->height());
            }
        }
    }
    for (QWidget *c : {milieu, gauche, droite, fermer, options[0], options[1], options[2], etiquette}) {
        if (c)
            c->raise();
    }

    branche(fenetre);
}

} // namespace

void HabilleFenetre(Forms::Form *fenetre, bool redimensionnable, bool aide, bool agrandir, bool reduire, bool rouge)
{
    Q_UNUSED(redimensionnable);
    if (!fenetre)
        return;
    // 1. A saved position wins over the centring the window did before.
    RegistreVideotheque::RestaurePosition(fenetre);
    habille(fenetre, aide, agrandir, reduire, rouge);
}

void HabilleFenetreOutils(Forms::Form *fenetre, bool redimensionnable, bool aide, bool agrandir, bool reduire)
{
    Q_UNUSED(redimensionnable);
    if (fenetre)
        habille(fenetre, aide, agrandir, reduire, false);
}

int TailleCoins(const QWidget *fenetre)
{
    const QString nom = fenetre->objectName();
    return nom == QLatin1String("frmMnu1") || nom == QLatin1String("frmMnu2") ? CoinMenus : CoinFenetres;
}

void ArrondiCoins(QWidget *fenetre)
{
    if (fenetre)
        Forms::setRoundedCorners(fenetre, TailleCoins(fenetre));
}

bool DeplaceFenetre(QWidget *fenetre)
{
    if (!fenetre || fenetre->isMaximized())
        return false;
    if (QWidget *capture = QWidget::mouseGrabber())
        capture->releaseMouse();
    QWindow *handle = fenetre->windowHandle();
    return handle && handle->startSystemMove();
}

} // namespace NewFen

namespace Videotheque {

namespace {

bool estControleTitreRecherche(const QString &nom)
{
    static const QStringList exclus{QStringLiteral("imgTitleClose"), QStringLiteral("imgTitleRight"),
                                    QStringLiteral("imgTitleLeft"),  QStringLiteral("imgTitleMain"),
                                    QStringLiteral("SSPanel9"),      QStringLiteral("ABar1")};
    return exclus.contains(nom, Qt::CaseInsensitive);
}

int multiplie(int valeur, double facteur) { return qRound(valeur * facteur); }

} // namespace

void CentreFenetre(QWidget *fenetre)
{
    if (fenetre)
        Forms::centreOnScreen(fenetre);
}

void MosaiqueFond(Forms::Form *fenetre, const QPixmap &tuile)
{
    if (fenetre)
        fenetre->setFacePicture(tuile);
}

void MosaiqueFond(Forms::Form *fenetre, const QWidget *tuile)
{
    if (!fenetre || !tuile)
        return;
    QPixmap image;
    if (auto *pb = qobject_cast<const Forms::PictureBox *>(tuile))
        image = pb->picture();
    else if (auto *l = qobject_cast<const QLabel *>(tuile))
        image = l->pixmap();
    if (tuile->width() <= 0 || tuile->height() <= 0 || image.isNull()) {
        fenetre->setFacePicture({});
        return;
    }
    // Each tile shows the picture at its natural size, cut to the control's size: where
    // steps are smaller than the picture, the next tiles cover the rest of it anyway.
    QPixmap pas(tuile->size());
    pas.fill(Qt::transparent);
    QPainter p(&pas);
    p.drawPixmap(0, 0, image);
    p.end();
    fenetre->setFacePicture(pas);
}

void AgranditControles(Forms::Form *fenetre)
{
    if (!fenetre)
        return;
    const int largeur = fenetre->width();
    const int hauteur = fenetre->height();
    const bool normales = RegistreVideotheque::PolicesNormales();
    if (largeur <= LargeurReference || !normales)
        return;
    const double facteur = std::min(double(largeur) / LargeurReference, double(hauteur) / HauteurReference);
    const bool recherche = fenetre->className() == QLatin1String("frmrecherche");
    for (QObject *o : fenetre->controls()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w) // timers have no place
            continue;
        if (recherche && estControleTitreRecherche(Forms::controlName(w)))
            continue;
        const int gauche = Forms::left(w);
        Forms::setTop(w, multiplie(Forms::top(w), facteur));
        if (gauche > 0)
            Forms::setLeft(w, multiplie(gauche, facteur));
        Forms::setHeight(w, multiplie(Forms::height(w), facteur));
        Forms::setWidth(w, multiplie(Forms::width(w), facteur));
    }
}

} // namespace Videotheque
