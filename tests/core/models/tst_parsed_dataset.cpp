/*
 * Checks that a ParsedDataset gives read-only access to one ActionResult and the lists parsed
 * beside it. The accessor types are checked at compile time, so a writable accessor stops the
 * build before a test can run. The three slots then check values: a dataset built from a result
 * alone, the split of catalog items by type, and independence from the lists it was built from.
 * Each slot builds its own dataset, so they share no state and need no order.
 */
#include "core/models/parsed_dataset.h"

#include <QTest>
#include <type_traits>

using namespace ventora;
using namespace Qt::Literals::StringLiterals;

namespace {

// Keeps list order, so one comparison of codes checks both membership and order.
QStringList codesOf(const QList<CatalogItem> &items)
{
    QStringList codes;
    for (const auto &item : items) {
        codes.append(item.code());
    }
    return codes;
}

// Handing out a writable reference would let one holder change what every other holder sees.
template<typename List>
constexpr bool isReadOnly = std::is_const_v<std::remove_reference_t<List>> &&std::is_reference_v<List>;

// An accessor that returned by value would fail here too, because isReadOnly asks for a reference
// as well as for const.
static_assert(isReadOnly<decltype(std::declval<const ParsedDataset &>().companies())>);
static_assert(isReadOnly<decltype(std::declval<const ParsedDataset &>().states())>);
static_assert(isReadOnly<decltype(std::declval<const ParsedDataset &>().lerCodes())>);
static_assert(isReadOnly<decltype(std::declval<const ParsedDataset &>().operations())>);
static_assert(isReadOnly<decltype(std::declval<const ParsedDataset &>().catalogItems())>);
static_assert(isReadOnly<decltype(std::declval<const ParsedDataset &>().authorizedContexts())>);
static_assert(isReadOnly<decltype(std::declval<const ParsedDataset &>().guides())>);
// A const list does not make its elements' targets const: through a shared_ptr to a plain
// AuthorizedContext a reader could still change the shared record. The element type is therefore
// pinned as well.
static_assert(
    std::is_same_v<
        std::remove_cvref_t<decltype(std::declval<const ParsedDataset &>().authorizedContexts())>::value_type,
        std::shared_ptr<const AuthorizedContext>>);

} // namespace

class TestParsedDataset : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onlyAResultHoldsNothingElse();
    void splitsGroupsAndFlowsInDatasetOrder();
    void keepsItsOwnCopies();
};

void TestParsedDataset::onlyAResultHoldsNothingElse()
{
    const ParsedDataset dataset(ActionResult(false, u"SESSION_EXPIRED"_s));

    QVERIFY(!dataset.result().success());
    QCOMPARE(dataset.result().code(), u"SESSION_EXPIRED"_s);
    QVERIFY(!dataset.result().sessionValidation());
    QVERIFY(!dataset.result().pagination());
    QVERIFY(dataset.companies().isEmpty());
    QVERIFY(dataset.states().isEmpty());
    QVERIFY(dataset.lerCodes().isEmpty());
    QVERIFY(dataset.operations().isEmpty());
    QVERIFY(dataset.catalogItems().isEmpty());
    QVERIFY(dataset.authorizedContexts().isEmpty());
    QVERIFY(dataset.guides().isEmpty());
    QVERIFY(!dataset.guideDetail());
    QVERIFY(dataset.groups().isEmpty());
    QVERIFY(dataset.flows().isEmpty());
}

void TestParsedDataset::splitsGroupsAndFlowsInDatasetOrder()
{
    // The group stands between the two flows, so the split has to skip over it and still give F1
    // before F2. Lists not named in the initializer keep their defaults.
    const ParsedDataset dataset(ActionResult(true, u"OK"_s),
                                {.catalogItems = {CatalogItem(CatalogType::flow, u"F1"_s, u"Fluxo 1"_s),
                                                  CatalogItem(CatalogType::group, u"G1"_s, u"Grupo 1"_s),
                                                  CatalogItem(CatalogType::flow, u"F2"_s, u"Fluxo 2"_s)}});

    QCOMPARE(codesOf(dataset.groups()), QStringList{u"G1"_s});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(codesOf(dataset.flows()), (QStringList{u"F1"_s, u"F2"_s}));
    QCOMPARE(codesOf(dataset.catalogItems()), (QStringList{u"F1"_s, u"G1"_s, u"F2"_s}));

    // A split is a new list: changing it leaves the dataset as it was.
    auto flows = dataset.flows();
    flows.removeFirst();
    QCOMPARE(codesOf(dataset.flows()), (QStringList{u"F1"_s, u"F2"_s}));
}

void TestParsedDataset::keepsItsOwnCopies()
{
    QList<RecyclingState> states{RecyclingState(u"A"_s, u"Aberta"_s, true, false)};
    auto context =
        std::make_shared<const AuthorizedContext>(1, u"0b9d6f3e-1c2a-4e5b-8f7a-112233445566"_s,
                                                  AuthorizedProfile::producer, u"Produtor"_s, std::nullopt);
    QList<std::shared_ptr<const AuthorizedContext>> contexts{context};
    const ParsedDataset dataset(ActionResult(true, u"OK"_s),
                                {.states = states, .authorizedContexts = contexts});

    // One original shrinks and the other grows after construction. A dataset that referred to the
    // caller's lists would now show 0 states and 2 contexts instead of 1 and 1.
    states.clear();
    contexts.append(context);
    QCOMPARE(dataset.states().size(), 1);
    QCOMPARE(dataset.states().front().code(), u"A"_s);
    QCOMPARE(dataset.authorizedContexts().size(), 1);
    // Contexts are compared by identity elsewhere, so the dataset holds the very same record.
    QCOMPARE(dataset.authorizedContexts().front(), context);
}

// Q_OBJECT is used in a source file here, so the generated moc file has to be included after the
// class.
QTEST_GUILESS_MAIN(TestParsedDataset)
#include "tst_parsed_dataset.moc"
