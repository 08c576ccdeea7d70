// A day-long session in minutes: the application's window signed in to the local
// stand-in service and driven through 2,000 guide pages, 200 guide details, 100
// catalog loads, 50 company and context switches and 20 language and theme changes,
// interleaved in 50 rounds after one round of warm-up. It prints the resident memory
// and the open file descriptors after the warm-up and at the end, and their growth:
// "soak_rss_growth_kib=<n>", "soak_fd_growth=<n>". A step that does not come within
// its time prints what was awaited and ends with status 1.

#include "core/settings/settings_controller.h"
#include "ui/navigator.h"
#include "window_driver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <cstdio>

using namespace ventora;

namespace {

constexpr int rounds = 50;
constexpr int pagesPerRound = 40;
constexpr int detailsPerRound = 4;
// Every fifth round and the one two after it: twenty in fifty.
bool changesLanguageAndTheme(int round)
{
    return round % 5 == 0 || round % 5 == 2;
}

// Qt paints and converts large images on the threads of its global pool, which end on
// their own after 30 s idle; both figures are taken with them ended, so that a thread
// still waiting out its time is not counted as growth.
void endIdlePoolThreads()
{
    QThreadPool::globalInstance()->waitForDone();
}

qint64 residentKib()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    return statm.readAll().split(' ').value(1).toLongLong() * 4;
}

qint64 openDescriptors()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
}

struct Counts {
    int pages = 0;
    int details = 0;
    int catalogs = 0;
    int switches = 0;
    int languageChanges = 0;
    int themeChanges = 0;
};

class Soak {
public:
    explicit Soak(WindowDriver &window) : _window(window) {}

    // The step that failed, or an empty text.
    QString start()
    {
        if (!_window.reachProducer(QStringLiteral("RECIVALE")) || !openGuides()) {
            return QStringLiteral("the producer's guide list");
        }
        if (!_window.click(QStringLiteral("load_guides")) || !pageShown(QString())) {
            return QStringLiteral("the first page of guides");
        }
        ++counts.pages;
        visitEveryLanguage();
        return {};
    }

    QString round(int number)
    {
        for (int page = 0; page < pagesPerRound; ++page) {
            if (!turnPage()) {
                return QStringLiteral("a page of guides in round %1").arg(number);
            }
        }
        for (int detail = 0; detail < detailsPerRound; ++detail) {
            if (!_window.openGuide(detail)) {
                return QStringLiteral("a guide's detail in round %1").arg(number);
            }
            _window.back();
            if (!_window.waitForRoute(QStringLiteral("/producer/guides"))) {
                return QStringLiteral("the list after a detail in round %1").arg(number);
            }
            ++counts.details;
        }
        if (!loadCatalog(QStringLiteral("/catalogs/states"), QStringLiteral("load_states"),
                         QStringLiteral("states_list")) ||
            !loadCatalog(QStringLiteral("/catalogs/ler"), QStringLiteral("load_catalog"),
                         QStringLiteral("ler_list"))) {
            return QStringLiteral("a catalog in round %1").arg(number);
        }
        if (!switchCompanyAndContext()) {
            return QStringLiteral("the company and context switch in round %1").arg(number);
        }
        if (changesLanguageAndTheme(number)) {
            changeLanguageAndTheme();
        }
        return {};
    }

    Counts counts;

private:
    bool openGuides()
    {
        return _window.click(QStringLiteral("my_guides")) &&
               _window.waitForRoute(QStringLiteral("/producer/guides"));
    }

    bool pageShown(const QString &before)
    {
        return WindowDriver::waitFor([this, &before] {
            const auto *loaded = _window.find(QStringLiteral("load_guides"));
            const QAbstractItemView *list = _window.guideList();
            return loaded != nullptr && loaded->isEnabled() && list != nullptr &&
                   list->model()->rowCount() > 0 && _window.firstGuide() != before;
        });
    }

    // Forwards to the last page, then back to the first, and so on.
    bool turnPage()
    {
        const QString control = _forward ? QStringLiteral("next_guides") : QStringLiteral("previous_guides");
        const auto *button = _window.find(control);
        if (button == nullptr || !button->isEnabled()) {
            _forward = !_forward;
            return turnPage();
        }
        const QString before = _window.firstGuide();
        if (!_window.click(control) || !pageShown(before)) {
            return false;
        }
        ++counts.pages;
        return true;
    }

    bool loadCatalog(const QString &route, const QString &load, const QString &list)
    {
        _window.shell().navigator()->pushNamed(route);
        if (!_window.waitForRoute(route) || !_window.click(load) ||
            !WindowDriver::waitFor([this, &list, &load] {
                const auto *rows = _window.find<QAbstractItemView>(list);
                const auto *button = _window.find(load);
                return rows != nullptr && rows->model()->rowCount() > 0 && button != nullptr &&
                       button->isEnabled();
            })) {
            return false;
        }
        ++counts.catalogs;
        _window.back();
        return _window.waitForRoute(QStringLiteral("/producer/guides"));
    }

    // To another company and back, from the application menu, then the producer's
    // context again and its first page.
    bool switchCompanyAndContext()
    {
        for (const QString &company : {QStringLiteral("TRANSNORTE"), QStringLiteral("RECIVALE")}) {
            if (!_window.chooseInMenu(QStringLiteral("company")) ||
                !_window.click(QStringLiteral("switch_company_") + company) ||
                !_window.waitForRoute(QStringLiteral("/authorization/contexts"))) {
                return false;
            }
            ++counts.switches;
        }
        if (!_window.chooseProducer() || !openGuides() || !_window.click(QStringLiteral("load_guides")) ||
            !pageShown(QString())) {
            return false;
        }
        ++counts.switches;
        ++counts.pages;
        _forward = true;
        return true;
    }

    // Every language once, back to the first: each one's table and letters are read
    // once for the life of the process, which is not growth.
    void visitEveryLanguage()
    {
        for (qsizetype index = 1; index <= AppLanguage::all().size(); ++index) {
            SettingsController::instance().setLanguage(
                AppLanguage::all().at(index % AppLanguage::all().size()).code);
            WindowDriver::settle();
        }
    }

    void changeLanguageAndTheme()
    {
        SettingsController &settings = SettingsController::instance();
        const QList<AppLanguage> &languages = AppLanguage::all();
        _language = (_language + 1) % languages.size();
        settings.setLanguage(languages.at(_language).code);
        ++counts.languageChanges;
        settings.setTheme(settings.themeMode == ThemeMode::dark ? ThemeMode::light : ThemeMode::dark);
        ++counts.themeChanges;
        // The writes land and the window is redrawn before the next step.
        WindowDriver::settle();
    }

    WindowDriver &_window;
    bool _forward = true;
    qsizetype _language = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    // The language and theme changes are saved: into a folder of this run, not the user's.
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));

    QApplication application(argc, argv);
    SimWindow session;
    if (!session.start()) {
        return 1;
    }
    WindowDriver &window = session.window();
    Soak soak(window);
    QString failed = soak.start();
    // The warm-up: one round, so that caches, fonts and the TLS library have settled.
    if (failed.isEmpty()) {
        failed = soak.round(0);
    }
    endIdlePoolThreads();
    const qint64 warmRss = residentKib();
    const qint64 warmFds = openDescriptors();
    const Counts warmCounts = soak.counts;
    for (int number = 1; number <= rounds && failed.isEmpty(); ++number) {
        failed = soak.round(number);
        std::fprintf(stderr, "round %d of %d\n", number, rounds);
    }
    if (!failed.isEmpty()) {
        std::fprintf(stderr, "did not see %s\n", qPrintable(failed));
        return 1;
    }
    endIdlePoolThreads();
    const qint64 endRss = residentKib();
    const qint64 endFds = openDescriptors();
    const Counts &counts = soak.counts;
    std::printf("soak_pages=%d\nsoak_details=%d\nsoak_catalog_loads=%d\nsoak_switches=%d\n"
                "soak_language_changes=%d\nsoak_theme_changes=%d\n",
                counts.pages - warmCounts.pages, counts.details - warmCounts.details,
                counts.catalogs - warmCounts.catalogs, counts.switches - warmCounts.switches,
                counts.languageChanges - warmCounts.languageChanges,
                counts.themeChanges - warmCounts.themeChanges);
    std::printf("soak_rss_kib_after_warm_up=%lld\nsoak_rss_kib_at_end=%lld\nsoak_rss_growth_kib=%lld\n",
                static_cast<long long>(warmRss), static_cast<long long>(endRss),
                static_cast<long long>(endRss - warmRss));
    std::printf("soak_fds_after_warm_up=%lld\nsoak_fds_at_end=%lld\nsoak_fd_growth=%lld\n",
                static_cast<long long>(warmFds), static_cast<long long>(endFds),
                static_cast<long long>(endFds - warmFds));
    return 0;
}
