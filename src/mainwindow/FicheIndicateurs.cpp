/*
 * Sets the music, trailer, loan and linked-film indicators of the record window from the current
 * row of RsFilms and from two lookup tables, histopret and FilmsLies. The four functions do not
 * call each other; each finds its controls by name and shows or hides them. The music and trailer
 * functions also leave file names and titles in Videotheque globals. The music, trailer and
 * linked-film functions each drive a further control for the case where there is nothing to show.
 */
#include "Fiche.h"

#include "BandeAnnonce.h"
#include "FicheOutils.h"
#include "JetText.h"
#include "LibellesSupports.h"

namespace Fiche {

using namespace detail;

// A Null field changes neither its global nor the icon, so values set before this call still
// count, including in the final test for SonVide.
void AfficheMusique(Forms::Form &fenetre)
{
    using namespace Videotheque;
    Dao::Recordset &rs = ouvert(RsFilms);
    QWidget &icone = widget(fenetre, "Musique");
    QWidget &libelle = widget(fenetre, "MusiqueLabel");
    const auto montre = [&](bool oui) {
        Forms::setVisible(&icone, oui);
        Forms::setVisible(&libelle, oui);
    };
    if (!rs.value(QStringLiteral("audio_titre")).isNull()) {
        TitreAudio = texte(rs, "audio_titre");
        montre(!TitreAudio.isEmpty());
    }
    if (!rs.value(QStringLiteral("wavefic")).isNull()) {
        FichierMusique = texte(rs, "wavefic");
        // An empty file name hides the icon only when there is no title either: with a title and
        // an empty wavefic, neither branch runs and the icon stays as the title left it.
        if (!FichierMusique.isEmpty())
            montre(true);
        else if (TitreAudio.isEmpty())
            montre(false);
    }
    Forms::setVisible(&widget(fenetre, "SonVide"), TitreAudio.isEmpty() && FichierMusique.isEmpty());
}

void AfficheVideo(Forms::Form &fenetre)
{
    using namespace Videotheque;
    Dao::Recordset &rs = ouvert(RsFilms);
    auto &video = image(fenetre, "Video");
    QLabel &libelle = etiquette(fenetre, "VideoLabel");
    video.setPicture(icone(QStringLiteral("projector5")));
    Forms::setVisible(&video, false);
    Forms::setVisible(&libelle, false);
    // Cleared first because they are filled again only when the film has a trailer file; otherwise
    // the previous film's names would remain.
    FichierVideo.clear();
    TitreCDVideo.clear();

    const SourcesBandeAnnonce sources =
        SourcesDuFilm(rs.value(QStringLiteral("rep_ima")), rs.value(QStringLiteral("titraf")),
                      rs.value(QStringLiteral("rep_dvd")), rs.value(QStringLiteral("yt_idvideo")), cv::Value());
    if (sources.fichier) {
        FichierVideo = texte(rs, "rep_ima");
        TitreCDVideo = texte(rs, "titre_cd");
    }
    const int nombreSources = int(sources.fichier) + int(sources.siteFilms) + int(sources.sitePartage);
    // The tag tells the trailer commands which sources there are: 1 to 7 as L, A, Y, AY, LY,
    // LA, LAY.
    struct Combinaison
    {
        bool l, a, y;
        const char *tag;
        const char *image;
    };
    static constexpr std::array<Combinaison, 7> Combinaisons{{{true, false, false, "1", "projector5"},
                                                              {false, true, false, "2", nullptr},
                                                              {false, false, true, "3", "Youtube32"},
                                                              {false, true, true, "4", "BA_AY"},
                                                              {true, false, true, "5", "BA_LY"},
                                                              {true, true, false, "6", "BA_LA"},
                                                              {true, true, true, "7", "BA_LAY"}}};
    // The seven rows cover every mix of at least one source, so one row matches at most. A file
    // plus sitePartage gives tag 5, picture BA_LY and, with two sources, the plural label. With no
    // source no row matches and the controls stay hidden.
    for (const Combinaison &c : Combinaisons) {
        if (c.l != sources.fichier || c.a != sources.siteFilms || c.y != sources.sitePartage)
            continue;
        video.setPicture(c.image ? icone(QLatin1String(c.image)) : magasin().picture(QStringLiteral("allocine")));
        Forms::setTag(&video, QLatin1String(c.tag));
    }
    if (nombreSources > 0) {
        Forms::setText(&libelle, nombreSources > 1 ? QStringLiteral("Bandes-Annonces") : QStringLiteral("Bande-Annonce"));
        Forms::setVisible(&video, true);
        Forms::setVisible(&libelle, true);
    }
    Forms::setVisible(&widget(fenetre, "ProjVide"), nombreSources == 0);
}

void AffichePret(Forms::Form &fenetre)
{
    using namespace Videotheque;
    Dao::Recordset &film = ouvert(RsFilms);
    auto &pret = image(fenetre, "Pret");
    Forms::setVisible(&pret, false);
    const cv::Value enPret = film.value(QStringLiteral("pret"));
    // Null only hides the icon; a value other than 1 also clears its picture and tooltip.
    if (enPret.isNull())
        return;
    if (enPret.toString() != QLatin1String("1")) {
        pret.setPicture({});
        pret.setToolTip(QString());
        return;
    }
    const QString titre = film.value(QStringLiteral("titre")).toString();
    QString bulle = QStringLiteral(" ");
    auto rs = base().openRecordset(QStringLiteral("histopret"));
    // Both bof and eof hold only for an empty table, where the seek is skipped and the tooltip
    // stays a single space.
    if (!(rs->bof() && rs->eof())) {
        rs->setIndex(QStringLiteral("histotitre"));
        rs->seek(QStringLiteral("="), {titre});
        bool premier = true;
        for (; !rs->noMatch() && !rs->eof(); rs->moveNext()) {
            // The seek lands on the first entry of the title and the index keeps equal titles
            // together, so the first different title ends the walk.
            if (Dao::compareText(rs->value(QStringLiteral("h_titre")).toString(), titre) != 0)
                break;
            // Loans no longer running are skipped; continue still goes through moveNext. Two
            // running loans give one tooltip with both texts joined by a comma.
            if (rs->value(QStringLiteral("h_encours")).toString() != QLatin1String("1"))
                continue;
            if (!premier)
                bulle += QStringLiteral(", ");
            premier = false;
            const cv::Value date = rs->value(QStringLiteral("h_date"));
            // A blank date leaves the text ending after "depuis le" instead of being converted.
            bulle += LibelleSupportPret(qint16(Basic::Val(texte(*rs, "h_type_support"))), 0).toString() +
                     QStringLiteral(" en prêt à ") + texte(*rs, "h_nom") + QStringLiteral(" depuis le ") +
                     (date.isBlank() ? QString() : date.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
        }
    }
    pret.setToolTip(bulle);
    pret.setPicture(icone(QStringLiteral("user_pret")));
    Forms::setVisible(&pret, true);
}

void AfficheFilmLies(Forms::Form &fenetre)
{
    using namespace Videotheque;
    // base() throws when no base is open, before any of the three controls is touched.
    auto rs = base().openRecordset(QStringLiteral("FilmsLies"));
    bool lies = false;
    if (!(rs->bof() && rs->eof())) {
        rs->setIndex(QStringLiteral("titrendx"));
        rs->seek(QStringLiteral("="), {TitreEnCours});
        lies = !rs->noMatch();
    }
    Forms::setVisible(&widget(fenetre, "FilmLies"), lies);
    Forms::setVisible(&widget(fenetre, "LFilmLies"), lies);
    // Shown exactly when the other two are hidden, an empty table counting as no link.
    Forms::setVisible(&widget(fenetre, "FilmVide"), !lies);
}

} // namespace Fiche
