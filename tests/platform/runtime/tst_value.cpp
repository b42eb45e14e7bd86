/*
 * Checks how cv::Value tells its kinds apart and converts between them. Empty, null and empty text
 * are three separate states that all count as blank, and a value must come back equal from a trip
 * through QVariant. The conversions tested here give a result for each input and raise nothing.
 */
#include "TestMain.h"

#include "Value.h"

using cv::Value;

class TestValue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptyNullAndEmptyTextStayApart()
    {
        const Value empty, null = Value::null(), text = QString();
        QVERIFY(empty.isEmpty() && !empty.isNull());
        QVERIFY(null.isNull() && !null.isEmpty());
        QVERIFY(text.isText() && !text.isNull() && !text.isEmpty());
        QVERIFY(!(empty == null));
        QVERIFY(!(null == text));
        QVERIFY(empty.isBlank() && null.isBlank() && text.isBlank());
        QCOMPARE(null.toString(), QString());
    }

    void conversions_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("number");
        QTest::newRow("leading number in text") << Value(" 12.5 min") << " 12.5 min" << qint64(12);
        QTest::newRow("half to even") << Value(2.5) << "2.5" << qint64(2);
        QTest::newRow("true is minus one") << Value(true) << "Vrai" << qint64(-1);
        // Text without a number gives 0 here, where Basic::CLng raises the type error for text it
        // cannot read.
        QTest::newRow("no number") << Value("abc") << "abc" << qint64(0);
        QTest::newRow("date") << Value(QDate(2026, 12, 16)) << "16/12/2026" << qint64(46372);
    }
    void conversions()
    {
        QFETCH(Value, value);
        QFETCH(QString, text);
        QFETCH(qint64, number);
        QCOMPARE(value.toString(), text);
        QCOMPARE(value.toLongLong(), number);
    }

    void variantRoundTrip()
    {
        // 1 << 40 needs more than 32 bits, so a trip that narrowed the number would show.
        for (const Value &v : {Value(), Value::null(), Value(true), Value(qint64(1) << 40), Value(0.25),
                               Value("é"), Value(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)))})
            QCOMPARE(Value::fromVariant(v.toVariant()), v);
    }
};

CV_TEST_MAIN(TestValue)
#include "tst_value.moc"
