/*
 * Turns what the two film services return into the catalogue's own forms. The film's fields live
 * in the shared list Videotheque::ChampsPageWeb, reached by slot number through Champ and
 * EcritChamp: Cree sizes it, MC_Traitement rewrites the cover site's raw texts in place, and
 * TexteApercu builds the preview from the result. The other functions work on their arguments:
 * they derive picture file names, download and check pictures, and list the spellings under which
 * a title may already be in the base.
 */
#include "FilmWeb.h"

#include "ArticlesTitres.h"
#include "Basic.h"
#include "CodesPays.h"
#include "FicheSaisie.h"
#include "FormatsTexte.h"
#include "PageWeb.h"
#include "Telechargement.h"
#include "Web.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include <QDir>
#include <QRegularExpression>
#include <QSet>

namespace FilmWeb {

namespace {

QString Inverse(const QString &nom)
{
    return Videotheque::InversePrenomNom(cv::Value(nom)).toString();
}

QString SansAccents(const QString &texte)
{
    return Videotheque::SansAccents(cv::Value(texte)).toString();
}

QString EnFin(QString titre)
{
    return Videotheque::ArticleEnFin(titre);
}

QString Devant(const QString &titre)
{
    return Videotheque::ArticleDevant(titre);
}

// Every run of blanks becomes one blank.
QString UnSeulBlanc(QString s)
{
    // Matches the plain blank alone; tabs and line ends are left as they are.
    static const QRegularExpression blancs(QStringLiteral(" {2,}"));
    return s.replace(blancs, QStringLiteral(" "));
}

// First letter of each word in capitals, the others small; a hyphen starts a word too, so
// "JEAN-PIERRE" becomes "Jean-Pierre".
QString CasPropre(const QString &nom)
{
    // MC_ACT cuts this result at a position found in the original name, so characters must keep
    // their places.
    QString r = nom.toLower();
    bool debut = true;
    for (QChar &c : r) {
        if (debut && c.isLetter())
            c = c.toUpper();
        debut = c.isSpace() || c == QLatin1Char('-');
    }
    return r;
}

// Splits a text; an empty text has no part at all.
QStringList Coupe(const QString &texte, QChar separateur)
{
    return texte.isEmpty() ? QStringList() : texte.split(separateur);
}

} // namespace

QString NomMenu(qint16 source)
{
    // Any source other than NumMovieCovers counts as the film database. The three name functions
    // differ in spelling, so they are not interchangeable.
    return source == NumMovieCovers ? QStringLiteral("MovieCovers") : QStringLiteral("The MovieDB");
}

QString NomImport(qint16 source)
{
    return source == NumMovieCovers ? QStringLiteral("Moviecovers") : QStringLiteral("The Movie DB");
}

QString MotAffiche(qint16 source)
{
    return source == NumMovieCovers ? QStringLiteral("MovieCovers") : QStringLiteral("The Movie DB");
}

void Cree(int dernier)
{
    // Slots run from 0 to dernier, hence the extra one; earlier contents are dropped.
    Videotheque::ChampsPageWeb = QStringList(dernier + 1, QString());
}

QString Champ(int slot)
{
    const auto &champs = Videotheque::ChampsPageWeb;
    if (!champs || slot < 0 || slot >= champs->size())
        return {};
    return champs->at(slot);
}

void EcritChamp(int slot, const QString &valeur)
{
    auto &champs = Videotheque::ChampsPageWeb;
    if (!champs)
        champs = QStringList();
    // The list grows with empty fields up to the slot: writing slot 5 into a list of 3 adds three.
    // The slot must not be negative.
    while (champs->size() <= slot)
        champs->append(QString());
    (*champs)[slot] = valeur;
}

void Nettoie()
{
    if (!Videotheque::ChampsPageWeb)
        return;
    // Clears a field that is exactly this word in any letter case; a longer text containing it is
    // kept.
    for (QString &champ : *Videotheque::ChampsPageWeb)
        if (champ.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
            champ.clear();
}

QString NomPrenom(const QString &nom)
{
    // "Marc De Brun" first becomes "De Brun, Marc"; its first blank is then at position 2, within
    // the limit, which gives "Brun, Marc De". A name without a blank comes back just trimmed.
    QString s = nom.trimmed();
    qsizetype p = s.indexOf(QLatin1Char(' '));
    if (p >= 0)
        s = s.mid(p + 1) + QStringLiteral(", ") + s.left(p);
    p = s.indexOf(QLatin1Char(' '));
    // A first part of three letters at most ("De", "Van", "del") is a particle of the family
    // name: it goes behind the given names.
    if (p >= 0 && p + 1 <= 4)
        s = s.mid(p + 1) + QLatin1Char(' ') + s.left(p + 1).trimmed();
    return s;
}

QString MC_ACT(const QString &nom)
{
    // The family name is taken as the capitals at the end. In "Jean MARTIN" the last character
    // that is not a capital is the blank at position 4, so the name is cut there and becomes
    // "Martin, Jean". A single word in capitals has no such character and only changes case.
    qsizetype p = -1; // 0-based position of the last character that is not a capital
    for (qsizetype i = nom.size() - 1; i >= 0; --i) {
        if (nom.at(i).toLower() == nom.at(i)) {
            p = i;
            break;
        }
    }
    const QString propre = CasPropre(nom);
    if (p < 0)
        return propre;
    const QString famille = p == nom.size() - 1 ? propre.right(1) : propre.mid(p + 1).trimmed();
    // The given names keep no blank at their end: a stored name is always trimmed.
    return (famille + QStringLiteral(", ") + propre.left(p + 1)).left(25).trimmed();
}

QString DureeMC(const QString &texte)
{
    // "1h45" gives 1 * 60 + 45 = 105. A text without an H is read as hours, so "2" gives 120; an
    // empty text or a series in episodes gives 0.
    const QString t = texte.toUpper();
    if (t.contains(QLatin1String("EPISODE")))
        return QStringLiteral("0");
    const QStringList parties = Coupe(t, QLatin1Char('H'));
    double minutes = 0;
    if (parties.size() == 1)
        minutes = Basic::Val(parties.at(0)) * 60;
    else if (parties.size() >= 2)
        minutes = Basic::Val(parties.at(0)) * 60 + Basic::Val(parties.at(1));
    return QString::number(qint64(minutes));
}

// Each group arrives as one raw text in its first slot, which is split and then spread over the
// group. It must run once per page: a second run would read a duration of "105", already in
// minutes, as hours and store 6300.
void MC_Traitement()
{
    // Titles.
    const auto titre = [](QString s, const QString &et) {
        s.replace(QLatin1Char('&'), et).replace(QLatin1String("%20"), QLatin1String(" ")).replace(QLatin1String("%26"), et);
        // Cut last, because replacing "&" by a word lengthens the title.
        return s.left(LongueurTitre);
    };
    EcritChamp(Titre, titre(Champ(Titre), QStringLiteral("ET")));
    EcritChamp(TitreVo, titre(Champ(TitreVo), QStringLiteral("AND")));

    // Directors.
    const QStringList reals = Coupe(Champ(Real1), QLatin1Char('/'));
    for (int k = 0; k < 2 && k < reals.size(); ++k)
        EcritChamp(Real1 + k, MC_ACT(reals.at(k).trimmed()));
    if (Champ(Real1).compare(Champ(Real2), Qt::CaseInsensitive) == 0)
        EcritChamp(Real2, QString());

    // Countries, repeats removed.
    const QStringList pays = Coupe(Champ(Pays1), QLatin1Char('/'));
    for (int k = 0; k < 3 && k < pays.size(); ++k)
        EcritChamp(Pays1 + k, MC_Pays(pays.at(k).trimmed()));
    const auto meme = [](int a, int b) { return Champ(a).compare(Champ(b), Qt::CaseInsensitive) == 0; };
    // With X, X, Y the third country moves up, leaving X, Y and an empty slot.
    if (meme(Pays2, Pays1)) {
        EcritChamp(Pays2, Champ(Pays3));
        EcritChamp(Pays3, QString());
    }
    if (meme(Pays3, Pays2))
        EcritChamp(Pays3, QString());
    if (meme(Pays3, Pays1))
        EcritChamp(Pays3, QString());

    // Genres.
    const QStringList genres = Coupe(Champ(Genre1), QLatin1Char(','));
    for (int k = 0; k < 2 && k < genres.size(); ++k) {
        QString g = genres.at(k).trimmed();
        if (g == QLatin1String("Drame Psychologique"))
            g = QStringLiteral("Drame");
        else if (g == QLatin1String("Science Fiction"))
            g = QStringLiteral("Science-Fiction");
        EcritChamp(Genre1 + k, g.left(20).trimmed());
    }
    if (meme(Genre2, Genre1))
        EcritChamp(Genre2, QString());

    // Actors: the first eight names, each once.
    const QStringList acteurs = Coupe(Champ(Acteur1), QLatin1Char(';')).mid(0, 8);
    // The limit of eight was applied before repeats are dropped, so a repeat leaves fewer names
    // and a ninth is not fetched.
    QStringList gardes;
    for (const QString &a : acteurs) {
        const QString nom = MC_ACT(a.trimmed());
        if (nom.isEmpty())
            continue;
        bool deja = false;
        for (const QString &g : gardes)
            deja = deja || g.compare(nom, Qt::CaseInsensitive) == 0;
        if (!deja)
            gardes << nom;
    }
    // All eight slots are written, which also replaces the raw list held in the first one.
    for (int k = 0; k < 8; ++k)
        EcritChamp(Acteur1 + k, k < gardes.size() ? gardes.at(k) : QString());

    EcritChamp(Duree, DureeMC(Champ(Duree)));

    QStringList avec;
    for (int k = 0; k < 8; ++k)
        if (k == 0 || !Champ(Acteur1 + k).trimmed().isEmpty())
            avec << Inverse(Champ(Acteur1 + k));
    EcritChamp(AvecMC, gardes.isEmpty() ? QString() : avec.join(QStringLiteral(", ")));
}

QString ResumeAImporter(const QString &resume, bool *tronque)
{
    const QString net = resume.trimmed();
    const bool trop = net.size() > LongueurResume;
    // The caller may pass null when it does not need to know about the cut.
    if (tronque)
        *tronque = trop;
    return trop ? resume.left(LongueurResume) : net;
}

QString TitreAffiche(const QString &titre, const QString &annee, const QString &dossierImages)
{
    static const std::pair<const char *, const char *> Articles[] = {
        {"L'", "(L')"}, {"LA ", "(LA)"}, {"LE ", "(LE)"}, {"LES ", "(LES)"},
        {"DES ", "(DES)"}, {"UN ", "(UN)"}, {"UNE ", "(UNE)"},
    };
    // The articles are matched in capitals, so this must precede toLower. "LE GRAND LAC" of 1988
    // gives "grand lac (1988).jpg", and so does "GRAND LAC (LE)".
    QString s = SansAccents(titre);
    for (const auto &[devant, fin] : Articles) {
        const QString d = QString::fromLatin1(devant);
        if (s.startsWith(d))
            s = s.trimmed().mid(d.size()).trimmed();
    }
    for (const auto &[devant, fin] : Articles) {
        const QString f = QString::fromLatin1(fin);
        // The extra 1 is the blank before the bracket: 14 - 4 - 1 leaves the 9 letters and blank
        // of "GRAND LAC". qMax covers a title that is nothing but the bracketed article.
        if (s.endsWith(f))
            s = s.trimmed().left(qMax<qsizetype>(0, s.trimmed().size() - f.size() - 1)).trimmed();
    }
    s = s.toLower().trimmed();
    for (const char *c : {":", ";", ",", "!"})
        s.remove(QString::fromLatin1(c));
    // Needed after the removals: "a : b" has just become "a" and "b" with two blanks between.
    s = UnSeulBlanc(s);
    // What a file name cannot hold, so the name always stays a plain name inside the folder.
    const auto otePourFichier = [](QString t) {
        for (const char *c : {"?", "*", "\\", "/", "\"", "<", ">", "|"})
            t.remove(QString::fromLatin1(c));
        t.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f]")));
        return t;
    };
    s = otePourFichier(s);
    // The web year reaches the name only as a plain text.
    const QString an = otePourFichier(annee).trimmed();
    QString nom = s;
    // The year is not repeated when the title already contains it. An empty year is contained in
    // any text, so no empty brackets are added here.
    if (!s.contains(an))
        nom = s + QStringLiteral(" (") + an + QLatin1Char(')');
    nom = UnSeulBlanc(nom).trimmed();
    if (nom.isEmpty() || nom.startsWith(QLatin1Char('.')))
        return {};

    // Names are compared in small letters, so two pictures never differ by letter case alone.
    QSet<QString> presents;
    for (const QString &f : QDir(dossierImages).entryList(QDir::Files))
        presents.insert(f.toLower());
    // Each pass makes the name longer, so a name free in the folder always comes.
    for (int i = 0; i < 1000 && presents.contains((nom + QStringLiteral(".jpg")).toLower()); ++i)
        nom += QStringLiteral(" (") + an + QLatin1Char(')');
    nom += QStringLiteral(".jpg");
    return Web::NomFichierSur(nom) ? nom : QString();
}

bool EstUneImage(const QString &chemin)
{
    QImageReader lecteur(chemin);
    // The server's bytes decide the format, so a PNG saved under a .jpg name is accepted. The
    // pixels themselves are not decoded.
    lecteur.setDecideFormatFromContent(true);
    return lecteur.canRead() && lecteur.size().isValid() && !lecteur.size().isEmpty();
}

bool TelechargeImage(const QString &adresse, const QString &fichier, int tentatives)
{
    // An older picture must go first, or the existence test after the loop could take it for the
    // new download.
    if (QFile::exists(fichier)) {
        QFile::remove(fichier);
        QCoreApplication::processEvents();
    }
    Videotheque::UrlWeb = adresse;
    // Only a failed download is tried again; a file that arrives but is no picture is deleted
    // without another try. processEvents lets the windows respond between tries.
    for (int i = 0; i < tentatives; ++i) {
        const bool ok = Videotheque::TelechargeFichier(adresse, fichier);
        QCoreApplication::processEvents();
        if (ok)
            break;
    }
    if (!QFile::exists(fichier))
        return false;
    if (EstUneImage(fichier))
        return true;
    QFile::remove(fichier);
    return false;
}

QString TexteApercu(qint16 source)
{
    const QString fin = QStringLiteral("\r\n");
    const auto noms = [](int slot) { return Inverse(Champ(slot)); };
    const auto plein = [](int slot) { return !Champ(slot).trimmed().isEmpty(); };
    QString t = QStringLiteral("Titre : ") + Champ(Titre) + fin;
    t += QStringLiteral("Titre Vo : ") + Champ(TitreVo) + fin;
    t += QStringLiteral("Un film de ") + noms(Real1);
    if (plein(Real2))
        t += QStringLiteral(" et ") + noms(Real2);
    t += fin + QStringLiteral("Musique : ");
    // For the cover site the heading stays with nothing after it.
    if (source != NumMovieCovers) {
        t += noms(Compo1);
        if (plein(Compo2))
            t += QStringLiteral(" et ") + noms(Compo2);
    }
    t += fin;
    QString pays = Champ(Pays1);
    if (!Champ(Pays2).isEmpty())
        pays += QLatin1Char('/') + Champ(Pays2);
    if (!Champ(Pays3).isEmpty())
        pays += QLatin1Char('/') + Champ(Pays3);
    t += Champ(Annee) + QStringLiteral("  -  ") + Champ(Duree) + QStringLiteral("mn  -  ") + pays
         + QStringLiteral("  -  ") + Champ(Genre1);
    if (plein(Genre2))
        t += QStringLiteral(", ") + Champ(Genre2);
    t += fin + fin + QStringLiteral("Avec : ") + noms(Acteur1);
    for (int s = Acteur1 + 1; s <= Acteur1 + 7; ++s)
        if (plein(s))
            t += QStringLiteral(", ") + noms(s);
    t += fin + fin + QStringLiteral("Résumé : ") + Champ(Resume) + fin;
    return t;
}

QStringList CandidatsTMDB(const QString &titre, const QString &annee)
{
    const QString t = titre.trimmed();
    const QString ac = QLatin1Char('(') + annee + QLatin1Char(')');
    const QString sp = QLatin1Char(' ') + ac;
    QStringList c{t, t + sp, EnFin(t), EnFin(t + ac), EnFin(t + sp), Devant(t), Devant(t + ac), Devant(t + sp)};
    // For a title such as "X (1999)", these forms drop the bracketed year. They may keep a blank
    // at the end, which DansLaBase trims.
    if (t.contains(annee))
        c << QString(t).remove(ac) << Devant(t).remove(ac) << EnFin(t).remove(ac);
    c << EnFin(Devant(t) + ac) << EnFin(Devant(t) + sp);
    return c;
}

QStringList CandidatsMC(const QString &titre, const QString &annee)
{
    // The same forms, from the title's stored form, the title as the site gives it first.
    QStringList c = CandidatsTMDB(EnFin(titre.trimmed()), annee);
    // Replaces the stored form in first place; the list always has at least ten entries.
    c[0] = titre.trimmed();
    return c;
}

bool DansLaBase(const QStringList &candidats)
{
    for (const QString &c : candidats) {
        const QString t = c.trimmed();
        if (!t.isEmpty() && Newmov::TitreExiste(t))
            return true;
    }
    return false;
}

} // namespace FilmWeb
