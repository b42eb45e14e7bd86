#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace cvtest {

// Every test runs in a home of its own: the settings file, the user folders and whatever
// the desktop folders resolve to all land in a temporary folder removed at exit.
class IsolatedHome
{
public:
    IsolatedHome();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// The private home of the running test.
QString homePath();

// The platform set up as the programs set it up before their application object, so that a
// test run under a real display meets what the user meets there.
void preparePlatform();

// Runs the test object with every unexpected warning turned into a failure of the test
// function that caused it. A test that expects a warning declares it first with
// QTest::ignoreMessage(QtWarningMsg, ...) (exact text or pattern); a declared warning that
// does not come fails the test as well.
int runFailingOnWarnings(QObject *testObject, int argc, char **argv);

} // namespace cvtest

#define CV_TEST_MAIN(TestClass)                                                                    \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        cvtest::IsolatedHome home;                                                                 \
        cvtest::preparePlatform();                                                                 \
        QApplication app(argc, argv);                                                              \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return cvtest::runFailingOnWarnings(&tc, argc, argv);                                      \
    }
