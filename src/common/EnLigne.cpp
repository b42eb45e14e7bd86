/*
 * Runs the online check at start-up and interprets what the server's pages say. Each load first
 * sets UrlWeb and TypePageServeur, because LitPageMaj uses the latter to decide how to read the
 * text that arrives. Results live in shared variables and partly in the settings, which supply the
 * previous film count, the date and the version to ignore at the next start. One deadline is
 * passed through the whole check, so a silent server does not hold up each page in turn.
 */
#include "EnLigne.h"

#include "Basic.h"
#include "Dialogues.h"
#include "PageWeb.h"
#include "Secrets.h"
#include "ServicesWeb.h"
#include "Telechargement.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace Videotheque {

namespace {

const QString MarqueTotal = QStringLiteral("Total : ");
const QString MarqueDate = QStringLiteral("Date : ");

// A page of the daily check gets the page window's whole bound, whatever the start-up's
// look-ups before it took; once their silence has run out the page is not asked, and the user
// is told once that the server does not answer. True when the server answered.
bool ChargePageDuJour(const Echeance &echeance)
{
    if (!echeance.depassee())
        return ChargePageServeur(DelaiPageMs, echeance);
    if (echeance.avertit())
        Dialogues::MsgBox(MessageTimeoutPage, Dialogues::vbCritical, QStringLiteral("Cinaria Velta"));
    return false;
}

// Rounds to the nearest whole number, a half going to the even neighbour by default (2.5 gives 2).
// The clamp comes before the conversion because converting an out-of-range double to an integer is
// undefined.
qint32 Arrondi(double valeur)
{
    return qint32(std::clamp(std::nearbyint(valeur), -2147483648.0, 2147483647.0));
}

} // namespace

void VerifieEnLigne(const Echeance &echeance)
{
    const cv::RegKey cle = Secrets::CleReglages();
    const QString jour = cle.value(QStringLiteral("WebOnLine"));
    JourVerifEnLigne = jour.isEmpty() ? 0 : Arrondi(Basic::Val(jour.trimmed()));
    if (Basic::NumeroJour() > qint64(JourVerifEnLigne) + 1) {
        ChargeListeMaj(echeance);
        ChargeDerniereVersion(echeance);
        MajAdressesSiteFilms(echeance);
        MajReglagesTMDB(echeance);
        return;
    }
    // No page is loaded on this path: the count and date come from the last successful reading,
    // and the server is taken as reachable without being asked.
    WebNbFilms = cle.value(QStringLiteral("WebNbFilms"));
    WebDerMaj = cle.value(QStringLiteral("WebDerMaj"));
    ServeurAccessible = true;
}

void ChargeListeMaj(const Echeance &echeance)
{
    UrlWeb = AvecHorodatage(AdresseServeur + QStringLiteral("data/listemaj.htm"));
    TypePageServeur = PageListeMaj;
    // Past the deadline no page will be requested, so a flag left true earlier must not let today
    // be recorded as checked.
    if (echeance.depassee())
        ServeurAccessible = false;
    if (ChargePageDuJour(echeance))
        echeance.repond();
    // Written after the load, since it depends on the outcome; "0" makes the next start try again.
    Secrets::CleReglages().setValue(QStringLiteral("WebOnLine"),
                                    ServeurAccessible ? QString::number(Basic::NumeroJour())
                                                      : QStringLiteral("0"));
}

bool LitPageMaj(const QString &texte)
{
    if (TypePageServeur == PageDerniereVersion) {
        DerniereVersion = texte.trimmed();
        return true;
    }
    if (TypePageServeur != PageListeMaj)
        return false;
    // Cleared before the markers are checked, so a page that is not the update list leaves the
    // blocks empty while the count and date keep their values.
    for (int i = 1; i <= LignesListeMajMax; ++i)
        LignesListeMaj[i].clear();
    const qsizetype total = texte.indexOf(MarqueTotal);
    const qsizetype date = texte.indexOf(MarqueDate);
    // A page without its markers (or with them out of order) is not the update list.
    if (total < 0 || date < 0 || date < total)
        return false;
    // The count stands between the two markers with the page's line breaks around it.
    WebNbFilms = texte.mid(total + MarqueTotal.size(), date - total - MarqueTotal.size()).trimmed();
    // Exactly the ten characters of a date: "Total : 1250 Date : 17/12/2026" gives the count
    // "1250" and the date "17/12/2026".
    WebDerMaj = texte.mid(date + MarqueDate.size(), 10);
    qsizetype debut = date;
    // Each block runs from its marker to the next one and the last takes the rest of the text. A
    // missing next marker gives -1, which ends the loop; blocks past the thirtieth are dropped.
    for (int slot = 1; slot <= LignesListeMajMax && debut >= 0; ++slot) {
        const qsizetype suivant = texte.indexOf(MarqueDate, debut + MarqueDate.size());
        LignesListeMaj[slot] = suivant < 0 ? texte.mid(debut) : texte.mid(debut, suivant - debut);
        debut = suivant;
    }
    ServeurAccessible = true;
    // Must run before the new count is stored below: it compares with the setting, and would
    // otherwise find the count equal to itself.
    CompteNouveauxFilmsWeb();
    const QString &premier = LignesListeMaj[1];
    // Takes the number after the last colon of the newest block, in place of the difference just
    // computed, held within 16 bits.
    NbNouveauxFilmsWeb = qint16(std::clamp(Arrondi(Basic::Val(premier.mid(premier.lastIndexOf(QLatin1Char(':')) + 1).trimmed())),
                                           qint32(-32768), qint32(32767)));
    const cv::RegKey cle = Secrets::CleReglages();
    cle.setValue(QStringLiteral("WebNbFilms"), WebNbFilms);
    cle.setValue(QStringLiteral("WebDerMaj"), WebDerMaj);
    return true;
}

void CompteNouveauxFilmsWeb()
{
    const double stocke = Basic::Val(Basic::Trim(Secrets::CleReglages().value(QStringLiteral("WebNbFilms"))));
    if (stocke > 0)
        WebNbFilmsPrecedent = Arrondi(stocke);
    NouveauxFilmsWeb = false;
    // Without a stored count, as on a first run, there is nothing to compare with, so no film is
    // announced as new.
    if (!(stocke > 0))
        return;
    const double lu = Basic::Val(WebNbFilms.trimmed());
    // Stored 1200 and read 1215 give 15 new films; an equal or lower count leaves the flag false.
    if (lu > WebNbFilmsPrecedent) {
        NouveauxFilmsWeb = true;
        NbNouveauxFilmsWeb = qint16(std::clamp(Arrondi(lu - WebNbFilmsPrecedent), qint32(0), qint32(32767)));
    }
}

void ChargeDerniereVersion(const Echeance &echeance)
{
    const QString propre = VersionProgramme();
    UrlWeb = AvecHorodatage(AdresseServeur + QStringLiteral("data/derniereversion.htm"));
    TypePageServeur = PageDerniereVersion;
    if (ChargePageDuJour(echeance))
        echeance.repond();
    QString reference = Secrets::CleReglages().value(QStringLiteral("WebDerVer")).trimmed();
    // The reference becomes the newer of the program's version and the ignored one. An empty or
    // unreadable setting cannot be compared and counts as older, so the program's version is used.
    if (CompareVersions(propre, reference).value_or(1) > 0)
        reference = propre;
    const QString derniere = DerniereVersion.trimmed();
    // An unreadable latest version opens nothing. With program 2.79 and 2.80 ignored, 2.80 stays
    // silent and 2.81 opens the window.
    if (!derniere.isEmpty() && CompareVersions(derniere, reference).value_or(0) > 0 && OuvreFenetreMaj)
        OuvreFenetreMaj();
}

QDate DateServeur(const QString &texte)
{
    const QString t = texte.trimmed();
    // The forms differ in separator or in the place of the year, so a text fits one at most and
    // their order does not affect the result.
    for (const QString &forme : {QStringLiteral("dd/MM/yyyy"), QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy/MM/dd"),
                                 QStringLiteral("dd-MM-yyyy")}) {
        if (const QDate d = QDate::fromString(t, forme); d.isValid())
            return d;
    }
    return {};
}

QString DateServeurCourte(const QString &texte)
{
    const QDate d = DateServeur(texte);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : texte.trimmed();
}

QString VersionProgramme()
{
    const QStringList parties = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    // A missing or non-numeric part counts as 0: version "2.7" gives "2.70".
    auto partie = [&](int i) { return QString::number(parties.value(i).toInt()); };
    return partie(0) + QLatin1Char('.') + partie(1) + partie(2);
}

std::optional<int> CompareVersions(const QString &a, const QString &b)
{
    static const QRegularExpression forme(QStringLiteral("^\\d+(\\.\\d+)*$"));
    const QString ta = a.trimmed();
    const QString tb = b.trimmed();
    if (!forme.match(ta).hasMatch() || !forme.match(tb).hasMatch())
        return std::nullopt;
    const QStringList pa = ta.split(QLatin1Char('.'));
    const QStringList pb = tb.split(QLatin1Char('.'));
    // The shorter version is padded with "0" parts, so 2.7 and 2.7.0 are equal.
    for (qsizetype i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        // Leading zeros carry no weight; long parts compare by length first.
        QString xa = pa.value(i, QStringLiteral("0"));
        QString xb = pb.value(i, QStringLiteral("0"));
        while (xa.size() > 1 && xa.startsWith(QLatin1Char('0')))
            xa.remove(0, 1);
        while (xb.size() > 1 && xb.startsWith(QLatin1Char('0')))
            xb.remove(0, 1);
        // With leading zeros gone, more digits mean a larger number: "100" beats "99". No
        // conversion to an integer is made, so a part of any length compares without overflow.
        if (xa.size() != xb.size())
            return xa.size() < xb.size() ? -1 : 1;
        // At equal length, the text order of digits is their numeric order.
        if (const int c = xa.compare(xb); c != 0)
            return c < 0 ? -1 : 1;
    }
    return 0;
}

} // namespace Videotheque
