#include "ui/widgets/disclosure_button.h"

namespace ventora {

DisclosureButton::DisclosureButton(QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(true);
}

} // namespace ventora
