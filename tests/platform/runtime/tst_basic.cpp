/*
 * Table-driven checks of the Basic functions: number reading and rounding, text search,
 * formatting, dates, Windows-1252 text and file paths. Qt Test calls the private slots by name: if
 * a slot with the same name plus _data exists, it runs first and the test then runs once per row,
 * with QFETCH picking the row's columns. Bad input is answered differently from one function to
 * the next: some raise cv::Error, others give 0, an empty text or an invalid date. The two file
 * searches build a temporary folder of their own for each row.
 */
#include "TestMain.h"

#include "Basic.h"
#include "Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using cv::Value;

// Column names tie the two halves of a pair together: QFETCH looks a column up by its name and
// needs the exact type given to addColumn, so a renamed or retyped column must change in both
// slots.
class TestBasic : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        // Reading stops at the first character that cannot continue the number, and what was read
        // so far counts: " 12.5 min" gives 12.5, and "1.2.3" gives 1.2.
        QTest::newRow("leading number then words") << " 12.5 min" << 12.5;
        // Blanks are skipped even between digits, so "1 2 3" is 123 and " - 4" is -4.
        QTest::newRow("blanks inside the digits") << "1 2 3" << 123.0;
        QTest::newRow("tab and line feed skipped") << "\t\n7" << 7.0;
        // The point alone is a decimal sign for Val. The integer conversions below do accept a
        // comma.
        QTest::newRow("comma ends the number") << "12,5" << 12.0;
        QTest::newRow("second point ends the number") << "1.2.3" << 1.2;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("sign apart from digits") << " - 4" << -4.0;
        QTest::newRow("exponent") << "1.5E3" << 1500.0;
        // An exponent letter without digits after it is dropped: "2e" is 2, not 0 and not an
        // error.
        QTest::newRow("exponent without digits") << "2e" << 2.0;
        QTest::newRow("hex") << "&HFF" << 255.0;
        // Four hex digits are taken as a signed 16-bit number: FFFF is 65535, and 65535 - 65536 =
        // -1. A fifth digit, as in the next row, gives the plain value.
        QTest::newRow("hex of four digits is 16-bit") << "&HFFFF" << -1.0;
        QTest::newRow("hex beyond 16 bits") << "&H10000" << 65536.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("sign alone") << "-" << 0.0;
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(Basic::Val(text), expected);
    }

    void valOverflowRaises()
    {
        // QFAIL leaves the function when Val returns normally, so the test can pass only through
        // the catch block. 1e999 is far beyond the largest double, about 1.8e308.
        try {
            Basic::Val(QStringLiteral("1e999"));
            QFAIL("no error raised");
        } catch (const cv::Error &e) {
            QCOMPARE(e.number(), Basic::ErrDepassement);
            QCOMPARE(e.description(), QStringLiteral("Dépassement de capacité"));
        }
    }

    // The expected column counts only in rows whose error is 0. In the others the call has to
    // raise, and the 0 merely fills the column.
    void integerConversions_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<bool>("sixteenBit");
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<long>("error");
        // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Format
        // rounds halves away from zero instead and turns 2.5 into "3".
        QTest::newRow("half to even, down") << Value(2.5) << false << qint64(2) << 0L;
        QTest::newRow("half to even, up") << Value(3.5) << false << qint64(4) << 0L;
        QTest::newRow("negative half") << Value(-2.5) << true << qint64(-2) << 0L;
        QTest::newRow("text with blanks") << Value("  7 ") << true << qint64(7) << 0L;
        QTest::newRow("text with decimal comma") << Value("12,5") << false << qint64(12) << 0L;
        QTest::newRow("text with decimal point") << Value("13.5") << false << qint64(14) << 0L;
        QTest::newRow("true is minus one") << Value(true) << true << qint64(-1) << 0L;
        QTest::newRow("empty is zero") << Value() << true << qint64(0) << 0L;
        // The range is checked after rounding: 32767.4 becomes 32767 and fits, while 32767.5
        // becomes the even 32768 and overflows two rows further on. On the low side -32768.4
        // rounds back to -32768.
        QTest::newRow("16-bit upper bound") << Value(32767.4) << true << qint64(32767) << 0L;
        QTest::newRow("16-bit rounds over") << Value(32767.5) << true << qint64(0) << Basic::ErrDepassement;
        QTest::newRow("16-bit lower bound") << Value(-32768.4) << true << qint64(-32768) << 0L;
        QTest::newRow("32-bit fits what 16-bit refuses") << Value(40000) << false << qint64(40000) << 0L;
        QTest::newRow("32-bit overflow") << Value(2147483647.5) << false << qint64(0) << Basic::ErrDepassement;
        QTest::newRow("text overflow") << Value("99999") << true << qint64(0) << Basic::ErrDepassement;
        // The whole text has to be a number here. Val would take the 12 from "12 films"; CLng
        // raises the type error. Text that is readable but too large, as in the row above, raises
        // the overflow error.
        QTest::newRow("unreadable text") << Value("12 films") << false << qint64(0) << Basic::ErrIncompatibiliteType;
        QTest::newRow("empty text") << Value("") << false << qint64(0) << Basic::ErrIncompatibiliteType;
        // Null has an error number of its own, whereas the empty value converts to 0.
        QTest::newRow("null") << Value::null() << false << qint64(0) << Basic::ErrUtilisationNull;
    }
    void integerConversions()
    {
        QFETCH(Value, value);
        QFETCH(bool, sixteenBit);
        QFETCH(qint64, expected);
        QFETCH(long, error);
        try {
            // Casting both branches to qint64 lets one expected column serve the 16-bit and the
            // 32-bit conversion.
            const qint64 got = sixteenBit ? qint64(Basic::CInt(value)) : qint64(Basic::CLng(value));
            // Reached only when nothing was raised, so a row that expects an error fails here,
            // before its filler value is compared.
            QCOMPARE(error, 0L);
            QCOMPARE(got, expected);
        } catch (const cv::Error &e) {
            // An error raised in a row that expects none fails as well, because its number is
            // compared with 0.
            QCOMPARE(e.number(), error);
        }
    }

    void intAndFix_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("intPart");
        QTest::addColumn<double>("fixPart");
        QTest::newRow("positive") << 2.7 << 2.0 << 2.0;
        // Int goes down to the next whole number and Fix cuts towards zero, so they part for
        // negative fractions: -2.5 gives -3 and -2.
        QTest::newRow("negative") << -2.5 << -3.0 << -2.0;
        QTest::newRow("whole") << -4.0 << -4.0 << -4.0;
    }
    void intAndFix()
    {
        QFETCH(double, value);
        QFETCH(double, intPart);
        QFETCH(double, fixPart);
        QCOMPARE(Basic::Int(value), intPart);
        QCOMPARE(Basic::Fix(value), fixPart);
    }

    void trim_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("both");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("blanks") << "  a b  " << "a b" << "a b  " << "  a b";
        // Blanks alone are removed. Tabs and line breaks stay, unlike with QString::trimmed(),
        // which would strip them.
        QTest::newRow("tabs and line breaks stay") << "\ta\r\n" << "\ta\r\n" << "\ta\r\n" << "\ta\r\n";
        QTest::newRow("only blanks") << "   " << "" << "" << "";
    }
    void trim()
    {
        QFETCH(QString, text);
        QFETCH(QString, both);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QCOMPARE(Basic::Trim(text), both);
        QCOMPARE(Basic::LTrim(text), left);
        QCOMPARE(Basic::RTrim(text), right);
    }

    // Positions count from 1, and 0 means not found. In "Le Cinéma" the C is the fourth character,
    // hence 4.
    void inStr_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<bool>("textCompare");
        QTest::addColumn<int>("expected");
        QTest::newRow("binary, found") << 1 << "Le Cinéma" << "Ciné" << false << 4;
        QTest::newRow("binary sees case") << 1 << "Le Cinéma" << "ciné" << false << 0;
        QTest::newRow("text ignores case and accents") << 1 << "Le CINÉMA" << "cinema" << true << 4;
        QTest::newRow("text, accent in the searched text") << 1 << "ETE" << "été" << true << 1;
        // Text compare treats œ as the two letters oe, so the five letters of COEUR match four
        // characters of the text.
        QTest::newRow("ligature against two letters") << 1 << "Le Cœur" << "COEUR" << true << 4;
        // The e is the second half of œ. A match that begins inside a character has no position of
        // its own and is refused.
        QTest::newRow("no match inside a ligature") << 1 << "cœur" << "e" << true << 0;
        // The position counts characters of the text as given: œ, i, l and the blank put the d at
        // 5, although it would stand at 6 with œ spelled out.
        QTest::newRow("position after a ligature") << 1 << "œil de bœuf" << "de" << true << 5;
        QTest::newRow("from a start") << 3 << "abcabc" << "a" << false << 4;
        // The É at 1 lies before the start, so the é at 4 is found. The result is counted from the
        // beginning of the text, not from the start argument.
        QTest::newRow("text compare from a start") << 2 << "Éa é" << "e" << true << 4;
        // An empty search text matches right where the search begins. A start past the end, as in
        // the next row, gives 0 and no error.
        QTest::newRow("empty find gives the start") << 2 << "abc" << "" << false << 2;
        QTest::newRow("start beyond the text") << 5 << "abc" << "a" << false << 0;
        QTest::newRow("absent") << 1 << "abc" << "d" << true << 0;
    }
    void inStr()
    {
        QFETCH(int, start);
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(bool, textCompare);
        QFETCH(int, expected);
        QCOMPARE(Basic::InStr(start, text, find, textCompare), expected);
    }

    void inStrRefusesStartBelowOne()
    {
        // Start 0 raises, in contrast to a start that is too large. The macro also fails if
        // something other than cv::Error comes out.
        QVERIFY_THROWS_EXCEPTION(cv::Error, Basic::InStr(0, QStringLiteral("abc"), QStringLiteral("a")));
    }

    void format_data()
    {
        // Month 12 and minute 5 differ, so an mm read the wrong way shows: hh:mm has to give
        // 09:05, not 09:12.
        const QDateTime wednesday(QDate(2026, 12, 16), QTime(9, 5, 7));
        QTest::addColumn<Value>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two digits") << Value(5) << "00" << "05";
        // The zeros set a minimum width; a longer number is not cut.
        QTest::newRow("more digits than zeros") << Value(123) << "00" << "123";
        QTest::newRow("three digits") << Value(7) << "000" << "007";
        QTest::newRow("five digits") << Value(42) << "00000" << "00042";
        // Text that reads as a number is formatted as one. Other text passes through unchanged, as
        // the next row shows.
        QTest::newRow("numeric text") << Value("42") << "00000" << "00042";
        QTest::newRow("other text unchanged") << Value("abc") << "00" << "abc";
        QTest::newRow("grouping") << Value(1234567) << "#,##0" << "1 234 567";
        QTest::newRow("grouping, small") << Value(999) << "#,##0" << "999";
        QTest::newRow("grouping, zero") << Value(0) << "#,##0" << "0";
        QTest::newRow("grouping, negative") << Value(-1234) << "#,##0" << "-1 234";
        QTest::newRow("grouping of a count pattern") << Value(1234) << "###,##0" << "1 234";
        QTest::newRow("grouping rounds") << Value(1234.5) << "#,##0" << "1 235";
        QTest::newRow("decimals") << Value(1234.5) << "#,##0.00" << "1 234,50";
        QTest::newRow("half away from zero") << Value(2.5) << "0" << "3";
        // The double nearest to 1.005 lies slightly below it, so rounding the binary value would
        // give 1,00. The rounding has to follow the decimal digits as written.
        QTest::newRow("decimal rounding as written") << Value(1.005) << "0.00" << "1,01";
        QTest::newRow("one decimal") << Value(0.5) << "0.0" << "0,5";
        // A # place shows a digit only where there is one, so 1.5 gets no padding zero for its
        // second decimal.
        QTest::newRow("optional decimals") << Value(1.5) << "##.##" << "1,5";
        // The minus sign goes when the rounded result is zero.
        QTest::newRow("negative rounding to zero") << Value(-0.4) << "0" << "0";
        QTest::newRow("percent") << Value(0.256) << "0.0%" << "25,6%";
        QTest::newRow("literal suffix") << Value(90) << "0\" mn\"" << "90 mn";
        // The section after the semicolon serves negative numbers and gets the value without its
        // sign, so no minus appears inside the brackets.
        QTest::newRow("negative section") << Value(-5) << "0;(0)" << "(5)";
        QTest::newRow("general number") << Value(1.5) << "" << "1,5";
        QTest::newRow("null") << Value::null() << "00" << "";
        QTest::newRow("date") << Value(wednesday) << "dd/mm/yyyy" << "16/12/2026";
        QTest::newRow("long date in French") << Value(wednesday) << "dddd d mmmm yyyy" << "mercredi 16 décembre 2026";
        QTest::newRow("long date with time") << Value(wednesday) << "dddd d mmmm yyyy hh:mm"
                                             << "mercredi 16 décembre 2026 09:05";
        QTest::newRow("month and year") << Value(wednesday) << "mmmm yyyy" << "décembre 2026";
        QTest::newRow("date upper case") << Value(wednesday) << "YYYYMMDD" << "20261216";
        QTest::newRow("year first") << Value(wednesday) << "yyyy/mm/dd" << "2026/12/16";
        QTest::newRow("two-digit year") << Value(wednesday) << "dd/mm/yy" << "16/12/26";
        QTest::newRow("hours and minutes") << Value(wednesday) << "hh:mm" << "09:05";
        QTest::newRow("with seconds") << Value(wednesday) << "hh:mm:ss" << "09:05:07";
        // mm stands for minutes beside hours or seconds and for the month elsewhere. No hour comes
        // first here, so the seconds that follow decide.
        QTest::newRow("minutes before seconds") << Value(wednesday) << "mm:ss" << "05:07";
        QTest::newRow("short day") << Value(wednesday) << "d/m" << "16/12";
        // A date given as text is read first and then formatted, with the same result as the
        // QDateTime rows.
        QTest::newRow("date text") << Value("2026-12-16") << "dddd d mmmm yyyy" << "mercredi 16 décembre 2026";
        QTest::newRow("named short date") << Value(wednesday) << "Short Date" << "16/12/2026";
        QTest::newRow("named long date") << Value(wednesday) << "Long Date" << "mercredi 16 décembre 2026";
        // A number under a date pattern counts days from 30 December 1899. 1 January 1970 is day
        // 25569, and 16 December 2026 comes 20803 days later: 25569 + 20803 = 46372.
        QTest::newRow("date serial number") << Value(46372) << "dd/mm/yyyy" << "16/12/2026";
    }
    void format()
    {
        QFETCH(Value, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(Basic::Format(value, pattern), expected);
    }

    void frenchMonths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("january") << "Janvier" << 1;
        QTest::newRow("february") << "Février" << 2;
        QTest::newRow("august") << "Août" << 8;
        QTest::newRow("december") << "Décembre" << 12;
    }
    void frenchMonths()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        QCOMPARE(Basic::MoisFrancais(number), name);
        QCOMPARE(Basic::MoisNumero(name), number);
        // toUpper() turns "Février" into "FÉVRIER", so accented capitals have to be recognised
        // too.
        QCOMPARE(Basic::MoisNumero(name.toUpper()), number);
    }

    void monthNumberEdges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("without accent") << "decembre" << 12;
        QTest::newRow("upper case without accent") << "AOUT" << 8;
        QTest::newRow("blanks around") << " mars " << 3;
        // An unknown name gives 0, which is no month number, and raises nothing.
        QTest::newRow("unknown") << "Brumaire" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void monthNumberEdges()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        QCOMPARE(Basic::MoisNumero(name), number);
    }

    void monthNameOutOfRange()
    {
        // QString compares null and empty as equal, so this asks for no text and leaves open which
        // of the two comes back.
        QCOMPARE(Basic::MoisFrancais(0), QString());
        QCOMPARE(Basic::MoisFrancais(13), QString());
    }

    void dateStricte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected"); // invalid: refused
        QTest::newRow("plain") << "16/12/2026" << QDate(2026, 12, 16);
        QTest::newRow("leap day") << "29/02/2024" << QDate(2024, 2, 29);
        // The calendar is checked as well as the shape: 2024 is a leap year and 2026 is not, so
        // 29/02 passes once and is refused once.
        QTest::newRow("no leap day") << "29/02/2026" << QDate();
        QTest::newRow("no such day") << "31/04/2026" << QDate();
        QTest::newRow("month 13") << "01/13/2026" << QDate();
        // The shape is two digits, two digits and four, parted by slashes. CDate below does read
        // short days and two-digit years.
        QTest::newRow("one-digit day") << "1/12/2026" << QDate();
        QTest::newRow("two-digit year") << "16/12/26" << QDate();
        QTest::newRow("dashes") << "16-12-2026" << QDate();
        QTest::newRow("blank in front") << " 16/12/2026" << QDate();
        QTest::newRow("empty date marker") << "00/00/0000" << QDate();
        QTest::newRow("letters") << "jj/mm/aaaa" << QDate();
    }
    void dateStricte()
    {
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        const auto got = Basic::DateStricte(text);
        // The optional must hold a date exactly when the expected one is valid; it is dereferenced
        // only after that check.
        QCOMPARE(got.has_value(), expected.isValid());
        if (got)
            QCOMPARE(*got, expected);
    }

    void cdate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("day first") << "16/12/2026" << QDateTime(QDate(2026, 12, 16), QTime(0, 0));
        // The day comes before the month, so 1/2/2026 is 1 February.
        QTest::newRow("short day and month") << "1/2/2026" << QDateTime(QDate(2026, 2, 1), QTime(0, 0));
        QTest::newRow("with time") << "16/12/2026 14:05:30" << QDateTime(QDate(2026, 12, 16), QTime(14, 5, 30));
        QTest::newRow("year first with dashes") << "2026-12-16" << QDateTime(QDate(2026, 12, 16), QTime(0, 0));
        QTest::newRow("year first with slashes") << "2026/12/16" << QDateTime(QDate(2026, 12, 16), QTime(0, 0));
        // Two-digit years split at 30: 30 is read as 1930, and 29 in the next row as 2029.
        QTest::newRow("two-digit year, 1900s") << "01/02/30" << QDateTime(QDate(1930, 2, 1), QTime(0, 0));
        QTest::newRow("two-digit year, 2000s") << "01/02/29" << QDateTime(QDate(2029, 2, 1), QTime(0, 0));
        // Without a day, the first of the month is meant.
        QTest::newRow("month and year") << "Décembre 2026" << QDateTime(QDate(2026, 12, 1), QTime(0, 0));
        QTest::newRow("long French date") << "Mardi 15 Décembre 2026" << QDateTime(QDate(2026, 12, 15), QTime(0, 0));
        // A time alone lands on 30 December 1899, day zero of the date serial numbers.
        QTest::newRow("time only") << "14:05" << QDateTime(QDate(1899, 12, 30), QTime(14, 5));
        // Refused, not carried over into 3 March.
        QTest::newRow("no such day") << "31/02/2026" << QDateTime();
        QTest::newRow("no date") << "abc" << QDateTime();
        QTest::newRow("unknown month") << "Brumaire 2026" << QDateTime();
    }
    void cdate()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const QDateTime got = Basic::CDate(text);
        QCOMPARE(got.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(got, expected);
    }

    void dayNumberAndTimeStamp_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<qint64>("day");
        QTest::addColumn<qint64>("stamp");
        QTest::newRow("origin") << QDateTime(QDate(1970, 1, 1), QTime(0, 0)) << qint64(0) << qint64(0);
        QTest::newRow("recent") << QDateTime(QDate(2026, 12, 16), QTime(0, 0, 1)) << qint64(20803)
                                << qint64(20803) * 86400 + 1;
        // 2208988800 is above 2147483647, the largest signed 32-bit number, so the stamp needs 64
        // bits.
        QTest::newRow("beyond 2038") << QDateTime(QDate(2040, 1, 1), QTime(0, 0)) << qint64(25567)
                                     << qint64(2208988800);
        // One hour before the origin is stamp -3600 but day -1. The way back needs a division that
        // rounds down; cutting -3600 / 86400 towards zero would give day 0.
        QTest::newRow("before the origin") << QDateTime(QDate(1969, 12, 31), QTime(23, 0)) << qint64(-1)
                                           << qint64(-3600);
    }
    void dayNumberAndTimeStamp()
    {
        QFETCH(QDateTime, when);
        QFETCH(qint64, day);
        QFETCH(qint64, stamp);
        QCOMPARE(Basic::NumeroJour(when.date()), day);
        QCOMPARE(Basic::Horodatage(when), stamp);
        // Date and time are compared apart, so the time zone setting of the returned QDateTime
        // plays no part.
        const QDateTime back = Basic::DepuisHorodatage(stamp);
        QCOMPARE(back.date(), when.date());
        QCOMPARE(back.time(), when.time());
    }

    void timeStampIgnoresTimeZone()
    {
        // The local clock's reading counts, whatever the zone offset.
        const QDateTime utc(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC);
        // As instants the two lie 7200 seconds apart, yet both clocks read 12:00, so the stamps
        // must be equal.
        const QDateTime shifted(QDate(2026, 7, 1), QTime(12, 0), Qt::OffsetFromUTC, 7200);
        QCOMPARE(Basic::Horodatage(utc), Basic::Horodatage(shifted));
    }

    // Each row is checked in both directions, so its bytes and text must map onto each other one
    // to one. A \x escape swallows all hex digits that follow it; the u in "c\x9cur" is not one
    // and ends the escape.
    void cp1252_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("Film") << "Film";
        QTest::newRow("euro") << QByteArray("\x80") << "€";
        QTest::newRow("oe ligature") << QByteArray("c\x9cur") << "cœur";
        QTest::newRow("quotes and dash") << QByteArray("\x93x\x94\x96") << "“x”–";
        QTest::newRow("latin-1 range") << QByteArray("\xe9t\xe9") << "été";
        // Windows-1252 leaves this byte undefined. It becomes the control character of the same
        // number, so it survives the way there and back.
        QTest::newRow("undefined byte kept as control") << QByteArray("\x81") << QString(QChar(0x81));
        QTest::newRow("y with diaeresis") << QByteArray("\x9f\xff") << "Ÿÿ";
    }
    void cp1252()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(Basic::DepuisCp1252(bytes), text);
        QCOMPARE(Basic::VersCp1252(text), bytes);
    }

    // A replaced character cannot be restored, so these rows are checked towards bytes only.
    void cp1252Replacement_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("letter outside the code page") << "Āb" << QByteArray("?b");
        QTest::newRow("one mark per character beyond the BMP") << QString::fromUtf8("a\xF0\x9F\x8E\xAC") << QByteArray("a?");
    }
    void cp1252Replacement()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Basic::VersCp1252(text), bytes);
    }

    void litTexte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("utf-8") << QByteArray("\xc3\xa9t\xc3\xa9") << "été";
        QTest::newRow("utf-8 with byte order mark") << QByteArray("\xef\xbb\xbf\xc3\xa9") << "é";
        // 0xe9 followed by t is not valid UTF-8, and that is what sends the bytes to Windows-1252.
        // Plain ASCII reads the same either way.
        QTest::newRow("windows-1252") << QByteArray("\xe9t\xe9 \x80") << "été €";
        QTest::newRow("plain ascii") << QByteArray("abc") << "abc";
    }
    void litTexte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(Basic::LitTexte(bytes), text);
    }

    void cheminNatif_data()
    {
        QTest::addColumn<QString>("windowsPath");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");
        QTest::newRow("drive letter") << "C:\\Films\\a.avi" << "" << "/Films/a.avi";
        // The drive letter goes but the path stays absolute, so the base has no part in it.
        QTest::newRow("drive letter, base ignored") << "D:\\x.jpg" << "/base" << "/x.jpg";
        QTest::newRow("relative to a base") << "..\\Images\\x.jpg" << "/data/base" << "/data/Images/x.jpg";
        QTest::newRow("bare name") << "x.jpg" << "/b" << "/b/x.jpg";
        QTest::newRow("bare name without base") << "x.jpg" << "" << "x.jpg";
        // Both leading slashes stay; with one alone the share would turn into a path on this
        // machine.
        QTest::newRow("network share") << "\\\\serveur\\partage\\f.mdb" << "" << "//serveur/partage/f.mdb";
        // Joined to the base, an empty path would name the folder itself, so it stays empty.
        QTest::newRow("empty") << "" << "/b" << "";
    }
    void cheminNatif()
    {
        QFETCH(QString, windowsPath);
        QFETCH(QString, base);
        QFETCH(QString, expected);
        QCOMPARE(Basic::CheminNatif(windowsPath, base), expected);
    }

    void trouveFichier_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected"); // relative to the folder; empty: none
        QTest::newRow("exact") << "Affiche.JPG" << "Affiche.JPG";
        QTest::newRow("other case") << "affiche.jpg" << "Affiche.JPG";
        // The folder is matched without regard to case as well, and the answer has the spelling
        // found on the disk.
        QTest::newRow("through a subfolder") << "PHOTOS\\photo.BMP" << "Photos/Photo.bmp";
        QTest::newRow("absent") << "absent.jpg" << "";
        QTest::newRow("empty name") << "" << "";
    }
    void trouveFichier()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Photos")));
        for (const QString &f : {QStringLiteral("Affiche.JPG"), QStringLiteral("Photos/Photo.bmp")}) {
            // Opening for writing creates the file, and leaving the loop body closes it.
            QFile file(dir.filePath(f));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString got = Basic::TrouveFichier(dir.path(), name);
        // dir.filePath("") would name the folder itself, so a row that expects nothing is compared
        // with an empty text instead.
        QCOMPARE(got, expected.isEmpty() ? QString() : QDir::cleanPath(dir.filePath(expected)));
    }

    // Several entries that differ in case only: the exact name, else the first in name order;
    // a full path is found part after part.
    void trouveParmiPlusieurs_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // Three names that differ in case only need a file system that tells case apart. Capitals
        // sort before small letters, which puts AFFICHE.jpg first.
        const QStringList trois{"affiche.JPG", "Affiche.JPG", "AFFICHE.jpg"};
        QTest::newRow("none exact: the first in name order") << trois << "affiche.jpg" << "AFFICHE.jpg";
        QTest::newRow("the exact one") << trois << "Affiche.JPG" << "Affiche.JPG";
        QTest::newRow("folders in another case") << QStringList{"Films/Bandes/Alien.MP4", "films/bandes/alien.mp4"}
                                                 << "FILMS/BANDES/ALIEN.mp4" << "Films/Bandes/Alien.MP4";
    }
    void trouveParmiPlusieurs()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const QString &f : files) {
            // For a bare name path() is ".", the folder that is already there.
            QVERIFY(QDir(dir.path()).mkpath(QFileInfo(f).path()));
            QFile file(dir.filePath(f));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(Basic::TrouveFichier(dir.path(), name), QDir::cleanPath(dir.filePath(expected)));
        // The same file must be found from one full path as from folder and name; in the next
        // check a missing folder on the way gives an empty result.
        QCOMPARE(Basic::TrouveChemin(dir.filePath(name)), QDir::cleanPath(dir.filePath(expected)));
        QCOMPARE(Basic::TrouveChemin(dir.filePath(QStringLiteral("absent/") + name)), QString());
    }
};

// The class is declared in this .cpp, so the moc output has to be included below it; otherwise its
// meta-object would be missing at link time.
CV_TEST_MAIN(TestBasic)
#include "tst_basic.moc"
