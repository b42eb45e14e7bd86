#include "Ouvreurs.h"

#include "AffichageFicheOutils.h"
#include "Basic.h"
#include "Dialogues.h"
#include "JetText.h"
#include "Recordset.h"
#include "Series.h"
#include "Videotheque.h"

#include <map>

namespace Videotheque {

void VideTitresChoisis()
{
    for (QString &t : TitresChoisis)
        t.clear();
}

void ParcourtDisqueDivX(Dao::Recordset &divx, const QString &disque, const std::function<void(Dao::Recordset &)> &visite)
{
    const QString nom = Basic::Trim(disque);
    if (nom.isEmpty())
        return;
    divx.setIndex(QStringLiteral("titredvd"));
    divx.seek(QStringLiteral(">="), {nom});
    if (divx.noMatch())
        return;
    // The index puts together the names its collation does not tell apart (case and accents):
    // the walk ends past them, and keeps those that differ by case only.
    for (; !divx.eof(); divx.moveNext()) {
        const QString ici = Basic::Trim(divx.value(QStringLiteral("d_titre_dvd")).toString());
        if (Dao::compareText(ici, nom) != 0)
            break;
        if (ici.compare(nom, Qt::CaseInsensitive) == 0)
            visite(divx);
    }
}

} // namespace Videotheque

namespace Editions {

using Videotheque::TitresChoisis;
using Videotheque::TitresChoisisMax;

namespace {

std::map<FenetreJaquette, EntreeFenetreJaquette> &registre()
{
    static std::map<FenetreJaquette, EntreeFenetreJaquette> entrees;
    return entrees;
}

const QString TitreImpression = QStringLiteral("Impression Jaquette");
constexpr int StyleQuestion = Dialogues::vbYesNo + Dialogues::vbExclamation + Dialogues::vbDefaultButton1;

// Every slot, the custom-sleeve mark of slot 0 included: a mark left by an earlier custom
// sleeve would otherwise make the windows take this sleeve for a custom one.
void videTitres() { Videotheque::VideTitresChoisis(); }

bool demande(const QString &texte, const QString &titre)
{
    return Dialogues::MsgBox(texte, StyleQuestion, titre) == Dialogues::vbYes;
}

void ouvre(FenetreJaquette fenetre, qint16 &code)
{
    const auto it = registre().find(fenetre);
    if (it == registre().end() || !it->second) {
        Dialogues::MsgBox(QStringLiteral("%1 : cette jaquette n'est pas encore disponible dans cette version.")
                              .arg(LibelleFenetreJaquette(fenetre)),
                          Dialogues::vbOKOnly + Dialogues::vbInformation, TitreImpression);
        return;
    }
    const EntreeFenetreJaquette entree = it->second; // the window may register others meanwhile
    entree(code);
}

void ouvre(FenetreJaquette fenetre)
{
    qint16 sansCode = 0;
    ouvre(fenetre, sansCode);
}

qint64 numero(const cv::Value &v)
{
    return v.isNull() ? 0 : v.toLongLong();
}

// On `k7` (index "titre"): the number in `colonne` of the film's first row, in index order,
// whose kind is one of `codes`; 0 when it has none, or a Null number. `trouve` tells whether
// the film has a row at all.
qint64 numeroDuFilm(Dao::Recordset &k7, const QString &titre, const QStringList &codes, const QString &colonne,
                    bool &trouve)
{
    k7.setIndex(QStringLiteral("titre"));
    k7.seek(QStringLiteral("="), {titre});
    trouve = !k7.noMatch();
    if (!trouve)
        return 0;
    for (; !k7.eof(); k7.moveNext()) {
        if (Basic::Trim(k7.value(QStringLiteral("titre")).toString()) != titre)
            break;
        if (codes.contains(k7.value(QStringLiteral("id")).toString()))
            return numero(k7.value(colonne));
    }
    return 0;
}

// The films of support `num` (the rows of `colonne` = num, walked on `index`), each at the
// slot of its place on the support; the count of films placed. A row whose place has no slot
// (Null, 0 or below, above 12) cannot be printed and is passed over.
int titresDuSupport(Dao::Recordset &k7, const QString &index, const QString &colonne, qint64 num)
{
    k7.setIndex(index);
    k7.seek(QStringLiteral(">="), {num});
    if (k7.noMatch())
        return 0;
    int compte = 0;
    for (; !k7.eof(); k7.moveNext()) {
        if (numero(k7.value(colonne)) != num)
            break;
        const cv::Value ordre = k7.value(QStringLiteral("ordre"));
        if (ordre.isNull() || ordre.toLongLong() < 1 || ordre.toLongLong() > TitresChoisisMax)
            continue;
        ++compte;
        TitresChoisis[std::size_t(ordre.toLongLong())] = k7.value(QStringLiteral("titre")).toString();
    }
    return compte;
}

// The index of `k7` that walks a number column.
QString indexNumero(const QString &colonne)
{
    if (colonne == QLatin1String("numdvdhd"))
        return QStringLiteral("dvdhd");
    if (colonne == QLatin1String("numdvdbr"))
        return QStringLiteral("dvdbr");
    return QStringLiteral("dvd");
}

std::unique_ptr<Dao::Recordset> tableK7()
{
    return Videotheque::detail::base().openRecordset(QStringLiteral("k7"), Dao::RecordsetType::Table);
}

} // namespace

void EnregistreFenetreJaquette(FenetreJaquette fenetre, EntreeFenetreJaquette entree)
{
    if (entree)
        registre()[fenetre] = std::move(entree);
    else
        registre().erase(fenetre);
}

void OuvreFenetreJaquette(FenetreJaquette fenetre, qint16 &code) { ouvre(fenetre, code); }

bool FenetreJaquetteDisponible(FenetreJaquette fenetre)
{
    const auto it = registre().find(fenetre);
    return it != registre().end() && it->second;
}

QString LibelleFenetreJaquette(FenetreJaquette fenetre)
{
    switch (fenetre) {
    case FenetreJaquette::frmjaq:
        return QStringLiteral("Jaquette K7 d'un film");
    case FenetreJaquette::frmjaqdbl:
        return QStringLiteral("Jaquette K7 de deux films");
    case FenetreJaquette::frmjaqtri:
        return QStringLiteral("Jaquette K7 de trois ou quatre films");
    case FenetreJaquette::frminfj1:
        return QStringLiteral("Infos K7 d'un film");
    case FenetreJaquette::frminfj2:
        return QStringLiteral("Infos K7 de plusieurs films");
    case FenetreJaquette::frmjaqdvd2:
        return QStringLiteral("Jaquette DVD / Blu-Ray d'un film");
    case FenetreJaquette::frmjaqdvddbl:
        return QStringLiteral("Jaquette DVD / Blu-Ray de deux films");
    case FenetreJaquette::frmjaqdvdtri:
        return QStringLiteral("Jaquette DVD / Blu-Ray de trois ou quatre films");
    case FenetreJaquette::frmjaqbrmulti:
        return QStringLiteral("Jaquette DVD / Blu-Ray de cinq à douze films");
    case FenetreJaquette::frmjaqdvdcentral:
        return QStringLiteral("Étiquette de disque DVD / Blu-Ray");
    case FenetreJaquette::frmjaqdvd:
        return QStringLiteral("Jaquette DivX d'un film");
    case FenetreJaquette::frmjaqdvdmulti:
        return QStringLiteral("Jaquette DivX multi-titres");
    case FenetreJaquette::frmjaqdisquedivx:
        return QStringLiteral("Étiquette de disque DivX");
    }
    return {};
}

void ImprimeJaquetteDivX(qint16 mode)
{
    const QString titre = Basic::Trim(Videotheque::TitreEnCours);
    videTitres();
    int compte = 0;
    QString disque;
    try {
        if (Videotheque::BaseFilms) {
            auto divx = Videotheque::BaseFilms->openRecordset(QStringLiteral("divx"), Dao::RecordsetType::Table);
            divx->setIndex(QStringLiteral("divxtitre"));
            divx->seek(QStringLiteral("="), {titre});
            // A name of blanks only names no disc: taken as one, it would gather every
            // stand-alone file of the collection.
            if (!divx->noMatch())
                disque = Basic::Trim(divx->value(QStringLiteral("d_titre_dvd")).toString());
            Videotheque::ParcourtDisqueDivX(*divx, disque, [&](Dao::Recordset &ligne) {
                ++compte;
                if (compte <= TitresChoisisMax)
                    TitresChoisis[std::size_t(compte)] = ligne.value(QStringLiteral("d_titre")).toString();
            });
        }
    } catch (const cv::Error &) {
        // The sleeve covers what could be gathered.
    }
    if (compte > 1 &&
        !demande(QStringLiteral("Ce film est disponible sur le DVD DivX Multi-titres '%1' avec %2 autres films.\r\n"
                                "Voulez-vous imprimer la jaquette multi-titres ?")
                     .arg(disque)
                     .arg(compte - 1),
                 QStringLiteral("Impression Jaquette DivX - ") + titre)) {
        compte = 1;
        videTitres();
    }
    if (compte <= 1) {
        compte = 1;
        videTitres();
        TitresChoisis[1] = Videotheque::TitreEnCours;
    }
    if (mode != ModeJaquette)
        ouvre(FenetreJaquette::frmjaqdisquedivx);
    else
        ouvre(compte == 1 ? FenetreJaquette::frmjaqdvd : FenetreJaquette::frmjaqdvdmulti);
}

void ImprimeJaquetteK7(qint16 mode)
{
    const QString titre = Basic::Trim(Videotheque::TitreEnCours);
    videTitres();
    int aImprimer = 1;
    {
        auto k7 = tableK7();
        bool trouve = false;
        const qint64 num =
            numeroDuFilm(*k7, titre, {QStringLiteral("1"), QStringLiteral("2")}, QStringLiteral("num"), trouve);
        const int compte = num != 0 ? titresDuSupport(*k7, QStringLiteral("K7"), QStringLiteral("num"), num) : 0;
        const QString infos = mode == ModeJaquette ? QString() : QStringLiteral("Infos ");
        if (compte > 1 && demande(QStringLiteral("%1 films ont été trouvés pour la K7 n°%2, Voulez-vous activer la "
                                                 "jaquette %3correspondante ?")
                                      .arg(compte)
                                      .arg(num)
                                      .arg(infos),
                                  QStringLiteral("Impression %1Jaquette").arg(infos)))
            aImprimer = compte;
    }
    if (mode == ModeJaquette) {
        if (aImprimer == 1)
            ouvre(FenetreJaquette::frmjaq);
        else if (aImprimer == 2)
            ouvre(FenetreJaquette::frmjaqdbl);
        else if (aImprimer <= 4)
            ouvre(FenetreJaquette::frmjaqtri);
    } else if (mode == ModeEtiquette) {
        if (aImprimer == 1)
            ouvre(FenetreJaquette::frminfj1);
        else if (aImprimer <= 4)
            ouvre(FenetreJaquette::frminfj2);
    }
}

void ImprimeJaquetteDVD(qint16 mode, qint16 &support)
{
    const QString titre = Basic::Trim(Videotheque::TitreEnCours);
    videTitres();
    int aImprimer = 1;
    bool disqueEntier = false;
    {
        // The kind sought, and the column its discs are numbered in: their own series or
        // the DVDs'. A medium outside 1 to 3 finds no row and gives the one-film sleeve.
        QString code;
        QString colonne = QStringLiteral("numdvd");
        QString mot;
        switch (support) {
        case SupportDVD:
            code = QStringLiteral("5");
            mot = QStringLiteral("DVD");
            break;
        case SupportDVDHD:
            code = QStringLiteral("6");
            colonne = Videotheque::ColonneNumero(2);
            mot = QStringLiteral("DVDHD");
            break;
        case SupportBluRay:
            code = QStringLiteral("7");
            colonne = Videotheque::ColonneNumero(1);
            mot = QStringLiteral("Blu-Ray");
            break;
        default:
            break;
        }
        auto k7 = tableK7();
        bool trouve = false;
        const qint64 num = numeroDuFilm(*k7, titre, {code}, colonne, trouve);
        if (!trouve) {
            support = SupportAucun;
        } else if (num != 0) {
            const int compte = titresDuSupport(*k7, indexNumero(colonne), colonne, num);
            if (compte > 1) {
                if (demande(QStringLiteral("%1 films ont été trouvés pour le %2 n°%3, Voulez-vous activer la "
                                           "jaquette correspondante ?")
                                .arg(compte)
                                .arg(mot)
                                .arg(num),
                            TitreImpression)) {
                    aImprimer = compte;
                    disqueEntier = true;
                } else {
                    videTitres();
                }
            }
        }
    }
    if (!disqueEntier) {
        // The sleeve of the current film alone: no other slot may keep a title of the disc.
        videTitres();
        TitresChoisis[1] = titre;
    }
    if (mode != ModeJaquette)
        ouvre(FenetreJaquette::frmjaqdvdcentral, support);
    else if (aImprimer == 1)
        ouvre(FenetreJaquette::frmjaqdvd2, support);
    else if (aImprimer == 2)
        ouvre(FenetreJaquette::frmjaqdvddbl, support);
    else if (aImprimer <= 4)
        ouvre(FenetreJaquette::frmjaqdvdtri, support);
    else
        ouvre(FenetreJaquette::frmjaqbrmulti, support);
}

} // namespace Editions
