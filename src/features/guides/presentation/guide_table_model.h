#pragma once

#include "core/models/guide_summary.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <memory>

namespace ventora {

// The page of guides as table rows: number ("Guia local" where none), state, state date,
// LER code, waste description and quantity, as the cards write them. The display role is
// the cell's text in the current language, the accessible description the whole row after
// the column titles; sortRole orders quantities as numbers and dates in time.
class GuideTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { number, state, stateDate, wasteCode, wasteDescription, quantity };
    static constexpr int columns = quantity + 1;
    static constexpr int sortRole = Qt::UserRole + 1;

    explicit GuideTableModel(QObject *parent = nullptr);

    // Replaces the page shown; the same guides change nothing.
    void setGuides(QList<std::shared_ptr<const GuideSummary>> guides);
    std::shared_ptr<const GuideSummary> guideAt(int row) const;
    // The language changed: titles and texts read anew.
    void retranslate();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The European Portuguese title of `column`.
    static QString titleSource(int column);

private:
    QString text(const GuideSummary &guide, int column) const;
    // The whole row as a screen reader says it with the current cell: each shown text after
    // its column's title.
    QString rowRead(const GuideSummary &guide) const;

    QList<std::shared_ptr<const GuideSummary>> _guides;
};

} // namespace ventora
