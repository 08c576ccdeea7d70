/*
 * Builds a guide summary by moving the given fields into it.
 */
#include "features/guides/domain/guide_summary.h"

namespace ventora {

GuideSummary::GuideSummary(Fields fields) : _fields(std::move(fields)) {}

} // namespace ventora
