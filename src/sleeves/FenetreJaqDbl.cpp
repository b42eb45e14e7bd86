/*
 * Runs a sleeve window for two films: a two-row title list sets the film order, a preview image
 * shows the result, and the same drawing goes to paper or to a PDF file. Derived windows supply
 * dessine() and the sheet's properties, and can connect the shared controls through relieCommuns()
 * and fill the list through chargeTitres(). Changes of order, colour or font end in
 * ImprimJaquette(), which draws nothing until Form_Activate() has cleared m_chargement.
 */
#include "FenetreJaqDbl.h"

#include "ArticlesTitres.h"
#include "Base.h"
#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Forms.h"
#include "JaqDblFilms.h"
#include "JaqDivXCommun.h"
#include "ListeTitres.h"
#include "Ouvreurs.h"
#include "Printer.h"
#include "RegistreVideotheque.h"
#include "Remplissage.h"
#include "Sortie.h"
#include "SortieImpression.h"
#include "Surface.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>

using namespace Forms;

namespace Jaquettes {

FenetreJaqDbl::FenetreJaqDbl(const Forms::FormSpec &desc, Forms::ControlTable controls) : Form(desc, controls)
{
}

void FenetreJaqDbl::Form_Activate()
{
    ConfigOutils::FondBleuCiel(this);
    // The flag must fall before ImprimJaquette() is called below, since that method returns at
    // once while it is set.
    m_chargement = false;
    Editions::Sablier(Editions::SablierInactif);
    ImprimJaquette();
}

void FenetreJaqDbl::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    RegistreVideotheque::SauvePosition(this);
}

// Both callbacks are copied into the click handlers, so they outlive this call; whatever they
// refer to must last as long as the window.
void FenetreJaqDbl::relieCommuns(std::function<void()> sauve, std::function<void()> police)
{
    onClick("Command1", [police](int) { police(); });
    onClick("Command3", [this](int) { choisitImprimante(); });
    onClick("Command4", [sauve](int) { sauve(); });
    onClick("UpDown2", [this](int i) { i == 0 ? monte() : descend(); });
    onClick("ButtonEx1", [this](int i) {
        Videotheque::Bruitage(6);
        if (i == 0)
            ImprimeEtFerme();
        else
            unload();
    });
    BrancheDepot(*ctl<QListWidget>(u"List1"), *control(u"Picture1"), *this);
}

// An empty slot still adds a row, so the list holds two rows whatever was chosen. Without a film
// database the year test is skipped and the result is false.
bool FenetreJaqDbl::chargeTitres()
{
    auto *liste = ctl<QListWidget>(u"List1");
    liste->clear();
    bool annee = false;
    for (int slot = 1; slot <= 2; ++slot) {
        const QString titre = Videotheque::TitresChoisis[static_cast<size_t>(slot)].trimmed();
        liste->addItem(titre);
        if (Videotheque::BaseFilms && TitreAvecAnnee(*Videotheque::BaseFilms, titre))
            annee = true;
    }
    liste->setCurrentRow(0);
    return annee;
}

QStringList FenetreJaqDbl::titres() const
{
    return TitresDeLaListe(*ctl<QListWidget>(u"List1"));
}

void FenetreJaqDbl::ImprimJaquette()
{
    if (m_chargement)
        return;
    QWidget *boite = control(u"Picture1");
    // An inch is 1440 twips, so this is the preview's resolution in dots per inch: 15 twips per
    // pixel would give 96.
    const double dpi = 1440.0 / Forms::TwipsPerPixel;
    QImage image(boite->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The sleeve centred in the box.
        const QSizeF t = tailleApercu();
        // A sleeve of 340 pixels in a box of 320 would be shifted by -10; the floor of 0 keeps its
        // left and top edges in view.
        p.translate(std::max(0.0, (image.width() - t.width() / Forms::TwipsPerPixel) / 2),
                    std::max(0.0, (image.height() - t.height() / Forms::TwipsPerPixel) / 2));
        Surface surface(p, dpi);
        if (Videotheque::BaseFilms && titres().size() >= 2)
            dessine(surface, false);
    }
    m_apercu = image;
    ctl<PictureBox>(u"Picture1")->setPicture(QPixmap::fromImage(image));
}

bool FenetreJaqDbl::ImprimeEtFerme()
{
    Editions::Sablier(Editions::SablierActif);
    // The program's printer, or a PDF file when none is installed (or when one was asked for).
    Impression::Printer imprimeur;
    QStringList noms;
    for (const QString &t : titres())
        noms << Videotheque::ArticleDevant(t);
    imprimeur.setTitre(NomDocument(QStringLiteral("Jaquette"), supportDocument(), noms));
    if (!m_fichierPdf.isEmpty())
        imprimeur.choisitPdf(m_fichierPdf);
    imprimeur.setPapier(QPageSize::A4);
    imprimeur.setOrientation(orientation());
    imprimeur.setCouleur(!noirEtBlanc());
    // The tests run from left to right, so no print job is started without a film database and two
    // titles.
    bool ok = Videotheque::BaseFilms && titres().size() >= 2 && imprimeur.commence();
    if (ok) {
        Surface surface(imprimeur.painter(), imprimeur.resolution());
        surface.setMonochrome(noirEtBlanc());
        dessine(surface, true);
        ok = imprimeur.termine();
    }
    Editions::Sablier(Editions::SablierInactif);
    if (!ok) {
        imprimeur.signaleErreur(caption(), this);
        return false;
    }
    // The message is for a PDF nobody asked for; a file set through setFichierPdf() is written
    // without it.
    if (m_fichierPdf.isEmpty() && imprimeur.versPdf())
        Dialogues::MsgBox(QStringLiteral("Aucune imprimante n'est installée : la jaquette a été enregistrée dans « ")
                              + imprimeur.fichierPdf() + QStringLiteral(" »."),
                          Dialogues::vbInformation, caption(), this);
    unload();
    return true;
}

void FenetreJaqDbl::choisitCouleur(int index, qint64 &reference)
{
    auto *ruban = ctl<Ribbon>(u"SSRibbon1", index);
    const auto choix = Dialogues::ChoisirCouleur(ruban->colour(), QString(), this);
    if (choix) {
        // Red goes in the low byte, then green, then blue, as in a Windows colour: red 255, green
        // 128, blue 0 gives 255 + 128 * 256 = 33023.
        reference = static_cast<qint64>(choix->red()) | (static_cast<qint64>(choix->green()) << 8)
                    | (static_cast<qint64>(choix->blue()) << 16);
        ruban->setColour(*choix);
    }
    // The swatch is released even when the dialog was cancelled and the colour kept.
    ruban->setValue(false);
    ImprimJaquette();
}

void FenetreJaqDbl::montrePolice(const QString &police)
{
    auto *etiquette = ctl<QLabel>(u"Label4");
    etiquette->setText(police);
    etiquette->setFont(Forms::designFont(police, 9.75));
}

void FenetreJaqDbl::choisitPolice(QString &police)
{
    const auto choix = Dialogues::ChoisirPolice(Forms::designFont(police, 9.75), QString(), this);
    if (choix) {
        police = choix->family();
        montrePolice(police);
    }
    ImprimJaquette();
}

void FenetreJaqDbl::choisitImprimante()
{
    Forms::setText(control(u"Label1"), Videotheque::impression::ChoixImprimante(this));
}

bool FenetreJaqDbl::confirmeSauvegarde(bool ecrit)
{
    ConfirmeSauvegardeJaquette(*this, ecrit);
    return ecrit;
}

void FenetreJaqDbl::deplace(int sens)
{
    // The shared titles are rewritten only when a row really moved; the preview is redrawn in both
    // cases.
    if (DeplaceLigne(*ctl<QListWidget>(u"List1"), sens))
        Videotheque::CopieListeTitres(*this);
    ImprimJaquette();
}

void FenetreJaqDbl::descend()
{
    deplace(1);
}

void FenetreJaqDbl::monte()
{
    deplace(-1);
}

void FenetreJaqDbl::deposeTitre(const QString &titre, QPointF position)
{
    auto *liste = ctl<QListWidget>(u"List1");
    const QWidget *boite = control(u"Picture1");
    if (liste->count() < 2)
        return;
    // The dropped title is the one that moves.
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->text() == titre)
            liste->setCurrentRow(i);
    // The first half (upper, or left) shows entry 1.
    const bool cote = moitiesCoteACote();
    const double v = cote ? position.x() : position.y();
    const double milieu = (cote ? boite->width() : boite->height()) / 2.0;
    // The first half shows the list's second row. With rows A and B, dropping A on the first half
    // finds B in row 1, so A goes down; dropping B there changes nothing, nor does a drop exactly
    // on the middle.
    if (v < milieu && liste->item(1)->text() != titre)
        descend();
    else if (v > milieu && liste->item(0)->text() != titre)
        monte();
}

bool FenetreJaqDbl::eventFilter(QObject *watched, QEvent *e)
{
    // The test on the watched object comes first, so events of other objects never reach
    // DepotTitre() and go straight to the base class.
    if (watched == control(u"Picture1")
        && DepotTitre(*ctl<QListWidget>(u"List1"), e,
                      [this](const QString &titre, QPointF position) { deposeTitre(titre, position); }))
        return true;
    return Form::eventFilter(watched, e);
}

} // namespace Jaquettes
