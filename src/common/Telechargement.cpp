#include "Telechargement.h"

#include "Basic.h"
#include "ServicesWeb.h"
#include "Videotheque.h"
#include "Web.h"

#include <QDir>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace Videotheque {

namespace {

bool Accessible(const QString &adresse, const Echeance &echeance = {}, Systeme::Fermeture *fermeture = nullptr)
{
    if (adresse.isEmpty() || echeance.depassee())
        return false;
    // A connection taken is no answer: a host that takes it and then says nothing must not
    // push the bound back.
    return Web::HoteAccessible(adresse, 0, echeance.delaiDans(Web::DelaiAccessibiliteMs), fermeture);
}

} // namespace

Echeance::Echeance(int silenceMs)
    : m_etat(std::make_shared<Etat>(Etat{silenceMs, QDeadlineTimer(silenceMs)}))
{
}

bool Echeance::depassee() const
{
    return m_etat && m_etat->fin.hasExpired();
}

int Echeance::delaiDans(int delaiMs) const
{
    if (!m_etat)
        return delaiMs;
    return int(std::clamp<qint64>(m_etat->fin.remainingTime(), 0, delaiMs));
}

void Echeance::repond() const
{
    if (m_etat)
        m_etat->fin.setRemainingTime(m_etat->silenceMs);
}

bool Echeance::avertit() const
{
    if (!m_etat)
        return true;
    return !std::exchange(m_etat->averti, true);
}

bool TelechargeFichier(const QString &adresse, const QString &fichier, int delaiMs)
{
    return Web::Download(QUrl(adresse), fichier, delaiMs).ok;
}

QString TelechargeAfficheServeur(QString &nom, const QString &suffixe)
{
    if (nom.isEmpty() || nom.compare(AfficheParDefaut, Qt::CaseInsensitive) == 0)
        return nom;
    const QString dossier = AffichesDansRepTemp ? RepImagesTemp : RepImages;
    const QString distant = nom;
    // A name from the server becomes a local name only when it stays inside the folder.
    if (!Web::NomFichierSur(distant) || dossier.isEmpty()) {
        nom.clear();
        return {};
    }
    // The last four characters are the extension with its dot (".jpg"); a shorter name has none.
    const qsizetype coupe = distant.size() >= 4 ? distant.size() - 4 : distant.size();
    const QString souche = distant.left(coupe);
    const QString extension = distant.mid(coupe);
    QString insere;
    QString candidat = distant;
    while (!Basic::TrouveFichier(dossier, candidat).isEmpty()) {
        insere += suffixe;
        candidat = souche + insere + extension;
        if (!Web::NomFichierSur(candidat)) {
            nom.clear();
            return {};
        }
    }
    // The name is one path segment of the address: "#", "?", "%" and blanks are encoded.
    const QUrl adresse(AdresseServeur + QStringLiteral("affiches/") + Web::Encode(distant));
    if (!Web::DownloadDans(adresse, dossier, candidat).ok) {
        nom.clear();
        return {};
    }
    AfficheTelechargee = true;
    nom = candidat;
    return candidat;
}

bool PingServeur(const Echeance &echeance)
{
    if (!EnLigneActif) {
        ServeurAccessible = false;
        return false;
    }
    return Accessible(AdresseServeur, echeance);
}

bool PingSiteFilms(Systeme::Fermeture *fermeture)
{
    return Accessible(AdresseSiteFilms, {}, fermeture);
}

bool PingAncienSite(const Echeance &echeance)
{
    return Accessible(AdresseAncienSite, echeance);
}

bool PingSiteJaquettes()
{
    SiteJaquettesAccessible = false;
    SiteJaquettesAccessible = Accessible(AdresseSiteJaquettes);
    return SiteJaquettesAccessible;
}

bool PingTMDB()
{
    TMDBAccessible = false;
    TMDBAccessible = Accessible(AdresseTMDB);
    return TMDBAccessible;
}

} // namespace Videotheque
