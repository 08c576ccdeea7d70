#pragma once

namespace ventora {

// How a company switch ended: the target is selected; the target was refused and the
// current company stays; both were refused and the user is signed out; or the selection
// changed elsewhere while the switch waited, and the switch gave way.
enum class CompanySwitchOutcome { switched, restored, signedOut, cancelled };

} // namespace ventora
