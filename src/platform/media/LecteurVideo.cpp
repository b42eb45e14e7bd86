#include "LecteurVideo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace Media {

namespace {

QString MinSec(qint64 ms)
{
    const qint64 s = qMax<qint64>(0, ms) / 1000;
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QToolButton *Bouton(QWidget *parent, QStyle::StandardPixmap image, const QString &bulle)
{
    auto *b = new QToolButton(parent);
    b->setIcon(QApplication::style()->standardIcon(image));
    b->setToolTip(bulle);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

LecteurVideo::LecteurVideo(QWidget *parent)
    : QWidget(parent), m_lecteur(new Lecteur(false, this)), m_surface(new QWidget(this)), m_barre(new QWidget(this))
{
    m_surface->setObjectName(QStringLiteral("surface"));
    m_surface->setAutoFillBackground(true);
    QPalette noir = m_surface->palette();
    noir.setColor(QPalette::Window, Qt::black);
    m_surface->setPalette(noir);
    m_surface->installEventFilter(this);

    m_barre->setObjectName(QStringLiteral("barre"));
    // The bar keeps light colours whatever the window behind it (a black picture box).
    m_barre->setAttribute(Qt::WA_StyledBackground);
    m_barre->setStyleSheet(QStringLiteral("#barre { background-color: rgb(232, 232, 232); }"
                                          " QLabel { color: black; background: transparent; }"));
    m_joue = Bouton(m_barre, QStyle::SP_MediaPlay, QStringLiteral("Lecture"));
    m_arret = Bouton(m_barre, QStyle::SP_MediaStop, QStringLiteral("Arrêt"));
    m_position = new QSlider(Qt::Horizontal, m_barre);
    m_position->setRange(0, 0);
    m_position->setFocusPolicy(Qt::NoFocus);
    m_temps = new QLabel(QStringLiteral("00:00 / 00:00"), m_barre);
    m_ecran = Bouton(m_barre, QStyle::SP_TitleBarMaxButton, QStringLiteral("Plein écran"));
    auto *ligne = new QHBoxLayout(m_barre);
    ligne->setContentsMargins(2, 0, 2, 0);
    ligne->setSpacing(2);
    ligne->addWidget(m_joue);
    ligne->addWidget(m_arret);
    ligne->addWidget(m_position, 1);
    ligne->addWidget(m_temps);
    ligne->addWidget(m_ecran);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_surface, 1);
    layout->addWidget(m_barre);

    connect(m_joue, &QToolButton::clicked, this, [this] {
        if (m_lecteur->etat() == EtatLecture::EnLecture)
            m_lecteur->pause();
        else
            m_lecteur->joue();
    });
    connect(m_arret, &QToolButton::clicked, this, [this] { m_lecteur->arrete(); });
    connect(m_ecran, &QToolButton::clicked, this, [this] { setPleinEcran(!m_pleinEcran); });
    connect(m_position, &QSlider::sliderMoved, this, [this](int ms) { m_lecteur->setPosition(ms); });
    connect(m_lecteur, &Lecteur::etatChange, this, [this] { metAJourBarre(); });
    connect(m_lecteur, &Lecteur::positionChange, this, [this] { metAJourBarre(); });
    connect(m_lecteur, &Lecteur::dureeChange, this, [this] { metAJourBarre(); });
}

void LecteurVideo::metAJourBarre()
{
    const bool joue = m_lecteur->etat() == EtatLecture::EnLecture;
    m_joue->setIcon(QApplication::style()->standardIcon(joue ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    m_joue->setToolTip(joue ? QStringLiteral("Pause") : QStringLiteral("Lecture"));
    const qint64 duree = m_lecteur->duree();
    const qint64 position = m_lecteur->etat() == EtatLecture::Arrete ? 0 : m_lecteur->position();
    m_position->setRange(0, int(qMin<qint64>(duree, std::numeric_limits<int>::max())));
    if (!m_position->isSliderDown())
        m_position->setValue(int(qMin<qint64>(position, std::numeric_limits<int>::max())));
    m_temps->setText(MinSec(position) + QStringLiteral(" / ") + MinSec(duree));
}

QSize LecteurVideo::tailleImage() const
{
    return m_lecteur->tailleVideo();
}

bool LecteurVideo::ouvreEtJoue(const QString &adresse, bool lienPartage)
{
    if (!m_lecteur->ouvre(adresse, {}, lienPartage))
        return false;
    // The surface's native window, which the library draws into, is made once its window stands
    // on the screen: made before, the window's parts would become native windows that keep the
    // modality of the window shown before it, and no click would reach them.
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !m_surface->isVisible()) {
        m_joueAuShow = true;
        return true;
    }
    joueDansSurface();
    return true;
}

void LecteurVideo::joueDansSurface()
{
    m_joueAuShow = false;
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        m_lecteur->setFenetre(quint64(m_surface->winId()));
    m_lecteur->joue();
}

void LecteurVideo::setPleinEcran(bool oui)
{
    if (oui == m_pleinEcran)
        return;
    m_pleinEcran = oui;
    // The widget goes into a window over the screen and back: the library's window, inside the
    // surface, goes with it and keeps playing. The player itself never becomes a window of
    // its own: a window manager that frames it and lets it go as it goes back into its window
    // may put it back on the screen by itself (a bare player at the top left). The window over
    // the screen is a window of the player's own window, so that it stays above it and takes
    // the user's input while that window is modal; it goes when that window closes.
    if (oui) {
        m_parentAvant = parentWidget();
        m_placeAvant = geometry();
        m_fenetreAvant = parentWidget() ? window() : nullptr;
        const QRect ecran = (m_fenetreAvant && m_fenetreAvant->screen() ? m_fenetreAvant->screen() : QGuiApplication::primaryScreen())
                                ->geometry();
        auto *plein = new QWidget(m_fenetreAvant, Qt::Window | Qt::FramelessWindowHint);
        plein->setObjectName(QStringLiteral("pleinEcran"));
        plein->setWindowTitle(m_fenetreAvant ? m_fenetreAvant->windowTitle() : QString());
        plein->installEventFilter(this);
        m_ecranPlein = plein;
        if (m_fenetreAvant)
            m_fenetreAvant->installEventFilter(this);
        setParent(plein);
        setGeometry(QRect(QPoint(), ecran.size()));
        show();
        // Without a window manager the window is given the screen's place itself.
        plein->setGeometry(ecran);
        plein->showFullScreen();
        plein->raise();
        plein->activateWindow();
        setFocus();
    } else {
        if (m_fenetreAvant)
            m_fenetreAvant->removeEventFilter(this);
        setParent(m_parentAvant);
        setGeometry(m_placeAvant);
        show();
        if (m_ecranPlein) {
            m_ecranPlein->removeEventFilter(this);
            m_ecranPlein->hide();
            m_ecranPlein->deleteLater();
        }
        if (m_fenetreAvant && m_fenetreAvant->isVisible())
            m_fenetreAvant->activateWindow();
        m_fenetreAvant = nullptr;
    }
    m_ecran->setIcon(QApplication::style()->standardIcon(oui ? QStyle::SP_TitleBarNormalButton
                                                            : QStyle::SP_TitleBarMaxButton));
    // Once the window stands in its new place (a window manager maps it after this call).
    QTimer::singleShot(200, m_lecteur, [l = m_lecteur] { l->relanceImage(); });
}

bool LecteurVideo::eventFilter(QObject *objet, QEvent *e)
{
    if (objet == m_surface && e->type() == QEvent::MouseButtonDblClick) {
        setPleinEcran(!m_pleinEcran);
        return true;
    }
    if (objet == m_surface && e->type() == QEvent::Paint && m_lecteur->etat() == EtatLecture::EnPause
        && !std::exchange(m_redessin, true)) {
        // The surface was uncovered: the library's paused picture in it went with what covered it.
        QMetaObject::invokeMethod(this, [this] {
            m_redessin = false;
            m_lecteur->redessineImage();
        }, Qt::QueuedConnection);
    }
    if (objet == m_surface && e->type() == QEvent::Show && m_joueAuShow) {
        // The window's own showing ends after its parts' show events.
        QMetaObject::invokeMethod(this, [this] {
            if (m_joueAuShow && m_surface->isVisible())
                joueDansSurface();
        }, Qt::QueuedConnection);
    }
    if (objet == m_fenetreAvant && m_pleinEcran && (e->type() == QEvent::Hide || e->type() == QEvent::Close))
        setPleinEcran(false);
    // The window over the screen closed by the window manager, or Escape pressed in it.
    if (objet == m_ecranPlein && m_pleinEcran
        && (e->type() == QEvent::Close
            || (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape))) {
        e->ignore();
        setPleinEcran(false);
        return true;
    }
    return QWidget::eventFilter(objet, e);
}

void LecteurVideo::closeEvent(QCloseEvent *e)
{
    // Closed over the screen (the window manager's close): the picture goes back into its window.
    if (m_pleinEcran) {
        e->ignore();
        setPleinEcran(false);
        return;
    }
    QWidget::closeEvent(e);
}

void LecteurVideo::keyPressEvent(QKeyEvent *e)
{
    if (m_pleinEcran && e->key() == Qt::Key_Escape) {
        setPleinEcran(false);
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace Media
