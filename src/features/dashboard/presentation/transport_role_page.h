#pragma once

#include <QWidget>

namespace ventora {

// The route "/profiles/transport": the choice between the transporter's manager and driver dashboards.
class TransportRolePage : public QWidget {
    Q_OBJECT

public:
    explicit TransportRolePage(QWidget *parent = nullptr);
};

} // namespace ventora
