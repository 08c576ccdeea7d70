/*
 * Moves the filled fields into the detail without checking them.
 */
#include "core/models/guide_detail.h"

namespace ventora {

GuideDetail::GuideDetail(Fields fields) : _fields(std::move(fields)) {}

} // namespace ventora
