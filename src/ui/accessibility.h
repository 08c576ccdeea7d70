#pragma once

#include <QString>

class QComboBox;
class QWidget;

namespace ventora {

// Gives assistive technology what Qt's own widget interfaces leave out: open popups among
// the application's windows, heading and notification roles for our labels, decorative
// glyphs without a name, and secret fields whose text events carry masks only.
// Call once, after the application object exists.
void installAccessibility();

// Says `text` (already in the language shown) to a screen reader once, as a notification
// of the window that holds `anywhere`, whether or not anything there has the focus.
// Qt 6.4 has no announcement event; its AT-SPI bridge turns a notification object that
// becomes showing into the event screen readers speak.
void announce(QWidget *anywhere, const QString &text);

// Names a combo box, the list it opens and that list's popup window with `name`, the text
// of its visible label: a screen reader otherwise finds the open list unnamed.
void nameChoices(QComboBox *combo, const QString &name);

// Announces what a load found, once, when it ends: a screen calls `follow` on every
// refresh with what it shows.
class LoadAnnouncement {
public:
    void follow(QWidget *anywhere, bool loading, bool succeeded, const QString &result);

private:
    bool _pending = false;
};

} // namespace ventora
