#include "core/localization/app_translations.h"
#include "core/settings/settings_controller.h"
#include "ui/settings_listener.h"
#include "ui/widgets/text.h"

#include <QLineEdit>
#include <QTest>

using namespace ventora;

class TestText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void showsTheTranslationOfItsSource_data();
    void showsTheTranslationOfItsSource();
    void rereadsOnEveryChangeOfLanguage();
    void listenerRunsUntilEndOrUntilTheScreenIsGone();
    void heightForWidthFollowsEveryChange_data();
    void heightForWidthFollowsEveryChange();
};

void TestText::init()
{
    SettingsController &settings = SettingsController::instance();
    settings.languageCode = QStringLiteral("pt-PT");
    settings.notify();
}

void TestText::showsTheTranslationOfItsSource_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("language");
    QTest::newRow("password, pt-PT") << "Senha"
                                     << "pt-PT";
    QTest::newRow("password, de") << "Senha"
                                  << "de";
    // The expected text comes from the same lookup the label uses, so these rows check that the
    // label agrees with it, whatever it returns for a composed or unlisted source.
    QTest::newRow("label and value") << "Total: 37"
                                     << "de";
    QTest::newRow("service text") << "Texto do serviço"
                                  << "fr";
}

void TestText::showsTheTranslationOfItsSource()
{
    QFETCH(QString, source);
    QFETCH(QString, language);
    SettingsController &settings = SettingsController::instance();
    Text text(source);
    settings.languageCode = language;
    settings.notify();
    QCOMPARE(text.source(), source);
    QCOMPARE(text.text(), AppTranslations::text(source, language));
    QCOMPARE(text.accessibleName(), text.text());
}

void TestText::rereadsOnEveryChangeOfLanguage()
{
    SettingsController &settings = SettingsController::instance();
    Text text(QStringLiteral("Guardar"));
    // Whatever was put on the label behind its back is replaced by the lookup.
    text.setText(QStringLiteral("stale"));
    settings.languageCode = QStringLiteral("en");
    settings.notify();
    QCOMPARE(text.text(), AppTranslations::text(QStringLiteral("Guardar"), QStringLiteral("en")));

    // A label may follow another settings object than the process-wide one.
    SettingsController own(
        [] { return std::make_unique<PreferenceStore>(QStringLiteral("/nonexistent/x.ini")); });
    own.languageCode = QStringLiteral("de");
    Text other(QStringLiteral("Porta"), own);
    other.setText(QStringLiteral("stale"));
    settings.languageCode = QStringLiteral("fr");
    settings.notify();
    QCOMPARE(other.text(), QStringLiteral("stale"));
    own.notify();
    QCOMPARE(other.text(), AppTranslations::text(QStringLiteral("Porta"), QStringLiteral("de")));

    // A change of anything but the language leaves the label alone.
    text.setText(QStringLiteral("stale"));
    settings.themeMode = settings.themeMode == ThemeMode::dark ? ThemeMode::light : ThemeMode::dark;
    settings.port = settings.port + 1;
    settings.notify();
    QCOMPARE(text.text(), QStringLiteral("stale"));

    other.setSource(QStringLiteral("Tema"));
    QCOMPARE(other.text(), AppTranslations::text(QStringLiteral("Tema"), QStringLiteral("de")));
}

void TestText::listenerRunsUntilEndOrUntilTheScreenIsGone()
{
    SettingsController &settings = SettingsController::instance();
    const auto change = [&settings] {
        settings.languageCode =
            settings.languageCode == QStringLiteral("de") ? QStringLiteral("en") : QStringLiteral("de");
        settings.notify();
    };
    int calls = 0;
    SettingsListener listener;
    {
        QObject screen;
        listener.start(&screen, [&calls] { ++calls; });
        QVERIFY(listener.listening());
        change();
        QCOMPARE(calls, 1);
        // The theme too; the printer's settings are none of a screen's texts.
        settings.themeMode = settings.themeMode == ThemeMode::dark ? ThemeMode::light : ThemeMode::dark;
        settings.notify();
        QCOMPARE(calls, 2);
        settings.host = settings.host + QStringLiteral("x");
        settings.notify();
        QCOMPARE(calls, 2);
    }
    change();
    QCOMPARE(calls, 2);

    QObject screen;
    listener.start(&screen, [&calls] { ++calls; });
    change();
    QCOMPARE(calls, 3);
    listener.end();
    QVERIFY(!listener.listening());
    change();
    QCOMPARE(calls, 3);
}

// The ways a label's height can change. A new one needs a row in the data function and a case in
// the switch, which has no default branch.
enum class LabelChange {
    text,
    font,
    margin,
    indent,
    rightContentsMargin,
    topContentsMargin,
    minimumHeight,
    wordWrap,
    buddy,
    styleSheetPadding,
    styleSheetFont,
    richText
};

void TestText::heightForWidthFollowsEveryChange_data()
{
    QTest::addColumn<LabelChange>("change");
    QTest::newRow("text") << LabelChange::text;
    QTest::newRow("font") << LabelChange::font;
    QTest::newRow("margin") << LabelChange::margin;
    QTest::newRow("indent") << LabelChange::indent;
    QTest::newRow("right contents margin") << LabelChange::rightContentsMargin;
    QTest::newRow("top contents margin") << LabelChange::topContentsMargin;
    QTest::newRow("minimum height") << LabelChange::minimumHeight;
    QTest::newRow("word wrap") << LabelChange::wordWrap;
    QTest::newRow("buddy hides the mnemonic") << LabelChange::buddy;
    QTest::newRow("padding from a style sheet") << LabelChange::styleSheetPadding;
    QTest::newRow("font from a style sheet") << LabelChange::styleSheetFont;
    QTest::newRow("rich text") << LabelChange::richText;
}

// Text keeps the heights it measured; after any change to what they depend on it must
// answer what a plain QLabel in the same state answers.
void TestText::heightForWidthFollowsEveryChange()
{
    QFETCH(LabelChange, change);
    // With a buddy, "&&" is drawn as one ampersand: a narrower text.
    const QString words =
        change == LabelChange::buddy
            ? QStringLiteral("R&&&&&&&&&& T&&&&&&&&&& D&&&&&&&&&& O&&&&&&&&&& &&&&&&&&")
            : QStringLiteral("Guia &eletrónica de acompanhamento de resíduos <b>urgente</b>");
    Text text;
    text.setVerbatim(words);
    QLabel reference(words);
    // The reference has to treat the words as verbatim text does, with <b> shown as written. The
    // rich text case later switches both labels to markup.
    reference.setTextFormat(Qt::PlainText);
    QLineEdit field;
    const QList<int> widths{40, 90, 160, 420};
    for (QLabel *label : {static_cast<QLabel *>(&text), &reference}) {
        // Wrapping starts switched off only in the case that turns it on later; otherwise that
        // case would change nothing.
        label->setWordWrap(change != LabelChange::wordWrap);
        label->ensurePolished();
    }
    // This first round also makes the label measure and keep these heights. Without it, the second
    // round would have no old values to catch.
    for (const int width : widths) {
        QCOMPARE(text.heightForWidth(width), reference.heightForWidth(width));
    }

    for (QLabel *label : {static_cast<QLabel *>(&text), &reference}) {
        switch (change) {
        case LabelChange::text:
            label->setText(words + QLatin1Char(' ') + words);
            break;
        case LabelChange::font: {
            QFont font = label->font();
            // pixelSize() is -1 for a font set in points, so such a font gets 30 pixels. One of 13
            // pixels becomes 26.
            font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() * 2 : 30);
            label->setFont(font);
            break;
        }
        case LabelChange::margin:
            label->setMargin(20);
            break;
        case LabelChange::indent:
            label->setIndent(30);
            break;
        case LabelChange::rightContentsMargin:
            label->setContentsMargins(0, 0, 50, 0);
            break;
        case LabelChange::topContentsMargin:
            label->setContentsMargins(0, 15, 0, 0);
            break;
        case LabelChange::minimumHeight:
            label->setMinimumHeight(150);
            break;
        case LabelChange::wordWrap:
            label->setWordWrap(true);
            break;
        case LabelChange::buddy:
            label->setBuddy(&field);
            break;
        case LabelChange::styleSheetPadding:
            label->setStyleSheet(QStringLiteral("QLabel { padding: 12px 30px; border: 3px solid black; }"));
            break;
        case LabelChange::styleSheetFont:
            label->setStyleSheet(QStringLiteral("QLabel { font-size: 31px; }"));
            break;
        case LabelChange::richText:
            label->setTextFormat(Qt::RichText);
            break;
        }
        // Applies a pending style sheet or font before the heights are asked for, on both labels
        // alike.
        label->ensurePolished();
    }
    for (const int width : widths) {
        QCOMPARE(text.heightForWidth(width), reference.heightForWidth(width));
    }
    // Guards against both labels agreeing on a height that is no height at all.
    QVERIFY(text.heightForWidth(widths.first()) > 0);
}

QTEST_MAIN(TestText)
#include "tst_text.moc"
