/*
 * Compares the translation source files with the list of languages, with each other, with the
 * compiled tables and with the texts marked in the code. The keys are taken once from the pt-PT
 * file before the tests run, and the later checks measure against that list. Each language file is
 * read into plain rows, checked row by row, then compared with the keys in both directions and
 * finally with its compiled table. Most findings are collected into lists first, so one run
 * reports them together.
 */
#include "core/localization/translation_catalog.h"
#include "core/settings/app_language.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

using namespace ventora;

// The keys the code uses are the sources of the European Portuguese file; every other
// language must hold exactly those, finished, in the one context, and the program must
// carry them compiled.

namespace {

const QString placeholder = QStringLiteral("{value}");

struct Row {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty when finished
};

// A non-empty error means the rows may be incomplete or unusable, so it has to be looked at before
// them.
struct TranslationFile {
    QString language;
    QString sourceLanguage;
    QList<Row> rows;
    QString error;
};

// The macro has to be a string literal, because the preprocessor setting and the relative part are
// joined at compile time. The result lies two levels above that folder.
QDir projectDir()
{
    return QDir(QStringLiteral(VTA_TEST_SUPPORT_DIR "/../.."));
}

// The code pt-PT gives ventora_pt_PT.ts. The replacement works on a copy, since replace changes
// the string it is called on.
QString fileNameFor(const QString &code)
{
    return QStringLiteral("ventora_%1.ts").arg(QString(code).replace(u'-', u'_'));
}

// Walks through the XML once and keeps the current context and row as it goes, adding the row when
// its message element ends. Problems are reported through error and not by failing the test here.
TranslationFile readFile(const QString &path)
{
    TranslationFile file;
    QFile device(path);
    if (!device.open(QIODevice::ReadOnly)) {
        file.error = QStringLiteral("cannot open ") + path;
        return file;
    }
    QXmlStreamReader xml(&device);
    QString context;
    Row row;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"TS") {
                file.language = xml.attributes().value(QLatin1String("language")).toString();
                file.sourceLanguage = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
            } else if (name == u"context") {
                // Cleared so that a context without a name does not pass on the name of the one
                // before it.
                context.clear();
            } else if (name == u"name") {
                context = xml.readElementText();
            } else if (name == u"message") {
                // Starting from empty fields keeps a message that lacks a source or translation
                // from inheriting the previous row's text.
                row = Row{context, {}, {}, {}};
                if (xml.attributes().hasAttribute(QLatin1String("numerus"))) {
                    // A row holds a single translation, so plural forms have no place in it; their
                    // texts would run together into one string.
                    file.error = QStringLiteral("plural row in ") + path;
                }
            } else if (name == u"source") {
                row.source = xml.readElementText();
            } else if (name == u"translation") {
                row.type = xml.attributes().value(QLatin1String("type")).toString();
                // Text inside nested elements is included; by default a child element would make
                // the reader raise an error.
                row.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            file.rows.append(row);
        }
    }
    // A loop that ends early because of broken XML looks like a normal end, so the error has to be
    // asked for separately.
    if (xml.hasError()) {
        file.error = path + QStringLiteral(": ") + xml.errorString();
    }
    return file;
}

QStringList referenceKeys()
{
    const TranslationFile reference = readFile(
        projectDir().filePath(QStringLiteral("translations/") + fileNameFor(QStringLiteral("pt-PT"))));
    QStringList keys;
    for (const Row &row : reference.rows) {
        keys.append(row.source);
    }
    return keys;
}

// Takes the list by value and sorts that copy, which gives messages a stable order even where the
// texts came out of a hash.
QString describe(QStringList texts)
{
    texts.sort();
    return texts.join(QStringLiteral(" | "));
}

} // namespace

class TestTranslationFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void oneFilePerLanguage();
    void languageHoldsEveryKey_data();
    void languageHoldsEveryKey();
    void everyMarkedTextIsAKey();

private:
    QStringList _keys;
};

void TestTranslationFiles::initTestCase()
{
    QVERIFY(QFile::exists(projectDir().filePath(QStringLiteral("translations/ventora_pt_PT.ts"))));
    // Qt Test calls this function before the other tests, so they can rely on the keys. An empty
    // list would let the search for missing keys pass without checking anything.
    _keys = referenceKeys();
    QVERIFY(!_keys.isEmpty());
}

void TestTranslationFiles::oneFilePerLanguage()
{
    QStringList expected;
    for (const auto &language : AppLanguage::all()) {
        expected.append(fileNameFor(language.code));
    }
    QStringList present = QDir(projectDir().filePath(QStringLiteral("translations")))
                              .entryList({QStringLiteral("*.ts")}, QDir::Files);
    // Neither list has a guaranteed matching order, and once sorted they must be equal, so a
    // missing file and a surplus one both fail.
    expected.sort();
    present.sort();
    QCOMPARE(present, expected);
}

void TestTranslationFiles::languageHoldsEveryKey_data()
{
    QTest::addColumn<QString>("code");
    for (const auto &language : AppLanguage::all()) {
        QTest::newRow(qPrintable(language.code)) << language.code;
    }
}

void TestTranslationFiles::languageHoldsEveryKey()
{
    QFETCH(QString, code);

    const TranslationFile file =
        readFile(projectDir().filePath(QStringLiteral("translations/") + fileNameFor(code)));
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
    // Inside the file the language is written with an underscore, so pt-BR has to appear as pt_BR.
    QCOMPARE(file.language, QString(code).replace(u'-', u'_'));
    QCOMPARE(file.sourceLanguage, QStringLiteral("pt_PT"));

    QStringList problems;
    QHash<QString, QString> translations;
    for (const Row &row : file.rows) {
        if (row.context != u"Ventora") {
            problems.append(QStringLiteral("context %1: %2").arg(row.context, row.source));
        }
        // Checked before the insert below, which would silently replace the earlier translation of
        // the same source.
        if (translations.contains(row.source)) {
            problems.append(QStringLiteral("twice: ") + row.source);
        }
        if (!row.type.isEmpty()) {
            problems.append(QStringLiteral("%1: %2").arg(row.type, row.source));
        }
        if (row.translation.trimmed().isEmpty()) {
            problems.append(QStringLiteral("empty: ") + row.source);
        }
        if (row.translation != row.translation.trimmed()) {
            problems.append(QStringLiteral("surrounding space: ") + row.source);
        }
        const bool templated = row.source.contains(placeholder);
        // A source with the placeholder needs it exactly once in the translation and any other
        // source not at all: Versão {value} may become {value} bertsioa, but losing or doubling
        // the placeholder is reported.
        if (row.translation.count(placeholder) != (templated ? 1 : 0)) {
            problems.append(QStringLiteral("placeholder: ") + row.source);
        }
        translations.insert(row.source, row.translation);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(describe(problems)));

    // The keys are compared in both directions: first those the language lacks, then those it has
    // beyond the pt-PT list.
    QStringList missing;
    for (const QString &key : std::as_const(_keys)) {
        if (!translations.contains(key)) {
            missing.append(key);
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing: ") + describe(missing)));
    QStringList extra;
    for (auto row = translations.cbegin(); row != translations.cend(); ++row) {
        if (!_keys.contains(row.key())) {
            extra.append(row.key());
        }
    }
    QVERIFY2(extra.isEmpty(), qPrintable(QStringLiteral("not a key of pt-PT: ") + describe(extra)));

    // What the program carries is what the file says: every row, with the file's text (a
    // row it lacks reads as an empty text, which no row of the file is).
    TranslationCatalog tables;
    const QTranslator *table = tables.table(code);
    QVERIFY(table);
    QStringList different;
    for (const QString &key : std::as_const(_keys)) {
        if (TranslationCatalog::find(*table, key) != translations.value(key)) {
            different.append(key);
        }
    }
    QVERIFY2(different.isEmpty(), qPrintable(QStringLiteral("compiled differently: ") + describe(different)));
}

void TestTranslationFiles::everyMarkedTextIsAKey()
{
    // The same texts that lupdate collects: every AppTranslations::mark("…") in the sources.
    static const QRegularExpression mark(QStringLiteral("AppTranslations::mark\\("));
    // The first pattern finds each call; this one accepts it only if a single string literal fills
    // the parentheses. A variable, two adjacent literals or a call broken over lines is therefore
    // reported, not skipped.
    static const QRegularExpression literal(
        QStringLiteral("^AppTranslations::mark\\(\"((?:[^\"\\\\]|\\\\.)*)\"\\)"));
    QStringList unknown;
    // If a folder could not be found there would be no files and no unknown texts, and the test
    // would pass. The count of accepted marks, checked at the end, prevents that.
    int marks = 0;
    // The application and ventora-cli, whose messages share the table.
    for (const QString &folder : {QStringLiteral("src"), QStringLiteral("tools/cli")}) {
        QDirIterator sources(projectDir().filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                             QDir::Files, QDirIterator::Subdirectories);
        while (sources.hasNext()) {
            QFile file(sources.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
            for (const QString &line : lines) {
                // A line that is only a comment may mention the call without marking a text.
                if (line.trimmed().startsWith(u"//")) {
                    continue;
                }
                auto found = mark.globalMatch(line);
                while (found.hasNext()) {
                    const auto at = found.next();
                    // The line is cut at the call just found, so that the anchored pattern tests
                    // this call and not an earlier one on the same line.
                    const auto text = literal.match(line.sliced(at.capturedStart()));
                    if (!text.hasMatch()) {
                        unknown.append(QStringLiteral("not one plain literal in %1: %2")
                                           .arg(file.fileName(), line.trimmed()));
                        continue;
                    }
                    ++marks;
                    QString source = text.captured(1);
                    // The file holds the literal as typed in C++, while the keys hold the text
                    // itself, so escaped quotes and backslashes are turned back before the lookup.
                    source.replace(QStringLiteral("\\\""), QStringLiteral("\""))
                        .replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
                    if (!_keys.contains(source)) {
                        unknown.append(source);
                    }
                }
            }
        }
    }
    QVERIFY2(unknown.isEmpty(),
             qPrintable(QStringLiteral("marked but not in the table: ") + describe(unknown)));
    // The composition rows are marked where the rules read them.
    QVERIFY(marks >= 9);
}

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translation_files.moc"
