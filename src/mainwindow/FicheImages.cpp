#include "Fiche.h"

#include "../viewer/Class1.h"
#include "Bruitage.h"
#include "Dialogues.h"
#include "FicheOutils.h"
#include "Images.h"
#include "Reglages.h"
#include "RegistreVideotheque.h"
#include "Remplissage.h"
#include "Systeme.h"
#include "Timer.h"

#include <QCache>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QPainter>
#include <QScreen>

#include <cmath>
#include <set>

namespace Fiche {

using namespace detail;

namespace {

// Pictures of the images folder as the record reads them, kept with the window: the folder's
// names by lower case (a stored name is found without regard to case, and a big folder is
// not listed again for every film) and the pictures last decoded.
class MagasinImages : public QObject
{
public:
    static constexpr auto Nom = "cvMagasinImages";
    // Decoded pictures kept, in kilobytes: a few dozen posters and photos.
    static constexpr int CoutMaxKo = 96 * 1024;

    explicit MagasinImages(QObject *parent) : QObject(parent)
    {
        setObjectName(QLatin1String(Nom));
        m_images.setMaxCost(CoutMaxKo);
    }

    static MagasinImages &de(Forms::Form &fenetre)
    {
        if (auto *m = fenetre.findChild<MagasinImages *>(QLatin1String(Nom), Qt::FindDirectChildrenOnly))
            return *m;
        return *new MagasinImages(&fenetre);
    }

    // The file of `nom` in the images folder, or the empty text; names that leave the folder
    // name no picture of it.
    QString chemin(const QString &nom)
    {
        const QString dossier = Videotheque::RepImages;
        if (nom.isEmpty() || nom.contains(QLatin1Char('/')) || nom.contains(QLatin1Char('\\')) ||
            nom == QLatin1String(".") || nom == QLatin1String(".."))
            return {};
        const QString exact = dossier + nom;
        if (QFileInfo(exact).isFile())
            return exact;
        const QFileInfo infoDossier(dossier);
        const QDateTime modifie = infoDossier.lastModified();
        if (dossier != m_dossier || modifie != m_modifie) {
            m_dossier = dossier;
            m_modifie = modifie;
            m_noms.clear();
            // Of names that differ in case only, the first in name order answers.
            const QStringList fichiers = QDir(dossier).entryList(QDir::Files | QDir::Hidden, QDir::Name);
            m_noms.reserve(fichiers.size());
            for (const QString &f : fichiers)
                if (const QString cle = f.toLower(); !m_noms.contains(cle))
                    m_noms.insert(cle, f);
        }
        const auto trouve = m_noms.constFind(nom.toLower());
        return trouve == m_noms.constEnd() ? QString() : dossier + *trouve;
    }

    struct Image
    {
        QPixmap pixmap;
        QSize naturelle; // pixels, as the file holds the picture
    };

    // The picture of a file, read by its content; a picture larger than `plafond` is decoded
    // at that size once (its natural size is still the file's). Nothing when it cannot be read;
    // `defaut` then says why.
    std::optional<Image> image(const QString &chemin, QSize plafond, QString &defaut)
    {
        const QFileInfo info(chemin);
        const QString cle = QStringLiteral("%1|%2|%3|%4x%5")
                                .arg(info.absoluteFilePath())
                                .arg(info.lastModified().toMSecsSinceEpoch())
                                .arg(info.size())
                                .arg(plafond.width())
                                .arg(plafond.height());
        if (const Image *i = m_images.object(cle))
            return *i;
        const Images::Image lue = Images::Lit(chemin, plafond);
        if (!lue.lue()) {
            defaut = lue.defaut;
            return std::nullopt;
        }
        auto *i = new Image{QPixmap::fromImage(lue.image), lue.naturelle};
        const Image copie = *i;
        m_images.insert(cle, i, std::max<int>(1, int(lue.image.sizeInBytes() / 1024)));
        return copie;
    }

private:
    QString m_dossier;
    QDateTime m_modifie;
    QHash<QString, QString> m_noms;
    QCache<QString, Image> m_images;
};

// The room a picture may take at most when enlarged: the screen, where the decoded picture
// is held to.
QSize plafondImages(const Forms::Form &fenetre)
{
    constexpr QSize SansEcran(2560, 1600);
    const QScreen *ecran = fenetre.screen();
    return ecran ? ecran->size().expandedTo(SansEcran) : SansEcran;
}

// The picture drawn when even the placeholder file is missing.
QPixmap imageDeRemplacement()
{
    QPixmap p(200, 280);
    p.fill(QColor(64, 64, 72));
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(QColor(200, 200, 210), 3));
    peintre.drawRoundedRect(QRectF(20, 20, 160, 240), 10, 10);
    for (int y = 36; y < 260; y += 24) {
        peintre.fillRect(QRectF(28, y, 10, 12), QColor(200, 200, 210));
        peintre.fillRect(QRectF(162, y, 10, 12), QColor(200, 200, 210));
    }
    peintre.setFont(Forms::designFont(QStringLiteral("Arial"), 11, true));
    peintre.drawText(QRectF(40, 100, 120, 80), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Pas d'image"));
    return p;
}

const char *const TailleNaturelle = "cvTailleNaturelle";

bool plusLargeQue(const Forms::Form &fenetre, int pixels)
{
    return Forms::width(&fenetre) / Forms::TwipsPerPixel > pixels;
}

struct Emplacement
{
    const char *image;
    const char *ombre;
};
constexpr std::array<Emplacement, 3> Emplacements{{{"pic1", "Shape1"}, {"pic2", "Shape2"}, {"Pic3", "Shape3"}}};

// The field of `movie` that entry `numero` of FichiersImages was read from: a film whose only
// photo is in `photo2` shows it first: its tooltip names that file, and a new name belongs
// back in `photo2`.
QString champImage(qint16 numero)
{
    if (numero == 0)
        return QStringLiteral("affiche");
    if (numero == 2)
        return QStringLiteral("photo2");
    return NomPhoto(ouvert(Videotheque::RsFilms).value(QStringLiteral("photo1"))).isEmpty()
               ? QStringLiteral("photo2")
               : QStringLiteral("photo1");
}

enum class Chargement { Place, Echec };

// Loads entry `n` into its picture, scales it into largeur x hauteur and places it at
// `haut`, centred in the column [gauche, right edge); `chemin` is the file tried.
Chargement place(Forms::Form &fenetre, size_t n, double largeur, double hauteur, int gauche, int droite,
                 int haut, QString &chemin, QString &defaut)
{
    using namespace Videotheque;
    auto &pic = image(fenetre, Emplacements[n].image);
    QWidget &ombre = widget(fenetre, Emplacements[n].ombre);
    MagasinImages &magasin = MagasinImages::de(fenetre);

    QString trouve = magasin.chemin(FichiersImages[n]);
    if (trouve.isEmpty()) {
        FichiersImages[n] = ImageManquante;
        trouve = magasin.chemin(ImageManquante);
    }
    // The poster slot draws the missing-poster artwork; the entry keeps the name callers know.
    if (n == 0 && FichiersImages[n].compare(ImageManquante, Qt::CaseInsensitive) == 0)
        if (const QString affiche = magasin.chemin(AfficheManquante); !affiche.isEmpty())
            trouve = affiche;
    // The file as the folder spells it, for the messages and the repair.
    chemin = trouve.isEmpty() ? RepImages + FichiersImages[n] : trouve;
    std::optional<MagasinImages::Image> lue;
    if (trouve.isEmpty())
        lue = MagasinImages::Image{imageDeRemplacement(), QSize(200, 280)};
    else if (!(lue = magasin.image(trouve, plafondImages(fenetre), defaut)))
        return Chargement::Echec;

    pic.setMode(Forms::PictureBox::Mode::Stretch);
    pic.setPicture(lue->pixmap);
    pic.setProperty(TailleNaturelle, lue->naturelle);
    const QString bulle = ouvert(RsFilms).value(champImage(qint16(n))).toString() +
                          QStringLiteral(" (%1x%2) ").arg(lue->naturelle.width()).arg(lue->naturelle.height());
    Forms::setTag(&pic, bulle);
    pic.setToolTip(InfosBullesImages ? bulle : QString());

    double l = Forms::toTwips(lue->naturelle.width());
    double h = Forms::toTwips(lue->naturelle.height());
    if (l > largeur) {
        h /= l / largeur;
        l = largeur;
    }
    if (h > hauteur) {
        l /= h / hauteur;
        h = hauteur;
    }
    const int li = std::max(Forms::TwipsPerPixel, int(std::lround(l)));
    const int hi = std::max(Forms::TwipsPerPixel, int(std::lround(h)));
    Forms::move(&pic, int(std::lround(gauche + ((droite - gauche) - l) / 2)), haut, li, hi);
    Forms::move(&ombre, Forms::left(&pic) + 50, haut + 50, li, hi);
    Forms::setVisible(&ombre, true);
    Forms::setVisible(&pic, true);
    pic.raise();
    return Chargement::Place;
}

// The dialogue for a picture that cannot be loaded. True when it was repaired and the
// pictures must be shown again.
bool echecImage(const QString &chemin, const QString &defaut, std::set<QString> &reparees)
{
    using namespace Dialogues;
    Editions::Sablier(Editions::SablierInactif);
    const QString titre = QStringLiteral("Erreur");
    const auto raison = [](const QString &texte) { return texte.isEmpty() ? QString() : QLatin1Char('\n') + texte; };
    if (MsgBox(QStringLiteral("Erreur au chargement de l'image :\n") + chemin + raison(defaut) +
                   QStringLiteral("\n\nVoulez-vous que le logiciel essaye de réparer ou convertir cette image ?"),
               vbYesNo + vbExclamation, titre) == vbYes) {
        // A file that the repair says it mended and that still fails is not repaired twice.
        QString reste = defaut;
        if (!reparees.count(chemin) && Videotheque::VerifieImage(chemin, &reste) == Videotheque::ImageLisible) {
            reparees.insert(chemin);
            return true;
        }
        // A picture that some reader here decodes, or one of a format known but not read here,
        // is never offered for deletion.
        if (!Images::Lit(chemin).supprimable()) {
            MsgBox(QStringLiteral("Réparation ou conversion impossible.\n") + chemin + raison(reste), vbOKOnly + vbCritical,
                   titre);
            return false;
        }
        if (QuestionSuppression(QStringLiteral("Image incompatible.\n") + chemin + raison(reste) +
                       QStringLiteral("\n\nVoulez-vous supprimer cette image ?"),
                   vbYesNo + vbCritical + vbDefaultButton2, titre) == vbYes) {
            RegistreVideotheque::SupprimeCorbeille(chemin);
            return false;
        }
    }
    MsgBox(QStringLiteral("Attention cette image n'est pas exploitable et peut entraîner un dysfonctionnement "
                          "du logiciel."),
           vbOKOnly + vbCritical, titre);
    return false;
}

void afficheImages(Forms::Form &fenetre, std::set<QString> &reparees)
{
    using namespace Videotheque;
    Editions::Sablier(Editions::SablierActif);
    for (const Emplacement &e : Emplacements) {
        Forms::setVisible(&widget(fenetre, e.ombre), false);
        Forms::setVisible(&widget(fenetre, e.image), false);
    }
    for (const Emplacement &e : Emplacements)
        image(fenetre, e.image).setPicture({});

    QWidget &barre = widget(fenetre, "ABar1");
    int gauche = Forms::left(&barre) + Forms::width(&barre);
    if (plusLargeQue(fenetre, 1024))
        gauche += Forms::width(&widget(fenetre, "BarCtl1"));
    const bool large = plusLargeQue(fenetre, 1440);
    const double largeurAffiche = large ? 4700 : 3700;
    const double largeurPhoto = large ? 4400 : 3400;
    const int photos = int(!FichiersImages[1].isEmpty()) + int(!FichiersImages[2].isEmpty());
    const bool grandEcran = plusLargeQue(fenetre, 1024) && RegistreVideotheque::PolicesNormales();
    static constexpr std::array<double, 3> HauteurGrandEcran{11000, 10000, 6300};
    static constexpr std::array<double, 3> HauteurAutre{8000, 8000, 6000};
    const double hauteurAffiche = (grandEcran ? HauteurGrandEcran : HauteurAutre)[size_t(photos)];
    const int droite = Forms::left(&widget(fenetre, "Label7"));
    QWidget &titre = widget(fenetre, "imgTitleMain");

    QString chemin, defaut;
    size_t enEchec = 0; // the entry that failed
    bool echec = place(fenetre, 0, largeurAffiche, hauteurAffiche, gauche, droite,
                       Forms::top(&titre) + Forms::height(&titre) + 150, chemin, defaut) == Chargement::Echec;
    if (!echec && photos > 0) {
        enEchec = 1;
        QWidget &affiche = widget(fenetre, "pic1");
        const int basAffiche = Forms::top(&affiche) + Forms::height(&affiche);
        // On a window too low for the photos they still take one pixel.
        const double hauteurPhoto =
            std::max<double>(Forms::TwipsPerPixel,
                             ((Forms::top(&widget(fenetre, "Image15")) - 200) - (basAffiche + photos * 150)) /
                                 double(photos));
        echec = place(fenetre, 1, largeurPhoto, hauteurPhoto, gauche, droite, basAffiche + 150, chemin, defaut) ==
                Chargement::Echec;
        if (!echec && photos == 2) {
            enEchec = 2;
            QWidget &photo = widget(fenetre, "pic2");
            echec = place(fenetre, 2, largeurPhoto, hauteurPhoto, gauche, droite,
                          Forms::top(&photo) + Forms::height(&photo) + 150, chemin, defaut) == Chargement::Echec;
        }
    }
    if (echec) {
        if (echecImage(chemin, defaut, reparees)) {
            afficheImages(fenetre, reparees);
        } else if (FichiersImages[enEchec].compare(ImageManquante, Qt::CaseInsensitive) != 0) {
            // A picture refused leaves no empty slot: the missing picture takes its place for
            // this showing ("Pas d'affiche" for the poster); the film's field keeps its name.
            FichiersImages[enEchec] = ImageManquante;
            afficheImages(fenetre, reparees);
        }
        return;
    }
    Editions::Sablier(Editions::SablierInactif);
}

QWidget &imageNumero(Forms::Form &fenetre, qint16 numero)
{
    return widget(fenetre, Emplacements[size_t(std::clamp<qint16>(numero, 0, 2))].image);
}

QWidget &ombreNumero(Forms::Form &fenetre, qint16 numero)
{
    return widget(fenetre, Emplacements[size_t(std::clamp<qint16>(numero, 0, 2))].ombre);
}

// The film cannot take the viewer's new name: the file gets its old name back, so that the
// film does not lose its picture.
void annuleRenommage(const QString &ancien, const QString &nouveau)
{
    const QString dossier = Videotheque::RepImages;
    if (ancien.isEmpty() || nouveau.contains(QLatin1Char('/')) || nouveau.contains(QLatin1Char('\\')))
        return;
    if (QFileInfo::exists(dossier + nouveau) && !QFileInfo::exists(dossier + ancien))
        QFile::rename(dossier + nouveau, dossier + ancien);
}

} // namespace

QString NomPhoto(const cv::Value &v)
{
    const QString nom = Basic::Trim(v.toString());
    if (v.isNull() || nom.isEmpty() || nom.toUpper() == QLatin1String("MOVET.BMP"))
        return {};
    return nom;
}

bool ImageExiste(Forms::Form &fenetre, const QString &nom)
{
    return !MagasinImages::de(fenetre).chemin(nom).isEmpty();
}

void AfficheImages(Forms::Form &fenetre)
{
    std::set<QString> reparees;
    afficheImages(fenetre, reparees);
}

void GrandeImage(Forms::Form &fenetre, QWidget &image, QWidget &cadre)
{
    using namespace Videotheque;
    Bruitage(2);
    masqueSiVisible(fenetre, "SSTV2");
    masqueSiVisible(fenetre, "SSPanelQS");
    Forms::Timer *minuterie = fenetre.timer("Timer1");
    QWidget *barreMusique = fenetre.control("BarMus");

    if (ImageAgrandie) {
        if (ControleAgrandi != &image)
            return;
        Forms::setVisible(&image, false);
        if (auto *p = qobject_cast<Forms::PictureBox *>(&image))
            p->setMode(Forms::PictureBox::Mode::Stretch);
        Forms::move(&image, GaucheAvantAgrandi, HautAvantAgrandi, LargeurAvantAgrandi, HauteurAvantAgrandi);
        if (CadreImage)
            Forms::setVisible(CadreImage, true);
        Forms::setVisible(&image, true);
        ImageAgrandie = false;
        if (minuterie)
            minuterie->setEnabled(true);
        if (LecteurMusiqueOuvert && barreMusique)
            Forms::setVisible(barreMusique, true);
        return;
    }

    QWidget &etat = widget(fenetre, "BarreEtat");
    QWidget &titre = widget(fenetre, "imgTitleMain");
    QWidget &barre = widget(fenetre, "ABar1");
    QWidget &compteurs = widget(fenetre, "BarCtl1");
    const int largeurFenetre = Forms::width(&fenetre);
    const int hauteurFenetre = Forms::height(&fenetre);
    const double hauteurMax = hauteurFenetre - Forms::height(&etat) - Forms::height(&titre) - 50;
    Forms::setVisible(&cadre, false);
    Forms::setVisible(&image, false);
    const bool barreVisible = Forms::isVisible(&compteurs);
    const double largeurMax = barreVisible
                                  ? largeurFenetre - Forms::width(&compteurs) - Forms::width(&barre) - 50
                                  : largeurFenetre - 50;
    GaucheAvantAgrandi = Forms::left(&image);
    HautAvantAgrandi = Forms::top(&image);
    LargeurAvantAgrandi = Forms::width(&image);
    HauteurAvantAgrandi = Forms::height(&image);

    QSize naturelle = image.property(TailleNaturelle).toSize();
    if (!naturelle.isValid())
        naturelle = QSize(Forms::toPixels(LargeurAvantAgrandi), Forms::toPixels(HauteurAvantAgrandi));
    // The ratios are rounded to two decimals, as the window always did.
    const auto rapport = [](double r) { return std::round(r * 100) / 100; };
    double l = Forms::toTwips(naturelle.width());
    double h = Forms::toTwips(naturelle.height());
    if (l > largeurMax) {
        const double r = rapport(l / largeurMax);
        l = largeurMax;
        h /= r;
    }
    if (h > hauteurMax) {
        const double r = rapport(h / hauteurMax);
        h = hauteurMax;
        l /= r;
    }
    const double gauche =
        barreVisible ? Forms::width(&barre) + Forms::width(&compteurs) +
                           (largeurFenetre - l - Forms::width(&compteurs) - Forms::width(&barre)) / 2
                     : (largeurFenetre - l) / 2;
    const double haut =
        Forms::height(&titre) + (hauteurFenetre - Forms::height(&etat) - Forms::height(&titre) - h) / 2;
    Forms::move(&image, int(std::lround(gauche)), int(std::lround(haut)), int(std::lround(l)), int(std::lround(h)));
    if (LecteurMusiqueOuvert && barreMusique && Forms::top(barreMusique) < Forms::top(&image) + Forms::height(&image))
        Forms::setVisible(barreMusique, false);
    if (minuterie)
        minuterie->setEnabled(false);
    Forms::setVisible(&image, true);
    image.raise();
    ImageAgrandie = true;
    ControleAgrandi = &image;
    CadreImage = &cadre;
}

Visionneuse ChargeVisionneuse(const QString &dossier)
{
    const QString chemin = QDir(dossier).filePath(FichierVisionneuse);
    if (!QFileInfo(chemin).isFile())
        return nullptr;
    // The library stays loaded for the rest of the run: the viewer's code must outlive every
    // object it made.
    QLibrary bibliotheque(chemin);
    using Fabrique = Imavu::Class1 *(*)();
    auto fabrique = reinterpret_cast<Fabrique>(bibliotheque.resolve(FabriqueImavu));
    if (!fabrique)
        return nullptr;
    return Visionneuse(fabrique());
}

void AfficheTailleReelle(Forms::Form &fenetre, const FabriqueVisionneuse &fabrique)
{
    using namespace Videotheque;
    const qint16 numero = std::clamp<qint16>(NumImage, 0, 2);
    if (ImageAgrandie) {
        GrandeImage(fenetre, imageNumero(fenetre, numero), ombreNumero(fenetre, numero));
        QCoreApplication::processEvents();
    }
    fenetre.setCursor(Qt::WaitCursor);
    const struct Pointeur
    {
        Forms::Form &f;
        ~Pointeur() { f.unsetCursor(); }
    } pointeur{fenetre};

    const Visionneuse visionneuse = fabrique ? fabrique() : ChargeVisionneuse(Systeme::DossierProgramme());
    if (!visionneuse) {
        Dialogues::MsgBox(QStringLiteral("La visionneuse d'images n'est pas disponible."),
                          Dialogues::vbOKOnly + Dialogues::vbExclamation, TitreAppli);
        return;
    }
    const QString ancien = FichiersImages[size_t(numero)];
    visionneuse->ChkVideotheque = RegistreVideotheque::JetonVisionneuse();
    visionneuse->RepertoireFichiersImages = RepImages;
    visionneuse->FichierImage = ancien;
    visionneuse->NouveauNom.clear();
    visionneuse->VoirImage(&fenetre);

    const QString nouveau = Basic::Trim(visionneuse->NouveauNom);
    if (nouveau.isEmpty() || nouveau.toUpper() == ancien.toUpper())
        return;
    // The placeholder stands for every film without its picture: it keeps its name.
    const bool remplacante = ancien.compare(ImageManquante, Qt::CaseInsensitive) == 0;
    bool enregistre = false;
    if (BaseEnEcriture && !remplacante) {
        Dao::Recordset &rs = ouvert(RsFilms);
        try {
            rs.edit();
            rs.setValue(champImage(numero), nouveau);
            rs.update();
            enregistre = true;
        } catch (const cv::Error &) {
            if (rs.editMode() != Dao::EditMode::None)
                rs.cancelUpdate();
        }
    }
    if (!enregistre) {
        annuleRenommage(ancien, nouveau);
        if (!BaseEnEcriture)
            Dialogues::MsgBox(QStringLiteral("Renommage de l'image impossible.\nLa base de données '") + NomBase +
                                  QStringLiteral("' est en lecture seule.\n"),
                              Dialogues::vbOKOnly + Dialogues::vbInformation,
                              QStringLiteral("Cinaria Velta - Informations Base de données"));
        return;
    }
    FichiersImages[size_t(numero)] = nouveau;
    AfficheImages(fenetre);
    ImagesRenommees = true;
}

} // namespace Fiche
