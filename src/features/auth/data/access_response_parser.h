#pragma once

#include "core/diagnostics/auth_diagnostic.h"
#include "core/xml/xml_document.h"
#include "features/auth/data/legacy_access_result_interpreter.h"
#include "features/auth/domain/access_result.h"

#include <QString>

namespace ventora {

// Checks the SOAP structure of an "Access" reply and hands its payload to the
// legacy interpreter. Every failure is recorded in the diagnostic record and raised
// as AccessProtocolException; running out of memory is a contract failure too.
class AccessResponseParser {
public:
    // Uses the build's service namespace.
    AccessResponseParser();
    AccessResponseParser(QString serviceNamespace, LegacyAccessResultInterpreter interpreter);

    AccessResult parse(const QString &text, AuthDiagnostic &diagnostic) const;

private:
    AccessResult _parse(const QString &text, AuthDiagnostic &diagnostic) const;
    XmlDocument _document(const QString &text, AuthDiagnostic &diagnostic,
                          AuthDiagnosticCode structureCode = AuthDiagnosticCode::accessSoapStructure) const;
    [[noreturn]] void _fail(AuthDiagnostic &diagnostic,
                            AuthDiagnosticCode code = AuthDiagnosticCode::accessSoapStructure,
                            AuthDiagnosticCategory category = AuthDiagnosticCategory::contract) const;
    AccessResult interpretPayload(const XmlNode &payload, AuthDiagnostic &diagnostic) const;

    QString _serviceNamespace;
    LegacyAccessResultInterpreter _interpreter;
};

} // namespace ventora
