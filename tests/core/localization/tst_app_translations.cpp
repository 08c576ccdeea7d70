/*
 * Checks how a Portuguese source text becomes the text shown in a chosen language. A text is
 * either a key with a row in the language's table or a composed one, such as a version, a date
 * filter, a label with a value or a paging line, whose fixed parts are translated around a value.
 * A text that fits neither comes back unchanged. Most cases are rows of one data table that name
 * their language; the last two tests go through the language held by the shared settings instead,
 * and put it back when they are done.
 */
#include "core/localization/app_translations.h"
#include "core/settings/settings_controller.h"

#include <QtTest>

using namespace ventora;

class TestAppTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void translates_data();
    void translates();
    void readsTheSettingsLanguageOnEveryCall();
    void maybeKeepsAbsence();
};

// Where a row expects its own source back, either the language has the same wording or no rule
// applied and the text passed through. The row's name tells which case is meant.
void TestAppTranslations::translates_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");

    QTest::newRow("pt-PT corrects a key") << "pt-PT"
                                          << "Senha"
                                          << "Palavra-passe";
    QTest::newRow("pt-PT capitalises groups and flows") << "pt-PT"
                                                        << "Grupos e fluxos"
                                                        << "Grupos e Fluxos";
    QTest::newRow("pt-PT keeps a key as written") << "pt-PT"
                                                  << "Carregar guias"
                                                  << "Carregar guias";
    QTest::newRow("pt-BR differs where Brazil does") << "pt-BR"
                                                     << "Utilizador"
                                                     << "Usuário";
    // The Brazilian table does not replace words inside a sentence: Utilizador alone becomes
    // Usuário, but this sentence is a key of its own and keeps its wording.
    QTest::newRow("pt-BR keeps the European sentence") << "pt-BR"
                                                       << "Informe o utilizador."
                                                       << "Informe o utilizador.";
    QTest::newRow("quoted row in en") << "en"
                                      << "Trocar perfil"
                                      << "Switch profile";
    QTest::newRow("quoted row in de") << "de"
                                      << "Página não encontrada"
                                      << "Seite nicht gefunden";
    // Senha would come back as it is if an unknown language meant no translation, so Palavra-passe
    // shows that the pt-PT table was used.
    QTest::newRow("unknown code uses pt-PT") << "xx"
                                             << "Senha"
                                             << "Palavra-passe";
    QTest::newRow("empty code uses pt-PT") << ""
                                           << "Mostrar senha"
                                           << "Mostrar palavra-passe";
    // The code pt-br is not taken for pt-BR; it falls back to pt-PT like other unknown codes, and
    // there Guardar stays as it is.
    QTest::newRow("codes are case-sensitive") << "pt-br"
                                              << "Guardar"
                                              << "Guardar";
    // Asked for by its key, a template comes back translated with its placeholder still unfilled.
    QTest::newRow("a template is itself a key") << "en"
                                                << "Versão {value}"
                                                << "Version {value}";

    QTest::newRow("version unchanged in pt-PT") << "pt-PT"
                                                << "Versão 1.1.2+4"
                                                << "Versão 1.1.2+4";
    QTest::newRow("version in nl") << "nl"
                                   << "Versão 1.1.2+4"
                                   << "Versie 1.1.2+4";
    // The Basque wording puts the value first, so the value has to go where the translation has
    // its placeholder. Translating a prefix and appending the value would not give this result.
    QTest::newRow("version placed after in eu") << "eu"
                                                << "Versão 1.1.2+4"
                                                << "1.1.2+4 bertsioa";
    QTest::newRow("option in en") << "en"
                                  << "Opção 3"
                                  << "Option 3";
    QTest::newRow("option value stays untranslated") << "en"
                                                     << "Opção Total"
                                                     << "Option Total";

    // The text between the fixed parts is translated by itself before it is put into the sentence:
    // Carregar estados becomes Load statuses.
    QTest::newRow("tap-to-start with a translated inner text")
        << "en"
        << "Toque em Carregar estados para iniciar a consulta."
        << "Tap Load statuses to start the query.";
    QTest::newRow("tap-to-start in es") << "es"
                                        << "Toque em Pesquisar para iniciar a consulta."
                                        << "Pulse Buscar para iniciar la consulta.";
    // The German sentence holds the name near its middle, again at the place of the placeholder.
    QTest::newRow("tap-to-start in de puts the name inside")
        << "de"
        << "Toque em Atualizar para iniciar a consulta."
        << "Zum Starten der Abfrage auf Aktualisieren tippen.";
    // XPTO has no translation, so it goes into the French sentence as it is; the sentence around
    // it is still translated.
    QTest::newRow("tap-to-start with an unknown inner text")
        << "fr"
        << "Toque em XPTO para iniciar a consulta."
        << "Appuyez sur XPTO pour lancer la consultation.";
    // The inner text may itself be composed: Versão 2 becomes Version 2 first, and the result then
    // fills the outer sentence.
    QTest::newRow("tap-to-start whose inner text is composed") << "en"
                                                               << "Toque em Versão 2 para iniciar a consulta."
                                                               << "Tap Version 2 to start the query.";
    // The fixed start with its trailing space has 9 characters and the fixed end with its leading
    // space has 25, together 34, but this text has only 33. Both ends match by sharing one space,
    // so nothing lies between them and the rule must not apply.
    QTest::newRow("tap-to-start with overlapping prefix and suffix") << "en"
                                                                     << "Toque em para iniciar a consulta."
                                                                     << "Toque em para iniciar a consulta.";

    // The wording around the date is translated and the date itself is copied, in the form in
    // which it came.
    QTest::newRow("state date from in en") << "en"
                                           << "Data do estado — de: 01/01/2024"
                                           << "Status date — from: 01/01/2024";
    QTest::newRow("state date to in de") << "de"
                                         << "Data do estado — até: 31/12/2024"
                                         << "Statusdatum — bis: 31/12/2024";
    // Here the value is looked up as well: Não definida has a translation, whereas a date has none
    // and stays.
    QTest::newRow("state date with a value that is a key") << "fr"
                                                           << "Data do estado — até: Não definida"
                                                           << "Date de l'état — au: Non définie";
    QTest::newRow("state date in pt-PT") << "pt-PT"
                                         << "Data do estado — de: 05/03/2024"
                                         << "Data do estado — de: 05/03/2024";
    // A plain hyphen is not the em dash of the pattern, so the text is not recognised and comes
    // back whole. The next row does the same with a missing space.
    QTest::newRow("state date needs the em dash") << "en"
                                                  << "Data do estado - de: 01/01/2024"
                                                  << "Data do estado - de: 01/01/2024";
    QTest::newRow("state date needs one space each side") << "en"
                                                          << "Data do estado —de: 01/01/2024"
                                                          << "Data do estado —de: 01/01/2024";
    // Nothing follows the colon and its space, so there is no value and the rule does not apply.
    QTest::newRow("state date needs a value") << "en"
                                              << "Data do estado — de: "
                                              << "Data do estado — de: ";
    // A line break inside the value also keeps the rule from matching, so not even the label is
    // translated.
    QTest::newRow("state date is one line") << "en"
                                            << "Data do estado — de: 01/01\n2024"
                                            << "Data do estado — de: 01/01\n2024";
    // Only de and até are accepted between the dash and the colon; with em the text is left alone.
    QTest::newRow("state date with neither bound") << "en"
                                                   << "Data do estado — em: 01/01/2024"
                                                   << "Data do estado — em: 01/01/2024";

    // The named thing is dropped from the answer: estados, códigos LER and grupos all lead to the
    // one general sentence of the language. This changes the text in pt-PT too.
    QTest::newRow("empty result in pt-PT") << "pt-PT"
                                           << "Não foram encontrados estados."
                                           << "Nenhum registo encontrado.";
    QTest::newRow("empty result of a listed key in en") << "en"
                                                        << "Não foram encontrados códigos LER."
                                                        << "No records found.";
    QTest::newRow("empty result of any text in it") << "it"
                                                    << "Não foram encontrados grupos."
                                                    << "Nessun record trovato.";
    // The feminine encontradas does not match the masculine wording of the rule, so the whole
    // sentence is looked up and its translation still names the operations.
    QTest::newRow("feminine empty result is an ordinary key") << "en"
                                                              << "Não foram encontradas operações."
                                                              << "No operations found.";

    // The text is split at a colon followed by a space; the label before it is translated and the
    // value after it is kept.
    QTest::newRow("label and value in fr") << "fr"
                                           << "Acessos disponíveis: 3"
                                           << "Accès disponibles: 3";
    QTest::newRow("total label in de") << "de"
                                       << "Total: 37"
                                       << "Gesamt: 37";
    QTest::newRow("records per page label") << "en"
                                            << "Registos por página: 25"
                                            << "Records per page: 25";
    // This begins with the same word as a paging line, but the colon right after it makes it a
    // label with the value 3.
    QTest::newRow("page label before the paging line") << "de"
                                                       << "Página: 3"
                                                       << "Seite: 3";
    // The split gives the label Estado and the value A: B. Splitting at the last separator would
    // make Estado: A the label.
    QTest::newRow("only the first separator splits") << "en"
                                                     << "Estado: A: B"
                                                     << "Status: A: B";
    QTest::newRow("value after the label stays untranslated") << "en"
                                                              << "Estado: Aberto"
                                                              << "Status: Aberto";
    // Pesquisa inválida has no row, and without a translated label the text is returned whole.
    QTest::newRow("label that is no key") << "en"
                                          << "Pesquisa inválida: máximo de 200 caracteres"
                                          << "Pesquisa inválida: máximo de 200 caracteres";
    // The separator stands at position 0, which leaves no label to look up.
    QTest::newRow("separator at the very beginning") << "en"
                                                     << ": 5"
                                                     << ": 5";
    // Total is a key, but a colon alone is not the separator, so the German text is not Gesamt:37.
    QTest::newRow("colon without a space") << "de"
                                           << "Total:37"
                                           << "Total:37";

    // Two words are translated here, Página and Total, while both numbers and the middle dot stay
    // in place.
    QTest::newRow("paging line in de") << "de"
                                       << "Página 2 · Total: 40"
                                       << "Seite 2 · Gesamt: 40";
    QTest::newRow("paging line in en") << "en"
                                       << "Página 1 · Total: 40"
                                       << "Page 1 · Total: 40";
    QTest::newRow("paging line in eu") << "eu"
                                       << "Página 1 · Total: 7"
                                       << "Orria 1 · Guztira: 7";
    // Without a total only the opening word is replaced; the rest, including the Portuguese de, is
    // carried over as it is.
    QTest::newRow("paging line without a total") << "it"
                                                 << "Página 4 de 9"
                                                 << "Pagina 4 de 9";

    // A text with neither a row nor a matching pattern is shown as received, which is what happens
    // to data coming from the service.
    QTest::newRow("text from the service") << "en"
                                           << "Resíduos de embalagens"
                                           << "Resíduos de embalagens";
    QTest::newRow("empty text") << "de"
                                << ""
                                << "";
}

void TestAppTranslations::translates()
{
    QFETCH(QString, language);
    QFETCH(QString, source);
    QFETCH(QString, expected);

    QCOMPARE(AppTranslations::text(source, language), expected);
}

void TestAppTranslations::readsTheSettingsLanguageOnEveryCall()
{
    // The settings object is shared by the whole process, so the language found here is kept and
    // restored at the end.
    auto &settings = SettingsController::instance();
    const QString previous = settings.languageCode;

    settings.languageCode = QStringLiteral("de");
    // No language is passed, so the call takes it from the settings. The same source must give
    // Gesamt now and Totaal after the change, which a language remembered from the first call
    // would not.
    QCOMPARE(AppTranslations::text(QStringLiteral("Total: 5")), QStringLiteral("Gesamt: 5"));
    settings.languageCode = QStringLiteral("nl");
    QCOMPARE(AppTranslations::text(QStringLiteral("Total: 5")), QStringLiteral("Totaal: 5"));
    settings.languageCode = QStringLiteral("pt-PT");
    QCOMPARE(AppTranslations::text(QStringLiteral("Senha")), QStringLiteral("Palavra-passe"));

    settings.languageCode = previous;
}

void TestAppTranslations::maybeKeepsAbsence()
{
    auto &settings = SettingsController::instance();
    const QString previous = settings.languageCode;
    settings.languageCode = QStringLiteral("en");

    // An absent text stays absent and does not become an empty string, so a caller can still tell
    // the two apart.
    QCOMPARE(AppTranslations::maybe(std::nullopt), std::optional<QString>());
    QCOMPARE(AppTranslations::maybe(QStringLiteral("Informe a senha.")),
             std::optional<QString>(QStringLiteral("Enter the password.")));

    settings.languageCode = previous;
}

QTEST_GUILESS_MAIN(TestAppTranslations)
#include "tst_app_translations.moc"
