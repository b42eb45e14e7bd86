/*
 * Turns stored codes into the words printed on a sleeve. Each list has a base number, its Liste
 * value, and a word's place in the list is its code, so base plus code is the table entry. Chaine
 * searches by entry, Mot by list and code, and Langues splits a field into pairs and sends each
 * one through Mot.
 */
#include "Vocabulaire.h"

#include <QHash>

#include <initializer_list>

namespace Jaquettes {

namespace {

struct Serie
{
    Liste liste;
    // Order matters: inserting a word in the middle would change the meaning of the codes after
    // it, and a longer list must not reach the next base.
    std::initializer_list<const char *> mots;
};

// clang-format off
const Serie Series[] = {
    {Liste::SourceK7, {"Originale", "Copie", "TV"}},
    {Liste::SystemeK7, {"Secam", "Pal", "Ntsc"}},
    {Liste::FormatK7, {"VHS", "SVHS", "Hi8", "8 mm", "Super 8", "Betamax", "V2000", "MPEG"}},
    {Liste::SonK7, {"Hifi Stéréo", "Nicam Stéréo", "Dolby", "Dolby Surround", "THX", "Mono", "AC-3"}},
    {Liste::VersionK7, {"VN", "VL"}},
    {Liste::SystemeDVD, {"Secam", "Pal", "Ntsc", "Standard", "WideScreen"}},
    {Liste::SonDVD, {"DTS", "Dolby Digital 5.1", "Dolby Surround", "THX", "Hifi Stéréo", "Mono",
                     "DTS / Dolby Digital 5.1"}},
    {Liste::Langue, {"Français", "Anglais", "Allemand", "Espagnol", "Italien", "Portugais", "Japonais",
                     "Chinois", "Néerlandais", "Norvégien", "Finlandais", "Suédois", "Tunisien", "Marocain",
                     "Algérien", "Russe", "Canadien"}},
    {Liste::FormatDVD, {"1:33 (4/3)", "16/9 compatible 4/3", "16/9", "1:85", "2:35", "Autre"}},
    {Liste::FormatHD, {"16/9 compatible 4/3", "16/9", "2:40:1", "2:35:1", "1:85", "1:78", "1:33 4/3"}},
    {Liste::SonHD, {"Dolby TrueHD", "DTS HD", "DTS 5.1", "Dolby Plus", "Dolby 5.1", "Dolby 2.0", "Stereo",
                    "Dolby Atmos", "Dolby DTS:X"}},
    {Liste::ResolutionHD, {"1080p", "720p", "480p", "1080i", "720i", "480i", "2160p", "2160i"}},
};
// clang-format on

const Serie *SerieDe(Liste liste)
{
    for (const Serie &s : Series)
        if (s.liste == liste)
            return &s;
    return nullptr;
}

// A code of digits only, read as a whole number; -1 otherwise.
int Code(const QString &texte)
{
    const QString t = texte.trimmed();
    // Four characters at most keeps the value far from integer overflow; " 05" is trimmed and
    // gives 5.
    if (t.isEmpty() || t.size() > 4)
        return -1;
    for (QChar c : t)
        if (!c.isDigit())
            return -1;
    return t.toInt();
}

} // namespace

QString Chaine(int entree)
{
    for (const Serie &s : Series) {
        const int base = int(s.liste);
        // Entry 60 falls in SonDVD (base 55), index 5, "Mono". An entry between two lists, such as
        // 30, matches nothing.
        if (entree >= base && entree < base + int(s.mots.size()))
            return QString::fromUtf8(s.mots.begin()[entree - base]);
    }
    return {};
}

QString Mot(Liste liste, const QString &code)
{
    const Serie *s = SerieDe(liste);
    const int c = Code(code);
    // Code 5 in SystemeDVD would be entry 55, the first word of SonDVD; this bound returns an
    // empty text instead.
    if (s == nullptr || c < 0 || c >= int(s->mots.size()))
        return {};
    return QString::fromUtf8(s->mots.begin()[c]);
}

QString Langues(const QString &codes)
{
    if (codes.size() <= 1)
        return {};
    QString liste;
    // Steps by whole pairs, so a lone last character is ignored: "00011" reads as 00 and 01.
    for (qsizetype i = 0; i + 1 < codes.size(); i += 2) {
        const QString mot = Mot(Liste::Langue, codes.mid(i, 2));
        if (!mot.isEmpty())
            liste += mot + QStringLiteral(", ");
    }
    if (liste.endsWith(QStringLiteral(", ")))
        liste.chop(2);
    // The cut comes after the last separator is removed and may fall inside a word.
    return liste.left(50);
}

} // namespace Jaquettes
