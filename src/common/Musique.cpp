/*
 * Prepares windows for playing music files, draws the pictures they show and finds a film's music
 * on disk. Playing takes one of two paths: OuvreMusique resets a window through PrepareLecteurMCI
 * and opens one file on that window's player, while JoueMusiqueFilm reads the current film's
 * columns, has FichiersMusiqueFilm turn them into paths and hands the list to the system player.
 * Pictures are drawn on first need and kept in the shared store of Forms::Icons(), where both the
 * fixed types and other endings are looked up by name.
 */
#include "Musique.h"

#include "Basic.h"
#include "Dialogues.h"
#include "Lecteur.h"
#include "Pictures.h"
#include "Systeme.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QWidget>

#include <functional>

namespace Videotheque {

namespace {

// Controls are reached by name without regard to case, as the forms kit names them; the
// player is a plain QObject child of the window.
template<typename T>
T *Controle(QObject *fenetre, const QString &nom)
{
    // All descendants of the type are listed first because Qt's own search by name is
    // case-sensitive. The first match wins; `fenetre` must not be null, which the callers check.
    const auto enfants = fenetre->findChildren<T *>();
    for (T *enfant : enfants)
        if (enfant->objectName().compare(nom, Qt::CaseInsensitive) == 0)
            return enfant;
    return nullptr;
}

// The drawing coordinates below assume this 32 by 32 size. The fill is needed because a new
// QPixmap starts with undefined content.
QPixmap Toile()
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    return p;
}

// A sheet with a folded corner, its type written across the bottom.
QPixmap FeuilleMusique(const QString &type, const QColor &teinte, const std::function<void(QPainter &)> &motif)
{
    QPixmap p = Toile();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(90, 90, 90), 1));
    g.setBrush(Qt::white);
    g.drawPolygon(QPolygonF{{5.5, 1.5}, {21.5, 1.5}, {27.5, 7.5}, {27.5, 30.5}, {5.5, 30.5}});
    g.setBrush(QColor(220, 220, 220));
    g.drawPolygon(QPolygonF{{21.5, 1.5}, {21.5, 7.5}, {27.5, 7.5}});
    motif(g);
    // `motif` may leave any pen and brush behind, so both are set again here. The band comes after
    // it and covers whatever the motif draws below y = 20.
    g.setPen(Qt::NoPen);
    g.setBrush(teinte);
    g.drawRoundedRect(QRectF(2, 20, 28, 10), 2, 2);
    QFont f(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the letters in the ten-pixel band whatever the screen's resolution.
    f.setPixelSize(8);
    f.setBold(true);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRectF(2, 20, 28, 10), Qt::AlignCenter, type);
    return p;
}

// The audio CD, its reflection turned by a quarter between the two frames.
QPixmap DisqueMusique(bool tourne)
{
    QPixmap p = Toile();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The colour stops lie 90 degrees apart, so starting at 45 moves them by half a step between
    // the frames. The first and last stops have the same colour, which closes the circle without a
    // seam.
    QConicalGradient reflet(16, 16, tourne ? 45 : 0);
    reflet.setColorAt(0, QColor(200, 210, 225));
    reflet.setColorAt(0.25, QColor(245, 235, 180));
    reflet.setColorAt(0.5, QColor(190, 205, 230));
    reflet.setColorAt(0.75, QColor(230, 190, 230));
    reflet.setColorAt(1, QColor(200, 210, 225));
    g.setPen(QPen(QColor(110, 110, 120), 1));
    g.setBrush(reflet);
    g.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    g.setBrush(QColor(235, 235, 240));
    g.drawEllipse(QRectF(11, 11, 10, 10));
    g.setBrush(Qt::white);
    g.drawEllipse(QRectF(14, 14, 4, 4));
    return p;
}

// The picture of a music file of another kind: a grey sheet with a note and its ending.
QPixmap IconeAutreMusique(const QString &extension)
{
    // The shortened upper-case ending is both the caption and the key of the picture: "flac" and
    // "FLAC" share «musique-FLAC», and so do longer endings with the same first four letters.
    const QString type = extension.left(4).toUpper();
    const QString nom = QStringLiteral("musique-") + type;
    Forms::IconStore &icones = Forms::Icons();
    if (!icones.contains(nom))
        icones.add(nom, FeuilleMusique(type, QColor(110, 110, 120), [](QPainter &g) {
                       g.setPen(Qt::NoPen);
                       g.setBrush(QColor(110, 110, 120));
                       g.drawEllipse(QRectF(9, 13, 6, 5));
                       g.drawRect(QRectF(13.5, 4, 1.8, 12));
                   }));
    return icones.icon(nom);
}

// A file that is not found still gets a path, the folder joined with the name, so the result is
// not empty for a missing file.
QString CheminMusique(const QString &repMusiques, const QString &nom)
{
    const QString trouve = Basic::TrouveFichier(repMusiques, nom);
    return trouve.isEmpty() ? QDir(repMusiques).filePath(nom) : trouve;
}

} // namespace

void InstalleIconesMusique()
{
    Forms::IconStore &icones = Forms::Icons();
    // Takes a drawing function rather than a finished picture, so nothing is drawn when the name
    // is already in the store. This keeps repeated calls cheap, as PrepareLecteurMCI makes one for
    // each file.
    auto ajoute = [&icones](const char *nom, const std::function<QPixmap()> &trace) {
        const QString n = QString::fromLatin1(nom);
        if (!icones.contains(n))
            icones.add(n, trace());
    };
    ajoute("wav", [] {
        return FeuilleMusique(QStringLiteral("WAV"), QColor(40, 110, 60), [](QPainter &g) {
            g.setPen(QPen(QColor(40, 110, 60), 1.5));
            QPainterPath onde(QPointF(8, 12));
            // Zigzag of eight points from x = 9.5 to 23.5: even steps go down to y = 17, odd ones
            // up to y = 6.
            for (int x = 0; x < 8; ++x)
                onde.lineTo(QPointF(9.5 + x * 2, x % 2 ? 6 : 17));
            g.drawPath(onde);
        });
    });
    ajoute("mp3", [] {
        return FeuilleMusique(QStringLiteral("MP3"), QColor(40, 90, 170), [](QPainter &g) {
            g.setPen(Qt::NoPen);
            g.setBrush(QColor(40, 90, 170));
            g.drawEllipse(QRectF(9, 13, 6, 5));
            g.drawRect(QRectF(13.5, 4, 1.8, 12));
            g.drawPolygon(QPolygonF{{15.3, 4}, {21, 7}, {21, 9.5}, {15.3, 6.5}});
        });
    });
    ajoute("mid", [] {
        return FeuilleMusique(QStringLiteral("MID"), QColor(150, 60, 40), [](QPainter &g) {
            g.setPen(QPen(QColor(60, 60, 60), 1));
            g.setBrush(Qt::white);
            for (int i = 0; i < 4; ++i)
                g.drawRect(QRectF(8.5 + i * 4, 5.5, 4, 13));
            // The black keys are drawn last, over the joints of the white ones: the first spans x
            // = 11 to 13.2 across the joint at 12.5.
            g.setBrush(QColor(40, 40, 40));
            for (int i = 0; i < 3; ++i)
                g.drawRect(QRectF(11 + i * 4, 5.5, 2.2, 8));
        });
    });
    ajoute("cd1", [] { return DisqueMusique(false); });
    ajoute("cd2", [] { return DisqueMusique(true); });
}

// Only the last three characters count, without the dot: "theme.m4a" gives "M4A", while
// "theme.midi" gives "IDI" and so no type.
std::optional<TypeMusique> TypeFichierMusique(const QString &fichier)
{
    const QString fin = fichier.right(3).toUpper();
    if (fin == QLatin1String("WAV"))
        return TypeMusique{QStringLiteral("WaveAudio"), QStringLiteral("wav")};
    if (fin == QLatin1String("MP3") || fin == QLatin1String("M4A"))
        return TypeMusique{QStringLiteral("mpegvideo"), QStringLiteral("mp3")};
    // WMA has the player kind of MP3 but the picture of WAV.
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
    // QProgressBar ignores a value below its minimum, so a bar that starts at 1 is set to 1; a
    // plain 0 would leave it where the last file stopped.
    if (QProgressBar *barre = Controle<QProgressBar>(fenetre, QStringLiteral("Bar1")))
        barre->setValue(std::max(0, barre->minimum()));
    // Must come before the lookup by `type->icone` below, which expects the pictures to be in the
    // store.
    InstalleIconesMusique();
    QPixmap icone;
    if (const auto type = TypeFichierMusique(fichier)) {
        if (lecteur)
            lecteur->setProperty("DeviceType", type->typePeripherique);
        icone = Forms::Icons().icon(type->icone);
    } else {
        // Another kind of file (OGG, FLAC ...), which the player reads too: its own picture,
        // not the one of the file before.
        icone = IconeAutreMusique(QFileInfo(fichier).suffix());
    }
    // `Image1` may be a PictureBox or a plain label, depending on the window; each takes its
    // picture through a different call.
    if (auto *image = Controle<Forms::PictureBox>(fenetre, QStringLiteral("Image1")))
        image->setPicture(icone);
    else if (QLabel *etiquette = Controle<QLabel>(fenetre, QStringLiteral("Image1")))
        etiquette->setPixmap(icone);
    if (lecteur)
        lecteur->setProperty("TimeFormat", 0);
}

// The window is reset before the file is tried, so after a refusal it already shows the new file's
// icon and zeroed times. Without a window or a player the result is false and no message appears.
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

// Only the first name decides whether there is anything to play. With "a.mp3", a blank and
// "b.mp3", the result has two paths in that order.
std::optional<QStringList> FichiersMusiqueFilm(const std::array<cv::Value, 5> &wavefic,
                                               const QString &repMusiques)
{
    const QString premier = wavefic[0].toString().trimmed();
    if (premier.isEmpty())
        return std::nullopt;
    const QString trouve = Basic::TrouveFichier(repMusiques, premier);
    // A folder bearing the name is refused like a missing file.
    if (trouve.isEmpty() || !QFileInfo(trouve).isFile()) {
        Dialogues::MsgBox(QStringLiteral("Fichier introuvable !"), Dialogues::vbCritical, TitreMusiques);
        return QStringList();
    }
    QStringList chemins{trouve};
    for (std::size_t i = 1; i < wavefic.size(); ++i) {
        const QString nom = wavefic[i].isNull() ? QString() : wavefic[i].toString().trimmed();
        // A later file that is missing stays in the list under its joined path, and no message is
        // shown for it.
        if (!nom.isEmpty())
            chemins << CheminMusique(repMusiques, nom);
    }
    return chemins;
}

void JoueMusiqueFilm()
{
    // Reading a column needs an open recordset placed on a film; otherwise the call does nothing.
    if (!RsFilms || !RsFilms->isOpen() || !RsFilms->hasCurrent())
        return;
    std::array<cv::Value, 5> wavefic;
    // The order matters: index 0 must be `wavefic`, the column that FichiersMusiqueFilm treats as
    // the deciding one.
    const QStringList colonnes{QStringLiteral("wavefic"), QStringLiteral("wavefic2"), QStringLiteral("wavefic3"),
                               QStringLiteral("wavefic4"), QStringLiteral("wavefic5")};
    for (std::size_t i = 0; i < wavefic.size(); ++i)
        wavefic[i] = RsFilms->value(colonnes.at(qsizetype(i)));
    const auto fichiers = FichiersMusiqueFilm(wavefic, RepMusiques);
    // Both a blank first name and a missing first file end here without playing; in the second
    // case the user has already seen the message.
    if (fichiers && !fichiers->isEmpty())
        Systeme::JoueAvecLecteurSysteme(*fichiers);
}

} // namespace Videotheque
