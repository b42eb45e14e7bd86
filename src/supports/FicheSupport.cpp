/*
 * Reads, numbers and saves the `k7` rows that describe a film's tapes, video CDs, DVDs, HD DVDs
 * and Blu-rays. The support id selects a Genre, which gives the related ids, the flag column in
 * `movie` and the number of films allowed on one support; ColonneDe gives the column holding its
 * number. Enregistre settles number and order with the user before opening its transaction, then
 * renumbers neighbours, writes the row and stamps the film, so the three succeed or fail together.
 * PasseEnSerieSeparee moves HD DVD or Blu-ray numbers out of `numdvd`, after which LitSeries must
 * refresh the numbering flags.
 */
#include "FicheSupport.h"

#include "Basic.h"
#include "Dialogues.h"
#include "Error.h"
#include "MarqueModif.h"
#include "Reglages.h"
#include "Series.h"
#include "Transaction.h"
#include "Videotheque.h"

#include <QRegularExpression>

#include <algorithm>

namespace Videotheque::supports {

namespace {

const QString TitreNumerotation = QStringLiteral("Numérotation automatique");
const QString TitreEnregistrement = QStringLiteral("Enregistrement des informations");

// For each kind: the ids it covers, its flag column in `movie`, the films one support may hold,
// and whether its rows carry an order. A video CD holds a single film and therefore has no order.
const Genre GenreK7{{K7VF, K7VO}, QStringLiteral("k7"), 4, true, RenumK7};
const Genre GenreCdv{{CdvVF, CdvVO}, QStringLiteral("cdv"), 1, false, 0};
const Genre GenreDvd{{Dvd}, QStringLiteral("dvd"), 4, true, RenumDVD};
const Genre GenreDvdHD{{DvdHD}, QStringLiteral("dvdhd"), 4, true, RenumDVDHD};
const Genre GenreBluRay{{BluRay}, QStringLiteral("dvdbr"), 12, true, RenumBluRay};

// "id IN ('1','2')" for the codes of a kind: the codes are the program's own constants.
QString filtreIds(const Genre &g)
{
    QStringList q;
    for (const QString &id : g.ids)
        q << QLatin1Char('\'') + id + QLatin1Char('\'');
    return QStringLiteral("id IN (%1)").arg(q.join(QLatin1Char(',')));
}

QString motMessage(const QString &id)
{
    if (EstK7(id))
        return QStringLiteral("de la K7");
    if (EstCdv(id))
        return QStringLiteral("du CDV");
    if (id == DvdHD)
        return QStringLiteral("du DVD HD");
    if (id == BluRay)
        return QStringLiteral("du Blu-ray");
    return QStringLiteral("du DVD");
}

// Takes the whole sheet and not just the id because a Blu-ray adds its options, as in "Blu-Ray 4K
// 3D". The result becomes the film's `dtmodiftxt`.
QString motMarque(const FicheSupport &f)
{
    if (EstK7(f.id))
        return QStringLiteral("K7");
    if (EstCdv(f.id))
        return QStringLiteral("CDV");
    if (f.id == DvdHD)
        return QStringLiteral("DVD HD");
    if (f.id == BluRay) {
        QString t = QStringLiteral("Blu-Ray");
        if (f.en4K)
            t += QStringLiteral(" 4K");
        if (f.en3D)
            t += QStringLiteral(" 3D");
        return t;
    }
    return QStringLiteral("DVD");
}

QString drapeau(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// The rows of support `numero` of a kind, in their order: title and order (0 when empty).
struct Place
{
    QString titre;
    // 0 stands for a blank order. The display functions show it as 1, and RenumeroteSupport gives
    // it a real place when it starts from 0.
    int ordre = 0;
};

QList<Place> placesDuSupport(Dao::Database &db, const QString &id, int numero)
{
    QList<Place> r;
    // 0 means "no number", so films without one are never treated as sharing a support.
    if (numero == 0)
        return r;
    const Genre &g = GenreDe(id);
    // The id filter is needed beside the number because several kinds can keep their numbers in
    // `numdvd`. The title breaks ties between equal orders, which keeps renumbering repeatable.
    auto rs = db.openRecordset(QStringLiteral("SELECT titre, ordre FROM k7 WHERE [%1] = ? AND %2 ORDER BY ordre, titre")
                                   .arg(ColonneDe(id), filtreIds(g)),
                               Dao::RecordsetType::Snapshot, {numero});
    for (; !rs->eof(); rs->moveNext()) {
        const cv::Value o = rs->value(QStringLiteral("ordre"));
        r.push_back({Basic::Trim(rs->value(QStringLiteral("titre")).toString()), o.isBlank() ? 0 : int(o.toLongLong())});
    }
    return r;
}

bool memeTitre(const QString &a, const QString &b)
{
    return QString::compare(Basic::Trim(a), Basic::Trim(b), Qt::CaseInsensitive) == 0;
}

void refuse(const QString &texte, int style, const QString &titre, QWidget *parent, Resultat &r)
{
    // Fills in the message alone; `enregistre` keeps its value, and the caller still has to return
    // `r` itself.
    r.message = texte;
    Dialogues::MsgBox(texte, style, titre, parent);
}

void ecrisLigne(Dao::Recordset &rs, const FicheSupport &f)
{
    // The recordset must already be in addNew or edit, and the caller has to call update
    // afterwards: nothing is stored here.
    const bool disque = EstDisque(f.id);
    const bool k7 = EstK7(f.id);
    const QString colonne = ColonneDe(f.id);
    rs.setValue(QStringLiteral("titre"), f.titre);
    rs.setValue(QStringLiteral("id"), f.id);
    // Every numbering column is written, so a row has at most one number: DVD n° 12 puts 12 in
    // `numdvd` and 0 in the other four. Without the zeros, a former number would stay taken in its
    // old column.
    for (const QString &c : ColonnesNumero())
        rs.setValue(c, c == colonne ? f.numero : 0);
    rs.setValue(QStringLiteral("zone"), QString::number(disque ? f.zone : 0));
    rs.setValue(QStringLiteral("source"), QString::number(f.source));
    rs.setValue(QStringLiteral("stereo"), QString::number(f.stereo));
    rs.setValue(QStringLiteral("ld"), QString::number(k7 ? f.ld : 0));
    rs.setValue(QStringLiteral("formats"), QString::number(f.formats));
    rs.setValue(QStringLiteral("system"), QString::number(f.systeme));
    rs.setValue(QStringLiteral("type_k7"), k7 ? f.typeK7.trimmed() : QString());
    rs.setValue(QStringLiteral("prix"), f.prix.trimmed());
    rs.setValue(QStringLiteral("achat"), f.achat);
    rs.setValue(QStringLiteral("repaint"), drapeau(f.repaint));
    if (disque) {
        rs.setValue(QStringLiteral("Bonus1"), f.bonus1.trimmed());
        rs.setValue(QStringLiteral("Bonus2"), f.bonus2.trimmed());
        rs.setValue(QStringLiteral("soustitres"), f.soustitres);
        // Notes outside 0 to 10 are brought to the nearest end: 14 is stored as "10".
        rs.setValue(QStringLiteral("notec"), QString::number(std::clamp(f.notec, 0, 10)));
        rs.setValue(QStringLiteral("coffret"), f.coffret);
        rs.setValue(QStringLiteral("coffret_nb"), f.coffretNb.trimmed().isEmpty() ? QStringLiteral("1") : f.coffretNb.trimmed());
        rs.setValue(QStringLiteral("face"), f.face);
        rs.setValue(QStringLiteral("en3D"), drapeau(f.id == BluRay && f.en3D));
        // An ordinary DVD skips this column, so whatever the row holds there is left in place; on
        // an HD DVD it is forced to "0".
        if (f.id != Dvd)
            rs.setValue(QStringLiteral("en4K"), drapeau(f.id == BluRay && f.en4K));
    } else {
        rs.setValue(QStringLiteral("en3D"), QStringLiteral("0"));
    }
    // Tapes and video CDs have no box set or side, so neutral values replace anything the sheet
    // carries.
    if (k7 || EstCdv(f.id)) {
        rs.setValue(QStringLiteral("coffret"), QStringLiteral("0"));
        rs.setValue(QStringLiteral("coffret_nb"), QStringLiteral("1"));
        rs.setValue(QStringLiteral("face"), QStringLiteral("0"));
    }
    // A tape does not touch `langues`.
    if (!k7)
        rs.setValue(QStringLiteral("langues"), f.langues);
    // Stored orders start at 1. For a video CD the column is left unwritten.
    if (GenreDe(f.id).avecOrdre)
        rs.setValue(QStringLiteral("ordre"), std::max(f.ordre, 1));
    // A purchase text that is no date leaves the stored count as it was.
    if (const QString s = SecondesAchat(f.achat); !s.isEmpty())
        rs.setValue(QStringLiteral("dtajout"), s);
}

// The film's row of the kind on a dynaset, or no current record.
std::unique_ptr<Dao::Recordset> ligneDuFilm(Dao::Database &db, const QString &titre, const Genre &g)
{
    // A film can have several rows in `k7`, one for each kind it owns, so the loop looks for one
    // whose id belongs to this kind. Both K7 ids match the same kind, so changing a tape from K7VF
    // to K7VO edits its row instead of adding a second one. The title must arrive trimmed, as both
    // callers pass it.
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM k7 WHERE titre = ?"), Dao::RecordsetType::Dynaset,
                               {titre});
    while (!rs->eof() && !g.ids.contains(Basic::Trim(rs->value(QStringLiteral("id")).toString())))
        rs->moveNext();
    return rs;
}

} // namespace

QString NomSupport(const QString &id)
{
    if (EstK7(id))
        return QStringLiteral("K7");
    if (EstCdv(id))
        return QStringLiteral("CDV");
    if (id == DvdHD)
        return QStringLiteral("DVD HD");
    if (id == BluRay)
        return QStringLiteral("Blu-Ray");
    return QStringLiteral("DVD");
}

QString TitreVerification()
{
    return QStringLiteral("Vérification support");
}

const Genre &GenreDe(const QString &id)
{
    if (EstK7(id))
        return GenreK7;
    if (EstCdv(id))
        return GenreCdv;
    if (id == DvdHD)
        return GenreDvdHD;
    if (id == BluRay)
        return GenreBluRay;
    // An unknown id stops a debug build here; where assertions are disabled it is handled as an
    // ordinary DVD.
    Q_ASSERT(id == Dvd);
    return GenreDvd;
}

QString ColonneDe(const QString &id)
{
    if (EstK7(id))
        return QStringLiteral("num");
    if (EstCdv(id))
        return QStringLiteral("numcdv");
    // The column of these two is not fixed: their numbers sit in `numdvd` until
    // PasseEnSerieSeparee moves them to a column of their own, so ColonneNumero is asked each
    // time.
    if (id == DvdHD || id == BluRay)
        return ColonneNumero(short(id.toInt()));
    return QStringLiteral("numdvd");
}

const QStringList &ColonnesNumero()
{
    // This list drives the zeroing in ecrisLigne and the check in NumeroAutomatique. A numbering
    // column missing from it would keep old numbers when a film changes support.
    static const QStringList c{QStringLiteral("num"), QStringLiteral("numcdv"), QStringLiteral("numdvd"),
                               QStringLiteral("numdvdhd"), QStringLiteral("numdvdbr")};
    return c;
}

FicheSupport FicheSupport::Nouvelle(const QString &titre, const QString &id)
{
    FicheSupport f;
    f.titre = Basic::Trim(titre);
    f.id = id;
    f.achat = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (EstK7(id)) {
        f.stereo = 5; // "Mono"
        return f;
    }
    if (EstCdv(id)) {
        f.langues = QStringLiteral("00"); // a video CD carries one language: French
        return f;
    }
    // Two digits for each language: "0001" stands for items 0 and 1, as ItemsLangues decodes it.
    f.langues = QStringLiteral("0001");
    f.soustitres = QStringLiteral("00");
    f.stereo = 1;
    if (id == Dvd) {
        f.formats = 1;
        f.systeme = 1;
        f.zone = 2;
    } else {
        // Blu-ray starts with zone 2 and HD DVD with 0; neither gets the format and system preset
        // of an ordinary DVD.
        f.zone = id == BluRay ? 2 : 0;
    }
    return f;
}

std::optional<FicheSupport> LitSupport(Dao::Database &db, const QString &titre, const QString &id)
{
    const Genre &g = GenreDe(id);
    auto rs = ligneDuFilm(db, Basic::Trim(titre), g);
    if (rs->eof())
        return std::nullopt;
    // Columns that are null keep the defaults of the id asked for, so a partly filled row still
    // gives a complete sheet.
    FicheSupport f = FicheSupport::Nouvelle(titre, id);
    auto texte = [&](const char *c, const QString &defaut) {
        const cv::Value v = rs->value(QLatin1String(c));
        return v.isNull() ? defaut : Basic::Trim(v.toString());
    };
    auto nombre = [&](const char *c, int defaut) {
        const cv::Value v = rs->value(QLatin1String(c));
        bool ok = false;
        const int n = Basic::Trim(v.toString()).toInt(&ok);
        // A text that is no number falls back like a null one: "abc" in `zone` leaves the default
        // zone.
        return v.isNull() || !ok ? defaut : n;
    };
    // The row may carry the other id of the same kind: asking for K7VF can return a K7VO sheet.
    // This must come before the number is read, since the column depends on the id really stored.
    f.id = texte("id", id);
    f.numero = nombre(ColonneDe(f.id).toLatin1().constData(), 0);
    f.ordre = nombre("ordre", 1);
    f.zone = nombre("zone", f.zone);
    f.source = nombre("source", f.source);
    f.stereo = nombre("stereo", f.stereo);
    f.ld = nombre("ld", f.ld);
    f.formats = nombre("formats", f.formats);
    f.systeme = nombre("system", f.systeme);
    f.typeK7 = texte("type_k7", f.typeK7);
    f.prix = texte("prix", f.prix);
    f.achat = texte("achat", f.achat);
    f.bonus1 = texte("Bonus1", f.bonus1);
    f.bonus2 = texte("Bonus2", f.bonus2);
    f.langues = texte("langues", f.langues);
    f.soustitres = texte("soustitres", f.soustitres);
    f.coffret = texte("coffret", f.coffret);
    f.coffretNb = texte("coffret_nb", f.coffretNb);
    f.face = texte("face", f.face);
    // These three flags are true for exactly "1"; null or another text reads as false.
    f.repaint = texte("repaint", QString()) == QLatin1String("1");
    f.en3D = texte("en3D", QString()) == QLatin1String("1");
    f.en4K = texte("en4K", QString()) == QLatin1String("1");
    f.notec = nombre("notec", f.notec);
    f.dtajout = texte("dtajout", QString());
    return f;
}

QList<PlaceSupport> PlacesDuGenre(Dao::Database &db, const QString &id, bool parTitre)
{
    QList<PlaceSupport> r;
    const QString colonne = ColonneDe(id);
    // Only numbered supports are listed. By number, the films of one support follow each other in
    // their order; by title, the number merely separates rows with the same title.
    auto rs = db.openRecordset(QStringLiteral("SELECT [%1], ordre, titre FROM k7 WHERE [%1] > 0 AND %2 ORDER BY %3")
                                   .arg(colonne, filtreIds(GenreDe(id)),
                                        parTitre ? QStringLiteral("titre, [%1], ordre").arg(colonne)
                                                 : QStringLiteral("[%1], ordre, titre").arg(colonne)),
                               Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const cv::Value o = rs->field(1).value();
        // A blank or zero order is reported as 1, the lowest order ecrisLigne stores.
        r.push_back({int(rs->field(0).value().toLongLong()), o.isBlank() || o.toLongLong() == 0 ? 1 : int(o.toLongLong()),
                     Basic::Trim(rs->field(2).value().toString())});
    }
    return r;
}

QString OrdreAffiche(const QString &id, int ordre)
{
    // Place 3 is shown as "03" on an HD DVD or Blu-ray and as "3" elsewhere, so the two-digit
    // places of a Blu-ray, up to 12, line up.
    return id == DvdHD || id == BluRay ? QStringLiteral("%1").arg(ordre, 2, 10, QLatin1Char('0')) : QString::number(ordre);
}

QStringList FilmsDuSupport(Dao::Database &db, const QString &id, int numero)
{
    QStringList r;
    // Number 0 gives an empty list, through placesDuSupport. A line reads like "03 - Title".
    for (const Place &p : placesDuSupport(db, id, numero))
        r << OrdreAffiche(id, p.ordre == 0 ? 1 : p.ordre) + QStringLiteral(" - ") + p.titre;
    return r;
}

std::optional<QDate> DateAchat(const QString &texte)
{
    const QString t = texte.trimmed();
    // A full date is tried first; only a text that fails is read as one word and a four-digit
    // year.
    if (auto d = Basic::DateStricte(t))
        return d;
    static const QRegularExpression moisAnnee(QStringLiteral("^(\\S+)\\s+(\\d{4})$"));
    const auto m = moisAnnee.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    const int mois = Basic::MoisNumero(m.captured(1));
    if (mois == 0)
        return std::nullopt;
    // A month with its year counts from the 1st: if MoisNumero returns 3 for the word, "mars 2004"
    // gives 1 March 2004.
    return QDate(m.captured(2).toInt(), mois, 1);
}

QString SecondesAchat(const QString &texte)
{
    const auto d = DateAchat(texte);
    // Counted from midnight, local time, of the purchase day. The empty text means "no date", and
    // both save functions then leave `dtajout` alone.
    return d ? QString::number(Basic::Horodatage(QDateTime(*d, QTime(0, 0)))) : QString();
}

std::optional<int> NumeroSaisi(const QString &texte)
{
    const QString t = texte.trimmed();
    // Three outcomes to keep apart: a blank entry is 0, meaning no number; an unusable one is
    // nullopt; anything else is the number, so "007" gives 7.
    if (t.isEmpty())
        return 0;
    // Five plain digits at most: this refuses signs and inner blanks, and keeps toInt far from
    // overflow before the upper limit is tested.
    static const QRegularExpression chiffres(QStringLiteral("^[0-9]{1,5}$"));
    if (!chiffres.match(t).hasMatch())
        return std::nullopt;
    const int n = t.toInt();
    if (n > NumeroMaximum)
        return std::nullopt;
    return n;
}

QString CodeLangues(const QList<int> &items)
{
    QString r;
    // Items must lie between 0 and 99: {0, 12} gives "0012", while a three-digit item would shift
    // all the pairs after it.
    for (int i : items)
        r += QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return r;
}

QList<int> ItemsLangues(const QString &code)
{
    QList<int> r;
    // Reads whole pairs, so an odd last character is ignored. Pairs that are not numbers and
    // repeated items are skipped: "000100" gives 0 and 1.
    for (int i = 0; i + 1 < code.size(); i += 2) {
        bool ok = false;
        const int n = code.mid(i, 2).toInt(&ok);
        if (ok && !r.contains(n))
            r << n;
    }
    return r;
}

int NumeroAutomatique(Dao::Database &db, const QString &colonne, QWidget *parent)
{
    // The column name is put into the query as text, so it has to be one of the known columns.
    Q_ASSERT(ColonnesNumero().contains(colonne));
    std::vector<std::optional<qint64>> numeros;
    // No id filter here: kinds sharing a column also share its series, and a number used by one
    // must not be given to the other.
    auto rs = db.openRecordset(QStringLiteral("SELECT [%1] FROM k7 ORDER BY [%1]").arg(colonne),
                               Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const cv::Value v = rs->field(0).value();
        numeros.push_back(v.isBlank() ? std::nullopt : std::optional<qint64>(v.toLongLong()));
    }
    // An empty table, or a blank in last position, starts the series at 1.
    if (numeros.empty() || !numeros.back())
        return 1;
    const qint64 dernier = *numeros.back() + 1;
    if (dernier > 1) {
        bool demande = false;
        for (size_t i = 0; i + 1 < numeros.size(); ++i) {
            const auto n = numeros[i];
            const auto m = numeros[i + 1];
            // Skips neighbours with the same number (films on one support, or several rows at 0)
            // and consecutive numbers. What remains is a gap.
            if (!n || !m || *m <= *n + 1)
                continue;
            // With 0, 1, 2, 5 the next number is 6 and the gap follows 2. The general question is
            // asked once, at the first gap; a No leads straight to 6. After a Yes, 3 is offered,
            // and 4 is not, because one number is proposed per gap; each refusal moves on to the
            // next gap.
            if (!demande) {
                demande = true;
                if (Dialogues::MsgBox(QStringLiteral("Certains numéros ne sont plus attribués. Souhaitez-vous les ré-attribuer ?"),
                                      Dialogues::vbYesNo | Dialogues::vbQuestion, TitreNumerotation, parent)
                    != Dialogues::vbYes)
                    break;
            }
            if (Dialogues::MsgBox(QStringLiteral("Le n°%1 est actuellement disponible. Souhaitez-vous l'utiliser ?").arg(*n + 1),
                                  Dialogues::vbYesNo | Dialogues::vbQuestion, TitreNumerotation, parent)
                == Dialogues::vbYes)
                return int(*n + 1);
        }
    }
    // 0 tells the caller that the series has reached its maximum; Enregistre turns it into a
    // refusal.
    return dernier > NumeroMaximum ? 0 : int(dernier);
}

QString MessageEnregistrement(const QString &id, int numero, int ordre)
{
    QString m = QStringLiteral("Enregistrement ") + motMessage(id);
    if (numero != 0)
        m += QStringLiteral(" n° ") + QString::number(numero);
    m += QStringLiteral(" terminé avec succès.");
    // The order is announced for discs only, although tapes store one too.
    if (EstDisque(id))
        m += QStringLiteral("\nN° d'ordre sur le support : ") + QString::number(ordre);
    return m;
}

void RenumeroteSupport(Dao::Database &db, const QString &id, int numero, int depart, const QString &titre)
{
    if (numero == 0)
        return;
    const Genre &g = GenreDe(id);
    int prochain = depart;
    // The places are read in full before the first UPDATE, so the changes do not affect the loop.
    // No transaction is opened here; Enregistre calls this inside its own.
    for (const Place &p : placesDuSupport(db, id, numero)) {
        // Films placed before `depart` and the film being saved keep their order. The others get
        // `depart` + 1 and up: with A1, B2, C3 and `depart` 2, A stays, B becomes 3 and C 4,
        // leaving 2 free. With `depart` 0 the films are simply numbered from 1 without gaps.
        if (memeTitre(p.titre, titre) || p.ordre < depart)
            continue;
        db.execute(QStringLiteral("UPDATE k7 SET ordre = ? WHERE titre = ? AND [%1] = ? AND %2")
                       .arg(ColonneDe(id), filtreIds(g)),
                   {++prochain, p.titre, numero}, Dao::FailOnError);
    }
}

Resultat Enregistre(const Demande &demande, QWidget *parent)
{
    Resultat r;
    FicheSupport f = demande.fiche;
    // The current film decides the title, whatever the sheet contains.
    f.titre = Basic::Trim(TitreEnCours);
    const Genre &g = GenreDe(f.id);
    if (!BaseFilms || !BaseEnEcriture) {
        refuse(QStringLiteral("La base est ouverte en lecture seule : le support n'est pas enregistré."),
               Dialogues::vbExclamation, TitreEnregistrement, parent, r);
        return r;
    }
    // A tape may be saved without a number; discs and video CDs may not, unless automatic
    // numbering is on.
    if (!demande.automatique && f.numero == 0 && (EstDisque(f.id) || EstCdv(f.id))) {
        refuse(QStringLiteral("ATTENTION, la 'numérotation automatique' du support est désactivée et vous n'avez pas "
                              "entré de n° personnalisé.\nVous devez soit activer la numérotation automatique soit "
                              "entrer un numéro personnalisé."),
               Dialogues::vbExclamation, QStringLiteral("Numérotation du support"), parent, r);
        return r;
    }
    if (f.numero < 0 || f.numero > NumeroMaximum) {
        refuse(QStringLiteral("Le numéro du support doit être compris entre 1 et %1.").arg(NumeroMaximum),
               Dialogues::vbExclamation, QStringLiteral("Numérotation du support"), parent, r);
        return r;
    }
    if (f.achat.trimmed().isEmpty())
        f.achat = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    f.achat = f.achat.trimmed();

    Dao::Database &db = *BaseFilms;
    try {
        if (demande.automatique) {
            // Asks its questions before the transaction begins, so the base is not held while a
            // dialog is open.
            f.numero = NumeroAutomatique(db, ColonneDe(f.id), parent);
            if (f.numero == 0) {
                refuse(QStringLiteral("Tous les numéros de support jusqu'à %1 sont pris : entrez un numéro libre.")
                           .arg(NumeroMaximum),
                       Dialogues::vbExclamation, TitreNumerotation, parent, r);
                return r;
            }
            // A number given automatically is used by no other film in that column, so the film
            // comes first on it.
            f.ordre = 1;
        } else if (f.numero != 0) {
            const QList<Place> places = placesDuSupport(db, f.id, f.numero);
            const auto present = std::find_if(places.begin(), places.end(),
                                              [&](const Place &p) { return memeTitre(p.titre, f.titre); });
            // `present` tells whether the film is already on this support. If so, saving it again
            // is no conflict, even where one film is the limit.
            if (g.limite == 1 && !places.isEmpty() && present == places.end()) {
                refuse(QStringLiteral("Un film est déjà référencé avec ce numéro !"), Dialogues::vbExclamation,
                       TitreVerification(), parent, r);
                return r;
            }
            // A DVD with 4 films refuses a fifth but still accepts changes to one of its four.
            if (places.size() >= g.limite && present == places.end()) {
                const QString texte =
                    EstDisque(f.id) ? QStringLiteral("Le %1 n°%2 comporte déjà %3 Films.\nMerci de sélectionner un autre n° de %1.")
                                          .arg(NomSupport(f.id))
                                          .arg(f.numero)
                                          .arg(g.limite)
                                    : QStringLiteral("%1 Films maximum sur un support !").arg(g.limite);
                refuse(texte, Dialogues::vbExclamation, TitreVerification(), parent, r);
                return r;
            }
            if (demande.ordreImpose)
                f.ordre = std::clamp(f.ordre, 1, int(places.size()) + (present == places.end() ? 1 : 0));
            else if (present != places.end())
                f.ordre = present->ordre > 0 ? present->ordre : std::max(demande.ordreAvant, 1);
            else
                f.ordre = int(places.size()) + 1;
        } else if (!demande.ordreImpose) {
            f.ordre = std::max(demande.ordreAvant, 1);
        }

        Dao::Transaction t(db);
        if (g.avecOrdre) {
            // The former support closes up without the film; a chosen place is made free.
            if (demande.numeroAvant != 0 && demande.numeroAvant != f.numero)
                RenumeroteSupport(db, f.id, demande.numeroAvant, 0, f.titre);
            if (demande.ordreImpose && f.numero != 0) {
                // Two passes are needed: the first numbers the other films from 1 without gaps,
                // the second shifts those from the chosen place on. To put C first among A1, B2,
                // C3, the first pass keeps A1 and B2, the second makes them A2 and B3, and C is
                // then written with 1.
                RenumeroteSupport(db, f.id, f.numero, 0, f.titre);
                RenumeroteSupport(db, f.id, f.numero, f.ordre, f.titre);
            }
        }
        // Looks the row up by kind, not by exact id, so a film keeps one row per kind.
        auto rs = ligneDuFilm(db, f.titre, g);
        if (rs->eof())
            rs->addNew();
        else
            rs->edit();
        ecrisLigne(*rs, f);
        rs->update();

        // The film's flag, `vu` and stamp follow the written row.
        const QString valeurDrapeau = (f.id == K7VO || f.id == CdvVO) ? QStringLiteral("2") : QStringLiteral("1");
        db.execute(QStringLiteral("UPDATE movie SET [%1] = ?, dtmodif = ?, dtmodiftxt = ? WHERE titre = ?").arg(g.drapeau),
                   {valeurDrapeau, TexteHorodatage(QDateTime::currentDateTime()), motMarque(f), f.titre},
                   Dao::FailOnError);
        // The count belongs to the UPDATE just above, so it must be read before the next one.
        // Throwing skips the commit, which also gives up the row and the renumbering.
        if (db.recordsAffected() == 0)
            throw cv::Error(3021, QStringLiteral("Le film « %1 » n'est plus dans la base.").arg(f.titre));
        // Unlike the DivX save, a null or empty `vu` is left as it is; only a value other than "1"
        // takes the setting.
        db.execute(QStringLiteral("UPDATE movie SET vu = ? WHERE titre = ? AND vu IS NOT NULL AND vu <> '' AND vu <> '1'"),
                   {drapeau(VuNouveauSupport), f.titre}, Dao::FailOnError);
        t.commit();
    } catch (const cv::Error &e) {
        refuse(QStringLiteral("Le support n'a pas été enregistré : %1 (erreur %2).").arg(e.description()).arg(e.number()),
               Dialogues::vbCritical, TitreEnregistrement, parent, r);
        return r;
    }
    // The main program's film record shows the new flag and stamp: read the row again.
    if (RsFilms && !RsFilms->eof() && !RsFilms->bof())
        RsFilms->setBookmark(RsFilms->bookmark());
    r.enregistre = true;
    r.numero = f.numero;
    // Kinds without an order report 0, whatever value the sheet was given on the way.
    r.ordre = g.avecOrdre ? f.ordre : 0;
    r.message = MessageEnregistrement(f.id, f.numero, f.ordre);
    SupportsModifies = true;
    Dialogues::MsgBox(r.message, Dialogues::vbInformation, TitreEnregistrement, parent);
    return r;
}

void PasseEnSerieSeparee(Dao::Database &db, const QString &id, bool garderNumeros)
{
    Q_ASSERT(id == DvdHD || id == BluRay);
    // Returns without a word when the base is read-only; ProcNumSeparee makes the same test before
    // asking anything.
    if (!BaseEnEcriture)
        return;
    const QString propre = id == DvdHD ? QStringLiteral("numdvdhd") : QStringLiteral("numdvdbr");
    struct Ligne
    {
        QString titre;
        qint64 numdvd;
    };
    std::vector<Ligne> lignes;
    {
        // Sorting by number puts films of the same disc side by side, which the renumbering below
        // depends on. The rows are copied and the recordset closed before the updates start.
        auto rs = db.openRecordset(QStringLiteral("SELECT titre, numdvd FROM k7 WHERE id = ? ORDER BY numdvd, ordre"),
                                   Dao::RecordsetType::Snapshot, {id});
        for (; !rs->eof(); rs->moveNext()) {
            const cv::Value n = rs->value(QStringLiteral("numdvd"));
            lignes.push_back({rs->value(QStringLiteral("titre")).toString(), n.isBlank() ? 0 : n.toLongLong()});
        }
    }
    Dao::Transaction t(db);
    qint64 precedent = 0;
    qint64 nouveau = 0;
    for (const Ligne &l : lignes) {
        // A disc that had no number keeps none.
        qint64 numero = 0;
        if (l.numdvd > 0) {
            // The counter advances only when the old number changes, so films sharing a disc stay
            // together. Old numbers 0, 3, 3, 7 become 0, 1, 1, 2, or stay 0, 3, 3, 7 if the user
            // keeps them.
            if (l.numdvd != precedent)
                ++nouveau;
            precedent = l.numdvd;
            numero = garderNumeros ? l.numdvd : nouveau;
        }
        // Setting `numdvd` to 0 in the same statement keeps the rule of one number per row and
        // frees the old number for the DVD series.
        db.execute(QStringLiteral("UPDATE k7 SET [%1] = ?, numdvd = 0 WHERE titre = ? AND id = ?").arg(propre),
                   {numero, l.titre, id}, Dao::FailOnError);
    }
    t.commit();
}

bool ProcNumSeparee(const QString &id, QWidget *parent)
{
    if (!BaseEnEcriture || !BaseFilms)
        return false;
    const bool hd = id == DvdHD;
    const QString mot = hd ? QStringLiteral("DVD HD") : QStringLiteral("Blu-Ray");
    const QString titre = QStringLiteral("Numérotation séparée des ") + mot;
    using namespace Dialogues;
    // Nothing is written until three questions have been answered, and the second button is the
    // default in each.
    if (MsgBox(QStringLiteral("Actuellement la numérotation des ") + mot + QStringLiteral(" est incluse dans celle des DVD")
                   + (hd ? QStringLiteral(" normaux") : QString()) + QStringLiteral(". ")
                   + QStringLiteral("Vous pouvez activer une numérotation propre et exclusive aux ") + mot
                   + QStringLiteral(" et selon votre choix, vous pourrez garder vos numéros actuels ou les renuméroter.")
                   + QStringLiteral("\n\nDésirez-vous activer cette numérotation séparée ?"),
               vbYesNo | vbInformation | vbDefaultButton2, titre, parent)
        != vbYes)
        return false;
    const int garder = MsgBox(QStringLiteral("Voulez-vous garder vos numéros de ") + mot + QStringLiteral(" actuels ?\n")
                                  + QStringLiteral("Si vous répondez 'Non', les ") + mot
                                  + QStringLiteral(" seront renumérotés à partir du n°1."),
                              vbYesNoCancel | vbQuestion | vbDefaultButton2, titre, parent);
    // Yes and No both continue here, as they only choose between keeping and renumbering; Cancel
    // alone gives up.
    if (garder == vbCancel)
        return false;
    if (MsgBox(QStringLiteral("Confirmez-vous l'activation de la numérotation séparée ?\n")
                   + QStringLiteral("Dès la confirmation, la numérotation séparée sera activée."),
               vbYesNo | vbQuestion | vbDefaultButton2, titre, parent)
        != vbYes)
        return false;
    try {
        PasseEnSerieSeparee(*BaseFilms, id, garder == vbYes);
    } catch (const cv::Error &e) {
        MsgBox(QStringLiteral("La numérotation séparée n'a pas été activée : %1 (erreur %2).").arg(e.description()).arg(e.number()),
               vbCritical, titre, parent);
        return false;
    }
    // Reached only after the move is committed. The flags must follow the data, so they stay as
    // they were when the user declines or the base refuses.
    LitSeries();
    return true;
}

void LitSeries()
{
    // Both flags are worked out again through SeriePropre instead of being switched by hand, so
    // this can be called at any time.
    NumBluRaySepares = SeriePropre(1);
    NumDVDHDSepares = SeriePropre(2);
}

} // namespace Videotheque::supports
