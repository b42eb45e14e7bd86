#include "PageWeb.h"

#include "Basic.h"
#include "Dialogues.h"
#include "EnLigne.h"
#include "Telechargement.h"
#include "Web.h"

#include <QUrl>

namespace Videotheque {

void ChargePageServeur(int delaiMs)
{
    const Web::Reponse reponse = Web::Get(QUrl(UrlWeb), delaiMs);
    if (!reponse.ok) {
        ServeurAccessible = false;
        if (reponse.delaiDepasse)
            Dialogues::MsgBox(MessageTimeoutPage, Dialogues::vbCritical, QStringLiteral("Cinaria Velta"));
        return;
    }
    LitPageMaj(Web::LitPageHtml(Basic::LitTexte(reponse.corps)).texte);
}

bool ChargePageRecherche(const QString &adresse, int delaiMs)
{
    PageWebChargee = false;
    UrlWeb = adresse;
    const Web::Reponse reponse = Web::Get(QUrl(adresse), delaiMs);
    if (!reponse.ok) {
        Dialogues::MsgBox(QStringLiteral("Le site Cinaria est actuellement indisponible.\n"
                                         "Merci de réessayez ultérieurement."),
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
