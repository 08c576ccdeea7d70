#include "core/settings/preference_store.h"

#include "core/settings/plain_ini_format.h"

namespace ventora {

PreferenceStore::PreferenceStore() : _settings(open()) {}

PreferenceStore::PreferenceStore(const QString &filePath) : _filePath(filePath), _settings(open()) {}

std::unique_ptr<QSettings> PreferenceStore::open() const
{
    if (_filePath.isEmpty()) {
        return std::make_unique<QSettings>(plainIniFormat(), QSettings::UserScope, QStringLiteral("Kelmar"),
                                           QStringLiteral("Ventora"));
    }
    return std::make_unique<QSettings>(_filePath, plainIniFormat());
}

std::optional<QString> PreferenceStore::text(const QString &key) const
{
    const QVariant value = _settings->value(key);
    if (!value.isValid() || value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString();
}

bool PreferenceStore::setText(const QString &key, const QString &value)
{
    return write([&](QSettings &settings) { settings.setValue(key, value); });
}

bool PreferenceStore::remove(const QString &key)
{
    return write([&](QSettings &settings) { settings.remove(key); });
}

bool PreferenceStore::write(const std::function<void(QSettings &)> &change)
{
    // QSettings keeps reporting its first error for good; start afresh so that one
    // failed write does not doom every later one.
    if (_settings->status() != QSettings::NoError) {
        _settings = open();
    }
    change(*_settings);
    _settings->sync();
    return _settings->status() == QSettings::NoError;
}

} // namespace ventora
