/*
 * Asks in a warning box naming the history file and its waiting rows, and repeats until the
 * teacher discards the picks (true), gives any answer but Retry (false), or a retry manages to
 * write them (true).
 */
#include "HistoryWaitingDialog.h"

#include "app/PickController.h"
#include "errors/Messages.h"

#include <QMessageBox>

using namespace Qt::StringLiterals;

bool letWaitingHistoryGo(QWidget *parent, PickController &controller)
{
    for (;;) {
        // Read on every pass, so the box shown after a failed retry names the rows that are
        // waiting then.
        const PickHistory &history = controller.pickHistory();
        QMessageBox box(QMessageBox::Warning, errorDialogTitle(),
                        Messages::historyRowsWaiting(history.filePath(), history.waitingRows()),
                        QMessageBox::Retry | QMessageBox::Discard | QMessageBox::Cancel, parent);
        box.setObjectName(u"historyWaitingDialog"_s);
        box.setDefaultButton(QMessageBox::Retry);
        const int answer = box.exec();
        if (answer == QMessageBox::Discard)
            return true;
        if (answer != QMessageBox::Retry)
            return false;
        if (controller.writeWaitingHistory())
            return true;
    }
}
