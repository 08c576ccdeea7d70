// The launcher entry and the AppStream file speak every language of the catalogues in
// translations/, in the catalogues' own words: each translated text (GenericName, Comment
// and Keywords of the entry; the summary, the description's paragraphs and items and the
// screenshots' captions) is, in each language, that language's translation of the
// European Portuguese source, and the untranslated text the English one.

#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

using Catalogue = QHash<QString, QString>; // source → translation
// One translatable text: its translations by locale, "" for the untranslated one.
using Variants = QHash<QString, QString>;

QString cataloguePath(const QString &code)
{
    return QStringLiteral(VTA_TRANSLATIONS_DIR "/ventora_") + code + u".ts"_s;
}

Catalogue readCatalogue(const QString &code)
{
    Catalogue catalogue;
    QFile file(cataloguePath(code));
    if (!file.open(QIODevice::ReadOnly)) {
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"source"_s) {
            source = xml.readElementText();
        } else if (xml.name() == u"translation"_s) {
            catalogue.insert(source, xml.readElementText());
        }
    }
    return catalogue;
}

// The locale a desktop file and AppStream give a catalogue's language under: European
// Portuguese is "pt", English the untranslated text.
QString localeOf(const QString &code)
{
    if (code == u"pt_PT"_s) {
        return u"pt"_s;
    }
    return code == u"en"_s ? QString() : code;
}

// GenericName, Comment and Keywords of the launcher entry.
QList<Variants> desktopTexts()
{
    QHash<QString, Variants> byKey;
    QFile file(QStringLiteral(VTA_DESKTOP_FILE));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString key = line.section(u'=', 0, 0);
        const QString name = key.section(u'[', 0, 0);
        if (name == u"GenericName"_s || name == u"Comment"_s || name == u"Keywords"_s) {
            const QString locale = key.contains(u'[') ? key.section(u'[', 1).chopped(1) : QString();
            byKey[name].insert(locale, line.section(u'=', 1));
        }
    }
    return byKey.values();
}

// Every summary, paragraph, item and caption of the AppStream file; a translated element
// follows the untranslated one it translates.
QList<Variants> appStreamTexts()
{
    QList<std::pair<QString, Variants>> groups;
    QFile file(QStringLiteral(VTA_METAINFO));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QString tag = xml.name().toString();
        if (tag != u"summary"_s && tag != u"p"_s && tag != u"li"_s && tag != u"caption"_s) {
            continue;
        }
        const QString locale = xml.attributes().value(u"http://www.w3.org/XML/1998/namespace"_s, u"lang"_s).toString();
        const QString text = xml.readElementText();
        if (locale.isEmpty()) {
            groups.append({tag, Variants{{QString(), text}}});
        } else if (!groups.isEmpty() && groups.last().first == tag) {
            groups.last().second.insert(locale, text);
        } else {
            groups.append({tag, Variants{{locale, text}}});
        }
    }
    QList<Variants> texts;
    for (const auto &[tag, variants] : std::as_const(groups)) {
        texts.append(variants);
    }
    return texts;
}

} // namespace

class TestDesktopTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void speaksTheCataloguesWords_data();
    void speaksTheCataloguesWords();

private:
    Catalogue _portuguese;
};

void TestDesktopTranslations::initTestCase()
{
    _portuguese = readCatalogue(u"pt_PT"_s);
    QVERIFY(!_portuguese.isEmpty());
}

void TestDesktopTranslations::speaksTheCataloguesWords_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<Variants>>("texts");

    const QList<Variants> desktop = desktopTexts();
    const QList<Variants> appStream = appStreamTexts();
    QCOMPARE(desktop.size(), 3);
    // A summary, a paragraph, the items, two captions at least.
    QVERIFY(appStream.size() >= 5);
    const QStringList catalogues = QDir(QStringLiteral(VTA_TRANSLATIONS_DIR)).entryList({u"ventora_*.ts"_s});
    QCOMPARE(catalogues.size(), 11);
    for (const QString &name : catalogues) {
        const QString code = name.sliced(8).chopped(3);
        QTest::addRow("desktop entry, %s", qPrintable(code)) << code << desktop;
        QTest::addRow("AppStream, %s", qPrintable(code)) << code << appStream;
    }
}

void TestDesktopTranslations::speaksTheCataloguesWords()
{
    QFETCH(QString, file);
    QFETCH(QList<Variants>, texts);

    const Catalogue catalogue = readCatalogue(file);
    QVERIFY(!catalogue.isEmpty());
    for (const Variants &variants : texts) {
        // The European Portuguese text names the catalogues' source.
        const QString portuguese = variants.value(u"pt"_s);
        const QString source = _portuguese.key(portuguese);
        QVERIFY2(!source.isEmpty(), qPrintable(u"not a text of the catalogues: "_s + portuguese));
        QVERIFY2(variants.contains(localeOf(file)),
                 qPrintable(u"no "_s + file + u" text for \""_s + source + u'"'));
        QCOMPARE(variants.value(localeOf(file)), catalogue.value(source));
    }
}

QTEST_GUILESS_MAIN(TestDesktopTranslations)
#include "desktop_translations.moc"
