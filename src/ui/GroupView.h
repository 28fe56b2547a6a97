#pragma once

#include "Units.h"
#include "pick/PickedStudent.h"

#include <QList>
#include <QSizeF>
#include <QWidget>

class FittingLabel;

// How a group's cells fill the room: as many columns as make the smallest name largest.
struct GroupGrid
{
    int columns = 1;
    int rows = 1;
    // The names' font size, in design points, before any is fitted to its cell's width.
    qreal points = 0;
};

// members cells of text as wide as widths (in twips at pointSize), lines lineHeight twips tall
// at pointSize, in room (twips); no larger than pointSize.
GroupGrid chooseGroupGrid(QSizeF room, const QList<qreal> &widths, qreal lineHeight,
                          qreal pointSize);

// A group picked at once: every member's number and name in a grid, each name whole at the
// largest size that fits its cell, drawn at the window's scale. A member may be selected, so the
// teacher can have them replaced; clicking one asks for that at once.
class GroupView final : public QWidget
{
    Q_OBJECT

public:
    // room is the view's size in twips.
    GroupView(QSize room, QWidget *parent = nullptr);

    // A group of another size, or none, clears the selection.
    void setGroup(const PickedStudents &group);
    void setScale(const Scale &scale);
    // Moves the selection by whole cells, staying in the grid; the first move selects the
    // first member.
    void moveSelection(int columns, int rows);
    // The selected member's index, or -1.
    int selected() const { return m_selected; }
    const GroupGrid &grid() const { return m_grid; }

signals:
    void memberClicked(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layOut();
    QRect cellTwips(int index) const;

    QSize m_room;
    Scale m_scale;
    PickedStudents m_group;
    QList<FittingLabel *> m_numbers;
    QList<FittingLabel *> m_names;
    GroupGrid m_grid;
    int m_selected = -1;
};
