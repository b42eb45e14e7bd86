#pragma once

#include <QString>
#include <QVarLengthArray>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace Dao {

// Jet's text comparison: letters compare without regard to case and accents over all of
// Unicode's Latin letters ("É" = "é" = "e", "Œ" = "oe"), so French titles sort as a French
// reader expects; other characters compare by code point.
inline constexpr const char *kJetCollation = "JETTEXT";

// The folded form: lower case, accents removed, ligatures spelt out.
QString foldText(const QString &s);
// The folded form of UTF-8 text, in UTF-8, appended to `out`: the bytes of
// foldText(QString::fromUtf8(text, bytes)), or of its trimmed() form when `trimmed`. ASCII
// folds in place and valid UTF-8 character by character; text that is not valid UTF-8, or
// that may start or end with a blank beyond ASCII, goes through QString as above.
void appendFoldedUtf8(std::string &out, const char *text, qsizetype bytes, bool trimmed = false);

// Texts under the collation's equality, kept by their folded UTF-8 forms (appendFoldedUtf8):
// one buffer of bytes and an open-addressed table of their places, so that a million titles
// take a handful of allocations. Each distinct key is numbered 0, 1, 2… as it first comes.
class FoldedSet
{
public:
    // The key's number, and whether it was new.
    std::pair<qsizetype, bool> insert(std::string_view folded);
    // The key's number, -1 when absent.
    qsizetype find(std::string_view folded) const;
    bool contains(std::string_view folded) const { return find(folded) >= 0; }
    qsizetype size() const { return qsizetype(m_ends.size()); }

private:
    struct Slot
    {
        std::uint32_t hash = 0;
        std::uint32_t number = 0; // the key's number + 1, 0 an empty slot
    };
    static std::uint64_t hash(std::string_view key);
    std::string_view key(std::uint32_t number) const;
    void grow();

    std::string m_bytes;
    std::vector<qsizetype> m_ends;
    std::vector<Slot> m_slots;
};

// <0, 0, >0 as the collation orders the two texts.
int compareText(const QString &a, const QString &b);

// Jet LIKE: * any run, ? one character, # one digit, [abc] [a-z] [!abc] a character list;
// letters matched without regard to case and accents.
bool jetLike(const QString &text, const QString &pattern);

// InStr with text comparison: 1-based place of `find` in `text` from `start`, 0 if absent.
int instrText(int start, QStringView text, QStringView find);

// Whether InStr with text comparison finds `find` in every text whose upper case
// (QString::toUpper) holds it, so that InStr may pick out, in SQL, the rows an upper-cased
// comparison could keep. Most upper cases fold as their letter does ("é", "É" and "e"), but
// not all: "ﬁ" upper-cases to "FI" and folds to "f", "ⓐ" and "Ⓐ" each fold to themselves.
// False when `find` may lie on such an upper case.
bool instrFindsUpperCased(QStringView find);

// The text InStr looks for, folded once and then looked for in many texts read in place as
// UTF-8 (a statement calls InStr once a row with the same text to find). Places count as
// instrText counts them, in UTF-16 units of the text.
class FoldedNeedle
{
public:
    explicit FoldedNeedle(QStringView find);
    // The same as instrText(start, text, find) for the UTF-8 `text` of `bytes` bytes.
    int placeIn(int start, const char *text, int bytes) const;

private:
    QVarLengthArray<char16_t, 32> m_units;
    bool m_ascii = true; // every folded unit is ASCII: an ASCII text is searched byte by byte
};

// Registers the collation on a connection (every connection that reads a base needs it,
// since every text column and index is declared with it).
void registerJetCollation(sqlite3 *db);

} // namespace Dao
