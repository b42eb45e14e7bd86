/*
 * Turns the loan history into the rows of a printed report. Each printout has its own query on
 * histopret, its own heading and its own way of spreading a loan over the fields titre, real,
 * compo and divxtxt. EcritImpressionPret ties these together: it computes the heading and the
 * lines, then writes both through a Brouillon and returns the line count. A new printout needs a
 * case in the query, the heading and the line layout, plus a caption.
 */
#include "ImpressionsPrets.h"

#include "Basic.h"
#include "Brouillon.h"
#include "Database.h"
#include "LibellesSupports.h"
#include "Prets.h"
#include "Recordset.h"
#include "Value.h"

namespace Videotheque::prets {

namespace {

// The printed title column keeps its first 50 characters.
constexpr int LargeurTitre = 50;

// The first two queries have one placeholder and the others none, which must agree with
// parEmprunteur. Each order ends with rowid, so loans with equal keys keep a fixed order from one
// print to the next.
QString requete(ImpressionPret choix)
{
    const QString debut = QStringLiteral("SELECT h_titre, h_nom, h_date, h_date_retour, h_type_support FROM histopret ");
    switch (choix) {
    case ImpressionPret::EnPretEmprunteur:
        return debut + QStringLiteral("WHERE Trim(h_nom) = ? AND h_encours = '1' ORDER BY h_titre, rowid");
    case ImpressionPret::HistoriqueEmprunteur:
        return debut + QStringLiteral("WHERE Trim(h_nom) = ? ORDER BY h_titre, rowid");
    case ImpressionPret::EnPretParTitres:
        return debut + QStringLiteral("WHERE h_encours = '1' ORDER BY h_titre, rowid");
    case ImpressionPret::EnPretParNoms:
        return debut + QStringLiteral("WHERE h_encours = '1' ORDER BY h_nom, h_titre, rowid");
    case ImpressionPret::HistoriqueTitresDates:
        return debut + QStringLiteral("ORDER BY h_titre, h_date, rowid");
    case ImpressionPret::HistoriqueDatesNoms:
        return debut + QStringLiteral("ORDER BY h_date, h_nom, rowid");
    case ImpressionPret::HistoriqueNomsTitres:
        return debut + QStringLiteral("ORDER BY h_nom, h_titre, h_date, rowid");
    }
    return {};
}

bool parEmprunteur(ImpressionPret choix)
{
    return choix == ImpressionPret::EnPretEmprunteur || choix == ImpressionPret::HistoriqueEmprunteur;
}

// The support word of a stored code; empty for a code outside 1 to 6.
QString mot(const cv::Value &code)
{
    // Text that is not a number converts to 0, which is out of range and so gives an empty word; "
    // 3 " is trimmed and gives the word of code 3.
    const int c = Basic::Trim(code.toString()).toInt();
    return c >= PremierSupport && c <= DernierSupport ? LibelleSupportPret(qint16(c), 0).toString() : QString();
}

} // namespace

// Indexed by the value of ImpressionPret, so the order here must follow the enum.
const char *const LegendesImpressionsPrets[NombreImpressionsPrets] = {
    "Liste des films en prêt de l'emprunteur sélectionné",
    "Historique complet de l'emprunteur sélectionné",
    "Liste complète des films en prêt triée par titres",
    "Liste complète des films en prêt triée par noms",
    "Historique complet des prêts trié par titres et dates",
    "Historique complet des prêts trié par dates et noms",
    "Historique complet des prêts trié par noms et titres",
};

EnteteImpression EnteteImpressionPret(ImpressionPret choix, const QString &nom)
{
    // The name matters for the two borrower printouts alone; the default case covers the three
    // complete histories.
    switch (choix) {
    case ImpressionPret::EnPretEmprunteur:
        return {QStringLiteral(" Films en prêt à ") + NomNormalise(nom), QStringLiteral("Liste")};
    case ImpressionPret::HistoriqueEmprunteur:
        return {QStringLiteral(" Films prêtés à ") + NomNormalise(nom), QStringLiteral("Historique")};
    case ImpressionPret::EnPretParTitres:
    case ImpressionPret::EnPretParNoms:
        return {QStringLiteral(" Films en prêt"), QStringLiteral("Liste complète")};
    default:
        return {QStringLiteral(" Films en prêt"), QStringLiteral("Historique complet")};
    }
}

std::vector<LigneImpression> LignesImpressionPret(Dao::Database &db, ImpressionPret choix, const QString &nom)
{
    std::vector<LigneImpression> lignes;
    Dao::Params params;
    // The parameter is added just for the queries that have a placeholder, trimmed because they
    // compare it with Trim(h_nom).
    if (parEmprunteur(choix))
        params.push_back(NomNormalise(nom));
    auto rs = db.openRecordset(requete(choix), Dao::RecordsetType::Snapshot, params);
    for (; rs->hasCurrent(); rs->moveNext()) {
        const QString titre = rs->value(QStringLiteral("h_titre")).toString();
        const QString w = mot(rs->value(QStringLiteral("h_type_support")));
        const QString d = rs->value(QStringLiteral("h_date")).toString();
        const cv::Value retour = rs->value(QStringLiteral("h_date_retour"));
        const QString p = Basic::Trim(rs->value(QStringLiteral("h_nom")).toString());
        // The state comes from the return date, not from h_encours: a null date prints "   (en
        // cours)", any other "   - retour le " and the date.
        const QString etat = retour.isNull() ? QStringLiteral("   (en cours)") : QStringLiteral("   - retour le ") + retour.toString();
        const QString support = QStringLiteral(" {") + w + QLatin1Char('}');
        LigneImpression l;
        l.real = QStringLiteral("Le ") + d;
        // The film title goes into divxtxt in every layout, while titre carries the medium, the
        // state or the borrower. The layouts sorted by name put the borrower in compo.
        switch (choix) {
        case ImpressionPret::EnPretEmprunteur:
            l.titre = support;
            l.divxtxt = titre;
            break;
        case ImpressionPret::HistoriqueEmprunteur:
            l.titre = support + etat;
            l.divxtxt = titre;
            break;
        case ImpressionPret::EnPretParTitres:
            l.titre = QStringLiteral("  - ") + p;
            l.divxtxt = QStringLiteral("  ") + titre + support + QStringLiteral("  ");
            break;
        case ImpressionPret::EnPretParNoms:
            l.compo = p;
            l.divxtxt = QStringLiteral(" -  ") + titre + support + QStringLiteral("  ");
            break;
        default:
            l.titre = support + etat;
            l.compo = p;
            l.divxtxt = QStringLiteral(" - ") + titre;
            break;
        }
        // The cut applies to titre alone. In the list by titles the prefix "  - " uses 4 of the 50
        // characters, which leaves 46 for the borrower's name.
        l.titre = l.titre.left(LargeurTitre);
        lignes.push_back(std::move(l));
    }
    return lignes;
}

int EcritImpressionPret(Dao::Database &db, ImpressionPret choix, const QString &nom, const QString &utilisateur)
{
    const EnteteImpression entete = EnteteImpressionPret(choix, nom);
    // The lines are read before the Brouillon exists, so a query that throws does so before any
    // scratch table is touched.
    const std::vector<LigneImpression> lignes = LignesImpressionPret(db, choix, nom);
    impression::Brouillon brouillon;
    brouillon.entete(entete.txted, entete.txted2, utilisateur);
    for (const LigneImpression &l : lignes)
        brouillon.ajoute({{QStringLiteral("titre"), l.titre},
                          {QStringLiteral("real"), l.real},
                          {QStringLiteral("compo"), l.compo},
                          {QStringLiteral("champindex"), QString()},
                          {QStringLiteral("divxtxt"), l.divxtxt}});
    brouillon.valide();
    // Zero is a normal result: the heading has been written but no line, and ImprimListe then
    // shows a message instead of the report.
    return int(brouillon.nombre());
}

} // namespace Videotheque::prets
