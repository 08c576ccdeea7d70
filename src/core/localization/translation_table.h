#pragma once

#include <QByteArrayView>
#include <QHashFunctions>
#include <QString>
#include <QStringView>
#include <functional>
#include <unordered_map>

namespace ventora {

// One language's rows: European Portuguese source text → text to show. Lookups take a
// QStringView, so a label cut out of a longer text is found without copying it.
class TranslationTable {
public:
    // Reads a file compiled by lrelease. Only finished rows are in such a file; a row
    // without a translation, and everything after a damaged record, is left out.
    static TranslationTable fromCompiled(QByteArrayView data);

    // The text for `source`, or nullptr when the table has no such key.
    const QString *find(QStringView source) const;
    qsizetype size() const { return static_cast<qsizetype>(_rows.size()); }

    void insert(const QString &source, const QString &text);

private:
    struct SourceHash {
        using is_transparent = void;
        std::size_t operator()(QStringView source) const noexcept { return qHash(source); }
    };

    std::unordered_map<QString, QString, SourceHash, std::equal_to<>> _rows;
};

} // namespace ventora
