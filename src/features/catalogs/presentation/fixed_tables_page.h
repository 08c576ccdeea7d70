#pragma once

#include <QWidget>

namespace ventora {

// "/catalogs": the index of the fixed tables, one card per catalog, each opening its
// consultation screen.
class FixedTablesPage : public QWidget {
    Q_OBJECT

public:
    explicit FixedTablesPage(QWidget *parent = nullptr);
};

} // namespace ventora
