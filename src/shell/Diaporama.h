#pragma once

#include <QImage>
#include <QSize>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace Forms {
class Timer;
}

// The poster slideshow of the start menu: every few seconds a picture drawn at random from the
// images folder (or from its portrait pictures only), or one chosen poster that stays.
namespace Videotheque {

// The poster frame: 1300 twips wide; a picture taller than 2200 twips at that width (a height
// above about 1.69 times the width) is refused.
inline constexpr int LargeurAffichette = 1300;
inline constexpr int HauteurAffichetteMax = 2200;
// The pixels a poster is decoded to, twice the frame's largest so that a screen of twice the
// density shows it sharp: a photo of 16000 x 16000 pixels never comes whole into memory.
inline constexpr QSize BoiteAffichette(2 * LargeurAffichette / 15, 2 * HauteurAffichetteMax / 15);
// Fewer pictures than this in the folder: no draw at all.
inline constexpr int ImagesTirageMin = 4;
// Only the first pictures of the list take part (the count is a 16-bit figure).
inline constexpr int ImagesTirageMax = 32767;
// The attempt counter starts at 1 and the draw gives up when it reaches 50: at most 49
// pictures are loaded per event.
inline constexpr int TentativesTirage = 50;
// The idle timer's period.
inline constexpr int PeriodeVeilleMs = 200;

// The height in twips a picture of that size takes at the frame's width, or nothing when it
// is too tall for the frame (or has no size).
std::optional<int> HauteurAffichette(QSize taille);

// True when the text of "AffichetteMnu" names one poster rather than a random mode.
bool AffichetteUnique(const QString &mode);

class Diaporama : public QObject
{
    Q_OBJECT
public:
    // The menu's `OkBmp`: puts the picture into the poster frame with strImg as its tooltip;
    // false when shown, true when refused as too tall. The picture comes decoded to the frame's
    // largest size (BoiteAffichette); `naturelle` is the file's own.
    using Montre = std::function<bool(const QImage &image, QSize naturelle, const QString &strImg)>;

    Diaporama(Montre okBmp, QObject *parent = nullptr);

    // m_t1 ticks every 200 ms; m_t2 every AffichetteMnuSecondes, stopped in the mode "2" when
    // `selonMode`. Stop: both stopped (-1).
    void Demarre(bool selonMode);
    void Arrete();
    void RelancePeriode(bool selonMode); // m_t2 alone
    Forms::Timer &m_t1() const { return *m_minuterie1; }
    Forms::Timer &m_t2() const { return *m_minuterie2; }

    // The poster timer's event: one poster shown, or the single poster shown once.
    void m_t2_ThatTime();

    // The folder listed in File1, the pictures it lists (names in the list's order) and how
    // many of them take part in the draw.
    QString RepListe;
    QStringList File1;
    int xcpt = 0;
    // How many pictures the last event loaded (tests follow the draw by it).
    int ChargementsDernierTirage() const { return m_chargements; }
    // The draw of a position in [0, n); uniform from the clock's seed unless a test sets it.
    std::function<int(int n)> Tirage;

private:
    void ListeImages();
    struct Affichette
    {
        QImage image;
        QSize naturelle;
    };
    Affichette ChargeImage(const QString &chemin);

    Montre m_okBmp;
    Forms::Timer *m_minuterie1;
    Forms::Timer *m_minuterie2;
    int m_chargements = 0;
};

} // namespace Videotheque
