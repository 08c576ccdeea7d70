/*
 * Value types for catalog and company rows: a constructor fills each one, and const accessors then
 * read it. The text accessors return references into the record, so they are valid no longer than
 * the record itself. CatalogItem covers two kinds of row, told apart by its CatalogType.
 */
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace ventora {

// The typed records of the non-guide catalog and company replies; texts exactly as parsed.

class Company {
public:
    explicit Company(QString companyCode);

    const QString &companyCode() const { return _companyCode; }

private:
    QString _companyCode;
};

// The flags are stored independently and all four combinations are accepted, so one must not be
// derived from the other.
class RecyclingState {
public:
    RecyclingState(QString code, QString description, bool isOpen, bool isFinal);

    const QString &code() const { return _code; }
    const QString &description() const { return _description; }
    bool isOpen() const { return _isOpen; }
    bool isFinal() const { return _isFinal; }

private:
    QString _code;
    QString _description;
    bool _isOpen;
    bool _isFinal;
};

class LerCode {
public:
    LerCode(qint64 sequence, QString code, QString description);

    qint64 sequence() const { return _sequence; }
    const QString &code() const { return _code; }
    const QString &description() const { return _description; }

private:
    // Signed 64-bit and stored as given; neither range nor uniqueness is checked here.
    qint64 _sequence;
    QString _code;
    QString _description;
};

class RecyclingOperation {
public:
    RecyclingOperation(QString code, QString description);

    const QString &code() const { return _code; }
    const QString &description() const { return _description; }

private:
    QString _code;
    QString _description;
};

// A new enumerator needs a case in catalogTypeName and a place in the list that
// catalogTypeFromName tries.
enum class CatalogType { group, flow };

// "GROUP", "FLOW".
QString catalogTypeName(CatalogType type);
// The type whose name equals `name` exactly (case-sensitive), if any.
std::optional<CatalogType> catalogTypeFromName(const QString &name);

class CatalogItem {
public:
    CatalogItem(CatalogType type, QString code, QString description);

    CatalogType type() const { return _type; }
    const QString &code() const { return _code; }
    const QString &description() const { return _description; }

private:
    CatalogType _type;
    QString _code;
    QString _description;
};

} // namespace ventora
