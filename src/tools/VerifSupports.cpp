#include "VerifSupports.h"

#include "Engine.h"
#include "JetText.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <numeric>

namespace Tools {

namespace {

QString Texte(const cv::Value &v)
{
    return v.isNull() || v.isEmpty() ? QString() : v.toString();
}

long Nombre(Dao::Database &db, const QString &sql, const Dao::Params &params = {})
{
    auto rs = db.openRecordset(sql, Dao::RecordsetType::Snapshot, params);
    return rs->eof() ? 0 : long(rs->field(0).value().toString().toLongLong());
}

QString Cle(const QString &code, const QString &titre)
{
    return code + QChar(0x1f) + Dao::foldText(titre);
}

QString Libelle(const QString &code)
{
    if (code == QLatin1String("1") || code == QLatin1String("2"))
        return QStringLiteral("K7");
    if (code == QLatin1String("3") || code == QLatin1String("4"))
        return QStringLiteral("CDV");
    if (code == QLatin1String("5"))
        return QStringLiteral("DVD");
    if (code == QLatin1String("6"))
        return QStringLiteral("DVDHD");
    if (code == QLatin1String("7"))
        return QStringLiteral("Blu-Ray");
    if (code == QLatin1String("8"))
        return QStringLiteral("DivX");
    return {};
}

const char *const FiltreFilms = "dvd = '1' OR dvdbr = '1' OR dvdhd = '1' OR divx = '1' OR k7 = '1' OR k7 = '2' OR "
                                "cdv = '1' OR cdv = '2'";

} // namespace

int Total(const Compteurs &c)
{
    return std::accumulate(c.begin(), c.end(), 0);
}

bool checkNewNum(Dao::Database &db, int support)
{
    const QString code = support == 1 ? QStringLiteral("7") : QStringLiteral("6");
    const QString propre = support == 1 ? QStringLiteral("numdvdbr") : QStringLiteral("numdvdhd");
    if (Nombre(db, QStringLiteral("SELECT count(*) FROM k7 WHERE id = ? AND ") + propre + QStringLiteral(" > 0"), {code}) > 0)
        return true;
    return Nombre(db, QStringLiteral("SELECT count(*) FROM k7 WHERE id = ? AND numdvd > 0"), {code}) == 0;
}

ComptesSupports CompteSupports(Dao::Database &db, bool numBR, bool numHD)
{
    ComptesSupports c;
    c.filmsAvecSupports = int(Nombre(db, QStringLiteral("SELECT count(*) FROM movie WHERE ") + QString::fromLatin1(FiltreFilms)));
    const char *const drapeaux[] = {"dvdbr = '1'", "dvdhd = '1'", "dvd = '1'", "divx = '1'", "k7 = '1' OR k7 = '2'",
                                    "cdv = '1' OR cdv = '2'"};
    const char *const codes[] = {"id = '7'", "id = '6'", "id = '5'", nullptr, "id = '1' OR id = '2'", "id = '3' OR id = '4'"};
    const QString numeros[] = {numBR ? QStringLiteral("numdvdbr") : QStringLiteral("numdvd"),
                               numHD ? QStringLiteral("numdvdhd") : QStringLiteral("numdvd"), QStringLiteral("numdvd"),
                               QString(), QStringLiteral("num"), QStringLiteral("numcdv")};
    for (int i = 0; i < 6; ++i) {
        c.references[size_t(i)] =
            int(Nombre(db, QStringLiteral("SELECT count(titre) FROM movie WHERE ") + QString::fromLatin1(drapeaux[i])));
        if (!codes[i]) {
            c.reels[size_t(i)] = int(Nombre(db, QStringLiteral("SELECT count(d_titre) FROM divx")));
            c.uniques[size_t(i)] = int(Nombre(db, QStringLiteral("SELECT count(*) FROM (SELECT DISTINCT d_titre FROM divx)")));
            continue;
        }
        const QString filtre = QString::fromLatin1(codes[i]);
        c.reels[size_t(i)] = int(Nombre(db, QStringLiteral("SELECT count(titre) FROM k7 WHERE ") + filtre));
        c.uniques[size_t(i)] = int(Nombre(
            db, QStringLiteral("SELECT count(*) FROM (SELECT DISTINCT %1 FROM k7 WHERE %2)").arg(numeros[i], filtre)));
    }
    return c;
}

Compteurs ChercheSupportsManquants(Dao::Database &db, const RecoitConstat &constat)
{
    Compteurs n{};
    QSet<QString> supports;
    {
        auto rs = db.openRecordset(QStringLiteral("SELECT id, titre FROM k7"), Dao::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext())
            supports.insert(Cle(Texte(rs->value(QStringLiteral("id"))), Texte(rs->value(QStringLiteral("titre")))));
        rs = db.openRecordset(QStringLiteral("SELECT d_titre FROM divx"), Dao::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext())
            supports.insert(Cle(QStringLiteral("8"), Texte(rs->value(QStringLiteral("d_titre")))));
    }
    auto rs = db.openRecordset(QStringLiteral("SELECT titre, dvd, dvdbr, dvdhd, divx, k7, cdv FROM movie WHERE ")
                                   + QString::fromLatin1(FiltreFilms),
                               Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const QString titre = Texte(rs->value(QStringLiteral("titre"))).trimmed();
        auto teste = [&](const QString &code, int colonne) {
            if (!supports.contains(Cle(code, titre))) {
                ++n[size_t(colonne)];
                if (constat)
                    constat({titre, code, 0});
            }
        };
        const auto v = [&](const char *champ) { return Texte(rs->value(QString::fromLatin1(champ))); };
        if (v("dvd") == QLatin1String("1"))
            teste(QStringLiteral("5"), 2);
        if (v("dvdbr") == QLatin1String("1"))
            teste(QStringLiteral("7"), 0);
        if (v("dvdhd") == QLatin1String("1"))
            teste(QStringLiteral("6"), 1);
        if (v("divx") == QLatin1String("1"))
            teste(QStringLiteral("8"), 3);
        if (v("k7") == QLatin1String("1") || v("k7") == QLatin1String("2"))
            teste(v("k7"), 4);
        if (v("cdv") == QLatin1String("1") || v("cdv") == QLatin1String("2"))
            teste(QString::number(v("cdv").toInt() + 2), 5);
    }
    return n;
}

Compteurs ChercheSupportsIsoles(Dao::Database &db, const RecoitConstat &constat)
{
    Compteurs n{};
    struct Drapeaux
    {
        cv::Value k7, cdv, dvd, dvdhd, dvdbr, divx;
    };
    QHash<QString, Drapeaux> films;
    {
        auto rs = db.openRecordset(QStringLiteral("SELECT titre, k7, cdv, dvd, dvdhd, dvdbr, divx FROM movie"),
                                   Dao::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext())
            films.insert(Dao::foldText(Texte(rs->value(QStringLiteral("titre")))),
                         {rs->value(QStringLiteral("k7")), rs->value(QStringLiteral("cdv")), rs->value(QStringLiteral("dvd")),
                          rs->value(QStringLiteral("dvdhd")), rs->value(QStringLiteral("dvdbr")), rs->value(QStringLiteral("divx"))});
    }
    // A Null flag is neither equal nor different: it gives no finding.
    const auto differe = [](const cv::Value &v, const QString &attendu) { return !v.isNull() && Texte(v) != attendu; };
    auto signale = [&](int colonne, const Constat &c) {
        ++n[size_t(colonne)];
        if (constat)
            constat(c);
    };
    auto rs = db.openRecordset(QStringLiteral("SELECT titre, id FROM k7 ORDER BY titre"), Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const QString titre = Texte(rs->value(QStringLiteral("titre")));
        const QString id = Texte(rs->value(QStringLiteral("id")));
        const auto film = films.constFind(Dao::foldText(titre));
        if (film == films.constEnd()) {
            signale(6, {titre, id, 1});
        } else if (id.isEmpty()) {
            signale(6, {titre, QString(), 0});
        } else if (id == QLatin1String("1") || id == QLatin1String("2")) {
            if (differe(film->k7, id))
                signale(4, {titre, id, 0});
        } else if (id == QLatin1String("3") || id == QLatin1String("4")) {
            if (differe(film->cdv, QString::number(id.toInt() - 2)))
                signale(5, {titre, id, 0});
        } else if (id == QLatin1String("5")) {
            if (differe(film->dvd, QStringLiteral("1")))
                signale(2, {titre, id, 0});
        } else if (id == QLatin1String("6")) {
            if (differe(film->dvdhd, QStringLiteral("1")))
                signale(1, {titre, id, 0});
        } else if (id == QLatin1String("7")) {
            if (differe(film->dvdbr, QStringLiteral("1")))
                signale(0, {titre, id, 0});
        }
    }
    rs = db.openRecordset(QStringLiteral("SELECT d_titre FROM divx ORDER BY d_titre"), Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const QString titre = Texte(rs->value(QStringLiteral("d_titre")));
        const auto film = films.constFind(Dao::foldText(titre));
        if (film == films.constEnd())
            signale(6, {titre, QStringLiteral("8"), 1});
        else if (differe(film->divx, QStringLiteral("1")))
            signale(3, {titre, QStringLiteral("8"), 0});
    }
    return n;
}

Compteurs ChercheSupportsSansNumero(Dao::Database &db, const RecoitConstat &constat)
{
    Compteurs n{};
    auto rs = db.openRecordset(QStringLiteral("SELECT titre, id, num, numcdv, numdvd, numdvdhd, numdvdbr FROM k7 ORDER BY titre"),
                               Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const QString titre = Texte(rs->value(QStringLiteral("titre")));
        const QString id = Texte(rs->value(QStringLiteral("id")));
        const char *colonne = nullptr;
        int case_ = 6;
        QString code;
        if (id == QLatin1String("5"))
            colonne = "numdvd", case_ = 2, code = id;
        else if (id == QLatin1String("6"))
            colonne = "numdvdhd", case_ = 1, code = id;
        else if (id == QLatin1String("7"))
            colonne = "numdvdbr", case_ = 0, code = id;
        else if (id == QLatin1String("1") || id == QLatin1String("2"))
            colonne = "num", case_ = 4, code = QStringLiteral("1");
        else if (id == QLatin1String("3") || id == QLatin1String("4"))
            colonne = "numcdv", case_ = 5, code = QStringLiteral("3");
        if (colonne) {
            const cv::Value numero = rs->value(QString::fromLatin1(colonne));
            if (numero.isNull() || numero.toString().toLongLong() != 0)
                continue;
        }
        ++n[size_t(case_)];
        if (constat)
            constat({titre, code, 0});
    }
    return n;
}

QString LigneManquant(const Constat &c)
{
    const QString raison = c.raison == 0   ? QStringLiteral("introuvable dans la table des supports")
                           : c.raison == 1 ? QStringLiteral("film introuvable")
                                           : QString();
    return QStringLiteral("Support ") + Libelle(c.code) + QStringLiteral(" détecté dans la fiche du film '") + c.titre.trimmed()
           + QStringLiteral("' mais ") + raison + QStringLiteral(" !");
}

QString LigneIsole(const Constat &c)
{
    const QString raison = c.raison == 0   ? QStringLiteral("non referencé dans la fiche du film")
                           : c.raison == 1 ? QStringLiteral("film introuvable")
                                           : QString();
    return QStringLiteral("Support ") + Libelle(c.code) + QStringLiteral(" détecté pour '") + c.titre.trimmed()
           + QStringLiteral("' mais ") + raison + QStringLiteral(" !");
}

QString LigneSansNumero(const Constat &c)
{
    return QStringLiteral("Support ") + Libelle(c.code) + QStringLiteral(" sans n° détecté pour '") + c.titre.trimmed()
           + QStringLiteral("' !");
}

bool AjouteLigne(const QString &fichier, const QString &ligne)
{
    QFile f(fichier);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    return f.write((ligne + QStringLiteral("\r\n")).toUtf8()) > 0;
}

} // namespace Tools
