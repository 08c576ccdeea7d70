#pragma once

#include "cli_failure.h"

#include <optional>

namespace ventora {

// Stops the run with what a controller's failed load says: its message, its record, and
// the exit status of its failure (the service off in this build, the session ended or
// the context refused, then the failure kind). `exit` overrides that status.
template<typename Controller>
[[noreturn]] void throwControllerFailure(const Controller &controller,
                                         std::optional<CliExit> exit = std::nullopt)
{
    CliExit status = controller.failure() ? cliExitFor(*controller.failure()) : CliExit::other;
    if constexpr (requires { controller.contextNotAuthorized(); }) {
        if (controller.contextNotAuthorized()) {
            status = CliExit::session;
        }
    }
    if constexpr (requires { controller.sessionInvalid(); }) {
        if (controller.sessionInvalid()) {
            status = CliExit::session;
        }
    }
    if constexpr (requires { controller.unavailable(); }) {
        if (controller.unavailable()) {
            status = CliExit::signIn;
        }
    }
    const auto &diagnostic = controller.diagnostic();
    throw CliFailure(exit.value_or(status), controller.message(),
                     diagnostic ? diagnostic->snapshot() : std::nullopt);
}

} // namespace ventora
