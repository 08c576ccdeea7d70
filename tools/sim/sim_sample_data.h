#pragma once

#include "sim_catalog.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ventora::sim {

struct SimCompany {
    QString code;
    QString name;
    bool active = true;
};

struct SimUser {
    QString username;
    QString password;
    QString displayName;
    qint64 userId = 0;
    QString level;
    QStringList companyCodes;
};

enum class SimProfile { producer, transporter, recipient };

QString profileCode(SimProfile profile);
QString roleCode(SimProfile profile);

// Optional texts are empty when the guide does not have them.
struct SimGuide {
    qint64 guideId = 0;
    QString stateCode;
    // As the service writes it: with or without fraction, "Z" or an offset.
    QString stateAtText;
    // The written date and time without zone, "yyyy-MM-ddTHH:mm:ss", for ordering and filters.
    QString stateAtLocal;
    QString officialNumber;
    QString wasteCode;
    QString wasteDescription;
    QString quantity;
    QString senderEstablishment;
    QString senderLocality;
    QString recipientEstablishment;
    QString recipientLocality;
    QString operationCode;
    QString operationDescription;
    QString groupCode;
    QString groupDescription;
    QString transportEndedAt;
};

struct SimContext {
    QString contextId;
    QString companyCode;
    SimProfile profile = SimProfile::producer;
    QString description;
    // Newest state first, then the higher guide identifier first.
    QList<SimGuide> guides;
};

// Users, companies, authorized contexts and guides, generated from fixed seeds so
// that every run serves the same data.
class SimSampleData {
public:
    explicit SimSampleData(const SimCatalog &catalog);

    const SimCatalog &catalog() const { return _catalog; }
    const QList<SimUser> &users() const { return _users; }
    const QList<SimCompany> &companies() const { return _companies; }
    const QList<SimContext> &contexts() const { return _contexts; }

    const SimUser *user(const QString &username) const;
    const SimCompany *company(const QString &code) const;
    // Compared without regard to letter case, as identifiers are.
    const SimContext *context(const QString &contextId) const;
    QList<const SimContext *> contextsOf(const QString &companyCode) const;

private:
    SimCatalog _catalog;
    QList<SimUser> _users;
    QList<SimCompany> _companies;
    QList<SimContext> _contexts;
};

} // namespace ventora::sim
