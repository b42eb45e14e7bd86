#include "PageWeb.h"

#include "Basic.h"
#include "Dialogues.h"
#include "EnLigne.h"
#include "Telechargement.h"
#include "Web.h"

#include <QApplication>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace Videotheque {

namespace {

// The page window: a small strip in the middle of the screen whose bar runs while the page
// loads, so the user knows why the program waits.
class BandeauChargement
{
public:
    BandeauChargement()
    {
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            return;
        m_fenetre = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint | Qt::Tool);
        m_fenetre->setObjectName(QStringLiteral("FrmIE"));
        m_fenetre->setAttribute(Qt::WA_ShowWithoutActivating);
        // 3045 x 270 twips at 15 twips a pixel.
        m_fenetre->setFixedSize(203, 18);
        auto *barre = new QProgressBar(m_fenetre.get());
        barre->setObjectName(QStringLiteral("Bar1"));
        barre->setRange(0, 0);
        barre->setTextVisible(false);
        barre->setGeometry(2, 1, 200, 15);
        if (const QScreen *ecran = QGuiApplication::primaryScreen())
            m_fenetre->move(ecran->availableGeometry().center() - m_fenetre->rect().center());
        m_fenetre->show();
    }

private:
    std::unique_ptr<QWidget> m_fenetre;
};

} // namespace

bool ChargePageServeur(int delaiMs, const Echeance &silence)
{
    Web::Reponse reponse;
    bool dit = false;
    {
        auto bandeau = std::make_unique<BandeauChargement>();
        // The bound is told when it comes, even while a window opened above this wait (the
        // tip of the day) runs its own loop and keeps the wait from returning.
        QTimer borne;
        borne.setSingleShot(true);
        QObject::connect(&borne, &QTimer::timeout, [&] {
            bandeau.reset();
            dit = true;
            if (silence.avertit())
                Dialogues::MsgBox(MessageTimeoutPage, Dialogues::vbCritical, QStringLiteral("Cinaria Velta"));
        });
        borne.start(delaiMs);
        reponse = Web::Get(QUrl(UrlWeb), delaiMs);
    }
    if (!reponse.ok) {
        ServeurAccessible = false;
        if (reponse.delaiDepasse && !dit && silence.avertit())
            Dialogues::MsgBox(MessageTimeoutPage, Dialogues::vbCritical, QStringLiteral("Cinaria Velta"));
        return reponse.statut != 0;
    }
    LitPageMaj(Web::LitPageHtml(Basic::LitTexte(reponse.corps)).texte);
    return true;
}

bool ChargePageRecherche(const QString &adresse, int delaiMs)
{
    PageWebChargee = false;
    UrlWeb = adresse;
    const Web::Reponse reponse = Web::Get(QUrl(adresse), delaiMs);
    if (!reponse.ok) {
        Dialogues::MsgBox(QStringLiteral("Le site Cinaria est actuellement indisponible.\n"
                                         "Merci de réessayer ultérieurement."),
                          Dialogues::vbInformation, QStringLiteral("Accès Cinaria"));
        return false;
    }
    LitPageRecherche(Basic::LitTexte(reponse.corps));
    return PageWebChargee;
}

void LitPageRecherche(const QString &html)
{
    const QString texte = Web::LitPageHtml(html).texte;
    ChampsPageWeb = (texte.trimmed().isEmpty() ? QStringLiteral("|||") : texte).split(QLatin1Char('|'));
    PageWebChargee = true;
}

} // namespace Videotheque
