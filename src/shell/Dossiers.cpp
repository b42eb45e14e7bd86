#include "Dossiers.h"

#include "Archive.h"
#include "Dialogues.h"
#include "Forms.h"
#include "Reglages.h"
#include "Systeme.h"
#include "Vlc.h"
#include "Web.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <zip.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace Videotheque {

using namespace Dialogues;

namespace {

const QString TitreErreurDossier = QStringLiteral("Cinaria Velta - Erreur dossier");

// GNOME's marking of a desktop entry answers at once when it answers at all.
constexpr int DelaiMarqueConfiance = 3000;

struct DossierConfigurable
{
    const char *code;
    QString *variable;
    QString (*defaut)();
    const char *nom;     // as the messages name it
    const char *reglage; // registry value
};

QString DefautImages() { return RepPartage + QStringLiteral("Images/"); }
QString DefautMusiques() { return RepPartage + QStringLiteral("Musiques/"); }
QString DefautBandesAnnonces() { return RepPartage + QStringLiteral("Bandes Annonces/"); }
QString DefautDivX() { return RepPartage + QStringLiteral("DivX/"); }
QString DefautSauvegardes() { return RepUtilisateur + QStringLiteral("Sauvegardes/"); }
QString DefautData() { return RepUtilisateur + QStringLiteral("Data/"); }

// In the order the start checks the media folders; the backups folder last.
const DossierConfigurable Dossiers[] = {
    {CodeImages, &RepImages, DefautImages, "Affiches et photos", "Repertoire Images"},
    {CodeMusiques, &RepMusiques, DefautMusiques, "Musiques", "Repertoire Musiques"},
    {CodeBandesAnnonces, &RepBandesAnnonces, DefautBandesAnnonces, "Bandes Annonces", "Repertoire Bandes Annonces"},
    {CodeDivX, &RepDivX, DefautDivX, "DivX", "Repertoire DivX"},
    {CodeSauvegardes, &RepSauvegardes, DefautSauvegardes, "Sauvegardes", "Repertoire Sauvegardes"},
};

const DossierConfigurable *DossierDuCode(const QString &code)
{
    for (const DossierConfigurable &d : Dossiers)
        if (code.compare(QLatin1String(d.code), Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

bool Existe(const QString &dossier)
{
    return !dossier.isEmpty() && QFileInfo(dossier).isDir();
}

bool CreeDossier(const QString &dossier)
{
    return !dossier.isEmpty() && QDir().mkpath(dossier);
}

// Writing a file is the only sure test that a folder can hold the bases.
bool DossierInscriptible(const QString &dossier)
{
    QTemporaryFile essai(dossier + QStringLiteral("cnrav-essai-XXXXXX"));
    return essai.open();
}

// A folder setting that is no absolute path would depend on the working folder: it is damage,
// and the default takes its place.
QString LitDossier(const char *reglage, const QString &defaut)
{
    const QString nom = QString::fromLatin1(reglage);
    const QString texte = LitReglageOuDefaut(nom, defaut);
    if (QDir::isAbsolutePath(texte))
        return AvecSeparateur(texte);
    EcritReglage(nom, defaut);
    return defaut;
}

// The active base's file: a plain ".mdb" file name of the data folder, else the first-use base.
QString LitNomFichierBase()
{
    const QString defaut = QStringLiteral("BDD_Principale.mdb");
    const QString fichier = LitReglageOuDefaut(QStringLiteral("Data BDD"), defaut);
    const bool nomSimple = !fichier.contains(QLatin1Char('/')) && !fichier.contains(QLatin1Char('\\'))
                           && fichier.size() > 4 && fichier.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive);
    if (nomSimple)
        return fichier;
    EcritReglage(QStringLiteral("Data BDD"), defaut);
    return defaut;
}

QString DebutMessage(const DossierConfigurable &d, const QString &chemin, const char *fin)
{
    return QStringLiteral("Le dossier des '") + QString::fromLatin1(d.nom) + QString::fromUtf8(fin) + QLatin1Char('\n')
           + QDir::toNativeSeparators(chemin) + QStringLiteral("\n\n");
}

void MessageReinitialise(const DossierConfigurable &d, const QString &chemin, const QString &defaut, const char *fin)
{
    MsgBox(DebutMessage(d, chemin, fin) + QStringLiteral("Il est réinitialisé avec celui par défaut : \n")
               + QDir::toNativeSeparators(defaut),
           vbExclamation, TitreErreurDossier);
}

void MessageFatal(const QString &texte)
{
    MsgBox(texte + QStringLiteral("\n\nLe logiciel va se fermer."), vbCritical, QStringLiteral("ERREUR"));
}

// A folder's shortcut is a symbolic link; a program's is a desktop entry of its name with
// the ".desktop" extension, which file managers show with the program's icon and start.
struct Raccourci
{
    const char *nom;
    QString (*cible)();
    const char *icone = nullptr; // a program's icon (Forms::programIconFile); none for a folder
};

const Raccourci Raccourcis[] = {
    {"Affiches et Photos", [] { return RepImages; }},
    {"Musiques", [] { return RepMusiques; }},
    {"DivX", [] { return RepDivX; }},
    {"Bandes Annonces", [] { return RepBandesAnnonces; }},
    {"Rarozo Cinaria Velta", [] { return RepProgramme + QStringLiteral("rarozo-cinaria"); }, "rarozo"},
    {"Aide Cinaria Velta", [] { return RepProgramme + QStringLiteral("aide-cinaria-velta"); }, "aide"},
    {"Cinaria Velta", [] { return RepProgramme + QStringLiteral("cinaria-velta"); }, "cinaria"},
    // Made whether or not the document is installed: it works once it is.
    {"Fonctions spéciales (Doc)", [] { return RepProgramme + QStringLiteral("Fonctions Speciales.doc"); }},
    {"Fonctions spéciales (Pdf)", [] { return RepProgramme + QStringLiteral("Fonctions Speciales.pdf"); }},
};

// A value of a desktop entry: its backslashes and line breaks escaped.
QString ValeurEntree(QString texte)
{
    texte.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    texte.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return texte;
}

// The program of an Exec line, quoted as desktop entries want it: the characters that keep
// their meaning inside double quotes take a backslash, and a percent sign is doubled.
QString ProgrammeExec(const QString &programme)
{
    QString texte;
    for (const QChar c : programme) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            texte += QLatin1Char('\\');
        texte += c;
        if (c == QLatin1Char('%'))
            texte += QLatin1Char('%');
    }
    return ValeurEntree(QLatin1Char('"') + texte + QLatin1Char('"'));
}

// Writes a program's desktop entry, executable: the file managers that ask for it start a
// trusted entry on a double click rather than show its text.
void EcritEntreeBureau(const QString &chemin, const Raccourci &r)
{
    const QString nom = QString::fromUtf8(r.nom);
    const QString texte = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\nName=") + ValeurEntree(nom)
                          + QStringLiteral("\nExec=") + ProgrammeExec(r.cible())
                          + QStringLiteral("\nIcon=") + ValeurEntree(Forms::programIconFile(QString::fromLatin1(r.icone)))
                          + QStringLiteral("\nTerminal=false\nCategories=AudioVideo;Video;\n");
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(texte.toUtf8()) < 0 || !fichier.commit())
        return;
    QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    // GNOME's file manager also wants the entry marked trusted in its metadata.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        return;
    // Without GNOME's metadata service it says so and does nothing: its words are not ours to show.
    QProcess marque;
    marque.setStandardOutputFile(QProcess::nullDevice());
    marque.setStandardErrorFile(QProcess::nullDevice());
    marque.start(gio, {QStringLiteral("set"), chemin, QStringLiteral("metadata::trusted"), QStringLiteral("true")});
    marque.waitForFinished(DelaiMarqueConfiance);
}

} // namespace

QString AvecSeparateur(const QString &dossier)
{
    if (dossier.isEmpty() || dossier.endsWith(QLatin1Char('/')))
        return dossier;
    return dossier + QLatin1Char('/');
}

QString VerifieDossier(const QString chemin, const QString &code)
{
    // `chemin` is a copy: callers pass the folder's own variable, which the reset below changes.
    if (Existe(chemin))
        return chemin;
    const DossierConfigurable *d = DossierDuCode(code);
    if (!d)
        return chemin;
    const QString defaut = d->defaut();
    *d->variable = defaut;
    EcritReglage(QString::fromLatin1(d->reglage), defaut);
    if (chemin.compare(defaut, Qt::CaseInsensitive) == 0)
        return defaut;
    if (code.compare(QLatin1String(CodeSauvegardes), Qt::CaseInsensitive) != 0) {
        MessageReinitialise(*d, chemin, defaut, "' est introuvable.");
        return defaut;
    }
    const int reponse = MsgBox(DebutMessage(*d, chemin, "' est introuvable.")
                                   + QStringLiteral("Si c'est un disque externe, connectez-le et cliquez sur 'OK'"),
                               vbOKCancel + vbExclamation, TitreErreurDossier);
    if (reponse == vbOK && Existe(chemin)) {
        MsgBox(QStringLiteral("Le dossier des '") + QString::fromLatin1(d->nom) + QStringLiteral("' a bien été trouvé."),
               vbExclamation, TitreErreurDossier);
        *d->variable = chemin;
        EcritReglage(QString::fromLatin1(d->reglage), chemin);
        return chemin;
    }
    MessageReinitialise(*d, chemin, defaut, "' est toujours introuvable.");
    return defaut;
}

bool DisposeDossiers()
{
    RepProgramme = AvecSeparateur(Systeme::DossierProgramme());
    EcritReglage(QStringLiteral("Repertoire"), RepProgramme);
    RepLib = AvecSeparateur(Systeme::DossierLib());
    // The video player's script for the video site, when the program brings one; quietly
    // nothing when it cannot be copied.
    Media::MetAJourScript(RepLib + Media::ScriptPartage);

    // A system folder that cannot be named must never turn into a path at the root.
    const QString documents = Systeme::DossierDocuments();
    if (documents.isEmpty()) {
        MessageFatal(QStringLiteral("Le dossier des documents de l'utilisateur est introuvable : "
                                    "les bases de données ne peuvent pas être rangées."));
        return false;
    }
    QString partages = Systeme::DossierDocumentsPartages();
    if (partages.isEmpty())
        partages = documents;
    RepPartage = AvecSeparateur(partages) + QStringLiteral("Cinaria Velta Partage/");
    CreeDossier(RepPartage);

    RepImages = LitDossier("Repertoire Images", DefautImages());
    RepMusiques = LitDossier("Repertoire Musiques", DefautMusiques());
    RepBandesAnnonces = LitDossier("Repertoire Bandes Annonces", DefautBandesAnnonces());
    RepDivX = LitDossier("Repertoire DivX", DefautDivX());

    RepUtilisateur = AvecSeparateur(documents) + QStringLiteral("Cinaria Velta/");
    CreeDossier(RepUtilisateur);
    RepSauvegardes = LitDossier("Repertoire Sauvegardes", DefautSauvegardes());
    RepData = LitDossier("Data Repertoire", DefautData());
    FichierBase = LitNomFichierBase();
    NomBase = LitReglageOuDefaut(QStringLiteral("Data Name"), QStringLiteral("Principale"));
    LitReglageOuDefaut(QStringLiteral("Articles"), QStringLiteral("0"));

    if (!Existe(RepData)) {
        const QString defaut = DefautData();
        if (Existe(defaut)) {
            MsgBox(QStringLiteral("Dossier ") + QDir::toNativeSeparators(RepData)
                       + QStringLiteral(" introuvable !!!!\nLe dossier par défaut sera sélectionné."),
                   vbCritical, QStringLiteral("ERREUR"));
            RepData = defaut;
            EcritReglage(QStringLiteral("Data Repertoire"), RepData);
        } else {
            CreeDossier(RepData);
        }
    }
    if (!Existe(RepData) || !DossierInscriptible(RepData)) {
        MessageFatal(QStringLiteral("Le dossier des bases de données ne peut pas être créé ou n'accepte pas "
                                    "l'écriture :\n")
                     + QDir::toNativeSeparators(RepData));
        return false;
    }
    EcritReglage(QStringLiteral("Repertoire User"), RepUtilisateur);

    for (const DossierConfigurable &d : Dossiers) {
        if (QLatin1String(d.code) == QLatin1String(CodeSauvegardes))
            continue; // checked when a backup is due
        if (Existe(VerifieDossier(*d.variable, QString::fromLatin1(d.code))))
            continue;
        if (!Existe(*d.variable)) {
            CreeDossier(*d.variable);
            if (d.variable == &RepImages)
                InstalleAffichesDefaut();
        }
        EcritReglage(QString::fromLatin1(d.reglage), *d.variable);
    }
    // The program folder belongs to the installation: only the user's folders get an icon.
    IconesDossiersMedias();
    for (const QString *dossier : {&RepPartage, &RepUtilisateur})
        if (!QFileInfo::exists(*dossier + QString::fromLatin1(FichierIconeDossier)))
            IconeDossier(*dossier, 1);
    CreeRaccourcis(0);
    return true;
}

void IconesDossiersMedias()
{
    const std::pair<const QString *, int> icones[] = {
        {&RepImages, 2}, {&RepMusiques, 3}, {&RepDivX, 4}, {&RepBandesAnnonces, 5}};
    for (const auto &[dossier, numero] : icones)
        if (!QFileInfo::exists(*dossier + QString::fromLatin1(FichierIconeDossier)))
            IconeDossier(*dossier, numero);
}

void IconeDossier(const QString &dossier, int numero)
{
    static const char *const icones[] = {"cinaria", "Affiches", "Musiques", "Divx", "BandesAnnonces"};
    if (numero < 1 || numero > 5 || !Existe(dossier))
        return;
    QFile fichier(AvecSeparateur(dossier) + QString::fromLatin1(FichierIconeDossier));
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    fichier.write((QStringLiteral("[Desktop Entry]\nIcon=") + RepLib + QStringLiteral("dossiers/")
                   + QString::fromLatin1(icones[numero - 1]) + QStringLiteral(".png\n"))
                      .toUtf8());
    QCoreApplication::processEvents();
}

void CreeRaccourcis(short mode)
{
    QCoreApplication::processEvents();
    if (!Existe(RepUtilisateur))
        return;
    for (const Raccourci &r : Raccourcis) {
        const QString nu = RepUtilisateur + QString::fromUtf8(r.nom);
        const QString lien = r.icone ? nu + QStringLiteral(".desktop") : nu;
        // A program's link of an earlier version gives way to its desktop entry.
        if (r.icone && QFileInfo(nu).isSymLink())
            QFile::remove(nu);
        const QFileInfo info(lien);
        const bool present = info.exists() || info.isSymLink();
        if (present && mode != 1)
            continue;
        if (present)
            QFile::remove(lien);
        if (r.icone) {
            EcritEntreeBureau(lien, r);
            continue;
        }
        QString cible = r.cible();
        if (cible.endsWith(QLatin1Char('/')))
            cible.chop(1);
        QFile::link(cible, lien);
    }
}

void InstallePolices()
{
    const QStringList familles = QFontDatabase::families();
    const auto presente = [&familles](const QString &nom) {
        for (const QString &f : familles)
            if (f.trimmed().compare(nom, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    const auto ajoute = [](const char *fichier) {
        const QString chemin = RepLib + QString::fromLatin1(fichier);
        if (QFileInfo::exists(chemin))
            QFontDatabase::addApplicationFont(chemin);
    };
    if (!presente(QStringLiteral("Broadway BT")))
        ajoute("Police1.ttf");
    if (!presente(QStringLiteral("Verdana"))) {
        ajoute("verdana.ttf");
        ajoute("verdanab.ttf");
    }
}

void InstalleAffichesDefaut()
{
    if (QFileInfo::exists(RepImages + QStringLiteral("movet.bmp")))
        return;
    const QString jeu = RepLib + QString::fromLatin1(JeuAffichesDefaut);
    if (QFileInfo::exists(jeu))
        DecompresseJeuImages(jeu, RepImages);
    QCoreApplication::processEvents();
}

void InstalleImagesSansAffiche()
{
    const QString source = RepLib + QStringLiteral("movet.bmp");
    const QString cible = RepImages + QStringLiteral("movet.bmp");
    if (!QFileInfo::exists(cible)) {
        QFile::copy(source, cible);
        QFile::copy(RepLib + QStringLiteral("movet1.bmp"), RepImages + QStringLiteral("movet1.bmp"));
        return;
    }
    const QFileInfo lib(source);
    if (lib.exists() && lib.lastModified() > QFileInfo(cible).lastModified()) {
        QFile::remove(cible);
        QFile::copy(source, cible);
    }
}

int DecompresseJeuImages(const QString &archive, const QString &dossier)
{
    int erreur = 0;
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
        zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &erreur), &zip_discard);
    if (!zip)
        return -1;
    // The tribute pictures go into a folder of their own that nothing else creates.
    if (!QDir().mkpath(dossier))
        return -1;
    const QDir cible(dossier);
    int ecrits = 0;
    qint64 total = 0;
    const zip_int64_t entrees = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < entrees; ++i) {
        const char *brut = zip_get_name(zip.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!brut)
            continue;
        const QString nom = QString::fromUtf8(brut);
        // Only plain file names: nothing may land outside the folder or inside another one. A
        // control character is looked for in the stored bytes too, which the guessed reading of
        // an old archive's name would turn into a printable sign.
        const char *octets = zip_get_name(zip.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        const QByteArray stocke = octets ? QByteArray(octets) : QByteArray();
        if (!Web::NomFichierSur(nom)
            || std::any_of(stocke.cbegin(), stocke.cend(), [](char c) { return uchar(c) < 0x20 || uchar(c) == 0x7F; }))
            continue;
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            continue;
        const qint64 taille = qint64(st.size);
        const qint64 tassee = (st.valid & ZIP_STAT_COMP_SIZE) ? qint64(st.comp_size) : taille;
        if (taille > TailleMaxImageJeu || total + taille > TailleMaxJeu
            || Archive::TauxSuspect(taille, tassee))
            continue;
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entree(
            zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(i), 0), &zip_fclose);
        if (!entree)
            continue;
        // A link planted where the file goes is replaced, never written through.
        const QString chemin = cible.filePath(nom);
        if (QFileInfo(chemin).isSymLink())
            QFile::remove(chemin);
        const int fd = ::open(QFile::encodeName(chemin).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                              0644);
        if (fd < 0)
            continue;
        QFile sortie;
        if (!sortie.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            continue;
        }
        char tampon[65536];
        zip_int64_t lus = 0;
        qint64 ecrit = 0;
        bool complet = true;
        while ((lus = zip_fread(entree.get(), tampon, sizeof tampon)) > 0) {
            ecrit += lus;
            // The sizes in the archive may lie: what is written is counted too.
            if (ecrit > taille || sortie.write(tampon, lus) != lus) {
                complet = false;
                break;
            }
        }
        sortie.close();
        if (lus < 0 || !complet) {
            QFile::remove(chemin);
            continue;
        }
        total += ecrit;
        ++ecrits;
    }
    return ecrits;
}

} // namespace Videotheque
