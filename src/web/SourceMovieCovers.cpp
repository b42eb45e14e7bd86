/*
 * Serves the cover site to the new-film window: a title list kept on disk is searched locally, and
 * the site is asked only for the film chosen. MC_Infos keeps that list recent, Cherche reads it,
 * and Recupere turns a result line into a key from which the poster address, the record request
 * and the record's file name are derived. Recupere also fills the shared web film record, so
 * PrepareAffiche has a meaning only after it. Once a list download fails in MC_Infos,
 * SiteJaquettesAccessible is false and later calls return at once while it stays so.
 */
#include "SourceMovieCovers.h"

#include "ArticlesTitres.h"
#include "Dialogues.h"
#include "Fenetres.h"
#include "FilmWeb.h"
#include "Francais.h"
#include "RegistreVideotheque.h"
#include "ServicesWeb.h"
#include "Systeme.h"
#include "Telechargement.h"
#include "Videotheque.h"
#include "Web.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>

namespace FilmWeb {

namespace {

// The list file and the record are texts of the site's own character set.
QString Latin1(const QByteArray &octets)
{
    return QString::fromLatin1(octets);
}

QString Base()
{
    QString base = Videotheque::AdresseSiteJaquettes;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

// Titles start with a capital or a character without case, so "12 MONKEYS" passes and a line
// starting with a space or a small letter does not. isLower is needed for letters such as "ß",
// which toUpper leaves unchanged. An empty line passes as well: LitListe counts it, and Cherche
// tests for it separately.
bool LigneDeFilm(const QString &ligne)
{
    if (ligne.isEmpty())
        return true;
    const QChar c = ligne.at(0);
    return c != QLatin1Char(' ') && c.toUpper() == c && !c.isLower();
}

} // namespace

bool SourceMovieCovers::TelechargeListe()
{
    const QString adresse = Base() + QStringLiteral("DATA/movies.txt");
    Videotheque::UrlWeb = adresse;
    for (int essai = 0; essai < 9; ++essai) {
        const bool ok = Videotheque::TelechargeFichier(adresse, SourceMovieCovers::FichierListe());
        // Lets the window handle its pending events between two of the nine attempts.
        QCoreApplication::processEvents();
        if (ok)
            return true;
    }
    return false;
}

QString SourceMovieCovers::FichierListe()
{
    // Kept from one run to the next: it is fetched again only when a week old.
    return QDir(Systeme::DossierCache()).filePath(QStringLiteral("moviescovers.txt"));
}

QString SourceMovieCovers::DossierTravail()
{
    return QDir(Systeme::DossierTemp()).filePath(QStringLiteral("cnravmc"));
}

QString SourceMovieCovers::FichierAffiche()
{
    return QDir(DossierTravail()).filePath(QStringLiteral("movie.jpg"));
}

// A line ends at CR, with or without a LF after it; a LF alone stays inside the line. "A\r\nB"
// gives "A" and "B", and a final line end adds no empty line.
QStringList SourceMovieCovers::Lignes(const QByteArray &octets)
{
    const QString texte = Latin1(octets);
    QStringList lignes;
    qsizetype debut = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte.at(i) != QLatin1Char('\r'))
            continue;
        lignes << texte.mid(debut, i - debut);
        if (i + 1 < texte.size() && texte.at(i + 1) == QLatin1Char('\n'))
            ++i;
        debut = i + 1;
    }
    if (debut < texte.size())
        lignes << texte.mid(debut);
    return lignes;
}

// Qt reads a two-digit year as 19xx, so "5-3-04" comes out as 1904 and is moved to 2004, while
// "5-3-98" stays in 1998. An invalid date means that no format matched, and LitListe then marks
// the list unusable.
QDate SourceMovieCovers::DateListe(const QString &texte)
{
    const QString t = texte.trimmed();
    for (const char *format : {"d-M-yyyy", "yyyy-M-d", "d-M-yy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(format));
        if (d.isValid())
            return d.year() < 1950 ? d.addYears(100) : d;
    }
    return {};
}

EtatListe SourceMovieCovers::LitListe()
{
    EtatListe etat;
    QFile f(FichierListe());
    if (!f.open(QIODevice::ReadOnly))
        return etat;
    const QStringList lignes = Lignes(f.readAll());
    if (lignes.isEmpty())
        return etat;
    etat.date = lignes.at(0);
    for (qsizetype i = 1; i < lignes.size(); ++i)
        if (LigneDeFilm(lignes.at(i)))
            ++etat.films;
    etat.utilisable = DateListe(etat.date).isValid();
    return etat;
}

EtatListe SourceMovieCovers::MC_Infos(bool &dejaVerifiee, const QDate &aujourdhui)
{
    if (!Videotheque::SiteJaquettesAccessible)
        return {};
    EtatListe etat;
    // The limit on passes matters when the site itself serves an old list: each download succeeds
    // but the date never gets recent, and the loop stops after ten of them. A list without a
    // readable date also stops it, without a new download.
    for (int passe = 0;; ++passe) {
        if (!dejaVerifiee) {
            dejaVerifiee = true;
            if (!QFile::exists(FichierListe()) && !TelechargeListe()) {
                Videotheque::SiteJaquettesAccessible = false;
                return {};
            }
        }
        etat = LitListe();
        if (passe >= 10 || !etat.utilisable)
            break;
        // A list exactly 7 days old is kept and one of 8 days is fetched again. A date in the
        // future gives a negative count and is kept.
        if (DateListe(etat.date).daysTo(aujourdhui) <= 7)
            break;
        // Too old: fetched again; the old list stays when the site does not answer.
        if (!TelechargeListe()) {
            Videotheque::SiteJaquettesAccessible = false;
            etat = LitListe();
            break;
        }
    }
    return etat;
}

QStringList SourceMovieCovers::Cherche(const QString &texte)
{
    m_legende.clear();
    const QString cle = texte.trimmed().toUpper();
    if (cle.isEmpty())
        return {};
    QStringList trouves;
    QFile f(FichierListe());
    if (f.open(QIODevice::ReadOnly)) {
        const QStringList lignes = Lignes(f.readAll());
        for (qsizetype i = 1; i < lignes.size(); ++i) {
            const QString &l = lignes.at(i);
            if (!l.isEmpty() && LigneDeFilm(l) && l.toUpper().contains(cle))
                trouves << l;
        }
    }
    if (trouves.isEmpty()) {
        m_legende = QStringLiteral("Pas de film trouvé");
        Dialogues::MsgBox(QStringLiteral("Aucun film trouvé."), Dialogues::vbInformation,
                          QStringLiteral("Recherche MovieCovers"));
    } else if (trouves.size() == 1) {
        m_legende = QStringLiteral("1 film trouvé");
    } else {
        m_legende =
            QStringLiteral("Liste ")
            + Francais::DesNombre(trouves.size(), QStringLiteral("film trouvé"), QStringLiteral("films trouvés"));
    }
    return trouves;
}

QString SourceMovieCovers::Cle(const QString &ligne)
{
    QString l = ligne;
    const qsizetype el = l.indexOf(QLatin1String("(EL)"));
    if (el >= 0)
        l = QStringLiteral("EL ") + l.left(el);
    bool majuscule = false;
    // The case is judged on the line as received, because the "EL " put in front of `l` would
    // itself count as a capital. "MARIACHI (EL)" becomes a key starting with "EL MARIACHI"; a line
    // without any capital gets its key in small letters.
    for (const QChar c : ligne)
        majuscule = majuscule || c.isUpper();
    QString cle = Videotheque::ArticleDevant(l.toUpper());
    return majuscule ? cle : cle.toLower();
}

QString SourceMovieCovers::NomFichierFilm(const QString &cle)
{
    QString nom = cle;
    for (QChar &c : nom)
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 32)
            c = QLatin1Char('_');
    nom += QStringLiteral(".film");
    return Web::NomFichierSur(nom) ? nom : QStringLiteral("_.film");
}

QString SourceMovieCovers::AdresseAffiche(const QString &cle)
{
    // The key is encoded from UTF-8 here, "É" becoming "%C3%89", whereas CorpsFiche sends the same
    // letter as a single Latin-1 byte.
    return Base() + QStringLiteral("getjpg.html/") + QString::fromLatin1(QUrl::toPercentEncoding(cle)) + QStringLiteral(".jpg");
}

QByteArray SourceMovieCovers::CorpsFiche(const QString &cle)
{
    // The site takes the rest of the body as the key, "&" and "=" included: a key of its own
    // list reaches it whole.
    return QByteArrayLiteral("idmc=") + cle.toLatin1();
}

QString SourceMovieCovers::AgentNavigateur()
{
    const QString agent =
        RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("Agent Site Jaquettes")).trimmed();
    // A header holds one line of printable text.
    const bool lisible = std::all_of(agent.cbegin(), agent.cend(), [](QChar c) { return c.unicode() >= 32 && c.unicode() < 127; });
    // An absent setting is an empty text, which passes the test and gives the default agent
    // without a message. The flag limits the warning to one for this object, though the agent is
    // read at each fetch.
    if (!lisible && !m_agentSignale) {
        m_agentSignale = true;
        Dialogues::MsgBox(QStringLiteral("Le réglage « Agent Site Jaquettes » n'est pas utilisable : il doit tenir sur une "
                                         "ligne, en caractères imprimables sans accents.\nLe navigateur par défaut est "
                                         "utilisé à sa place."),
                          Dialogues::vbExclamation, QStringLiteral("MovieCovers"));
    }
    return agent.isEmpty() || !lisible ? QString::fromLatin1(AgentParDefaut) : agent;
}

bool SourceMovieCovers::Recupere(const QString &ligne)
{
    Cree(DernierSlotMC);
    m_trouve = false;
    m_choixActeurs = false;
    m_image.clear();
    QDir().mkpath(DossierTravail());
    const QString cle = Cle(ligne);
    const QString adresse = AdresseAffiche(cle);
    const bool affiche = TelechargeImage(adresse, FichierAffiche(), 9);
    // Called before the error message, so that the tab's transfer panel is gone when the box
    // opens. Without a poster the fetch ends here, before any field of the record is filled.
    TransfertFini();
    if (!affiche) {
        Dialogues::MsgBox(QStringLiteral("Erreur récupération des infos\n") + adresse + QLatin1Char('\n'),
                          Dialogues::vbCritical, QStringLiteral("MovieCovers"));
        return false;
    }

    // The record; a blank or failed answer leaves the file of an earlier fetch of that key.
    const QString fichier = QDir(DossierTravail()).filePath(NomFichierFilm(cle));
    Web::Options options;
    options.entetes.append({QByteArrayLiteral("User-Agent"), AgentNavigateur().toLatin1()});
    const Web::Reponse r = Web::Post(QUrl(Base() + QStringLiteral("getfilm.html")), CorpsFiche(cle),
                                     QStringLiteral("text/html;charset=iso-8859-1"), options);
    if (r.ok && !Latin1(r.corps).trimmed().isEmpty()) {
        // QSaveFile replaces the earlier file only on commit, so a write that fails leaves the
        // previous record readable below.
        QSaveFile sortie(fichier);
        if (sortie.open(QIODevice::WriteOnly)) {
            sortie.write(r.corps + "\r\n");
            sortie.commit();
        }
    }
    QStringList lignes;
    if (QFile f(fichier); f.open(QIODevice::ReadOnly))
        lignes = Lignes(f.readAll());
    static const int Places[] = {Titre, Real1, Annee, Pays1, Genre1, Duree, Acteur1, Resume, 0, TitreVo};
    for (int i = 0; i < 10 && i < lignes.size(); ++i)
        if (Places[i] != 0)
            EcritChamp(Places[i], lignes.at(i));

    // Acteur1 receives the whole cast on one line at this point. Eight semicolons separate nine
    // parts, one more than the eight actor columns of a film row.
    if (Champ(Acteur1).count(QLatin1Char(';')) >= 8) {
        m_choixActeurs = true;
        Videotheque::OuvreFenetre(QStringLiteral("frmMCAct"), QStringLiteral("Le choix des acteurs"));
    }
    EcritChamp(AfficheMC, FichierAffiche());
    m_image = FichierAffiche();
    // Comes after the fields are in place and before the catalogue lookup, which reads the title
    // and year as this step leaves them.
    MC_Traitement();
    m_trouve = DansLaBase(CandidatsMC(Champ(Titre), Champ(Annee)));
    return true;
}

// No download is needed: Recupere has already fetched the poster and stored its path in the
// record.
QString SourceMovieCovers::PrepareAffiche()
{
    return Champ(AfficheMC);
}

} // namespace FilmWeb
