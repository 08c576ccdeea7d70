#include "ui/widgets/glyph.h"

#include "ui/theme/app_fonts.h"

namespace ventora {

Glyph::Glyph(char32_t icon, QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    if (icon != 0) {
        setIcon(icon);
    }
}

void Glyph::setIcon(char32_t icon)
{
    setText(iconText(icon));
}

} // namespace ventora
