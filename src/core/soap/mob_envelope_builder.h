#pragma once

#include "core/xml/xml_document.h"

#include <QString>

namespace ventora {

// Wraps a job in the SOAP 1.1 envelope of the "Mob" operation, beside the session
// identifier. The job is read back and checked against the job rules once more before
// it is carried, so nothing but a well-formed job of a known action ever leaves.
class MobEnvelopeBuilder {
public:
    // The build's service namespace.
    MobEnvelopeBuilder();
    explicit MobEnvelopeBuilder(QString serviceNamespace);

    // The envelope text, without indentation. Throws MobException: sessionMissing when
    // the trimmed session identifier is not in the identifier text form (it is written
    // unchanged otherwise), contract when the job fails any check.
    QString build(const QString &job, const QString &sessionId) const;

private:
    // The job's root element, after every check; throws MobException(contract).
    XmlNode _validatedJob(const QString &job) const;

    QString _serviceNamespace;
};

} // namespace ventora
