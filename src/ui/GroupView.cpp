#include "GroupView.h"

#include "FittingLabel.h"
#include "Fonts.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// As the name and the number of a single pick, red on the flashing window.
constexpr qreal designPoints = 36;
constexpr qreal smallestNamePoints = 14;

QFont nameFont(qreal points)
{
    return designFont(u"標楷體"_s, points, 700);
}

QFont numberFont(qreal points)
{
    return designFont(u"Arial Black"_s, points, 400);
}

// Text widths in twips, as the window's design measures them at its own size.
qreal twipsWide(const QFont &font, const QString &text)
{
    return QFontMetricsF(font).horizontalAdvance(text) * twipsPerPixel;
}

qreal lineTwips(const QFont &font)
{
    return QFontMetricsF(font).height() * twipsPerPixel;
}

FittingLabel *addLabel(QWidget *parent, Qt::Alignment alignment)
{
    auto *label = new FittingLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    setRoleColour(label, QPalette::WindowText, Colours::resultRed);
    return label;
}

} // namespace

GroupGrid chooseGroupGrid(QSizeF room, const QList<qreal> &widths, qreal lineHeight, qreal pointSize)
{
    GroupGrid best;
    qreal bestSmallest = -1;
    const auto members = int(widths.size());
    for (int columns = 1; columns <= std::max(1, members); ++columns) {
        const int rows = std::max(1, (members + columns - 1) / columns);
        const qreal cellWidth = room.width() / columns;
        const qreal tall = std::min<qreal>(1, room.height() / rows / lineHeight);
        qreal smallest = tall;
        for (qreal width : widths)
            smallest = std::min(smallest, cellWidth / width);
        // Fewer columns win a tie: names sit in wider cells.
        if (smallest > bestSmallest) {
            bestSmallest = smallest;
            best = {columns, rows, pointSize * tall};
        }
    }
    return best;
}

GroupView::GroupView(QSize room, QWidget *parent) : QWidget(parent), m_room(room)
{
    // No fill of its own, so the window's flashing shows behind the names.
    setAutoFillBackground(false);
}

void GroupView::setGroup(const PickedStudents &group)
{
    if (group.size() != m_group.size())
        m_selected = -1;
    m_group = group;
    while (m_names.size() < m_group.size()) {
        m_numbers.append(addLabel(this, Qt::AlignRight));
        m_names.append(addLabel(this, Qt::AlignLeft));
    }
    while (m_names.size() > m_group.size()) {
        delete m_numbers.takeLast();
        delete m_names.takeLast();
    }
    layOut();
}

void GroupView::setScale(const Scale &scale)
{
    m_scale = scale;
    layOut();
}

void GroupView::layOut()
{
    if (m_group.isEmpty())
        return;
    QString widestNumber;
    for (const PickedStudent &member : std::as_const(m_group))
        widestNumber = std::max(widestNumber, QString::number(member.number),
                                [](const QString &a, const QString &b) {
                                    return a.size() < b.size();
                                });
    // Half an em between the number and the name, and a quarter at each side of the cell.
    const qreal em = designPoints * 20;
    const qreal numberWidth = twipsWide(numberFont(designPoints), widestNumber);
    QList<qreal> widths;
    for (const PickedStudent &member : std::as_const(m_group))
        widths.append(numberWidth + em + twipsWide(nameFont(designPoints), member.name));
    m_grid = chooseGroupGrid(m_room, widths, lineTwips(nameFont(designPoints)) * 1.1, designPoints);

    const qreal ratio = m_grid.points / designPoints;
    const int gap = qRound(em * ratio / 4);
    const int line = qRound(lineTwips(nameFont(m_grid.points)));
    // The widest number and name side by side sit in the middle of every cell, so the numbers
    // and the names line up in columns.
    const qreal widest = std::ranges::max(widths) * ratio - em * ratio / 2;
    for (qsizetype i = 0; i < m_group.size(); ++i) {
        QRect cell = cellTwips(int(i)).adjusted(gap, 0, -gap, 0);
        cell.setLeft(cell.left() + std::max(0, qRound((cell.width() - widest) / 2)));
        const int top = cell.top() + std::max(0, (cell.height() - line) / 2);
        const int numberRight = cell.left() + qRound(numberWidth * ratio);
        m_numbers[i]->setGeometry(
            m_scale.rect(QRect(QPoint(cell.left(), top), QPoint(numberRight, top + line))));
        // Fitted once, with the caption last: each of these fits what the label holds.
        m_numbers[i]->setCaption(QString());
        m_numbers[i]->setDesign(numberFont(m_grid.points), m_grid.points);
        m_numbers[i]->setScale(m_scale);
        m_numbers[i]->setCaption(QString::number(m_group[i].number));
        m_names[i]->setGeometry(m_scale.rect(
            QRect(QPoint(numberRight + 2 * gap, top), QPoint(cell.right(), cell.bottom()))));
        m_names[i]->setCaption(QString());
        m_names[i]->setDesign(nameFont(m_grid.points),
                              std::min(smallestNamePoints, m_grid.points * 0.6), 2);
        m_names[i]->setScale(m_scale);
        m_names[i]->setCaption(m_group[i].name);
    }
    update();
}

// Rows fill from the left; a last row that is not full sits in the middle.
QRect GroupView::cellTwips(int index) const
{
    const int columns = m_grid.columns;
    const int row = index / columns;
    const int inRow = std::min<int>(columns, int(m_group.size()) - row * columns);
    const int width = m_room.width() / columns;
    const int height = m_room.height() / m_grid.rows;
    const int left = (m_room.width() - inRow * width) / 2 + (index % columns) * width;
    return QRect(left, row * height, width, height);
}

void GroupView::moveSelection(int columns, int rows)
{
    const auto members = int(m_group.size());
    if (members == 0)
        return;
    if (m_selected < 0) {
        m_selected = 0;
    } else {
        const int moved = m_selected + columns + rows * m_grid.columns;
        if (moved >= 0 && moved < members)
            m_selected = moved;
    }
    update();
}

void GroupView::mousePressEvent(QMouseEvent *event)
{
    for (int i = 0; i < int(m_group.size()); ++i) {
        if (m_scale.rect(cellTwips(i)).contains(event->position().toPoint())) {
            m_selected = i;
            update();
            emit memberClicked(i);
            return;
        }
    }
}

void GroupView::paintEvent(QPaintEvent *)
{
    if (m_selected < 0 || m_selected >= m_group.size())
        return;
    QPainter painter(this);
    const int pen = std::max(2, m_scale.px(30));
    painter.setPen(QPen(toQColor(Colours::headingBlue), pen));
    painter.drawRect(m_scale.rect(cellTwips(m_selected)).adjusted(pen, pen, -pen, -pen));
}
