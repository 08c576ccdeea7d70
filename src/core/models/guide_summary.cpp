/*
 * Takes over the given fields as a whole, without validation.
 */
#include "core/models/guide_summary.h"

namespace ventora {

GuideSummary::GuideSummary(Fields fields) : _fields(std::move(fields)) {}

} // namespace ventora
