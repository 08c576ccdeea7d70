#pragma once

#include <QSettings>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace ventora {

// The platform's key-value preference store: QSettings in the user's configuration
// folder, or in a given file, in INI files read for their text values only
// (plainIniFormat()).
class PreferenceStore {
public:
    // The user's own store.
    PreferenceStore();
    // A store kept in `filePath`.
    explicit PreferenceStore(const QString &filePath);

    std::optional<QString> text(const QString &key) const;
    // Stores `value` and makes it durable; false when the store did not keep it.
    bool setText(const QString &key, const QString &value);
    // Forgets `key` and makes it durable; false when the store did not keep the change.
    bool remove(const QString &key);

private:
    std::unique_ptr<QSettings> open() const;
    bool write(const std::function<void(QSettings &)> &change);

    QString _filePath; // empty for the user's own store
    std::unique_ptr<QSettings> _settings;
};

} // namespace ventora
