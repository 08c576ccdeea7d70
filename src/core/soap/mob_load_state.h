#pragma once

#include "core/models/parsed_dataset.h"
#include "core/soap/mob_client.h"
#include "core/soap/mob_failure_kind.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace ventora {

class AuthDiagnostic;
class MobClientFactory;

// Where a controller stands with its request to the service.
enum class MobLoadStatus { initial, loading, success, failure };

// The text a screen shows for each failure kind of a consultation: the consultation's own
// rows, then the rows every consultation shares (certificate, HTTP status, connection),
// then one text for every other kind. An XML failure reads as the contract's row.
class MobFailureMessages {
public:
    struct Row {
        MobFailureKind kind;
        QString text;
    };

    MobFailureMessages(QList<Row> rows, QString otherwise);

    const QString &text(MobFailureKind kind) const;

private:
    QList<Row> _rows;
    QString _otherwise;
};

// How a request to the service ended: its dataset, or the failure it ended with.
struct MobReply {
    std::optional<ParsedDataset> dataset;
    // A MobException's kind; `unexpected` for an end of any other kind.
    MobFailureKind failure = MobFailureKind::unexpected;
    // Ended by something other than a MobException, `notMade` included.
    bool unexpected = false;
    // The request could not be made at all (no client could be built for it).
    bool notMade = false;
};

// Starts a request: builds what it needs and returns the running call, or throws.
using MobRequest = std::function<QCoro::Task<ParsedDataset>()>;

// `action` on a client that `factory` makes when the request starts; without a factory the
// request cannot be made.
MobRequest mobActionRequest(std::shared_ptr<const MobClientFactory> factory, MobileAction action,
                            MobCallOptions options = {});

// What every controller that consults the service keeps about its current request: the
// status, the failure, and the diagnostic record of that request, which stays open until
// the next request starts, the controller is disposed or the controller goes.
class MobLoadState {
public:
    MobLoadState() = default;
    ~MobLoadState();
    MobLoadState(const MobLoadState &) = delete;
    MobLoadState &operator=(const MobLoadState &) = delete;

    MobLoadStatus status() const { return _status; }
    const std::optional<MobFailureKind> &failure() const { return _failure; }
    // The record of the current request; null before the first one.
    const std::shared_ptr<AuthDiagnostic> &diagnostic() const { return _diagnostic; }
    bool disposed() const { return _disposed; }

    // A new request: closes the last record, opens a fresh one and forgets the last
    // failure; the status is the caller's to set.
    AuthDiagnostic &start();
    void setLoading() { _status = MobLoadStatus::loading; }
    void succeed() { _status = MobLoadStatus::success; }
    void fail(MobFailureKind kind);
    // Back to before any request; the last record is closed but stays readable.
    void reset();
    // Closes the last record and lets it go.
    void dropRecord();
    // For good: closes the record; the controller takes no further work.
    void dispose();

    // A request that has nothing to do: already finished.
    static QCoro::Task<void> nothing();
    // Runs `request` to its end and tells how it ended; never raises.
    static QCoro::Task<MobReply> settle(MobRequest request);

private:
    void closeRecord();

    MobLoadStatus _status = MobLoadStatus::initial;
    std::optional<MobFailureKind> _failure;
    std::shared_ptr<AuthDiagnostic> _diagnostic;
    bool _disposed = false;
};

} // namespace ventora
