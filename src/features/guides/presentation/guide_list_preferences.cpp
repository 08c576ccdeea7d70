#include "features/guides/presentation/guide_list_preferences.h"

#include "core/settings/preference_store.h"
#include "features/guides/domain/guide_list_controller.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace ventora {

namespace {

const QString viewKey = QStringLiteral("view");
const QString pageSizeKey = QStringLiteral("pageSize");
const QString columnsKey = QStringLiteral("tableColumns");
const QString tableView = QStringLiteral("table");
const QString cardsView = QStringLiteral("cards");

} // namespace

GuideListPreferences GuideListPreferences::readFrom(const PreferenceStore &store)
{
    GuideListPreferences preferences;
    const std::optional<QString> text = store.text(QString::fromLatin1(storeKey));
    const QJsonObject object = text ? QJsonDocument::fromJson(text->toUtf8()).object() : QJsonObject();
    if (object.value(viewKey).toString() == tableView) {
        preferences.view = View::table;
    }
    const qint64 pageSize = object.value(pageSizeKey).toInteger();
    if (GuideListController::pageSizes().contains(pageSize)) {
        preferences.pageSize = pageSize;
    }
    preferences.tableColumns = QByteArray::fromBase64(object.value(columnsKey).toString().toLatin1());
    return preferences;
}

bool GuideListPreferences::writeTo(PreferenceStore &store) const
{
    const QJsonObject object{{viewKey, view == View::table ? tableView : cardsView},
                             {pageSizeKey, pageSize},
                             {columnsKey, QString::fromLatin1(tableColumns.toBase64())}};
    return store.setText(QString::fromLatin1(storeKey),
                         QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

} // namespace ventora
