#include "core/settings/settings_controller.h"
#include "features/catalogs/presentation/catalog_list_view.h"

#include <QApplication>
#include <QTest>
#include <functional>

using namespace ventora;

namespace {

const QString portuguese = QStringLiteral("pt-PT");

QList<CatalogEntry> entries(const QString &description)
{
    QList<CatalogEntry> list;
    for (int row = 0; row < 6; ++row) {
        const QString code = QStringLiteral("17 01 0%1").arg(row);
        list.append(
            {code,
             description.arg(row),
             {{QStringLiteral("Tipo"), QStringLiteral("Grupo"), true}, {QStringLiteral("Código"), code}}});
    }
    return list;
}

// The list's height at `width` measured afresh, by a delegate that has kept nothing.
int freshHeight(const CatalogListView &view, int width)
{
    const CatalogItemDelegate fresh(CatalogItemDelegate::Emphasis::badgesFirst);
    const QMargins margins = view.contentsMargins();
    int height = margins.top() + margins.bottom();
    for (int row = 0; row < view.catalogModel()->rowCount(); ++row) {
        height += fresh.heightFor(view.catalogModel()->index(row), width - margins.left() - margins.right(),
                                  view.font());
    }
    return height;
}

// A width at which the list's badges take more room in Portuguese than in English.
int widthTellingLanguagesApart(CatalogListView &view)
{
    SettingsController &settings = SettingsController::instance();
    for (int width = 600; width >= 60; width -= 2) {
        settings.languageCode = portuguese;
        const int inPortuguese = freshHeight(view, width);
        settings.languageCode = QStringLiteral("en");
        const int inEnglish = freshHeight(view, width);
        settings.languageCode = portuguese;
        if (inPortuguese != inEnglish) {
            return width;
        }
    }
    return 0;
}

// The next frame: what is pending laid out, the items in view measured and painted.
void showAgain(CatalogListView &view)
{
    QApplication::processEvents();
    view.repaint();
}

} // namespace

class TestCatalogListView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { SettingsController::instance().languageCode = portuguese; }

    // The heights the list keeps follow every change that moves its items: after each, the
    // list shown whole is as tall as its items measured afresh, and the change did make a
    // difference.
    void heightsFollowChanges_data()
    {
        using Change = std::function<int(CatalogListView &, int)>;
        QTest::addColumn<Change>("change");

        QTest::newRow("a narrower width") << Change([](CatalogListView &, int width) { return width / 3; });
        QTest::newRow("a wider font") << Change([](CatalogListView &view, int width) {
            // The items set their own sizes; what they take from the list's font is the rest.
            QFont font = view.font();
            font.setLetterSpacing(QFont::AbsoluteSpacing, 6);
            view.setFont(font);
            return width;
        });
        QTest::newRow("another language, told to the list") << Change([](CatalogListView &view, int width) {
            SettingsController::instance().languageCode = QStringLiteral("en");
            view.catalogModel()->retranslate();
            return width;
        });
        QTest::newRow("another language, before the list hears of it")
            << Change([](CatalogListView &, int width) {
                   SettingsController::instance().languageCode = QStringLiteral("en");
                   return width;
               });
        QTest::newRow("other items, as many") << Change([](CatalogListView &view, int width) {
            view.catalogModel()->setEntries(
                entries(QStringLiteral("Misturas de resíduos urbanos e equiparados, incluindo misturas de "
                                       "embalagens, do lote %1, recolhidas separadamente")));
            return width;
        });
    }
    void heightsFollowChanges()
    {
        QFETCH(std::function<int(CatalogListView &, int)>, change);

        CatalogListView view(CatalogItemDelegate::Emphasis::badgesFirst);
        view.catalogModel()->setEntries(entries(QStringLiteral("Resíduos de betão e tijolos do lote %1")));
        const int width = widthTellingLanguagesApart(view);
        QVERIFY(width > 0);
        // Tall enough for every item to be in view, and so measured.
        view.resize(width, 4000);
        view.show();
        showAgain(view);
        const int before = view.heightForWidth(width);
        QCOMPARE(before, freshHeight(view, width));

        const int after = change(view, width);
        QVERIFY(freshHeight(view, after) != before);
        view.resize(after, 4000);
        showAgain(view);
        QCOMPARE(view.heightForWidth(after), freshHeight(view, after));
        // Asked again, from what was kept.
        QCOMPARE(view.heightForWidth(after), freshHeight(view, after));
    }
};

QTEST_MAIN(TestCatalogListView)

#include "tst_catalog_list_view.moc"
