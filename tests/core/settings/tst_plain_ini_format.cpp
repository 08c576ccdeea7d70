#include "core/settings/plain_ini_format.h"
#include "core/settings/preference_store.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/resource.h>

using namespace ventora;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The highest resident memory of this process so far, in KiB.
long peakResidentKib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

class TestPlainIniFormat : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void readsTheTextsQSettingsWrites_data();
    void readsTheTextsQSettingsWrites();
    void leavesSerialisedValuesOut_data();
    void leavesSerialisedValuesOut();
    void keepsOtherSectionsThroughASave();

private:
    // A copy of the file at `path` under a name no QSettings of this process has seen:
    // QSettings shares what it read of a file between its instances, formats aside, and
    // would not read the file again while it looks unchanged.
    QString copied(const QString &path);

    std::unique_ptr<QTemporaryDir> _dir;
    QString _path;
    int _copies = 0;
};

QString TestPlainIniFormat::copied(const QString &path)
{
    const QString copy = _dir->filePath(QStringLiteral("copy-%1.ini").arg(++_copies));
    QFile::copy(path, copy);
    return copy;
}

void TestPlainIniFormat::init()
{
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(_dir->isValid());
    _path = _dir->filePath(QStringLiteral("preferences.ini"));
}

void TestPlainIniFormat::readsTheTextsQSettingsWrites_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("preferences") << QStringLiteral("ventora.preferences.v1")
                                 << QStringLiteral(
                                        R"({"language":"de","host":"impressora.local","port":9101,)"
                                        R"("bluetoothName":"Café \"printer\" \\ ; = €"})");
    QTest::newRow("window geometry") << QStringLiteral("ventora.window.geometry")
                                     << QStringLiteral("AdnQywADAAAAAAJYAAABLAAABZ8AAAOD+A==");
    QTest::newRow("user name with blanks at both ends")
        << QStringLiteral("ventora.login.rememberedUser.v1") << QStringLiteral("  maria \t");
    QTest::newRow("user name starting with @") << QStringLiteral("user") << QStringLiteral("@maria");
    QTest::newRow("text shaped as a serialised value")
        << QStringLiteral("user") << QStringLiteral("@Variant(\\0\\0\\0\\v1)");
    QTest::newRow("text starting with @@") << QStringLiteral("user") << QStringLiteral("@@x");
    QTest::newRow("line ends, controls, a NUL before digits")
        << QStringLiteral("user")
        << QStringLiteral("a\nb\r\n\x01\x1f") + QChar(u'\0') + QStringLiteral("7f\x7f");
    QTest::newRow("outside the first plane") << QStringLiteral("user") << QStringLiteral("joão 🐙 ∑");
    QTest::newRow("empty") << QStringLiteral("user") << QString();
    QTest::newRow("key of another section with escapes")
        << QStringLiteral("secção %1/chave ç").arg(QChar(0x4E2D)) << QStringLiteral("x");
}

void TestPlainIniFormat::readsTheTextsQSettingsWrites()
{
    QFETCH(QString, key);
    QFETCH(QString, text);

    // What QSettings' own INI format wrote reads the same here...
    const QString theirs = _dir->filePath(QStringLiteral("theirs.ini"));
    {
        QSettings written(theirs, QSettings::IniFormat);
        written.setValue(key, text);
        written.sync();
        QCOMPARE(written.status(), QSettings::NoError);
    }
    const QSettings read(copied(theirs), plainIniFormat());
    QCOMPARE(read.value(key).typeId(), QMetaType::QString);
    QCOMPARE(read.value(key).toString(), text);

    // ...and what is written here, QSettings' format reads the same, as does this one:
    // the very bytes it would write.
    {
        QSettings written(_path, plainIniFormat());
        written.setValue(key, text);
        written.sync();
        QCOMPARE(written.status(), QSettings::NoError);
    }
    QCOMPARE(QSettings(copied(_path), QSettings::IniFormat).value(key).toString(), text);
    QCOMPARE(QSettings(copied(_path), plainIniFormat()).value(key).toString(), text);
    QCOMPARE(fileBytes(_path), fileBytes(theirs));
}

void TestPlainIniFormat::leavesSerialisedValuesOut_data()
{
    QTest::addColumn<QByteArray>("content");
    // The keys read, with their texts joined by "|".
    QTest::addColumn<QStringList>("expected");

    // A damaged file: QDataStream would set aside some 19 GB for the string list it
    // claims to hold, before it finds the bytes are not there.
    QTest::newRow("serialised values beside a list")
        << QByteArray::fromBase64("W0dlbmVyYWxdCmJ5dGVzPUBCeXRlQXJyYXkoXDBceDFceGZmKQpwb2ludD1AUG9pbnQoMyA0KQ"
                                  "p2ZW50b3JhLnByZWZlcmVu"
                                  "Y2VzLnYxPWEsIGIKd2hlbj1ARGF0ZVRpbWUoXDBcMFwwXHYxMFwwXDBcMFwwXDBcMCVceDhiXH"
                                  "gxMFx4MVx4Yjd0XDBcMCkK")
        << QStringList{QStringLiteral("ventora.preferences.v1=a|b")};
    QTest::newRow("a string list of 2^31 strings")
        << QByteArray("[General]\nlist=@Variant(\\0\\0\\0\\v\\0\\x7f\\xff\\xff\\xff)\nkept=yes\n")
        << QStringList{QStringLiteral("kept=yes")};
    QTest::newRow("every serialised shape")
        << QByteArray("[General]\na=@Rect(1 2 3 4)\nb=@Size(1 2)\nc=@Invalid()\nd=@ByteArray(x)\n"
                      "e=x, @Point(1 2)\nf=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x1)\ng=@@Rect(1 2 3 4)\n")
        << QStringList{QStringLiteral("g=@Rect(1 2 3 4)")};
    QTest::newRow("comments, quotes across lines, a section")
        << QByteArray("; note\n[General]\na = \"x;\ny\" ; after\n\n[s%20t]\nb=1, \"2, 3\", @@4\n")
        << QStringList{QStringLiteral("a=x;\ny"), QStringLiteral("s t/b=1|2, 3|@4")};
}

void TestPlainIniFormat::leavesSerialisedValuesOut()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    writeFile(_path, content);

    const long peakBefore = peakResidentKib();
    const QSettings settings(_path, plainIniFormat());
    QStringList read;
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys) {
        const QVariant value = settings.value(key);
        const bool text = value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QStringList;
        read.append(key + u'=' +
                    (text ? value.toStringList().join(u'|') : QString::fromLatin1(value.typeName())));
    }
    // Loading a few hundred bytes takes no more than a few pages, whatever they claim.
    const long grown = peakResidentKib() - peakBefore;
    QVERIFY2(grown < 65536, qPrintable(QStringLiteral("%1 KiB").arg(grown)));
    read.sort();
    QCOMPARE(read, expected);
    QCOMPARE(fileBytes(_path), content);
}

void TestPlainIniFormat::keepsOtherSectionsThroughASave()
{
    writeFile(_path, "[General]\nold=@Point(1 2)\n\n[other]\nkey=\"x=y;z\"\nlist=a, b\n");
    QVERIFY(PreferenceStore(_path).setText(QStringLiteral("ventora.preferences.v1"), QStringLiteral("{}")));

    const QSettings read(copied(_path), QSettings::IniFormat);
    QCOMPARE(read.value(QStringLiteral("ventora.preferences.v1")).toString(), QStringLiteral("{}"));
    QCOMPARE(read.value(QStringLiteral("other/key")).toString(), QStringLiteral("x=y;z"));
    QCOMPARE(read.value(QStringLiteral("other/list")).toStringList(),
             (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // A value that was never text is not carried over.
    QVERIFY(!read.contains(QStringLiteral("old")));
}

QTEST_GUILESS_MAIN(TestPlainIniFormat)
#include "tst_plain_ini_format.moc"
