#pragma once

#include "core/soap/mob_load_state.h"

namespace ventora {

// Where a guide list stands with its current page.
using GuideListStatus = MobLoadStatus;

} // namespace ventora
