#pragma once

// Shared by the guide controller tests: a signed-in store with an operational context,
// the in-process HTTPS service, repository factories pointed at it, and a states catalog
// whose states the test decides.

#include "core/soap/mob_test_support.h"
#include "features/guides/data/guide_detail_repository.h"
#include "features/guides/data/guide_repository.h"
#include "features/guides/domain/guide_list_controller.h"
#include "support/fake_https_service.h"
#include "support/guide_dataset_text.h"

#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <memory>

Q_DECLARE_METATYPE(ventora::AuthorizedProfile)

namespace ventora::test {

// Loads whatever the test put in `next`; counts loads and remembers disposal.
class FixedStatesCatalog final : public GuideStatesCatalog {
public:
    QList<RecyclingState> next{RecyclingState(QStringLiteral("AB"), QStringLiteral("Aberta"), true, false),
                               RecyclingState(QStringLiteral("FE"), QStringLiteral("Fechada"), false, true)};
    QList<RecyclingState> loaded;
    int loads = 0;
    int disposals = 0;

    QList<RecyclingState> states() const override { return loaded; }
    QCoro::Task<> load() override
    {
        ++loads;
        loaded = next;
        co_return;
    }
    void dispose() override
    {
        ++disposals;
        loaded.clear();
    }
};

inline const QString sessionA = QStringLiteral("5a1e0000-0000-4000-8000-00000000000a");
inline const QString sessionB = QStringLiteral("5a1e0000-0000-4000-8000-00000000000b");
inline const QString contextIdP = QStringLiteral("c0000000-0000-4000-8000-000000000001");
inline const QString contextIdT = QStringLiteral("c0000000-0000-4000-8000-000000000002");

inline std::shared_ptr<const AccessContext> accessCompany(const QString &code, const QString &session)
{
    return std::make_shared<const AccessContext>(code, session, 7, QStringLiteral("ana"),
                                                 QStringLiteral("Empresa ") + code, QStringLiteral("pt-PT"),
                                                 std::nullopt, std::nullopt, std::nullopt);
}

inline std::shared_ptr<const AuthorizedContext> operationalContext(AuthorizedProfile profile,
                                                                   const QString &id)
{
    const bool transporter = profile == AuthorizedProfile::transporter;
    return std::make_shared<const AuthorizedContext>(1, id, profile, QStringLiteral("Perfil"),
                                                     transporter ? std::optional(QStringLiteral("MANAGER"))
                                                                 : std::nullopt);
}

// A listGuides or getGuide dataset as the service sends it: escaped text in MobResult.
inline QByteArray guideReply(const QString &datasetDocument)
{
    return mobReply(datasetDocument.toHtmlEscaped()).toUtf8();
}

inline QByteArray listPageReply(qint64 page, qint64 pageSize, qint64 total)
{
    return guideReply(GuideDatasetText::document(GuideDatasetText::listPage(page, pageSize, total)));
}

inline QByteArray failedListReply(const QString &code)
{
    return guideReply(
        GuideDatasetText::document({GuideDatasetText::listResult(1, 25, 0, 0)
                                        .with(QStringLiteral("Success"), QStringLiteral("false"))
                                        .with(QStringLiteral("Code"), code)}));
}

inline QByteArray detailReply(qint64 guideId)
{
    return guideReply(GuideDatasetText::document(
        {GuideDatasetText::detailResult(), GuideDatasetText::detailGuide(guideId)}));
}

struct GuideFixture {
    std::shared_ptr<MemorySessionStore> store = std::make_shared<MemorySessionStore>();
    FakeHttpsService service;
    std::shared_ptr<const AccessContext> company = accessCompany(QStringLiteral("A"), sessionA);
    std::shared_ptr<const AuthorizedContext> context;

    explicit GuideFixture(AuthorizedProfile profile = AuthorizedProfile::producer)
    {
        store->select(company);
        selectContext(operationalContext(profile, contextIdP));
    }

    void selectContext(std::shared_ptr<const AuthorizedContext> chosen)
    {
        store->publishAuthorizedContexts({chosen}, company);
        QVERIFY(store->selectOperationalContext(chosen));
        context = std::move(chosen);
    }

    MobServiceSettings settings() const
    {
        return {
            AccessConfiguration(service.url(QStringLiteral("/Servico.asmx")).toString(QUrl::FullyEncoded)),
            serviceNamespace(), &FakeHttpsService::testCaCertificates, std::chrono::seconds(10)};
    }

    GuideRepositoryFactory listRepositories() const
    {
        return [store = store, settings = settings()] {
            return GuideRepository(settings, store);
        };
    }

    GuideDetailRepositoryFactory detailRepositories() const
    {
        return [store = store, settings = settings()] {
            return GuideDetailRepository(settings, store);
        };
    }

    void answer(const QByteArray &body, int status = 200, std::chrono::milliseconds delay = {})
    {
        FakeHttpsResponse response;
        response.status = status;
        response.chunks = {body};
        response.chunkDelay = delay;
        service.setResponse(response);
    }

    // The body of the last request the service read.
    QString lastRequest() const { return QString::fromUtf8(service.requests().constLast().body); }
};

} // namespace ventora::test
