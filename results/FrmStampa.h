// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill/Records.h"
#include "platform/Form.h"

#include <QPointer>

class QLabel;

namespace shell {
class Session;
}

namespace results {

// The results window: the lines of the series in four columns with the exercise times, as they
// were when it was created, and the print button. Its form name comes from the variant row.
class FrmStampa : public platform::Form
{
    Q_OBJECT
public:
    // returnTo is the window made active again when this one closes (the drill window).
    FrmStampa(shell::Session &session, drill::DrillRecords &records, QWidget *returnTo);

    static QString lineLabelName(int index); // "LblOp(1)" to "LblOp(40)"
    // The fonts of the window's texts, each as its widgets resolve it.
    static QList<QFont> fonts();

    void printPage(); // "STAMPA LE OPERAZIONI"
    void leave();     // "ESCI": empties the four times, then closes

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void fill();

    shell::Session &m_session;
    drill::DrillRecords &m_records;
    QPointer<QWidget> m_returnTo;
    QLabel *m_lines[40] = {};
    QLabel *m_times[4] = {};
};

} // namespace results
