#pragma once

// The client's side of the fuzz targets: reply bodies as the HTTPS exchange hands them to
// the reply parsers, and the outcomes those parsers may have.

#include "core/soap/mob_response_parser.h"
#include "core/xml/mobile_action.h"
#include "core/xml/xml_document.h"

#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

namespace ventora::fuzz {

// The actions whose datasets the generic dataset parser reads: all but the guide
// actions, which have parsers of their own.
inline constexpr std::array genericDatasetActions{
    MobileAction::validateSession, MobileAction::listCompanies,  MobileAction::listStates,
    MobileAction::listLerCodes,    MobileAction::listOperations, MobileAction::listGroupsAndFlows,
    MobileAction::listAuthorized,
};

// A reply body as exchangeHttps passes it on: nothing when it is longer than the
// exchange's `cap` or not well-formed UTF-8; a leading byte order mark is kept as U+FEFF.
std::optional<QString> replyText(QByteArrayView body, qsizetype cap);

// `text` as the reply parsers read each document (the reply, and a payload sent as
// escaped text): within the reply cap, without declarations, well-formed, with one
// top-level element. Nothing when they would refuse it.
std::optional<XmlDocument> replyDocument(const QString &text);

// Reads `text` with `parser` as the Mob transport does. A MobException is the parser's
// own outcome, except `unexpected`: the dataset parsers reject a dataset only with
// DatasetParseException, so `unexpected` means one of them failed in some other way.
void readMobReply(const MobResponseParser &parser, const QString &text, MobileAction action);

} // namespace ventora::fuzz
