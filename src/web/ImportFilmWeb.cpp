/*
 * Stores the film held in the web record in the catalogue, either whole, or just its poster or its
 * summary for the active film. MC_Import settles a free title and a poster name, writes the row
 * and its name links in one transaction, then passes the picture to ImportAfficheMoviecovers;
 * ImportationResume rewrites a single column. The record must be filled before these entry points
 * run, since they read its slots through Champ. They share the recordset RsFilms, the poster name
 * NomAffiche and the active title TitreEnCours, and ChercheFilmCourant brings RsFilms back to the
 * active film whenever other work may have moved it.
 */
#include "ImportFilmWeb.h"

#include "Annees.h"
#include "ArticlesTitres.h"
#include "Basic.h"
#include "CadreEditeur.h"
#include "Dialogues.h"
#include "Fenetres.h"
#include "FicheEtat.h"
#include "FicheSaisie.h"
#include "FilmWeb.h"
#include "Form2Etat.h"
#include "Import.h"
#include "LecteurImages.h"
#include "MarqueModif.h"
#include "Remplissage.h"
#include "Telechargement.h"
#include "Transaction.h"
#include "Videotheque.h"
#include "Web.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>

#include <cmath>

namespace FilmWeb {

namespace {

using namespace Videotheque;
using Videotheque::editeurs::FenetreOuverte;

QString EnFin(QString titre)
{
    return ArticleEnFin(titre);
}

// Selects the `titre` index and seeks TitreEnCours. True means that RsFilms stands on the active
// film's row and can be read or edited; false means no open recordset or no such title. Callers
// that ignore the result use it only to put the shared recordset back.
bool ChercheFilmCourant()
{
    if (!RsFilms)
        return false;
    RsFilms->setIndex(QStringLiteral("titre"));
    RsFilms->seek(QStringLiteral("="), {cv::Value(TitreEnCours)});
    return !RsFilms->noMatch();
}

// The film's row: every column in the table's order, names counted and linked right after
// their column, as the other film imports write it.
void EcritFilm(qint16 source, const QString &titre, const QDateTime &moment)
{
    Dao::Recordset &rs = *RsFilms;
    const bool mc = source == NumMovieCovers;
    rs.addNew();
    // Walking the table's own columns means that one without a branch below still gets a value,
    // the default of its type. Names are compared trimmed and in lower case, while setValue gets
    // the name as the table spells it.
    for (int i = 0; i < rs.fieldCount(); ++i) {
        const Dao::Field &champ = rs.field(i);
        const QString nom = champ.name().trimmed().toLower();
        // A text longer than its column is cut to it, so a long name never costs the film.
        const auto texte = [&](QString v) {
            if (champ.type() == Dao::DataType::Text && champ.size() > 0)
                v = v.left(champ.size()).trimmed();
            return cv::Value(v);
        };
        // The branches below replace this default, either by assigning `valeur` or through `lien`,
        // which sets it by reference.
        cv::Value valeur = Newmov::DefautDuType(champ.type());
        // Cuts the name to its column, keeps it as the column's value, then has it counted in
        // `noms` and linked to `titre` in `liens`. The call gets the copy `n`, so whatever it does
        // to its argument cannot alter what the row stores. The tables passed here must already be
        // open, which MC_Import ensures with OuvreTablesImport.
        const auto lien = [&](std::unique_ptr<Dao::Recordset> &noms, const char *index,
                              std::unique_ptr<Dao::Recordset> &liens, const QString &v) {
            valeur = texte(v);
            cv::Value n = valeur;
            Newmov::AjoutRealCompoGenre(*noms, QString::fromLatin1(index), *liens, titre, n);
        };
        if (nom == QLatin1String("titre")) {
            valeur = cv::Value(titre);
        } else if (nom == QLatin1String("titre_vo")) {
            valeur = texte(Champ(TitreVo));
        } else if (nom == QLatin1String("real") || nom == QLatin1String("real2")) {
            // The length tells the two columns apart: `real` has four letters and takes slot 3,
            // `real2` has five and takes slot 4. The genre columns use the same test with five
            // letters.
            lien(RsImportReal, "real", RsImportLstReal, Champ(nom.size() == 4 ? Real1 : Real2));
        } else if (nom == QLatin1String("annee")) {
            valeur = texte(Champ(Annee).trimmed());
            // The year list receives the text after the cut, so it holds the same year as the row.
            Newmov::AjoutAnnee(valeur.toString());
        } else if (nom == QLatin1String("duree")) {
            valeur = texte(Champ(Duree));
        } else if (nom == QLatin1String("genre") || nom == QLatin1String("genre2")) {
            lien(RsImportGenre, "genre", RsImportLstGenre, Champ(nom.size() == 5 ? Genre1 : Genre2));
        } else if (nom == QLatin1String("pays") || nom == QLatin1String("pays2") || nom == QLatin1String("pays3")) {
            // The digit that ends the column name selects the slot: `pays2` gives 6 + 2 - 1 = 7,
            // which is Pays2. `pays` has no digit and takes slot 6 directly.
            const int slot = nom.size() == 4 ? Pays1 : Pays1 + nom.back().digitValue() - 1;
            lien(RsImportPays, "abv", RsImportLstPays, Champ(slot));
        } else if (nom == QLatin1String("compositeur")) {
            // Slots 21 and 22 hold composers only for the film database. For the cover site they
            // hold the actors' text and the poster file, so the composers are left empty;
            // otherwise those texts would be counted as people.
            lien(RsImportComposit, "composit", RsImportLstCompo, mc ? QString() : Champ(Compo1));
        } else if (nom == QLatin1String("compo2")) {
            lien(RsImportComposit, "composit", RsImportLstCompo, mc ? QString() : Champ(Compo2));
        } else if (nom == QLatin1String("affiche")) {
            valeur = cv::Value(NomAffiche);
        } else if (nom == QLatin1String("coulnb")) {
            // The flag follows from the year alone: 1954 gives true, 1955 gives false.
            valeur = cv::Value(Basic::Val(Champ(Annee)) < 1955);
        } else if (nom.size() == 7 && nom.startsWith(QLatin1String("acteur")) && nom.back() >= QLatin1Char('1')
                   && nom.back() <= QLatin1Char('8')) {
            // `acteur1` to `acteur8` map to slots 12 to 19: `acteur3` gives 12 + 3 - 1 = 14.
            lien(RsImportActeur, "acteur", RsImportListAct, Champ(Acteur1 + nom.back().digitValue() - 1));
        } else if (nom == QLatin1String("resume")) {
            // The summary skips `texte` and follows the 550-character rule instead, the same one
            // that decides whether MC_Import reports a cut.
            valeur = cv::Value(ResumeAImporter(Champ(Resume)));
        } else if (nom == QLatin1String("avec")) {
            valeur = texte(Champ(mc ? AvecMC : AvecTMDB));
        } else if (nom == QLatin1String("dtajout")) {
            valeur = cv::Value(QString::number(Newmov::SecondesLocales(moment)));
        } else if (nom == QLatin1String("muet") || nom == QLatin1String("divx") || nom == QLatin1String("pret")
                   || nom == QLatin1String("k7") || nom == QLatin1String("cdv") || nom == QLatin1String("dvd")
                   || nom == QLatin1String("dvdhd") || nom == QLatin1String("dvdbr") || nom == QLatin1String("vu")
                   || nom == QLatin1String("pg")) {
            valeur = cv::Value(QStringLiteral("0"));
        } else if (nom == QLatin1String("audio_piste") || nom == QLatin1String("audio_chksum")
                   || nom == QLatin1String("audio_compl")) {
            // No music CD: the player reads these as numbers.
            valeur = cv::Value(0);
        }
        rs.setValue(champ.name(), valeur);
    }
    rs.update();
}

} // namespace

// Fits a picture into 800 by 1200 without enlarging it. Height is limited first, then width, and
// the second step can only shrink further, so both limits hold: 2000 x 1500 becomes 1600 x 1200,
// then 800 x 600.
QSize TailleAffiche(QSize taille)
{
    double w = taille.width();
    double h = taille.height();
    if (h > 1200) {
        const double r = h / 1200;
        h = 1200;
        w = std::floor(w / r);
    }
    if (w > 800) {
        const double r = w / 800;
        w = 800;
        h = std::floor(h / r);
    }
    // Rounding down can bring a very narrow picture to zero: 1 x 5000 gives a width of 0.24, hence
    // 0. A side of at least 1 keeps the scaled image from being empty.
    return {qMax(1, int(w)), qMax(1, int(h))};
}

// Rewrites the picture as a JPEG of limited size, whatever format it was read from. False means
// that it could not be read or written.
bool EcritAffiche(const QString &source, const QString &cible)
{
    const QImage image = Images::Lit(source).image;
    if (image.isNull())
        return false;
    const QSize taille = TailleAffiche(image.size());
    // The proportions are already worked out in `taille`, so the scaling takes that size exactly
    // as given.
    const QImage finale = taille == image.size() ? image
                                                 : image.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
    // write leaves an existing poster of that name as it was.
    QSaveFile sortie(cible);
    if (!sortie.open(QIODevice::WriteOnly) || !finale.save(&sortie, "JPG", 90))
        return false;
    return sortie.commit();
}

// Imports the whole film. `trouve` says that the caller already found a title that may be the same
// film: the user must then confirm, and the year is added even if the exact title is free. Only
// Importe means that a row was written; Refuse, TitrePris and Echec leave the catalogue without
// the film.
IssueImport MC_Import(SourceFilmWeb &source, bool trouve, const QDateTime &moment)
{
    const qint16 s = source.numero();
    const QString n = NomImport(s);
    const QString titreImport = QStringLiteral("Importation ") + n;
    if (s != NumMovieCovers)
        source.PrepareAffiche();
    if (trouve) {
        Editions::Sablier(Editions::SablierInactif);
        if (Dialogues::MsgBox(QStringLiteral("Attention, le film est peut-être déjà présent dans votre base de données.\r\n"
                                             "Voulez-vous quand même l'importer ?\r\n"
                                             "Si oui, l'année sera ajoutée au titre du film."),
                              Dialogues::vbYesNo | Dialogues::vbQuestion | Dialogues::vbDefaultButton2, titreImport)
            != Dialogues::vbYes)
            return IssueImport::Refuse;
    }
    if (!BaseFilms || !RsFilms || !BaseEnEcriture) {
        Dialogues::MsgBox(QStringLiteral("Importation impossible.\n\nLa base de données '") + NomBase
                              + QStringLiteral("' est en lecture seule."),
                          Dialogues::vbInformation, titreImport);
        return IssueImport::Refuse;
    }

    // The title, with the year added while it is taken.
    QString titre = EnFin(Champ(Titre).toUpper()).left(LongueurTitre);
    if (trouve || Newmov::TitreExiste(titre)) {
        QString candidat = Champ(Titre);
        QString precedent;
        bool libre = false;
        for (int compteur = 1; compteur < 50; ++compteur) {
            // Each pass builds on the previous candidate, so the years pile up: "Alien (1979)",
            // then "Alien (1979) (1979)". The article goes back in front first, so that the year
            // is added at the end of the title and not behind the article.
            candidat = ArticleDevant(candidat) + QStringLiteral(" (") + Champ(Annee) + QLatin1Char(')');
            titre = ArticleEnFin(candidat).left(LongueurTitre);
            // A title already cut at 50 characters gives the same candidate every time: no
            // later pass can find a free one.
            if (titre == precedent)
                break;
            precedent = titre;
            if (!Newmov::TitreExiste(titre)) {
                libre = true;
                break;
            }
        }
        if (!libre) {
            Dialogues::MsgBox(QStringLiteral("Impossible d'ajouter le film. Vérifier le titre."),
                              Dialogues::vbCritical, QStringLiteral("Import ") + n);
            return IssueImport::TitrePris;
        }
    }

    // The poster's name; a film without a readable poster gets the catalogue's placeholder.
    const QString fichierAffiche = Champ(s == NumMovieCovers ? AfficheMC : AfficheTMDB);
    // The name must be settled before the row is written, because EcritFilm copies NomAffiche into
    // the `affiche` column. The picture itself is written only after the commit, so a failed
    // import leaves no new poster in the images folder.
    NomAffiche = TitreAffiche(Champ(Titre), Champ(Annee), RepImages);
    if (NomAffiche.trimmed().isEmpty() || fichierAffiche.trimmed().isEmpty() || !EstUneImage(fichierAffiche))
        NomAffiche = SansAffiche;
    // Must come before EcritFilm: a slot still reading "NULL" would be stored as text and counted
    // as a person, genre or country.
    Nettoie();

    try {
        Dao::Transaction transaction(*BaseFilms);
        OuvreTablesImport();
        // The inner handler closes the import tables while the transaction still exists, then
        // rethrows, so they are closed on both paths before the transaction ends. The outer
        // handler reports the error.
        try {
            EcritFilm(s, titre, moment);
        } catch (...) {
            FermeTablesImport();
            throw;
        }
        FermeTablesImport();
        transaction.commit();
    } catch (const cv::Error &e) {
        ChercheFilmCourant();
        Dialogues::MsgBox(QStringLiteral("Le film n'a pas pu être importé :\n") + e.description(),
                          Dialogues::vbCritical, titreImport);
        return IssueImport::Echec;
    }
    // Set only after the commit, so a failed import leaves these flags as they were.
    MajListeFilms = true;
    MajListeAnnees = true;
    MajListeNoms = true;

    if (NomAffiche.toUpper() != SansAffiche)
        ImportAfficheMoviecovers(1, s);

    bool tronque = false;
    // Called again only for `tronque`; EcritFilm has already stored the text itself.
    ResumeAImporter(Champ(Resume), &tronque);
    Dialogues::MsgBox(tronque ? QStringLiteral("Film importé.\r\nAttention, le résumé a été tronqué car trop long.")
                              : QStringLiteral("Film importé."),
                      Dialogues::vbInformation, titreImport);
    // The imported film does not become the active one: TitreEnCours is unchanged, so this returns
    // to the film that was active before.
    ChercheFilmCourant();
    Editions::Sablier(Editions::SablierInactif);
    return IssueImport::Importe;
}

// Saves the downloaded poster under NomAffiche in the images folder. Mode 2 is the poster import
// on its own: it makes the name here, reports the outcome and offers to link the picture to the
// active film. In another mode, as from MC_Import, NomAffiche must already be set, and the
// function asks nothing and leaves the film rows alone. `videOnglet` is optional and runs only
// when the user declines the link.
void ImportAfficheMoviecovers(int mode, qint16 source, const std::function<void()> &videOnglet)
{
    const QString mot = MotAffiche(source);
    const QString titreBoite = QStringLiteral("Affiche ") + mot;
    AfficheTelechargee = true;
    const bool courant = ChercheFilmCourant();
    if (mode == 2)
        NomAffiche = TitreAffiche(Champ(Titre), Champ(Annee), RepImages);
    NomAffiche = NomAffiche.simplified();
    const QString fichierSource = Champ(source == NumMovieCovers ? AfficheMC : AfficheTMDB);
    // The order of the tests matters: the name is checked before it is joined to the images
    // folder, and nothing is written when the record holds no poster file.
    const bool ecrite = Web::NomFichierSur(NomAffiche) && !fichierSource.isEmpty()
                        && EcritAffiche(fichierSource, QDir(RepImages).filePath(NomAffiche));
    // Deletes the downloaded file, which is no longer needed once its copy is made. Each way out
    // of the function has to call it.
    const auto fin = [&] {
        if (!fichierSource.isEmpty())
            QFile::remove(fichierSource);
    };
    if (mode != 2) {
        fin();
        return;
    }
    const auto ferme = [] {
        if (Forms::Form *f = FenetreOuverte("Newmov"))
            f->unload();
    };
    if (!ecrite) {
        Dialogues::MsgBox(QStringLiteral("L'affiche n'a pas pu être enregistrée dans le répertoire des images."),
                          Dialogues::vbExclamation, titreBoite);
        fin();
        ferme();
        return;
    }
    Dialogues::MsgBox(QStringLiteral("Affiche '") + NomAffiche + QStringLiteral("' importée !."), Dialogues::vbInformation,
                      titreBoite);
    if (Dialogues::MsgBox(QStringLiteral("Voulez-vous lier cette affiche au film actif '") + TitreEnCours
                              + QStringLiteral("' ?"),
                          Dialogues::vbYesNo | Dialogues::vbInformation, titreBoite)
        != Dialogues::vbYes) {
        if (videOnglet)
            videOnglet();
        fin();
        ferme();
        return;
    }
    if (courant) {
        const cv::Value an = RsFilms->value(QStringLiteral("annee"));
        const QString annee = an.isNull() ? QString() : an.toString().trimmed();
        const QString web = Champ(Annee);
        // A film without a year raises no question; the poster is then linked under its current
        // name.
        if (!annee.isEmpty() && web != annee) {
            // Only the year in brackets is exchanged: with 1979 from the web and 1980 in the
            // catalogue, "alien (1979).jpg" becomes "alien (1980).jpg". A name without the
            // bracketed web year comes out unchanged, and the existence test below then finds the
            // file just saved and cancels the renaming.
            const QString nouveau = QString(NomAffiche).replace(QLatin1Char('(') + web + QLatin1Char(')'),
                                                                QLatin1Char('(') + annee + QLatin1Char(')'));
            if (Dialogues::MsgBox(QStringLiteral("Attention ... Années différentes !\r\nVoulez-vous remplacer l'année du nom du "
                                                 "fichier par celle de la fiche du film ?\r\nAncien nom : ")
                                      + NomAffiche + QStringLiteral("\r\nNouveau nom : ") + nouveau,
                                  Dialogues::vbYesNo | Dialogues::vbInformation, titreBoite)
                == Dialogues::vbYes) {
                const QDir images(RepImages);
                if (!Web::NomFichierSur(nouveau) || QFile::exists(images.filePath(nouveau))) {
                    Dialogues::MsgBox(QStringLiteral("Erreur... fichier '") + nouveau
                                          + QStringLiteral("' déjà présent. Modification annulée !"),
                                      Dialogues::vbInformation, titreBoite);
                } else if (QFile::rename(images.filePath(NomAffiche), images.filePath(nouveau))) {
                    // Changed only once the file has really been renamed, so the name linked below
                    // stays that of the file on disk.
                    NomAffiche = nouveau;
                }
            } else if (Dialogues::MsgBox(QStringLiteral("Voulez-vous remplacer l'année de la fiche du film par celle de ") + mot
                                             + QStringLiteral(" ?"),
                                         Dialogues::vbYesNo | Dialogues::vbInformation, titreBoite)
                       == Dialogues::vbYes) {
                try {
                    ValideAnneeFilm(*BaseFilms, TitreEnCours, annee, web);
                } catch (const cv::Error &e) {
                    Dialogues::MsgBox(QStringLiteral("L'année du film n'a pas pu être changée :\n") + e.description(),
                                      Dialogues::vbExclamation, titreBoite);
                }
                // Finds the row again before it is edited below. If changing the year failed, the
                // poster is still linked.
                ChercheFilmCourant();
            }
        }
        try {
            RsFilms->edit();
            RsFilms->setValue(QStringLiteral("affiche"), cv::Value(NomAffiche));
            RsFilms->update();
            // Follows the update, so the image list takes the new name only when the row has
            // accepted it.
            FichiersImages[0] = NomAffiche;
            MarqueModif(titreBoite);
        } catch (const cv::Error &e) {
            // A failure between edit and update would leave the shared recordset in edit mode;
            // cancelling drops the pending change before anyone else uses it.
            if (RsFilms->editMode() != Dao::EditMode::None)
                RsFilms->cancelUpdate();
            Dialogues::MsgBox(QStringLiteral("L'affiche n'a pas pu être liée au film :\n") + e.description(),
                              Dialogues::vbExclamation, titreBoite);
        }
    }
    AfficheTelechargee = true;
    fin();
    ferme();
}

// Replaces the active film's summary with the fetched one after confirmation, "No" being the
// default button. True only when the row was updated; with no active film, a refusal or a database
// error, the result is false and the Newmov window stays open.
bool ImportationResume(qint16 source)
{
    const QString titreBoite = QStringLiteral("Importation Résumé");
    if (!ChercheFilmCourant())
        return false;
    const QString affiche = ArticleDevant(RsFilms->value(QStringLiteral("titre")).toString().trimmed());
    if (Dialogues::MsgBox(QStringLiteral("Voulez-vous vraiment remplacer le résumé du film actif ('") + affiche
                              + QStringLiteral("') par le résumé du film de ") + NomMenu(source) + QStringLiteral(" ?"),
                          Dialogues::vbYesNo | Dialogues::vbQuestion | Dialogues::vbDefaultButton2, titreBoite)
        != Dialogues::vbYes)
        return false;
    bool tronque = false;
    const QString resume = ResumeAImporter(Champ(Resume), &tronque);
    try {
        RsFilms->edit();
        RsFilms->setValue(QStringLiteral("resume"), cv::Value(resume));
        RsFilms->update();
    } catch (const cv::Error &e) {
        if (RsFilms->editMode() != Dao::EditMode::None)
            RsFilms->cancelUpdate();
        Dialogues::MsgBox(QStringLiteral("Le résumé n'a pas pu être enregistré :\n") + e.description(),
                          Dialogues::vbExclamation, titreBoite);
        return false;
    }
    Dialogues::MsgBox(tronque ? QStringLiteral("Résumé importé.\r\nAttention, il résumé a été tronqué car trop long.")
                              : QStringLiteral("Résumé importé."),
                      Dialogues::vbInformation, titreBoite);
    // The open main window shows the new text at once, in the same cut form as the stored one.
    // Both the window and its label may be absent, which is not an error.
    if (Forms::Form *principale = FenetreOuverte("Form2"))
        if (QWidget *label = principale->controlIfAny(u"lresume"))
            Forms::setText(label, resume);
    if (Forms::Form *f = FenetreOuverte("Newmov"))
        f->unload();
    return true;
}

} // namespace FilmWeb
