#pragma once

#include <QLabel>
#include <QPointer>

#include <vector>

namespace drill {

// A row of stars ("* * *") whose n-th star stands over the n-th number of the counter label
// ("1    2 ... 10"), whatever fonts the system substitutes for the designed ones.
class StarRow : public QLabel
{
    Q_OBJECT
public:
    StarRow(QWidget *parent, const QString &name, QLabel *counter);

    // Horizontal centres, in this label's coordinates, of the counter's ten numbers.
    std::vector<int> columnCentres() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QLabel> m_counter;
};

} // namespace drill
