/*
 * Builds the code catalogs and answers lookups in them. load() reads two tab-separated tables
 * through readTsv(), checks every row and adds states, groups and flows from literals; bad input
 * throws, so a catalog is never handed out half filled. The lookups scan the lists in order: the
 * exact ones return a pointer into the catalog, valid only while it lives with its lists
 * unchanged, while searchLer() returns copies.
 */
#include "sim_catalog.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <stdexcept>

namespace ventora::sim {

namespace {

[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

// Returns the rows below the header, each with exactly as many cells as `header`, so callers can
// index them without checking. Cells are not trimmed. Empty lines are skipped everywhere, and a
// file with nothing but a header throws.
QList<QStringList> readTsv(const QString &dataDirectory, const QString &name, const QStringList &header)
{
    // An empty folder name selects the copy embedded as a Qt resource, which is what the ":/"
    // prefix means.
    const QString path = dataDirectory.isEmpty() ? QStringLiteral(":/ventora-sim/data/") + name
                                                 : dataDirectory + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("Cannot read %1").arg(path));
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The conversion happens when the decoder's result becomes a QString, so the type is spelled
    // out here and hasError() is asked only afterwards.
    const QString text = decoder.decode(file.readAll());
    if (decoder.hasError()) {
        fail(QStringLiteral("%1 is not UTF-8").arg(path));
    }
    QList<QStringList> rows;
    const QStringList lines = text.split(QLatin1Char('\n'));
    bool headerSeen = false;
    for (QString line : lines) {
        // Splitting at the line feed leaves the carriage return of Windows line ends, which would
        // spoil the header comparison and stick to the last cell.
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        if (line.isEmpty()) {
            continue;
        }
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (!headerSeen) {
            if (cells != header) {
                fail(QStringLiteral("%1 does not start with the expected header").arg(path));
            }
            headerSeen = true;
            continue;
        }
        // Empty cells count too: with two columns, a line with a trailing tab such as "R1", tab,
        // "text", tab gives three cells and is refused.
        if (cells.size() != header.size()) {
            fail(QStringLiteral("%1: malformed line: %2").arg(path, line));
        }
        rows.append(cells);
    }
    if (rows.isEmpty()) {
        fail(QStringLiteral("%1 holds no entries").arg(path));
    }
    return rows;
}

// The Directive's consolidated text keeps the pre-1990 spelling in D3 and D6; the
// Portuguese national text, which the service shows, writes the current forms.
QString nationalSpelling(QString description)
{
    // replace() is case sensitive here, so the capitalised and the lower-case form each need a
    // line.
    description.replace(QStringLiteral("Injecção"), QStringLiteral("Injeção"));
    description.replace(QStringLiteral("injecção"), QStringLiteral("injeção"));
    description.replace(QStringLiteral("excepção"), QStringLiteral("exceção"));
    return description;
}

// Makes texts comparable without case or accents. Decomposition splits "ç" into "c" and a
// combining cedilla, the marks are dropped, and case folding follows: "Injeção" becomes "injecao".
QString folded(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString result;
    result.reserve(decomposed.size());
    for (const QChar character : decomposed) {
        if (character.category() != QChar::Mark_NonSpacing) {
            result.append(character);
        }
    }
    return result.toCaseFolded();
}

// Keeps the digits alone, so spacing and the asterisk don't matter in a comparison: "17 01 06*"
// becomes "170106".
QString compactCode(const QString &text)
{
    QString result;
    for (const QChar character : text) {
        if (character.isDigit()) {
            result.append(character);
        }
    }
    return result;
}

} // namespace

SimCatalog SimCatalog::load(const QString &dataDirectory)
{
    SimCatalog catalog;

    // The table holds the code without an asterisk; one written there fails this pattern, since
    // the mark is derived from the hazardous column.
    const QRegularExpression lerPattern(QStringLiteral("^\\d{2} \\d{2} \\d{2}$"));
    for (const QStringList &cells :
         readTsv(dataDirectory, QStringLiteral("ler_pt.tsv"),
                 {QStringLiteral("code"), QStringLiteral("hazardous"), QStringLiteral("description")})) {
        if (!lerPattern.match(cells[0]).hasMatch() ||
            (cells[1] != QStringLiteral("0") && cells[1] != QStringLiteral("1")) ||
            cells[2].trimmed().isEmpty()) {
            fail(QStringLiteral("ler_pt.tsv: malformed entry %1").arg(cells[0]));
        }
        const bool hazardous = cells[1] == QStringLiteral("1");
        // A row with "17 01 06" and "1" is stored as "17 01 06*"; with "0" the code stays bare.
        catalog._lerCodes.append(
            {hazardous ? cells[0] + QLatin1Char('*') : cells[0], cells[2].trimmed(), hazardous});
    }

    // Checks the form only: R or D and one or two digits, such as "R1" or "D13".
    const QRegularExpression operationPattern(QStringLiteral("^[RD]\\d{1,2}$"));
    for (const QStringList &cells : readTsv(dataDirectory, QStringLiteral("operations_pt.tsv"),
                                            {QStringLiteral("code"), QStringLiteral("description")})) {
        if (!operationPattern.match(cells[0]).hasMatch() || cells[1].trimmed().isEmpty()) {
            fail(QStringLiteral("operations_pt.tsv: malformed entry %1").arg(cells[0]));
        }
        catalog._operations.append({cells[0], nationalSpelling(cells[1].trimmed())});
    }

    // The flags are isOpen, isFinal and transportEnded, filled by position, so reordering the
    // struct's fields would silently change their meaning. No state is both open and final, and
    // "CR" is neither.
    catalog._states = {
        {QStringLiteral("RA"), QStringLiteral("Rascunho"), true, false, false},
        {QStringLiteral("EM"), QStringLiteral("Emitida"), true, false, false},
        {QStringLiteral("ET"), QStringLiteral("Em transporte"), true, false, false},
        {QStringLiteral("RC"), QStringLiteral("Rececionada pelo destinatário"), true, false, true},
        {QStringLiteral("CR"), QStringLiteral("Em correção"), false, false, true},
        {QStringLiteral("CO"), QStringLiteral("Concluída"), false, true, true},
        {QStringLiteral("RJ"), QStringLiteral("Rejeitada pelo destinatário"), false, true, true},
        {QStringLiteral("AN"), QStringLiteral("Anulada"), false, true, false},
    };

    const QString group = QStringLiteral("GROUP");
    const QString flow = QStringLiteral("FLOW");
    // Groups and flows are mixed in one list, so a reader wanting one kind has to filter by type.
    catalog._groupsAndFlows = {
        {group, QStringLiteral("RU"), QStringLiteral("Resíduos urbanos e equiparados")},
        {group, QStringLiteral("RINP"), QStringLiteral("Resíduos industriais não perigosos")},
        {flow, QStringLiteral("EMB"), QStringLiteral("Embalagens e resíduos de embalagens")},
        {group, QStringLiteral("RP"), QStringLiteral("Resíduos perigosos")},
        {flow, QStringLiteral("REEE"), QStringLiteral("Resíduos de equipamentos elétricos e eletrónicos")},
        {flow, QStringLiteral("OLU"), QStringLiteral("Óleos lubrificantes usados")},
        {group, QStringLiteral("RCD"), QStringLiteral("Resíduos de construção e demolição")},
        {flow, QStringLiteral("PNU"), QStringLiteral("Pneus usados")},
        {flow, QStringLiteral("RPA"), QStringLiteral("Resíduos de pilhas e acumuladores")},
        {group, QStringLiteral("RH"), QStringLiteral("Resíduos hospitalares")},
        {flow, QStringLiteral("VFV"), QStringLiteral("Veículos em fim de vida")},
        {flow, QStringLiteral("OAU"), QStringLiteral("Óleos alimentares usados")},
        {group, QStringLiteral("AGR"), QStringLiteral("Resíduos agrícolas")},
    };
    return catalog;
}

// Compares exactly, case included, and returns null for an unknown code, so the caller must check
// before using the result.
const SimState *SimCatalog::state(const QString &code) const
{
    for (const SimState &entry : _states) {
        if (entry.code == code) {
            return &entry;
        }
    }
    return nullptr;
}

const SimOperation *SimCatalog::operation(const QString &code) const
{
    for (const SimOperation &entry : _operations) {
        if (entry.code == code) {
            return &entry;
        }
    }
    return nullptr;
}

// The code must be given as stored, asterisk included: "17 01 06" does not find an entry kept as
// "17 01 06*". Null when nothing matches.
const SimLerCode *SimCatalog::lerCode(const QString &code) const
{
    for (const SimLerCode &entry : _lerCodes) {
        if (entry.code == code) {
            return &entry;
        }
    }
    return nullptr;
}

QList<SimLerCode> SimCatalog::searchLer(const QString &search) const
{
    const QString trimmed = search.trimmed();
    if (trimmed.isEmpty()) {
        return _lerCodes;
    }
    // Decides between the two searches: "17 01" and "1701*" are code searches, while "17a" is
    // text. The input is already trimmed, so an asterisk can only be its last character.
    static const QRegularExpression codeSearch(QStringLiteral("^[0-9][0-9 ]*\\*?$"));
    QList<SimLerCode> result;
    if (codeSearch.match(trimmed).hasMatch()) {
        const QString digits = compactCode(trimmed);
        // A final asterisk narrows the result: "1701*" gives the digits "1701" and keeps only
        // hazardous entries whose code starts with 17 01.
        const bool hazardousOnly = trimmed.endsWith(QLatin1Char('*'));
        for (const SimLerCode &entry : _lerCodes) {
            if (compactCode(entry.code).startsWith(digits) && (!hazardousOnly || entry.hazardous)) {
                result.append(entry);
            }
        }
        return result;
    }
    // Both sides are folded alike, so "oleo" finds "Óleos". A lone "*" has no leading digit and
    // ends up here, where it finds hazardous entries by the asterisk in their code.
    const QString needle = folded(trimmed);
    for (const SimLerCode &entry : _lerCodes) {
        if (folded(entry.description).contains(needle) || folded(entry.code).contains(needle)) {
            result.append(entry);
        }
    }
    return result;
}

} // namespace ventora::sim
