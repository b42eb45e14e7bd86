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
    QString genre; // the rows of the kind ("+id": the walk goes along the value's index)
    QString colonne;
    QString ordre; // what the bounds are the smallest and largest of
    Valeur valeur;
    const char *boite; // the lower box is member `bas` of this array, the upper one bas + 1
    int bas;
    const char *interrupteur; // check box switched off when the kind is absent, or null

    // One row at one end, along the index of the value (numbers that are there, dates after
    // 1970): two short reads instead of a sorted copy of every row of the kind.
    QString requete(bool plusGrand) const
    {
        const QString borne = valeur == Valeur::Nombre ? colonne + QStringLiteral(" is not null") : ordre + QStringLiteral(">0");
        return QStringLiteral("select top 1 %1 from %2 where %3%4 order by %5%6")
            .arg(colonne, table, genre.isEmpty() ? QString() : genre + QStringLiteral(" and "), borne, ordre,
                 plusGrand ? QStringLiteral(" desc") : QString());
    }
};

Critere numeros(const QString &colonne, const QString &genre, const char *boite, const char *interrupteur)
{
    return {QStringLiteral("k7"), genre, colonne, colonne, Valeur::Nombre, boite, 0, interrupteur};
}

Critere dates(const QString &table, const QString &genre, int bas, const char *interrupteur,
              const QString &colonne = QStringLiteral("dtajout"))
{
    return {table, genre, colonne, QStringLiteral("val(%1)").arg(colonne), Valeur::Date, "Text1", bas, interrupteur};
}

// The criterion's query, value and boxes; the number columns of Blu-Ray and DVD HD follow the
// series in use.
std::optional<Critere> critere(short n)
{
    const QString k7 = QStringLiteral("k7");
    switch (n) {
    case 1:
        return dates(QStringLiteral("movie"), {}, 0, nullptr, QStringLiteral("dtajout"));
    case 2:
        return dates(QStringLiteral("movie"), {}, 0, nullptr, QStringLiteral("dtmodif"));
    case 3:
        return numeros(QStringLiteral("numdvd"), QStringLiteral("+id='5'"), "NumDVD", "DVD");
    case 4:
        return dates(k7, QStringLiteral("+id='5'"), 2, "DVD");
    case 5:
        return numeros(ColonneNumero(1), QStringLiteral("+id='7'"), "NUMDVDBR", "DVDBR");
    case 6:
        return dates(k7, QStringLiteral("+id='7'"), 4, "DVDBR");
    case 7:
        return numeros(ColonneNumero(2), QStringLiteral("+id='6'"), "NUMDVDHD", "DVDHD");
    case 8:
        return dates(k7, QStringLiteral("+id='6'"), 6, "DVDHD");
    case 9:
        return numeros(QStringLiteral("num"), QStringLiteral("(+id='1' or +id='2')"), "NumK7", "K7");
    case 10:
        return dates(k7, QStringLiteral("(+id='1' or +id='2')"), 8, "K7");
    case 11:
        return numeros(QStringLiteral("numcdv"), QStringLiteral("(+id='3' or +id='4')"), "NumCDV", "CDV");
    case 12:
        return dates(k7, QStringLiteral("(+id='3' or +id='4')"), 10, "CDV");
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
    const auto secondes = qint64(v.isNumber() ? v.toDouble() : Basic::Val(v.toString()));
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

qint64 compte(const QString &sql)
{
    auto rs = BaseFilms->openRecordset(sql, Dao::RecordsetType::Snapshot);
    return rs->eof() ? 0 : rs->value(QStringLiteral("n")).toString().toLongLong();
}

// The texts of the two bounds, or nothing when the kind has no row. Dates walk the index of
// their value from each end. A number (numbers missing are no bound) walks its index when the
// kind is most of the table; a rarer kind reads its own rows in one pass: found by kind when
// they are few, else in table order (a row found by the kind's index costs a look-up in the
// table, about seven times a row read in order: past a seventh of the table, the whole pass
// ends sooner).
std::optional<std::pair<QString, QString>> litBornes(const Critere &c)
{
    if (c.valeur == Valeur::Nombre) {
        const QString genre = QString(c.genre).remove(QLatin1Char('+'));
        const qint64 n = compte(QStringLiteral("select count(*) as n from %1 where %2").arg(c.table, genre));
        if (n == 0)
            return std::nullopt;
        const qint64 total = compte(QStringLiteral("select count(*) as n from %1").arg(c.table));
        if (2 * n <= total) {
            auto rs = BaseFilms->openRecordset(QStringLiteral("select min(%1) as bas, max(%1) as haut from %2 where %3")
                                                   .arg(c.colonne, c.table, 7 * n >= total ? c.genre : genre),
                                               Dao::RecordsetType::Snapshot);
            return std::pair{texteBorne(rs->value(QStringLiteral("bas")), c.valeur),
                             texteBorne(rs->value(QStringLiteral("haut")), c.valeur)};
        }
    }
    if (c.valeur == Valeur::Date && !c.genre.isEmpty()) {
        // A kind absent from the base would walk the whole index of the dates for nothing:
        // its index of kinds says so at once.
        auto un = BaseFilms->openRecordset(QStringLiteral("select top 1 titre from %1 where %2")
                                               .arg(c.table, QString(c.genre).remove(QLatin1Char('+'))),
                                           Dao::RecordsetType::Snapshot);
        if (un->eof())
            return std::nullopt;
    }
    auto rs = BaseFilms->openRecordset(c.requete(false), Dao::RecordsetType::Snapshot);
    if (rs->eof())
        return c.valeur == Valeur::Nombre ? std::optional(std::pair{QString(), QString()}) : std::nullopt;
    const QString bas = texteBorne(rs->value(c.colonne), c.valeur);
    rs = BaseFilms->openRecordset(c.requete(true), Dao::RecordsetType::Snapshot);
    return std::pair{bas, rs->eof() ? QString() : texteBorne(rs->value(c.colonne), c.valeur)};
}

// True when the collection holds rows of the criterion's kind, dated or not.
bool genreTenu(const Critere &c)
{
    const QString genre = QString(c.genre).remove(QLatin1Char('+'));
    return compte(QStringLiteral("select count(*) as n from %1%2")
                      .arg(c.table, genre.isEmpty() ? QString() : QStringLiteral(" where ") + genre))
        > 0;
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

    const std::optional<std::pair<QString, QString>> bornes = litBornes(*c);
    if (!bornes) {
        if (c->interrupteur) {
            // A kind held without dates of addition keeps its box: only its date bounds are empty.
            const bool tenu = c->valeur == Valeur::Date && genreTenu(*c);
            if (auto *box = fenetre.ctl<QCheckBox>(QString::fromLatin1(c->interrupteur)); box && !tenu) {
                decoche(box);
                Forms::setEnabled(box, false);
            }
            Forms::setText(bas, {});
            Forms::setText(haut, {});
        }
    } else {
        Forms::setText(bas, bornes->first);
        Forms::setText(haut, bornes->second);
    }
    Forms::setTag(bas, Forms::text(bas));
    Forms::setTag(haut, Forms::text(haut));
}

} // namespace Videotheque
