#pragma once

#include <QWidget>

namespace ventora {

// The route "/profiles": the four profiles, each with the way into its demonstration.
class ProfileOverviewPage : public QWidget {
    Q_OBJECT

public:
    explicit ProfileOverviewPage(QWidget *parent = nullptr);
};

} // namespace ventora
