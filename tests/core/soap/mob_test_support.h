/*
 * Gives the Mob tests readable enum values in failure messages and ready-made SOAP replies. The
 * toString overloads sit in namespace ventora so that Qt Test finds them by argument-dependent
 * lookup. The reply helpers nest: row() wraps fields, the dataset builders wrap rows in a Message
 * element, mobReply() puts that into MobResult and soapEnvelope() adds the outer layer. None of
 * them escapes its arguments, so callers pass text that is already XML.
 */
#pragma once

// Shared by the Mob tests: readable enum values for QCOMPARE and the texts of replies.

#include "build_config.h"
#include "core/diagnostics/auth_diagnostic.h"
#include "core/diagnostics/dataset_diagnostic.h"
#include "core/diagnostics/mob_structure_name.h"
#include "core/soap/mob_failure_kind.h"

#include <QByteArray>
#include <QString>
#include <QTest>
#include <array>

// The macro specialises a Qt template, so these lines must stay at global scope, outside namespace
// ventora.
Q_DECLARE_METATYPE(ventora::MobFailureKind)
Q_DECLARE_METATYPE(ventora::AuthDiagnosticStage)
Q_DECLARE_METATYPE(ventora::AuthDiagnosticCategory)
Q_DECLARE_METATYPE(ventora::AuthDiagnosticCode)
Q_DECLARE_METATYPE(ventora::DatasetDiagnosticCode)
Q_DECLARE_METATYPE(ventora::MobStructureName)

namespace ventora {

inline char *toString(MobFailureKind kind)
{
    // The position in the array is the enum's numeric value, so the order must follow the
    // declaration of MobFailureKind. With ten names, a value of 10 or more makes at() throw
    // instead of reading past the end.
    static constexpr std::array names{"sessionMissing", "timeout", "connection", "certificate", "http",
                                      "soapFault",      "xml",     "contract",   "business",    "unexpected"};
    return qstrdup(names.at(static_cast<std::size_t>(kind)));
}

inline char *toString(AuthDiagnosticStage stage)
{
    // Qt Test releases the returned text with delete[], hence qstrdup. The temporary byte array
    // lives until the end of the full expression, long enough to be copied.
    return qstrdup(authDiagnosticStageText(stage).toUtf8().constData());
}

inline char *toString(AuthDiagnosticCategory category)
{
    return qstrdup(authDiagnosticCategoryText(category).toUtf8().constData());
}

inline char *toString(AuthDiagnosticCode code)
{
    return qstrdup(authDiagnosticCodeText(code).toUtf8().constData());
}

inline char *toString(DatasetDiagnosticCode code)
{
    // Prints the number instead of a name: value 3 becomes "DatasetDiagnosticCode #3".
    return qstrdup(QByteArray::number(static_cast<int>(code)).prepend("DatasetDiagnosticCode #").constData());
}

namespace test {

inline QString serviceNamespace()
{
    return QString::fromUtf8(build::serviceNamespace);
}

// <soap:Envelope …>[header]<soap:Body>body</soap:Body></soap:Envelope>
inline QString soapEnvelope(const QString &body, const QString &header = {})
{
    // Both markers are filled by one arg() call, so a "%1" inside the header or body is not
    // replaced again.
    return QStringLiteral("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">%1"
                          "<soap:Body>%2</soap:Body></soap:Envelope>")
        .arg(header, body);
}

// A reply whose MobResult holds `result` as it is (elements or escaped text).
inline QString mobReply(const QString &result)
{
    return soapEnvelope(QStringLiteral("<MobResponse xmlns=\"%1\"><MobResult>%2</MobResult></MobResponse>")
                            .arg(serviceNamespace(), result));
}

inline QString row(const QString &fields)
{
    return QStringLiteral("<Empresa>%1</Empresa>").arg(fields);
}

// A valid listStates dataset: the result and two states, without a namespace declaration.
inline QString statesRows()
{
    // ItemCount 2 has to agree with the two STATE rows, and Sequence runs on from 0 for the result
    // row.
    return row(QStringLiteral("<RecordType>RESULT</RecordType><Sequence>0</Sequence><Success>true</Success>"
                              "<Code>OK</Code><ItemCount>2</ItemCount>")) +
           row(QStringLiteral("<RecordType>STATE</RecordType><Sequence>1</Sequence><Success>true</Success>"
                              "<Code>OK</Code><StateCode>AB</StateCode><Description>Aberta</Description>"
                              "<IsOpen>true</IsOpen><IsFinal>false</IsFinal>")) +
           row(QStringLiteral("<RecordType>STATE</RecordType><Sequence>2</Sequence><Success>true</Success>"
                              "<Code>OK</Code><StateCode>FE</StateCode><Description>Fechada</Description>"
                              "<IsOpen>false</IsOpen><IsFinal>true</IsFinal>"));
}

// The listStates dataset as the service places it inside MobResult.
inline QString statesDatasetElement()
{
    // The empty xmlns cancels the default namespace inherited from MobResponse; without it Message
    // and its rows would belong to the service namespace.
    return QStringLiteral("<Message xmlns=\"\">%1</Message>").arg(statesRows());
}

// A result-only dataset of `action`'s shape with Success false and `code`.
inline QString failedResultElement(const QString &code, const QString &extraFields = {})
{
    // The extra fields land after ItemCount, inside the same result row.
    return QStringLiteral("<Message xmlns=\"\">%1</Message>")
        .arg(
            row(QStringLiteral("<RecordType>RESULT</RecordType><Sequence>0</Sequence><Success>false</Success>"
                               "<Code>%1</Code><ItemCount>0</ItemCount>%2")
                    .arg(code, extraFields)));
}

inline QString soapFault()
{
    return soapEnvelope(QStringLiteral(
        "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>falhou</faultstring></soap:Fault>"));
}

} // namespace test

} // namespace ventora
