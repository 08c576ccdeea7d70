// ventora and ventora-cli answer --help and --version on standard output without a window
// system, and ventora without one and without such an option says so in one line and
// ends with a failure status instead of an abort.

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Run {
    QProcess::ExitStatus exitStatus;
    int exitCode;
    QString out;
    QString err;
};

// `program` as started from a terminal of a machine with no window system, unless
// `environment` names one, with the settings of a new user.
Run run(const QString &program, const QStringList &arguments, const QStringList &environment = {})
{
    QTemporaryDir home;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s, u"XDG_SESSION_TYPE"_s}) {
        variables.remove(name);
    }
    variables.insert(u"XDG_CONFIG_HOME"_s, home.path());
    for (const QString &assignment : environment) {
        variables.insert(assignment.section(u'=', 0, 0), assignment.section(u'=', 1));
    }
    QProcess process;
    process.setProcessEnvironment(variables);
    process.start(program, arguments);
    if (!process.waitForFinished(60'000)) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus(), process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString versionPattern(const QString &program)
{
    return u"^"_s + QRegularExpression::escape(program) + u" [0-9][A-Za-z0-9.+~]*\n$"_s;
}

// Both options' lines, each with its short form.
const QString helpPattern = u"(?s)^.*\n  -h, --help  .*\n  -v, --version  .*$"_s;

} // namespace

class TestTerminalOptions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answersWithoutWindowSystem_data();
    void answersWithoutWindowSystem();
    void refusesToStartWithoutWindowSystem_data();
    void refusesToStartWithoutWindowSystem();
};

void TestTerminalOptions::answersWithoutWindowSystem_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("pattern");

    const QString app = QStringLiteral(VTA_APP_EXECUTABLE);
    const QString cli = QStringLiteral(VTA_CLI_EXECUTABLE);
    QTest::newRow("ventora --version") << app << QStringList{u"--version"_s} << versionPattern(u"ventora"_s);
    QTest::newRow("ventora -v") << app << QStringList{u"-v"_s} << versionPattern(u"ventora"_s);
    QTest::newRow("ventora --help") << app << QStringList{u"--help"_s} << helpPattern;
    QTest::newRow("ventora -h") << app << QStringList{u"-h"_s} << helpPattern;
    // A Qt option before it, as a launcher may add one.
    QTest::newRow("ventora -platform xcb -h") << app << QStringList{u"-platform"_s, u"xcb"_s, u"-h"_s} << helpPattern;
    QTest::newRow("ventora-cli --version") << cli << QStringList{u"--version"_s} << versionPattern(u"ventora-cli"_s);
    QTest::newRow("ventora-cli -v") << cli << QStringList{u"-v"_s} << versionPattern(u"ventora-cli"_s);
    QTest::newRow("ventora-cli --help") << cli << QStringList{u"--help"_s} << helpPattern;
    QTest::newRow("ventora-cli -h") << cli << QStringList{u"-h"_s} << helpPattern;
}

void TestTerminalOptions::answersWithoutWindowSystem()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, pattern);

    const Run answer = run(program, arguments);
    QCOMPARE(answer.exitStatus, QProcess::NormalExit);
    QCOMPARE(answer.err, QString());
    QCOMPARE(answer.exitCode, 0);
    QVERIFY2(QRegularExpression(pattern).match(answer.out).hasMatch(), qPrintable(answer.out));
}

void TestTerminalOptions::refusesToStartWithoutWindowSystem_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");

    QTest::newRow("nothing set") << QStringList{} << QStringList{};
    QTest::newRow("-platform xcb") << QStringList{u"-platform"_s, u"xcb"_s} << QStringList{};
    QTest::newRow("no X server at DISPLAY") << QStringList{} << QStringList{u"DISPLAY=:6553"_s};
    QTest::newRow("no Wayland compositor") << QStringList{}
                                           << QStringList{u"QT_QPA_PLATFORM=wayland"_s,
                                                          u"WAYLAND_DISPLAY=ventora-test-nothing-here"_s};
}

void TestTerminalOptions::refusesToStartWithoutWindowSystem()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);

    const Run start = run(QStringLiteral(VTA_APP_EXECUTABLE), arguments, environment);
    QCOMPARE(start.exitStatus, QProcess::NormalExit);
    QCOMPARE(start.exitCode, 1);
    QCOMPARE(start.out, QString());
    QVERIFY2(QRegularExpression(u"^ventora: [^\n]+\n$"_s).match(start.err).hasMatch(), qPrintable(start.err));
}

QTEST_GUILESS_MAIN(TestTerminalOptions)
#include "terminal_options.moc"
