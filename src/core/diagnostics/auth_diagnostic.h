#pragma once

#include "core/diagnostics/dataset_diagnostic.h"
#include "core/diagnostics/mob_structure_name.h"

#include <QList>
#include <QString>
#include <optional>

namespace ventora {

enum class AuthDiagnosticStage {
    accessTransport,
    accessParser,
    contextSelection,
    mobTransport,
    mobSoapParser,
    datasetParser,
    sessionValidation,
};

enum class AuthDiagnosticCategory {
    success,
    http,
    contract,
    xml,
    soapFault,
    business,
    timeout,
    connection,
    certificate,
    context,
    unexpected,
    deviceIdentity,
};

enum class AuthDiagnosticCode {
    accessHttp,
    accessSoapStructure,
    accessResultStructure,
    accessLegacyContract,
    accessUnexpected,
    accessXml,
    accessSoapFault,
    accessResponseLimit,
    accessDtd,
    accessTimeout,
    accessConnection,
    accessCertificate,
    accessDeviceIdentity,
    accessRejected,
    accessOk,
    contextRequired,
    contextSelected,
    contextCancelled,
    mobHttp,
    mobSoapStructure,
    mobResultMissing,
    mobResultStructure,
    mobDatasetXml,
    mobDatasetContract,
    mobBusinessFailure,
    mobContextMismatch,
    mobContextMissing,
    mobUnexpected,
    mobSoapFault,
    mobSoapXml,
    mobResponseLimit,
    mobDtd,
    mobTimeout,
    mobConnection,
    mobCertificate,
    mobDatasetOk,
};

// A stage's name as it is spelled in the code, such as "accessTransport".
QString authDiagnosticStageText(AuthDiagnosticStage stage);
// A category's name as it is spelled in the code, such as "soapFault".
QString authDiagnosticCategoryText(AuthDiagnosticCategory category);
// The external, upper-case form of a code, such as "ACCESS_HTTP".
QString authDiagnosticCodeText(AuthDiagnosticCode code);

// What the record held when it was read: immutable.
struct AuthDiagnosticSnapshot {
    AuthDiagnosticCode code;
    QList<MobStructurePath> mobStructure;
    std::optional<DatasetDiagnostic> datasetDiagnostic;
};

// Where the current request sequence stands and how its last step ended. It is the
// only trace kept of what went wrong, in memory only. Once closed it ignores every
// write, so a late answer of an abandoned request cannot overwrite the current one.
// Every outcome it records is also kept by the DiagnosticJournal.
class AuthDiagnostic {
public:
    static constexpr qsizetype maxStructurePaths = 16;
    static constexpr qsizetype maxStructureDepth = 4;

    AuthDiagnostic() = default;
    AuthDiagnostic(const AuthDiagnostic &) = delete;
    AuthDiagnostic &operator=(const AuthDiagnostic &) = delete;

    std::optional<AuthDiagnosticStage> stage() const { return _stage; }
    std::optional<AuthDiagnosticCategory> category() const { return _category; }
    std::optional<AuthDiagnosticCode> code() const { return _code; }
    std::optional<int> httpStatus() const { return _httpStatus; }
    int accessAttempts() const { return _accessAttempts; }
    int mobAttempts() const { return _mobAttempts; }
    bool finished() const { return _finished; }
    bool closed() const { return _closed; }
    const QList<MobStructurePath> &mobStructure() const { return _mobStructure; }
    std::optional<DatasetDiagnostic> datasetDiagnostic() const { return _datasetDiagnostic; }
    // The correlation identifier of the current Mob request; empty before one.
    const QString &correlationId() const { return _correlationId; }

    void enter(AuthDiagnosticStage stage);
    void record(AuthDiagnosticStage stage, AuthDiagnosticCategory category, AuthDiagnosticCode code);
    void recordDatasetDiagnostic(DatasetDiagnostic diagnostic);
    void recordMobStructure(const QList<MobStructurePath> &paths);
    void receivedHttp(int status);
    void accessDispatched();
    void mobDispatched();
    void noteCorrelationId(const QString &correlationId);
    std::optional<AuthDiagnosticSnapshot> snapshot() const;
    void finish();
    void clear();
    void close();

private:
    std::optional<AuthDiagnosticStage> _stage;
    std::optional<AuthDiagnosticCategory> _category;
    std::optional<AuthDiagnosticCode> _code;
    std::optional<int> _httpStatus;
    int _accessAttempts = 0;
    int _mobAttempts = 0;
    bool _finished = false;
    bool _closed = false;
    QList<MobStructurePath> _mobStructure;
    std::optional<DatasetDiagnostic> _datasetDiagnostic;
    QString _correlationId;
};

} // namespace ventora
