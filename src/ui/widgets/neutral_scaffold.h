#pragma once

#include <QFrame>
#include <QMargins>
#include <QWidget>

namespace ventora {

class Text;

// The neutral grey colours of the consultation screens, in place of the tinted theme.
struct NeutralColors {
    QColor background; // screen and title bar
    QColor card;
    QColor border;
    QColor inputFill;
    QColor inputIcon;
    QColor badge;
    QColor subdued;

    static NeutralColors forDark(bool dark);
};

// A consultation screen's frame: the title bar above the body, both in neutral greys;
// cards, fields and buttons inside follow the neutral look.
class NeutralScaffold : public QWidget {
    Q_OBJECT

public:
    NeutralScaffold(QWidget *appBar, QWidget *body, QWidget *parent = nullptr);

    QWidget *appBar() const { return _appBar; }
    QWidget *body() const { return _body; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyTheme();

    QWidget *_appBar;
    QWidget *_body;
    bool _applying = false;
};

// A neutral card with `insets` of inner spacing around `child`.
class NeutralPanel : public QFrame {
    Q_OBJECT

public:
    explicit NeutralPanel(QWidget *child, QMargins insets = QMargins(16, 16, 16, 16),
                          QWidget *parent = nullptr);

    QWidget *child() const { return _child; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyTheme();

    QWidget *_child;
    bool _applying = false;
};

// A neutral panel heading a consultation screen: an icon beside an optional title
// component above a subdued text.
class NeutralPageHeader : public NeutralPanel {
    Q_OBJECT

public:
    NeutralPageHeader(char32_t icon, const QString &textSource, QWidget *title = nullptr,
                      QWidget *parent = nullptr);

    Text *text() const { return _text; }

private:
    Text *_text = nullptr;
};

// A small rounded label on a light grey ground.
class NeutralBadge : public QWidget {
    Q_OBJECT

public:
    explicit NeutralBadge(const QString &textSource, QWidget *parent = nullptr);

    Text *text() const { return _text; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyTheme();

    Text *_text;
    bool _applying = false;
};

} // namespace ventora
