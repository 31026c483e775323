#include "program_icon.h"

// The resources of a static library are registered only when something calls their initialiser.
static void InitResources() {
    Q_INIT_RESOURCE(tambrit);
}

namespace tambrit::window {

QPixmap ProgramPixmap() {
    InitResources();
    return QPixmap(QStringLiteral(":/tambrit/tambrit.png"));
}

QIcon ProgramIcon() {
    return QIcon(ProgramPixmap());
}

}  // namespace tambrit::window
