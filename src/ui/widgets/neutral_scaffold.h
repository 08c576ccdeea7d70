#pragma once

#include "ui/theme/app_theme.h"
#include "ui/widgets/text.h"

#include <QFrame>
#include <QMargins>
#include <QWidget>

namespace ventora {

// A consultation screen's frame: the title bar above the body, both in neutral greys;
// cards, fields and buttons inside follow the neutral look. The application gives this
// class and NeutralPanel the theme's neutral palette (AppStyle::apply).
class NeutralScaffold : public QWidget {
    Q_OBJECT

public:
    NeutralScaffold(QWidget *appBar, QWidget *body, QWidget *parent = nullptr);

    QWidget *appBar() const { return _appBar; }
    QWidget *body() const { return _body; }

private:
    QWidget *_appBar;
    QWidget *_body;
};

// A neutral card with `insets` of inner spacing around `child`.
class NeutralPanel : public QFrame {
    Q_OBJECT

public:
    explicit NeutralPanel(QWidget *child, QMargins insets = QMargins(16, 16, 16, 16),
                          QWidget *parent = nullptr);

    QWidget *child() const { return _child; }

private:
    QWidget *_child;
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

// A small rounded label on a light grey ground: one label, its ground drawn around the
// text, so that assistive technology finds the text and no unnamed frame around it.
class NeutralBadge : public Text {
    Q_OBJECT

public:
    explicit NeutralBadge(const QString &textSource, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ventora
