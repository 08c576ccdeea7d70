#include "core/session/memory_session_store.h"
#include "features/guides/domain/guide_detail_issuer.h"
#include "features/guides/domain/guide_detail_selection.h"

#include <QTest>
#include <functional>
#include <memory>

using namespace ventora;
using namespace Qt::Literals::StringLiterals;

namespace {

std::shared_ptr<const GuideSummary> summary(qint64 sequence, qint64 guideId)
{
    return std::make_shared<const GuideSummary>(GuideSummary::Fields{
        .sequence = sequence,
        .guideId = guideId,
        .stateCode = u"EM"_s,
        .stateDescription = u"Emitida"_s,
        .stateAt = LocalDateTime(QDate(2024, 5, 2), 9, 30, 0, 0),
    });
}

// A guide list showing a loaded page, with every fact a ticket reads open to change.
class FakeGuideList : public GuideDetailIssuer {
public:
    explicit FakeGuideList(const MemorySessionStore *store) : _store(store)
    {
        _guides = {summary(1, 11), summary(2, 12), summary(3, 0)};
    }

    // What the list does when asked for a ticket: one at a time, for the current generation.
    std::shared_ptr<GuideDetailSelection> issue(const std::shared_ptr<const GuideSummary> &guide)
    {
        if (_pending) {
            return nullptr;
        }
        _pending = std::make_shared<GuideDetailSelection>(this, guide, _generation);
        return _pending;
    }
    // A load starts: the pending ticket is dropped and the generation moves on.
    void startLoad()
    {
        ++_generation;
        _pending.reset();
        _loading = true;
        _status = GuideListStatus::loading;
    }
    void dispose()
    {
        _disposed = true;
        if (_pending) {
            _pending->clearMemory();
        }
        _pending.reset();
    }

    bool disposed() const override { return _disposed; }
    bool valid() const override { return _valid; }
    GuideListStatus status() const override { return _status; }
    bool loading() const override { return _loading; }
    qint64 generation() const override { return _generation; }
    const QList<std::shared_ptr<const GuideSummary>> &guides() const override { return _guides; }
    const GuideDetailSelection *pendingSelection() const override { return _pending.get(); }
    const MemorySessionStore *store() const override { return _store; }
    QString profileLabel() const override { return _valid ? u"Destinatário"_s : QString(); }
    std::optional<AuthorizedProfile> boundProfile() const override { return AuthorizedProfile::recipient; }

    bool _disposed = false;
    bool _valid = true;
    bool _loading = false;
    GuideListStatus _status = GuideListStatus::success;
    qint64 _generation = 3;
    QList<std::shared_ptr<const GuideSummary>> _guides;
    std::shared_ptr<GuideDetailSelection> _pending;

    void takeBack(const GuideDetailSelection *ticket) override
    {
        if (_pending.get() == ticket) {
            _pending.reset();
        }
    }

private:
    const MemorySessionStore *_store;
};

} // namespace

class TestGuideDetailSelection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void isValidOnlyWhileTheListIsUnchanged_data();
    void isValidOnlyWhileTheListIsUnchanged();
    void isClaimedOnceAndOnlyWithTheListsStore();
    void refusesAClaimOnceInvalid();
    void releaseLetsTheListIssueAgain();
    void releaseOfAStaleTicketLeavesTheNewOneAlone();
    void outlivesTheListThatIssuedIt();
    void clearsTheDetailMemoryWhenTheListIsDisposed();
};

void TestGuideDetailSelection::isValidOnlyWhileTheListIsUnchanged_data()
{
    QTest::addColumn<std::function<void(FakeGuideList &)>>("change");
    QTest::addColumn<bool>("valid");

    using Change = std::function<void(FakeGuideList &)>;
    QTest::newRow("unchanged") << Change([](FakeGuideList &) {}) << true;
    QTest::newRow("list disposed") << Change([](FakeGuideList &list) { list._disposed = true; }) << false;
    QTest::newRow("list no longer valid")
        << Change([](FakeGuideList &list) { list._valid = false; }) << false;
    QTest::newRow("list failed") << Change([](FakeGuideList &list) {
        list._status = GuideListStatus::failure;
    }) << false;
    QTest::newRow("list back to initial")
        << Change([](FakeGuideList &list) { list._status = GuideListStatus::initial; }) << false;
    QTest::newRow("load in flight") << Change([](FakeGuideList &list) { list._loading = true; }) << false;
    QTest::newRow("a load started") << Change([](FakeGuideList &list) { list.startLoad(); }) << false;
    QTest::newRow("generation moved, same page shown")
        << Change([](FakeGuideList &list) { ++list._generation; }) << false;
    QTest::newRow("ticket dropped by the list")
        << Change([](FakeGuideList &list) { list._pending.reset(); }) << false;
    QTest::newRow("the same guide as another object")
        << Change([](FakeGuideList &list) { list._guides[1] = summary(2, 12); }) << false;
    QTest::newRow("page emptied") << Change([](FakeGuideList &list) { list._guides.clear(); }) << false;
    QTest::newRow("reload of the same objects") << Change([](FakeGuideList &list) {
        const auto guides = list._guides;
        const auto pending = list._pending;
        list.startLoad();
        // Even when the very same objects come back, the ticket stays stale.
        list._loading = false;
        list._status = GuideListStatus::success;
        list._guides = guides;
        list._pending = pending;
    }) << false;
}

void TestGuideDetailSelection::isValidOnlyWhileTheListIsUnchanged()
{
    QFETCH(std::function<void(FakeGuideList &)>, change);
    QFETCH(bool, valid);
    MemorySessionStore store;
    FakeGuideList list(&store);
    const auto ticket = list.issue(list._guides.at(1));
    QVERIFY(ticket->valid());

    change(list);

    QCOMPARE(ticket->valid(), valid);
    QCOMPARE(ticket->profileLabel(), valid ? u"Destinatário"_s : QString());
    QCOMPARE(ticket->claim(&store), valid);
}

void TestGuideDetailSelection::isClaimedOnceAndOnlyWithTheListsStore()
{
    MemorySessionStore store;
    MemorySessionStore otherStore;
    FakeGuideList list(&store);
    const auto ticket = list.issue(list._guides.at(0));
    QCOMPARE(ticket->controller(), &list);
    QCOMPARE(ticket->summary(), list._guides.at(0));
    QCOMPARE(ticket->generation(), qint64(3));

    QVERIFY(!ticket->claim(&otherStore));
    QVERIFY(!ticket->claim(nullptr));
    QVERIFY(!ticket->claimed());

    QVERIFY(ticket->claim(&store));
    QVERIFY(ticket->claimed());
    QVERIFY(ticket->valid());
    QVERIFY(!ticket->claim(&store));
    QVERIFY(ticket->claimed());
}

void TestGuideDetailSelection::refusesAClaimOnceInvalid()
{
    MemorySessionStore store;
    FakeGuideList list(&store);
    // A guide without a usable identifier never makes a valid ticket, even if one is made.
    const auto ticket = list.issue(list._guides.at(2));

    QVERIFY(!ticket->valid());
    QVERIFY(!ticket->claim(&store));
    QVERIFY(!ticket->claimed());
}

void TestGuideDetailSelection::releaseLetsTheListIssueAgain()
{
    MemorySessionStore store;
    FakeGuideList list(&store);
    const auto first = list.issue(list._guides.at(0));
    QVERIFY(first->claim(&store));
    QVERIFY(!list.issue(list._guides.at(0)));

    first->release();

    QCOMPARE(list.pendingSelection(), nullptr);
    QVERIFY(!first->valid());
    QCOMPARE(first->profileLabel(), QString());
    const auto second = list.issue(list._guides.at(0));
    QVERIFY(second);
    QVERIFY(second != first);
    QVERIFY(second->valid());
    QVERIFY(second->claim(&store));
}

void TestGuideDetailSelection::releaseOfAStaleTicketLeavesTheNewOneAlone()
{
    MemorySessionStore store;
    FakeGuideList list(&store);
    const auto stale = list.issue(list._guides.at(0));
    list.startLoad();
    list._loading = false;
    list._status = GuideListStatus::success;
    const auto current = list.issue(list._guides.at(1));

    stale->release();

    QCOMPARE(list.pendingSelection(), current.get());
    QVERIFY(current->valid());
    QVERIFY(!stale->valid());
}

void TestGuideDetailSelection::outlivesTheListThatIssuedIt()
{
    MemorySessionStore store;
    auto list = std::make_unique<FakeGuideList>(&store);
    const auto ticket = list->issue(list->_guides.at(0));
    QVERIFY(ticket->valid());

    list.reset();

    QCOMPARE(ticket->controller(), nullptr);
    QVERIFY(!ticket->valid());
    QVERIFY(!ticket->claim(&store));
    QCOMPARE(ticket->profileLabel(), QString());
    ticket->release();
    ticket->clearMemory();
}

void TestGuideDetailSelection::clearsTheDetailMemoryWhenTheListIsDisposed()
{
    MemorySessionStore store;
    FakeGuideList list(&store);
    auto ticket = list.issue(list._guides.at(0));
    QVERIFY(!ticket->hasOnClearMemory());
    int cleared = 0;
    ticket->setOnClearMemory([&cleared] { ++cleared; });
    QVERIFY(ticket->hasOnClearMemory());

    ticket->clearMemory();
    QCOMPARE(cleared, 1);
    ticket->setOnClearMemory({});
    ticket->clearMemory();
    QCOMPARE(cleared, 1);

    // The detail side may unregister itself and let go of the ticket from inside the callback,
    // while the list is dropping its own reference.
    std::weak_ptr<GuideDetailSelection> watched = ticket;
    GuideDetailSelection *raw = ticket.get();
    ticket->setOnClearMemory([&cleared, &ticket, raw] {
        ++cleared;
        raw->setOnClearMemory({});
        ticket.reset();
    });
    list.dispose();

    QCOMPARE(cleared, 2);
    QVERIFY(watched.expired());
    QCOMPARE(list.pendingSelection(), nullptr);
}

QTEST_GUILESS_MAIN(TestGuideDetailSelection)

#include "tst_guide_detail_selection.moc"
