// The screens check on small widget trees: what it must report as a text left in
// European Portuguese or cut short, and what it must leave alone because the service
// sent it.

#include "core/localization/app_translations.h"
#include "screen_check.h"
#include "ui/widgets/painted_text.h"
#include "ui/widgets/text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

using namespace ventora;

using Fixture = std::function<void(QWidget *root)>;
// Needed for the functions to travel through a test data column. The macro specializes a Qt
// template and so has to stand outside any namespace.
Q_DECLARE_METATYPE(Fixture)

namespace {

const QString language = QStringLiteral("de");

QString german(const QString &source)
{
    return AppTranslations::text(source, language);
}

// Without painted texts the item has only its display text, and the inspection has to fall back on
// that. The model and the view belong to root and go away with it.
void addList(QWidget *root, const QVariant &painted, const QString &display = {})
{
    auto *model = new QStandardItemModel(root);
    auto *item = new QStandardItem(display);
    if (painted.isValid()) {
        item->setData(painted, paintedTextsRole);
    }
    model->appendRow(item);
    auto *view = new QListView(root);
    view->setModel(model);
    root->layout()->addWidget(view);
}

QVariant painted(const QList<PaintedText> &texts)
{
    return QVariant::fromValue(texts);
}

void addMenu(QWidget *root, const QString &entry, bool fromService)
{
    auto *button = new QToolButton(root);
    // A translated name keeps the button itself from being reported, so a finding can come only
    // from the menu entry. The combo box fixture does the same.
    button->setAccessibleName(german(QStringLiteral("Menu")));
    auto *menu = new QMenu(button);
    QAction *action = menu->addAction(entry);
    if (fromService) {
        // The mark that tells the inspection this entry is the service's wording and must be left
        // alone.
        action->setProperty("serviceData", true);
    }
    button->setMenu(menu);
    root->layout()->addWidget(button);
}

} // namespace

class TestScreenCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reports_data();
    void reports();
};

void TestScreenCheck::reports_data()
{
    QTest::addColumn<Fixture>("fixture");
    // Empty: nothing to report; otherwise every finding says this.
    QTest::addColumn<QString>("finding");

    const QString sair = QStringLiteral("Sair");
    QVERIFY2(german(sair) != sair, "the fixtures need a row that German translates");

    QTest::newRow("label in the language") << Fixture([](QWidget *root) {
        root->layout()->addWidget(new QLabel(german(QStringLiteral("Sair"))));
    }) << QString();
    QTest::newRow("label left in Portuguese")
        << Fixture([](QWidget *root) { root->layout()->addWidget(new QLabel(QStringLiteral("Sair"))); })
        << QStringLiteral("untranslated text");
    QTest::newRow("service text shown verbatim") << Fixture([](QWidget *root) {
        auto *text = new Text;
        text->setVerbatim(QStringLiteral("Sair"));
        root->layout()->addWidget(text);
    }) << QString();
    QTest::newRow("label cut short") << Fixture([](QWidget *root) {
        auto *label = new QLabel(german(QStringLiteral("Sair")).repeated(8));
        label->setFixedWidth(20);
        root->layout()->addWidget(label);
    }) << QStringLiteral("cut text");
    QTest::newRow("label whole, its mnemonic's \"&\" not shown") << Fixture([](QWidget *root) {
        const QString text = german(QStringLiteral("Sair"));
        auto *label = new QLabel(QStringLiteral("&") + text);
        label->setBuddy(new QLineEdit(root));
        label->setFixedWidth(label->fontMetrics().horizontalAdvance(text) + label->margin() * 2);
        root->layout()->addWidget(label);
    }) << QString();
    QTest::newRow("painted label translated, value as sent") << Fixture([](QWidget *root) {
        addList(root, painted({PaintedText{german(QStringLiteral("Quantidade")) + QStringLiteral(": Sair"),
                                           {QStringLiteral("Quantidade")}}}));
    }) << QString();
    QTest::newRow("painted interface text left in Portuguese") << Fixture([](QWidget *root) {
        addList(root, painted({PaintedText{QStringLiteral("Sair"), {QStringLiteral("Sair")}}}));
    }) << QStringLiteral("untranslated item 0");
    QTest::newRow("painted label and value, the value left in Portuguese") << Fixture([](QWidget *root) {
        addList(root, painted({PaintedText{german(QStringLiteral("Quantidade")) + QStringLiteral(": Sim"),
                                           {QStringLiteral("Quantidade"), QStringLiteral("Sim")}}}));
    }) << QStringLiteral("untranslated item 0");
    QTest::newRow("painted data that reads like an interface text")
        << Fixture([](QWidget *root) { addList(root, painted({PaintedText::data(QStringLiteral("Sair"))})); })
        << QString();
    QTest::newRow("list item without painted texts left in Portuguese")
        << Fixture([](QWidget *root) { addList(root, {}, QStringLiteral("Sair")); })
        << QStringLiteral("untranslated item 0");
    QTest::newRow("combo item left in Portuguese") << Fixture([](QWidget *root) {
        auto *combo = new QComboBox;
        combo->setAccessibleName(german(QStringLiteral("Menu")));
        combo->addItems({german(QStringLiteral("Sim")), QStringLiteral("Sair")});
        root->layout()->addWidget(combo);
    }) << QStringLiteral("untranslated item 1");
    QTest::newRow("menu entry left in Portuguese")
        << Fixture([](QWidget *root) { addMenu(root, QStringLiteral("Sair"), false); })
        << QStringLiteral("untranslated menu entry");
    QTest::newRow("menu entry the service sent")
        << Fixture([](QWidget *root) { addMenu(root, QStringLiteral("Sair"), true); }) << QString();
}

// Builds the fixture in a fresh window, shows it and inspects it. Showing comes first because the
// layout gives the widgets their real sizes then, and cut text can be judged only against those.
void TestScreenCheck::reports()
{
    QFETCH(Fixture, fixture);
    QFETCH(QString, finding);

    QWidget root;
    root.setLayout(new QVBoxLayout);
    fixture(&root);
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));

    const QStringList findings = screens::inspectScreen(&root, language);
    if (finding.isEmpty()) {
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
        return;
    }
    QVERIFY(!findings.isEmpty());
    // Each finding has to carry the expected wording, so a second, unrelated report fails the row
    // as well.
    for (const QString &line : findings) {
        QVERIFY2(line.contains(finding), qPrintable(line));
    }
}

// Creates the QApplication that the widgets in the fixtures need.
QTEST_MAIN(TestScreenCheck)
#include "tst_screen_check.moc"
