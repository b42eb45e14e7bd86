#include "Archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

#include <functional>
#include <memory>

namespace Archive {

namespace {

constexpr zip_uint32_t NiveauCompression = 6;

struct FermeZip
{
    void operator()(zip_t *z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, FermeZip>;

struct FermeEntree
{
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};
using Entree = std::unique_ptr<zip_file_t, FermeEntree>;

QString Natif(const QString &chemin)
{
    return QDir::toNativeSeparators(chemin);
}

QString ErreurZip(int code)
{
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    const QString texte = QString::fromLocal8Bit(zip_error_strerror(&e));
    zip_error_fini(&e);
    return texte;
}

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
    if (!f)
        return QStringLiteral("L'entrée de l'archive '") + Natif(archive) + QStringLiteral("' ne peut pas être lue : ")
               + QString::fromLocal8Bit(zip_strerror(z));
    char tampon[64 * 1024];
    for (;;) {
        const zip_int64_t lu = zip_fread(f.get(), tampon, sizeof tampon);
        if (lu < 0)
            return QStringLiteral("L'archive '") + Natif(archive) + QStringLiteral("' est endommagée : ")
                   + QString::fromLocal8Bit(zip_file_strerror(f.get()));
        if (lu == 0)
            return {};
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
    if (nom.contains(QLatin1Char('/')) || nom.contains(QLatin1Char('\\')))
        return false;
    if (nom.size() >= 2 && nom.at(1) == QLatin1Char(':'))
        return false;
    return true;
}

QString CreeArchive(const QString &archive, const QString &fichier)
{
    const QFileInfo source(fichier);
    if (!source.isFile())
        return QStringLiteral("Le fichier '") + Natif(fichier) + QStringLiteral("' est introuvable.");
    if (QFileInfo::exists(archive))
        return QStringLiteral("L'archive '") + Natif(archive) + QStringLiteral("' existe déjà.");
    const QString temporaire = archive + QStringLiteral(".part");
    QFile::remove(temporaire);

    QString erreur;
    {
        Zip z = Ouvre(temporaire, ZIP_CREATE | ZIP_EXCL, &erreur);
        if (!z)
            return erreur;
        zip_source_t *src = zip_source_file(z.get(), QFile::encodeName(source.absoluteFilePath()).constData(), 0, -1);
        if (!src)
            erreur = QString::fromLocal8Bit(zip_strerror(z.get()));
        const QByteArray nom = source.fileName().toUtf8();
        const zip_int64_t index =
            src ? zip_file_add(z.get(), nom.constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (src && index < 0) {
            erreur = QString::fromLocal8Bit(zip_strerror(z.get()));
            zip_source_free(src);
        }
        // The level zip itself uses: libzip's own default (the highest) takes three times as
        // long on a large base for a few percent of size.
        if (index >= 0 && zip_set_file_compression(z.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, NiveauCompression) < 0)
            erreur = QString::fromLocal8Bit(zip_strerror(z.get()));
        if (erreur.isEmpty()) {
            zip_t *brut = z.release();
            if (zip_close(brut) < 0) {
                erreur = QString::fromLocal8Bit(zip_strerror(brut));
                zip_discard(brut);
            }
        }
    }
    if (!erreur.isEmpty()) {
        QFile::remove(temporaire);
        return QStringLiteral("L'archive '") + Natif(archive) + QStringLiteral("' n'a pas pu être écrite : ") + erreur;
    }
    erreur = VerifieArchive(temporaire);
    if (erreur.isEmpty() && Entrees(temporaire) != QStringList{source.fileName()})
        erreur = QStringLiteral("L'archive '") + Natif(archive) + QStringLiteral("' ne contient pas le fichier attendu.");
    if (erreur.isEmpty() && !QFile::rename(temporaire, archive))
        erreur = QStringLiteral("L'archive '") + Natif(archive) + QStringLiteral("' ne peut pas être renommée.");
    if (!erreur.isEmpty())
        QFile::remove(temporaire);
    return erreur;
}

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

QStringList Entrees(const QString &archive, QString *erreur)
{
    QStringList noms;
    Zip z = Ouvre(archive, ZIP_RDONLY, erreur);
    if (!z)
        return noms;
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char *nom = zip_get_name(z.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        noms << (nom ? QString::fromUtf8(nom) : QString());
    }
    return noms;
}

QString EntreeUnique(const QString &archive, QString *nom)
{
    QString erreur;
    const QStringList noms = Entrees(archive, &erreur);
    if (!erreur.isEmpty())
        return erreur;
    if (noms.size() != 1)
        return QStringLiteral("L'archive '") + Natif(archive) + QStringLiteral("' doit contenir un seul fichier ; elle en contient ")
               + QString::number(noms.size()) + QLatin1Char('.');
    if (!NomSimple(noms.first()))
        return QStringLiteral("L'archive '") + Natif(archive) + QStringLiteral("' contient un nom de fichier refusé : '")
               + noms.first() + QStringLiteral("'.");
    if (nom)
        *nom = noms.first();
    return {};
}

QString ExtraitEntree(const QString &archive, const QString &nom, const QString &cible)
{
    QString erreur;
    Zip z = Ouvre(archive, ZIP_CHECKCONS | ZIP_RDONLY, &erreur);
    if (!z)
        return erreur;
    const zip_int64_t index = zip_name_locate(z.get(), nom.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    if (index < 0)
        return QStringLiteral("L'archive '") + Natif(archive) + QStringLiteral("' ne contient pas '") + nom
               + QStringLiteral("'.");
    QSaveFile sortie(cible);
    if (!sortie.open(QIODevice::WriteOnly))
        return QStringLiteral("Le fichier '") + Natif(cible) + QStringLiteral("' ne peut pas être écrit.");
    erreur = LitEntree(z.get(), zip_uint64_t(index), archive,
                       [&](const char *d, qint64 n) { return sortie.write(d, n) == n; });
    if (!erreur.isEmpty()) {
        sortie.cancelWriting();
        return erreur;
    }
    if (!sortie.commit())
        return QStringLiteral("Le fichier '") + Natif(cible) + QStringLiteral("' ne peut pas être écrit.");
    return {};
}

} // namespace Archive
