// One version everywhere: the first entry of debian/changelog is the version that
// ventora --version, ventora-cli --version and the "Sobre" dialog show, and the release
// (without its build suffix) and date of the AppStream file built beside them.

#include "features/support/presentation/about_dialog.h"
#include "ui/widgets/text.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

struct Release {
    QString version;
    QDate date;
};

// The first entry's version, and the date of its signature line
// (" -- Name <address>  Wed, 30 Dec 2026 02:45:00 +0000").
Release changelogEntry()
{
    QFile file(QStringLiteral(VTA_CHANGELOG));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    const QRegularExpressionMatch head = QRegularExpression(u"^ventora \\(([^)]+)\\) "_s).match(lines.value(0));
    Release release{head.captured(1), {}};
    static const QRegularExpression signature(u"^ -- .+>  \\w{3}, (\\d{1,2} \\w{3} \\d{4}) "_s);
    for (const QString &line : lines) {
        if (const QRegularExpressionMatch match = signature.match(line); match.hasMatch()) {
            release.date = QLocale::c().toDate(match.captured(1), u"d MMM yyyy"_s);
            break;
        }
    }
    return release;
}

Release appStreamRelease()
{
    QFile file(QStringLiteral(VTA_METAINFO));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"release"_s) {
            const QXmlStreamAttributes attributes = xml.attributes();
            return {attributes.value(u"version"_s).toString(),
                    QDate::fromString(attributes.value(u"date"_s).toString(), Qt::ISODate)};
        }
    }
    return {};
}

QString versionAnswer(const QString &program)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, home.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, {u"--version"_s});
    process.waitForFinished(60'000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestVersions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPlaceShowsTheChangelogsVersion();
};

void TestVersions::everyPlaceShowsTheChangelogsVersion()
{
    const Release entry = changelogEntry();
    QVERIFY2(!entry.version.isEmpty(), "no version in " VTA_CHANGELOG);
    QVERIFY2(entry.date.isValid(), "no date in the first entry of " VTA_CHANGELOG);

    QCOMPARE(versionAnswer(QStringLiteral(VTA_APP_EXECUTABLE)), u"ventora "_s + entry.version + u'\n');
    QCOMPARE(versionAnswer(QStringLiteral(VTA_CLI_EXECUTABLE)), u"ventora-cli "_s + entry.version + u'\n');

    ventora::AboutDialog about;
    const auto *version = about.findChild<ventora::Text *>(u"about_version"_s);
    QVERIFY(version != nullptr);
    QCOMPARE(version->text(), u"Versão "_s + entry.version);

    // AppStream's release is the version's numbers: 1.1.2+4 is release 1.1.2.
    const Release release = appStreamRelease();
    QCOMPARE(release.version, entry.version.section(u'+', 0, 0).section(u'~', 0, 0));
    QCOMPARE(release.date, entry.date);
}

QTEST_MAIN(TestVersions)
#include "versions.moc"
