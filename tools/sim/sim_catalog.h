#pragma once

#include <QList>
#include <QString>

namespace ventora::sim {

struct SimState {
    QString code;
    QString description;
    bool isOpen = false;
    bool isFinal = false;
    // The waste has reached the recipient: the guide carries an end of transport.
    bool transportEnded = false;
};

struct SimLerCode {
    // Written the official way: "17 01 01", with an asterisk for hazardous waste ("17 01 06*").
    QString code;
    QString description;
    bool hazardous = false;
};

struct SimOperation {
    QString code;
    QString description;
};

struct SimCatalogItem {
    QString type; // "GROUP" or "FLOW"
    QString code;
    QString description;
};

// The fixed catalogs of the service. The LER list and the operations come from the
// official texts (embedded, or from a data folder); states, groups and flows are ours.
class SimCatalog {
public:
    // Reads the catalogs; throws std::runtime_error when a file is missing or malformed.
    static SimCatalog load(const QString &dataDirectory);

    const QList<SimState> &states() const { return _states; }
    const QList<SimLerCode> &lerCodes() const { return _lerCodes; }
    const QList<SimOperation> &operations() const { return _operations; }
    const QList<SimCatalogItem> &groupsAndFlows() const { return _groupsAndFlows; }

    const SimState *state(const QString &code) const;
    const SimOperation *operation(const QString &code) const;
    const SimLerCode *lerCode(const QString &code) const;

    // LER codes matching a search, in catalog order. Digits (spaces and an asterisk
    // allowed) match the start of the code; any other text matches the code or the
    // description, ignoring case and accents. An empty search matches everything.
    QList<SimLerCode> searchLer(const QString &search) const;

private:
    QList<SimState> _states;
    QList<SimLerCode> _lerCodes;
    QList<SimOperation> _operations;
    QList<SimCatalogItem> _groupsAndFlows;
};

} // namespace ventora::sim
