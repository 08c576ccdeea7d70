#pragma once

#include "ui/widgets/text.h"

#include <QFrame>
#include <QWidget>

class QLabel;

namespace ventora {

// "Dados demonstrativos" in small subdued type: marks sample content as such.
class DemonstrativeDataLabel : public Text {
    Q_OBJECT

public:
    explicit DemonstrativeDataLabel(QWidget *parent = nullptr);
};

// The top of a panel: its title as a headline in the primary colour, the welcome line and the
// demonstrative-data label.
class ProfilePanelHeader : public QWidget {
    Q_OBJECT

public:
    explicit ProfilePanelHeader(const QString &titleSource, QWidget *parent = nullptr);

    Text *title() const { return _title; }

private:
    Text *_title;
};

// A card with a count (always "0" in the demonstration) in large type above its label.
class ProfileSummaryCard : public QFrame {
    Q_OBJECT

public:
    explicit ProfileSummaryCard(const QString &labelSource, QWidget *parent = nullptr);

    QLabel *count() const { return _count; }
    Text *label() const { return _label; }

private:
    QLabel *_count;
    Text *_label;
};

} // namespace ventora
