/*
 * Reads a film's `divx` row into a value, derives its quality, folder and size texts, and writes
 * it back. LitDivx fills the fields directly, while ticks and the tags found by DevineDepuisNom go
 * through the QualiteDivx setters, which keep HD and 4K from being ticked together. EnregistreDivx
 * takes the film from TitreEnCours, does its checks and questions first, then writes `divx` and
 * `movie` in one transaction on BaseFilms. The folder functions rewrite `d_path` in bulk:
 * RemplaceDossier asks and reports through dialogs, RemplacePrefixeDossier shows none and lets
 * errors reach its caller.
 */
#include "FicheDivx.h"

#include "Basic.h"
#include "Dialogues.h"
#include "Error.h"
#include "FicheSupport.h"
#include "FormatsTexte.h"
#include "MarqueModif.h"
#include "Reglages.h"
#include "Transaction.h"
#include "Videotheque.h"

#include <QDate>
#include <cmath>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace Videotheque::supports {

namespace {

const QString TitreEnregistrement = QStringLiteral("Enregistrement des informations");
const QString RepertoiresDivX = QStringLiteral("[Répertoires des DivX]");

// A stored flag counts as set when its text sorts after "0".
bool estPose(const cv::Value &v)
{
    // Null, "" and "0" are unset; "1" is set, and so are the codes "2" and "3" that `hd` may hold.
    // The comparison is on text, not on numbers, so "00" sorts after "0" and counts as set.
    return !v.isNull() && QString::compare(Basic::Trim(v.toString()), QStringLiteral("0")) > 0;
}

} // namespace

void QualiteDivx::cocheHD(bool coche)
{
    // Ticking a box that is already ticked changes nothing. DevineDepuisNom relies on this: its
    // second call for a light tag must not bring a 720 picture back to 1080.
    if (coche == hd)
        return;
    // Unticking clears the flags but leaves `resolution` and `note` as they were;
    // resolutionPossible then refuses every code, since no box supports one.
    hd = coche;
    hdLight = false;
    apres4K = false;
    if (coche) {
        possible4K = true;
        en4K = false;
        en4KLight = false;
        choisitResolution(R1080);
    }
}

void QualiteDivx::coche4K(bool coche)
{
    // Ticking is refused while `possible4K` is false, so a caller that has read a 4K tag must set
    // it first. Unticking is not subject to that condition.
    if (coche == en4K || (coche && !possible4K))
        return;
    en4K = coche;
    apres4K = !coche;
    // HD goes off either way; its own rule would untick 4K again, so it is not run here.
    hd = false;
    hdLight = false;
    en4KLight = false;
    // Both directions choose a resolution, so unticking 4K also sets the note to 5, with 1080
    // selected.
    choisitResolution(coche ? R2160 : R1080);
}

void QualiteDivx::choisitResolution(int code)
{
    resolution = code;
    // The ticks pass through here too and so overwrite the note; a reader that must keep a stored
    // note has to set the fields itself, as LitDivx does.
    note = 5;
}

bool QualiteDivx::resolutionPossible(int code) const
{
    if (en4K)
        return code == R2160;
    // Relies on the codes 480, 720 and 1080 being consecutive (1 to 3). SansResolution (0) is
    // below the range and is never offered.
    return (hd || apres4K) && code >= R480 && code <= R1080;
}

QString QualiteDivx::image() const
{
    if (en4K)
        return en4KLight ? QStringLiteral("divx4klight") : QStringLiteral("divx4k");
    if (hd)
        return hdLight ? QStringLiteral("divxhdlight") : QStringLiteral("divxhd");
    // Just after 4K was unticked the HD icon is shown although `hd` is false, in line with the
    // 1080 option that stays selected.
    return apres4K ? QStringLiteral("divxhd") : QStringLiteral("divx");
}

FicheDivx FicheDivx::Nouvelle(const QString &titre)
{
    // The remaining defaults come from the member initialisers, so a change there also changes
    // what LitDivx falls back on.
    FicheDivx f;
    f.titre = Basic::Trim(titre);
    f.achat = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    return f;
}

std::optional<FicheDivx> LitDivx(Dao::Database &db, const QString &titre)
{
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM divx WHERE d_titre = ?"), Dao::RecordsetType::Snapshot,
                               {Basic::Trim(titre)});
    if (rs->eof())
        return std::nullopt;
    FicheDivx f = FicheDivx::Nouvelle(titre);
    auto texte = [&](const char *c) {
        const cv::Value v = rs->value(QLatin1String(c));
        // A null column gives an empty text here, not the default of Nouvelle. A null `d_dt` thus
        // leaves `achat` blank, and EnregistreDivx puts today's date in at the next save.
        return v.isNull() ? QString() : Basic::Trim(v.toString());
    };
    // A number of the column when it lies from `min` to `max`, else `defaut`.
    auto code = [&](const char *c, int min, int max, int defaut) {
        bool ok = false;
        const int n = texte(c).toInt(&ok);
        // Blank or non-numeric text fails the conversion and takes the default as well: a `d_vo`
        // of "7" or "" both read as LangueVF.
        return ok && n >= min && n <= max ? n : defaut;
    };
    f.fichier = texte("d_ficname");
    f.dossier = texte("d_path");
    f.taille = texte("d_tfic");
    f.divers = texte("d_divers");
    f.achat = texte("d_dt");
    f.dtajout = texte("dtajout");
    f.disque1 = code("d_tcd1", DisqueCD650, DisqueMultiTitre, f.disque1);
    // The disc title is read for a multi-title disc alone; with another disc type it stays empty,
    // whatever the column holds.
    if (f.disque1 == DisqueMultiTitre)
        f.titreDvd = texte("d_titre_dvd");
    f.nbCd = code("d_nbcd", 1, 2, 1);
    // The second disc's type counts only when there are two discs, and its range stops at
    // DisqueDVD because a multi-title disc can only be the first one. With one disc the default
    // type stays.
    if (f.nbCd == 2)
        f.disque2 = code("d_tcd2", DisqueCD650, DisqueDVD, f.disque2);
    f.langue = code("d_vo", LangueVF, LangueVOST, LangueVF);
    f.repaint = texte("repaint") == QLatin1String("1");

    // The quality is taken as stored: the note is not raised to 5 because a resolution is set.
    QualiteDivx &q = f.qualite;
    // Null and invalid notes differ: a null `d_aq` gives 5, while "9" is out of range and gives
    // the default 3.
    q.note = rs->value(QStringLiteral("d_aq")).isNull() ? 5 : code("d_aq", 1, 5, q.note);
    // 4K wins over HD: once `en4K` is set, the `hd` columns are not looked at, so a row carrying
    // both still yields a single ticked box.
    if (estPose(rs->value(QStringLiteral("en4K")))) {
        q.en4K = true;
        q.en4KLight = estPose(rs->value(QStringLiteral("en4kLight")));
        q.resolution = R2160;
    } else if (estPose(rs->value(QStringLiteral("hd")))) {
        q.hd = true;
        q.hdLight = estPose(rs->value(QStringLiteral("hdLight")));
        // `hd` is both flag and resolution code: "2" gives 720, while "9" still counts as HD but
        // falls back to 1080.
        q.resolution = code("hd", R480, R1080, R1080);
    }
    return f;
}

QString DossierStocke(const QString &dossier, const QString &repDivX)
{
    // Trailing separators are removed before comparing, so a folder matches with or without its
    // final "\" or "/". The normalised form serves the comparison only; the folder is returned
    // exactly as it was given.
    const auto sansFin = [](QString d) {
        while (d.endsWith(QLatin1Char('\\')) || d.endsWith(QLatin1Char('/')))
            d.chop(1);
        return QDir::cleanPath(Basic::CheminNatif(d));
    };
    // Both blank tests are needed: two blank texts would compare equal, and a record without a
    // folder would receive the token.
    if (!repDivX.trimmed().isEmpty() && !dossier.trimmed().isEmpty()
        && QString::compare(sansFin(dossier.trimmed()), sansFin(repDivX.trimmed()), Qt::CaseInsensitive) == 0)
        return RepertoiresDivX;
    return dossier;
}

QString CheminDuFichier(const QString &dossier, const QString &fichier, const QString &repDivX)
{
    QString d = Basic::Trim(dossier);
    const QString nom = Basic::Trim(fichier);
    if (d.isEmpty() && nom.isEmpty())
        return {};
    // The token is recognised only as the whole text, so a folder that merely begins with it is
    // not expanded.
    if (QString::compare(d, RepertoiresDivX, Qt::CaseInsensitive) == 0)
        d = repDivX;
    d = Basic::CheminNatif(d);
    // An empty folder gets no separator; otherwise a bare name would turn into a path at the root.
    if (!d.isEmpty() && !d.endsWith(QLatin1Char('/')))
        d += QLatin1Char('/');
    // A name stored on a system that ignores case names the file of another case.
    const QString trouve = Basic::TrouveChemin(d + nom);
    // When nothing is found on disk the composed path is still returned, so a result does not
    // prove that the file exists.
    return trouve.isEmpty() ? d + nom : trouve;
}

QString TailleDuFichier(const QString &chemin)
{
    const QFileInfo fi(chemin);
    // A missing file and a path naming a folder both count as 0 bytes.
    const qint64 octets = fi.isFile() ? qint64(fi.size()) : qint64(0);
    QString t = TailleEnTexte(cv::Value(octets));
    // `d_tfic` holds 10 characters: "1000 Octets" and up are given in Ko.
    if (t.size() > LargeurTaille) {
        // For 1000 bytes, 1000 / 1024 rounds to 0.98 and the text becomes "0,98 Ko". The two fixed
        // decimals guarantee a point in the text, so removing zeros stops there and cannot eat
        // into the whole part: "10.00" gives "10", not "1".
        QString ko = QString::number(std::nearbyint(double(octets) / 1024 * 100) / 100, 'f', 2);
        while (ko.endsWith(QLatin1Char('0')))
            ko.chop(1);
        if (ko.endsWith(QLatin1Char('.')))
            ko.chop(1);
        t = ko.replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" Ko");
    }
    return t;
}

void DevineDepuisNom(const QString &nom, QualiteDivx &q, int &langue)
{
    // Tags are found anywhere in the name, not as separate words. The first matching branch below
    // decides: a name with both "1080" and "4K" is read as HD.
    const QString n = nom.toUpper();
    const auto a = [&](const char *tag) { return n.contains(QLatin1String(tag)); };

    if (a("720") || a("1080")) {
        q.cocheHD(true);
        // This must follow cocheHD, which sets `possible4K` to true when it ticks the box.
        q.possible4K = false;
        // Set explicitly since cocheHD chooses 1080 when it ticks, and chooses nothing if HD was
        // already ticked.
        q.choisitResolution(a("720") ? R720 : R1080);
    } else if (a("2160") || a("4K") || a("UHD") || a("HDR")) {
        // Without this, coche4K would refuse the tick after an earlier HD name had set the flag to
        // false.
        q.possible4K = true;
        q.coche4K(true);
        q.hd = false;
        q.hdLight = false;
        q.choisitResolution(R2160);
    }

    const bool light = a("LIGHT");
    if ((light && q.hd) || a("HDLIGHT")) {
        // For "Film.720p.HDLight.mkv" HD is already ticked, so this call returns at once and 720
        // is kept. For "Film.HDLight.mkv" it ticks HD and chooses 1080.
        q.cocheHD(true);
        q.hdLight = true;
    } else if ((light && q.en4K) || a("4KLIGHT")) {
        q.possible4K = true;
        q.coche4K(true);
        q.en4KLight = true;
    } else {
        // A name without a usable light tag clears both light boxes, including one that was ticked
        // before the call.
        q.hdLight = false;
        q.en4KLight = false;
    }

    // In this order, a later tag replacing an earlier one.
    if (a("VOSTFR"))
        langue = LangueVOST;
    if (a("FRENCH"))
        langue = LangueVF;
    if (a("MULTI") || a("FR.EN") || a("EN.FR") || a("FR EN") || a("EN FR"))
        langue = LangueMulti;
}

QString MarqueDivx(const QualiteDivx &q)
{
    // Goes by the ticked boxes alone: just after 4K was unticked this gives "DivX", whereas
    // image() gives the HD icon.
    if (q.en4K)
        return q.en4KLight ? QStringLiteral("DivX 4KLight") : QStringLiteral("DivX 4K");
    if (q.hd)
        return q.hdLight ? QStringLiteral("DivX HDLight") : QStringLiteral("DivX HD");
    return QStringLiteral("DivX");
}

QStringList DisquesMultiTitres(Dao::Database &db)
{
    QStringList disques;
    QSet<QString> vus;
    auto rs = db.openRecordset(QStringLiteral("SELECT d_titre_dvd FROM divx WHERE d_titre_dvd IS NOT NULL ORDER BY d_titre_dvd"),
                               Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const QString d = Basic::Trim(rs->field(0).value().toString());
        // Rows that are not on such a disc may hold an empty text rather than null, hence the
        // blank test. Spellings that differ only in case share one key, and the first one read is
        // the one listed.
        if (!d.isEmpty() && !vus.contains(d.toUpper())) {
            vus.insert(d.toUpper());
            disques << d;
        }
    }
    return disques;
}

QStringList FilmsDuDisque(Dao::Database &db, const QString &disque)
{
    QStringList films;
    // Case and blanks are evened out here and not in the query, so each row with a disc title is
    // compared in the loop.
    const QString d = Basic::Trim(disque).toUpper();
    if (d.isEmpty())
        return films;
    auto rs = db.openRecordset(QStringLiteral("SELECT d_titre, d_titre_dvd FROM divx WHERE d_titre_dvd IS NOT NULL ORDER BY d_titre"),
                               Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        if (Basic::Trim(rs->field(1).value().toString()).toUpper() == d)
            films << rs->field(0).value().toString();
    return films;
}

bool DisqueAccepte(Dao::Database &db, const QString &disque, const QString &titre)
{
    int autres = 0;
    // The film itself is left out of the count, so it can be saved again on a full disc: five
    // others plus this film pass (5 < 6), six others do not. A blank disc has no films and is
    // accepted, which is why EnregistreDivx tests for blank first.
    for (const QString &f : FilmsDuDisque(db, disque))
        if (QString::compare(Basic::Trim(f), Basic::Trim(titre), Qt::CaseInsensitive) != 0)
            ++autres;
    return autres < FilmsParDisque;
}

int CompteDossier(Dao::Database &db, const QString &dossier)
{
    const QString d = Basic::Trim(dossier);
    if (d.isEmpty())
        return 0;
    // Uses the same condition as the UPDATE of RemplaceDossier, so the number announced in its
    // question matches the rows it will change.
    auto rs = db.openRecordset(QStringLiteral("SELECT COUNT(*) FROM divx WHERE d_path = ?"), Dao::RecordsetType::Snapshot, {d});
    return rs->eof() ? 0 : int(rs->field(0).value().toLongLong());
}

int RemplaceDossier(const QString &origine, const QString &nouveau, QWidget *parent)
{
    const QString titre = QStringLiteral("Remplacement du dossier du fichier");
    const QString ancien = Basic::Trim(origine);
    const QString dossier = Basic::Trim(nouveau);
    if (!BaseFilms || !BaseEnEcriture) {
        Dialogues::MsgBox(QStringLiteral("La base est ouverte en lecture seule : le dossier n'est pas remplacé."),
                          Dialogues::vbExclamation, titre, parent);
        return 0;
    }
    // Records without a folder are films without a file: a new folder is never theirs.
    const int cpt = CompteDossier(*BaseFilms, ancien);
    if (cpt == 0) {
        Dialogues::MsgBox(QStringLiteral("Aucun support à mettre à jour !"), Dialogues::vbInformation, titre, parent);
        return 0;
    }
    const QString fin = cpt == 1 ? QStringLiteral("pour le support") : QStringLiteral("pour les %1 supports").arg(cpt);
    // The second question appears only after a Yes to the first, and both have No as the default
    // button.
    if (Dialogues::MsgBox(QStringLiteral("Voulez-vous remplacer le dossier d'origine : \n   ") + ancien
                              + QStringLiteral("\npar celui-ci : \n   ") + dossier + QStringLiteral("\n\n") + fin
                              + QStringLiteral(" ayant le même dossier d'origine ?"),
                          Dialogues::vbQuestion | Dialogues::vbYesNo | Dialogues::vbDefaultButton2, titre, parent)
            != Dialogues::vbYes
        || Dialogues::MsgBox(QStringLiteral("Attention cette opération est irréversible !\n\nÊtes-vous sûr ?"),
                             Dialogues::vbExclamation | Dialogues::vbYesNo | Dialogues::vbDefaultButton2, titre, parent)
               != Dialogues::vbYes)
        return 0;
    int faits = 0;
    try {
        Dao::Transaction t(*BaseFilms);
        BaseFilms->execute(QStringLiteral("UPDATE divx SET d_path = ? WHERE d_path = ?"), {dossier, ancien}, Dao::FailOnError);
        // Read straight after the UPDATE, because a later statement would replace the count.
        faits = int(BaseFilms->recordsAffected());
        t.commit();
    } catch (const cv::Error &e) {
        Dialogues::MsgBox(QStringLiteral("Le dossier n'a pas été remplacé : %1 (erreur %2).").arg(e.description()).arg(e.number()),
                          Dialogues::vbCritical, titre, parent);
        // Returns 0 and not `faits`, which is already filled if it is the commit that fails.
        return 0;
    }
    Dialogues::MsgBox(QStringLiteral("Mise à jour effectuée !"), Dialogues::vbInformation, titre, parent);
    return faits;
}

int RemplacePrefixeDossier(Dao::Database &db, const QString &ancien, const QString &nouveau)
{
    const QString a = Basic::Trim(ancien);
    const QString n = Basic::Trim(nouveau);
    // Folders that differ only in case count as the same, so this cannot be used to correct the
    // case of a prefix.
    if (a.isEmpty() || a.compare(n, Qt::CaseInsensitive) == 0)
        return 0;
    int faits = 0;
    Dao::Transaction t(db);
    // The snapshot is fixed when opened, so the updates made inside the loop do not disturb the
    // reading.
    auto rs = db.openRecordset(QStringLiteral("SELECT d_titre, d_path FROM divx WHERE d_path IS NOT NULL"), Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const QString chemin = rs->field(1).value().toString();
        if (!chemin.startsWith(a, Qt::CaseInsensitive) || chemin.compare(RepertoiresDivX, Qt::CaseInsensitive) == 0)
            continue;
        db.execute(QStringLiteral("UPDATE divx SET d_path = ? WHERE d_titre = ? AND d_path = ?"),
                   {n + chemin.mid(a.size()), rs->field(0).value(), chemin}, Dao::FailOnError);
        faits += int(db.recordsAffected());
    }
    t.commit();
    return faits;
}

ResultatDivx EnregistreDivx(const FicheDivx &fiche, QWidget *parent)
{
    ResultatDivx r;
    // Stores and shows the same text, then returns a copy of `r` whose `enregistre` is still
    // false, so a caller can return the result directly.
    const auto refuse = [&](const QString &texte, int style) {
        r.message = texte;
        Dialogues::MsgBox(texte, style, TitreEnregistrement, parent);
        return r;
    };
    if (!BaseFilms || !BaseEnEcriture)
        return refuse(QStringLiteral("La base est ouverte en lecture seule : les informations DivX ne sont pas "
                                     "enregistrées."),
                      Dialogues::vbExclamation);
    if (fiche.disque1 == DisqueMultiTitre) {
        const auto multi = [&](const QString &texte) {
            r.message = texte;
            Dialogues::MsgBox(texte, Dialogues::vbCritical, QStringLiteral("Informations DivX"), parent);
            return r;
        };
        if (Basic::Trim(fiche.titreDvd).isEmpty())
            return multi(QStringLiteral("Aucun DVD multi-titres de sélectionné !"));
        // Checked with TitreEnCours, the title the row will be saved under, and not with
        // `fiche.titre`.
        if (!DisqueAccepte(*BaseFilms, fiche.titreDvd, TitreEnCours))
            return multi(QStringLiteral("Vous ne pouvez pas utiliser ce dvd multi-titres, il est déjà plein !!! (6 films maximum)"));
    }
    if (Basic::Trim(fiche.fichier).isEmpty()
        && Dialogues::MsgBox(QStringLiteral("Attention !!! Pas de fichier DivX référencé. Voulez-vous quand même "
                                            "valider le DivX ?"),
                             Dialogues::vbCritical | Dialogues::vbYesNo | Dialogues::vbDefaultButton2,
                             QStringLiteral("Informations DivX"), parent)
               != Dialogues::vbYes)
        return r;

    FicheDivx f = fiche;
    // The title held by the sheet is ignored: the row always goes to the current film.
    f.titre = Basic::Trim(TitreEnCours);
    f.achat = Basic::Trim(f.achat);
    if (f.achat.isEmpty())
        f.achat = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QualiteDivx &q = f.qualite;
    const bool multiTitre = f.disque1 == DisqueMultiTitre;

    Dao::Database &db = *BaseFilms;
    try {
        Dao::Transaction t(db);
        auto rs = db.openRecordset(QStringLiteral("SELECT * FROM divx WHERE d_titre = ?"),
                                   Dao::RecordsetType::Dynaset, {f.titre});
        if (rs->eof())
            rs->addNew();
        else
            rs->edit();
        const auto nombre = [](int n) { return QString::number(n); };
        rs->setValue(QStringLiteral("d_dt"), f.achat);
        rs->setValue(QStringLiteral("d_ficname"), Basic::Trim(f.fichier));
        rs->setValue(QStringLiteral("d_path"), Basic::Trim(f.dossier));
        rs->setValue(QStringLiteral("d_divers"), Basic::Trim(f.divers));
        rs->setValue(QStringLiteral("d_nbcd"), f.nbCd == 2 ? 2 : 1);
        rs->setValue(QStringLiteral("d_tcd1"), f.disque1);
        // Written even with a single disc; LitDivx ignores it unless `d_nbcd` is 2.
        rs->setValue(QStringLiteral("d_tcd2"), f.disque2);
        rs->setValue(QStringLiteral("d_tfic"), Basic::Trim(f.taille));
        rs->setValue(QStringLiteral("d_titre"), f.titre);
        rs->setValue(QStringLiteral("d_aq"), nombre(q.note));
        rs->setValue(QStringLiteral("d_titre_dvd"), multiTitre ? Basic::Trim(f.titreDvd) : QString());
        rs->setValue(QStringLiteral("d_vo"), nombre(f.langue));
        rs->setValue(QStringLiteral("repaint"), f.repaint ? QStringLiteral("1") : QStringLiteral("0"));
        // Keeps the two stored flags exclusive, as LitDivx expects when it reads 4K first.
        const bool hd = q.hd && !q.en4K;
        // HD at 720 is stored as "2"; HD with no resolution or with 2160 selected is stored as
        // "3", so the column never says "0" while HD is ticked.
        rs->setValue(QStringLiteral("hd"), hd ? nombre(q.resolution >= R480 && q.resolution <= R1080 ? q.resolution
                                                                                                      : int(R1080))
                                              : QStringLiteral("0"));
        rs->setValue(QStringLiteral("hdLight"), hd && q.hdLight ? QStringLiteral("1") : QStringLiteral("0"));
        rs->setValue(QStringLiteral("en4K"), q.en4K ? QStringLiteral("1") : QStringLiteral("0"));
        rs->setValue(QStringLiteral("en4kLight"), q.en4K && q.en4KLight ? QStringLiteral("1") : QStringLiteral("0"));
        // A purchase text that is no date leaves the stored seconds as they were.
        const QString secondes = SecondesAchat(f.achat);
        if (!secondes.isEmpty())
            rs->setValue(QStringLiteral("dtajout"), secondes);
        rs->update();

        db.execute(QStringLiteral("UPDATE movie SET dtmodif = ?, dtmodiftxt = ? WHERE titre = ?"),
                   {TexteHorodatage(QDateTime::currentDateTime()), MarqueDivx(q), f.titre}, Dao::FailOnError);
        // Tested before the next UPDATEs, which may rightly match no row. The throw skips the
        // commit, so the `divx` row just written is not kept for a film that has gone.
        if (db.recordsAffected() == 0)
            throw cv::Error(3021, QStringLiteral("Le film « %1 » n'est plus dans la base.").arg(f.titre));
        // A flag that already holds another value is left alone; only null, "" and "0" become "1".
        db.execute(QStringLiteral("UPDATE movie SET divx = '1' WHERE titre = ? AND (divx IS NULL OR divx IN ('', '0'))"),
                   {f.titre}, Dao::FailOnError);
        // A film already seen stays seen; the others, null included, take the setting for new
        // supports.
        db.execute(QStringLiteral("UPDATE movie SET vu = ? WHERE titre = ? AND (vu IS NULL OR vu <> '1')"),
                   {VuNouveauSupport ? QStringLiteral("1") : QStringLiteral("0"), f.titre}, Dao::FailOnError);
        t.commit();
    } catch (const cv::Error &e) {
        // By the time the message opens, unwinding has destroyed the transaction object, so no
        // transaction waits on the user's click.
        return refuse(QStringLiteral("Les informations DivX n'ont pas été enregistrées : %1 (erreur %2).")
                          .arg(e.description())
                          .arg(e.number()),
                      Dialogues::vbCritical);
    }
    // The main program's film record shows the new flag and stamp: read the row again.
    if (RsFilms && !RsFilms->eof() && !RsFilms->bof())
        RsFilms->setBookmark(RsFilms->bookmark());
    // Set after the commit, so a refused or failed save does not report a change.
    SupportsModifies = true;
    r.enregistre = true;
    r.message = QStringLiteral("Enregistrement terminé avec succès.");
    Dialogues::MsgBox(r.message, Dialogues::vbInformation, TitreEnregistrement, parent);
    return r;
}

} // namespace Videotheque::supports
