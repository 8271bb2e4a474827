#pragma once

#include <QMainWindow>

namespace platform {

enum class Border {
    Sizeable,             // normal frame, can be resized
    FixedSingle,          // title bar, fixed size
    FixedSingleUnmovable, // as FixedSingle, and the window snaps back if moved
    None,                 // no title bar and no task bar entry
};

// A window laid out as the programs describe it: a menu bar over a client area whose
// children sit at positions given in twips. Closing a Form unloads it (deletes it).
class Form : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form(const QString &objectName, QWidget *parent = nullptr);

    QWidget *client() const { return m_client; }
    void setClientTwips(int width, int height);
    void setBorder(Border border);
    void centreOnScreen();

protected:
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *m_client;
    Border m_border = Border::Sizeable;
    bool m_shown = false;
};

} // namespace platform
