#pragma once

// Shared by the controller tests: a session store with two offered companies, the fake
// service, a client factory that can be made to fail at each layer, and the replies.

#include "core/soap/mob_client_factory.h"
#include "core/soap/mob_test_support.h"
#include "support/fake_https_service.h"

#include <QTest>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

namespace ventora::test {

inline const QString sessionA = QStringLiteral("5a1e0000-0000-4000-8000-00000000000a");
inline const QString sessionB = QStringLiteral("5a1e0000-0000-4000-8000-00000000000b");

inline std::shared_ptr<const AccessContext> makeCompany(const QString &code, const QString &session)
{
    return std::make_shared<const AccessContext>(code, session, 7, QStringLiteral("ana"),
                                                 QStringLiteral("Empresa ") + code, QStringLiteral("pt-PT"),
                                                 std::nullopt, std::nullopt, std::nullopt);
}

// Hands every dataset to a function instead of the dataset parser.
class FunctionDatasetParser final : public DatasetTextParser {
public:
    using Function = std::function<ParsedDataset(const QString &, MobileAction)>;
    explicit FunctionDatasetParser(Function function) : _function(std::move(function)) {}
    ParsedDataset parse(const QString &text, MobileAction action) const override
    {
        return _function(text, action);
    }

private:
    Function _function;
};

// Where a client made by the factory breaks, if anywhere.
enum class ClientFault {
    none,
    creation, // create() throws, as a broken configuration would
    parser,   // the dataset parser throws something that is not a parse failure
    comIds,   // the correlation source throws something that is not a MobException
};

class ScriptedClientFactory final : public MobClientFactory {
public:
    ScriptedClientFactory(std::shared_ptr<const MemorySessionStore> store, MobServiceSettings settings,
                          ClientFault fault = ClientFault::none,
                          std::shared_ptr<const DatasetTextParser> parser = nullptr)
        : _store(std::move(store)), _settings(std::move(settings)), _fault(fault), _parser(std::move(parser))
    {}

    MobClient create() const override
    {
        ++_created;
        if (_fault == ClientFault::creation) {
            throw std::runtime_error("no configuration");
        }
        std::shared_ptr<const DatasetTextParser> parser = _parser;
        if (_fault == ClientFault::parser) {
            parser =
                std::make_shared<FunctionDatasetParser>([](const QString &, MobileAction) -> ParsedDataset {
                    throw std::runtime_error("parser fault");
                });
        }
        SoapMobTransport transport =
            parser ? SoapMobTransport(_settings,
                                      std::make_shared<MobResponseParser>(parser, _settings.serviceNamespace))
                   : SoapMobTransport(_settings);
        if (_fault == ClientFault::comIds) {
            return MobClient(_store, std::move(transport), SecureComIdGenerator([]() -> quint8 {
                                 throw std::runtime_error("no entropy");
                             }));
        }
        return MobClient(_store, std::move(transport));
    }

    int created() const { return _created; }

private:
    std::shared_ptr<const MemorySessionStore> _store;
    MobServiceSettings _settings;
    ClientFault _fault;
    std::shared_ptr<const DatasetTextParser> _parser;
    mutable int _created = 0;
};

// How a load goes wrong, for the tables of failures and messages.
enum class Scenario {
    http,
    soapFault,
    xml,
    contract,
    timeout,
    connection,
    certificate,
    business,
    noCompany,
    disabled,
    creationFails,
    parserFault,
    comIdFault,
};

struct MobControllerFixture {
    explicit MobControllerFixture(
        FakeHttpsService::Certificate certificate = FakeHttpsService::Certificate::trusted)
        : service(certificate)
    {
        store->publishCompanies({companyA, companyB});
        store->select(companyA);
    }

    MobServiceSettings settings() const
    {
        return {
            AccessConfiguration(
                endpoint.value_or(service.url(QStringLiteral("/Servico.asmx"))).toString(QUrl::FullyEncoded)),
            serviceNamespace(), &FakeHttpsService::testCaCertificates, timeLimit};
    }

    std::shared_ptr<ScriptedClientFactory> factory(ClientFault fault = ClientFault::none,
                                                   std::shared_ptr<const DatasetTextParser> parser = nullptr)
    {
        auto made = std::make_shared<ScriptedClientFactory>(store, settings(), fault, std::move(parser));
        return made;
    }

    // Answers every request with `datasetElement` inside a Mob reply, after `delay`.
    void answer(const QString &datasetElement, std::chrono::milliseconds delay = {})
    {
        answerRaw(200, mobReply(datasetElement).toUtf8(), delay);
    }

    void answerRaw(int status, const QByteArray &body, std::chrono::milliseconds delay = {})
    {
        FakeHttpsResponse response;
        response.status = status;
        response.chunks = {body};
        response.chunkDelay = delay;
        service.setResponse(response);
    }

    void neverAnswer()
    {
        FakeHttpsResponse response;
        response.behaviour = FakeHttpsResponse::Behaviour::neverAnswer;
        service.setResponse(response);
    }

    // Sets the service and the store up for `scenario`; `good` is a valid reply of the
    // action, `failed` a business failure of it. Returns the fault the factory needs.
    ClientFault prepare(Scenario scenario, const QString &good, const QString &failed)
    {
        answer(good);
        switch (scenario) {
        case Scenario::http:
            answerRaw(503, QByteArray());
            break;
        case Scenario::soapFault:
            answerRaw(500, soapFault().toUtf8());
            break;
        case Scenario::xml:
            answerRaw(200, QByteArrayLiteral("<oops"));
            break;
        case Scenario::contract:
            // A reply without any dataset in MobResult.
            answer(QString());
            break;
        case Scenario::timeout:
            timeLimit = std::chrono::milliseconds(300);
            neverAnswer();
            break;
        case Scenario::connection:
            endpoint = FakeHttpsService::unusedUrl();
            break;
        case Scenario::certificate:
        case Scenario::disabled:
            break;
        case Scenario::business:
            answer(failed);
            break;
        case Scenario::noCompany:
            store->clear();
            break;
        case Scenario::creationFails:
            return ClientFault::creation;
        case Scenario::parserFault:
            return ClientFault::parser;
        case Scenario::comIdFault:
            return ClientFault::comIds;
        }
        return ClientFault::none;
    }

    std::shared_ptr<MemorySessionStore> store = std::make_shared<MemorySessionStore>();
    std::shared_ptr<const AccessContext> companyA = makeCompany(QStringLiteral("EMPA"), sessionA);
    std::shared_ptr<const AccessContext> companyB = makeCompany(QStringLiteral("EMPB"), sessionB);
    FakeHttpsService service;
    std::chrono::milliseconds timeLimit{10'000};
    std::optional<QUrl> endpoint;
};

inline FakeHttpsService::Certificate certificateFor(Scenario scenario)
{
    return scenario == Scenario::certificate ? FakeHttpsService::Certificate::untrusted
                                             : FakeHttpsService::Certificate::trusted;
}

// One dataset row in the service's layout.
inline QString datasetRow(const QList<std::pair<QString, QString>> &fields)
{
    QString inner;
    for (const auto &[name, value] : fields) {
        inner += QStringLiteral("<%1>%2</%1>").arg(name, value);
    }
    return row(inner);
}

inline QString datasetElement(const QString &rows)
{
    return QStringLiteral("<Message xmlns=\"\">%1</Message>").arg(rows);
}

inline QString okResult(qsizetype itemCount, const QList<std::pair<QString, QString>> &extra = {})
{
    QList<std::pair<QString, QString>> fields{{QStringLiteral("RecordType"), QStringLiteral("RESULT")},
                                              {QStringLiteral("Sequence"), QStringLiteral("0")},
                                              {QStringLiteral("Success"), QStringLiteral("true")},
                                              {QStringLiteral("Code"), QStringLiteral("OK")},
                                              {QStringLiteral("Message"), QStringLiteral("Pedido concluído")},
                                              {QStringLiteral("ItemCount"), QString::number(itemCount)}};
    return datasetRow(fields + extra);
}

inline QString itemFields(const QString &recordType, qint64 sequence,
                          const QList<std::pair<QString, QString>> &extra)
{
    QList<std::pair<QString, QString>> fields{{QStringLiteral("RecordType"), recordType},
                                              {QStringLiteral("Sequence"), QString::number(sequence)},
                                              {QStringLiteral("Success"), QStringLiteral("true")},
                                              {QStringLiteral("Code"), QStringLiteral("OK")}};
    return datasetRow(fields + extra);
}

// The job a request carried, as written inside its "job" element.
inline QString jobOf(const FakeHttpsRequest &request)
{
    const QString body = QString::fromUtf8(request.body);
    const qsizetype open = body.indexOf(QLatin1String("<job>"));
    const qsizetype close = body.lastIndexOf(QLatin1String("</job>"));
    return open < 0 || close < open ? QString() : body.sliced(open + 5, close - open - 5);
}

} // namespace ventora::test

Q_DECLARE_METATYPE(ventora::test::Scenario)
