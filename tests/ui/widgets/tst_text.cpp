#include "core/localization/app_translations.h"
#include "core/settings/settings_controller.h"
#include "ui/settings_listener.h"
#include "ui/widgets/text.h"

#include <QTest>

using namespace ventora;

class TestText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void showsTheTranslationOfItsSource_data();
    void showsTheTranslationOfItsSource();
    void rereadsOnEverySettingsChange();
    void listenerRunsUntilEndOrUntilTheScreenIsGone();
};

void TestText::init()
{
    SettingsController::instance().languageCode = QStringLiteral("pt-PT");
}

void TestText::showsTheTranslationOfItsSource_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("language");
    QTest::newRow("password, pt-PT") << "Senha"
                                     << "pt-PT";
    QTest::newRow("password, de") << "Senha"
                                  << "de";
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
    Q_EMIT settings.changed();
    QCOMPARE(text.source(), source);
    QCOMPARE(text.text(), AppTranslations::text(source, language));
    QCOMPARE(text.accessibleName(), text.text());
}

void TestText::rereadsOnEverySettingsChange()
{
    SettingsController &settings = SettingsController::instance();
    Text text(QStringLiteral("Guardar"));
    // Whatever was put on the label behind its back is replaced by the lookup.
    text.setText(QStringLiteral("stale"));
    settings.languageCode = QStringLiteral("en");
    Q_EMIT settings.changed();
    QCOMPARE(text.text(), AppTranslations::text(QStringLiteral("Guardar"), QStringLiteral("en")));

    // A label may follow another settings object than the process-wide one.
    SettingsController own(
        [] { return std::make_unique<PreferenceStore>(QStringLiteral("/nonexistent/x.ini")); });
    own.languageCode = QStringLiteral("de");
    Text other(QStringLiteral("Porta"), own);
    other.setText(QStringLiteral("stale"));
    Q_EMIT settings.changed();
    QCOMPARE(other.text(), QStringLiteral("stale"));
    Q_EMIT own.changed();
    QCOMPARE(other.text(), AppTranslations::text(QStringLiteral("Porta"), QStringLiteral("de")));

    other.setSource(QStringLiteral("Tema"));
    QCOMPARE(other.text(), AppTranslations::text(QStringLiteral("Tema"), QStringLiteral("de")));
}

void TestText::listenerRunsUntilEndOrUntilTheScreenIsGone()
{
    SettingsController &settings = SettingsController::instance();
    int calls = 0;
    SettingsListener listener;
    {
        QObject screen;
        listener.start(&screen, [&calls] { ++calls; });
        QVERIFY(listener.listening());
        Q_EMIT settings.changed();
        QCOMPARE(calls, 1);
    }
    Q_EMIT settings.changed();
    QCOMPARE(calls, 1);

    QObject screen;
    listener.start(&screen, [&calls] { ++calls; });
    Q_EMIT settings.changed();
    QCOMPARE(calls, 2);
    listener.end();
    QVERIFY(!listener.listening());
    Q_EMIT settings.changed();
    QCOMPARE(calls, 2);
}

QTEST_MAIN(TestText)
#include "tst_text.moc"
