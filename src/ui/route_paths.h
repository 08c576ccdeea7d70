/*
 * Holds the route paths as shared constants, so the code that asks for a page and the code that
 * answers can use the same strings. The navigator compares route names as whole strings, so the
 * nesting in a path is only spelling: opening a detail route does not put its list beneath it.
 */
#pragma once

#include <QString>

namespace ventora::RoutePaths {

// The named routes the screens ask the navigator for.
inline const QString root = QStringLiteral("/");
inline const QString companies = QStringLiteral("/companies");
inline const QString authorizedContexts = QStringLiteral("/authorization/contexts");

inline const QString producer = QStringLiteral("/producer");
inline const QString transporterManager = QStringLiteral("/transporter/manager");
inline const QString recipient = QStringLiteral("/recipient");

// Each profile's list adds "/guides" to its home path, and its detail adds "/detail" to that.
inline const QString producerGuides = QStringLiteral("/producer/guides");
inline const QString transporterManagerGuides = QStringLiteral("/transporter/manager/guides");
inline const QString recipientGuides = QStringLiteral("/recipient/guides");
inline const QString producerGuideDetail = QStringLiteral("/producer/guides/detail");
inline const QString transporterManagerGuideDetail = QStringLiteral("/transporter/manager/guides/detail");
inline const QString recipientGuideDetail = QStringLiteral("/recipient/guides/detail");

inline const QString catalogs = QStringLiteral("/catalogs");
inline const QString statesCatalog = QStringLiteral("/catalogs/states");
inline const QString operationsCatalog = QStringLiteral("/catalogs/operations");
inline const QString groupsFlowsCatalog = QStringLiteral("/catalogs/groups-flows");
inline const QString lerCatalog = QStringLiteral("/catalogs/ler");

// The demonstration pages.
inline const QString demo = QStringLiteral("/demo");
// These paths do not start with "/demo", so a test for that prefix would miss them.
inline const QString profiles = QStringLiteral("/profiles");
inline const QString transportRoles = QStringLiteral("/profiles/transport");
inline const QString dashboard = QStringLiteral("/dashboard");
inline const QString dashboardOption = QStringLiteral("/dashboard/option");
inline const QString central = QStringLiteral("/central");

} // namespace ventora::RoutePaths
