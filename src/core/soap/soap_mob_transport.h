#pragma once

#include "core/diagnostics/auth_diagnostic.h"
#include "core/models/parsed_dataset.h"
#include "core/soap/mob_response_parser.h"
#include "core/soap/mob_service_settings.h"
#include "core/xml/mobile_action.h"

#include <QCoroTask>
#include <QString>
#include <memory>

namespace ventora {

// Posts one "Mob" envelope over HTTPS within the time limit and the reply cap, maps
// every failure of the exchange to a MobFailureKind, records each step in the
// diagnostic record and hands the reply to its response parser, whatever the status.
// Copies share the parser; each request has its own HTTPS client.
class SoapMobTransport {
public:
    // The ordinary response parser (DatasetParser) unless another is given, e.g. one
    // holding a guide parser.
    explicit SoapMobTransport(MobServiceSettings settings, std::shared_ptr<const MobResponseParser> parser =
                                                               MobResponseParser::ordinary());

    const MobServiceSettings &settings() const { return _settings; }

    // `diagnostic` may be null: nothing is recorded then. Throws MobException.
    QCoro::Task<ParsedDataset> send(QString envelope, MobileAction action,
                                    std::shared_ptr<AuthDiagnostic> diagnostic) const;

private:
    static QCoro::Task<ParsedDataset> exchange(MobServiceSettings settings,
                                               std::shared_ptr<const MobResponseParser> parser,
                                               QString envelope, MobileAction action,
                                               std::shared_ptr<AuthDiagnostic> diagnostic);

    MobServiceSettings _settings;
    std::shared_ptr<const MobResponseParser> _parser;
};

} // namespace ventora
