/*
 * Turns a picture file into an `Image` holding the pixels brought to a box, the natural size, the
 * format and, on failure, a message for the user. `Lit` drives the rest: it checks the file,
 * offers it to libheif, then to Qt, then to the PCX and TGA decoders here, and last tries a PNG
 * with its checksums mended. The order matters, since a later step runs only when the earlier ones
 * neither read the file nor refused it. Sizes are checked against pixel limits before decoding
 * wherever a header gives them. The decoders written here return a null image for data they don't
 * take, which lets `Lit` go on to the next one.
 */
#include "LecteurImages.h"

#include "FichiersBornes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <libheif/heif.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>

namespace Images {

namespace {

QString Nom(const QString &chemin)
{
    return QDir::toNativeSeparators(chemin);
}

// The test ignores case, so `PHOTO.TGA` passes. `DecideFormat` and `Lit` both rely on it and must
// agree on which files count as TGA.
bool NommeTga(const QString &chemin)
{
    return QFileInfo(chemin).suffix().compare(QLatin1String("tga"), Qt::CaseInsensitive) == 0;
}

// The CRC-32 that PNG uses, low bit first: the register starts with all bits set and is inverted
// at the end. The table is built once, on the first call.
quint32 Crc(const char *d, qsizetype n)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < n; ++i)
        c = table[(c ^ uchar(d[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Reads four bytes, highest first, as PNG stores its numbers. The caller must make sure that `i +
// 3` is inside `d`. The casts to `uchar` keep a byte above 127 from spreading its sign over the
// other bits.
quint32 Grand32(const QByteArray &d, qsizetype i)
{
    return quint32(uchar(d[i])) << 24 | quint32(uchar(d[i + 1])) << 16 | quint32(uchar(d[i + 2])) << 8 | uchar(d[i + 3]);
}

const QByteArray SignaturePng = QByteArrayLiteral("\x89PNG\r\n\x1a\n");

// Only ever reduces: an image that already fits, or a box that isn't valid, gives the image back
// as it is. With a box of 800 x 800, 4000 x 3000 becomes 800 x 600. The floor of one pixel is for
// very thin pictures: 5000 x 2 in 100 x 100 would round to 100 x 0 and is made 100 x 1.
QImage AuxDimensions(const QImage &image, QSize boite)
{
    if (!boite.isValid() || (image.width() <= boite.width() && image.height() <= boite.height()))
        return image;
    return image.scaled(image.size().scaled(boite, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

// Counts four bytes a pixel, in 64 bits so that the product can't overflow an int: 10000 x 10000
// comes to 400,000,000 bytes. An unknown (invalid) size is not held to be too big.
bool TropDeMemoire(QSize taille)
{
    return taille.isValid() && qint64(taille.width()) * taille.height() * 4 > qint64(AllocationMaxMo()) * Systeme::Mo;
}

QString MessageMemoire(const QString &chemin, QSize taille)
{
    return QStringLiteral("L'image « %1 » (%2 x %3 pixels) demande plus de mémoire que l'ordinateur n'en permet.")
        .arg(Nom(chemin))
        .arg(taille.width())
        .arg(taille.height());
}

QString MessageTropGrande(const QString &chemin, QSize taille)
{
    return QStringLiteral("L'image « %1 » est trop grande (%2 x %3 pixels).")
        .arg(Nom(chemin))
        .arg(taille.width())
        .arg(taille.height());
}

QString MessageNonPrisEnCharge(const QString &chemin, const QString &format)
{
    return QStringLiteral("Le fichier « %1 » est une image %2 : format non pris en charge.").arg(Nom(chemin), format);
}

// Formats told by their first bytes that Qt may have no reader for here (the name Qt gives the
// format, how the message names it).
struct Signature
{
    // Offset of the bytes in the file; not zero for WebP, whose name comes after the RIFF tag and
    // length.
    qsizetype position;
    // Kept as a QByteArray because some signatures contain zero bytes, at which a plain C string
    // would end.
    QByteArray octets;
    // Must be spelled as in `QImageReader::supportedImageFormats()`, since it is looked up there.
    QByteArray formatQt;
    const char *nom;
};

const Signature Signatures[] = {
    {0, QByteArrayLiteral("\x00\x00\x00\x0CjP  \r\n\x87\n"), "jp2", "JPEG 2000"},
    {0, QByteArrayLiteral("\xFF\x4F\xFF\x51"), "jp2", "JPEG 2000"},
    {0, QByteArrayLiteral("\x00\x00\x00\x0CJXL \r\n\x87\n"), "jxl", "JPEG XL"},
    {0, QByteArrayLiteral("\xFF\x0A"), "jxl", "JPEG XL"},
    {0, QByteArrayLiteral("8BPS"), "psd", "Photoshop (PSD)"},
    {0, QByteArrayLiteral("\x76\x2F\x31\x01"), "exr", "OpenEXR"},
    {0, QByteArrayLiteral("qoif"), "qoi", "QOI"},
    {0, QByteArrayLiteral("DDS "), "dds", "DirectDraw Surface"},
    {0, QByteArrayLiteral("#?RADIANCE"), "hdr", "Radiance HDR"},
    {8, QByteArrayLiteral("WEBP"), "webp", "WebP"},
    {0, QByteArrayLiteral("II*\x00"), "tiff", "TIFF"},
    {0, QByteArrayLiteral("MM\x00*"), "tiff", "TIFF"},
};

// The picture format the first bytes name when no reader of this program decodes it.
const char *FormatSansLecteur(const QByteArray &debut)
{
    // A signature counts only if Qt has no reader for it, so a damaged file of a format Qt does
    // read isn't reported as unsupported. On data shorter than the signature `mid` returns fewer
    // bytes and the comparison simply fails.
    const QList<QByteArray> lecteurs = QImageReader::supportedImageFormats();
    for (const Signature &s : Signatures)
        if (debut.mid(s.position, s.octets.size()) == s.octets && !lecteurs.contains(s.formatQt))
            return s.nom;
    return nullptr;
}

// HEIF's name for the picture's coding, by the main brand of the file.
QByteArray FormatHeif(const QByteArray &debut)
{
    // The main brand is in bytes 8 to 11, after the box length and the `ftyp` tag. `Lit` comes
    // here only with at least 12 bytes.
    const QByteArray marque = debut.mid(8, 4);
    if (marque == "avif" || marque == "avis")
        return "avif";
    if (marque.startsWith("hei") || marque.startsWith("hev"))
        return "heic";
    return "heif";
}

// libheif's objects, each released by its own function.
template <typename T, auto Libere>
struct Liberation
{
    // `unique_ptr` doesn't call this for a null pointer, so a handle or picture that libheif never
    // delivered needs no special case.
    void operator()(T *p) const { Libere(p); }
};
template <typename T, auto Libere>
using Possede = std::unique_ptr<T, Liberation<T, Libere>>;

// A HEIC, HEIF or AVIF picture through libheif: its main picture, turned and mirrored as the
// file says, then brought to `boite`.
void LitHeif(const QString &chemin, const QByteArray &octets, QSize boite, Image &r)
{
    // A static local, so libheif is initialised once, by the first picture that gets here, even if
    // several threads arrive together.
    static const bool initialise = heif_init(nullptr).code == heif_error_Ok;
    Q_UNUSED(initialise);
    const Possede<heif_context, heif_context_free> contexte(heif_context_alloc());
    heif_image_handle *acces = nullptr;
    // The context reads `octets` in place, so the caller's array must stay alive and unchanged
    // until this function returns.
    heif_error e = heif_context_read_from_memory_without_copy(contexte.get(), octets.constData(), size_t(octets.size()), nullptr);
    if (e.code == heif_error_Ok)
        e = heif_context_get_primary_image_handle(contexte.get(), &acces);
    // Taken over before the error test, so that the early returns below release it too. Being
    // declared after `contexte`, it is released before it.
    const Possede<const heif_image_handle, heif_image_handle_release> principale(acces);
    if (e.code != heif_error_Ok) {
        // A feature or file type that libheif doesn't support is no damage to the file: exactly
        // one of the two flags is set, and the message follows it.
        r.illisible = e.code != heif_error_Unsupported_feature && e.code != heif_error_Unsupported_filetype;
        r.nonPrisEnCharge = !r.illisible;
        r.defaut = r.nonPrisEnCharge ? MessageNonPrisEnCharge(chemin, QString::fromLatin1(r.format.toUpper()))
                                     : QStringLiteral("Les données de l'image « %1 » (format %2) sont endommagées ou incomplètes.")
                                           .arg(Nom(chemin), QString::fromLatin1(r.format.toUpper()));
        return;
    }
    r.naturelle = QSize(heif_image_handle_get_width(acces), heif_image_handle_get_height(acces));
    // Both limits are checked on the size the handle announces, before `heif_decode_image`
    // allocates the pixels.
    if (qint64(r.naturelle.width()) * r.naturelle.height() > PixelsMax) {
        r.defaut = MessageTropGrande(chemin, r.naturelle);
        return;
    }
    if (TropDeMemoire(r.naturelle)) {
        r.defaut = MessageMemoire(chemin, r.naturelle);
        return;
    }
    const bool alpha = heif_image_handle_has_alpha_channel(acces);
    heif_image *decodee = nullptr;
    e = heif_decode_image(acces, &decodee, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr);
    const Possede<const heif_image, heif_image_release> pixels(decodee);
    // Bytes from one row to the next. libheif may pad its rows, so this can be more than width
    // times 3 or 4, and the `QImage` below needs it.
    int pas = 0;
    // A null `plan` covers two failures: the decoding itself, and a decoded picture without an
    // interleaved plane. In the second case `e.code` is still Ok, so the picture is classed as
    // unreadable.
    const uint8_t *plan = e.code == heif_error_Ok ? heif_image_get_plane_readonly(decodee, heif_channel_interleaved, &pas) : nullptr;
    if (!plan) {
        // A missing codec is reported as a plugin error with its own subcode, hence the third
        // test; it too means unsupported, not damaged.
        r.nonPrisEnCharge = e.code == heif_error_Unsupported_feature || e.code == heif_error_Unsupported_filetype
                            || (e.code == heif_error_Decoder_plugin_error && e.subcode == heif_suberror_Unsupported_codec);
        r.illisible = !r.nonPrisEnCharge;
        r.defaut = r.nonPrisEnCharge ? MessageNonPrisEnCharge(chemin, QString::fromLatin1(r.format.toUpper()))
                                     : QStringLiteral("Les données de l'image « %1 » (format %2) sont endommagées ou incomplètes.")
                                           .arg(Nom(chemin), QString::fromLatin1(r.format.toUpper()));
        return;
    }
    const QSize taille(heif_image_get_width(decodee, heif_channel_interleaved), heif_image_get_height(decodee, heif_channel_interleaved));
    // Only a view on libheif's memory, usable while `pixels` lives. Its format has to match the
    // chroma asked for above: four bytes a pixel with alpha, three without.
    const QImage vue(plan, taille.width(), taille.height(), pas, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    // A copy of our own: the pixels go with libheif's picture.
    r.image = AuxDimensions(vue, boite).convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // If neither scaling nor conversion made new pixels, the image still points into libheif's
    // buffer and has to be copied. `constBits` is used because `bits` would detach the image and
    // spoil the comparison.
    if (r.image.constBits() == vue.constBits())
        r.image = r.image.copy();
}

// A Qt reader of the picture, bounded in memory and decoding to `boite`; a photo turned by its
// camera is shown upright. `naturelle` gets the size of the upright picture.
QImage LitAvecQt(QImageReader &lecteur, QSize &naturelle, QSize boite)
{
    // Qt's limit is a static setting, shared by the readers of the whole process. Past it `read()`
    // gives a null image, which `Lit` later explains with the memory message.
    lecteur.setAllocationLimit(AllocationMaxMo());
    lecteur.setAutoTransform(true);
    // The scaled size is the decoder's, before the picture is turned.
    const bool tourne = lecteur.transformation() & QImageIOHandler::TransformationRotate90;
    // The bit tested above is also part of the 270 degree turn and of the mirrored quarter turns,
    // so it catches whatever swaps width and height.
    if (tourne && naturelle.isValid())
        naturelle.transpose();
    if (boite.isValid() && naturelle.isValid() && (naturelle.width() > boite.width() || naturelle.height() > boite.height())) {
        // For a photo stored as 4000 x 3000 and turned by a quarter, `naturelle` is now 3000 x
        // 4000. A box of 800 x 800 gives 600 x 800, so the decoder is asked for 800 x 600, and the
        // turn makes it 600 x 800 again.
        const QSize reduite = naturelle.scaled(boite, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        lecteur.setScaledSize(tourne ? reduite.transposed() : reduite);
    }
    return lecteur.read();
}

} // namespace

// An eighth of the physical memory, held between 256 and 1024: a machine of 4096 gives 512, one of
// 16384 gives 1024. If `sysconf` fails, the machine counts as 0 and the result is 256.
int AllocationMaxMo()
{
    const long pages = sysconf(_SC_PHYS_PAGES), taille = sysconf(_SC_PAGESIZE);
    const qint64 machineMo = pages > 0 && taille > 0 ? qint64(pages) * taille / Systeme::Mo : 0;
    return int(std::clamp<qint64>(machineMo / 8, 256, 1024));
}

// Gives one spelling to formats with several, so that callers can compare names directly. Other
// names are only put in lower case, and an empty one stays empty.
QByteArray FormatCanonique(QByteArray format)
{
    format = format.toLower();
    if (format == "jpg" || format == "jpe" || format == "jfif")
        return "jpeg";
    if (format == "tif")
        return "tiff";
    return format;
}

// Has to run before the reader is asked for its format or size, because those calls already choose
// the decoder.
void DecideFormat(QImageReader &lecteur)
{
    // TGA has no signature: its first bytes even pass for an icon's. Qt's plugin reads the plain
    // true colour of the second version alone, which ends with one, and takes no notice of rows
    // stored from the right; any other file is left to our own decoder (the plugin would only
    // complain of it).
    const QString chemin = lecteur.fileName();
    if (NommeTga(chemin)) {
        QFile fichier(chemin);
        // The footer of a version 2 TGA takes 26 bytes; a file no longer than that can't hold both
        // a header and a footer.
        const bool ouvert = fichier.open(QIODevice::ReadOnly) && fichier.size() > 26;
        const QByteArray entete = ouvert ? fichier.read(18) : QByteArray();
        // Type 2 is uncompressed true colour, and bit 0x10 of the descriptor marks rows stored
        // from the right. The 16 letters of the signature are followed by a dot and a zero byte,
        // hence the seek to 18 bytes before the end.
        const bool pourQt = entete.size() == 18 && entete[2] == 2 && !(entete[17] & 0x10)
                            && fichier.seek(fichier.size() - 18) && fichier.read(16) == "TRUEVISION-XFILE";
        // The second name belongs to no Qt plugin. `Lit` recognises it and passes over Qt's
        // reader.
        lecteur.setFormat(pourQt ? QByteArrayLiteral("tga") : QByteArrayLiteral("tga-decodeur-propre"));
        return;
    }
    lecteur.setDecideFormatFromContent(true);
}

// Returns the types of the blocks whose checksum is wrong, in file order, and puts a copy with
// right checksums in `reparee`. When the data doesn't start as a PNG, the list is empty and
// `reparee` is left untouched.
QStringList ChecksumsFauxPng(const QByteArray &donnees, QByteArray *reparee)
{
    QStringList faux;
    if (!donnees.startsWith(SignaturePng))
        return faux;
    QByteArray copie = donnees;
    qsizetype pos = SignaturePng.size();
    // A block is a length, a type, the data and a checksum, so at least 12 bytes. The first one,
    // IHDR, starts at 8 with 13 bytes of data: its checksum covers the 17 bytes from 12, is stored
    // at 29, and the next block starts at 33.
    while (pos + 12 <= donnees.size()) {
        const quint32 longueur = Grand32(donnees, pos);
        // The loop condition keeps the subtraction from going below zero, and comparing this way
        // avoids adding an untested length to `pos`.
        if (longueur > quint32(donnees.size() - pos - 12))
            break; // cut short: the decoder says so itself
        const quint32 attendu = Crc(donnees.constData() + pos + 4, qsizetype(longueur) + 4);
        const qsizetype fin = pos + 8 + qsizetype(longueur);
        if (Grand32(donnees, fin) != attendu) {
            // The checks read `donnees` while the corrections go to `copie`, which gets its own
            // memory at the first write.
            faux << QString::fromLatin1(donnees.mid(pos + 4, 4));
            for (int i = 0; i < 4; ++i)
                copie[fin + i] = char(attendu >> (24 - 8 * i));
        }
        // Tested after the checksum, so that of IEND is verified as well. Bytes after it are kept
        // as they are.
        if (donnees.mid(pos + 4, 4) == "IEND")
            break;
        pos = fin + 4;
    }
    if (reparee)
        *reparee = copie;
    return faux;
}

// `illisible` and `nonPrisEnCharge` speak of the contents: damaged, empty or unknown data on one
// side, a known format without a decoder on the other. A refusal over size, memory or access gives
// a message without setting either flag.
Image Lit(const QString &chemin, QSize boite, Lecteurs lecteurs)
{
    Image r;
    const qint64 max = Systeme::TailleMaxImages();
    if (QString refus = Systeme::RefusFichier(chemin, max); !refus.isEmpty()) {
        r.defaut = refus;
        return r;
    }
    if (QFileInfo(chemin).size() == 0) {
        r.defaut = QStringLiteral("Le fichier « %1 » est vide.").arg(Nom(chemin));
        r.illisible = true;
        return r;
    }
    QByteArray debut;
    // If the file doesn't open, `debut` stays empty and no verdict is given here; the bounded read
    // further down reports the error.
    if (QFile f(chemin); f.open(QIODevice::ReadOnly))
        debut = f.read(64);
    // The file type test needs 12 bytes, so a shorter file is taken as not HEIF. A "maybe" from
    // libheif isn't accepted below and leaves the file to Qt.
    const heif_filetype_result heif = debut.size() >= 12
                                          ? heif_check_filetype(reinterpret_cast<const uint8_t *>(debut.constData()), int(debut.size()))
                                          : heif_filetype_no;
    if (heif == heif_filetype_yes_supported || heif == heif_filetype_yes_unsupported) {
        r.format = FormatHeif(debut);
        if (heif == heif_filetype_yes_unsupported) {
            r.nonPrisEnCharge = true;
            r.defaut = MessageNonPrisEnCharge(chemin, QString::fromLatin1(r.format.toUpper()));
            return r;
        }
        const Systeme::Lecture contenu = Systeme::LitFichierBorne(chemin, max);
        if (!contenu.ok())
            r.defaut = contenu.erreur;
        else
            LitHeif(chemin, contenu.octets, boite, r);
        return r;
    }
    QImageReader lecteur(chemin);
    DecideFormat(lecteur);
    r.format = FormatCanonique(lecteur.format());
    r.naturelle = lecteur.size();
    // An invalid size means that the reader can't tell it yet, so the picture goes on to the
    // decoder and its allocation limit.
    if (r.naturelle.isValid() && qint64(r.naturelle.width()) * r.naturelle.height() > PixelsMax) {
        r.defaut = MessageTropGrande(chemin, r.naturelle);
        return r;
    }
    if (!r.format.isEmpty() && r.format != "tga-decodeur-propre") {
        r.image = LitAvecQt(lecteur, r.naturelle, boite);
        // A failure here isn't final: the steps below try the other decoders, look for wrong
        // checksums and find the cause to report.
        if (r.lue()) {
            // The reader couldn't tell the size before decoding, so no reduction was asked of it
            // either, and the decoded size is the natural one.
            if (!r.naturelle.isValid())
                r.naturelle = r.image.size();
            return r;
        }
    }

    // Our own decoders, and the mending of the checksums, read the bytes themselves.
    const Systeme::Lecture contenu = Systeme::LitFichierBorne(chemin, max);
    if (!contenu.ok()) {
        r.defaut = contenu.erreur;
        return r;
    }
    QImage propre = LitPcx(contenu.octets);
    QByteArray formatPropre = "pcx";
    // A TGA has no signature: only a name that says so is read as one.
    if (propre.isNull() && NommeTga(chemin)) {
        propre = LitTga(contenu.octets);
        formatPropre = "tga";
    }
    if (!propre.isNull()) {
        r.format = formatPropre;
        r.naturelle = propre.size();
        r.image = AuxDimensions(propre, boite);
        r.decodeurPropre = true;
        return r;
    }

    QByteArray reparee;
    // Empty both for a file that isn't a PNG and for a PNG whose checksums are right, whose fault
    // then lies elsewhere.
    const QStringList faux = ChecksumsFauxPng(contenu.octets, &reparee);
    if (!faux.isEmpty()) {
        r.format = "png";
        r.defaut = QStringLiteral("Le fichier « %1 » est endommagé : la somme de contrôle %2 %3 est fausse.")
                       .arg(Nom(chemin), faux.size() > 1 ? QStringLiteral("des blocs") : QStringLiteral("du bloc"),
                            faux.join(QStringLiteral(", ")));
        // Read mended even when only asked whether it reads: a picture that a reader decodes once
        // mended is never taken for a lost one.
        QBuffer tampon(&reparee);
        // The buffer reads `reparee` in place, so the array must not change while `mendee` is in
        // use.
        tampon.open(QIODevice::ReadOnly);
        QImageReader mendee(&tampon, "png");
        QSize naturelle = mendee.size();
        QImage image = LitAvecQt(mendee, naturelle, boite);
        r.reparable = !image.isNull();
        r.illisible = !r.reparable;
        // Without repair allowed, the caller learns through `reparable` that mending would work
        // but gets no pixels. With it, the image comes along with `defaut`, which still tells of
        // the damage.
        if (lecteurs == Lecteurs::AvecReparation) {
            r.naturelle = naturelle;
            r.image = image;
            r.reparee = r.lue();
        }
        return r;
    }
    if (r.format.isEmpty() || r.format == "tga-decodeur-propre") {
        // Clears the made-up TGA name, so the answer doesn't carry a format that no reader knows.
        r.format.clear();
        if (const char *format = FormatSansLecteur(contenu.octets.left(64))) {
            r.nonPrisEnCharge = true;
            r.defaut = MessageNonPrisEnCharge(chemin, QString::fromUtf8(format));
        } else {
            r.illisible = true;
            r.defaut = QStringLiteral("Le fichier « %1 » n'est pas une image d'un format connu.").arg(Nom(chemin));
        }
    } else if (TropDeMemoire(r.naturelle)) {
        // Judged only now that the decoding has failed: the size is known and goes past the limit,
        // so memory is named as the cause instead of damage.
        r.defaut = MessageMemoire(chemin, r.naturelle);
    } else {
        r.illisible = true;
        r.defaut = QStringLiteral("Les données de l'image « %1 » (format %2) sont endommagées ou incomplètes.")
                       .arg(Nom(chemin), QString::fromLatin1(r.format.toUpper()));
    }
    return r;
}

// The header is checked in full before the image is allocated. Data that ends before the last row
// gives a null image, not a partial one.
QImage LitPcx(const QByteArray &donnees)
{
    const auto octet = [&donnees](qsizetype i) { return uchar(donnees.at(i)); };
    // Two bytes, low one first. The lambdas don't check the index themselves; the size test below
    // covers the reads in the header.
    const auto mot = [&](qsizetype i) { return int(octet(i)) | int(octet(i + 1)) << 8; };
    constexpr qsizetype TailleEntete = 128;
    if (donnees.size() <= TailleEntete || octet(0) != 0x0A || octet(2) > 1)
        return {};
    const int bits = octet(3), plans = octet(65), parLigne = mot(66);
    // The header stores the corners, both included: from 0 to 639 makes 640 columns.
    const int largeur = mot(8) - mot(4) + 1, hauteur = mot(10) - mot(6) + 1;
    const bool connu = (bits == 8 && (plans == 1 || plans == 3 || plans == 4)) || (bits == 1 && plans >= 1 && plans <= 4)
                       || ((bits == 2 || bits == 4) && plans == 1);
    // The last test makes sure that a row of one plane holds the whole width, which the pixel
    // loops below rely on: 640 pixels of 1 bit need `parLigne` to be at least 80.
    if (!connu || largeur <= 0 || hauteur <= 0 || qint64(largeur) * hauteur > PixelsMaxPropres
        || qint64(parLigne) * 8 < qint64(largeur) * bits)
        return {};

    // The 16 colours of the header, or the 256 after the marker 12 at the end of an 8-bit picture.
    QList<QRgb> palette;
    if (bits == 8 && plans == 1) {
        // The marker and 256 colours of 3 bytes make 769. Without the marker the values are taken
        // as shades of grey.
        const qsizetype debut = donnees.size() - 769;
        const bool finale = debut >= TailleEntete && octet(debut) == 0x0C;
        for (int i = 0; i < 256; ++i)
            palette << (finale ? qRgb(octet(debut + 1 + 3 * i), octet(debut + 2 + 3 * i), octet(debut + 3 + 3 * i))
                               : qRgb(i, i, i));
    } else if (bits == 1 && plans == 1) {
        palette << qRgb(0, 0, 0) << qRgb(255, 255, 255);
    } else {
        for (int i = 0; i < 16; ++i)
            palette << qRgb(octet(16 + 3 * i), octet(17 + 3 * i), octet(18 + 3 * i));
    }

    // Pictures of three or four 8-bit planes hold colours directly; a fourth plane is read past
    // but not used. The others keep their indices, at most 15 below 8 bits.
    QImage image(largeur, hauteur, plans >= 3 && bits == 8 ? QImage::Format_RGB32 : QImage::Format_Indexed8);
    if (image.isNull())
        return {};
    if (image.format() == QImage::Format_Indexed8)
        image.setColorTable(palette);
    // The planes of a row follow one another: all of the first, then all of the second, each
    // taking `parLigne` bytes.
    const qsizetype tailleLigne = qsizetype(parLigne) * plans;
    QByteArray ligne(tailleLigne, '\0');
    qsizetype pos = TailleEntete;
    int reste = 0; // a run may go on into the next line
    uchar valeur = 0;
    for (int y = 0; y < hauteur; ++y) {
        for (qsizetype i = 0; i < tailleLigne; ++i) {
            if (octet(2) == 0) {
                if (pos >= donnees.size())
                    return {};
                ligne[i] = char(octet(pos++));
                continue;
            }
            if (reste == 0) {
                if (pos >= donnees.size())
                    return {};
                const uchar b = octet(pos++);
                // Two high bits set mark a run, with its length in the other six: C5 20 gives five
                // bytes 20. A single value of C0 or more must therefore be written as a run of
                // one, as in C1 F0.
                if ((b & 0xC0) == 0xC0) {
                    if (pos >= donnees.size())
                        return {};
                    reste = b & 0x3F;
                    valeur = octet(pos++);
                } else {
                    reste = 1;
                    valeur = b;
                }
                // Stepping back cancels the loop's increment, so the same byte is filled by the
                // next code. Otherwise `reste` would drop to -1 and no longer be seen as finished.
                if (reste == 0) {
                    --i; // an empty run
                    continue;
                }
            }
            ligne[i] = char(valeur);
            --reste;
        }
        const auto *l = reinterpret_cast<const uchar *>(ligne.constData());
        if (image.format() == QImage::Format_RGB32) {
            auto *sortie = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < largeur; ++x)
                sortie[x] = qRgb(l[x], l[parLigne + x], l[2 * parLigne + x]);
            continue;
        }
        uchar *sortie = image.scanLine(y);
        for (int x = 0; x < largeur; ++x) {
            if (bits == 8) {
                sortie[x] = l[x];
            } else if (plans == 1) {
                const int parOctet = 8 / bits;
                // The leftmost pixel is in the high bits. With 2 bits, x = 5 is the second pixel
                // of byte 1: shifted by 4, masked with 3.
                sortie[x] = uchar((l[x / parOctet] >> (8 - bits * (x % parOctet + 1))) & ((1 << bits) - 1));
            } else {
                int indice = 0;
                // Each plane gives one bit of the index, the first plane the lowest. For x = 10
                // that is byte 1 of the plane, shifted by 5.
                for (int p = 0; p < plans; ++p)
                    indice |= ((l[p * parLigne + x / 8] >> (7 - x % 8)) & 1) << p;
                sortie[x] = uchar(indice);
            }
        }
    }
    return image;
}

// Takes true colour, colour-mapped and grey pictures, raw or run-length coded; other headers and
// data cut short give a null image.
QImage LitTga(const QByteArray &donnees)
{
    const auto octet = [&donnees](qsizetype i) { return uchar(donnees.at(i)); };
    const auto mot = [&](qsizetype i) { return int(octet(i)) | int(octet(i + 1)) << 8; };
    constexpr qsizetype TailleEntete = 18;
    if (donnees.size() <= TailleEntete)
        return {};
    const int typeCarte = octet(1), type = octet(2);
    const int debutCarte = mot(3), longueurCarte = mot(5), bitsCarte = octet(7);
    const int largeur = mot(12), hauteur = mot(14), bits = octet(16), descripteur = octet(17);
    // Bit 8 of the type marks run-length coding and the rest gives the kind, so type 10 is true
    // colour (2) in packets.
    const int base = type & ~8;
    const bool rle = type & 8;
    const bool connu = (base == 2 && (bits == 15 || bits == 16 || bits == 24 || bits == 32))
                       || (base == 1 && bits == 8 && typeCarte == 1) || (base == 3 && bits == 8);
    if (!connu || typeCarte > 1 || largeur <= 0 || hauteur <= 0 || qint64(largeur) * hauteur > PixelsMaxPropres)
        return {};
    const auto couleur = [](const uchar *p, int n) {
        switch (n) {
        case 15:
        case 16: {
            // Five bits a channel, stretched so that 31 becomes 255 and 16 becomes 131. The top
            // bit is ignored.
            const int v = p[0] | p[1] << 8;
            return qRgb(((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31, (v & 31) * 255 / 31);
        }
        case 24:
            return qRgb(p[2], p[1], p[0]);
        default:
            return qRgba(p[2], p[1], p[0], p[3]);
        }
    };
    // The first header byte is the length of a free text between the header and the colour map,
    // skipped here.
    qsizetype pos = TailleEntete + octet(0);
    QList<QRgb> carte;
    // Read even when the pixels don't use it, because a true colour file may carry a map and `pos`
    // must get past it.
    if (typeCarte == 1) {
        const int octetsCarte = (bitsCarte + 7) / 8;
        const bool couleurConnue = bitsCarte == 15 || bitsCarte == 16 || bitsCarte == 24 || bitsCarte == 32;
        if (!couleurConnue || pos + qsizetype(longueurCarte) * octetsCarte > donnees.size())
            return {};
        for (int i = 0; i < longueurCarte; ++i, pos += octetsCarte)
            carte << couleur(reinterpret_cast<const uchar *>(donnees.constData()) + pos, bitsCarte == 15 ? 16 : bitsCarte);
    }
    // Rounded up to whole bytes: 15 bits take 2.
    const int parPixel = (bits + 7) / 8;
    QImage image(largeur, hauteur, bits == 32 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const auto *d = reinterpret_cast<const uchar *>(donnees.constData());
    // Reads without a bounds check: callers first make sure that `parPixel` bytes remain at the
    // position.
    const auto lit = [&](qsizetype p) -> QRgb {
        if (base == 2)
            return couleur(d + p, bits);
        if (base == 3)
            return qRgb(d[p], d[p], d[p]);
        // The map may start at a later index: with `debutCarte` 16, the value 20 is entry 4.
        // Values outside the map come out black.
        const int i = d[p] - debutCarte;
        return i >= 0 && i < carte.size() ? carte.at(i) : qRgb(0, 0, 0);
    };
    const bool duHaut = descripteur & 0x20, deDroite = descripteur & 0x10;
    int reste = 0;   // pixels left in the current packet
    bool repete = false;
    QRgb valeur = 0;
    for (int n = 0; n < largeur * hauteur; ++n) {
        QRgb c;
        if (!rle) {
            if (pos + parPixel > donnees.size())
                return {};
            c = lit(pos);
            pos += parPixel;
        } else {
            if (reste == 0) {
                if (pos >= donnees.size())
                    return {};
                const uchar entete = d[pos++];
                // The high bit tells a repeated pixel from plain ones, and the low seven hold the
                // count less one: 83 repeats one pixel four times, 03 is followed by four pixels.
                repete = entete & 0x80;
                reste = (entete & 0x7F) + 1;
                if (repete) {
                    if (pos + parPixel > donnees.size())
                        return {};
                    valeur = lit(pos);
                    pos += parPixel;
                }
            }
            if (repete) {
                c = valeur;
            } else {
                if (pos + parPixel > donnees.size())
                    return {};
                c = lit(pos);
                pos += parPixel;
            }
            --reste;
        }
        // `n` follows the order of the file, and since `reste` isn't reset at a row's end, a
        // packet may run over into the next one. In a picture 4 wide, n = 5 is row 1, column 1,
        // counted from the bottom and the left unless the descriptor says otherwise.
        const int y = n / largeur, x = n % largeur;
        reinterpret_cast<QRgb *>(image.scanLine(duHaut ? y : hauteur - 1 - y))[deDroite ? largeur - 1 - x : x] = c;
    }
    return image;
}

} // namespace Images
