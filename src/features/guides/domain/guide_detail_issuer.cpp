/*
 * Hands the parent to QObject, which then owns the issuer.
 */
#include "features/guides/domain/guide_detail_issuer.h"

namespace ventora {

GuideDetailIssuer::GuideDetailIssuer(QObject *parent) : QObject(parent) {}

} // namespace ventora
