/*
 * Checks how MemorySessionStore moves between signed out, a selected company, a published list of
 * authorized contexts and one active context. Tests that need a published list start from
 * PublishedFixture, then make their calls and compare the stored state and, where a spy is
 * attached, the number of changed signals. Companies and contexts are shared pointers to const
 * objects, and the store matches them by object identity, so an equal copy is refused. A list is
 * kept only for the company object selected at that moment, and trying to select a context uses
 * the list up whether or not the attempt succeeds.
 */
#include "core/session/memory_session_store.h"

#include <QSignalSpy>
#include <QtTest>
#include <stdexcept>

using namespace ventora;
using namespace Qt::StringLiterals;

namespace {

// The identifiers contain letters, so their upper-case form is a different text and a test can
// tell whether the store changes letter case.
const QString sessionA = u"aa000000-0000-4000-8000-00000000000a"_s;
const QString sessionB = u"bb000000-0000-4000-8000-00000000000b"_s;
const QString contextId = u"c0000000-0000-4000-8000-000000000001"_s;

// Builds a new object on each call, so two calls with equal arguments give equal data at different
// addresses. The code also ends the fifth argument, giving "Empresa A" for A; apart from code and
// session, the remaining arguments are fixed.
std::shared_ptr<const AccessContext> company(const QString &code, const QString &session)
{
    return std::make_shared<const AccessContext>(code, session, 7, u"ana"_s, u"Empresa "_s + code, u"pt-PT"_s,
                                                 std::nullopt, u"PT"_s, std::nullopt);
}

// The defaults form a context the store accepts: sequence 1, a producer without a function code,
// and a well-formed id. Each call creates a separate object, so a test that wants a successful
// selection must keep the pointer it published.
std::shared_ptr<const AuthorizedContext> authorized(qint64 sequence = 1,
                                                    AuthorizedProfile profile = AuthorizedProfile::producer,
                                                    std::optional<QString> functionCode = std::nullopt,
                                                    const QString &id = contextId)
{
    return std::make_shared<const AuthorizedContext>(sequence, id, profile, u"Produtor"_s,
                                                     std::move(functionCode));
}

// A store with company A selected among A and B, and `contexts` published for A.
struct PublishedFixture {
    explicit PublishedFixture(const MemorySessionStore::AuthorizedContexts &contexts)
    {
        store.publishCompanies({a, b});
        // Selection has to come before publishing, because contexts for a company that is not
        // selected are dropped. These calls emit changed too, which is why tests attach their
        // spies after building the fixture.
        store.select(a);
        store.publishAuthorizedContexts(contexts, a);
    }

    // The companies stay reachable so that tests can pass and compare the very pointers the store
    // received. They are initialized before the constructor body uses them.
    std::shared_ptr<const AccessContext> a = company(u"A"_s, sessionA);
    std::shared_ptr<const AccessContext> b = company(u"B"_s, sessionB);
    MemorySessionStore store;
};

} // namespace

// Each slot builds its own store, so no state passes from one test to the next and their order
// does not matter. Qt Test runs a slot once per row when another slot has the same name plus
// _data.
class MemorySessionStoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsSignedOut();
    void publishCompaniesKeepsCopyWithoutNotifying();
    void selectTakesCompanyAndItsSession();
    void selectDropsAuthorizationOfPreviousChoice();
    void selectRefusesNullAndChangesNothing();
    void publishAuthorizedContexts_data();
    void publishAuthorizedContexts();
    void publishNotifiesBeforeStoring();
    void publishDropsActiveContext();
    void signOutDuringPublishNotificationPublishesNothing();
    void selectOperationalContext_data();
    void selectOperationalContext();
    void selectOperationalContextNeedsTheSameObject();
    void selectOperationalContextConsumesTheList();
    void selectOperationalContextWithoutPublishedList();
    void lateContextsForPreviousCompanyAreNotSelectable();
    void clearAuthorizationKeepsCompanyAndAlwaysNotifies();
    void clearReturnsToSignedOut();
};

// Before the first call the lists are empty and every other getter tests false, so callers must
// check session() and selectedCompany() before dereferencing them.
void MemorySessionStoreTest::startsSignedOut()
{
    const MemorySessionStore store;
    QVERIFY(store.companies().isEmpty());
    QVERIFY(store.authorizedContexts().isEmpty());
    QVERIFY(!store.selectedCompany());
    QVERIFY(!store.session());
    QVERIFY(!store.authorizationCompany());
    QVERIFY(!store.activeOperationalContext());
    QVERIFY(!store.activeTransporterManager());
}

void MemorySessionStoreTest::publishCompaniesKeepsCopyWithoutNotifying()
{
    MemorySessionStore store;
    const auto a = company(u"A"_s, sessionA);
    const auto b = company(u"B"_s, sessionB);
    // Selecting works although no companies have been published yet: the store does not require
    // the company to be in its list. The spy is created afterwards so that this signal is not
    // counted.
    store.select(a);
    QSignalSpy changed(&store, &MemorySessionStore::changed);

    MemorySessionStore::Companies offered{b, a};
    store.publishCompanies(offered);
    // Emptying the caller's list must not reach the store, which still holds B and A in the order
    // they were offered.
    offered.clear();

    QCOMPARE(changed.count(), 0);
    QCOMPARE(store.companies(), (MemorySessionStore::Companies{b, a}));
    // Publishing a list leaves the current choice alone; only select and clear are expected to
    // change it.
    QCOMPARE(store.selectedCompany(), a);
    QCOMPARE(store.session()->id(), sessionA);
}

void MemorySessionStoreTest::selectTakesCompanyAndItsSession()
{
    MemorySessionStore store;
    const auto a = company(u"A"_s, sessionA);
    // An upper-case session identifier would reveal any normalization on the way from the company
    // to session().
    const auto upper = company(u"U"_s, sessionB.toUpper());
    store.publishCompanies({a, upper});
    QSignalSpy changed(&store, &MemorySessionStore::changed);

    store.select(upper);

    QCOMPARE(changed.count(), 1);
    QCOMPARE(store.selectedCompany(), upper);
    // Kept exactly as sent: the store compares session identifiers as exact text.
    QCOMPARE(store.session()->id(), sessionB.toUpper());
    QCOMPARE(store.companies(), (MemorySessionStore::Companies{a, upper}));

    // The session follows the company on every switch, and each switch adds one signal, so the
    // count goes from 1 to 2.
    store.select(a);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(store.selectedCompany(), a);
    QCOMPARE(store.session()->id(), sessionA);
}

// Selecting the company that is already selected counts as a new choice: the active context goes,
// although the pointer is the same. A shortcut that returned early for an unchanged company would
// fail here.
void MemorySessionStoreTest::selectDropsAuthorizationOfPreviousChoice()
{
    const auto chosen = authorized();
    PublishedFixture fixture({chosen});
    auto &store = fixture.store;
    QVERIFY(store.selectOperationalContext(chosen));
    QSignalSpy changed(&store, &MemorySessionStore::changed);

    store.select(fixture.a);

    QCOMPARE(changed.count(), 1);
    QCOMPARE(store.selectedCompany(), fixture.a);
    QVERIFY(!store.activeOperationalContext());
    QVERIFY(!store.authorizationCompany());
    QVERIFY(store.authorizedContexts().isEmpty());
}

// The refusal must come before any state is touched or any signal is sent. The fixture has a
// company, a session and a published list, so a partial reset would show in one of the final
// comparisons.
void MemorySessionStoreTest::selectRefusesNullAndChangesNothing()
{
    PublishedFixture fixture({authorized()});
    auto &store = fixture.store;
    QSignalSpy changed(&store, &MemorySessionStore::changed);

    try {
        store.select(nullptr);
        // Reached only if select returns normally; the expected path jumps from the call straight
        // to the handler.
        QFAIL("selected no company");
    } catch (const std::invalid_argument &error) {
        QCOMPARE(QString::fromUtf8(error.what()), u"Contexto de acesso inválido."_s);
    }

    QCOMPARE(changed.count(), 0);
    QCOMPARE(store.selectedCompany(), fixture.a);
    QCOMPARE(store.session()->id(), sessionA);
    QCOMPARE(store.authorizationCompany(), fixture.a);
    QCOMPARE(store.authorizedContexts().size(), 1);
}

// Says which company object is passed when publishing and whether one is selected. The enum serves
// as a test data column, so each row names its situation instead of carrying pointers.
enum class PublishTarget { selected, otherCompany, equalCopyOfSelected, nothingSelected, noCompany };

void MemorySessionStoreTest::publishAuthorizedContexts_data()
{
    QTest::addColumn<PublishTarget>("target");
    QTest::addColumn<bool>("published");

    QTest::newRow("for the selected company") << PublishTarget::selected << true;
    QTest::newRow("for another company") << PublishTarget::otherCompany << false;
    // This row separates identity from equality: the same code and session in another object must
    // not be enough.
    QTest::newRow("for an equal copy of the selected company") << PublishTarget::equalCopyOfSelected << false;
    QTest::newRow("with no company selected") << PublishTarget::nothingSelected << false;
    QTest::newRow("for no company") << PublishTarget::noCompany << false;
}

void MemorySessionStoreTest::publishAuthorizedContexts()
{
    QFETCH(PublishTarget, target);
    QFETCH(bool, published);

    MemorySessionStore store;
    const auto a = company(u"A"_s, sessionA);
    const auto b = company(u"B"_s, sessionB);
    store.publishCompanies({a, b});
    if (target != PublishTarget::nothingSelected) {
        store.select(a);
    }
    // Stays null for noCompany. With nothingSelected the pointer is a valid company, but the store
    // has no selection to match it with.
    std::shared_ptr<const AccessContext> to;
    switch (target) {
    case PublishTarget::selected:
    case PublishTarget::nothingSelected:
        to = a;
        break;
    case PublishTarget::otherCompany:
        to = b;
        break;
    case PublishTarget::equalCopyOfSelected:
        to = company(u"A"_s, sessionA);
        // Confirms that the copy holds the same data, so the refusal can only come from comparing
        // the objects themselves.
        QVERIFY(to->sameData(*a));
        break;
    case PublishTarget::noCompany:
        break;
    }
    const MemorySessionStore::AuthorizedContexts contexts{authorized(1), authorized(2)};
    QSignalSpy changed(&store, &MemorySessionStore::changed);

    store.publishAuthorizedContexts(contexts, to);

    // A refused publication notifies as well, because the old authorization is dropped in either
    // case. Listeners therefore cannot take the signal as proof that a list was stored.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(store.authorizedContexts(), published ? contexts : MemorySessionStore::AuthorizedContexts{});
    QCOMPARE(store.authorizationCompany(), published ? a : nullptr);
    QVERIFY(!store.activeOperationalContext());
}

// During the signal a listener sees the authorization already cleared and the new list not yet
// stored. After the call returns, both contexts and their company are there, with no second signal
// needed by this test.
void MemorySessionStoreTest::publishNotifiesBeforeStoring()
{
    PublishedFixture fixture({});
    auto &store = fixture.store;
    // Both start values are ones the checks reject, -1 instead of 0 and true instead of false, so
    // the test also fails if the slot never runs.
    qsizetype listedWhenNotified = -1;
    bool companyWhenNotified = true;
    connect(&store, &MemorySessionStore::changed, this, [&] {
        listedWhenNotified = store.authorizedContexts().size();
        companyWhenNotified = store.authorizationCompany() != nullptr;
    });

    store.publishAuthorizedContexts({authorized(1), authorized(2)}, fixture.a);

    QCOMPARE(listedWhenNotified, 0);
    QVERIFY(!companyWhenNotified);
    QCOMPARE(store.authorizedContexts().size(), 2);
    QCOMPARE(store.authorizationCompany(), fixture.a);
}

// A new list ends the earlier choice even for the same company, so the user of the store has to
// select again from the new list.
void MemorySessionStoreTest::publishDropsActiveContext()
{
    const auto first = authorized(1);
    PublishedFixture fixture({first});
    auto &store = fixture.store;
    QVERIFY(store.selectOperationalContext(first));

    const auto second = authorized(2);
    store.publishAuthorizedContexts({second}, fixture.a);

    QVERIFY(!store.activeOperationalContext());
    QCOMPARE(store.authorizedContexts(), MemorySessionStore::AuthorizedContexts{second});
}

// A listener may sign out while publishing is under way. The store must compare the company with
// the current selection after the signal; a check made only beforehand would store contexts for a
// session that has ended.
void MemorySessionStoreTest::signOutDuringPublishNotificationPublishesNothing()
{
    PublishedFixture fixture({});
    auto &store = fixture.store;
    // The single-shot connection is removed before its slot runs. Without that, clear() would emit
    // changed, call this slot again and never stop.
    connect(
        &store, &MemorySessionStore::changed, &store, [&store] { store.clear(); }, Qt::SingleShotConnection);
    QSignalSpy changed(&store, &MemorySessionStore::changed);

    store.publishAuthorizedContexts({authorized()}, fixture.a);

    // One signal comes from publishing and one from the clear() nested inside it.
    QCOMPARE(changed.count(), 2);
    QVERIFY(!store.selectedCompany());
    QVERIFY(!store.authorizationCompany());
    QVERIFY(store.authorizedContexts().isEmpty());
}

// Each row is one candidate and whether the store accepts it. Refused rows differ from an accepted
// one in a single respect where possible, so a failure points to the rule that changed.
void MemorySessionStoreTest::selectOperationalContext_data()
{
    QTest::addColumn<qint64>("sequence");
    QTest::addColumn<AuthorizedProfile>("profile");
    QTest::addColumn<std::optional<QString>>("functionCode");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("selected");

    const std::optional<QString> none;
    const std::optional<QString> manager(u"MANAGER"_s);
    const auto producer = AuthorizedProfile::producer;

    QTest::newRow("producer") << qint64(1) << producer << none << u"Produtor"_s << contextId << true;
    // An optional that holds an empty string is accepted here just like one without a value.
    QTest::newRow("recipient with empty function")
        << qint64(3) << AuthorizedProfile::recipient << std::optional<QString>(QString()) << u"Destinatário"_s
        << contextId << true;
    QTest::newRow("transporter manager")
        << qint64(2) << AuthorizedProfile::transporter << manager << u"Transportador"_s << contextId << true;
    // A transporter is accepted only with the exact function code MANAGER: a missing code and the
    // lower-case form are both refused.
    QTest::newRow("transporter without manager function")
        << qint64(2) << AuthorizedProfile::transporter << none << u"Transportador"_s << contextId << false;
    QTest::newRow("transporter with lower-case manager")
        << qint64(2) << AuthorizedProfile::transporter << std::optional<QString>(u"manager"_s) << u"T"_s
        << contextId << false;
    QTest::newRow("producer with a function")
        << qint64(1) << producer << std::optional<QString>(u"X"_s) << u"Produtor"_s << contextId << false;
    QTest::newRow("sequence zero") << qint64(0) << producer << none << u"Produtor"_s << contextId << false;
    QTest::newRow("sequence negative")
        << qint64(-1) << producer << none << u"Produtor"_s << contextId << false;
    // Spaces and a tab count as no description, even though the string is not empty.
    QTest::newRow("blank description") << qint64(1) << producer << none << u" \t "_s << contextId << false;
    // The longest accepted description has 100 characters; the next row goes one over.
    QTest::newRow("description of 100")
        << qint64(1) << producer << none << QString(100, u'd') << contextId << true;
    QTest::newRow("description of 101")
        << qint64(1) << producer << none << QString(101, u'd') << contextId << false;
    // The length is measured before trimming: 1 + 99 + 1 makes 101 characters, which is refused
    // although the trimmed text has only 99.
    QTest::newRow("description of 101 with padding")
        << qint64(1) << producer << none << (u' ' + QString(99, u'd') + u' ') << contextId << false;
    // Hexadecimal letters in upper case are valid, in contrast to the function code, where letter
    // case matters.
    QTest::newRow("context id in upper case") << qint64(1) << producer << none << u"Produtor"_s
                                              << u"C0000000-0000-4000-8000-0000000000AB"_s << true;
    QTest::newRow("context id all zero") << qint64(1) << producer << none << u"Produtor"_s
                                         << u"00000000-0000-0000-0000-000000000000"_s << false;
    // The second group has three digits instead of four.
    QTest::newRow("context id with a short group") << qint64(1) << producer << none << u"Produtor"_s
                                                   << u"c0000000-000-4000-8000-000000000001"_s << false;
    // The leading space is not trimmed away, so an otherwise valid id is refused.
    QTest::newRow("context id padded")
        << qint64(1) << producer << none << u"Produtor"_s << (u' ' + contextId) << false;
    QTest::newRow("context id empty") << qint64(1) << producer << none << u"Produtor"_s << QString() << false;
}

// Publishes each candidate and tries to select it by the published pointer, so only its contents
// decide the outcome.
void MemorySessionStoreTest::selectOperationalContext()
{
    QFETCH(qint64, sequence);
    QFETCH(AuthorizedProfile, profile);
    QFETCH(std::optional<QString>, functionCode);
    QFETCH(QString, description);
    QFETCH(QString, id);
    QFETCH(bool, selected);

    const auto candidate =
        std::make_shared<const AuthorizedContext>(sequence, id, profile, description, functionCode);
    // The candidate is second in the list, so the store has to search beyond the first entry, and
    // the unused neighbour must disappear as well.
    const auto other = authorized(9);
    PublishedFixture fixture({other, candidate});
    auto &store = fixture.store;
    QSignalSpy changed(&store, &MemorySessionStore::changed);

    QCOMPARE(store.selectOperationalContext(candidate), selected);

    // Success and refusal both send exactly one signal and empty the list. They differ in what
    // remains: the active context with its company, or neither.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(store.activeOperationalContext(), selected ? candidate : nullptr);
    QCOMPARE(store.authorizationCompany(), selected ? fixture.a : nullptr);
    QVERIFY(store.authorizedContexts().isEmpty());
    // An accepted producer or recipient is active without being a transporter manager, so this
    // getter stays null for those rows.
    QCOMPARE(store.activeTransporterManager(),
             selected && candidate->isTransporterManager() ? candidate : nullptr);
    QCOMPARE(store.selectedCompany(), fixture.a);
    QCOMPARE(store.session()->id(), sessionA);
}

void MemorySessionStoreTest::selectOperationalContextNeedsTheSameObject()
{
    const auto published = authorized();
    PublishedFixture fixture({published});
    auto &store = fixture.store;
    QSignalSpy changed(&store, &MemorySessionStore::changed);

    // This argument has the same contents as the published context but is another object. It must
    // be refused, otherwise a caller could activate a context the store never listed.
    QVERIFY(!store.selectOperationalContext(authorized()));

    QCOMPARE(changed.count(), 1);
    QVERIFY(!store.activeOperationalContext());
    QVERIFY(!store.authorizationCompany());
    QVERIFY(store.authorizedContexts().isEmpty());
    // The refusal consumed the published list too.
    QVERIFY(!store.selectOperationalContext(published));
    // Null is answered with false, unlike select, which throws for a null company.
    QVERIFY(!store.selectOperationalContext(nullptr));
}

// A published list allows one attempt. Selecting the same context twice is no harmless repetition:
// the second call finds no list, returns false and also removes the context that the first call
// made active.
void MemorySessionStoreTest::selectOperationalContextConsumesTheList()
{
    const auto chosen = authorized(1, AuthorizedProfile::transporter, u"MANAGER"_s);
    PublishedFixture fixture({chosen});
    auto &store = fixture.store;
    QSignalSpy changed(&store, &MemorySessionStore::changed);

    QVERIFY(store.selectOperationalContext(chosen));
    QCOMPARE(store.activeTransporterManager(), chosen);
    QVERIFY(!store.selectOperationalContext(chosen));

    QCOMPARE(changed.count(), 2);
    QVERIFY(!store.activeOperationalContext());
    QVERIFY(!store.activeTransporterManager());
    QVERIFY(!store.authorizationCompany());
    QCOMPARE(store.selectedCompany(), fixture.a);
}

// Even an attempt that cannot succeed sends a signal. The count is 1 after the first refusal;
// selecting A and the second refusal bring it to 3.
void MemorySessionStoreTest::selectOperationalContextWithoutPublishedList()
{
    MemorySessionStore store;
    const auto context = authorized();
    QSignalSpy changed(&store, &MemorySessionStore::changed);
    QVERIFY(!store.selectOperationalContext(context));
    QCOMPARE(changed.count(), 1);

    const auto a = company(u"A"_s, sessionA);
    store.select(a);
    QVERIFY(!store.selectOperationalContext(context));
    QCOMPARE(changed.count(), 3);
    QVERIFY(!store.activeOperationalContext());
}

// Plays through an answer that arrives after the user has moved from A to B. The context is valid
// and its pointer was once published, yet it must not become selectable under B's session.
void MemorySessionStoreTest::lateContextsForPreviousCompanyAreNotSelectable()
{
    const auto context = authorized();
    PublishedFixture fixture({context});
    auto &store = fixture.store;

    // Switching company drops what was published for the previous one...
    store.select(fixture.b);
    QVERIFY(store.authorizedContexts().isEmpty());
    QVERIFY(!store.selectOperationalContext(context));

    // ...and a late answer for it is not stored.
    store.publishAuthorizedContexts({context}, fixture.a);
    QVERIFY(store.authorizedContexts().isEmpty());
    QVERIFY(!store.selectOperationalContext(context));
    QVERIFY(!store.activeOperationalContext());
    QCOMPARE(store.selectedCompany(), fixture.b);
    QCOMPARE(store.session()->id(), sessionB);
}

// Dropping the authorization goes back to the state just after choosing a company: company,
// session and company list stay.
void MemorySessionStoreTest::clearAuthorizationKeepsCompanyAndAlwaysNotifies()
{
    const auto chosen = authorized();
    PublishedFixture fixture({chosen, authorized(2)});
    auto &store = fixture.store;
    QVERIFY(store.selectOperationalContext(chosen));
    QSignalSpy changed(&store, &MemorySessionStore::changed);

    store.clearAuthorization();
    QCOMPARE(changed.count(), 1);
    QVERIFY(!store.activeOperationalContext());
    QVERIFY(!store.authorizationCompany());
    QVERIFY(store.authorizedContexts().isEmpty());
    QCOMPARE(store.selectedCompany(), fixture.a);
    QCOMPARE(store.session()->id(), sessionA);
    QCOMPARE(store.companies().size(), 2);

    // The signal is sent even when there was nothing to drop, so its count follows the calls and
    // not actual changes.
    MemorySessionStore empty;
    QSignalSpy emptyChanged(&empty, &MemorySessionStore::changed);
    empty.clearAuthorization();
    QCOMPARE(emptyChanged.count(), 1);
}

// Starts from the fullest state, with an active transporter manager, so every getter has something
// to lose except the already consumed list. The whole reset sends one signal, not one per field.
void MemorySessionStoreTest::clearReturnsToSignedOut()
{
    const auto chosen = authorized(1, AuthorizedProfile::transporter, u"MANAGER"_s);
    PublishedFixture fixture({chosen});
    auto &store = fixture.store;
    QVERIFY(store.selectOperationalContext(chosen));
    QSignalSpy changed(&store, &MemorySessionStore::changed);

    store.clear();

    QCOMPARE(changed.count(), 1);
    QVERIFY(store.companies().isEmpty());
    QVERIFY(!store.selectedCompany());
    QVERIFY(!store.session());
    QVERIFY(!store.authorizationCompany());
    QVERIFY(store.authorizedContexts().isEmpty());
    QVERIFY(!store.activeOperationalContext());
    QVERIFY(!store.activeTransporterManager());
}

// Runs the tests with a QCoreApplication, so no display is needed. The class with Q_OBJECT is
// defined in this source file, which is why the moc output is included after it.
QTEST_GUILESS_MAIN(MemorySessionStoreTest)
#include "tst_memory_session_store.moc"
