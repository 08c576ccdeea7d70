#include "ui/widgets/screen_frame.h"

#include <QVBoxLayout>
#include <QWidget>

namespace ventora {

void frameScreen(QWidget *screen, QWidget *titleBar, QWidget *body)
{
    auto *layout = new QVBoxLayout(screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBar);
    layout->addWidget(body, 1);
}

} // namespace ventora
