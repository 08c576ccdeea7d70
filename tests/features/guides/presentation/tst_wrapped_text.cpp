#include "features/guides/presentation/wrapped_text.h"
#include "ui/theme/app_fonts.h"

#include <QApplication>
#include <QTest>
#include <functional>

using namespace ventora;

namespace {

QFont sized(int pixelSize)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    return font;
}

const QString longText =
    QStringLiteral("Resíduos de betão, tijolos, ladrilhos, telhas e materiais cerâmicos");

} // namespace

// What a text measures is remembered; each case measures one text, then one that differs
// in a single respect, which must be measured for what it is, not answered from the first.
class TestWrappedText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installAppFonts(); }

    void measuresFollowEachRespect_data()
    {
        using Measure = std::function<int()>;
        QTest::addColumn<Measure>("first");
        QTest::addColumn<Measure>("second");
        QTest::addColumn<int>("order");

        const QFont font = sized(14);
        QTest::newRow("a narrower width takes more lines")
            << Measure([=] { return wrappedText::height(longText, font, 600); })
            << Measure([=] { return wrappedText::height(longText, font, 90); }) << 1;
        QTest::newRow("a larger font takes more room")
            << Measure([=] { return wrappedText::height(longText, font, 300); })
            << Measure([=] { return wrappedText::height(longText, sized(28), 300); }) << 1;
        QTest::newRow("a bolder font is wider")
            << Measure([=] { return wrappedText::naturalWidth(longText, font); }) << Measure([=] {
                   QFont bold = font;
                   bold.setWeight(QFont::Bold);
                   return wrappedText::naturalWidth(longText, bold);
               })
            << 1;
        QTest::newRow("more text takes more lines")
            << Measure([=] { return wrappedText::height(QStringLiteral("Resíduos"), font, 90); })
            << Measure([=] { return wrappedText::height(longText, font, 90); }) << 1;
        QTest::newRow("fewer lines allowed")
            << Measure([=] { return wrappedText::height(longText, font, 90); })
            << Measure([=] { return wrappedText::height(longText, font, 90, 1); }) << -1;
        QTest::newRow("a natural width is not a height")
            << Measure([=] { return wrappedText::height(longText, font, 0); })
            << Measure([=] { return wrappedText::naturalWidth(longText, font); }) << -1;
        QTest::newRow("asked again, the same")
            << Measure([=] { return wrappedText::height(longText, font, 120); })
            << Measure([=] { return wrappedText::height(longText, font, 120); }) << 0;
    }
    void measuresFollowEachRespect()
    {
        QFETCH(std::function<int()>, first);
        QFETCH(std::function<int()>, second);
        QFETCH(int, order);

        const int before = first();
        const int after = second();
        QVERIFY(before > 0);
        QCOMPARE((after > before) - (after < before), order);
    }

    // A label asks for the height its text needs at each width, before and after the text
    // and the font change.
    void labelFollowsItsText()
    {
        WrappingLabel label(QStringLiteral("Resíduos"));
        label.setFont(sized(14));
        const int oneLine = label.heightForWidth(90);
        label.setText(longText);
        const int wrapped = label.heightForWidth(90);
        QVERIFY(wrapped > oneLine);
        label.setFont(sized(28));
        QVERIFY(label.heightForWidth(90) > wrapped);
        QVERIFY(label.heightForWidth(2000) < label.heightForWidth(90));
    }
};

QTEST_MAIN(TestWrappedText)

#include "tst_wrapped_text.moc"
