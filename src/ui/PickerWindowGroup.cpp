// The main window's group of students picked at once: asking how many, showing them over the
// number and the name, and replacing one.
#include "PickerWindow.h"

#include "FittingLabel.h"
#include "GroupSizeDialog.h"
#include "GroupView.h"
#include "app/PickController.h"

void PickerWindow::pickGroup()
{
    if (!m_controller || isPicking() || m_controller->presentCount() < 2)
        return;
    const std::optional<int> size = askGroupSize(this, m_controller->lastGroupSize(),
                                                 m_controller->presentCount());
    // The dialog had the keyboard; typed digits go to the hidden field again.
    focusChosenNumberField();
    if (size)
        m_controller->pickGroup(*size);
}

bool PickerWindow::isGroupShown() const
{
    return !m_groupView->isHidden();
}

void PickerWindow::showGroup(const QList<PickedStudent> &group)
{
    // The view follows the picture's scale already (pictureScaleChanged): one layout here.
    m_groupView->setGroup(group);
    m_groupView->setVisible(!group.isEmpty());
    m_numberLabel->setVisible(group.isEmpty());
    m_nameLabel->setVisible(group.isEmpty());
}

void PickerWindow::replaceSelectedMember()
{
    if (m_controller && m_groupView->selected() >= 0)
        m_controller->replaceGroupMember(m_groupView->selected());
}

void PickerWindow::closeGroup()
{
    if (m_controller)
        m_controller->closeGroup();
}
