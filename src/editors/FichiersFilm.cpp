/*
 * Manages the picture and music files of films, both on disk and in the [movie] columns that name
 * them. Renaming and deleting do the file operation inside an open transaction, so a failure on
 * disk leaves the rows as they were. ImporteImage works on files alone: it tests a source picture,
 * copies or converts it into the picture folder and reports the outcome without touching the
 * database. The column order given by ColonnesFichier ties the lists to the rows: position i of a
 * list is written to column i.
 */
#include "FichiersFilm.h"

#include "Images.h"

#include "EcrituresOutils.h"
#include "FichiersBornes.h"
#include "LecteurImages.h"
#include "Recordset.h"
#include "RegistreVideotheque.h"
#include "Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace Videotheque {

namespace {

QString Dans(const QString &dossier, const QString &nom)
{
    return QDir(dossier).filePath(nom);
}

// The format a picture name says, as the image reader names it.
QByteArray FormatDuNom(const QString &nom)
{
    const QString ext = QFileInfo(nom).suffix().toLower();
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return "jpeg";
    return ext.toLatin1();
}

// "c1 = ? OR c2 = ? ..." with one parameter per column; text comparisons ignore case.
QString ConditionNomme(const QStringList &colonnes, Dao::Params &p, const QString &nom)
{
    // Column names go into the SQL text and the name goes in as parameters. They are appended to
    // `p` in the order of the question marks, so a caller with further conditions must add its own
    // parameters afterwards.
    QStringList termes;
    for (const QString &c : colonnes) {
        termes << QStringLiteral("[%1] = ?").arg(c);
        p.emplace_back(nom);
    }
    return termes.join(QStringLiteral(" OR "));
}

// The name under which `dossier` holds `nom`, case ignored (`nom` when none does).
QString NomPresent(const QString &dossier, const QString &nom)
{
    // Hidden and system files are listed as well, because they occupy a name just like the others.
    const QStringList noms = QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &n : noms) {
        if (n.compare(nom, Qt::CaseInsensitive) == 0)
            return n;
    }
    return nom;
}

// A JPEG cut short: no end marker after its last scan. The decoder would fill the missing part
// with grey and the copy would keep a broken picture.
bool JpegTronque(const QString &chemin)
{
    const Systeme::Lecture lue = Systeme::LitFichierBorne(chemin, Systeme::TailleMaxImages());
    // A file that cannot be read within the size limit counts as cut short.
    if (!lue.ok())
        return true;
    const QByteArray &octets = lue.octets;
    // FF DA opens a scan and FF D9 ends the picture. With the last scan at 5000 and the last end
    // at 90000 the file is whole; with no end, -1 is less than 5000 and it is cut. An end marker
    // that belongs to an embedded thumbnail comes before the last scan, so it does not count.
    const qsizetype scan = octets.lastIndexOf(QByteArrayLiteral("\xFF\xDA"));
    return octets.lastIndexOf(QByteArrayLiteral("\xFF\xD9")) < scan;
}

} // namespace

// The order matters: the first picture column is the poster, which deletion treats apart, and
// EcritImagesFilm and CodeChangementImages rely on three picture slots in this order.
QStringList ColonnesFichier(GenreFichier genre)
{
    if (genre == GenreFichier::Image)
        return {QStringLiteral("affiche"), QStringLiteral("photo1"), QStringLiteral("photo2")};
    return {QStringLiteral("wavefic"), QStringLiteral("wavefic2"), QStringLiteral("wavefic3"),
            QStringLiteral("wavefic4"), QStringLiteral("wavefic5")};
}

// Accepts a bare file name only. Without separators, colon, «.» or «..», joining it to a folder
// through Dans gives an entry of that very folder.
bool NomFichierSimple(const QString &nom)
{
    if (nom.isEmpty() || nom == QLatin1String(".") || nom == QLatin1String(".."))
        return false;
    for (const QChar c : nom) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20
            || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

// True when the dot is the fourth character from the end: «photo.jpg» passes, «photo.jpeg» does
// not.
bool ExtensionSurTrois(const QString &nom)
{
    return nom.size() >= 4 && nom.at(nom.size() - 4) == QLatin1Char('.');
}

// These pictures stand for a missing one and are shared between films, so SupprimeFichierFilms
// refuses to delete them and itself puts movet.bmp in an emptied poster slot.
bool EstImageParDefaut(const QString &nom)
{
    const QString n = nom.trimmed().toUpper();
    return n == QLatin1String("MOVET.BMP") || n == QLatin1String("MOVET1.BMP");
}

bool FichierPresent(const QString &dossier, const QString &nom, const QString &sauf)
{
    // An empty name counts as taken, so a caller looking for a usable name refuses it without a
    // separate test.
    if (nom.isEmpty())
        return true;
    const QStringList noms = QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &n : noms) {
        // `sauf` is compared with its exact case while the name is not: renaming «alien.jpg» to
        // «Alien.jpg» is not blocked by the file itself, but any other spelling of the new name
        // is.
        if (n.compare(nom, Qt::CaseInsensitive) == 0 && (sauf.isEmpty() || n != sauf))
            return true;
    }
    return false;
}

QString FilmUtilisantFichier(Dao::Database &db, GenreFichier genre, const QString &nom,
                             const QString &titreCourant)
{
    Dao::Params p;
    const QString cond = ConditionNomme(ColonnesFichier(genre), p, nom.trimmed());
    // The title comes last in the parameters because its question mark follows those of the name
    // condition.
    p.emplace_back(titreCourant);
    auto rs = db.openRecordset(QStringLiteral("SELECT [titre] FROM [movie] WHERE (%1) AND [titre] <> ?").arg(cond),
                               Dao::RecordsetType::Snapshot, p);
    return rs->eof() ? QString() : rs->field(0).value().toString();
}

ResultatFichier RenommeFichierFilms(Dao::Database &db, GenreFichier genre, const QString &dossier,
                                    const QString &ancien, const QString &nouveau)
{
    // An empty new name is answered with Existe, in line with FichierPresent; any other name that
    // is not a bare one gives NomInvalide.
    if (!NomFichierSimple(nouveau) || !NomFichierSimple(ancien))
        return nouveau.isEmpty() ? ResultatFichier::Existe : ResultatFichier::NomInvalide;
    if (!ExtensionSurTrois(nouveau))
        return ResultatFichier::Extension;
    if (FichierPresent(dossier, nouveau, ancien))
        return ResultatFichier::Existe;
    if (!QFileInfo::exists(Dans(dossier, ancien)))
        return ResultatFichier::Echec;

    // The rows change first, the file next, and the commit comes last. Every film that names the
    // file is updated, not just the current one, since they share it.
    Dao::Transaction t(db);
    for (const QString &c : ColonnesFichier(genre))
        db.execute(QStringLiteral("UPDATE [movie] SET [%1] = ? WHERE [%1] = ?").arg(c),
                   {nouveau, ancien}, Dao::FailOnError);
    if (!QFile::rename(Dans(dossier, ancien), Dans(dossier, nouveau)))
        return ResultatFichier::Echec;  // the rows go back with the transaction
    try {
        t.commit();
    } catch (...) {
        // A failed commit undoes the rows, so the file takes its old name again to match them
        // before the error goes on to the caller.
        QFile::rename(Dans(dossier, nouveau), Dans(dossier, ancien));
        throw;
    }
    return ResultatFichier::Fait;
}

ResultatFichier SupprimeFichierFilms(Dao::Database &db, GenreFichier genre, const QString &dossier,
                                     const QString &nom, const QString &titreCourant, QString *utilisateur)
{
    if (!NomFichierSimple(nom))
        return ResultatFichier::NomInvalide;
    if (genre == GenreFichier::Image && EstImageParDefaut(nom))
        return ResultatFichier::Interdit;
    // A file that another film names is kept. That film's title goes out through `utilisateur`,
    // which may be null when the caller does not want it.
    const QString autre = FilmUtilisantFichier(db, genre, nom, titreCourant);
    if (!autre.isEmpty()) {
        if (utilisateur)
            *utilisateur = autre;
        return ResultatFichier::Utilise;
    }
    Dao::Transaction t(db);
    const QStringList colonnes = ColonnesFichier(genre);
    for (const QString &c : colonnes) {
        // The poster slot falls back to the default picture and the other slots become empty. Only
        // slots of the current film that hold this very name are changed.
        const QString vide = (genre == GenreFichier::Image && c == colonnes.first()) ? QStringLiteral("movet.bmp")
                                                                                     : QString(QLatin1String(""));
        db.execute(QStringLiteral("UPDATE [movie] SET [%1] = ? WHERE [titre] = ? AND [%1] = ?").arg(c),
                   {vide, titreCourant, nom}, Dao::FailOnError);
    }
    // The file goes to the recycle bin before the commit; any result but 0 returns without
    // committing, and the film keeps its reference.
    if (RegistreVideotheque::SupprimeCorbeille(Dans(dossier, nom)) != 0)
        return ResultatFichier::Echec;
    t.commit();
    return ResultatFichier::Fait;
}

// Gives the name a picture takes in the folder: «a.gif» stays, «a.png» and «a.jpeg» become
// «a.jpg», and «a» becomes «a.jpg». The result has a three-letter extension, as ExtensionSurTrois
// requires.
QString NomCibleImage(const QString &fichier)
{
    const QString fin = fichier.right(4).toUpper();
    if (fin == QLatin1String(".JPG") || fin == QLatin1String(".BMP") || fin == QLatin1String(".GIF"))
        return fichier;
    const QFileInfo fi(fichier);
    return (fi.suffix().isEmpty() ? fichier : fichier.left(fichier.size() - fi.suffix().size() - 1))
           + QStringLiteral(".jpg");
}

QString NomLibre(const QString &dossier, const QString &nom)
{
    const QFileInfo fi(nom);
    const QString base = fi.completeBaseName();
    const QString ext = fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix();
    // Numbering starts at 2, the existing file being the first: «photo.jpg» gives «photo (2).jpg»,
    // then «photo (3).jpg» if that is taken. Inner dots stay in the base, so «a.b.jpg» gives «a.b
    // (2).jpg».
    for (int n = 2;; ++n) {
        const QString essai = QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(ext);
        if (!FichierPresent(dossier, essai))
            return essai;
    }
}

Importation ImporteImage(const QString &source, const QString &dossierImages, SiPresent siPresent, bool convertir)
{
    Importation r;
    const qint64 max = Systeme::TailleMaxImages();
    if (QString refus = Systeme::RefusFichier(source, max); !refus.isEmpty()) {
        r.erreur = refus;
        r.refusee = true;
        return r;
    }
    QImageReader format(source);
    Images::DecideFormat(format);
    if (format.format() == "jpeg" && JpegTronque(source)) {
        r.erreur = QStringLiteral("Image JPEG incomplète.");
        return r;
    }
    // Whether the windows show it as it is: decoded small, which is quick for a large photo.
    constexpr QSize Sonde(256, 256);
    const Images::Image sonde = Images::Lit(source, Sonde);
    // A TGA has no signature: under the JPEG name it takes, nothing would tell what it holds. A
    // phone's HEIC is read by this program alone: other programs get a JPEG.
    const bool telleQuelle = sonde.lue() && !sonde.decodeurPropre && sonde.format != "tga" && sonde.format != "heic"
                             && sonde.format != "heif" && sonde.format != "avif";
    // Stays empty when the picture is kept as it is; that path copies the source bytes and never
    // encodes anything.
    QImage image;
    if (!telleQuelle) {
        const Images::Image lue = Images::Lit(source, {}, Images::Lecteurs::AvecReparation);
        if (!lue.lue()) {
            r.erreur = lue.defaut.isEmpty() ? QStringLiteral("Image illisible.") : lue.defaut;
            return r;
        }
        // The full decoding comes before this test so that a defect found in the picture is
        // reported rather than the mere need to convert it.
        if (!convertir) {
            r.erreur = lue.defaut.isEmpty() ? QStringLiteral("L'image doit être convertie pour être affichée.") : lue.defaut;
            return r;
        }
        image = lue.image;
    }
    QString nom = NomCibleImage(QFileInfo(source).fileName());
    // Matters to a conversion only. A PNG shown as it is keeps its own bytes under the .jpg name.
    QByteArray formatCible = FormatDuNom(nom);
    if (!telleQuelle && !QImageWriter::supportedImageFormats().contains(formatCible)) {
        // GIF cannot be written here: a picture to convert named .gif becomes a JPEG.
        nom = QFileInfo(nom).completeBaseName() + QStringLiteral(".jpg");
        formatCible = "jpeg";
    }
    // Tested once the name is final, since the steps above may have changed its extension.
    // Replacing uses the spelling found on disk, so no second file differing only by case appears
    // beside it.
    if (FichierPresent(dossierImages, nom)) {
        r.existait = true;
        if (siPresent == SiPresent::Ignorer) {
            r.resultat = ResultatImport::Ignoree;
            return r;
        }
        if (siPresent == SiPresent::Renommer)
            nom = NomLibre(dossierImages, nom);
        else
            nom = NomPresent(dossierImages, nom);
    }
    const QString cible = Dans(dossierImages, nom);
    if (telleQuelle) {
        if (QString erreur = Systeme::CopieFichierBornee(source, cible, max); !erreur.isEmpty()) {
            r.erreur = erreur;
            r.nonEcrite = true;
            return r;
        }
    } else {
        // QSaveFile writes to a temporary file and replaces the target at commit, so a failed
        // conversion leaves an existing picture of that name untouched.
        QSaveFile sortie(cible);
        const auto echec = [&](const QString &raison) {
            sortie.cancelWriting();
            r.erreur = raison;
            r.nonEcrite = true;
            return r;
        };
        if (!sortie.open(QIODevice::WriteOnly))
            return echec(Systeme::EchecEcriture(sortie, cible));
        QImageWriter ecrivain(&sortie, formatCible);
        if (!ecrivain.write(image))
            return echec(sortie.error() != QFileDevice::NoError ? Systeme::EchecEcriture(sortie, cible)
                                                                 : QStringLiteral("Le fichier « %1 » n'a pas pu être écrit : %2.")
                                                                       .arg(QDir::toNativeSeparators(cible), ecrivain.errorString()));
        if (!sortie.commit())
            return echec(Systeme::EchecEcriture(sortie, cible));
    }
    r.cible = cible;
    r.resultat = telleQuelle ? ResultatImport::Copie : ResultatImport::Convertie;
    return r;
}

// Lengthens the prefix one character at a time and keeps the last match. With «Alien» and
// «Amadeus», the text «amx» matches row 0 on «a», row 1 on «am», then nothing, and gives 1. Empty
// text or an unknown first letter gives -1.
int NomLePlusProche(const QStringList &noms, const QString &texte)
{
    int trouve = -1;
    for (qsizetype n = 1; n <= texte.size(); ++n) {
        const QString debut = texte.left(n);
        int i = 0;
        for (; i < noms.size(); ++i)
            if (noms.at(i).startsWith(debut, Qt::CaseInsensitive))
                break;
        if (i == noms.size())
            break;
        trouve = i;
    }
    return trouve;
}

// Closes gaps while keeping the order: an empty slot followed by «b.jpg» and «c.jpg» becomes
// «b.jpg», «c.jpg» and an empty slot. The fourth element is left alone.
void ResserreImages(std::array<QString, 4> &images)
{
    QStringList pleins;
    for (int i = 0; i < 3; ++i)
        if (!images[std::size_t(i)].trimmed().isEmpty())
            pleins << images[std::size_t(i)];
    for (int i = 0; i < 3; ++i)
        images[std::size_t(i)] = i < pleins.size() ? pleins.at(i) : QString();
}

int CodeChangementImages(const std::array<QString, 4> &images, const std::array<QString, 4> &avant)
{
    // The sums for several changes (4, 6, 8 and 9) never equal a single code, so
    // MotChangementImages can tell one changed slot from a mixture. 0 means no change.
    static constexpr int Codes[3] = {1, 3, 5};
    int code = 0;
    for (std::size_t i = 0; i < 3; ++i)
        if (images[i] != avant[i])
            code += Codes[i];
    return code;
}

QString MotChangementImages(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("Affiche");
    case 3:
        return QStringLiteral("Photo n°1");
    case 5:
        return QStringLiteral("Photo n°2");
    default:
        return QStringLiteral("Affiche/Photos");
    }
}

void EcritImagesFilm(Dao::Database &db, const QString &titre, const std::array<QString, 4> &images, int code)
{
    Dao::Transaction t(db);
    auto film = editeurs::FilmAEcrire(db, titre);
    film->edit();
    const QStringList colonnes = ColonnesFichier(GenreFichier::Image);
    for (int i = 0; i < 3; ++i)
        film->setValue(colonnes.at(i), images[std::size_t(i)].trimmed());
    // With code 0 the names are still written, but the film gets no modification stamp.
    if (code > 0)
        editeurs::Marque(*film, MotChangementImages(code));
    film->update();
    t.commit();
}

MusiquesFilm LitMusiquesFilm(Dao::Database &db, const QString &titre)
{
    MusiquesFilm m;
    auto film = editeurs::LigneFilm(db, titre);
    if (film->eof())
        return m;
    for (const QString &c : ColonnesFichier(GenreFichier::Musique)) {
        const QString nom = editeurs::Texte(*film, c);
        // Empty columns are skipped, so the list has no gaps: a film with only wavefic2 filled has
        // that file at position 0, and a later write moves it to wavefic.
        if (!nom.isEmpty())
            m.fichiers << nom;
    }
    m.titreCD = editeurs::Texte(*film, QStringLiteral("audio_titre"));
    // The CD title alone tells whether the film has a CD.
    m.cd = !m.titreCD.isEmpty();
    const auto nombre = [&](const char *c) {
        const cv::Value v = film->value(QString::fromLatin1(c));
        return v.isNull() || v.isEmpty() ? 0 : qint32(v.toDouble());
    };
    m.dureeCD = nombre("audio_chksum");
    m.piste = nombre("audio_piste");
    m.cdComplet = nombre("audio_compl") == 1;
    return m;
}

void EcritMusiquesFilm(Dao::Database &db, const QString &titre, const MusiquesFilm &m)
{
    Dao::Transaction t(db);
    auto film = editeurs::FilmAEcrire(db, titre);
    film->edit();
    const QStringList colonnes = ColonnesFichier(GenreFichier::Musique);
    // Columns beyond the end of the list are emptied, which clears the files removed since the
    // last write.
    for (int i = 0; i < colonnes.size(); ++i)
        film->setValue(colonnes.at(i), i < m.fichiers.size() ? m.fichiers.at(i).trimmed() : QString());
    // The last three characters of the first file in capitals: «theme.mp3» gives «MP3».
    film->setValue(QStringLiteral("ext_mus"),
                   m.fichiers.isEmpty() ? QString() : m.fichiers.first().trimmed().right(3).toUpper());
    // Without a CD its four columns are reset, whatever values the structure still carries.
    film->setValue(QStringLiteral("audio_compl"), m.cd && m.cdComplet ? 1 : 0);
    film->setValue(QStringLiteral("audio_titre"), m.cd ? m.titreCD.trimmed() : QString());
    film->setValue(QStringLiteral("audio_chksum"), m.cd ? m.dureeCD : 0);
    film->setValue(QStringLiteral("audio_piste"), m.cd ? m.piste : 0);
    editeurs::Marque(*film, QStringLiteral("Musiques"));
    film->update();
    t.commit();
}

} // namespace Videotheque
