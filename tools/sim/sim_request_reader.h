#pragma once

#include <QString>
#include <optional>

namespace ventora::sim {

enum class SimAction {
    validateSession,
    listCompanies,
    listStates,
    listLerCodes,
    listOperations,
    listGroupsAndFlows,
    listAuthorized,
    listGuides,
    getGuide,
};

// The record type of the action's items; empty for validateSession.
QString itemRecordType(SimAction action);

struct SimAccessRequest {
    QString username;
    QString password;
    QString cellularId;
};

struct SimMobRequest {
    QString session;
    QString comId;
    SimAction action = SimAction::validateSession;
    std::optional<QString> search;
    std::optional<QString> contextId;
    std::optional<QString> stateCode;
    std::optional<QString> dateFrom;
    std::optional<QString> dateTo;
    std::optional<qint64> page;
    std::optional<qint64> pageSize;
    std::optional<qint64> guideId;
};

// Reads the two operations' request envelopes as strictly as the client writes
// them. Every departure throws SimRequestError, which the service answers with a
// SOAP fault.
class SimRequestReader {
public:
    explicit SimRequestReader(QString serviceNamespace);

    SimAccessRequest readAccess(const QString &envelope) const;
    SimMobRequest readMob(const QString &envelope) const;

private:
    QString _serviceNamespace;
};

} // namespace ventora::sim
