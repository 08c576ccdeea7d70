/*
 * Keeps string preferences in an INI-format QSettings; a read that finds no string gives nullopt,
 * and a write reports whether it reached storage.
 */
#include "features/settings/data/preference_store.h"

namespace ventora {

PreferenceStore::PreferenceStore()
    : _settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("Kelmar"), QStringLiteral("Ventora")))
{}

PreferenceStore::PreferenceStore(const QString &filePath)
    : _settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{}

std::optional<QString> PreferenceStore::text(const QString &key) const
{
    const QVariant value = _settings->value(key);
    // QSettings reads an INI value with unquoted commas as a list, so that counts as absent too.
    if (!value.isValid() || value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString();
}

bool PreferenceStore::setText(const QString &key, const QString &value)
{
    _settings->setValue(key, value);
    // setValue() may leave the change in memory, so status() is read only after a forced write.
    _settings->sync();
    return _settings->status() == QSettings::NoError;
}

} // namespace ventora
