// The settings file as the application loads it at start: the preference store's INI
// file, read by QSettings in the store's own format, and the preferences' JSON text in
// it read by the settings controller. The input is the whole file. Whatever the file holds, every field ends
// up with a value the application can use.

#include "core/settings/app_language.h"
#include "core/settings/preference_store.h"
#include "core/settings/settings_controller.h"
#include "fuzz_input.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

using namespace ventora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QTemporaryDir folder;
    static quint64 files = 0;
    // A file name of its own each time: QSettings keeps what it read of a file, and
    // would not notice a rewrite of the same size within the same millisecond.
    const QString path = folder.filePath(QString::number(++files) + QStringLiteral(".ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(fuzz::bytesOf(data, size).toByteArray()) != qint64(size)) {
            fuzz::finding("the settings file could not be written");
        }
    }
    SettingsController settings([&path] { return std::make_unique<PreferenceStore>(path); });
    const QCoro::Task<void> loading = settings.load();
    QFile::remove(path);
    if (!loading.isReady()) {
        fuzz::finding("loading the settings did not end at once");
    }

    if (AppLanguage::fromCode(settings.languageCode).code != settings.languageCode) {
        fuzz::finding("the language is not one the application has");
    }
    if (settings.paperWidth != 58 && settings.paperWidth != 80) {
        fuzz::finding("the paper width is neither 58 nor 80 mm");
    }
    if (settings.port < 1 || settings.port > 65535) {
        fuzz::finding("the printer port is outside 1-65535");
    }
    return 0;
}
