#include "Bornes.h"

#include "Series.h"
#include "Videotheque.h"

#include "Basic.h"
#include "Ctl.h"
#include "Form.h"

#include <QCheckBox>

#include <optional>

namespace Videotheque {

namespace {

enum class Valeur { Date, Nombre };

struct Critere
{
    QString table;
    QString filtre; // the rows the bounds are read from
    QString colonne;
    QString ordre; // what the bounds are the smallest and largest of
    Valeur valeur;
    const char *boite; // the lower box is member `bas` of this array, the upper one bas + 1
    int bas;
    const char *interrupteur; // check box switched off when the kind is absent, or null

    // One row at one end: the value index walks to its first match, so the bounds cost two
    // short reads instead of a sorted copy of every row.
    QString requete(bool plusGrand) const
    {
        return QStringLiteral("select top 1 %1 from %2 where %3 order by %4%5")
            .arg(colonne, table, filtre, ordre, plusGrand ? QStringLiteral(" desc") : QString());
    }
};

Critere numeros(const QString &colonne, const QString &filtre, const char *boite, const char *interrupteur)
{
    return {QStringLiteral("k7"), filtre, colonne, colonne, Valeur::Nombre, boite, 0, interrupteur};
}

Critere dates(const QString &table, const QString &filtre, int bas, const char *interrupteur,
              const QString &colonne = QStringLiteral("dtajout"))
{
    const QString ordre = QStringLiteral("val(%1)").arg(colonne);
    return {table, (filtre.isEmpty() ? QString() : filtre + QStringLiteral(" and ")) + ordre + QStringLiteral(">0"),
            colonne, ordre, Valeur::Date, "Text1", bas, interrupteur};
}

// The criterion's query, value and boxes; the number columns of Blu-Ray and DVD HD follow the
// series in use.
std::optional<Critere> critere(short n)
{
    const QString k7 = QStringLiteral("k7");
    switch (n) {
    case 1:
        return dates(QStringLiteral("movie"), {}, 0, nullptr);
    case 2:
        return dates(QStringLiteral("movie"), {}, 0, nullptr, QStringLiteral("dtmodif"));
    case 3:
        return numeros(QStringLiteral("numdvd"), QStringLiteral("id='5'"), "NumDVD", "DVD");
    case 4:
        return dates(k7, QStringLiteral("id='5'"), 2, "DVD");
    case 5:
        return numeros(ColonneNumero(1), QStringLiteral("id='7'"), "NUMDVDBR", "DVDBR");
    case 6:
        return dates(k7, QStringLiteral("id='7'"), 4, "DVDBR");
    case 7:
        return numeros(ColonneNumero(2), QStringLiteral("id='6'"), "NUMDVDHD", "DVDHD");
    case 8:
        return dates(k7, QStringLiteral("id='6'"), 6, "DVDHD");
    case 9:
        return numeros(QStringLiteral("num"), QStringLiteral("(id='1' or id='2')"), "NumK7", "K7");
    case 10:
        return dates(k7, QStringLiteral("(id='1' or id='2')"), 8, "K7");
    case 11:
        return numeros(QStringLiteral("numcdv"), QStringLiteral("(id='3' or id='4')"), "NumCDV", "CDV");
    case 12:
        return dates(k7, QStringLiteral("(id='3' or id='4')"), 10, "CDV");
    case 13:
        return dates(QStringLiteral("divx"), {}, 12, "FilmsDivX");
    default:
        return std::nullopt;
    }
}

QString texteBorne(const cv::Value &v, Valeur valeur)
{
    if (valeur == Valeur::Nombre)
        return v.isBlank() ? QString() : QString::number(v.toLongLong());
    const auto secondes = qint64(Basic::Val(v.toString()));
    return Basic::DepuisHorodatage(secondes).date().toString(QStringLiteral("dd/MM/yyyy"));
}

void decoche(QCheckBox *c)
{
    if (!c->isChecked())
        return;
    // As the user's untick: the window's own click handling follows.
    if (c->isEnabled())
        c->click();
    else
        c->setChecked(false);
}

} // namespace

void BornesRecherche(Forms::Form &fenetre, short n)
{
    if (fenetre.className().compare(QLatin1String("frmrecherche"), Qt::CaseInsensitive) != 0)
        return;
    const std::optional<Critere> c = critere(n);
    if (!c)
        return;
    QWidget *bas = fenetre.control(QString::fromLatin1(c->boite), c->bas);
    QWidget *haut = fenetre.control(QString::fromLatin1(c->boite), c->bas + 1);
    if (!bas || !haut)
        return;

    auto rs = BaseFilms->openRecordset(c->requete(false), Dao::RecordsetType::Snapshot);
    if (rs->eof()) {
        if (c->interrupteur) {
            if (auto *box = fenetre.ctl<QCheckBox>(QString::fromLatin1(c->interrupteur))) {
                decoche(box);
                Forms::setEnabled(box, false);
            }
            Forms::setText(bas, {});
            Forms::setText(haut, {});
        }
    } else {
        Forms::setText(bas, texteBorne(rs->value(c->colonne), c->valeur));
        rs = BaseFilms->openRecordset(c->requete(true), Dao::RecordsetType::Snapshot);
        Forms::setText(haut, rs->eof() ? QString() : texteBorne(rs->value(c->colonne), c->valeur));
    }
    Forms::setTag(bas, Forms::text(bas));
    Forms::setTag(haut, Forms::text(haut));
}

} // namespace Videotheque
