/*
 * Picks and plays the trailer of the current film. LitBandeAnnonce reads the film's row into a
 * SourcesBandeAnnonce, ChoisitSourceBandeAnnonce settles on one source, questioning the user where
 * several compete, and one of three routines plays it, through a registered window or the desktop.
 * For a local file the shared FichierVideo is both the input and the result of the search: it must
 * be set before the call and may name another path afterwards.
 */
#include "BandeAnnonce.h"

#include "Basic.h"
#include "Bruitage.h"
#include "Dialogues.h"
#include "Remplissage.h"
#include "ServicesWeb.h"
#include "Systeme.h"
#include "Telechargement.h"
#include "Videotheque.h"

#include <QFileInfo>

namespace Videotheque {

namespace {

const QString TitreBA = QStringLiteral("Bande-annonce");
const QString QuestionSiteFilms = QStringLiteral("Voulez-vous lire la Bande-annonce Allociné ?");
const QString QuestionPartage = QStringLiteral("Voulez-vous lire la Bande-annonce YouTube ?");

bool Oui(const QString &question)
{
    return Dialogues::MsgBox(question, Dialogues::vbYesNo | Dialogues::vbInformation, TitreBA)
        == Dialogues::vbYes;
}

QString Texte(const cv::Value &v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// The site is pinged before either way of opening it. The registered window takes no argument and
// works on the current film; `code` serves only the browser address, where it replaces "xxxxx".
void JoueSiteFilms(const QString &code)
{
    if (!PingSiteFilms()) {
        Dialogues::MsgBox(QStringLiteral("Accès au site 'Allociné' impossible."), Dialogues::vbInformation,
                          QStringLiteral("Allociné"));
        return;
    }
    if (OuvreBandeAnnonceSiteFilms)
        OuvreBandeAnnonceSiteFilms();
    else
        Systeme::OuvreUrl(QString(AdressePageSiteFilms).replace(QStringLiteral("xxxxx"), code));
}

void JoueSitePartage(const QString &id, const QString &titre)
{
    if (ChargeBaYoutube)
        ChargeBaYoutube(id, titre);
    else
        Systeme::OuvreUrl(QString(AdresseVideoPartage).replace(QStringLiteral("xxxxx"), id));
}

void JoueFichier()
{
    Bruitage(SonAttendu);
    if (!TrouveFichierBandeAnnonce(RepBandesAnnonces))
        return;
    // Read only after the search, which may have pointed FichierVideo at the copy in the trailers
    // folder.
    const QString chemin = Basic::CheminNatif(FichierVideo);
    // The desktop plays the file when the setting asks for it, when the path ends in "mov" in any
    // case, or when no player window is registered. The last test also keeps an empty
    // std::function from being called, which would throw.
    if (LecteurBA == QLatin1String("1") || FichierVideo.right(3).compare(QLatin1String("MOV"), Qt::CaseInsensitive) == 0
        || !ChargeLecteurBA)
        Systeme::OuvreFichier(chemin);
    else
        ChargeLecteurBA(chemin, 1);
}

} // namespace

SourcesBandeAnnonce SourcesDuFilm(const cv::Value &repIma, const cv::Value &titraf, const cv::Value &repDvd,
                                  const cv::Value &ytIdVideo, const cv::Value &ytTitle)
{
    SourcesBandeAnnonce s;
    // Says only that the row names a file; whether it exists is checked when it is about to play.
    s.fichier = !Texte(repIma).isEmpty();
    s.codeSiteFilms = Texte(titraf);
    // A code alone is not enough: `rep_dvd` must also read as a number above 0, so a film with a
    // code but `rep_dvd` "0" or Null has no film-site source.
    s.siteFilms = !titraf.isNull() && !repDvd.isNull() && Basic::Val(repDvd.toString()) > 0
        && !s.codeSiteFilms.isEmpty();
    s.idVideo = Texte(ytIdVideo);
    s.titreVideo = Texte(ytTitle);
    s.sitePartage = !s.idVideo.isEmpty();
    return s;
}

SourceBA ChoisitSourceBandeAnnonce(const SourcesBandeAnnonce &sources, qint16 mode)
{
    const bool siteFilms = mode == 0 && sources.siteFilms;
    const bool partage = mode == 0 && sources.sitePartage;
    // With three sources, No here falls through to the question on the video site below, and No
    // there gives the file. With the film site and one other source, No picks that other one
    // without a second question.
    if (siteFilms && (sources.fichier || partage)) {
        if (Oui(QuestionSiteFilms))
            return SourceBA::SiteFilms;
        if (!partage)
            return SourceBA::Fichier;
        if (!sources.fichier)
            return SourceBA::SitePartage;
    }
    if (partage && sources.fichier)
        return Oui(QuestionPartage) ? SourceBA::SitePartage : SourceBA::Fichier;
    if (siteFilms && !sources.fichier && !partage)
        return SourceBA::SiteFilms;
    if (partage && !sources.fichier)
        return SourceBA::SitePartage;
    // Also reached with no source at all or with a mode other than 0; the search for the file then
    // tells the user when there is none.
    return SourceBA::Fichier;
}

bool TrouveFichierBandeAnnonce(const QString &repBandesAnnonces)
{
    // Either separator may occur in the path. Without one both searches give -1 and the whole text
    // is the name; a path ending in a separator leaves an empty name, which neither search below
    // accepts.
    const qsizetype barre = std::max(FichierVideo.lastIndexOf(QLatin1Char('\\')), FichierVideo.lastIndexOf(QLatin1Char('/')));
    const QString nom = FichierVideo.mid(barre + 1);
    for (;;) {
        if (!nom.isEmpty() && !repBandesAnnonces.isEmpty()) {
            const QString copie = Basic::TrouveFichier(repBandesAnnonces, nom);
            if (!copie.isEmpty() && QFileInfo(copie).isFile()) {
                FichierVideo = copie;
                // The label the trailer windows store, so an editor opened next writes it back unchanged.
                TitreCDVideo = RepertoireBandesAnnonces;
                return true;
            }
        }
        const QString chemin = Basic::TrouveChemin(Basic::CheminNatif(FichierVideo));
        if (!nom.isEmpty() && QFileInfo(chemin).isFile()) {
            FichierVideo = chemin;
            return true;
        }
        // Cancel is the default button, so a plain Enter gives up; OK searches both places again,
        // the trailers folder first.
        const int reponse = Dialogues::MsgBox(
            QStringLiteral("Impossible de trouver le fichier vidéo. Vérifier sa présence puis ré-essayez"),
            Dialogues::vbOKCancel | Dialogues::vbExclamation | Dialogues::vbDefaultButton2,
            QStringLiteral("Fichier vidéo introuvable"));
        // A path that names no file at all cannot appear by connecting a disc.
        if (reponse != Dialogues::vbOK || nom.isEmpty())
            return false;
    }
}

void LitBandeAnnonce(qint16 mode)
{
    // Stays without any source when no film is current, which leads to the local file.
    SourcesBandeAnnonce sources;
    if (RsFilms && RsFilms->isOpen() && RsFilms->hasCurrent())
        sources = SourcesDuFilm(RsFilms->value(QStringLiteral("rep_ima")), RsFilms->value(QStringLiteral("titraf")),
                                RsFilms->value(QStringLiteral("rep_dvd")), RsFilms->value(QStringLiteral("yt_idvideo")),
                                RsFilms->value(QStringLiteral("yt_title")));
    switch (ChoisitSourceBandeAnnonce(sources, mode)) {
    case SourceBA::SiteFilms:
        JoueSiteFilms(sources.codeSiteFilms);
        return;
    case SourceBA::SitePartage:
        JoueSitePartage(sources.idVideo, sources.titreVideo);
        return;
    case SourceBA::Fichier:
        break;
    }
    // The players move the film's recordset; the main window expects it back on its film.
    std::optional<Dao::Bookmark> marque;
    if (RsFilms && RsFilms->isOpen() && RsFilms->hasCurrent())
        marque = RsFilms->bookmark();
    JoueFichier();
    // The recordset is tested again because it may have been closed while the player ran. Without
    // a current film at the start there is no bookmark and nothing is moved.
    if (marque && RsFilms && RsFilms->isOpen())
        RsFilms->setBookmark(*marque);
}

} // namespace Videotheque
