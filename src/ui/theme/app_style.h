#pragma once

#include <QProxyStyle>

namespace ventora {

class AppTheme;

// Fusion, with Ventora's controls drawn from the palette and the widget properties of
// style_properties.h: the button variants, fields, combo boxes, check boxes, tool buttons,
// menus, progress bars, tool tips and cards. The colours a palette cannot hold (the error
// colour, containers) come from the theme the style holds, asked while drawing.
// Qt's own dialogs keep Fusion's controls and sizes, in the palette's colours.
class AppStyle : public QProxyStyle {
    Q_OBJECT

public:
    AppStyle();

    const AppTheme &theme() const { return *_theme; }

    // Makes this style the application's, drawing with the light theme until told.
    static void install();
    // Makes `theme` the application's: this style (set once), the theme it draws with and
    // the palettes of the application and of the neutral screens and cards.
    static void apply(const AppTheme &theme);
    // The theme the application is drawn with; the light one until one is applied.
    static const AppTheme &current();

    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                           const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

private:
    const AppTheme *_theme;
};

} // namespace ventora
