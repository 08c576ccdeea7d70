#pragma once

#include "sim_options.h"
#include "sim_reply_writer.h"
#include "sim_request_reader.h"
#include "sim_sample_data.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>

namespace ventora::sim {

struct SimHttpReply {
    int status = 200;
    QByteArray body;
};

struct SimServiceSettings {
    QString serviceNamespace;
    qint64 idleSeconds = 1800;
    DatasetShape datasetShape = DatasetShape::alternate;
};

// The service side of the two SOAP operations: signs users in, keeps their
// sessions and answers the Mob actions from the sample data.
class SimService {
public:
    SimService(const SimSampleData &data, SimServiceSettings settings);

    // One POST to the endpoint; the headers as received, the body as bytes.
    SimHttpReply handle(const QByteArray &contentType, const QByteArray &soapAction, const QByteArray &body);

private:
    struct Session {
        QString username;
        QString companyCode;
        QDateTime startedAt;
        QDateTime lastActivityAt;
        qint64 lastActivityMs = 0;
        bool expired = false;
    };

    SimHttpReply access(const QString &envelope);
    SimHttpReply mob(const QString &envelope);
    QList<SimRow> answer(const SimMobRequest &request, const Session &session);
    QList<SimRow> failure(const SimMobRequest &request, const QString &code, const QString &message) const;
    QList<SimRow> validateSession(const Session &session) const;
    QList<SimRow> listGuides(const SimMobRequest &request, const SimContext &context) const;
    QList<SimRow> getGuide(const SimMobRequest &request, const SimContext &context) const;
    QList<SimRow> listLerCodes(const SimMobRequest &request) const;
    bool nextAsText();
    SimHttpReply fault(const QString &faultCode, const QString &message) const;

    const SimSampleData &_data;
    SimServiceSettings _settings;
    SimRequestReader _reader;
    SimReplyWriter _writer;
    QElapsedTimer _clock;
    QHash<QString, Session> _sessions;
    quint64 _replyCount = 0;
};

} // namespace ventora::sim
