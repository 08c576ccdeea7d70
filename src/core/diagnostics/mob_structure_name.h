#pragma once

#include <QList>
#include <QString>

namespace ventora {

// The elements met under a Mob reply's SOAP body, as recorded in the structure
// paths of the diagnostic record.
enum class MobStructureName { body, mobResponse, mobResult, message, fault, other };

// The local element name a value stands for; empty for `other`.
QString mobStructureElementName(MobStructureName name);

// The first value whose element name equals `localName`, or `other`.
MobStructureName mobStructureNameFor(const QString &localName);

using MobStructurePath = QList<MobStructureName>;

} // namespace ventora
