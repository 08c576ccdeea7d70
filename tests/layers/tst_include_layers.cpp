// Holds the source tree to the layer table of src/README.md: every quoted include
// under src/ must point at a layer its own file may depend on.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The value outside stands for a path that fits no rule below. It is also the default of
// Placement, so a path that matches nothing is refused instead of slipping into a layer.
enum class Layer { core, featureLogic, ui, presentation, app, outside };

struct Placement {
    Layer layer = Layer::outside;
    QString feature;
};

// Where a path below src/ lies. Includes without a folder ("build_config.h", moc
// output) are generated files and belong to no layer.
Placement placementOf(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    // A path without a folder has no layer to read from its name, so main.cpp is the one such file
    // given a place, beside the app folder.
    if (parts.size() == 1) {
        return {path == QLatin1String("main.cpp") ? Layer::app : Layer::outside, {}};
    }
    const QString &top = parts.first();
    if (top == QLatin1String("core")) {
        return {Layer::core, {}};
    }
    if (top == QLatin1String("ui")) {
        return {Layer::ui, {}};
    }
    if (top == QLatin1String("app")) {
        return {Layer::app, {}};
    }
    // Four parts are the least that hold a feature, a kind and a file:
    // features/auth/domain/auth_result.h gives the feature at index 1 and the kind, domain, at
    // index 2. A shorter path, or another kind, falls through to the outside placement at the end.
    if (top == QLatin1String("features") && parts.size() >= 4) {
        const QString &kind = parts.at(2);
        if (kind == QLatin1String("data") || kind == QLatin1String("domain")) {
            return {Layer::featureLogic, parts.at(1)};
        }
        if (kind == QLatin1String("presentation")) {
            return {Layer::presentation, parts.at(1)};
        }
    }
    return {};
}

// Holds the dependency table, read as "from may include to". Feature logic and ui may not see each
// other, and presentation may see both. The switch has no default, so a compiler that checks enum
// switches can point out a layer added without a rule; the return after it covers values that are
// no enumerator.
bool mayInclude(Layer from, Layer to)
{
    switch (from) {
    case Layer::core:
        return to == Layer::core;
    case Layer::featureLogic:
        return to == Layer::core || to == Layer::featureLogic;
    case Layer::ui:
        return to == Layer::core || to == Layer::ui;
    case Layer::presentation:
        return to == Layer::core || to == Layer::featureLogic || to == Layer::ui || to == Layer::presentation;
    case Layer::app:
        return to != Layer::outside;
    case Layer::outside:
        return false;
    }
    return false;
}

// The reason `includedPath` may not be included from `filePath`, or an empty text.
QString violation(const QString &filePath, const QString &includedPath)
{
    // Decided before the including file is placed, so build_config.h is accepted even from a file
    // outside every layer.
    if (!includedPath.contains(QLatin1Char('/'))) {
        return {};
    }
    const Placement from = placementOf(filePath);
    if (from.layer == Layer::outside) {
        return QStringLiteral("file outside every layer");
    }
    const Placement to = placementOf(includedPath);
    if (to.layer == Layer::outside) {
        return QStringLiteral("includes a path outside every layer");
    }
    // Both ends have a real layer by now, so this reason is about the table alone. For
    // ui/widgets/text.cpp including app/app_routes.h, ui to app is refused here.
    if (!mayInclude(from.layer, to.layer)) {
        return QStringLiteral("its layer may not include this one");
    }
    return {};
}

// An unset or empty environment variable selects the directory compiled in. VTA_SOURCE_DIR has to
// be a string literal, because QStringLiteral accepts nothing else.
QString sourceRoot()
{
    const QByteArray overridden = qgetenv("VTA_LAYER_SOURCE_DIR");
    return overridden.isEmpty() ? QStringLiteral(VTA_SOURCE_DIR) : QString::fromLocal8Bit(overridden);
}

} // namespace

// Checks the checker first, with fixed pairs of paths, and then applies it to the files on disk.
// QtTest runs a slot's _data function before it and calls the slot once for each row, so the two
// halves of a test share data through named columns.
class TestIncludeLayers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The column names and types must match the QFETCH calls in rule(), which look them up by name
    // at run time. The paths are plain text and need not exist on disk.
    void rule_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("included");
        QTest::addColumn<bool>("allowed");

        QTest::newRow("core to core") << "core/soap/mob_client.h" << "core/session/memory_session_store.h" << true;
        QTest::newRow("core to generated") << "core/net/https_exchange.cpp" << "build_config.h" << true;
        QTest::newRow("core to feature") << "core/models/parsed_dataset.h"
                                         << "features/guides/domain/guide_summary.h" << false;
        QTest::newRow("core to ui") << "core/localization/app_translations.cpp" << "ui/widgets/text.h" << false;
        QTest::newRow("feature logic to other feature logic")
            << "features/guides/domain/guide_list_controller.h"
            << "features/catalogs/domain/states_catalog_controller.h" << true;
        QTest::newRow("feature logic to presentation")
            << "features/auth/domain/auth_result.h" << "features/auth/presentation/login_page.h" << false;
        QTest::newRow("feature logic to ui") << "features/auth/data/demo_auth_repository.cpp"
                                             << "ui/navigator.h" << false;
        QTest::newRow("ui to core") << "ui/widgets/text.cpp" << "core/settings/settings_controller.h" << true;
        QTest::newRow("ui to feature") << "ui/widgets/text.cpp"
                                       << "features/settings/presentation/settings_page.h" << false;
        QTest::newRow("ui to app") << "ui/widgets/title_bar.cpp" << "app/app_routes.h" << false;
        QTest::newRow("presentation to ui") << "features/auth/presentation/login_page.cpp" << "ui/navigator.h"
                                            << true;
        QTest::newRow("presentation to other presentation")
            << "features/settings/presentation/app_menu_button.cpp"
            << "features/companies/presentation/company_switch_page.h" << true;
        QTest::newRow("presentation to app") << "features/auth/presentation/login_page.cpp"
                                             << "app/theme/app_theme.h" << false;
        QTest::newRow("app to anything") << "app/app_routes.cpp" << "features/auth/presentation/login_page.h"
                                         << true;
        QTest::newRow("main to app") << "main.cpp" << "app/app_shell.h" << true;
        QTest::newRow("unknown folder") << "shared/widgets/title_bar.cpp" << "core/xml/xml_text.h" << false;
        QTest::newRow("to unknown folder") << "features/auth/presentation/login_page.cpp"
                                           << "shared/widgets/title_bar.h" << false;
    }

    void rule()
    {
        QFETCH(QString, file);
        QFETCH(QString, included);
        QFETCH(bool, allowed);
        // Compares whether the include is allowed and not the wording, so the reasons can be
        // reworded without touching the rows.
        QCOMPARE(violation(file, included).isEmpty(), allowed);
    }

    // One row per source file, so that each offending include is named with its line.
    void sourceFileFollowsTheLayers_data()
    {
        QTest::addColumn<QString>("path");
        const QString root = sourceRoot();
        QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        QStringList paths;
        while (it.hasNext()) {
            // Made relative to the root because placementOf() takes the first folder of the path
            // as the layer.
            paths << QDir(root).relativeFilePath(it.next());
        }
        // A wrong root would otherwise give no rows, and the test would check nothing without
        // saying so.
        QVERIFY2(!paths.isEmpty(), qPrintable(QStringLiteral("no sources under %1").arg(root)));
        // QDirIterator promises no order, so sorting keeps the rows the same from one machine to
        // the next.
        paths.sort();
        for (const QString &path : std::as_const(paths)) {
            QTest::newRow(qPrintable(path)) << path;
        }
    }

    void sourceFileFollowsTheLayers()
    {
        QFETCH(QString, path);
        // Matches quoted includes with optional blanks around the hash sign, and captures the text
        // between the quotes. Includes in angle brackets do not match and are skipped, as is a
        // line that starts with two slashes.
        static const QRegularExpression includeLine(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
        QFile file(QDir(sourceRoot()).filePath(path));
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
        // Collected over the whole file before the check at the end, because QVERIFY2 leaves the
        // function at its first failure and would hide later offences.
        QStringList failures;
        int lineNumber = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            // Counted before the match so that skipped lines count too and the first line is 1, as
            // editors number them.
            ++lineNumber;
            const QRegularExpressionMatch match = includeLine.match(line);
            if (!match.hasMatch()) {
                continue;
            }
            const QString reason = violation(path, match.captured(1));
            if (!reason.isEmpty()) {
                // The last two texts go into one arg() call, which fills both places in a single
                // pass; a percent sign in the include path is then not taken for a place marker.
                failures << QStringLiteral("%1:%2: #include \"%3\": %4")
                                .arg(path)
                                .arg(lineNumber)
                                .arg(match.captured(1), reason);
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }
};

// Runs with a QCoreApplication, so the test needs no display. The moc file is included after it
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestIncludeLayers)
#include "tst_include_layers.moc"
