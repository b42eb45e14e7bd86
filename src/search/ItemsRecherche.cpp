/*
 * Holds the item texts of the search window's lists and combos, in a fixed order. A caller passes
 * a control's name to ItemsListe or ItemsZone, or asks for the classification or colour list
 * directly, and gets the items to show. The numbered lists live in one table, built at the first
 * lookup and only read afterwards. Nothing here converts a text to a code: the link is the
 * position alone, so the same word can stand for different codes in two lists, and reordering,
 * inserting or removing an item changes the meaning of what is already stored.
 */
#include "ItemsRecherche.h"

#include "Criteres.h"

#include <QHash>

namespace Videotheque::Recherche {

namespace {

// The order is neither alphabetical nor by region, and it must stay as it is: "Français" is at
// place 0, "Canadien" at 16 and "Autre" at 17. An item inserted before "Autre" would push it to
// 18, and records holding 17 would then show the new language.
QStringList langues()
{
    return {QStringLiteral("Français"),    QStringLiteral("Anglais"),    QStringLiteral("Allemand"),
            QStringLiteral("Espagnol"),    QStringLiteral("Italien"),    QStringLiteral("Portugais"),
            QStringLiteral("Japonais"),    QStringLiteral("Chinois"),    QStringLiteral("Néerlandais"),
            QStringLiteral("Norvégien"),   QStringLiteral("Finlandais"), QStringLiteral("Suédois"),
            QStringLiteral("Tunisien"),    QStringLiteral("Marocain"),   QStringLiteral("Algérien"),
            QStringLiteral("Russe"),       QStringLiteral("Canadien"),   QStringLiteral("Autre")};
}

const QHash<QString, QStringList> &listes()
{
    // A function-local static is initialised once, at the first call, even if several threads
    // arrive together. The lambda lets the hash be filled step by step while the finished table
    // stays const.
    static const QHash<QString, QStringList> l = [] {
        QHash<QString, QStringList> h;
        const QStringList sonHd{QStringLiteral("Dolby TrueHD"), QStringLiteral("DTS HD"), QStringLiteral("DTS 5.1"),
                                QStringLiteral("Dolby Plus"),   QStringLiteral("Dolby 5.1"), QStringLiteral("Dolby 2.0"),
                                QStringLiteral("Stereo"),       QStringLiteral("Dolby Atmos"),
                                QStringLiteral("Dolby DTS:X")};
        const QStringList formatHd{QStringLiteral("16/9 compatible 4/3"), QStringLiteral("16/9"),
                                   QStringLiteral("2:40:1"), QStringLiteral("2:35:1"), QStringLiteral("1:85"),
                                   QStringLiteral("1:78"), QStringLiteral("1:33 4/3")};
        // The places do not follow the size of the image: "480i" is at 5 and "2160p" at 6. Sorting
        // this list for looks would change the codes.
        const QStringList resolution{QStringLiteral("1080p"), QStringLiteral("720p"), QStringLiteral("480p"),
                                     QStringLiteral("1080i"), QStringLiteral("720i"), QStringLiteral("480i"),
                                     QStringLiteral("2160p"), QStringLiteral("2160i")};
        h[QStringLiteral("List1")] = {QStringLiteral("VHS"),    QStringLiteral("SVHS"),    QStringLiteral("Hi8"),
                                      QStringLiteral("8 mm"),   QStringLiteral("Super 8"), QStringLiteral("Betamax"),
                                      QStringLiteral("V2000")};
        h[QStringLiteral("List2")] = {QStringLiteral("Originale"), QStringLiteral("Copie"), QStringLiteral("TV")};
        h[QStringLiteral("List3")] = {QStringLiteral("Secam"), QStringLiteral("Pal"), QStringLiteral("Ntsc")};
        // Sound lists look alike but are not interchangeable: "THX" is at place 4 here, at 3 in
        // List5 and at 3 in List10, which has no "Nicam Stéréo".
        h[QStringLiteral("List4")] = {QStringLiteral("Hifi Stéréo"), QStringLiteral("Nicam Stéréo"),
                                      QStringLiteral("Dolby"),       QStringLiteral("Dolby Surround"),
                                      QStringLiteral("THX"),         QStringLiteral("Mono")};
        h[QStringLiteral("List5")] = {QStringLiteral("DTS"),         QStringLiteral("Dolby Digital 5.1"),
                                      QStringLiteral("Dolby Surround"), QStringLiteral("THX"),
                                      QStringLiteral("Hifi Stéréo"), QStringLiteral("Mono"),
                                      QStringLiteral("DTS / Dolby Digital 5.1")};
        // This order differs from formatHd above: "16/9" is at place 2 here and at place 1 there,
        // so a code read with the wrong list gives a plausible but false format.
        h[QStringLiteral("List6")] = {QStringLiteral("1:33 (4/3)"), QStringLiteral("16/9 compatible 4/3"),
                                      QStringLiteral("16/9"), QStringLiteral("1:85"), QStringLiteral("2:35")};
        h[QStringLiteral("List7")] = {QStringLiteral("Secam"), QStringLiteral("Pal"), QStringLiteral("Ntsc")};
        h[QStringLiteral("List10")] = {QStringLiteral("Hifi Stéréo"), QStringLiteral("Dolby"),
                                       QStringLiteral("Dolby Surround"), QStringLiteral("THX"), QStringLiteral("Mono")};
        // Without "Secam" the places move down by one: "Pal" is 0 here but 1 in List3 and List7.
        h[QStringLiteral("List11")] = {QStringLiteral("Pal"), QStringLiteral("Ntsc")};
        // These lists share one order, so a language has the same place in each of them.
        for (const char *n : {"List8", "List9", "List12", "List16", "List17", "List21", "List22"})
            h[QString::fromLatin1(n)] = langues();
        h[QStringLiteral("List13")] = h[QStringLiteral("List18")] = sonHd;
        h[QStringLiteral("List14")] = h[QStringLiteral("List19")] = formatHd;
        h[QStringLiteral("List15")] = h[QStringLiteral("List20")] = resolution;
        h[QStringLiteral("List23")] = ItemsExtensions;
        h[QStringLiteral("List24")] = {QStringLiteral("Original"),    QStringLiteral("Copie"),
                                       QStringLiteral("Source DivX"), QStringLiteral("Source ADSL"),
                                       QStringLiteral("Source TNT"),  QStringLiteral("Source TNT Sat"),
                                       QStringLiteral("Source Sat"),  QStringLiteral("Source Câble")};
        // Heights alone, with no "p" or "i": "2160" is at place 3, whereas "2160p" is at place 6
        // in the resolution list above.
        h[QStringLiteral("List25")] = {QStringLiteral("480"), QStringLiteral("720"), QStringLiteral("1080"),
                                       QStringLiteral("2160")};
        h[QStringLiteral("List26")] = {QStringLiteral("Français"), QStringLiteral("Multi"),
                                       QStringLiteral("Version originale"), QStringLiteral("VO ST/FR")};
        return h;
    }();
    return l;
}

} // namespace

// The lookup is exact and case-sensitive. An unknown name gives an empty list and adds nothing to
// the table, so a mistyped name shows up as a control without items rather than as an error.
QStringList ItemsListe(const QString &nomListe) { return listes().value(nomListe); }

// The digit that opens each text equals the item's place, 0 to 6 for "DvdZone" and 0 to 3 for
// "DvdZoneBR"; keep the two in step. Any other name, "DvdZoneHD" included, gets the single item "0
// - Toutes".
QStringList ItemsZone(const QString &nomCombo)
{
    if (nomCombo == QLatin1String("DvdZone"))
        return {QStringLiteral("0 - Toutes"), QStringLiteral("1 - Amérique du Nord"),
                QStringLiteral("2 - Europe, Japon, Afrique du Sud, Pays de l'Est"), QStringLiteral("3 - Asie du Sud"),
                QStringLiteral("4 - Australie, Nouvelle Zelande, Amérique centrale et du Sud"),
                QStringLiteral("5 - Asie du Nord, Nord de l'Afrique"), QStringLiteral("6 - Chine")};
    if (nomCombo == QLatin1String("DvdZoneBR"))
        return {QStringLiteral("0 - Toutes"),
                QStringLiteral("1 - Amérique du Nord, Amérique du Sud, Asie de l'Est (sauf Chine)"),
                QStringLiteral("2 - Europe et Afrique"), QStringLiteral("3 - Chine, Russie et autres")};
    return {QStringLiteral("0 - Toutes")};
}

// Place 0 covers all films, so the ratings proper start at 1: "Interdit aux moins de 12 ans" is at
// place 3. The reference stays valid between calls because the list is static.
const QStringList &ItemsClassification()
{
    static const QStringList l{QStringLiteral("Tous les films"),
                               QStringLiteral("Pour tous publics"),
                               QStringLiteral("Pour tous publics avec avertissement"),
                               QStringLiteral("Interdit aux moins de 12 ans"),
                               QStringLiteral("Interdit aux moins de 16 ans"),
                               QStringLiteral("Interdit aux moins de 18 ans"),
                               QStringLiteral("Interdit aux moins de 18 ans - Classé X")};
    return l;
}

// Place 0 is the entry that covers both colour and black and white; "Couleur" is at 1, "Noir et
// Blanc" at 2 and "Colorisé" at 3.
const QStringList &ItemsCouleur()
{
    static const QStringList l{QStringLiteral("Couleur / Nb"), QStringLiteral("Couleur"),
                               QStringLiteral("Noir et Blanc"), QStringLiteral("Colorisé")};
    return l;
}

} // namespace Videotheque::Recherche
