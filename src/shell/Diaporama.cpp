/*
 * Shows pictures from a folder, or one chosen picture, at regular intervals through the callback
 * m_okBmp, which can refuse a picture. Demarre starts the timers and Arrete stops them; each tick
 * of m_minuterie2 runs m_t2_ThatTime, which reads the mode from AffichetteMnu and either shows the
 * single file or draws from the list kept by ListeImages.
 */
#include "Diaporama.h"

#include "LecteurImages.h"
#include "Reglages.h"
#include "Timer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace Videotheque {

std::optional<int> HauteurAffichette(QSize taille)
{
    if (taille.width() <= 0 || taille.height() <= 0)
        return std::nullopt;
    // Whole numbers: 1300 x 2200 is shown and 1300 x 2201 refused, with no rounding between.
    const qint64 h = qint64(taille.height()) * LargeurAffichette;
    if (h > qint64(HauteurAffichetteMax) * taille.width())
        return std::nullopt;
    // Adding half the width before dividing rounds to the nearest pixel: with a width of 4, h = 10
    // gives 12 / 4 = 3 and h = 9 gives 11 / 4 = 2.
    return int((h + taille.width() / 2) / taille.width());
}

bool AffichetteUnique(const QString &mode)
{
    // Everything else counts as a file name, the empty string included; m_t2_ThatTime deals with
    // that one.
    return mode != QLatin1String("0") && mode != QLatin1String("1");
}

Diaporama::Diaporama(Montre okBmp, QObject *parent)
    : QObject(parent), m_okBmp(std::move(okBmp)), m_minuterie1(new Forms::Timer(this)),
      m_minuterie2(new Forms::Timer(this))
{
    Arrete();
    // The draw lets pending events run after each picture; the idle timer does the same
    // between events, as the menu's timer library did.
    connect(m_minuterie1, &Forms::Timer::timeout, this, [] { QCoreApplication::processEvents(); });
    connect(m_minuterie2, &Forms::Timer::timeout, this, [this] { m_t2_ThatTime(); });
}

void Diaporama::Arrete()
{
    m_minuterie1->setInterval(-1);
    m_minuterie2->setInterval(-1);
}

void Diaporama::RelancePeriode(bool selonMode)
{
    if (selonMode && AffichetteMnu == QLatin1String("2")) {
        m_minuterie2->setInterval(-1);
        return;
    }
    // 24 x 3600 seconds times 1000 is 86,400,000 ms, which still fits an int.
    m_minuterie2->setInterval(Lecture::Entier(AffichetteMnuSecondes, 2, 1, 24 * 3600) * 1000);
}

void Diaporama::Demarre(bool selonMode)
{
    m_minuterie1->setInterval(PeriodeVeilleMs);
    RelancePeriode(selonMode);
}

void Diaporama::ListeImages()
{
    // The folder is read again only when RepImages changes, not at each tick.
    if (RepImages != RepListe) {
        // QDir's filters ignore case unless asked, as the Windows file list did.
        const QDir dossier(RepImages);
        File1 = dossier.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.jpg")}, QDir::Files,
                                  QDir::Name | QDir::IgnoreCase);
        RepListe = RepImages;
    }
    xcpt = int(std::min<qsizetype>(File1.size(), ImagesTirageMax));
}

Diaporama::Affichette Diaporama::ChargeImage(const QString &chemin)
{
    ++m_chargements;
    Images::Image lue = Images::Lit(chemin, BoiteAffichette);
    return {std::move(lue.image), lue.naturelle};
}

void Diaporama::m_t2_ThatTime()
{
    m_chargements = 0;
    if (AffichetteUnique(AffichetteMnu)) {
        const QString chemin = AffichetteMnuRep + AffichetteMnu;
        // The timer keeps running on this path, so the next tick draws from the folder.
        if (AffichetteMnu.isEmpty() || !QFileInfo(chemin).isFile()) {
            // Gone: the whole folder for the rest of the run, the settings left as they are.
            AffichetteMnu = QStringLiteral("0");
            return;
        }
        const Affichette a = ChargeImage(chemin);
        if (!a.image.isNull())
            m_okBmp(a.image, a.naturelle, chemin);
        // A single picture needs no further tick, whether it could be read or not.
        m_minuterie2->setInterval(-1);
        return;
    }
    ListeImages();
    if (xcpt < ImagesTirageMin)
        return;
    const bool portraits = AffichetteMnu == QLatin1String("1");
    int tentatives = 1;
    for (;;) {
        const int position = Tirage ? Tirage(xcpt) : int(QRandomGenerator::global()->bounded(xcpt));
        const QString nom = File1.value(position);
        if (nom.isEmpty())
            continue;
        const Affichette a = ChargeImage(RepImages + nom);
        // The count starts at 1 and rises after each load, before the picture is judged: with a
        // limit of 5, three loads can lead to a display and the fourth ends the tick. This bounds
        // the loop when pictures are unreadable or refused.
        if (++tentatives >= TentativesTirage)
            return;
        if (a.image.isNull())
            continue;
        // Square pictures pass as portraits; only those wider than high are skipped.
        if (portraits && a.naturelle.height() < a.naturelle.width())
            continue;
        // True means that the callback refused the picture, so another is drawn; false ends the
        // tick. It receives the bare file name here, but the full path for a single picture.
        const bool refusee = m_okBmp(a.image, a.naturelle, nom);
        QCoreApplication::processEvents();
        if (!refusee)
            return;
    }
}

} // namespace Videotheque
