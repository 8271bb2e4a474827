// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Form.h"

#include <vector>

class QComboBox;
class QPushButton;

namespace shell {

class Session;

// The start window: the mode list, the range buttons and the exit.
class FrmInizio : public platform::Form
{
    Q_OBJECT
public:
    explicit FrmInizio(Session &session);

    // Range step for button k (0-based), as a click of it does.
    void pressRange(int index);
    void exit();
    void showInformation();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void build();
    void applyModeStep();

    Session &m_session;
    QComboBox *m_combo = nullptr;
    std::vector<QPushButton *> m_rangeButtons;
};

} // namespace shell
