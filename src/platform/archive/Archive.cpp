/*
 * Wraps libzip so that one file can be zipped, checked, listed and extracted, with each failure
 * turned into a French sentence. Handles live in unique_ptr wrappers, so an early return releases
 * them. Writing builds a ".part" archive, then sends it back through the same checking and listing
 * routines before it takes its final name. Reading goes through LitEntree, which either only
 * checks the contents or passes them on to be written. No state is kept between calls: each
 * routine opens the archive again by its path.
 */
#include "Archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStorageInfo>

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

namespace Archive {

namespace {

constexpr zip_uint32_t NiveauCompression = 6;

// Discards instead of closing: zip_close would write pending changes, so an archive abandoned on
// an early return is left unwritten. CreeArchive must therefore call zip_close itself when it
// wants the result.
struct FermeZip
{
    void operator()(zip_t *z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, FermeZip>;

// An open entry belongs to its archive, so an Entree has to be destroyed before the Zip it was
// opened from.
struct FermeEntree
{
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};
using Entree = std::unique_ptr<zip_file_t, FermeEntree>;

// Room kept on the disk beyond the file extracted.
constexpr qint64 MargeDisque = 16LL << 20;
// Below this size an entry's compression rate tells nothing.
constexpr qint64 SeuilTaux = 1LL << 20;

// For messages only: paths handed to Qt or libzip keep their forward slashes.
QString Natif(const QString &chemin)
{
    return QDir::toNativeSeparators(chemin);
}

// Counts 1024 * 1024 bytes to the unit and uses the French decimal comma: 1572864 bytes give "1,5
// Mo".
QString Mo(qint64 octets)
{
    return QLocale(QLocale::French).toString(double(octets) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" Mo");
}

// libzip's own texts are English: each of its errors is told in French, with the system's
// cause when there is one.
QString CauseSysteme(int numero)
{
    switch (numero) {
    case ENOENT:
        return QStringLiteral("fichier ou dossier introuvable");
    case EACCES:
    case EPERM:
        return QStringLiteral("accès refusé");
    case ENOSPC:
        return QStringLiteral("le disque est plein");
    case EFBIG:
        return QStringLiteral("le fichier dépasse la taille permise");
    case EROFS:
        return QStringLiteral("le support est en lecture seule");
    case EIO:
        return QStringLiteral("erreur de lecture ou d'écriture du disque");
    case EISDIR:
        return QStringLiteral("c'est un dossier");
    case ENOMEM:
        return QStringLiteral("mémoire insuffisante");
    // An errno without a sentence keeps its number, so the message still tells one cause from
    // another.
    default:
        return QStringLiteral("erreur système %1").arg(numero);
    }
}

QString TexteZip(int code)
{
    switch (code) {
    case ZIP_ER_OK: return QStringLiteral("aucune erreur");
    case ZIP_ER_MULTIDISK: return QStringLiteral("les archives en plusieurs volumes ne sont pas prises en charge");
    case ZIP_ER_RENAME: return QStringLiteral("le fichier temporaire n'a pas pu être renommé");
    case ZIP_ER_CLOSE: return QStringLiteral("l'archive n'a pas pu être fermée");
    case ZIP_ER_SEEK: return QStringLiteral("erreur de positionnement dans le fichier");
    case ZIP_ER_READ: return QStringLiteral("erreur de lecture");
    case ZIP_ER_WRITE: return QStringLiteral("erreur d'écriture");
    case ZIP_ER_CRC: return QStringLiteral("somme de contrôle (CRC) incorrecte : le contenu est abîmé");
    case ZIP_ER_ZIPCLOSED: return QStringLiteral("l'archive a été fermée");
    case ZIP_ER_NOENT: return QStringLiteral("fichier introuvable");
    case ZIP_ER_EXISTS: return QStringLiteral("le fichier existe déjà");
    case ZIP_ER_OPEN: return QStringLiteral("le fichier ne peut pas être ouvert");
    case ZIP_ER_TMPOPEN: return QStringLiteral("le fichier temporaire ne peut pas être créé");
    case ZIP_ER_ZLIB: return QStringLiteral("erreur de décompression");
    case ZIP_ER_MEMORY: return QStringLiteral("mémoire insuffisante");
    case ZIP_ER_CHANGED: return QStringLiteral("l'entrée a été modifiée");
    case ZIP_ER_COMPNOTSUPP: return QStringLiteral("méthode de compression non prise en charge");
    case ZIP_ER_EOF: return QStringLiteral("fin de fichier prématurée : l'archive est incomplète");
    case ZIP_ER_INVAL: return QStringLiteral("argument non valable");
    case ZIP_ER_NOZIP: return QStringLiteral("ce n'est pas une archive zip");
    case ZIP_ER_INTERNAL: return QStringLiteral("erreur interne de la bibliothèque zip");
    case ZIP_ER_INCONS: return QStringLiteral("l'archive est incohérente");
    case ZIP_ER_REMOVE: return QStringLiteral("le fichier ne peut pas être supprimé");
    case ZIP_ER_DELETED: return QStringLiteral("l'entrée a été supprimée");
    case ZIP_ER_ENCRNOTSUPP: return QStringLiteral("méthode de chiffrement non prise en charge");
    case ZIP_ER_RDONLY: return QStringLiteral("l'archive est en lecture seule");
    case ZIP_ER_NOPASSWD: return QStringLiteral("l'archive est protégée par un mot de passe");
    case ZIP_ER_WRONGPASSWD: return QStringLiteral("mot de passe incorrect");
    case ZIP_ER_OPNOTSUPP: return QStringLiteral("opération non prise en charge");
    case ZIP_ER_INUSE: return QStringLiteral("ressource encore utilisée");
    case ZIP_ER_TELL: return QStringLiteral("erreur de position dans le fichier");
    case ZIP_ER_COMPRESSED_DATA: return QStringLiteral("données compressées non valables : le contenu est abîmé");
    case ZIP_ER_CANCELLED: return QStringLiteral("opération annulée");
    default: return QStringLiteral("erreur zip %1").arg(code);
    }
}

// Joins libzip's error with the system's: ZIP_ER_OPEN with EACCES gives "le fichier ne peut pas
// être ouvert (accès refusé)". The system part is added only for the ZIP_ET_SYS type, because for
// other types that number is not an errno (for ZIP_ET_ZLIB it is a zlib code).
QString TexteErreur(zip_error_t *e)
{
    const int code = zip_error_code_zip(e);
    QString texte = TexteZip(code);
    if (zip_error_system_type(e) == ZIP_ET_SYS && zip_error_code_system(e) != 0)
        texte += QStringLiteral(" (") + CauseSysteme(zip_error_code_system(e)) + QLatin1Char(')');
    return texte;
}

// For a failed zip_open, which leaves a bare code and no archive to question. libzip fills in the
// system cause from errno when the error object is initialised here.
QString ErreurZip(int code)
{
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    const QString texte = TexteErreur(&e);
    zip_error_fini(&e);
    return texte;
}

QString ErreurZip(zip_t *z) { return TexteErreur(zip_get_error(z)); }
QString ErreurZip(zip_file_t *f) { return TexteErreur(zip_file_get_error(f)); }

// Returns a null Zip on failure, with the reason in `erreur` if the caller gave one. On success
// `erreur` is left as it was, so callers that test it afterwards must start with an empty text.
Zip Ouvre(const QString &archive, int options, QString *erreur)
{
    int code = 0;
    Zip z(zip_open(QFile::encodeName(archive).constData(), options, &code));
    if (!z && erreur)
        *erreur = QStringLiteral("L'archive '") + Natif(archive) + QStringLiteral("' ne peut pas être ouverte : ")
                  + ErreurZip(code);
    return z;
}

// Reads an entry to its end, handing each piece to `ecrit`; libzip checks the CRC at the end.
QString LitEntree(zip_t *z, zip_uint64_t index, const QString &archive, const std::function<bool(const char *, qint64)> &ecrit)
{
    Entree f(zip_fopen_index(z, index, 0));
    // A failure to open the entry is recorded on the archive, while a failure during reading is
    // recorded on the entry: hence the two different handles given to ErreurZip.
    if (!f)
        return QStringLiteral("L'entrée de l'archive '") + Natif(archive) + QStringLiteral("' ne peut pas être lue : ")
               + ErreurZip(z);
    char tampon[64 * 1024];
    for (;;) {
        const zip_int64_t lu = zip_fread(f.get(), tampon, sizeof tampon);
        if (lu < 0)
            return QStringLiteral("L'archive '") + Natif(archive) + QStringLiteral("' est endommagée : ")
                   + ErreurZip(f.get());
        // Only a read that returns 0 counts as success. A wrong CRC shows up as a negative result
        // once the data has run out, so stopping as soon as the expected bytes have arrived would
        // miss it.
        if (lu == 0)
            return {};
        // Without a callback the data is decompressed and dropped, which is how VerifieArchive
        // uses this. A callback that returns false stops the reading at once.
        if (ecrit && !ecrit(tampon, lu))
            return QStringLiteral("Le fichier extrait de l'archive '") + Natif(archive)
                   + QStringLiteral("' ne peut pas être écrit.");
    }
}

} // namespace

bool NomSimple(const QString &nom)
{
    if (nom.isEmpty() || nom == QLatin1String(".") || nom == QLatin1String(".."))
        return false;
    // Both separators are refused on every platform, since a backslash is an ordinary character on
    // some systems and a folder separator on others.
    if (nom.contains(QLatin1Char('/')) || nom.contains(QLatin1Char('\\')))
        return false;
    // "C:base" has no separator, yet on Windows it names a file on drive C. Any name with a colon
    // in second place is refused.
    if (nom.size() >= 2 && nom.at(1) == QLatin1Char(':'))
        return false;
    // A line break in a file name of the data folder breaks every list that shows it; an
    // invisible or direction-changing character makes a name that looks like another's.
    return std::none_of(nom.begin(), nom.end(), [](QChar c) {
        const QChar::Category k = c.category();
        return k == QChar::Other_Control || k == QChar::Other_Format || k == QChar::Separator_Line
               || k == QChar::Separator_Paragraph;
    });
}

namespace {

// A refused name as a message can show it, as stored: each control character, and each
// character that changes the writing direction or is invisible, written as its code
// ("<U+202E>"), so that the message keeps to one line and reads in order.
QString NomLisible(const QString &nom)
{
    QString lisible;
    for (const QChar c : nom) {
        // The same four categories as in NomSimple, so a character refused there is visible here:
        // a tab becomes "<U+0009>". Only the code is put in upper case; the rest of the name keeps
        // its own.
        const QChar::Category k = c.category();
        if (k == QChar::Other_Control || k == QChar::Other_Format || k == QChar::Separator_Line
            || k == QChar::Separator_Paragraph)
            lisible += QStringLiteral("<U+%1>").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        else
            lisible += c;
    }
    return lisible;
}

} // namespace

// Works in three stages: build the ".part" file, reopen it to check its contents and its single
// name, then rename it. Errors gather in `erreur`, and while it is empty the next stage may run.
QString CreeArchive(const QString &archive, const QString &fichier)
{
    const QFileInfo source(fichier);
    // isFile is false for a folder as well as for a missing path, so both get this message.
    if (!source.isFile())
        return QStringLiteral("Le fichier '") + Natif(fichier) + QStringLiteral("' est introuvable.");
    if (QFileInfo::exists(archive))
        return QStringLiteral("L'archive '") + Natif(archive) + QStringLiteral("' existe déjà.");
    const QString temporaire = archive + QStringLiteral(".part");
    // A ".part" left by an interrupted run would make the ZIP_EXCL open below fail.
    QFile::remove(temporaire);

    QString erreur;
    {
        Zip z = Ouvre(temporaire, ZIP_CREATE | ZIP_EXCL, &erreur);
        if (!z)
            return erreur;
        // Nothing is read yet: 0 and -1 mean from the start to the end of the file, and libzip
        // reads it during zip_close. The source file must therefore stay in place until then.
        zip_source_t *src = zip_source_file(z.get(), QFile::encodeName(source.absoluteFilePath()).constData(), 0, -1);
        if (!src)
            erreur = ErreurZip(z.get());
        const QByteArray nom = source.fileName().toUtf8();
        const zip_int64_t index =
            src ? zip_file_add(z.get(), nom.constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        // A successful zip_file_add gives the source to the archive. After a failure it is still
        // ours and must be freed here; freeing it after a success would free it twice.
        if (src && index < 0) {
            erreur = ErreurZip(z.get());
            zip_source_free(src);
        }
        // The level zip itself uses: libzip's own default (the highest) takes three times as
        // long on a large base for a few percent of size.
        if (index >= 0 && zip_set_file_compression(z.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, NiveauCompression) < 0)
            erreur = ErreurZip(z.get());
        if (erreur.isEmpty()) {
            // zip_close frees the handle when it succeeds, so the unique_ptr has to let go of it
            // first or it would be discarded a second time. When it fails the handle stays valid:
            // its error is read, then it is discarded.
            zip_t *brut = z.release();
            if (zip_close(brut) < 0) {
                erreur = ErreurZip(brut);
                zip_discard(brut);
            }
        }
    }
    if (!erreur.isEmpty()) {
        QFile::remove(temporaire);
        return QStringLiteral("L'archive '") + Natif(archive) + QStringLiteral("' n'a pas pu être écrite : ") + erreur;
    }
    erreur = VerifieArchive(temporaire);
    // Entrees returns an empty list when it cannot open the archive, so that case also differs
    // from the one expected name and is reported here.
    if (erreur.isEmpty() && Entrees(temporaire) != QStringList{source.fileName()})
        erreur = QStringLiteral("L'archive '") + Natif(archive) + QStringLiteral("' ne contient pas le fichier attendu.");
    // QFile::rename does not overwrite, so an archive that appeared under the final name since the
    // first test is kept and this call fails.
    if (erreur.isEmpty() && !QFile::rename(temporaire, archive))
        erreur = QStringLiteral("L'archive '") + Natif(archive) + QStringLiteral("' ne peut pas être renommée.");
    if (!erreur.isEmpty())
        QFile::remove(temporaire);
    return erreur;
}

// Stops at the first bad entry and returns its error. An archive without entries passes, since
// there is nothing to read; the number of entries is tested by EntreeUnique.
QString VerifieArchive(const QString &archive)
{
    QString erreur;
    Zip z = Ouvre(archive, ZIP_CHECKCONS | ZIP_RDONLY, &erreur);
    if (!z)
        return erreur;
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        erreur = LitEntree(z.get(), zip_uint64_t(i), archive, {});
        if (!erreur.isEmpty())
            return erreur;
    }
    return {};
}

// An empty list can mean a failure to open or an archive without entries: only `erreur` tells them
// apart.
QStringList Entrees(const QString &archive, QString *erreur)
{
    QStringList noms;
    Zip z = Ouvre(archive, ZIP_RDONLY, erreur);
    if (!z)
        return noms;
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char *nom = zip_get_name(z.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        // A name not marked as UTF-8 is read as CP437, whose pictures stand for the control
        // bytes: those are kept as they are stored, so that the name is seen for what it is.
        const char *brut = zip_get_name(z.get(), zip_uint64_t(i), ZIP_FL_ENC_RAW);
        // The cast matters where char is signed: the bytes of an accented UTF-8 letter are above
        // 0x7f, would compare as negative and would pass for control bytes.
        const bool controle = brut && std::any_of(brut, brut + std::strlen(brut), [](char c) {
            return (static_cast<unsigned char>(c) < 0x20) || c == 0x7f;
        });
        // A name that libzip cannot give still adds an empty text, so the list keeps one item per
        // entry and the count tested by EntreeUnique stays right.
        noms << (controle ? QString::fromUtf8(brut) : nom ? QString::fromUtf8(nom) : QString());
    }
    return noms;
}

namespace {

// The entry names as the archive's central directory stores them, read without the library,
// which cuts a name at a zero byte or refuses the archive: such a name is shown as it is.
// Nothing when the directory cannot be found or is larger than any real one.
QList<QByteArray> NomsBruts(const QString &archive)
{
    QFile f(archive);
    // The record that ends a zip takes 22 bytes at least, so a shorter file cannot hold one.
    if (!f.open(QIODevice::ReadOnly) || f.size() < 22)
        return {};
    // That record may be followed by a comment of up to 65535 bytes, so the last 65557 bytes are
    // enough to find it.
    const qint64 queue = qMin<qint64>(f.size(), 22 + 65535);
    f.seek(f.size() - queue);
    const QByteArray fin = f.read(queue);
    const qsizetype fdc = fin.lastIndexOf(QByteArray("PK\x05\x06", 4));
    // The whole record must lie in the buffer, because `mot` reads at fixed offsets without
    // testing them.
    if (fdc < 0 || fdc + 22 > fin.size())
        return {};
    // Reads a little-endian number of up to four bytes, starting from its last byte: 01 02 gives
    // 0x02, then 0x0201, or 513. The caller makes sure the bytes exist.
    const auto mot = [](const QByteArray &b, qsizetype at, int octets) {
        quint32 v = 0;
        for (int i = octets - 1; i >= 0; --i)
            v = (v << 8) | quint8(b.at(at + i));
        return v;
    };
    const quint32 taille = mot(fin, fdc + 12, 4);
    const quint32 debut = mot(fin, fdc + 16, 4);
    // The sum is made in 64 bits, since two 32-bit values near their limit would wrap round and
    // pass the test against the file size.
    if (taille > (16u << 20) || qint64(debut) + taille > f.size() || !f.seek(debut))
        return {};
    const QByteArray rep = f.read(taille);
    QList<QByteArray> noms;
    // Walks the directory headers, each 46 fixed bytes followed by the name, the extra field and
    // the comment. It stops at the first thing that is not a whole header and keeps the names read
    // so far.
    for (qsizetype at = 0; at + 46 <= rep.size() && rep.mid(at, 4) == QByteArray("PK\x01\x02", 4);) {
        const quint32 n = mot(rep, at + 28, 2);
        const quint32 suite = mot(rep, at + 30, 2) + mot(rep, at + 32, 2);
        if (at + 46 + qsizetype(n) > rep.size())
            break;
        noms << rep.mid(at + 46, n);
        // With a name of 8 bytes, an extra field of 4 and no comment, the next header starts 58
        // bytes further on. The step is never below 46, so the loop always ends.
        at += 46 + qsizetype(n) + qsizetype(suite);
    }
    return noms;
}

} // namespace

// The raw names are tested first, because a zero byte could no longer be seen in what Entrees
// returns. `nom` is written only when all the tests have passed, and may be null when the caller
// wants just the verdict.
QString EntreeUnique(const QString &archive, QString *nom)
{
    for (const QByteArray &brut : NomsBruts(archive))
        if (brut.contains('\0'))
            return QStringLiteral("L'archive '") + Natif(archive) + QStringLiteral("' contient un nom de fichier refusé : '")
                   + NomLisible(QString::fromUtf8(brut)) + QStringLiteral("'.");
    QString erreur;
    const QStringList noms = Entrees(archive, &erreur);
    if (!erreur.isEmpty())
        return erreur;
    if (noms.size() != 1)
        return QStringLiteral("L'archive '") + Natif(archive) + QStringLiteral("' doit contenir un seul fichier ; elle en contient ")
               + QString::number(noms.size()) + QLatin1Char('.');
    if (!NomSimple(noms.first()))
        return QStringLiteral("L'archive '") + Natif(archive) + QStringLiteral("' contient un nom de fichier refusé : '")
               + NomLisible(noms.first()) + QStringLiteral("'.");
    if (nom)
        *nom = noms.first();
    return {};
}

// 50 MB held in 400 KB is suspect, since 100 times 400 KB is about 39 MB; held in 1 MB it is not.
// A packed size of 0 counts as 1, and an entry of 1 MB or less passes whatever its rate.
bool TauxSuspect(qint64 taille, qint64 tassee)
{
    return taille > SeuilTaux && taille > TauxMaxDecompression * qMax<qint64>(1, tassee);
}

// The tests run in order: announced size, growth rate, free space. Only then is the target's
// temporary file opened, and the announced size stays the limit for the bytes really written.
QString ExtraitEntree(const QString &archive, const QString &nom, const QString &cible, qint64 tailleMax)
{
    QString erreur;
    Zip z = Ouvre(archive, ZIP_CHECKCONS | ZIP_RDONLY, &erreur);
    if (!z)
        return erreur;
    const zip_int64_t index = zip_name_locate(z.get(), nom.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    if (index < 0)
        return QStringLiteral("L'archive '") + Natif(archive) + QStringLiteral("' ne contient pas '") + nom
               + QStringLiteral("'.");
    // What the entry would take is known before anything is written: a bomb (a few megabytes
    // that expand to gigabytes) is refused without touching the disk.
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z.get(), zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return QStringLiteral("L'archive '") + Natif(archive) + QStringLiteral("' ne dit pas la taille de '") + nom
               + QStringLiteral("' : elle n'a pas été extraite.");
    // Clamped before the cast: a 64-bit size above the signed range would turn negative and slip
    // under the `tailleMax` test.
    const qint64 taille = qint64(qMin<zip_uint64_t>(st.size, zip_uint64_t(std::numeric_limits<qint64>::max())));
    // Without a packed size the rate is taken as 1, so TauxSuspect does not refuse the entry.
    const qint64 tassee = (st.valid & ZIP_STAT_COMP_SIZE) ? qint64(st.comp_size) : taille;
    if (taille > tailleMax)
        return QStringLiteral("L'archive '") + Natif(archive) + QStringLiteral("' annonce un fichier de ") + Mo(taille)
               + QStringLiteral(", plus qu'une base de données ne peut en contenir (") + Mo(tailleMax)
               + QStringLiteral(") : elle n'a pas été extraite.");
    if (TauxSuspect(taille, tassee))
        return QStringLiteral("L'archive '") + Natif(archive) + QStringLiteral("' est suspecte : son fichier de ")
               + Mo(taille) + QStringLiteral(" tient dans ") + Mo(tassee)
               + QStringLiteral(", ce qu'aucune base de données ne fait. Elle n'a pas été extraite.");
    // The folder is asked, since the target itself may not exist yet. When the volume cannot be
    // identified or gives no free space, this test is skipped and a full disk shows up as a write
    // failure.
    const QStorageInfo volume(QFileInfo(cible).absolutePath());
    if (volume.isValid() && volume.bytesAvailable() >= 0 && taille + MargeDisque > volume.bytesAvailable())
        return QStringLiteral("Espace disque insuffisant pour extraire l'archive '") + Natif(archive)
               + QStringLiteral("' : il faut ") + Mo(taille + MargeDisque) + QStringLiteral(", il reste ")
               + Mo(volume.bytesAvailable()) + QLatin1Char('.');

    QSaveFile sortie(cible);
    if (!sortie.open(QIODevice::WriteOnly))
        return QStringLiteral("Le fichier '") + Natif(cible) + QStringLiteral("' ne peut pas être écrit.");
    qint64 ecrits = 0;
    bool tropLong = false;
    erreur = LitEntree(z.get(), zip_uint64_t(index), archive, [&](const char *d, qint64 n) {
        // The sizes in the archive may lie: what is written is counted too.
        ecrits += n;
        // Tested before the write, so the piece that crosses the limit never reaches the file.
        if (ecrits > taille) {
            tropLong = true;
            return false;
        }
        return sortie.write(d, n) == n;
    });
    // Replaces the write error that LitEntree reports for any refused piece, since here the
    // archive is at fault and not the disk.
    if (tropLong)
        erreur = QStringLiteral("L'archive '") + Natif(archive)
                 + QStringLiteral("' est endommagée : son fichier est plus long que la taille qu'elle annonce.");
    if (!erreur.isEmpty()) {
        sortie.cancelWriting();
        return erreur;
    }
    // Until this commit `cible` still has its former contents; the commit puts the finished
    // temporary file in its place.
    if (!sortie.commit())
        return QStringLiteral("Le fichier '") + Natif(cible) + QStringLiteral("' ne peut pas être écrit.");
    return {};
}

} // namespace Archive
