#include "features/guides/presentation/guide_table_model.h"

#include "core/localization/app_translations.h"
#include "features/guides/presentation/guide_list_model.h"

#include <limits>

namespace ventora {

GuideTableModel::GuideTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void GuideTableModel::setGuides(QList<std::shared_ptr<const GuideSummary>> guides)
{
    if (guides == _guides) {
        return;
    }
    beginResetModel();
    _guides = std::move(guides);
    endResetModel();
}

std::shared_ptr<const GuideSummary> GuideTableModel::guideAt(int row) const
{
    return row >= 0 && row < _guides.size() ? _guides.at(row) : nullptr;
}

void GuideTableModel::retranslate()
{
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columns - 1);
    if (!_guides.isEmpty()) {
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columns - 1));
    }
}

int GuideTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_guides.size());
}

int GuideTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns;
}

QString GuideTableModel::titleSource(int column)
{
    switch (column) {
    case number:
        return AppTranslations::mark("Número");
    case state:
        return AppTranslations::mark("Estado");
    case stateDate:
        return AppTranslations::mark("Estado local");
    case wasteCode:
        return AppTranslations::mark("LER");
    case wasteDescription:
        return AppTranslations::mark("Resíduo");
    case quantity:
        return AppTranslations::mark("Quantidade");
    default:
        return {};
    }
}

QString GuideTableModel::text(const GuideSummary &guide, int column) const
{
    // The cards' own words, so that both views say the same.
    const GuideCardContent card = GuideCardContent::of(guide);
    switch (column) {
    case number:
        return card.title.text;
    case state:
        return card.badge.text;
    case stateDate:
        return stateTimeText(guide.stateAt());
    case wasteCode:
        return guide.wasteCode().value_or(QString());
    case wasteDescription:
        return guide.wasteDescription().value_or(QString());
    case quantity:
        return guide.quantity().value_or(QString());
    default:
        return {};
    }
}

QString GuideTableModel::rowRead(const GuideSummary &guide) const
{
    QStringList cells;
    for (int column = 0; column < columns; ++column) {
        const QString cell = text(guide, column);
        if (!cell.isEmpty()) {
            cells << AppTranslations::text(titleSource(column)) + QStringLiteral(": ") + cell;
        }
    }
    return cells.join(QStringLiteral(", "));
}

QVariant GuideTableModel::data(const QModelIndex &index, int role) const
{
    const std::shared_ptr<const GuideSummary> guide = index.isValid() ? guideAt(index.row()) : nullptr;
    if (!guide) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text(*guide, index.column());
    case Qt::AccessibleDescriptionRole:
        return rowRead(*guide);
    case Qt::TextAlignmentRole:
        return index.column() == quantity ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                          : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case sortRole:
        if (index.column() == quantity) {
            bool numeric = false;
            const double value = guide->quantity().value_or(QString()).toDouble(&numeric);
            return numeric ? QVariant(value) : QVariant(-std::numeric_limits<double>::infinity());
        }
        if (index.column() == stateDate) {
            return guide->stateAt().isoText();
        }
        return text(*guide, index.column());
    default:
        return {};
    }
}

QVariant GuideTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columns) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return AppTranslations::text(titleSource(section));
    case Qt::ToolTipRole:
        return AppTranslations::text(AppTranslations::mark("Ordena as guias da página mostrada."));
    case Qt::TextAlignmentRole:
        return section == quantity ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

} // namespace ventora
