#include "Upgrade.h"

#include "Base.h"
#include "CacheAgrandi.h"
#include "Ldb.h"
#include "SansControleLignes.h"
#include "Schema.h"
#include "Stars.h"
#include "Videotheque.h"

#include "Basic.h"
#include "Dialogues.h"
#include "Error.h"
#include "JetErrors.h"
#include "SqliteUtil.h"
#include "Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <array>
#include <bitset>
#include <filesystem>
#include <optional>

namespace Videotheque {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString TitreInformations = QStringLiteral("Informations");
const QString TitreErreurOuverture = QStringLiteral("Cinaria Velta - Erreur ouverture");

// A file copy that fails (Jet's "path not valid").
constexpr long ErrCopieImpossible = 3044;

constexpr int EtapeDatesDivx = 14;
constexpr int DerniereEtape = 18;
using Etapes = std::bitset<DerniereEtape + 1>;

// 01/01/1980 00:00: the date given to a support bought at an unknown date.
constexpr qint64 PlancherDateAjout = 315532800;

cv::Error erreur(long numero, const QString &texte)
{
    return cv::Error(numero, texte, QStringLiteral("MiseANiveauBase"));
}

QString cheminBase()
{
    return RepData + FichierBase;
}

// --- The check ---------------------------------------------------------------------------

struct Marqueur
{
    const char *table;
    const char *colonne; // null: the table itself
    int etape;
};

// One marker of the current layout per upgrade step.
constexpr std::array<Marqueur, 18> Marqueurs = {{
    {"divx", "hd", 1},         {"divx", "dtajout", 14},   {"divx", "en4K", 15},
    {"divx", "hdLight", 16},   {"divx", "en4kLight", 17}, {"movie", "muet", 2},
    {"movie", "dtmodif", 9},   {"movie", "vu", 10},       {"movie", "pg", 11},
    {"movie", "yt_idvideo", 12}, {"k7", "repaint", 3},    {"k7", "en3D", 6},
    {"k7", "notec", 7},        {"k7", "dtajout", 13},     {"k7", "coffret_nb", 18},
    {"infostat", "NBK7", 4},   {"infostat", "star5", 5},  {"stars", nullptr, 8},
}};

Dao::TableDef tableLue(Dao::Database &db, const QString &nom)
{
    if (!db.hasTable(nom)) {
        throw erreur(Dao::Err::TableIntrouvable,
                     QStringLiteral("La base de données '%1' n'a pas une structure connue : la table '%2' est "
                                    "absente.")
                         .arg(NomBase, nom));
    }
    return db.tableDef(nom);
}

bool marqueurPresent(const Dao::TableDef &t, const Marqueur &m)
{
    const Dao::FieldDef *f = t.field(QLatin1String(m.colonne));
    if (!f)
        return false;
    if (m.etape == 4)
        return f->type == Dao::DataType::Long;
    if (m.etape == 18)
        return f->size == 2;
    return true;
}

Etapes etapesManquantes(Dao::Database &db)
{
    Etapes manquantes;
    for (const Marqueur &m : Marqueurs) {
        const QString table = QLatin1String(m.table);
        if (!m.colonne) {
            manquantes[size_t(m.etape)] = !db.hasTable(table);
            continue;
        }
        manquantes[size_t(m.etape)] = !marqueurPresent(tableLue(db, table), m);
    }
    return manquantes;
}

// The columns the upgrade steps add, with the value each gives every row.
struct ColonneAjoutee
{
    const char *table;
    const char *colonne;
    enum class Valeur { Drapeau, Zero, Vide } valeur;
};
constexpr ColonneAjoutee ColonnesAjoutees[] = {
    {"divx", "hd", ColonneAjoutee::Valeur::Drapeau},
    {"divx", "repaint", ColonneAjoutee::Valeur::Drapeau},
    {"divx", "dtajout", ColonneAjoutee::Valeur::Vide},
    {"divx", "en4K", ColonneAjoutee::Valeur::Drapeau},
    {"divx", "hdLight", ColonneAjoutee::Valeur::Drapeau},
    {"divx", "en4kLight", ColonneAjoutee::Valeur::Drapeau},
    {"movie", "muet", ColonneAjoutee::Valeur::Drapeau},
    {"movie", "dtmodif", ColonneAjoutee::Valeur::Vide},
    {"movie", "dtmodiftxt", ColonneAjoutee::Valeur::Vide},
    {"movie", "vu", ColonneAjoutee::Valeur::Drapeau},
    {"movie", "pg", ColonneAjoutee::Valeur::Drapeau},
    {"movie", "yt_idvideo", ColonneAjoutee::Valeur::Vide},
    {"movie", "yt_title", ColonneAjoutee::Valeur::Vide},
    {"movie", "yt_image", ColonneAjoutee::Valeur::Vide},
    {"k7", "repaint", ColonneAjoutee::Valeur::Drapeau},
    {"k7", "en3D", ColonneAjoutee::Valeur::Drapeau},
    {"k7", "notec", ColonneAjoutee::Valeur::Drapeau},
    {"k7", "dtajout", ColonneAjoutee::Valeur::Vide},
    {"k7", "numdvdbr", ColonneAjoutee::Valeur::Zero},
    {"k7", "numdvdhd", ColonneAjoutee::Valeur::Zero},
    {"k7", "en4K", ColonneAjoutee::Valeur::Drapeau},
    {"k7", "coffret_nb", ColonneAjoutee::Valeur::Vide},
    {"infostat", "star5", ColonneAjoutee::Valeur::Zero},
};

// The DDL column list that re-creates `infostat` with its whole-number columns as Long, in
// table order; NBK7 is added when the table has none, so that the next check passes.
QString colonnesInfostat(const Dao::TableDef &t)
{
    QStringList colonnes;
    bool nbk7 = false;
    for (const Dao::FieldDef &f : t.fields) {
        switch (f.type) {
        case Dao::DataType::Text:
            colonnes << QStringLiteral("[%1] TEXT(%2)").arg(f.name).arg(f.size);
            break;
        case Dao::DataType::Integer:
        case Dao::DataType::Long:
            colonnes << QStringLiteral("[%1] LONG").arg(f.name);
            break;
        default:
            throw erreur(Dao::Err::ElementIntrouvable,
                         QStringLiteral("La base de données '%1' n'a pas une structure connue : la colonne '%2' "
                                        "de la table 'infostat' n'est ni un texte ni un nombre entier.")
                             .arg(NomBase, f.name));
        }
        nbk7 = nbk7 || f.name.compare(QLatin1String("NBK7"), Qt::CaseInsensitive) == 0;
    }
    if (!nbk7)
        colonnes << QStringLiteral("[NBK7] LONG");
    return colonnes.join(QStringLiteral(", "));
}

// Counter and label of the name tables whose counters become Long (not `annee`).
struct TableNoms
{
    const char *table;
    const char *compteur;
    const char *libelle;
};
constexpr std::array<TableNoms, 5> TablesNoms = {{
    {"acteur", "nbf_", "lib_"},
    {"real", "nbf", "lib"},
    {"pays", "nbf_", "lib_"},
    {"composit", "nbf", "lib"},
    {"genre", "nbf_", "lib_"},
}};

void exigeColonne(Dao::Database &db, const QString &table, const QString &colonne)
{
    if (!tableLue(db, table).field(colonne)) {
        throw erreur(Dao::Err::ElementIntrouvable,
                     QStringLiteral("La base de données '%1' n'a pas une structure connue : la colonne '%2' de "
                                    "la table '%3' est absente.")
                         .arg(NomBase, colonne, table));
    }
}

// Everything the steps to run will read must be there before anything is asked or copied.
void verifieStructure(Dao::Database &db, const Etapes &etapes)
{
    if (etapes[4]) {
        colonnesInfostat(tableLue(db, QStringLiteral("infostat")));
        for (const TableNoms &t : TablesNoms) {
            exigeColonne(db, QLatin1String(t.table), QLatin1String(t.compteur));
            exigeColonne(db, QLatin1String(t.table), QLatin1String(t.libelle));
        }
    }
    if (etapes[13])
        exigeColonne(db, QStringLiteral("k7"), QStringLiteral("achat"));
    if (etapes[EtapeDatesDivx])
        exigeColonne(db, QStringLiteral("divx"), QStringLiteral("d_dt"));
}

// --- The steps ---------------------------------------------------------------------------

void execute(Dao::Database &db, const QString &sql, const Dao::Params &params = {})
{
    db.execute(sql, params, Dao::FailOnError);
}

// Adds a column of the current layout (type, width, empty-text rule, default) and gives every
// row its first value. A column the base already has is left as it is.
void ajouteColonne(Dao::Database &db, const QString &table, const QString &colonne,
                   const cv::Value &valeurInitiale)
{
    if (db.tableDef(table).field(colonne))
        return;
    const Dao::FieldDef *def = Schema::Colonne(table, colonne);
    if (!def)
        throw erreur(Dao::Err::ElementIntrouvable, QStringLiteral("Colonne inconnue : %1.%2").arg(table, colonne));
    Dao::FieldDef f = *def;
    f.ordinalPosition = 0;
    db.appendField(table, f);
    execute(db, QStringLiteral("UPDATE [%1] SET [%2] = ?").arg(table, colonne), {valeurInitiale});
}

void ajouteDrapeau(Dao::Database &db, const QString &table, const QString &colonne)
{
    ajouteColonne(db, table, colonne, QStringLiteral("0"));
}

void ajouteTexteVide(Dao::Database &db, const QString &table, const QString &colonne)
{
    ajouteColonne(db, table, colonne, QString());
}

bool aIndex(Dao::Database &db, const QString &table, const QString &index)
{
    return db.tableDef(table).index(index) != nullptr;
}

void creeIndexAbsent(Dao::Database &db, const QString &nom, const QString &sql)
{
    if (!aIndex(db, QStringLiteral("k7"), nom))
        execute(db, sql);
}

// infostat is re-created with Long counters, its rows kept; then the counters of the name
// tables become Long, keeping their values.
void etapeCompteursLong(Dao::Database &db)
{
    const QString colonnes = colonnesInfostat(db.tableDef(QStringLiteral("infostat")));
    std::vector<QString> noms;
    std::vector<Dao::Params> lignes;
    {
        auto rs = db.openRecordset(QStringLiteral("select * from infostat"), Dao::RecordsetType::Snapshot);
        for (int i = 0; i < rs->fieldCount(); ++i)
            noms.push_back(rs->field(i).name());
        for (; !rs->eof(); rs->moveNext()) {
            Dao::Params ligne;
            for (int i = 0; i < rs->fieldCount(); ++i)
                ligne.push_back(rs->field(i).value());
            lignes.push_back(std::move(ligne));
        }
    }
    execute(db, QStringLiteral("DROP TABLE infostat"));
    execute(db, QStringLiteral("CREATE TABLE infostat (%1)").arg(colonnes));
    if (!noms.empty()) {
        QStringList cols, marques;
        for (const QString &n : noms) {
            cols << QStringLiteral("[%1]").arg(n);
            marques << QStringLiteral("?");
        }
        const QString insertion =
            QStringLiteral("INSERT INTO infostat (%1) VALUES (%2)").arg(cols.join(QLatin1Char(',')), marques.join(QLatin1Char(',')));
        for (const Dao::Params &ligne : lignes)
            execute(db, insertion, ligne);
    }

    for (const TableNoms &t : TablesNoms) {
        const QString table = QLatin1String(t.table);
        const QString compteur = QLatin1String(t.compteur);
        if (aIndex(db, table, QStringLiteral("nbfilms")))
            execute(db, QStringLiteral("DROP INDEX nbfilms on [%1]").arg(table));
        execute(db, QStringLiteral("ALTER TABLE [%1] ADD COLUMN rtmp LONG").arg(table));
        execute(db, QStringLiteral("UPDATE [%1] SET rtmp = [%2]").arg(table, compteur));
        execute(db, QStringLiteral("ALTER TABLE [%1] DROP COLUMN [%2]").arg(table, compteur));
        execute(db, QStringLiteral("ALTER TABLE [%1] ADD COLUMN [%2] LONG").arg(table, compteur));
        execute(db, QStringLiteral("UPDATE [%1] SET [%2] = rtmp").arg(table, compteur));
        execute(db, QStringLiteral("ALTER TABLE [%1] DROP COLUMN rtmp").arg(table));
        execute(db, QStringLiteral("CREATE INDEX nbfilms ON [%1] ([%2] DESC,[%3]);")
                        .arg(table, compteur, QLatin1String(t.libelle)));
    }
}

// Each row of `table` gets its date added from its purchase text, in one transaction.
void deriveDates(Dao::Database &db, const QString &table, const QString &colonneAchat)
{
    auto rs = db.openRecordset(table, Dao::RecordsetType::Table);
    if (rs->eof())
        return;
    db.beginTrans();
    try {
        for (; !rs->eof(); rs->moveNext()) {
            const DateAjoutDerivee d = DeriveDateAjout(rs->value(colonneAchat));
            rs->edit();
            rs->setValue(QStringLiteral("dtajout"), d.dtajout);
            rs->setValue(colonneAchat, d.achat);
            rs->update();
        }
        db.commitTrans();
    } catch (...) {
        db.rollback();
        throw;
    }
}

void etapeCoffret(Dao::Database &db)
{
    if (!db.tableDef(QStringLiteral("k7")).field(QStringLiteral("coffret_nb"))) {
        ajouteTexteVide(db, QStringLiteral("k7"), QStringLiteral("coffret_nb"));
        return;
    }
    execute(db, QStringLiteral("alter table [K7] ADD COLUMN rtmp TEXT(2)"));
    execute(db, QStringLiteral("update [k7] set rtmp = coffret_nb"));
    execute(db, QStringLiteral("alter table [k7] DROP COLUMN coffret_nb"));
    execute(db, QStringLiteral("alter table [k7] ADD COLUMN coffret_nb TEXT(2)"));
    execute(db, QStringLiteral("update [k7] set coffret_nb=rtmp"));
    execute(db, QStringLiteral("alter table [k7] DROP COLUMN rtmp"));
}

void rouvreBase()
{
    BaseFilms = Dao::Database::open(cheminBase());
}

void executeEtapes(const Etapes &etapes)
{
    Dao::Database &db = *BaseFilms;
    const QString movie = QStringLiteral("movie"), k7 = QStringLiteral("k7"), divx = QStringLiteral("divx");
    if (etapes[1])
        ajouteDrapeau(db, divx, QStringLiteral("hd"));
    if (etapes[2])
        ajouteDrapeau(db, movie, QStringLiteral("muet"));
    if (etapes[3]) {
        ajouteDrapeau(db, divx, QStringLiteral("repaint"));
        ajouteDrapeau(db, k7, QStringLiteral("repaint"));
    }
    if (etapes[4])
        etapeCompteursLong(db);
    if (etapes[5])
        ajouteColonne(db, QStringLiteral("infostat"), QStringLiteral("star5"), 0);
    if (etapes[6])
        ajouteDrapeau(db, k7, QStringLiteral("en3D"));
    if (etapes[7])
        ajouteDrapeau(db, k7, QStringLiteral("notec"));
    if (etapes[8]) {
        execute(db, QStringLiteral("CREATE TABLE stars (id TEXT(1), lib TEXT(25))"));
        RecreeEtoiles();
    }
    if (etapes[9]) {
        ajouteTexteVide(db, movie, QStringLiteral("dtmodif"));
        ajouteTexteVide(db, movie, QStringLiteral("dtmodiftxt"));
    }
    if (etapes[10])
        ajouteDrapeau(db, movie, QStringLiteral("vu"));
    if (etapes[11])
        ajouteDrapeau(db, movie, QStringLiteral("pg"));
    if (etapes[12]) {
        for (const char *c : {"yt_idvideo", "yt_title", "yt_image"})
            ajouteTexteVide(db, movie, QLatin1String(c));
    }
    if (etapes[13]) {
        ajouteTexteVide(db, k7, QStringLiteral("dtajout"));
        ajouteColonne(db, k7, QStringLiteral("numdvdbr"), 0);
        ajouteColonne(db, k7, QStringLiteral("numdvdhd"), 0);
        ajouteDrapeau(db, k7, QStringLiteral("en4K"));
        creeIndexAbsent(db, QStringLiteral("dvdbr"), QStringLiteral("CREATE INDEX dvdbr ON [K7] ([numdvdbr],[titre]);"));
        creeIndexAbsent(db, QStringLiteral("dvdhd"), QStringLiteral("CREATE INDEX dvdhd ON [K7] ([numdvdhd],[titre]);"));
        deriveDates(db, k7, QStringLiteral("achat"));
    }
    if (etapes[EtapeDatesDivx]) {
        ajouteTexteVide(db, divx, QStringLiteral("dtajout"));
        deriveDates(db, divx, QStringLiteral("d_dt"));
    }
    if (etapes[15])
        ajouteDrapeau(db, divx, QStringLiteral("en4K"));
    if (etapes[16])
        ajouteDrapeau(db, divx, QStringLiteral("hdLight"));
    if (etapes[17])
        ajouteDrapeau(db, divx, QStringLiteral("en4kLight"));

    if (etapes[18])
        etapeCoffret(db);
    RepareIndexK7(db);
    CreeIndexSupportsFilms(db);
    CreeIndexListes(db);
    CreeIndexTitresLiens(db);
}

// --- Copy and restore --------------------------------------------------------------------

std::optional<QString> premiereCopieLibre()
{
    for (int n = 1; n <= CopiesSauvegardeMax; ++n) {
        const QString nom = NomCopieSauvegarde(FichierBase, n);
        if (!QFileInfo::exists(RepData + nom))
            return nom;
    }
    return std::nullopt;
}

// The upgrade runs as one transaction: when it fails, or the program dies on the way, the base
// is given back as it was before the first step, and the copy made before it stays as it is.
[[noreturn]] void echecMiseANiveau(const cv::Error &e, const QString &copie)
{
    BaseFilms.reset(); // closing rolls the unfinished upgrade back
    const QString texte = QStringLiteral("La mise à jour de la base de données '%1' a échoué :").arg(NomBase) + CrLf +
                          e.description() + CrLf + CrLf +
                          QStringLiteral("La base n'a pas été modifiée : elle est restée dans son état d'avant la mise "
                                         "à jour. La copie '%1' faite avant la mise à jour reste disponible.")
                              .arg(copie);
    throw cv::Error(e.number(), texte, QStringLiteral("MiseANiveauBase"));
}

// Copies the closed base under the copy's name through a file beside it renamed at the end,
// so that a copy cut short never takes a copy's name.
bool copieSauvegarde(const QString &copie)
{
    const QString provisoire = copie + QStringLiteral(".partiel");
    QFile::remove(provisoire);
    if (!QFile::copy(cheminBase(), provisoire)) {
        QFile::remove(provisoire);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(provisoire).toStdString(), QFile::encodeName(copie).toStdString(), ec);
    if (ec) {
        QFile::remove(provisoire);
        return false;
    }
    return true;
}

// --- Opening -----------------------------------------------------------------------------

void signaleEchecOuverture(const cv::Error &e)
{
    QString texte;
    switch (e.number()) {
    case Dao::Err::FichierIntrouvable:
        texte = QStringLiteral("La base de données '%1' est introuvable :").arg(NomBase) + CrLf + cheminBase() +
                CrLf + QStringLiteral("L'accès est donc impossible !");
        break;
    case Dao::Err::FormatNonReconnu:
        texte = QStringLiteral("Le fichier de la base de données '%1' est endommagé ou n'est pas une base de "
                               "données :")
                    .arg(NomBase) +
                CrLf + cheminBase() + CrLf + QStringLiteral("Il n'a pas été modifié. L'accès est donc impossible !");
        break;
    default:
        texte = QStringLiteral("La base de données '%1' est actuellement verrouillée par un autre process.").arg(NomBase) +
                CrLf + QStringLiteral("L'accès est donc momentanément impossible!");
        break;
    }
    Dialogues::MsgBox(texte, Dialogues::vbOKOnly + Dialogues::vbCritical, TitreErreurOuverture);
}

// Opens the base and, while it holds its own entry, reads its lock file; then closes it.
// Returns the other connections that have it open (empty: none), or nothing when the base
// cannot be opened (the user has been told). Another program of this computer counts as
// another computer does: each would write over the other's saves.
std::optional<QString> testeOuverture()
{
    try {
        QString autres;
        {
            const std::unique_ptr<Dao::Database> essai = Dao::Database::open(cheminBase());
            autres = LireLDB::AutresConnexions(essai->lockEntry());
        }
        if (!autres.isEmpty())
            LireLDB::AvertitLectureSeule(autres);
        return autres;
    } catch (const cv::Error &e) {
        signaleEchecOuverture(e);
        return std::nullopt;
    }
}

enum class Choix { MettreAJour, GarderTelle, Quitter };

// Asked when the layout is older.
Choix choixMiseANiveau()
{
    using namespace Dialogues;
    if (MsgBox(QStringLiteral("La base de données actuelle n'est pas conforme à la version du programme. "
                              "Voulez-vous la mettre à jour ?"),
               vbYesNo + vbInformation, TitreInformations) == vbYes)
        return Choix::MettreAJour;
    if (MsgBox(QStringLiteral("Attention !!! Ne pas mettre à jour la base de données peut entraîner des problèmes "
                              "dans l'exécution du programme. Êtes-vous sûr de vouloir continuer ?"),
               vbYesNo + vbCritical + vbDefaultButton2, TitreInformations) == vbNo)
        return Choix::Quitter;
    return Choix::GarderTelle;
}

void metAJour(const Etapes &etapes)
{
    using namespace Dialogues;
    const std::optional<QString> libre = premiereCopieLibre();
    if (!libre) {
        MsgBox(QStringLiteral("Aucune sauvegarde de la base de données actuelle ne peut être faite : les noms '%1' "
                              "à '%2' sont tous déjà pris dans '%3'.")
                       .arg(NomCopieSauvegarde(FichierBase, 1), NomCopieSauvegarde(FichierBase, CopiesSauvegardeMax),
                            RepData) +
                   CrLf + CrLf +
                   QStringLiteral("La base de données n'est donc pas mise à jour. Supprimez d'anciennes sauvegardes "
                                  "puis relancez le programme."),
               vbOKOnly + vbExclamation, TitreInformations);
        return;
    }
    const QString copie = RepData + *libre;
    MsgBox(QStringLiteral("Une sauvegarde de la base de données actuelle va être faite sous le nom '") + copie +
               QStringLiteral("'"),
           vbOKOnly + vbInformation, TitreInformations);
    if (!copieSauvegarde(copie)) {
        throw erreur(ErrCopieImpossible,
                     QStringLiteral("La sauvegarde de la base de données '%1' sous le nom '%2' a échoué : la base "
                                    "n'a pas été mise à jour.")
                         .arg(NomBase, copie));
    }
    try {
        rouvreBase();
        BaseFilms->beginTrans();
        executeEtapes(etapes);
        BaseFilms->commitTrans();
        BaseFilms.reset();
    } catch (const cv::Error &e) {
        echecMiseANiveau(e, copie);
    }
}

} // namespace

QString NomCopieSauvegarde(const QString &fichierBase, int numero)
{
    QString racine = fichierBase;
    if (racine.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive))
        racine.chop(4);
    return racine + QStringLiteral("_sauve_") + QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0')) +
           QStringLiteral(".mdb");
}

DateAjoutDerivee DeriveDateAjout(const cv::Value &achat)
{
    static const std::array<std::array<QString, 3>, 4> corrections = {{
        {QStringLiteral("FEVRIER"), QStringLiteral("Fevrier"), QStringLiteral("Février")},
        {QStringLiteral("AOUT"), QStringLiteral("Aout"), QStringLiteral("Août")},
        {QStringLiteral("DECEMBRE"), QStringLiteral("Decembre"), QStringLiteral("Décembre")},
        {QStringLiteral("DÉCEMRE"), QStringLiteral("Décemre"), QStringLiteral("Décembre")},
    }};
    QString texte = achat.isNull() ? QString() : achat.toString();
    for (const auto &[majuscules, faute, correction] : corrections) {
        if (texte.toUpper().contains(majuscules))
            texte.replace(faute, correction, Qt::CaseSensitive);
    }
    qint64 valeur = PlancherDateAjout;
    if (!texte.isEmpty()) {
        const QDateTime date = Basic::CDate(texte);
        if (date.isValid())
            valeur = Basic::Horodatage(QDateTime(date.date(), QTime(0, 0)));
    }
    if (valeur <= PlancherDateAjout)
        return {QString::number(PlancherDateAjout), QStringLiteral("Janvier 1980")};
    return {QString::number(valeur), texte};
}

std::vector<int> EtapesMiseANiveau(Dao::Database &db)
{
    const Etapes etapes = etapesManquantes(db);
    std::vector<int> liste;
    for (int n = 1; n <= DerniereEtape; ++n) {
        if (etapes[size_t(n)])
            liste.push_back(n);
    }
    return liste;
}

// From this many rows to place on, the indexes on the place are built again after the write.
constexpr long PlacesEnBloc = 2000;

namespace {

// Place 1 for the rows `rangs` picks; the place meets its column's rule.
void placeUn(Dao::Database &db, const QString &rangs)
{
    const SansControleLignes sans(db);
    execute(db, QStringLiteral("update [K7] set [ordre] = 1 where ") + rangs);
}

// Whether a support row of any kind has no place (0 or empty), read on an index holding the
// place when SQLite finds one: it holds every row, in fewer pages than the table.
bool ligneSansPlace(Dao::Database &db)
{
    Dao::detail::Stmt st(db.handle(), QStringLiteral("select exists (select 1 from k7 where ordre = 0 or ordre is null)"));
    return st.step() && st.int64(0) != 0;
}

} // namespace

void DeclareColonnesAbsentes(Dao::Database &db)
{
    QHash<QString, Dao::TableDef> tables;
    for (const ColonneAjoutee &c : ColonnesAjoutees) {
        const QString table = QLatin1String(c.table), colonne = QLatin1String(c.colonne);
        if (!tables.contains(table)) {
            if (!db.hasTable(table))
                continue;
            tables.insert(table, db.tableDef(table));
        }
        if (tables[table].field(colonne))
            continue;
        const Dao::FieldDef *modele = Schema::Colonne(table, colonne);
        const Dao::FieldDef champ = modele ? *modele : Dao::FieldDef::of(colonne, Dao::DataType::Text);
        const cv::Value valeur = c.valeur == ColonneAjoutee::Valeur::Drapeau ? cv::Value(QStringLiteral("0"))
                                 : c.valeur == ColonneAjoutee::Valeur::Zero  ? cv::Value(qint64(0))
                                                                             : cv::Value(QString());
        db.setAbsentColumn(table, champ, valeur);
    }
}

void RepareIndexK7(Dao::Database &db)
{
    const QString k7 = QStringLiteral("k7");
    // A missing index stands for a base that never gave these rows a place: every row of its
    // kinds gets place 1; otherwise only those without one (0 or empty).
    const bool dvdPlaces = aIndex(db, k7, QStringLiteral("dvdordre"));
    if (!dvdPlaces)
        execute(db, QStringLiteral("CREATE INDEX dvdordre ON [K7] ([numdvd],[ordre]);"));
    // dvdbrordre stands for both own-series indexes: they came together.
    const bool brPlaces = aIndex(db, k7, QStringLiteral("dvdbrordre"));
    if (!brPlaces) {
        execute(db, QStringLiteral("CREATE INDEX dvdbrordre ON [K7] ([numdvdbr],[ordre]);"));
        creeIndexAbsent(db, QStringLiteral("dvdhdordre"), QStringLiteral("CREATE INDEX dvdhdordre ON [K7] ([numdvdhd],[ordre]);"));
    }
    // On a collection mended before (every start after the first), no row lacks a place: an
    // index holding the place says so, read whole in a fifth of the table's time (1,000,000
    // films: 0.07 s, where the test of the kinds read the whole table, 0.19 s).
    if (dvdPlaces && brPlaces && !ligneSansPlace(db))
        return;
    // "+[id]": the table is read straight through, once for the three kinds. On the (id, titre)
    // index each row would be fetched apart, ten times slower on a large collection. The place
    // is tested before the kind: on a mended collection it settles most rows without a text
    // comparison.
    const QString sansPlace = QStringLiteral("([ordre]=0 or [ordre] is null) and ");
    const QString rangs = QStringLiteral("(%1+[id]='5') or (%2(+[id]='7' or +[id]='6'))")
                              .arg(dvdPlaces ? sansPlace : QString(), brPlaces ? sansPlace : QString());
    // Counted up to the bulk threshold only: past it the way is the same.
    const long aPlacer = long(db.openRecordset(QStringLiteral("select count(*) from (select top %1 [titre] from [K7] where %2)")
                                                   .arg(QString::number(PlacesEnBloc), rangs),
                                               Dao::RecordsetType::Snapshot)
                                  ->field(0)
                                  .value()
                                  .toDouble());
    if (aPlacer == 0)
        return;
    if (aPlacer < PlacesEnBloc) {
        placeUn(db, rangs);
        return;
    }
    // Many rows (a collection never mended): every index on the place would be updated at each
    // row; built again once the places are written, they cost a sort each.
    std::vector<Dao::IndexDef> index;
    const Dao::TableDef table = db.tableDef(k7);
    for (const Dao::IndexDef &i : table.indexes) {
        // Plain indexes only, built again as they were.
        const bool colonnes = std::all_of(i.fields.begin(), i.fields.end(),
                                          [](const Dao::IndexField &f) { return f.expression.isEmpty(); });
        if (i.uses(QStringLiteral("ordre")) && colonnes && i.where.isEmpty() && !i.unique && !i.primary)
            index.push_back(i);
    }
    // One long write: with the default page cache the rewritten rows are written out before
    // the commit, the journal synced, and read back by each index build.
    const CacheAgrandi cache(db);
    Dao::Transaction t(db);
    for (const Dao::IndexDef &i : index)
        db.deleteIndex(k7, i.name);
    placeUn(db, rangs);
    for (const Dao::IndexDef &i : index)
        db.createIndex(k7, i);
    t.commit();
}

void CreeIndexSupportsFilms(Dao::Database &db)
{
    const QString movie = QStringLiteral("movie");
    QStringList absents;
    for (const char *support : Schema::IndexSupportsFilms) {
        if (!aIndex(db, movie, QLatin1String(support)))
            absents << QLatin1String(support);
    }
    if (absents.isEmpty())
        return;
    Dao::Transaction t(db);
    for (const QString &support : absents)
        execute(db, QStringLiteral("CREATE INDEX [%1] ON [movie] ([%1],[titre]);").arg(support));
    t.commit();
}

void CreeIndexListes(Dao::Database &db)
{
    std::vector<const Schema::IndexListe *> absents;
    for (const Schema::IndexListe &i : Schema::IndexListes) {
        if (!aIndex(db, QLatin1String(i.table), QLatin1String(i.index)))
            absents.push_back(&i);
    }
    if (absents.empty())
        return;
    Dao::Transaction t(db);
    for (const Schema::IndexListe *i : absents)
        db.createIndex(QLatin1String(i->table), *Schema::Table(QLatin1String(i->table))->index(QLatin1String(i->index)));
    t.commit();
}

void CreeIndexTitresLiens(Dao::Database &db)
{
    std::vector<QString> absents;
    for (const char *table : Schema::TablesLiens) {
        if (db.hasTable(QLatin1String(table)) && !aIndex(db, QLatin1String(table), QLatin1String(Schema::IndexTitreLiens)))
            absents.push_back(QLatin1String(table));
    }
    if (absents.empty())
        return;
    Dao::Transaction t(db);
    for (const QString &table : absents)
        db.createIndex(table, *Schema::Table(table)->index(QLatin1String(Schema::IndexTitreLiens)));
    t.commit();
}

bool MiseANiveauBase()
{
    FermeBase();
    const std::optional<QString> autres = testeOuverture();
    if (!autres)
        return false;
    if (!autres->isEmpty()) {
        BaseEnEcriture = false;
        return true;
    }
    BaseEnEcriture = true;

    Etapes etapes;
    try {
        rouvreBase();
        etapes = etapesManquantes(*BaseFilms);
        if (etapes.none()) {
            RepareIndexK7(*BaseFilms);
            CreeIndexSupportsFilms(*BaseFilms);
            CreeIndexListes(*BaseFilms);
            CreeIndexTitresLiens(*BaseFilms);
            BaseFilms.reset();
            return true;
        }
        verifieStructure(*BaseFilms, etapes);
        BaseFilms.reset();
    } catch (...) {
        BaseFilms.reset();
        throw;
    }
    switch (choixMiseANiveau()) {
    case Choix::Quitter:
        return false;
    case Choix::GarderTelle:
        return true;
    case Choix::MettreAJour:
        break;
    }
    metAJour(etapes);
    return true;
}

} // namespace Videotheque
