/*
 * Follows a sign-in through its stages. The two dispatched methods count an attempt and enter a
 * transport stage, receivedHttp adds the status, enter moves on to later stages, and record fixes
 * the outcome, which snapshot can then copy. Entering a stage wipes the previous outcome, while
 * attempt counts, structure and correlation identifier last until they are replaced or cleared.
 * The three text functions give enum values their written form and touch no record.
 */
#include "core/diagnostics/auth_diagnostic.h"

#include "core/diagnostics/diagnostic_journal.h"

namespace ventora {

QString authDiagnosticStageText(AuthDiagnosticStage stage)
{
    switch (stage) {
    case AuthDiagnosticStage::accessTransport:
        return QStringLiteral("accessTransport");
    case AuthDiagnosticStage::accessParser:
        return QStringLiteral("accessParser");
    case AuthDiagnosticStage::contextSelection:
        return QStringLiteral("contextSelection");
    case AuthDiagnosticStage::mobTransport:
        return QStringLiteral("mobTransport");
    case AuthDiagnosticStage::mobSoapParser:
        return QStringLiteral("mobSoapParser");
    case AuthDiagnosticStage::datasetParser:
        return QStringLiteral("datasetParser");
    case AuthDiagnosticStage::sessionValidation:
        // Leaves the switch to share the return below, so a value outside the enumerators would
        // also read as "sessionValidation".
        break;
    }
    return QStringLiteral("sessionValidation");
}

QString authDiagnosticCategoryText(AuthDiagnosticCategory category)
{
    switch (category) {
    case AuthDiagnosticCategory::success:
        return QStringLiteral("success");
    case AuthDiagnosticCategory::http:
        return QStringLiteral("http");
    case AuthDiagnosticCategory::contract:
        return QStringLiteral("contract");
    case AuthDiagnosticCategory::xml:
        return QStringLiteral("xml");
    case AuthDiagnosticCategory::soapFault:
        return QStringLiteral("soapFault");
    case AuthDiagnosticCategory::business:
        return QStringLiteral("business");
    case AuthDiagnosticCategory::timeout:
        return QStringLiteral("timeout");
    case AuthDiagnosticCategory::connection:
        return QStringLiteral("connection");
    case AuthDiagnosticCategory::certificate:
        return QStringLiteral("certificate");
    case AuthDiagnosticCategory::context:
        return QStringLiteral("context");
    case AuthDiagnosticCategory::unexpected:
        return QStringLiteral("unexpected");
    case AuthDiagnosticCategory::deviceIdentity:
        break;
    }
    return QStringLiteral("deviceIdentity");
}

// The texts can't be derived from the enumerator names: contextRequired, for one, becomes
// CONTEXT_SELECTION_REQUIRED. Unlike the two functions above, a value outside the enumerators
// gives an empty string.
QString authDiagnosticCodeText(AuthDiagnosticCode code)
{
    switch (code) {
    case AuthDiagnosticCode::accessHttp:
        return QStringLiteral("ACCESS_HTTP");
    case AuthDiagnosticCode::accessSoapStructure:
        return QStringLiteral("ACCESS_SOAP_STRUCTURE");
    case AuthDiagnosticCode::accessResultStructure:
        return QStringLiteral("ACCESS_RESULT_STRUCTURE");
    case AuthDiagnosticCode::accessLegacyContract:
        return QStringLiteral("ACCESS_LEGACY_CONTRACT");
    case AuthDiagnosticCode::accessUnexpected:
        return QStringLiteral("ACCESS_UNEXPECTED");
    case AuthDiagnosticCode::accessXml:
        return QStringLiteral("ACCESS_XML");
    case AuthDiagnosticCode::accessSoapFault:
        return QStringLiteral("ACCESS_SOAP_FAULT");
    case AuthDiagnosticCode::accessResponseLimit:
        return QStringLiteral("ACCESS_RESPONSE_LIMIT");
    case AuthDiagnosticCode::accessDtd:
        return QStringLiteral("ACCESS_DTD");
    case AuthDiagnosticCode::accessTimeout:
        return QStringLiteral("ACCESS_TIMEOUT");
    case AuthDiagnosticCode::accessConnection:
        return QStringLiteral("ACCESS_CONNECTION");
    case AuthDiagnosticCode::accessCertificate:
        return QStringLiteral("ACCESS_CERTIFICATE");
    case AuthDiagnosticCode::accessDeviceIdentity:
        return QStringLiteral("ACCESS_DEVICE_IDENTITY");
    case AuthDiagnosticCode::accessRejected:
        return QStringLiteral("ACCESS_REJECTED");
    case AuthDiagnosticCode::accessOk:
        return QStringLiteral("ACCESS_OK");
    case AuthDiagnosticCode::contextRequired:
        return QStringLiteral("CONTEXT_SELECTION_REQUIRED");
    case AuthDiagnosticCode::contextSelected:
        return QStringLiteral("CONTEXT_SELECTED");
    case AuthDiagnosticCode::contextCancelled:
        return QStringLiteral("CONTEXT_SELECTION_CANCELLED");
    case AuthDiagnosticCode::mobHttp:
        return QStringLiteral("MOB_HTTP");
    case AuthDiagnosticCode::mobSoapStructure:
        return QStringLiteral("MOB_SOAP_STRUCTURE");
    case AuthDiagnosticCode::mobResultMissing:
        return QStringLiteral("MOB_RESULT_MISSING");
    case AuthDiagnosticCode::mobResultStructure:
        return QStringLiteral("MOB_RESULT_STRUCTURE");
    case AuthDiagnosticCode::mobDatasetXml:
        return QStringLiteral("MOB_DATASET_XML");
    case AuthDiagnosticCode::mobDatasetContract:
        return QStringLiteral("MOB_DATASET_CONTRACT");
    case AuthDiagnosticCode::mobBusinessFailure:
        return QStringLiteral("MOB_BUSINESS_FAILURE");
    case AuthDiagnosticCode::mobContextMismatch:
        return QStringLiteral("MOB_CONTEXT_MISMATCH");
    case AuthDiagnosticCode::mobContextMissing:
        return QStringLiteral("MOB_CONTEXT_MISSING");
    case AuthDiagnosticCode::mobUnexpected:
        return QStringLiteral("MOB_UNEXPECTED");
    case AuthDiagnosticCode::mobSoapFault:
        return QStringLiteral("MOB_SOAP_FAULT");
    case AuthDiagnosticCode::mobSoapXml:
        return QStringLiteral("MOB_SOAP_XML");
    case AuthDiagnosticCode::mobResponseLimit:
        return QStringLiteral("MOB_RESPONSE_LIMIT");
    case AuthDiagnosticCode::mobDtd:
        return QStringLiteral("MOB_DTD");
    case AuthDiagnosticCode::mobTimeout:
        return QStringLiteral("MOB_TIMEOUT");
    case AuthDiagnosticCode::mobConnection:
        return QStringLiteral("MOB_CONNECTION");
    case AuthDiagnosticCode::mobCertificate:
        return QStringLiteral("MOB_CERTIFICATE");
    case AuthDiagnosticCode::mobDatasetOk:
        return QStringLiteral("MOB_DATASET_OK");
    }
    return {};
}

// Starts a stage that has no outcome yet: with category and code gone, snapshot returns nothing
// until record is called.
void AuthDiagnostic::enter(AuthDiagnosticStage stage)
{
    if (_closed) {
        return;
    }
    // Only a transport stage begins a new exchange. After receivedHttp(200), entering accessParser
    // keeps the 200, since that answer is the one being parsed; entering mobTransport drops it.
    if (stage == AuthDiagnosticStage::accessTransport || stage == AuthDiagnosticStage::mobTransport) {
        _httpStatus.reset();
    }
    _stage = stage;
    _category.reset();
    _code.reset();
    _datasetDiagnostic.reset();
}

// The only method that sets category and code, always together with the stage, so the three
// describe the same step.
void AuthDiagnostic::record(AuthDiagnosticStage stage, AuthDiagnosticCategory category,
                            AuthDiagnosticCode code)
{
    if (_closed) {
        return;
    }
    _stage = stage;
    _category = category;
    _code = code;
    // The detail belonged to the previous outcome. A new one must therefore be given after record,
    // not before it, or it is lost here.
    _datasetDiagnostic.reset();
    // The journal is handed this object, so it is called only once all the fields are updated.
    DiagnosticJournal::note(*this);
}

// Adds a detail to the outcome already recorded and leaves stage, category and code alone. The
// journal is notified again, so record followed by this call makes two notes.
void AuthDiagnostic::recordDatasetDiagnostic(DatasetDiagnostic diagnostic)
{
    if (_closed) {
        return;
    }
    _datasetDiagnostic = diagnostic;
    DiagnosticJournal::note(*this);
}

// Keeps the leading part of what was seen, within both limits: 20 paths of 6 names are cut to the
// first 16 paths with their first 4 names. The new list replaces the old one whole, so an empty
// list erases it.
void AuthDiagnostic::recordMobStructure(const QList<MobStructurePath> &paths)
{
    if (_closed) {
        return;
    }
    QList<MobStructurePath> kept;
    // QList::first needs a count no larger than the list, hence the minimum for shorter input.
    for (const auto &path : paths.first(std::min(paths.size(), maxStructurePaths))) {
        kept.append(path.first(std::min(path.size(), maxStructureDepth)));
    }
    _mobStructure = std::move(kept);
    DiagnosticJournal::note(*this);
}

void AuthDiagnostic::receivedHttp(int status)
{
    if (_closed) {
        return;
    }
    // Both ends are included. A status outside the range, such as 0 or 600, also erases the one
    // stored before, so a stale value isn't taken for the latest answer.
    if (status >= 100 && status <= 599) {
        _httpStatus = status;
    } else {
        _httpStatus.reset();
    }
}

// To be called before receivedHttp for the same request, because entering the transport stage
// erases the status. The count isn't touched by enter and grows until clear.
void AuthDiagnostic::accessDispatched()
{
    if (_closed) {
        return;
    }
    ++_accessAttempts;
    enter(AuthDiagnosticStage::accessTransport);
}

// Counts separately from the access requests. The structure and correlation identifier of an
// earlier request stay until new ones are given.
void AuthDiagnostic::mobDispatched()
{
    if (_closed) {
        return;
    }
    ++_mobAttempts;
    enter(AuthDiagnosticStage::mobTransport);
}

void AuthDiagnostic::noteCorrelationId(const QString &correlationId)
{
    if (_closed) {
        return;
    }
    _correlationId = correlationId;
}

// Gives nothing unless stage, category and code are all set, which is the case after record and no
// longer after enter. Only the code, structure and dataset detail are copied; stage, category and
// HTTP status have to be read from the record itself.
std::optional<AuthDiagnosticSnapshot> AuthDiagnostic::snapshot() const
{
    if (!_stage || !_category || !_code) {
        return std::nullopt;
    }
    return AuthDiagnosticSnapshot{*_code, _mobStructure, _datasetDiagnostic};
}

void AuthDiagnostic::finish()
{
    if (_closed) {
        return;
    }
    // Has no effect between enter and record, since there is no outcome to finish with. Once set,
    // the flag survives later stages and goes only with clear; it doesn't block further writes.
    if (!_finished && snapshot()) {
        _finished = true;
    }
}

// Makes the record ready for a new sequence, though not after close: _closed is left as it is. A
// field added to the class has to be reset here too, because close relies on this to empty the
// record.
void AuthDiagnostic::clear()
{
    _stage.reset();
    _category.reset();
    _code.reset();
    _httpStatus.reset();
    _accessAttempts = 0;
    _mobAttempts = 0;
    _finished = false;
    _mobStructure.clear();
    _datasetDiagnostic.reset();
    _correlationId.clear();
}

void AuthDiagnostic::close()
{
    clear();
    // Nothing sets this back to false, so a closed record stays empty and snapshot keeps returning
    // nothing.
    _closed = true;
}

} // namespace ventora
