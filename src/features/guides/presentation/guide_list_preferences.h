#pragma once

#include <QByteArray>
#include <QString>

namespace ventora {

class PreferenceStore;

// How the user last left the guide lists, kept across restarts in an entry of its own
// beside the settings: cards or the table, the page size, and the table's columns (their
// order, widths and which are shown, as the header saves them).
struct GuideListPreferences {
    static constexpr const char *storeKey = "ventora.guides.list.v1";

    enum class View { cards, table };

    View view = View::cards;
    qint64 pageSize = 25;
    QByteArray tableColumns;

    // What `store` holds; the defaults for anything missing or not understood.
    static GuideListPreferences readFrom(const PreferenceStore &store);
    // False when the store did not keep them.
    bool writeTo(PreferenceStore &store) const;

    friend bool operator==(const GuideListPreferences &, const GuideListPreferences &) = default;
};

} // namespace ventora
