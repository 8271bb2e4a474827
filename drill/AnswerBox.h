// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include <functional>

namespace drill {

// The answer box: only the ASCII digits 0 to 9 get in, whether typed, pasted, dropped or
// composed by an input method, and never beyond the box's length. Anything refused beeps.
class AnswerBox : public QLineEdit
{
    Q_OBJECT
public:
    AnswerBox(QWidget *parent, const QString &name, int length, std::function<void()> beep);

    // True when text may be inserted at the cursor (over the selection) as it stands.
    bool accepts(const QString &text) const;
    // Inserts text the way a paste does, or beeps and leaves the box as it was.
    void offer(const QString &text);
    void pasteFiltered();

Q_SIGNALS:
    void enterPressed();
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    std::function<void()> m_beep;
};

} // namespace drill
