/*
 * Holds the fixed list of countries and brings a base's table "pays" up to it. Both public
 * MajTablePays go through one helper, which opens the table on its index, works inside a
 * transaction and closes the recordset whether the work succeeds or throws. The row ABK decides
 * how much is done: without it the whole list is written, with it just the eight late codes are
 * checked. NomPaysFixe answers from the same list, through a hash built on first use, and supplies
 * the names of the late codes.
 */
#include "Pays.h"

#include "Videotheque.h"

#include "Basic.h"
#include "Transaction.h"

#include <QHash>

#include <array>
#include <memory>

namespace Videotheque {

namespace {

// Codes added to the list after the first bases received it, in the order they are probed and
// added; each is looked up in the list for its name.
const std::array<QString, 8> &codesTardifs()
{
    // Each code here must also stand in ListePays. Otherwise NomPaysFixe returns an empty text,
    // and the row would be added to the table with an empty name.
    static const std::array<QString, 8> codes = {
        QStringLiteral("GEO"), QStringLiteral("ANN"), QStringLiteral("MAO"), QStringLiteral("MAC"),
        QStringLiteral("RDA"), QStringLiteral("RFA"), QStringLiteral("PTR"), QStringLiteral("IDM"),
    };
    return codes;
}

// The code whose row tells that a base has already received the full list. It is also the first
// entry of ListePays, hence the first row written by the full pass: what keeps it from vouching
// for a half-written list is the transaction in majTablePays, which commits it together with the
// rest.
const QString &marqueListe()
{
    static const QString abk = QStringLiteral("ABK");
    return abk;
}

// Seeks a code on the recordset's current index, which must therefore be "abv" before the first
// call. On success the recordset stands on the row found, and callers rely on that position:
// renomme edits the current row, and the MAC check reads its name. After false there is no row to
// read or edit, only one to add.
bool cherche(Dao::Recordset &rs, const QString &code)
{
    rs.seek(QStringLiteral("="), {code});
    return !rs.noMatch();
}

// Adds a row without looking for an existing one, so the caller must have had false from cherche
// for this code first.
void ajoute(Dao::Recordset &rs, const QString &code, const QString &nom)
{
    rs.addNew();
    rs.setValue(QStringLiteral("abv_"), code);
    rs.setValue(QStringLiteral("lib_"), nom);
    // Both number columns are given 0 outright, so that a new row does not depend on the table's
    // default values.
    rs.setValue(QStringLiteral("ico_"), 0);
    rs.setValue(QStringLiteral("nbf_"), 0);
    rs.update();
}

// Rewrites the name of the current row, the one a successful cherche has just reached. The code,
// "ico_" and "nbf_" are not assigned and keep what the base holds, which is why an existing
// country is renamed rather than deleted and added again.
void renomme(Dao::Recordset &rs, const QString &nom)
{
    rs.edit();
    rs.setValue(QStringLiteral("lib_"), nom);
    rs.update();
}

// Needs a table recordset already set on the index "abv", and a transaction around it, since it
// writes row by row. It may be run at each opening: once the list is in place, a further run finds
// ABK and the eight late codes, and writes nothing unless the name of MAC differs.
void majTablePaysOuverte(Dao::Recordset &rs)
{
    // No ABK: either an empty table or one filled from a list that lacked it. Every entry is then
    // imposed. For instance, a row FRA with another name becomes "France" and keeps its "nbf_",
    // while a missing AFG is added with zeros. Rows whose code is not in the list are left as they
    // are.
    if (!cherche(rs, marqueListe())) {
        for (const PaysFixe &p : ListePays()) {
            if (cherche(rs, p.code))
                renomme(rs, p.nom);
            else
                ajoute(rs, p.code, p.nom);
        }
        // The late codes are part of ListePays too, so the pass above has already written them and
        // the checks below would find nothing to do.
        return;
    }

    // Missing codes are only noted during the probing and added after it, so that every seek of
    // the loop runs before the first insertion. With GEO and PTR missing, the loop ends with these
    // two noted, and they are added in that order.
    std::vector<QString> absents;
    for (const QString &code : codesTardifs()) {
        if (!cherche(rs, code)) {
            absents.push_back(code);
            // The failed seek leaves no row whose name could be compared.
            continue;
        }
        // MAC is the one code whose name is corrected in a base that already has the list: a row
        // reading "Macédoine" becomes "Macédoine du Nord". The other late codes are tested for
        // presence only, so a different name found under GEO, for instance, stays.
        if (code == QLatin1String("MAC")) {
            const cv::Value lib = rs.value(QStringLiteral("lib_"));
            const QString nom = NomPaysFixe(code);
            // A null name is left null here, and blanks around the stored name do not count as a
            // difference. Letter case does count. The comparison spares a write at each run once
            // the name is right.
            if (!lib.isNull() && Basic::Trim(lib.toString()) != nom)
                renomme(rs, nom);
        }
    }
    for (const QString &code : absents)
        ajoute(rs, code, NomPaysFixe(code));
}

} // namespace

// Built at the first call and kept until the program ends, so references to it and to its entries
// stay valid. Its order is the order in which a new table receives its rows. It is not strictly
// alphabetical, so no search may assume that it is sorted.
const std::vector<PaysFixe> &ListePays()
{
    // Codes must be in capitals, because NomPaysFixe raises the code it is given before looking it
    // up. A country added here alone reaches just the bases without ABK; to reach those that
    // already have the list, its code must go into codesTardifs as well. A changed name is
    // likewise not carried to them, except for MAC. Should a code appear twice, the later name
    // wins in NomPaysFixe.
    static const std::vector<PaysFixe> liste = {
        {QStringLiteral("ABK"), QStringLiteral("Abkhazie")},
        {QStringLiteral("AFG"), QStringLiteral("Afghanistan")},
        {QStringLiteral("AFR"), QStringLiteral("Afrique du sud")},
        {QStringLiteral("ALB"), QStringLiteral("Albanie")},
        {QStringLiteral("ALG"), QStringLiteral("Algérie")},
        {QStringLiteral("ALL"), QStringLiteral("Allemagne")},
        {QStringLiteral("AND"), QStringLiteral("Andorre")},
        {QStringLiteral("ANG"), QStringLiteral("Angola")},
        {QStringLiteral("ANT"), QStringLiteral("Antartic")},
        {QStringLiteral("ARG"), QStringLiteral("Argentine")},
        {QStringLiteral("ARM"), QStringLiteral("Arménie")},
        {QStringLiteral("ARS"), QStringLiteral("Arabie saoudite")},
        {QStringLiteral("ATG"), QStringLiteral("Antigua et Barbuda")},
        {QStringLiteral("AUS"), QStringLiteral("Australie")},
        {QStringLiteral("AUT"), QStringLiteral("Autriche")},
        {QStringLiteral("AZA"), QStringLiteral("Azad Cachemire")},
        {QStringLiteral("AZE"), QStringLiteral("Azerbaïdjan")},
        {QStringLiteral("BAH"), QStringLiteral("Bahamas")},
        {QStringLiteral("BAN"), QStringLiteral("Bangladesh")},
        {QStringLiteral("BAR"), QStringLiteral("Bahreïn")},
        {QStringLiteral("BEL"), QStringLiteral("Belgique")},
        {QStringLiteral("BEN"), QStringLiteral("Bénin")},
        {QStringLiteral("BER"), QStringLiteral("Bermudes")},
        {QStringLiteral("BHO"), QStringLiteral("Bhoutan")},
        {QStringLiteral("BIE"), QStringLiteral("Biélorussie")},
        {QStringLiteral("BIR"), QStringLiteral("Birmanie")},
        {QStringLiteral("BLZ"), QStringLiteral("Belize")},
        {QStringLiteral("BOL"), QStringLiteral("Bolivie")},
        {QStringLiteral("BOS"), QStringLiteral("Bosnie-Herzégovine")},
        {QStringLiteral("BOT"), QStringLiteral("Botswana")},
        {QStringLiteral("BRB"), QStringLiteral("Barbade")},
        {QStringLiteral("BRD"), QStringLiteral("Burundi")},
        {QStringLiteral("BRE"), QStringLiteral("Brésil")},
        {QStringLiteral("BRU"), QStringLiteral("Brunei")},
        {QStringLiteral("BUL"), QStringLiteral("Bulgarie")},
        {QStringLiteral("BUR"), QStringLiteral("Burkina Faso")},
        {QStringLiteral("CAM"), QStringLiteral("Cameroun")},
        {QStringLiteral("CAN"), QStringLiteral("Canada")},
        {QStringLiteral("CAP"), QStringLiteral("Cap Vert")},
        {QStringLiteral("CEA"), QStringLiteral("Centrafrique")},
        {QStringLiteral("CHI"), QStringLiteral("Chine")},
        {QStringLiteral("CHL"), QStringLiteral("Chili")},
        {QStringLiteral("CHY"), QStringLiteral("Chypre")},
        {QStringLiteral("CMB"), QStringLiteral("Cambodge")},
        {QStringLiteral("COL"), QStringLiteral("Colombie")},
        {QStringLiteral("COM"), QStringLiteral("Comores")},
        {QStringLiteral("CON"), QStringLiteral("Congo")},
        {QStringLiteral("COS"), QStringLiteral("Costa Rica")},
        {QStringLiteral("COT"), QStringLiteral("Côte d'Ivoire")},
        {QStringLiteral("CRN"), QStringLiteral("Corée du Nord")},
        {QStringLiteral("CRO"), QStringLiteral("Croatie")},
        {QStringLiteral("CRS"), QStringLiteral("Corée du Sud")},
        {QStringLiteral("CUB"), QStringLiteral("Cuba")},
        {QStringLiteral("DAN"), QStringLiteral("Danemark")},
        {QStringLiteral("DIV"), QStringLiteral("Divers")},
        {QStringLiteral("DJI"), QStringLiteral("Djibouti")},
        {QStringLiteral("DOM"), QStringLiteral("Dominique")},
        {QStringLiteral("EAU"), QStringLiteral("Emirats Arabes Unis")},
        {QStringLiteral("EGY"), QStringLiteral("Egypte")},
        {QStringLiteral("EQU"), QStringLiteral("Equateur")},
        {QStringLiteral("ERY"), QStringLiteral("Erythrée")},
        {QStringLiteral("ESP"), QStringLiteral("Espagne")},
        {QStringLiteral("EST"), QStringLiteral("Estonie")},
        {QStringLiteral("ETH"), QStringLiteral("Ethiopie")},
        {QStringLiteral("EUR"), QStringLiteral("Europe")},
        {QStringLiteral("FID"), QStringLiteral("Iles Fidji")},
        {QStringLiteral("FIN"), QStringLiteral("Finlande")},
        {QStringLiteral("FRA"), QStringLiteral("France")},
        {QStringLiteral("GAB"), QStringLiteral("Gabon")},
        {QStringLiteral("GAM"), QStringLiteral("Gambie")},
        {QStringLiteral("GB"), QStringLiteral("Grande-Bretagne")},
        {QStringLiteral("GHA"), QStringLiteral("Ghana")},
        {QStringLiteral("GRD"), QStringLiteral("Grenade")},
        {QStringLiteral("GRE"), QStringLiteral("Grèce")},
        {QStringLiteral("GUA"), QStringLiteral("Guatemala")},
        {QStringLiteral("GUB"), QStringLiteral("Guinée-Bissau")},
        {QStringLiteral("GUE"), QStringLiteral("Guinée équatoriale")},
        {QStringLiteral("GUI"), QStringLiteral("Guinée")},
        {QStringLiteral("GUY"), QStringLiteral("Guyane")},
        {QStringLiteral("HAI"), QStringLiteral("Haïti")},
        {QStringLiteral("HAU"), QStringLiteral("Haut Karabagh")},
        {QStringLiteral("HK"), QStringLiteral("Hong-Kong")},
        {QStringLiteral("HND"), QStringLiteral("Honduras")},
        {QStringLiteral("HOL"), QStringLiteral("Pays-Bas")},
        {QStringLiteral("HON"), QStringLiteral("Hongrie")},
        {QStringLiteral("IDO"), QStringLiteral("Indonésie")},
        {QStringLiteral("ILM"), QStringLiteral("Maurice")},
        {QStringLiteral("IMA"), QStringLiteral("Iles Marshall")},
        {QStringLiteral("INC"), QStringLiteral("Inconnu")},
        {QStringLiteral("IND"), QStringLiteral("Inde")},
        {QStringLiteral("IRA"), QStringLiteral("Iran")},
        {QStringLiteral("IRK"), QStringLiteral("Iraq")},
        {QStringLiteral("IRL"), QStringLiteral("Irlande")},
        {QStringLiteral("ISL"), QStringLiteral("Islande")},
        {QStringLiteral("ISR"), QStringLiteral("Israël")},
        {QStringLiteral("ITA"), QStringLiteral("Italie")},
        {QStringLiteral("JAM"), QStringLiteral("Jamaïque")},
        {QStringLiteral("JAP"), QStringLiteral("Japon")},
        {QStringLiteral("JOR"), QStringLiteral("Jordanie")},
        {QStringLiteral("KAZ"), QStringLiteral("Kazakhstan")},
        {QStringLiteral("KBT"), QStringLiteral("Kiribati")},
        {QStringLiteral("KEN"), QStringLiteral("Kenya")},
        {QStringLiteral("KIR"), QStringLiteral("Kirghizistan")},
        {QStringLiteral("KOS"), QStringLiteral("Kosovo")},
        {QStringLiteral("KOW"), QStringLiteral("Koweït")},
        {QStringLiteral("LAO"), QStringLiteral("Laos")},
        {QStringLiteral("LBN"), QStringLiteral("Liban")},
        {QStringLiteral("LBR"), QStringLiteral("Libéria")},
        {QStringLiteral("LES"), QStringLiteral("Lesotho")},
        {QStringLiteral("LET"), QStringLiteral("Lettonie")},
        {QStringLiteral("LIB"), QStringLiteral("Libye")},
        {QStringLiteral("LIE"), QStringLiteral("Liechtenstein")},
        {QStringLiteral("LIT"), QStringLiteral("Lituanie")},
        {QStringLiteral("LUX"), QStringLiteral("Luxembourg")},
        {QStringLiteral("MAD"), QStringLiteral("Madagascar")},
        {QStringLiteral("MAL"), QStringLiteral("Malaisie")},
        {QStringLiteral("MAR"), QStringLiteral("Maroc")},
        {QStringLiteral("MAU"), QStringLiteral("Mauritanie")},
        {QStringLiteral("MEX"), QStringLiteral("Mexique")},
        {QStringLiteral("MGL"), QStringLiteral("Mongolie")},
        {QStringLiteral("MIC"), QStringLiteral("Micronésie")},
        {QStringLiteral("MLD"), QStringLiteral("Les Maldives")},
        {QStringLiteral("MLI"), QStringLiteral("Mali")},
        {QStringLiteral("MLT"), QStringLiteral("Malte")},
        {QStringLiteral("MLW"), QStringLiteral("Malawi")},
        {QStringLiteral("MOL"), QStringLiteral("Moldavie")},
        {QStringLiteral("MON"), QStringLiteral("Monaco")},
        {QStringLiteral("MOZ"), QStringLiteral("Mozambique")},
        {QStringLiteral("MTG"), QStringLiteral("Monténégro")},
        {QStringLiteral("NAM"), QStringLiteral("Namibie")},
        {QStringLiteral("NAU"), QStringLiteral("Nauru")},
        {QStringLiteral("NEP"), QStringLiteral("Népal")},
        {QStringLiteral("NGR"), QStringLiteral("Niger")},
        {QStringLiteral("NIC"), QStringLiteral("Nicaragua")},
        {QStringLiteral("NIG"), QStringLiteral("Nigeria")},
        {QStringLiteral("NOR"), QStringLiteral("Norvège")},
        {QStringLiteral("NZ"), QStringLiteral("Nouvelle Zélande")},
        {QStringLiteral("ODS"), QStringLiteral("Ossétie du Sud")},
        {QStringLiteral("OMA"), QStringLiteral("Sultana d'Oman")},
        {QStringLiteral("OUG"), QStringLiteral("Ouganda")},
        {QStringLiteral("OUZ"), QStringLiteral("Ouzbékistan")},
        {QStringLiteral("PAK"), QStringLiteral("Pakistan")},
        {QStringLiteral("PAL"), QStringLiteral("Palestine")},
        {QStringLiteral("PAN"), QStringLiteral("Panama")},
        {QStringLiteral("PAR"), QStringLiteral("Paraguay")},
        {QStringLiteral("PER"), QStringLiteral("Pérou")},
        {QStringLiteral("PHI"), QStringLiteral("Philippines")},
        {QStringLiteral("PLO"), QStringLiteral("Palaos")},
        {QStringLiteral("PNG"), QStringLiteral("Papouasie")},
        {QStringLiteral("POL"), QStringLiteral("Pologne")},
        {QStringLiteral("POR"), QStringLiteral("Portugal")},
        {QStringLiteral("QAT"), QStringLiteral("Qatar")},
        {QStringLiteral("RAS"), QStringLiteral("Rép. Arabe Sahraouie")},
        {QStringLiteral("RDC"), QStringLiteral("Rép. Dém. Du Congo")},
        {QStringLiteral("ROU"), QStringLiteral("Roumanie")},
        {QStringLiteral("RPD"), QStringLiteral("Rép. Dominicaine")},
        {QStringLiteral("RTC"), QStringLiteral("République Tchèque")},
        {QStringLiteral("ZIM"), QStringLiteral("Zimbabwe")},
        {QStringLiteral("RWA"), QStringLiteral("Rwanda")},
        {QStringLiteral("SAL"), QStringLiteral("Salvador")},
        {QStringLiteral("SAO"), QStringLiteral("Sao")},
        {QStringLiteral("SEN"), QStringLiteral("Sénégal")},
        {QStringLiteral("SER"), QStringLiteral("Serbie")},
        {QStringLiteral("SEY"), QStringLiteral("Seychelles")},
        {QStringLiteral("SIE"), QStringLiteral("Sierra Leone")},
        {QStringLiteral("SIN"), QStringLiteral("Singapour")},
        {QStringLiteral("SLN"), QStringLiteral("Slovénie")},
        {QStringLiteral("SLO"), QStringLiteral("Slovaquie")},
        {QStringLiteral("SOA"), QStringLiteral("Samoa")},
        {QStringLiteral("SOL"), QStringLiteral("Iles Salomon")},
        {QStringLiteral("SOM"), QStringLiteral("Somalie")},
        {QStringLiteral("SOU"), QStringLiteral("Soudan")},
        {QStringLiteral("SRI"), QStringLiteral("Sri Lanka")},
        {QStringLiteral("STK"), QStringLiteral("St Kitts et Nevis")},
        {QStringLiteral("STL"), QStringLiteral("Sainte Lucie")},
        {QStringLiteral("STM"), QStringLiteral("Saint-Marin")},
        {QStringLiteral("STV"), QStringLiteral("St Vincent")},
        {QStringLiteral("SUE"), QStringLiteral("Suède")},
        {QStringLiteral("SUI"), QStringLiteral("Suisse")},
        {QStringLiteral("SUR"), QStringLiteral("Suriname")},
        {QStringLiteral("SWA"), QStringLiteral("Swaziland")},
        {QStringLiteral("SYR"), QStringLiteral("Syrie")},
        {QStringLiteral("TAI"), QStringLiteral("Taïwan")},
        {QStringLiteral("TAJ"), QStringLiteral("Tadjikistan")},
        {QStringLiteral("TAN"), QStringLiteral("Tanzanie")},
        {QStringLiteral("TCD"), QStringLiteral("Tchad")},
        {QStringLiteral("TCH"), QStringLiteral("Tchécoslovaquie")},
        {QStringLiteral("TET"), QStringLiteral("Trinité et Tobago")},
        {QStringLiteral("THA"), QStringLiteral("Thaïlande")},
        {QStringLiteral("TIM"), QStringLiteral("Timor Oriental")},
        {QStringLiteral("TKM"), QStringLiteral("Turkménistan")},
        {QStringLiteral("TOG"), QStringLiteral("Togo")},
        {QStringLiteral("TON"), QStringLiteral("Tonga")},
        {QStringLiteral("TRI"), QStringLiteral("Trinidad")},
        {QStringLiteral("TUN"), QStringLiteral("Tunisie")},
        {QStringLiteral("TUR"), QStringLiteral("Turquie")},
        {QStringLiteral("TVL"), QStringLiteral("Tuvalu")},
        {QStringLiteral("UKR"), QStringLiteral("Ukraine")},
        {QStringLiteral("URS"), QStringLiteral("URSS")},
        {QStringLiteral("URU"), QStringLiteral("Uruguay")},
        {QStringLiteral("USA"), QStringLiteral("Etats-Unis")},
        {QStringLiteral("VAN"), QStringLiteral("Vanuatu")},
        {QStringLiteral("VAT"), QStringLiteral("Vatican")},
        {QStringLiteral("VEN"), QStringLiteral("Venezuela")},
        {QStringLiteral("VIE"), QStringLiteral("Vietnam")},
        {QStringLiteral("YEM"), QStringLiteral("Yémen")},
        {QStringLiteral("YOU"), QStringLiteral("Yougoslavie")},
        {QStringLiteral("ZAI"), QStringLiteral("Zaïre")},
        {QStringLiteral("ZAM"), QStringLiteral("Zambie")},
        {QStringLiteral("RUS"), QStringLiteral("Russie")},
        {QStringLiteral("GEO"), QStringLiteral("Géorgie")},
        {QStringLiteral("MAC"), QStringLiteral("Macédoine du Nord")},
        {QStringLiteral("ANN"), QStringLiteral("Antilles Néerl.")},
        {QStringLiteral("MAO"), QStringLiteral("Macao")},
        {QStringLiteral("RDA"), QStringLiteral("Rép. Dém. Allemande")},
        {QStringLiteral("RFA"), QStringLiteral("Rép. Féd. Allemande")},
        {QStringLiteral("PTR"), QStringLiteral("Porto Rico")},
        {QStringLiteral("IDM"), QStringLiteral("Ile De Man")},
    };
    return liste;
}

namespace {

// One transaction: the refresh is applied whole or not at all.
void majTablePays(Dao::Database &db, std::unique_ptr<Dao::Recordset> &rs)
{
    // The recordset is kept in the caller's pointer, which lets one routine serve both the shared
    // RsPays and a local one. A recordset the pointer already held is released once the new one
    // has been opened.
    rs = db.openRecordset(QStringLiteral("pays"), Dao::RecordsetType::Table);
    // Must come before any seek: cherche passes only a code, and this index is what ties it to the
    // right column.
    rs->setIndex(QStringLiteral("abv"));
    try {
        // Declared inside the try block, so that when a write throws, the transaction is destroyed
        // before the handler closes the recordset. Leaving the block without reaching commit
        // abandons the changes, the ABK row included, and the next run starts the full pass again.
        Dao::Transaction transaction(db);
        majTablePaysOuverte(*rs);
        transaction.commit();
    } catch (...) {
        // Closed on failure too, so that RsPays is not left open on the table. The exception then
        // goes on unchanged to the caller, who learns that the refresh did not take place.
        rs.reset();
        throw;
    }
    rs.reset();
}

} // namespace

void MajTablePays()
{
    // A base not open for writing is passed over silently, and its table keeps the list it has.
    // When the flag is set, BaseFilms must be open, as it is dereferenced without a test.
    if (!BaseEnEcriture)
        return;
    // RsPays is empty when this returns; code that needs the table afterwards has to open it
    // again.
    majTablePays(*BaseFilms, RsPays);
}

// For a database other than the active one. BaseEnEcriture is not consulted, so the caller must
// pass a base that accepts writes. The recordset is local, which leaves RsPays untouched even if
// it is open at the time.
void MajTablePays(Dao::Database &db)
{
    std::unique_ptr<Dao::Recordset> rs;
    majTablePays(db, rs);
}

QString NomPaysFixe(const QString &code)
{
    // Filled once from ListePays, then shared by every call. Lookups therefore do not walk the
    // list, and the names are those of the program, not those stored in a base.
    static const QHash<QString, QString> noms = [] {
        QHash<QString, QString> n;
        for (const PaysFixe &p : ListePays())
            n.insert(p.code, p.nom);
        return n;
    }();
    // Blanks and letter case do not matter: " gb " is trimmed and raised to "GB", which gives
    // "Grande-Bretagne". An unknown or empty code gives an empty text, not an error.
    return noms.value(Basic::Trim(code).toUpper());
}

} // namespace Videotheque
