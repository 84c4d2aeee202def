// A status lamp on the screen: a round light in its colour while lit (dark
// grey while not), its label beside it, on the lamp's background.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

namespace qtui {

class LampWidget final : public QWidget {
public:
    explicit LampWidget(QWidget* parent);

    void SetLabel(const QString& label);
    void SetLit(bool lit, const QColor& colour);
    void SetBackground(const QColor& colour);
    bool IsLit() const { return m_lit; }
    QColor LitColour() const { return m_colour; }

    // Called when a person clicks the lamp.
    void SetOnClick(std::function<void()> onClick) { m_onClick = std::move(onClick); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_label;
    QColor m_colour{0, 255, 0};
    QColor m_back{192, 192, 192};
    bool m_lit = false;
    std::function<void()> m_onClick;
};

} // namespace qtui
