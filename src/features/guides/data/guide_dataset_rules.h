#pragma once

#include "core/models/local_date_time.h"
#include "core/xml/dataset_row.h"
#include "core/xml/xml_document.h"

#include <QString>
#include <optional>
#include <vector>

namespace ventora {

// The contract both guide datasets share, stricter than the generic dataset rules:
// a field's letter case, an element's attributes and a zone's range all matter here.
// Every check throws DatasetParseException (contract) with the code of its rule.
class GuideDatasetRules {
public:
    // The rows of a guide dataset once their layout has been checked: the one result
    // record and the guide records in document order.
    struct Rows {
        DatasetRow result;
        std::vector<DatasetRow> guides;
    };

    // Every element, the root included, has a plain unprefixed name, no namespace and no
    // attributes (a namespace declaration is an attribute too): else fieldStructureInvalid.
    static void requirePlainElements(const XmlNode &root);
    static bool hasAttributes(const XmlNode &element);

    // Rows named "Empresa" with nothing but elements and blank text around them
    // (rowStructureInvalid), fields holding only text and CDATA and not repeated
    // (fieldStructureInvalid), a "RecordType" of "RESULT" or "GUIDE" (recordTypeInvalid),
    // and exactly one RESULT (resultCardinalityInvalid).
    static Rows readRows(const XmlNode &root);

    // "true"/"1" or "false"/"0", exactly as written; else invalidBoolean.
    static bool boolean(const DatasetRow &row, const QString &name);
    // The date rule of the guide datasets: the shared date-time rule, a year from 1753 and a
    // zone of at most ±14:00; the zone is checked, never applied. Else invalidDate.
    static LocalDateTime date(const DatasetRow &row, const QString &name);
    static std::optional<LocalDateTime> readDate(const QString &value);
    // No value means none; a value over `limit` code points is fieldStructureInvalid.
    static std::optional<QString> limitedText(const DatasetRow &row, const QString &name, qsizetype limit);
    // A decimal of up to 15 integer and 3 fraction digits, kept as written; over 20 code
    // points fieldStructureInvalid, any other form invalidNumber.
    static std::optional<QString> quantity(const DatasetRow &row);
    // Fails with fieldStructureInvalid when any of the fields has a value.
    static void requireNoValue(const DatasetRow &row, std::initializer_list<QString> names);
};

} // namespace ventora
