#include "Secrets.h"

#include "Basic.h"
#include "RegistreVideotheque.h"
#include "Systeme.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>

#include <functional>
#include <optional>

#include <qt6keychain/keychain.h>

namespace Secrets {

namespace {

const QString ServiceTrousseau = QStringLiteral("Cinaria Velta");

// Set when a store failed to answer: the next calls go to the settings file at once.
bool g_trousseauEnPanne = false;
bool g_trousseauVoulu = true;

enum class Issue { Ok, Absent, EnPanne };

// Runs a keychain job to its end (bounded); the job deletes itself when it finishes, even
// after the bound has run out. `surFin` reads the job's answer while it still exists; it is
// tied to a local context, so a late answer after the bound reaches nothing of ours.
Issue Execute(QKeychain::Job *job, const std::function<void(QKeychain::Job &)> &surFin = {})
{
    QObject contexte;
    bool fini = false;
    Issue issue = Issue::EnPanne;
    QObject::connect(job, &QKeychain::Job::finished, &contexte, [&](QKeychain::Job *j) {
        fini = true;
        if (j->error() == QKeychain::NoError) {
            issue = Issue::Ok;
            if (surFin)
                surFin(*j);
        } else if (j->error() == QKeychain::EntryNotFound) {
            issue = Issue::Absent;
        }
    });
    job->start();
    Systeme::Attends(DelaiTrousseauMs, [&](QEventLoop &boucle) {
        QObject::connect(job, &QKeychain::Job::finished, &boucle, &QEventLoop::quit);
        if (fini)
            QMetaObject::invokeMethod(&boucle, &QEventLoop::quit, Qt::QueuedConnection);
    });
    return fini ? issue : Issue::EnPanne;
}

bool TrousseauUtilisable()
{
    return g_trousseauVoulu && !g_trousseauEnPanne;
}

std::optional<QString> LitTrousseau(const QString &reglage)
{
    if (!TrousseauUtilisable())
        return std::nullopt;
    auto *job = new QKeychain::ReadPasswordJob(ServiceTrousseau);
    job->setKey(reglage);
    QString valeur;
    const Issue issue = Execute(job, [&valeur](QKeychain::Job &fini) {
        valeur = static_cast<QKeychain::ReadPasswordJob &>(fini).textData();
    });
    switch (issue) {
    case Issue::Ok:
        return valeur;
    case Issue::Absent:
        return std::nullopt;
    case Issue::EnPanne:
        g_trousseauEnPanne = true;
        return std::nullopt;
    }
    return std::nullopt;
}

bool EcritTrousseau(const QString &reglage, const QString &valeur)
{
    if (!TrousseauUtilisable())
        return false;
    auto *job = new QKeychain::WritePasswordJob(ServiceTrousseau);
    job->setKey(reglage);
    job->setTextData(valeur);
    if (Execute(job) == Issue::Ok)
        return true;
    g_trousseauEnPanne = true;
    return false;
}

// The settings file holds a secret: nobody but its owner may read it.
void RestreintFichier(const cv::RegKey &cle)
{
    QFile::setPermissions(cle.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

QStringList NomsSecrets()
{
    return {ReglagePartenaire, ReglageCleSecrete, ReglageCleTMDB, ReglageClePartage1, ReglageClePartage2, ReglageClePartage3};
}

bool EstSecret(const QString &reglage)
{
    return NomsSecrets().contains(reglage, Qt::CaseInsensitive);
}

cv::RegKey CleReglages()
{
    if (!RegistreVideotheque::CleReglages.isNull() && RegistreVideotheque::CleReglages.exists())
        return RegistreVideotheque::CleReglages;
    return cv::RegKey::currentUser().create(cv::RegKey::ProgramKeyPath + QStringLiteral("\\Cinaria"));
}

QString Lit(const QString &reglage)
{
    if (const auto valeur = LitTrousseau(reglage))
        return *valeur;
    const cv::RegKey cle = CleReglages();
    const QString valeur = cle.value(reglage);
    if (!valeur.isEmpty())
        return valeur;
    return DefautInstallation(reglage);
}

bool Ecrit(const QString &reglage, const QString &valeur)
{
    const cv::RegKey cle = CleReglages();
    if (EcritTrousseau(reglage, valeur)) {
        // The store holds it now: no copy in clear stays behind.
        if (!cle.value(reglage).isEmpty())
            cle.deleteValue(reglage);
        return true;
    }
    const bool ok = cle.setValue(reglage, valeur) == cv::RegKey::Success;
    RestreintFichier(cle);
    return ok;
}

QString DefautInstallation(const QString &reglage)
{
    return RegistreVideotheque::DefautInstallation(reglage);
}

QString Masque(const QString &valeur)
{
    if (valeur.isEmpty())
        return {};
    return valeur.left(std::min<qsizetype>(4, valeur.size() / 2)) + QStringLiteral("…");
}

bool TrousseauDisponible()
{
    return TrousseauUtilisable();
}

void UtiliseTrousseau(bool oui)
{
    g_trousseauVoulu = oui;
}

} // namespace Secrets
