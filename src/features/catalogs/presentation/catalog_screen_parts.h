#pragma once

#include <QPointer>
#include <QString>
#include <functional>

class QAbstractItemView;
class QWidget;

namespace ventora {

class ScreenColumn;
class Text;

// The frame every catalog screen shares: the title bar with its title and the application
// menu above a scrolling centred column, in the neutral look of the consultation screens.
ScreenColumn *frameCatalogScreen(QWidget *page, const QString &titleSource);

// A section heading in the column.
Text *catalogHeading(const QString &source, const QString &objectName, QWidget *parent);

// "Dados do ambiente de teste", small and subdued, above the data of a consultation.
Text *environmentNote(const QString &objectName, QWidget *parent);

// What a loaded list says to a screen reader: `empty`'s text when that is shown, or the
// list's name and how many entries it holds.
QString listSummary(const Text *empty, const QAbstractItemView *list);

// A load disables the controls of its screen, which sends the keyboard focus elsewhere.
// This brings it back to the control that had it when the load ends, unless the user has
// moved it meanwhile or that control is no longer there to take it.
class LoadingFocus {
public:
    // Runs `update`, which shows the screen's state, for `page` while `loading` or not.
    void apply(QWidget *page, bool loading, const std::function<void()> &update);

private:
    bool _loading = false;
    QPointer<QWidget> _before;
    QPointer<QWidget> _movedTo;
};

} // namespace ventora
