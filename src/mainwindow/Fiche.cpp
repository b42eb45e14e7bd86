#include "Fiche.h"

#include "AffichageFiche.h"
#include "ArticlesTitres.h"
#include "FicheOutils.h"
#include "FormatsTexte.h"
#include "Historique.h"
#include "Remplissage.h"
#include "Reglages.h"

namespace Fiche {

using namespace detail;

namespace {

// A label with a fixed box whose height grows by `pas` twips until its bottom reaches
// `limite`; it never shrinks, so each film starts from the height the previous one left.
void agranditJusqua(QWidget &l, int limite, int pas)
{
    const int manque = limite - (Forms::top(&l) + Forms::height(&l));
    if (manque > 0)
        Forms::setHeight(&l, Forms::height(&l) + (manque + pas - 1) / pas * pas);
}

// The value labels of the record that a new film empties first.
constexpr std::array<const char *, 9> Valeurs{"ltitre_vo", "lannee", "lgenre", "lduree", "linter",
                                              "lresume",   "lcompo", "lroman", "Ldivers"};

// The name of the picture shown for a stored name: itself when its file is in the images
// folder, the placeholder otherwise.
QString nomAffiche(Forms::Form &fenetre, const QString &nom)
{
    return ImageExiste(fenetre, nom) ? nom : ImageManquante;
}

// Automatic sizing of a word-wrapped label: its width stays and its height fits the text.
void autoTaille(QLabel &l, bool oui)
{
    l.setProperty("cvAutoSize", oui);
    if (oui && l.wordWrap())
        l.resize(l.width(), std::max(l.heightForWidth(l.width()), 1));
    else if (oui)
        l.adjustSize();
}

} // namespace

void AfficheFiche(Forms::Form &fenetre, const Liens &liens)
{
    using namespace Videotheque;
    Dao::Recordset &rs = ouvert(RsFilms);

    masqueSiVisible(fenetre, "SSPanel4");

    SignetFilm = rs.bookmark();
    TitreEnCours = rs.value(QStringLiteral("titre")).toString();

    if (ImageAgrandie && ControleAgrandi && CadreImage)
        GrandeImage(fenetre, *ControleAgrandi, *CadreImage);

    FichiersImages.fill(QString());
    EcritFichierHistorique();

    FichiersImages[0] = nomAffiche(fenetre, texte(rs, "affiche"));
    if (const QString p1 = NomPhoto(rs.value(QStringLiteral("photo1"))); !p1.isEmpty())
        FichiersImages[1] = nomAffiche(fenetre, p1);
    if (const QString p2 = NomPhoto(rs.value(QStringLiteral("photo2"))); !p2.isEmpty())
        FichiersImages[2] = nomAffiche(fenetre, p2);
    if (!FichiersImages[2].isEmpty() && FichiersImages[1].isEmpty())
        std::swap(FichiersImages[1], FichiersImages[2]);
    AfficheImages(fenetre);

    QLabel &titre = etiquette(fenetre, "ltitre");
    if (TitreArbreChoisi != 0)
        Forms::setText(&titre, ArticleDevant(TitreArbre));
    else
        AfficheTitre(fenetre);
    Forms::setText(fenetre.control("ABar1"), titre.text());

    for (const char *nom : {"lblSupport", "K7", "CDV", "DVD", "DVDHD", "DVDBR", "DivX"})
        Forms::setVisible(&widget(fenetre, nom), false);

    AffichePopcorn(fenetre);
    AffichePG(fenetre);
    AfficheEtoiles(fenetre);

    const Editions::FlechesHistorique fleches = Editions::AjouteHistorique(TitreEnCours);
    if (liens.flechesHistorique)
        liens.flechesHistorique(fleches);

    masqueSiVisible(fenetre, "SSTV2");
    masqueSiVisible(fenetre, "SSPanelQS");

    for (const char *nom : Valeurs)
        Forms::setText(&etiquette(fenetre, nom), QString());
    for (int i = 0; i < 3; ++i)
        Forms::setText(&etiquette(fenetre, "lpays", i), QString());

    if (const QString vo = texte(rs, "titre_vo"); !vo.isEmpty()) {
        QLabel &l = etiquette(fenetre, "ltitre_vo");
        Forms::setText(&l, QLatin1Char('(') + vo + QLatin1Char(')'));
        Forms::setTop(&l, Forms::top(&titre) + Forms::height(&titre));
    }
    Forms::setText(&etiquette(fenetre, "lannee"), rs.value(QStringLiteral("annee")).toString());

    AffichePaysAnneeDuree(fenetre);
    AfficheIconeCouleur(fenetre);
    AfficheRealisateurs(fenetre);

    const QString genre = texte(rs, "genre");
    const QString genre2 = texte(rs, "genre2");
    if (!genre.isEmpty())
        Forms::setText(&etiquette(fenetre, "lgenre"), genre2.isEmpty() ? genre : genre + QStringLiteral(", ") + genre2);
    Forms::setText(&etiquette(fenetre, "lblGenre"), genre2.isEmpty() ? QStringLiteral("Genre") : QStringLiteral("Genres"));

    if (const cv::Value duree = rs.value(QStringLiteral("duree")); !duree.isNull()) {
        if (!Basic::Trim(duree.toString()).isEmpty())
            Forms::setText(&etiquette(fenetre, "lduree"), duree.toString());
        InfoBulleDuree(fenetre);
    }

    QLabel &acteurs = etiquette(fenetre, "linter");
    QLabel &resume = etiquette(fenetre, "lresume");
    autoTaille(acteurs, false);
    autoTaille(resume, false);

    for (int i = 1; i <= 8; ++i)
        ActeursFilm[size_t(i)] = texte(rs, QStringLiteral("acteur%1").arg(i));

    if (const cv::Value avec = rs.value(QStringLiteral("avec")); !avec.isNull()) {
        Forms::setWidth(&acteurs, Forms::width(&resume));
        const int musique = Forms::top(&widget(fenetre, "Label5"));
        agranditJusqua(acteurs, musique, 20);
        // A layout for a narrow window lets the box run down to the icons: the cast's lines stop
        // above the music's row all the same.
        if (Forms::top(&acteurs) + Forms::height(&acteurs) > musique && musique > Forms::top(&acteurs))
            Forms::setHeight(&acteurs, musique - Forms::top(&acteurs));
        // Whole lines only, as the summary: a cast longer than its place ends with "…" above the
        // music's row, never cut through a line (the whole cast in its tooltip).
        if (!Basic::Trim(avec.toString()).isEmpty())
            Forms::setTextWholeLines(&acteurs, avec.toString());
        if (PoliceInterligne > 0)
            autoTaille(acteurs, true);
    }

    if (const cv::Value texteResume = rs.value(QStringLiteral("resume")); !texteResume.isNull()) {
        constexpr int Marge = 200;
        if (Forms::top(&widget(fenetre, "Image7")) - (Forms::top(&resume) + Forms::height(&resume)) > Marge)
            agranditJusqua(resume, Forms::top(&widget(fenetre, "Image19")) - Marge, 100);
        // Whole lines only: a summary longer than its place ends with "…", never cut through a line.
        if (!Basic::Trim(texteResume.toString()).isEmpty())
            Forms::setTextWholeLines(&resume, texteResume.toString());
    }

    if (const QString compo = texte(rs, "compositeur"); !compo.isEmpty()) {
        QString noms = InversePrenomNom(compo).toString();
        if (const QString compo2 = texte(rs, "compo2"); !compo2.isEmpty())
            noms += QStringLiteral(" et ") + InversePrenomNom(compo2).toString();
        Forms::setText(&etiquette(fenetre, "lcompo"), noms);
    }
    Forms::setText(&etiquette(fenetre, "lroman"), texte(rs, "roman"));
    Forms::setText(&etiquette(fenetre, "Ldivers"), texte(rs, "divers"));

    AfficheK7(fenetre);
    AfficheVideo(fenetre);
    AfficheFilmLies(fenetre);
    AffichePret(fenetre);

    Forms::setVisible(&widget(fenetre, "Musique"), false);
    Forms::setVisible(&widget(fenetre, "MusiqueLabel"), false);
    TitreAudio.clear();
    FichierMusique.clear();
    AfficheMusique(fenetre);

    FormeAppelante = 1;
    if (liens.selectionneFilm)
        liens.selectionneFilm();
    Editions::Sablier(Editions::SablierInactif);
}

void VideFiche(Forms::Form &fenetre)
{
    masqueSiVisible(fenetre, "SSTV2");
    masqueSiVisible(fenetre, "SSPanelQS");
    for (const char *nom : Valeurs)
        Forms::setText(&etiquette(fenetre, nom), QString());
    for (int i = 0; i < 3; ++i) {
        Forms::setText(&etiquette(fenetre, "lpays", i), QString());
        Forms::setText(&etiquette(fenetre, "labv", i), QString());
        image(fenetre, "Image4", i).setPicture({});
    }
    Forms::setText(&etiquette(fenetre, "Lreal"), QString());
    for (const char *nom : {"K7", "Video", "VideoLabel", "Musique", "MusiqueLabel"})
        Forms::setVisible(&widget(fenetre, nom), false);
}

} // namespace Fiche
