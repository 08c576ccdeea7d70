#pragma once

#include "core/session/access_context.h"
#include "core/soap/mob_service_settings.h"
#include "features/auth/data/auth_mode_configuration.h"
#include "features/auth/domain/company_switch_service.h"

#include <QCoroTask>
#include <memory>
#include <optional>

namespace ventora {

// Whether the service still holds `context`'s session valid for that company. Works on
// a temporary session store of its own, never on the application's, with a Mob client
// made for this call only. Never fails: no settings (the mode is not real), any failure
// of the call, or another company code in the reply yields false; a reply without a
// company code yields true.
QCoro::Task<bool> validateCompany(std::optional<MobServiceSettings> settings,
                                  std::shared_ptr<const AccessContext> context);

// The product's validation for the application's mode: the build's service settings on
// its access configuration (15 seconds), or always false without one. This is what the
// shell offers every page.
CompanyValidator companyValidator(const AuthModeConfiguration &configuration);

} // namespace ventora
