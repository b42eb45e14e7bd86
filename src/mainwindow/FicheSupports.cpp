#include "Fiche.h"

#include "FicheOutils.h"
#include "Form2.h"
#include "JetText.h"
#include "LibellesSupports.h"
#include "Series.h"

namespace Fiche {

using namespace detail;

namespace {

// A Blu-Ray flag as the record reads it: anything but "0" or "1" (Null included) is "0".
QString drapeauDisque(const cv::Value &v)
{
    const QString s = v.toString();
    return s == QLatin1String("1") || s == QLatin1String("0") ? s : QStringLiteral("0");
}

// Whether a support row's column is one the collection's counts read for that row: its own
// kind's number (a DVD HD's or Blu-Ray's in either column the settings may give it), and a
// Blu-Ray's flags. The other kinds' numbers are Null on most rows.
bool colonneComptee(const QString &code, const char *colonne)
{
    const QLatin1String c(colonne);
    if (code == QLatin1String("1") || code == QLatin1String("2"))
        return c == QLatin1String("num");
    if (code == QLatin1String("3") || code == QLatin1String("4"))
        return c == QLatin1String("numcdv");
    if (code == QLatin1String("5"))
        return c == QLatin1String("numdvd");
    if (code == QLatin1String("6"))
        return c == QLatin1String("numdvd") || c == QLatin1String("numdvdhd");
    if (code == QLatin1String("7"))
        return c == QLatin1String("numdvdbr") || c == QLatin1String("numdvd") || c == QLatin1String("en3D")
               || c == QLatin1String("en4K");
    return false;
}

// A support row as the record shows it: its Null numbers read 0, and on a Blu-Ray row a 3D or
// 4K flag other than "0" or "1" reads "0". On a writable base the row is given those values,
// in one write, the first time it is shown: the side bar's counts and the lists then read
// what the record shows. True when a value the collection's counts read changed (a recount
// is a pass over the whole collection: the others leave it alone); `reparations` following,
// the film's share of the counts is read before that write, whatever it changes.
bool normalise(Dao::Recordset &rs, Fiche::Reparations *reparations)
{
    const QString code = rs.value(QStringLiteral("id")).toString();
    std::vector<std::pair<QString, cv::Value>> corrections;
    bool compte = false;
    const auto corrige = [&](const char *colonne, cv::Value valeur) {
        corrections.emplace_back(QLatin1String(colonne), std::move(valeur));
        compte = compte || colonneComptee(code, colonne);
    };
    for (const char *colonne : {"num", "numcdv", "numdvd", "numdvdbr", "numdvdhd"})
        if (rs.value(QLatin1String(colonne)).isNull())
            corrige(colonne, 0);
    if (code == QLatin1String("7"))
        for (const char *colonne : {"en3D", "en4K"}) {
            const cv::Value v = rs.value(QLatin1String(colonne));
            if (v.isNull() || v.toString() != drapeauDisque(v))
                corrige(colonne, QStringLiteral("0"));
        }
    if (corrections.empty() || !Videotheque::BaseEnEcriture)
        return false;
    // Followed also when the counts do not read what changes: a write not followed has the
    // next change of the collection (a deletion) count it again.
    if (reparations && reparations->suivre
        && Form2::AvantChangement({Basic::Trim(rs.value(QStringLiteral("titre")).toString())}))
        reparations->suivies = true;
    rs.edit();
    for (const auto &[colonne, valeur] : corrections)
        rs.setValue(colonne, valeur);
    rs.update();
    return compte;
}

// Calls `lit` on the first row of `k7` of that title (trimmed) and CodeSupport, in the order
// of the index "titre", once `normalise` has mended it; false when there is none.
// `reparations`, when given, learns whether the mend changed what the collection's counts read.
bool premiereLigneK7(const QString &titre, const QString &code, const std::function<void(Dao::Recordset &)> &lit,
                     Fiche::Reparations *reparations)
{
    auto rs = base().openRecordset(QStringLiteral("k7"));
    if (rs->bof() && rs->eof())
        return false;
    const QString cherche = Basic::Trim(titre);
    rs->setIndex(QStringLiteral("titre"));
    rs->seek(QStringLiteral("="), {cherche});
    if (rs->noMatch())
        return false;
    for (; !rs->eof(); rs->moveNext()) {
        if (Dao::compareText(Basic::Trim(rs->value(QStringLiteral("titre")).toString()), cherche) != 0)
            return false;
        if (rs->value(QStringLiteral("id")).toString() == code) {
            if (normalise(*rs, reparations) && reparations)
                reparations->compte = true;
            lit(*rs);
            return true;
        }
    }
    return false;
}

bool drapeau(Dao::Recordset &rs, const char *nom)
{
    return texte(rs, nom) == QLatin1String("1");
}

} // namespace

QString ChercheNumSupport(const QString &titre, const QString &code, Reparations *reparations)
{
    struct Genre
    {
        const char *mot;
        QString colonne;
    };
    Genre genre;
    if (code == QLatin1String("1") || code == QLatin1String("2"))
        genre = {"K7", QStringLiteral("num")};
    else if (code == QLatin1String("3") || code == QLatin1String("4"))
        genre = {"CDV", QStringLiteral("numcdv")};
    else if (code == QLatin1String("5"))
        genre = {"DVD", QStringLiteral("numdvd")};
    else if (code == QLatin1String("6"))
        genre = {"DVD HD", Videotheque::ColonneNumero(6)};
    else if (code == QLatin1String("7"))
        genre = {"Blu-Ray", Videotheque::ColonneNumero(7)};
    else
        return {};
    QString resultat;
    premiereLigneK7(titre, code, [&](Dao::Recordset &rs) {
        // A Null number reads 0 (the row holds it unless the base is read-only).
        resultat = QLatin1String(genre.mot) + QStringLiteral(" n°") +
                   QString::number(rs.value(genre.colonne).toLongLong());
    }, reparations);
    return resultat;
}

void chercheDVDcopie(const QString &titre, Forms::PictureBox &icone, Reparations *reparations)
{
    bool copie = false;
    premiereLigneK7(titre, QStringLiteral("5"), [&](Dao::Recordset &rs) {
        const QString face = rs.value(QStringLiteral("face")).toString();
        copie = !face.isEmpty() && face != QLatin1String("0");
    }, reparations);
    icone.setPicture(detail::icone(copie ? QStringLiteral("dvdcopie") : QStringLiteral("dvd")));
}

void chercheDivXHD(const QString &titre, Forms::PictureBox &icone)
{
    using Videotheque::QualiteSuperieureAZero;
    auto rs = base().openRecordset(QStringLiteral("divx"));
    if (rs->bof() && rs->eof())
        return;
    rs->setIndex(QStringLiteral("divxtitre"));
    rs->seek(QStringLiteral("="), {Basic::Trim(titre)});
    if (rs->noMatch())
        return;
    const cv::Value hd = rs->value(QStringLiteral("hd"));
    const bool en4K = QualiteSuperieureAZero(rs->value(QStringLiteral("en4K")));
    if (!en4K && !QualiteSuperieureAZero(hd)) {
        icone.setPicture(detail::icone(QStringLiteral("divx")));
        return;
    }
    QString bulle = QStringLiteral("2160");
    if (en4K) {
        const bool leger = QualiteSuperieureAZero(rs->value(QStringLiteral("en4kLight")));
        icone.setPicture(detail::icone(leger ? QStringLiteral("divx4klight") : QStringLiteral("divx4K")));
        bulle = (leger ? QStringLiteral("4KLight ") : QStringLiteral("4K ")) + bulle;
    }
    if (QualiteSuperieureAZero(hd)) {
        static const std::array<const char *, 5> Lignes{"", "480", "720", "1080", "2160"};
        const auto n = qint64(Basic::Val(hd.toString()));
        const QString resolution = n >= 1 && n <= 4 ? QLatin1String(Lignes[size_t(n)]) : QString();
        const bool leger = QualiteSuperieureAZero(rs->value(QStringLiteral("hdLight")));
        icone.setPicture(detail::icone(leger ? QStringLiteral("divxhdlight") : QStringLiteral("divxhd")));
        bulle = (leger ? QStringLiteral("HDLight ") : QStringLiteral("HD ")) + resolution;
    }
    icone.setToolTip(bulle);
}

void cherchedvdbr4K3D(const QString &titre, Forms::PictureBox &icone, Reparations *reparations)
{
    premiereLigneK7(titre, QStringLiteral("7"), [&](Dao::Recordset &rs) {
        const bool en3D = drapeauDisque(rs.value(QStringLiteral("en3D"))) == QLatin1String("1");
        const bool en4K = drapeauDisque(rs.value(QStringLiteral("en4K"))) == QLatin1String("1");
        icone.setPicture(detail::icone(en4K ? (en3D ? QStringLiteral("dvdbr4K3D") : QStringLiteral("dvdbr4K"))
                                            : (en3D ? QStringLiteral("dvdbr3D") : QStringLiteral("dvdbr"))));
    }, reparations);
}

void AfficheK7(Forms::Form &fenetre)
{
    using namespace Videotheque;
    Dao::Recordset &rs = ouvert(RsFilms);
    const QString &titre = TitreEnCours;
    auto *principale = qobject_cast<Form2 *>(&fenetre);
    // A support row mended as it was shown changed what the counts read.
    Reparations compte{false, principale && principale == Form2::Instance(), false};

    QWidget &ancre = widget(fenetre, Forms::width(&fenetre) / Forms::TwipsPerPixel > 1024 ? "BarCtl1" : "ABar1");
    int x = Forms::left(&ancre) + Forms::width(&ancre) + 200;
    auto &dvdbr = image(fenetre, "DVDBR");
    const int pas = Forms::width(&dvdbr) + 100;
    const int y = Forms::top(&widget(fenetre, "Image15"));

    int genres = 0;
    for (const char *champ : {"k7", "cdv", "dvd", "dvdhd", "dvdbr", "divx"})
        genres += nombre(rs, champ) > 0 ? 1 : 0;
    Forms::setVisible(&widget(fenetre, "K7Vide"), genres < 6);

    QLabel &libelle = etiquette(fenetre, "lblSupport");
    Forms::setText(&libelle, genres == 0   ? QString()
                             : genres == 1 ? QStringLiteral("Support : ")
                                           : QStringLiteral("Supports : "));
    Forms::setLeft(&libelle, x);
    Forms::setTop(&libelle, y + (Forms::height(&widget(fenetre, "DVD")) - Forms::height(&libelle)) / 2);
    x = Forms::left(&libelle) + Forms::width(&libelle);
    Forms::setVisible(&libelle, true);

    const auto montre = [&](Forms::PictureBox &icone, bool present) {
        if (present) {
            Forms::move(&icone, x, y);
            Forms::setVisible(&icone, true);
            x += pas;
        } else {
            Forms::setVisible(&icone, false);
        }
        return present;
    };

    if (montre(dvdbr, drapeau(rs, "dvdbr"))) {
        dvdbr.setToolTip(ChercheNumSupport(titre, QStringLiteral("7"), &compte));
        cherchedvdbr4K3D(titre, dvdbr, &compte);
    }
    if (auto &dvdhd = image(fenetre, "DVDHD"); montre(dvdhd, drapeau(rs, "dvdhd")))
        dvdhd.setToolTip(ChercheNumSupport(titre, QStringLiteral("6"), &compte));
    if (auto &dvd = image(fenetre, "DVD"); montre(dvd, drapeau(rs, "dvd"))) {
        chercheDVDcopie(titre, dvd, &compte);
        dvd.setToolTip(ChercheNumSupport(titre, QStringLiteral("5"), &compte));
    }
    if (auto &divx = image(fenetre, "DivX"); montre(divx, drapeau(rs, "divx"))) {
        divx.setToolTip(QString());
        chercheDivXHD(titre, divx);
    }
    // A tape or video CD flag other than "1" is the version in the language of origin.
    if (auto &k7 = image(fenetre, "K7"); montre(k7, nombre(rs, "k7") > 0)) {
        const bool francais = texte(rs, "k7") == QLatin1String("1");
        k7.setPicture(icone(francais ? QStringLiteral("video_tape") : QStringLiteral("k7_vo")));
        k7.setToolTip(ChercheNumSupport(titre, francais ? QStringLiteral("1") : QStringLiteral("2"), &compte));
    }
    if (auto &cdv = image(fenetre, "CDV"); montre(cdv, nombre(rs, "cdv") > 0)) {
        const bool francais = texte(rs, "cdv") == QLatin1String("1");
        cdv.setPicture(icone(francais ? QStringLiteral("cdv") : QStringLiteral("cdvvo")));
        cdv.setToolTip(ChercheNumSupport(titre, francais ? QStringLiteral("3") : QStringLiteral("4"), &compte));
    }
    if (principale && (compte.compte || compte.suivies))
        principale->PorteReparations(compte);
}

} // namespace Fiche
