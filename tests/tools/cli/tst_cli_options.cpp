/*
 * Checks parseCliArguments by handing it argument lists and comparing the options it returns.
 * Valid lists must leave usageError empty and fill the matching fields; wrong ones must give
 * exactly one message, in Portuguese. The wrong cases are table driven: Qt Test runs
 * refusesWhatIsWrong once for each row that the _data slot of the same name adds. The last slot
 * covers what is still read beside an error, and a call for help.
 */
#include "cli_options.h"

#include <QTest>

using namespace ventora;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ventora::CliCommand)

// How an invocation is read, and the first thing wrong with it.
class TestCliOptions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsAWholeInvocation();
    void acceptsGlobalOptionsAfterTheCommand();
    void refusesWhatIsWrong_data();
    void refusesWhatIsWrong();
    void keepsTheLanguageOfAWrongInvocation();
};

void TestCliOptions::readsAWholeInvocation()
{
    // Mixes both ways of giving a value, --from 2024-01-01 and --to=2024-12-31, and puts options
    // on both sides of the command.
    const CliOptions options = parseCliArguments(
        {u"--user"_s, u"ana"_s, u"--password-stdin"_s, u"--company=RECIVALE"_s, u"--profile"_s,
         u"recipient"_s, u"--format"_s, u"csv"_s, u"--language"_s, u"de"_s, u"--diagnostic"_s, u"guides"_s,
         u"--page"_s, u"3"_s, u"--state"_s, u"CO"_s, u"--from"_s, u"2024-01-01"_s, u"--to=2024-12-31"_s});
    // Joining the messages shows in a failed run what the parser objected to.
    QVERIFY2(options.usageError.isEmpty(), qPrintable(options.usageError.join(u'\n')));
    QCOMPARE(options.command, CliCommand::guides);
    QCOMPARE(options.user, u"ana"_s);
    QVERIFY(options.passwordStdin);
    QCOMPARE(options.company, u"RECIVALE"_s);
    QCOMPARE(options.profile, AuthorizedProfile::recipient);
    QCOMPARE(options.format, CliFormat::csv);
    QCOMPARE(options.language, u"de"_s);
    QVERIFY(options.diagnostic);
    QCOMPARE(options.page, 3);
    QCOMPARE(options.stateCode, u"CO"_s);
    QCOMPARE(options.dateFrom, u"2024-01-01"_s);
    QCOMPARE(options.dateTo, u"2024-12-31"_s);
    QVERIFY(!options.all);

    // The word after guide is its identifier, not an argument too many.
    const CliOptions detail = parseCliArguments({u"--context"_s, u"12"_s, u"guide"_s, u"240008"_s});
    QVERIFY(detail.usageError.isEmpty());
    QCOMPARE(detail.command, CliCommand::guide);
    QCOMPARE(detail.contextSequence, 12);
    QCOMPARE(detail.guideId, 240008);

    // A search text that looks like an option is given with "=".
    const CliOptions search = parseCliArguments({u"ler"_s, u"--search=-01 01"_s});
    QVERIFY(search.usageError.isEmpty());
    QCOMPARE(search.search, u"-01 01"_s);
}

void TestCliOptions::acceptsGlobalOptionsAfterTheCommand()
{
    // The test above gives these same options before the command, so their position must not
    // matter.
    const CliOptions options =
        parseCliArguments({u"states"_s, u"--user"_s, u"rita"_s, u"--format"_s, u"json"_s});
    QVERIFY(options.usageError.isEmpty());
    QCOMPARE(options.command, CliCommand::states);
    QCOMPARE(options.user, u"rita"_s);
    QCOMPARE(options.format, CliFormat::json);
}

void TestCliOptions::refusesWhatIsWrong_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    QTest::newRow("no command") << QStringList{u"--user"_s, u"ana"_s}
                                << u"Indique um comando. Use --help para ver os comandos."_s;
    QTest::newRow("unknown command") << QStringList{u"guias"_s} << u"Comando desconhecido: guias"_s;
    // The value of an unknown option is never repeated: it may be a secret.
    QTest::newRow("password on the command line")
        << QStringList{u"--password=segredo"_s, u"companies"_s} << u"Parâmetro desconhecido: --password"_s;
    // --user is the last word, so nothing is left to take as its value.
    QTest::newRow("missing value") << QStringList{u"companies"_s, u"--user"_s}
                                   << u"Falta o valor do parâmetro: --user"_s;
    QTest::newRow("value on a switch")
        << QStringList{u"--all=yes"_s, u"guides"_s} << u"Este parâmetro não leva valor: --all"_s;
    // A second --page is refused rather than overriding the first.
    QTest::newRow("repeated") << QStringList{u"ler"_s, u"--page"_s, u"1"_s, u"--page"_s, u"2"_s}
                              << u"Parâmetro repetido: --page"_s;
    QTest::newRow("option of another command") << QStringList{u"states"_s, u"--page"_s, u"2"_s}
                                               << u"Parâmetro não aceite por este comando: --page"_s;
    // ler takes --search, as the first test shows, and guides does not: what is accepted depends
    // on the command.
    QTest::newRow("search on guides") << QStringList{u"guides"_s, u"--search"_s, u"x"_s}
                                      << u"Parâmetro não aceite por este comando: --search"_s;
    QTest::newRow("page zero") << QStringList{u"guides"_s, u"--page"_s, u"0"_s}
                               << u"Número de página inválido: 0"_s;
    // The number 2 would be in range; it is the sign that is refused, which a plain QString::toInt
    // would let through.
    QTest::newRow("signed page") << QStringList{u"guides"_s, u"--page"_s, u"+2"_s}
                                 << u"Número de página inválido: +2"_s;
    // One more than 2147483647, the largest 32-bit signed integer.
    QTest::newRow("page past the last") << QStringList{u"guides"_s, u"--page"_s, u"2147483648"_s}
                                        << u"Número de página inválido: 2147483648"_s;
    QTest::newRow("page and all") << QStringList{u"guides"_s, u"--page"_s, u"2"_s, u"--all"_s}
                                  << u"Use --page ou --all, não ambos."_s;
    QTest::newRow("context and profile")
        << QStringList{u"--context"_s, u"1"_s, u"--profile"_s, u"producer"_s, u"guides"_s}
        << u"Use --context ou --profile, não ambos."_s;
    QTest::newRow("context not a number")
        << QStringList{u"--context"_s, u"x1"_s, u"guides"_s} << u"Sequência de contexto inválida: x1"_s;
    QTest::newRow("unknown profile") << QStringList{u"--profile"_s, u"driver"_s, u"guides"_s}
                                     << u"Perfil desconhecido: driver"_s;
    QTest::newRow("unknown format") << QStringList{u"--format"_s, u"xml"_s, u"states"_s}
                                    << u"Formato desconhecido: xml"_s;
    // Other cases here read de and fr, yet pt is unknown, although the messages themselves are
    // Portuguese.
    QTest::newRow("unknown language")
        << QStringList{u"--language"_s, u"pt"_s, u"states"_s} << u"Idioma desconhecido: pt"_s;
    QTest::newRow("guide without identifier")
        << QStringList{u"guide"_s} << u"Indique o identificador da guia."_s;
    // Digits at the start are not enough: 24x is refused whole, not read as 24.
    QTest::newRow("guide identifier not a number")
        << QStringList{u"guide"_s, u"24x"_s} << u"Identificador de guia inválido: 24x"_s;
    QTest::newRow("argument too many")
        << QStringList{u"states"_s, u"extra"_s} << u"Argumento a mais: extra"_s;
    // Both the format and the command are wrong here. Only the message for the format, the earlier
    // of the two, is expected.
    QTest::newRow("first error wins")
        << QStringList{u"--format"_s, u"xml"_s, u"guias"_s} << u"Formato desconhecido: xml"_s;
}

void TestCliOptions::refusesWhatIsWrong()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    const CliOptions options = parseCliArguments(arguments);
    // Comparing the whole list also fails on a second message, so a row proves both the text and
    // that it stands alone.
    QCOMPARE(options.usageError, QStringList{error});
}

void TestCliOptions::keepsTheLanguageOfAWrongInvocation()
{
    // The language comes after the wrong command, so parsing must go on past the first error to
    // find it.
    const CliOptions options = parseCliArguments({u"guias"_s, u"--language"_s, u"fr"_s});
    QCOMPARE(options.usageError, QStringList{u"Comando desconhecido: guias"_s});
    QCOMPARE(options.language, u"fr"_s);

    // --help by itself must not count as a missing command.
    const CliOptions help = parseCliArguments({u"--help"_s});
    QVERIFY(help.help);
    QVERIFY(help.usageError.isEmpty());
}

// Runs on QCoreApplication, so no display is needed. The moc include below is required because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestCliOptions)
#include "tst_cli_options.moc"
