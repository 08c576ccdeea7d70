#pragma once

#include "core/models/guide_detail.h"

#include <QString>

namespace ventora::test {

// A guide's detail with every field, its waste described as `description`.
GuideDetail::Fields
completeGuideFields(const QString &description = QStringLiteral("Embalagens de papel e cartão"));
// A local guide's detail with the mandatory fields only.
GuideDetail::Fields minimalGuideFields();

} // namespace ventora::test
