#include "GroupSizeDialog.h"

#include <QInputDialog>

#include <algorithm>

using namespace Qt::StringLiterals;

std::optional<int> askGroupSize(QWidget *parent, int preset, int most)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(u"groupSizeDialog"_s);
    dialog.setWindowTitle(u"Pick a group"_s);
    dialog.setLabelText(u"How many students?"_s);
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(2, most);
    // The last size again, so Ctrl+G then Enter picks the next group of that size.
    dialog.setIntValue(std::clamp(preset, 2, most));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.intValue();
}
