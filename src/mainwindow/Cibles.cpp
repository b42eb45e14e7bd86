/*
 * Acts on what the user drops or clicks on the main window's targets. A drop arrives as the name
 * of the dragged control, which is compared with fixed names; the matching branch usually asks a
 * Yes/No question, then calls a deletion routine or opens a window by its registered name. Windows
 * take their parameters from shared variables such as ArgumentImpression, TypeListe,
 * FormeAppelante or ImageAImprimer, so these must be set before the window is opened. Handlers
 * that write to the base test for read-only first, before any picture changes. Target pictures are
 * swapped while the work runs and put back at the end.
 */
#include "Cibles.h"

#include "CommandesEtat.h"
#include "Fiche.h"
#include "Francais.h"
#include "ListesEtat.h"
#include "FicheEtat.h"
#include "Form2.h"
#include "Suppressions.h"
#include "Videotheque.h"

#include "Fenetres.h"
#include "MarqueModif.h"
#include "Ouvreurs.h"

#include "Basic.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Form.h"
#include "Pictures.h"
#include "Widgets.h"

#include "Bruitage.h"
#include "BandeAnnonce.h"
#include "RegistreVideotheque.h"
#include "Systeme.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>

namespace Videotheque::cibles {

namespace {

using namespace Videotheque::suppressions;


// The default button is No unless ouiParDefaut is set, so pressing Enter by reflex deletes or
// prints nothing. The icone value is combined with the button flags, so it must be one of the vb
// icon constants.
bool oui(const QString &texte, const QString &titre, int icone, Forms::Form &f, bool ouiParDefaut = false)
{
    return Dialogues::MsgBox(texte, Dialogues::vbYesNo | icone | (ouiParDefaut ? 0 : Dialogues::vbDefaultButton2), titre,
                             &f)
           == Dialogues::vbYes;
}

// A window without the control gives an empty text, so a question is still worded, with nothing
// between its quotes.
QString texteDe(Forms::Form &f, const char *nom)
{
    return f.hasControl(nom) ? Forms::text(f.control(nom)) : QString();
}

// Used for the wording of questions only; the code that has to find the film uses TitreEnCours.
QString titreAffiche(Forms::Form &f)
{
    return texteDe(f, "ltitre");
}

// A target's or slot's picture for a state; a state without a picture of its own keeps the
// one shown (the drag-over light already tells the user).
void image(Forms::Form &f, const char *nom, const char *icone)
{
    const QString cle = QString::fromLatin1(icone);
    if (!Forms::Icons().contains(cle))
        return;
    // A missing control is passed over like a missing icon, so callers can swap pictures without
    // testing anything.
    if (auto *p = f.ctlIfAny<Forms::PictureBox>(nom))
        p->setPicture(Forms::Icons().icon(cle));
}

// Names are compared whole and without regard to case: "pic3" matches "Pic3", but "DVDHD" does not
// match "DVD". The index of the dragged control plays no part.
bool est(const Glisse &g, std::initializer_list<const char *> noms)
{
    for (const char *n : noms)
        if (g.nom.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The stamp of a change before its deletion; a film gone meanwhile is no reason to stop.
void marqueAvant(const QString &texte)
{
    if (RsFilms && !RsFilms->eof() && !RsFilms->bof())
        MarqueModifBis(texte);
}

// The window shown again after a drop; the base loaded again only when the drop wrote it and
// no load has followed (a film's deletion loads it at once: a second load waited for the first
// one's counts).
void actualise(Forms::Form &f)
{
    auto *fen = qobject_cast<Form2 *>(&f);
    // A window that is not a Form2 cannot say whether the base was written, so the reload is asked
    // for in that case too.
    if (!fen || fen->BaseEcriteDepuisChargement())
        MajListeFilms = true;
    // Comes after the flag, so that a reload request is already in place when the window is
    // activated.
    if (fen)
        fen->Activate();
}

// Opens a printout entry with its argument through the window registry.
void imprime(const char *entree, int argument = 0)
{
    // Written on each call, even with the default 0, so that an argument left by an earlier
    // printout does not reach this one.
    ArgumentImpression = argument;
    OuvreFenetre(QString::fromLatin1(entree), QStringLiteral("Les impressions"));
}

QString champFilm(const char *nom)
{
    // No recordset, no current record and a blank field all give the same empty text; callers read
    // it as "nothing there".
    if (!RsFilms || RsFilms->eof() || RsFilms->bof())
        return {};
    return Basic::Trim(RsFilms->value(QString::fromLatin1(nom)).toString());
}

// "Voulez-vous imprimer la liste des films du réalisateur 'X' ?" or "des réalisateurs".
QString questionNoms(const QString &genre, const QString &noms, bool plusieurs)
{
    // The genre text brings its own leading space and stays singular: " réalisateur" becomes "du
    // réalisateur 'X'", or "des réalisateurs 'X'" when plusieurs is true.
    return QStringLiteral("Voulez-vous imprimer la liste des films ") + (plusieurs ? QStringLiteral("des") : QStringLiteral("du"))
           + genre + (plusieurs ? QStringLiteral("s") : QString()) + QStringLiteral(" '") + noms + QStringLiteral("' ?");
}

// Asks about, then opens, a list by director, genre or composer. The label named by etiquette
// supplies the names shown; the field named by second only decides between singular and plural.
void liste(Forms::Form &f, const QString &genre, const char *etiquette, const char *second, qint16 type)
{
    const bool plusieurs = !champFilm(second).isEmpty();
    const bool o = oui(questionNoms(genre, texteDe(f, etiquette), plusieurs), QStringLiteral(" Impression Liste "),
                       Dialogues::vbQuestion, f);
    // Set whatever the answer, and before Impact is opened, since the type is not passed as an
    // argument.
    TypeListe = type;
    if (o)
        imprime("Impact");
}

} // namespace

// The names are matched whole, so the order of these tests does not matter, even though "DVD"
// begins two of the others.
qint16 GenreGlisse(const Glisse &g)
{
    if (est(g, {"K7"}))
        return GlisseK7;
    if (est(g, {"DVD"}))
        return GlisseDVD;
    if (est(g, {"CDV"}))
        return GlisseCDV;
    if (est(g, {"DVDHD"}))
        return GlisseDVDHD;
    if (est(g, {"DVDBR"}))
        return GlisseBluRay;
    if (est(g, {"DivX"}))
        return GlisseDivX;
    return GlisseAucun;
}

// Each part has its own test, and the question is asked only once the name has matched, because &&
// stops at the first false. After a refusal by the user the code still runs to the end, where the
// picture is restored and the window refreshed.
void DeposeSurPoubelle(Forms::Form &f, const Glisse &g)
{
    // Must stay ahead of the picture change: returning here leaves the trash icon as it was.
    if (RefuseLectureSeule(QStringLiteral("Suppression impossible.")))
        return;
    image(f, "Poubelle", "trash_full");
    // Read once, before anything is deleted, for use in the questions below.
    const QString titre = titreAffiche(f);
    const int attention = Dialogues::vbExclamation;
    const QString titreSupport = QStringLiteral(" Suppression du support du film");

    if (est(g, {"Pret"})
        && oui(QStringLiteral("Voulez-vous réintégrer le film ?"), QStringLiteral(" Annulation d'un prêt"), attention, f)) {
        marqueAvant(QStringLiteral("Retour prêt"));
        // Raised only around the opening of the loan return window, and lowered again before the
        // loan display is refreshed.
        RetourAvantSuppression = true;
        OuvreFenetre(QStringLiteral("frmRetourPret"), QStringLiteral("Le retour des prêts"));
        RetourAvantSuppression = false;
        Fiche::AffichePret(f);
    }
    if (est(g, {"ltitre"})
        && oui(QStringLiteral("Voulez-vous vraiment supprimer '") + titre + QStringLiteral("' ?"),
               QStringLiteral(" Suppression d'un film"), attention, f)) {
        // The base must keep one film: with NbFilms at 2 the deletion goes ahead and leaves 1;
        // with 1 the user gets the message instead.
        if (NbFilms >= 2) {
            // The counters lose the film's share, its video files with it: the stored title
            // (the label shows the article in front).
            Form2::AvantChangement({Basic::Trim(TitreEnCours)});
            // The DivX part is removed before the film, while the film's record is still there.
            // True is passed when the whole film goes; dropping the DivX icon alone passes false.
            SupprimeDivX(true, &f);
            SupprimeFilm(&f);
        } else {
            Dialogues::MsgBox(QStringLiteral("Il doit rester au moins un film dans la base"), Dialogues::vbInformation,
                              QStringLiteral(" Suppression impossible"), &f);
        }
    }
    if (est(g, {"FilmLies"})
        && oui(QStringLiteral("Voulez-vous vraiment supprimer les films liés à '") + titre + QStringLiteral("' ?"),
               QStringLiteral(" Suppression des films liés"), attention, f))
        SupprimeFilmsLies(&f, QStringLiteral("Films liés (Suppression)"));
    if (est(g, {"DivX"})
        && oui(QStringLiteral("Voulez-vous vraiment supprimer le DivX '") + titre + QStringLiteral("' ?"),
               QStringLiteral(" Suppression d'un film"), attention, f))
        SupprimeDivX(false, &f, QStringLiteral("DivX (Suppression)"));

    // One row per physical support, so that a new one needs only a line in the table.
    struct Support
    {
        const char *controle;
        // Inserted in the question with its article, as in "supprimer le Blu-Ray du film". It is
        // read as Latin-1, so keep it free of accents: in a UTF-8 source an accented letter would
        // show as two characters.
        const char *mot;
        Supports mode;
        // The text handed to Supprimek7 along with the mode.
        const char *marque;
    };
    static const Support supports[] = {
        {"K7", "la K7", Supports::K7, "K7 (Suppression)"},
        {"DVDBR", "le Blu-Ray", Supports::BluRay, "Blu-Ray (Suppression)"},
        {"DVDHD", "le DVD HD", Supports::DvdHD, "DVD HD (Suppression)"},
        {"DVD", "le DVD", Supports::Dvd, "DVD (Suppression)"},
        {"CDV", "le CDV", Supports::Cdv, "CDV (Suppression)"},
    };
    // The control names all differ, so one drop matches at most one row and asks at most one
    // question.
    for (const Support &s : supports)
        if (est(g, {s.controle})
            && oui(QStringLiteral("Voulez-vous vraiment supprimer %1 du film ?").arg(QLatin1String(s.mot)), titreSupport,
                   attention, f))
            Supprimek7(s.mode, &f, QString::fromLatin1(s.marque));

    // No question is asked at this level; the number passed follows the control, 1 for pic1 up to
    // 3 for Pic3.
    if (est(g, {"pic1"}))
        SupprimeAffichePhotos(1, &f);
    else if (est(g, {"pic2"}))
        SupprimeAffichePhotos(2, &f);
    else if (est(g, {"Pic3"}))
        SupprimeAffichePhotos(3, &f);

    if (est(g, {"Video", "VideoLabel"})) {
        const QString tag = f.hasControl("Video") ? Forms::tag(f.control("Video")) : QString();
        // Affects the wording only: an empty tag or "1" to "3" gives "la bande-annonce", another
        // value such as "4" gives the plural. The deletion call is the same for both.
        const bool une = tag.isEmpty() || tag == QLatin1String("1") || tag == QLatin1String("2") || tag == QLatin1String("3");
        if (oui(QStringLiteral("Voulez-vous vraiment supprimer ")
                    + (une ? QStringLiteral("la bande-annonce") : QStringLiteral("les bandes-annonces")) + QStringLiteral(" ?"),
                QStringLiteral(" Suppression Bandes-Annonces "), attention, f))
            SupprimeVideo(&f);
    }
    if (est(g, {"Musique", "MusiqueLabel"})
        && oui(QStringLiteral("Voulez-vous vraiment supprimer les musiques du film ?"),
               QStringLiteral(" Suppression Musique du Film "), attention, f))
        SupprimeMusique(&f);
    if (est(g, {"Etoiles"})
        && oui(QStringLiteral("Voulez-vous vraiment supprimer la note du film '") + titre + QStringLiteral("' ?"),
               QStringLiteral(" Suppression de la notation"), attention, f))
        SupprimeNote(&f);

    // Reached after Yes, after No and for a name that matched nothing, so the full trash never
    // stays on screen.
    image(f, "Poubelle", "trash_empty");
    actualise(f);
}

// One chain of alternatives, so a drop leads to a single branch; an unknown name only makes the
// icon change and change back.
void DeposeSurImprimante(Forms::Form &f, const Glisse &g)
{
    // A read-only base prints as from the menus: the printouts' scratch rows go elsewhere.
    image(f, "Imprimante", "prt2");
    const QString titre = titreAffiche(f);
    const int q = Dialogues::vbQuestion;
    // The trailing underscore matters: a local variable named liste would hide the function
    // liste() that is called further down.
    const QString liste_ = QStringLiteral(" Impression Liste des Films ");
    if (est(g, {"PopCorn"})) {
        // The second question comes only after No to the first, and two refusals print nothing.
        // The argument tells the shared entry which list is wanted: 1 for films seen, 2 for films
        // not seen.
        if (oui(QStringLiteral("Voulez-vous imprimer la liste des films 'vus' ?"), QStringLiteral(" Impressions films vus "), q, f))
            imprime("ImpListe.ChargeFilmsNonVu", 1);
        else if (oui(QStringLiteral("Voulez-vous imprimer la liste des films 'non vus' ?"),
                     QStringLiteral(" Impressions films non vus "), q, f))
            imprime("ImpListe.ChargeFilmsNonVu", 2);
    } else if (est(g, {"Lmuet"})) {
        if (oui(QStringLiteral("Voulez-vous imprimer la liste des films 'muets' ?"), QStringLiteral(" Impressions films Muets "),
                q, f))
            imprime("ImpListe.ChargeFrm8");
    } else if (est(g, {"ltitre"})) {
        if (oui(QStringLiteral("Voulez-vous imprimer la jaquette du film '") + titre + QStringLiteral("' ?"),
                QStringLiteral(" Impression d'un film"), q, f))
            Editions::ImprimeJaquetteK7(Editions::ModeJaquette);
    } else if (est(g, {"pic1", "pic2", "Pic3"})) {
        // In the order of the index n below, and decoded as UTF-8 because of the degree sign.
        static const char *const objets[] = {"l'affiche", "la photo n°1", "la photo n°2"};
        // The branch has already limited the name to three values, so what is neither pic1 nor
        // pic2 is Pic3.
        const int n = est(g, {"pic1"}) ? 0 : est(g, {"pic2"}) ? 1 : 2;
        if (oui(QStringLiteral("Voulez-vous imprimer ") + QString::fromUtf8(objets[n]) + QStringLiteral(" du film ?"),
                QStringLiteral(" Impression Affichette "), q, f)) {
            // Has to be set before the window opens, since imprime carries only a number and
            // cannot pass a control.
            ImageAImprimer = f.controlIfAny(g.nom.toLatin1().constData());
            imprime("frmAffichette");
        }
    } else if (est(g, {"Lreal_"})) {
        // The control dragged is Lreal_, but the names come from the label Lreal; genre and
        // composer work in the same way with their own pairs.
        liste(f, QStringLiteral(" réalisateur"), "Lreal", "real2", 2);
    } else if (est(g, {"lblGenre"})) {
        liste(f, QStringLiteral(" genre"), "lgenre", "genre2", 4);
    } else if (est(g, {"Label5"})) {
        // Without a composer on the record there is nothing to list, so no question is asked.
        if (!Basic::Trim(texteDe(f, "lcompo")).isEmpty())
            liste(f, QStringLiteral(" compositeur"), "lcompo", "compo2", 3);
    } else if (est(g, {"Bar1", "DBList1"})) {
        // The number announced is capped by the size of the base: a selection count of 120 with
        // 100 films reads as 100.
        if (oui(QStringLiteral("Voulez-vous imprimer la liste ")
                    + Francais::DesNombre(std::min(NbFilmsSelection, NbFilms), QStringLiteral("film"))
                    + QStringLiteral(" ?"),
                liste_, q, f))
            imprime("ImpListe.ChargeFrm3");
    } else if (est(g, {"DivX"})) {
        if (oui(QStringLiteral("Voulez-vous imprimer la liste des Films en DivX ?"), liste_, q, f))
            imprime("ImpListe.ChargeDivX");
    } else if (est(g, {"BarNBFilm"})) {
        // Used for the question only; without a recordset it announces 0.
        const long n = RsFilms ? RsFilms->recordCount() : 0;
        if (oui(QStringLiteral("Voulez-vous imprimer la liste ") + Francais::DesNombre(n, QStringLiteral("film"))
                    + QStringLiteral(" ?"),
                liste_, q, f))
            imprime("ImpListe.ChargeFrm4");
    } else if (est(g, {"K7"})) {
        // ChargeFrm2 serves three lists, told apart by its argument: 3 here for the whole
        // collection, 1 for the films of a video CD, 2 for those of a music CD.
        if (oui(QStringLiteral("Voulez-vous imprimer la liste de tous les films de la vidéothèque ?"),
                QStringLiteral(" Impression Liste Vidéothèque "), q, f))
            imprime("ImpListe.ChargeFrm2", 3);
    } else if (est(g, {"FilmLies"})) {
        if (oui(QStringLiteral("Voulez-vous imprimer la liste des films liés ?"), QStringLiteral(" Impression Liste films liés "),
                q, f))
            imprime("ImpListe.ChargeFrm5");
    } else if (est(g, {"Video", "VideoLabel"})) {
        // A film with no CD title gets no question at all. This question and the music one are the
        // two in this function with Yes as the default button.
        const QString cd = champFilm("titre_cd");
        if (!cd.isEmpty()
            && oui(QStringLiteral("Voulez-vous imprimer la liste des films du CD '") + cd + QStringLiteral("' ?"),
                   QStringLiteral(" Impression Liste "), q, f, true))
            imprime("ImpListe.ChargeFrm2", 1);
    } else if (est(g, {"MusiqueLabel", "Musique"})) {
        const QString cd = champFilm("audio_titre");
        if (!cd.isEmpty()
            && oui(QStringLiteral("Voulez-vous imprimer la liste des films du CD '") + cd + QStringLiteral("' ?"),
                   QStringLiteral(" Impression Liste "), q, f, true))
            imprime("ImpListe.ChargeFrm2", 2);
    } else if (est(g, {"Label2"})) {
        const bool o = oui(QStringLiteral("Voulez-vous imprimer la liste des films par acteurs ?"), liste_, q, f);
        // As in liste(), the type is stored even after No, and before Impact opens; the notation
        // and country branches below do the same with 6 and 5.
        TypeListe = 1;
        if (o)
            imprime("Impact");
    } else if (est(g, {"EtoilesVide", "Etoiles"})) {
        const bool o = oui(QStringLiteral("Voulez-vous imprimer la liste des films par notations ?"), liste_, q, f);
        TypeListe = 6;
        if (o)
            imprime("Impact");
    } else if (est(g, {"Image4"})) {
        const bool o = oui(QStringLiteral("Voulez-vous imprimer la liste des films des pays ?"),
                           QStringLiteral(" Impression Liste des Films des pays "), q, f);
        TypeListe = 5;
        if (o)
            imprime("Impact");
    } else if (est(g, {"lannee"})) {
        // Trimmed for the test alone, so a label holding only spaces counts as no year.
        const QString annee = Basic::Trim(texteDe(f, "lannee"));
        if (!annee.isEmpty()
            && oui(QStringLiteral("Voulez-vous imprimer la liste des films de l'année ") + texteDe(f, "lannee")
                       + QStringLiteral(" ?"),
                   liste_, q, f))
            imprime("ImpListe.ChargeFrm", 5);
    } else if (est(g, {"Pret"})) {
        if (oui(QStringLiteral("Voulez-vous les impressions diverses des prêts ?"), QStringLiteral(" Impressions des prêts "), q,
                f))
            imprime("ImpPret");
    }
    // Every branch falls through to here, so keep early returns out of the chain or the icon would
    // stay in its active state.
    image(f, "Imprimante", "prt1");
}

namespace {

// The slots' pictures while their window is open and at rest.
struct Repos
{
    // Held by reference, and the two names below as bare pointers: the window and the strings must
    // outlive the object. String literals do.
    Forms::Form &f;
    const char *slot;
    const char *auRepos;
    // Runs on every way out of the block, including a No or an exception, so the callers need no
    // restoring line of their own.
    ~Repos() { image(f, slot, auRepos); }
};

} // namespace

void EtoilesVideClick(Forms::Form &f)
{
    // Tested before the picture changes and before Repos exists, so a refusal leaves the slot
    // untouched. The other slots keep the same order.
    if (RefuseLectureSeule(QStringLiteral("Gestion des notations impossible."), 1))
        return;
    image(f, "EtoilesVide", "etoilesok");
    Repos r{f, "EtoilesVide", "etoiles"};
    // Changes the wording only; a film with or without a note goes to the same window.
    const bool note = !champFilm("note").isEmpty();
    if (oui(QStringLiteral("Voulez-vous ") + (note ? QStringLiteral("modifier la notation du film") : QStringLiteral("noter le film"))
                + QStringLiteral(" '") + titreAffiche(f) + QStringLiteral("' ?"),
            QStringLiteral(" Notation du film"), Dialogues::vbQuestion, f)) {
        OuvreFenetre(QStringLiteral("frmnotes"), QStringLiteral("La notation"));
        // Follows the window, so the stars are drawn from what was entered there; a No skips both.
        Fiche::AfficheEtoiles(f);
    }
}

// Unlike the star slot, this one asks nothing and changes no picture: the window opens at once.
void FilmVideClick(Forms::Form &f)
{
    if (RefuseLectureSeule(QStringLiteral("Gestion des films liés impossible."), 1))
        return;
    OuvreFenetre(QStringLiteral("frmlies"), QStringLiteral("Les films liés"));
    // Only a Form2 has these counters; the linked films display is refreshed for any window.
    if (auto *fen = qobject_cast<Form2 *>(&f))
        fen->AfficheCompteurs();
    Fiche::AfficheFilmLies(f);
}

void K7VideClick(Forms::Form &f)
{
    if (RefuseLectureSeule(QStringLiteral("Gestion des supports impossible."), 1))
        return;
    image(f, "K7Vide", "new_support_ok");
    Repos r{f, "K7Vide", "new_support"};
    // No question first, since this window is itself a choice; the support display is refreshed
    // whatever was chosen in it.
    OuvreFenetre(QStringLiteral("FrmChoixSup"), QStringLiteral("Le choix du support"));
    Fiche::AfficheK7(f);
}

void ProjVideClick(Forms::Form &f)
{
    if (RefuseLectureSeule(QStringLiteral("Gestion des Bandes Annonces impossible."), 1))
        return;
    image(f, "ProjVide", "film4_ok");
    // Declared after the picture change and kept to the end of the function, so film4 comes back
    // only once the recording window and the refresh are done.
    Repos r{f, "ProjVide", "film4"};
    if (oui(QStringLiteral("Voulez-vous activer la Bande-Annonce du film '") + titreAffiche(f) + QStringLiteral("' ?"),
            QStringLiteral(" Activation d'une Bande-Annonce"), Dialogues::vbQuestion, f)) {
        OuvreFenetre(QStringLiteral("RecVid"), QStringLiteral("L'enregistrement des bandes-annonces"));
        Fiche::AfficheVideo(f);
    }
}

void SonVideClick(Forms::Form &f)
{
    if (RefuseLectureSeule(QStringLiteral("Gestion des musiques impossible."), 1))
        return;
    image(f, "SonVide", "music2");
    Repos r{f, "SonVide", "music1"};
    // On No neither the window nor the refresh runs, and Repos alone puts music1 back.
    if (oui(QStringLiteral("Voulez-vous activer la musique du film '") + titreAffiche(f) + QStringLiteral("' ?"),
            QStringLiteral(" Création de la musique d'un film "), Dialogues::vbQuestion, f)) {
        OuvreFenetre(QStringLiteral("VisuMus"), QStringLiteral("Le choix des musiques"));
        Fiche::AfficheMusique(f);
    }
}

void NouveauFilm(Forms::Form &f, bool copieDuFilm)
{
    if (RefuseLectureSeule(QStringLiteral("Nouveau film impossible.")))
        return;
    // Tells the entry window how it was called: 3 to start from the current film, 2 for an empty
    // entry.
    FormeAppelante = copieDuFilm ? 3 : 2;
    OuvreFenetre(QStringLiteral("Newmov"), QStringLiteral("La saisie d'un nouveau film"));
    // Only the empty entry activates the window here, while FormeAppelante still holds 2.
    if (!copieDuFilm)
        if (auto *fen = qobject_cast<Form2 *>(&f))
            fen->Activate();
    // Back to 1 once the entry is over, so that the next window opened does not find the value of
    // this call.
    FormeAppelante = 1;
}

void Jaquette_Click(Forms::Form &f)
{
    image(f, "Jaquette", "jaq_drop");
    // A notice only: the chooser below opens once it is closed.
    if (SupportGlisse == GlisseCDV)
        Dialogues::MsgBox(QStringLiteral("Pas de Jaquette pour les CDV !!!"), Dialogues::vbInformation,
                          QStringLiteral(" Impression de la Jaquette "), &f);
    OuvreFenetre(QStringLiteral("frmTypeJaq"), QStringLiteral("Le choix des jaquettes"));
    image(f, "Jaquette", "jaq_drag");
    // Cleared after the chooser, which therefore runs with the support still set, and so that a
    // later click does not inherit this drag.
    SupportGlisse = GlisseAucun;
    f.activateWindow();
}

} // namespace Videotheque::cibles

namespace Videotheque::cibles {

// Works in three steps: the folder and file name are read from the divx table, the file is looked
// for in two folders with retries, then it goes to the built-in player or to the desktop.
void DivX_DblClick(Forms::Form &f)
{
    Bruitage(4);
    // Both stay empty when no base is open or the film has no row, which leads to the "aucun
    // fichier" message below.
    QString dossier, nom;
    if (BaseFilms) {
        // The title is bound as a parameter, so an apostrophe in it needs no escaping. Only the
        // first matching row is read.
        auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT d_path, d_ficname FROM divx WHERE d_titre = ?"),
                                           Dao::RecordsetType::Snapshot, {Basic::Trim(TitreEnCours)});
        if (!rs->eof()) {
            dossier = Basic::Trim(rs->value(QStringLiteral("d_path")).toString());
            nom = Basic::Trim(rs->value(QStringLiteral("d_ficname")).toString());
        }
    }
    if (nom.isEmpty()) {
        Dialogues::MsgBox(QStringLiteral("Attention !!! Aucun fichier vidéo référencé !"), Dialogues::vbInformation,
                          QStringLiteral("Lecture DivX"), &f);
        return;
    }
    // A stored name is a plain file name; anything else names no file of the folders.
    if (nom.contains(QLatin1Char('/')) || nom.contains(QLatin1Char('\\')) || nom == QLatin1String("..")) {
        Dialogues::MsgBox(QStringLiteral("Impossible de trouver le fichier vidéo. Vérifier sa présence puis ré-essayez"),
                          Dialogues::vbExclamation, QStringLiteral("Fichier vidéo DivX introuvable"), &f);
        return;
    }
    // The bracketed text is a marker stored in place of a path: it stands for the current RepDivX,
    // so such rows follow the setting when it changes. Other values are converted to a native
    // path.
    const QString dossierEnregistre = dossier.compare(QStringLiteral("[Répertoires des DivX]"), Qt::CaseInsensitive) == 0
                                          ? RepDivX
                                          : Basic::CheminNatif(dossier);
    const QString programme = RegistreVideotheque::LitValeur(RegistreVideotheque::CleFilmsDivX, QStringLiteral("Programme"));
    QString fichier;
    // Each OK searches both folders again, which leaves time to plug in a disk or put the file
    // back; Cancel, the default button, gives up.
    for (;;) {
        // QDir::filePath returns an absolute name unchanged, so the check on separators above has
        // to stay ahead of this.
        const QString dansDossier = QDir(RepDivX).filePath(nom);
        const QString enregistre = QDir(dossierEnregistre).filePath(nom);
        // The DivX folder wins over the recorded one when both hold the file. The empty test is
        // needed here and below because QDir takes an empty path as the current directory, which
        // would then be searched.
        if (!RepDivX.isEmpty() && QFileInfo(dansDossier).isFile()) {
            fichier = dansDossier;
            TitreCDVideo = QStringLiteral("Répertoire DivX");
            break;
        }
        if (!dossierEnregistre.isEmpty() && QFileInfo(enregistre).isFile()) {
            fichier = enregistre;
            break;
        }
        if (Dialogues::MsgBox(QStringLiteral("Impossible de trouver le fichier vidéo. Vérifier sa présence puis ré-essayez"),
                              Dialogues::vbOKCancel | Dialogues::vbExclamation | Dialogues::vbDefaultButton2,
                              QStringLiteral("Fichier vidéo DivX introuvable"), &f)
            != Dialogues::vbOK)
            return;
    }
    // Set before the choice of player, so it is filled in for both.
    FichierVideo = fichier;
    // The built-in player needs all three: the setting at "1", a name not ending in MOV in either
    // case, and a player function installed. With the setting at "1", "film.avi" is played here
    // while "film.mov" goes on to the desktop.
    if (programme.trimmed() == QLatin1String("1") && !fichier.toUpper().endsWith(QLatin1String("MOV")) && ChargeLecteurBA) {
        ChargeLecteurBA(fichier, 2);
        return;
    }
    // Handed to the desktop's player, and only when it is a video or sound file; the program
    // goes on.
    const QString type = QMimeDatabase().mimeTypeForFile(fichier).name();
    // The type is the one Qt's MIME database gives: video/mp4 passes, while a text file,
    // text/plain, stops at the message.
    if (!type.startsWith(QLatin1String("video/")) && !type.startsWith(QLatin1String("audio/"))) {
        Dialogues::MsgBox(QStringLiteral("Le fichier « %1 » n'est pas un fichier vidéo : il n'est pas ouvert.").arg(nom),
                          Dialogues::vbExclamation, QStringLiteral("Lecture DivX"), &f);
        return;
    }
    Systeme::OuvreFichier(fichier);
}

} // namespace Videotheque::cibles
