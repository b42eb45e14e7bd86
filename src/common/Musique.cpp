#include "Musique.h"

#include "Basic.h"
#include "Dialogues.h"
#include "Lecteur.h"
#include "Pictures.h"
#include "Systeme.h"
#include "Videotheque.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

namespace Videotheque {

namespace {

// Controls are reached by name without regard to case, as the forms kit names them; the
// player is a plain QObject child of the window.
template<typename T>
T *Controle(QObject *fenetre, const QString &nom)
{
    const auto enfants = fenetre->findChildren<T *>();
    for (T *enfant : enfants)
        if (enfant->objectName().compare(nom, Qt::CaseInsensitive) == 0)
            return enfant;
    return nullptr;
}

QString CheminMusique(const QString &repMusiques, const QString &nom)
{
    const QString trouve = Basic::TrouveFichier(repMusiques, nom);
    return trouve.isEmpty() ? QDir(repMusiques).filePath(nom) : trouve;
}

} // namespace

std::optional<TypeMusique> TypeFichierMusique(const QString &fichier)
{
    const QString fin = fichier.right(3).toUpper();
    if (fin == QLatin1String("WAV"))
        return TypeMusique{QStringLiteral("WaveAudio"), QStringLiteral("wav")};
    if (fin == QLatin1String("MP3") || fin == QLatin1String("M4A"))
        return TypeMusique{QStringLiteral("mpegvideo"), QStringLiteral("mp3")};
    if (fin == QLatin1String("WMA"))
        return TypeMusique{QStringLiteral("mpegvideo"), QStringLiteral("wav")};
    if (fin == QLatin1String("MID"))
        return TypeMusique{QStringLiteral("Sequencer"), QStringLiteral("mid")};
    return std::nullopt;
}

void PrepareLecteurMCI(const QString &fichier, QWidget *fenetre)
{
    if (!fenetre)
        return;
    Media::Lecteur *lecteur = Controle<Media::Lecteur>(fenetre, QStringLiteral("MMControl1"));
    if (lecteur)
        lecteur->arrete();
    for (const QString &nom : {QStringLiteral("Label3"), QStringLiteral("Label5")})
        if (QLabel *libelle = Controle<QLabel>(fenetre, nom))
            libelle->setText(QStringLiteral("00:00"));
    if (QProgressBar *barre = Controle<QProgressBar>(fenetre, QStringLiteral("Bar1")))
        barre->setValue(std::max(0, barre->minimum()));
    if (const auto type = TypeFichierMusique(fichier)) {
        if (lecteur)
            lecteur->setProperty("DeviceType", type->typePeripherique);
        if (QLabel *image = Controle<QLabel>(fenetre, QStringLiteral("Image1")))
            image->setPixmap(Forms::Icons().icon(type->icone));
    }
    if (lecteur)
        lecteur->setProperty("TimeFormat", 0);
}

bool OuvreMusique(const QString &chemin, QWidget *fenetre)
{
    PrepareLecteurMCI(chemin, fenetre);
    Media::Lecteur *lecteur = fenetre ? Controle<Media::Lecteur>(fenetre, QStringLiteral("MMControl1")) : nullptr;
    if (!lecteur)
        return false;
    if (lecteur->ouvre(chemin))
        return true;
    Dialogues::MsgBox(lecteur->derniereErreur(), Dialogues::vbExclamation, TitreMusiques);
    return false;
}

std::optional<QStringList> FichiersMusiqueFilm(const std::array<cv::Value, 5> &wavefic,
                                               const QString &repMusiques)
{
    const QString premier = wavefic[0].toString().trimmed();
    if (premier.isEmpty())
        return std::nullopt;
    const QString trouve = Basic::TrouveFichier(repMusiques, premier);
    if (trouve.isEmpty() || !QFileInfo(trouve).isFile()) {
        Dialogues::MsgBox(QStringLiteral("Fichier introuvable !"), Dialogues::vbCritical, TitreMusiques);
        return QStringList();
    }
    QStringList chemins{trouve};
    for (std::size_t i = 1; i < wavefic.size(); ++i) {
        const QString nom = wavefic[i].isNull() ? QString() : wavefic[i].toString().trimmed();
        if (!nom.isEmpty())
            chemins << CheminMusique(repMusiques, nom);
    }
    return chemins;
}

void JoueMusiqueFilm()
{
    if (!RsFilms || !RsFilms->isOpen() || !RsFilms->hasCurrent())
        return;
    std::array<cv::Value, 5> wavefic;
    const QStringList colonnes{QStringLiteral("wavefic"), QStringLiteral("wavefic2"), QStringLiteral("wavefic3"),
                               QStringLiteral("wavefic4"), QStringLiteral("wavefic5")};
    for (std::size_t i = 0; i < wavefic.size(); ++i)
        wavefic[i] = RsFilms->value(colonnes.at(qsizetype(i)));
    const auto fichiers = FichiersMusiqueFilm(wavefic, RepMusiques);
    if (fichiers && !fichiers->isEmpty())
        Systeme::JoueAvecLecteurSysteme(*fichiers);
}

} // namespace Videotheque
